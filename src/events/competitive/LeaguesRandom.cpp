#include "events/competitive/LeaguesRandom.h"

#include <utility>

#include "engine/core/StartupHooks.h"

namespace {

[[maybe_unused]] const int kStartupHook = engine::StartupHooks::Add(&LeaguesRandom::Reset);

}  // namespace

// Swapping in and out keeps both states: the shared one waits in Own() while the leagues draw.
LeaguesRandom::LeaguesRandom() {
  if (depth_++ == 0) std::swap(engine::Random::Global(), Own());
}

LeaguesRandom::~LeaguesRandom() {
  if (--depth_ == 0) std::swap(engine::Random::Global(), Own());
}

void LeaguesRandom::Reset() {
  if (depth_ != 0) return;  // never while a draw is under way
  Own().InitState(kSeed);
}

engine::Random::Generator& LeaguesRandom::Own() {
  static engine::Random::Generator own(kSeed);
  return own;
}
