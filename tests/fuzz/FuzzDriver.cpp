// Stands in for libFuzzer where the compiler has none: feeds every file of the given folders to
// the fuzz target it is linked with, then seeded random mutations of those files, for a bounded
// time, and prints how many inputs it ran per second.
//   <target>_fuzz_driver [--seconds S] [--mutations N] [--seed K] FOLDER...

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ReadCorpus(const std::vector<fs::path>& folders) {
  std::vector<std::string> inputs;
  for (const fs::path& folder : folders) {
    if (!fs::exists(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      inputs.push_back(ss.str());
    }
  }
  return inputs;
}

// Values that sit on the edges of what the loader checks.
const char* const kInteresting[] = {"-1", "0", "1", "7", "8", "18", "20", "21", "39", "40", "-2147483648",
                                    "2147483647", "4294967296", "1e3", "true", "null", "\"\"", "[]", "{}"};

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : rng_(seed) {}

  std::string Mutate(std::string s) {
    int rounds = Pick(1, 4);
    for (int i = 0; i < rounds; ++i) MutateOnce(s);
    return s;
  }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  size_t At(const std::string& s) { return s.empty() ? 0 : static_cast<size_t>(Pick(0, static_cast<int>(s.size()) - 1)); }

  // Replaces the number that starts at or after a random point with an edge value.
  void ReplaceNumber(std::string& s) {
    size_t at = s.find_first_of("-0123456789", At(s));
    if (at == std::string::npos) return;
    size_t end = s.find_first_not_of("-0123456789.eE+", at);
    s.replace(at, (end == std::string::npos ? s.size() : end) - at, kInteresting[Pick(0, std::size(kInteresting) - 1)]);
  }

  void MutateOnce(std::string& s) {
    // Number swaps keep the text JSON most of the time, so that the board gets built too.
    switch (Pick(0, 9)) {
      case 0:
      case 1:
      case 2:
      case 3: ReplaceNumber(s); break;
      case 4: ReplaceNumber(s); ReplaceNumber(s); break;
      case 5: if (!s.empty()) s[At(s)] = static_cast<char>(Pick(0, 255)); break;
      case 6: s.insert(At(s), 1, "{}[],:\"0"[Pick(0, 7)]); break;
      case 7: if (!s.empty()) { size_t a = At(s); s.erase(a, static_cast<size_t>(Pick(1, 40))); } break;
      case 8: if (!s.empty()) { size_t a = At(s); s.insert(At(s), s.substr(a, static_cast<size_t>(Pick(1, 60)))); } break;
      default: s.resize(At(s)); break;
    }
  }

  std::mt19937 rng_;
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5;
  long mutations = 5000;
  uint32_t seed = 1;
  std::vector<fs::path> folders;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
    else if (arg == "--mutations" && i + 1 < argc) mutations = std::atol(argv[++i]);
    else if (arg == "--seed" && i + 1 < argc) seed = static_cast<uint32_t>(std::atol(argv[++i]));
    else folders.emplace_back(arg);
  }
  std::vector<std::string> corpus = ReadCorpus(folders);
  if (corpus.empty()) {
    std::fprintf(stderr, "no corpus files in the given folders\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  long runs = 0, accepted = 0;
  for (const std::string& input : corpus) {
    accepted += FuzzOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ++runs;
  }
  Mutator mutator(seed);
  std::mt19937 pick(seed);
  long done = 0;
  for (; done < mutations && elapsed() < seconds; ++done) {
    const std::string& base = corpus[std::uniform_int_distribution<size_t>(0, corpus.size() - 1)(pick)];
    std::string input = mutator.Mutate(base);
    accepted += FuzzOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ++runs;
  }
  double took = elapsed();
  std::printf("%ld inputs (%zu corpus files, %ld mutations), %ld accepted, %.2f s, %.0f inputs/s\n", runs,
              corpus.size(), done, accepted, took, took > 0 ? runs / took : 0.0);
  return 0;
}
