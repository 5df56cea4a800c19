/*
 * Times the preference store in two settings: one-key reads and writes on an in-memory store, and
 * whole saves to a file in a temporary folder. Each benchmark opens its store, fills it, loops and
 * closes it.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The game keeps a few hundred small entries.
void FillTypicalStore() {
  for (int i = 0; i < 300; ++i) Prefs::SetInt("Entry_" + std::to_string(i), i);
  Prefs::SetInt("Lives", 5);
}

void BM_PrefsGetInt(benchmark::State& state) {
  Prefs::UseMemory();
  FillTypicalStore();
  for (auto _ : state) benchmark::DoNotOptimize(Prefs::GetInt("Lives"));
  Prefs::Close();
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsSetInt(benchmark::State& state) {
  Prefs::UseMemory();
  FillTypicalStore();
  int value = 0;
  for (auto _ : state) Prefs::SetInt("Lives", ++value);
  Prefs::Close();
}
BENCHMARK(BM_PrefsSetInt);

// One Save with 100 changed keys: one SQLite transaction with synchronous=FULL.
void BM_PrefsSave100DirtyKeysToSqlite(benchmark::State& state) {
  TempDir dir;
  Prefs::OpenFile(dir.str());
  FillTypicalStore();
  // Saves the 301 starting entries outside the timed loop, so that the first timed Save does not
  // have to write them too.
  Prefs::Save();
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back("Entry_" + std::to_string(i));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The rising number gives the keys a different value from the one the previous round saved.
    ++round;
    for (const std::string& key : keys) Prefs::SetInt(key, round);
    state.ResumeTiming();
    if (!Prefs::Save()) state.SkipWithError("save failed");
  }
  Prefs::Close();
}
BENCHMARK(BM_PrefsSave100DirtyKeysToSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
