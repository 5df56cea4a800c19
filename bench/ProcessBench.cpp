// The orbilune program started the way a tool or a test starts it, timed from the start of the
// process to its exit: the dynamic loader, static set-up, the data folder and preference store,
// the level, the save at quit and the exit. ORBILUNE_BENCH_PROGRAM names another build of the
// program to compare against; the data folder lives under TMPDIR.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
// peakKiB (when given) gets the process's peak resident memory.
int RunProgram(const std::vector<std::string>& args, const fs::path& out, long* peakKiB = nullptr) {
  pid_t pid = BuiltProgram::Spawn(Program(), args, out.string(), "/dev/null", environ);
  int status = 0;
  struct rusage usage {};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return -1;
  if (peakKiB) *peakKiB = usage.ru_maxrss;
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

// Wall milliseconds of `--help`, the median of a few runs: the floor of any start.
double HelpMs(const fs::path& out) {
  std::vector<double> runs;
  for (int i = 0; i < 9; ++i) {
    auto start = std::chrono::steady_clock::now();
    RunProgram({"--help"}, out);
    runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

// A returning player's start up to its first frame, then the quit: `--headless --seconds` of one
// frame on a data folder an earlier run made. Arg 0: the built-in backend (plain http; its local
// time server too); arg 1: a backend.json that names plain http for both.
// x_help: the start against `--help` in the same run.
void BM_ProgramReturningFirstFrame(benchmark::State& state) {
  TempDir dir;
  const fs::path out = dir.path() / "out.txt";
  const fs::path data = dir.path() / "data";
  if (state.range(0) == 1) {
    fs::create_directories(data);
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(data / "backend.json") << R"({"scheme": "http", "timeServerScheme": "http"})";
    fs::permissions(data / "backend.json", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  }
  const std::vector<std::string> args = {"--headless", "--seconds", "0.016", "--data", data.string()};
  if (RunProgram(args, out) != 0) {
    state.SkipWithError("the program failed");
    return;
  }
  double wallMs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int status = RunProgram(args, out);
    wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) state.SkipWithError("the program failed");
  }
  const double helpMs = HelpMs(out);
  state.counters["help_ms"] = helpMs;
  state.counters["x_help"] = wallMs / static_cast<double>(state.iterations()) / helpMs;
}
BENCHMARK(BM_ProgramReturningFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// The saga, N plays by the bot through the menu from a new data folder, as `--autoplay --levels N`:
// plays a second, the peak resident memory (flat in N when nothing piles up per play) and the
// analytics file's growth per play.
void BM_ProgramSaga(benchmark::State& state) {
  const int plays = static_cast<int>(state.range(0));
  long peakKiB = 0;
  double wallS = 0, analyticsBytes = 0;
  for (auto _ : state) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    auto start = std::chrono::steady_clock::now();
    int status = RunProgram({"--headless", "--autoplay", "--levels", std::to_string(plays), "--seed", "1", "--data",
                             data.string()},
                            dir.path() / "out.txt", &peakKiB);
    wallS += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) state.SkipWithError("the program failed");
    std::error_code ec;
    analyticsBytes += static_cast<double>(fs::file_size(data / "analytics.jsonl", ec));
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["plays_per_s"] = plays * runs / wallS;
  state.counters["peak_rss_mib"] = static_cast<double>(peakKiB) / 1024;
  state.counters["analytics_kib"] = analyticsBytes / runs / 1024;
}
BENCHMARK(BM_ProgramSaga)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
