// The orbilune program started the way a tool or a test starts it, timed from the start of the
// process to its exit: the dynamic loader, static set-up, the data folder and preference store,
// the level, the save at quit and the exit. ORBILUNE_BENCH_PROGRAM names another build of the
// program to compare against; the data folder lives under TMPDIR.
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/BuiltProgram.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Program() {
  const char* other = std::getenv("ORBILUNE_BENCH_PROGRAM");
  return other && *other ? other : ORBILUNE_PROGRAM;
}

// Runs the program to its end with its standard output in `out`; the exit status, or -1.
int RunProgram(const std::vector<std::string>& args, const fs::path& out) {
  pid_t pid = BuiltProgram::Spawn(Program(), args, out.string(), "/dev/null", environ);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The number after "key": in the program's JSON line; -1 when missing.
double Field(const std::string& line, const std::string& key) {
  size_t at = line.find("\"" + key + "\":");
  return at == std::string::npos ? -1 : std::atof(line.c_str() + at + key.size() + 3);
}

// Start-up and exit alone: the usage text.
void BM_ProgramHelp(benchmark::State& state) {
  TempDir dir;
  for (auto _ : state) {
    if (RunProgram({"--help"}, dir.path() / "out.txt") != 0) state.SkipWithError("the program failed");
  }
}
BENCHMARK(BM_ProgramHelp)->Unit(benchmark::kMillisecond)->UseRealTime();

// `--headless --level L --autoplay --seed S` on a returning player's data folder (the first run,
// untimed, makes it). x_real_time: the level's virtual seconds over the whole process's wall time.
void BM_ProgramAutoplayLevel(benchmark::State& state) {
  TempDir dir;
  const fs::path out = dir.path() / "out.txt";
  const std::vector<std::string> args = {"--headless", "--level", std::to_string(state.range(0)), "--autoplay",
                                         "--seed", std::to_string(state.range(1)), "--data",
                                         (dir.path() / "data").string()};
  if (RunProgram(args, out) != 0) {
    state.SkipWithError("the program failed");
    return;
  }
  const std::string first = BuiltProgram::ReadFile(out);
  double wallNs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int status = RunProgram(args, out);
    wallNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) state.SkipWithError("the program failed");
  }
  const std::string line = BuiltProgram::ReadFile(out);
  const double seconds = Field(line, "virtual_seconds");
  if (Field(first, "frames") != Field(line, "frames")) state.SkipWithError("the runs played different games");
  state.counters["frames"] = Field(line, "frames");
  state.counters["virtual_s"] = seconds;
  state.counters["x_real_time"] = seconds * 1e9 / (wallNs / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ProgramAutoplayLevel)
    ->ArgsProduct({{1, 2}, {1, 2, 3, 4, 5}})
    ->ArgNames({"level", "seed"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
