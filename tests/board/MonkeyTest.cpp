#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/GameBoardBoosters.h"
#include "board/GameBoardGravity.h"
#include "board/GameBoardLayers.h"
#include "elements/GB_Beetles.h"
#include "board/RefGOManager.h"
#include "board/GameBoardTurn.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "level/GameStateManager.h"
#include "board/TouchMarkersManager.h"
#include "tests/board/BoardFixture.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kFrames = 20'000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kFrames = 20'000;
#else
constexpr int kFrames = 100'000;
#endif
#else
constexpr int kFrames = 100'000;
#endif

// What the engine holds; after a settled turn it must be what it was before (the link
// markers aside: their pools only grow, by design).
struct Census {
  long live = 0;
  long objects = 0;
  int steps = 0;
  int calls = 0;
  int tweens = 0;
  bool operator==(const Census&) const = default;
  std::string Text() const {
    return "live " + std::to_string(live) + ", objects " + std::to_string(objects) + ", steps " +
           std::to_string(steps) + ", calls " + std::to_string(calls) + ", tweens " + std::to_string(tweens);
  }
};

}  // namespace

class MonkeyTest : public BoardFixture {
 protected:
  // Objects and handle slots of an object and everything under it.
  static void Tally(engine::GameObject* go, long& objects, long& slots) {
    if (!go) return;
    objects += 1;
    slots += 1 + static_cast<long>(go->components().size());
    for (int i = 0; i < go->transform().childCount(); ++i) Tally(go->transform().GetChild(i)->gameObject(), objects, slots);
  }

  // The engine's holdings, less the board's cells and pieces (a hole under a box is never
  // refilled) and the link markers (their pools only grow, by design).
  Census Count() {
    long objects = 0, slots = 0;
    Tally(board().ContainerGO(), objects, slots);
    if (TouchMarkersManager* markers = TouchMarkersManager::Instance()) Tally(markers->ContainerGO.Get(), objects, slots);
    return {static_cast<long>(engine::ObjectTable::LiveCount()) - slots,
            static_cast<long>(engine::Objects::Count()) - objects, engine::Scheduler::RunningCount(),
            engine::Scheduler::PendingCount(), engine::Tweens::ActiveCount()};
  }

  bool Settled() {
    return AutoplayBot::BoardIdle(board()) || State() != GameState::InGame;
  }
  GameState State() { return board().RGOM()->GameStateMgr->CurGameState; }

  // A fresh board of the level; the census once it is quiet.
  Census Open(const std::string& level) {
    if (board_) safetyReleases_ += board().Gravity()->safetyReleases;
    Restart();
    board_ = BuildAsset(level);
    // Idle looks come and go on a quiet board; the census is of what turns leave behind.
    if (board_ && board_->GBLayer() && board_->GBLayer()->Element<GB_Beetles>()) board_->GBLayer()->Element<GB_Beetles>()->idleHops = false;
    EXPECT_TRUE(app().StepUntil([this] { return Settled(); }, 10)) << level;
    StepSeconds(2);
    frames_ += 60 * 2;
    return Count();
  }

  engine::Vector2 Screen(float x, float z) {
    engine::Camera* camera = board().MainCamera()->GetComponent<engine::Camera>();
    engine::Vector3 s = camera->WorldToScreenPoint(
        {0.5f - board().GridXSize() / 2.f + x, 0, 0.5f - board().GridZSize() / 2.f + z});
    return {s.x, s.y};
  }

  void Frame() {
    Step(1);
    ++frames_;
  }

  // One random gesture: down somewhere (now and then off the board or between cells), a walk
  // of neighbouring steps (some back to where it began, some along a link the bot would play,
  // wandering off it at random), up; one event per frame.
  void Gesture() {
    std::uniform_int_distribution<int> col(-1, board().GridXSize()), row(-1, board().GridZSize());
    std::uniform_int_distribution<int> step(-1, 1), length(0, 9), coin(0, 9);
    std::vector<GridPos> planned;
    if (coin(rng_) < 5) planned = AutoplayBot::FindBestLink(board(), 2000).cells;
    float x = static_cast<float>(planned.empty() ? col(rng_) : planned[0].x);
    float z = static_cast<float>(planned.empty() ? row(rng_) : planned[0].z);
    float startX = x, startZ = z;
    engine::Input::TouchDown(Screen(x, z));
    Frame();
    int n = planned.empty() ? length(rng_) : static_cast<int>(planned.size()) - 1 + (coin(rng_) == 0 ? 2 : 0);
    for (int i = 0; i < n; ++i) {
      size_t next = static_cast<size_t>(i) + 1;
      if (next < planned.size() && coin(rng_) != 0) {
        x = static_cast<float>(planned[next].x);
        z = static_cast<float>(planned[next].z);
      } else if (coin(rng_) == 0) {
        x = startX;
        z = startZ;
      } else {
        x += static_cast<float>(step(rng_));
        z += static_cast<float>(step(rng_));
      }
      float jitter = coin(rng_) == 0 ? 0.5f : 0.f;
      engine::Input::TouchMove(Screen(x + jitter, z));
      Frame();
    }
    if (coin(rng_) == 0) Frame();  // a finger that rests
    engine::Input::QueueTouch(0, coin(rng_) == 0 ? engine::TouchPhase::Canceled : engine::TouchPhase::Ended,
                              Screen(x, z));
    Frame();
  }

  // A booster from the bar, the level session or the idle hint, on a random piece.
  void UseBooster() {
    GameBoardBoosters& b = *board().GBLayer()->Boosters();
    switch (std::uniform_int_distribution<int>(0, 5)(rng_)) {
      case 0: b.AddBomb(true, false, false); break;
      case 1: b.AddBomb(true, false, true); break;
      case 2: b.AddRocket(true); break;
      case 3: b.AddRocketLine(true, std::uniform_int_distribution<int>(0, 1)(rng_)); break;
      case 4: b.AddSquareBoom(true); break;
      default: b.SwitchColor(true); break;
    }
  }

  // Random gestures and boosters over the levels in turn for that many frames; after every turn
  // touch comes back and, once the board is quiet, the engine holds what it held before.
  void Play(const std::vector<std::string>& levels, int frames) {
    size_t next = 0;
    Census baseline = Open(levels[next++ % levels.size()]);
    ++levelsPlayed_;
    while (frames_ < frames) {
      int moves = goal().levelData.moves;
      bool booster = std::uniform_int_distribution<int>(0, 7)(rng_) == 0;
      if (booster) {
        UseBooster();
        ++boosters_;
      } else {
        Gesture();
      }
      if (State() != GameState::InGame) {
        baseline = Open(levels[next++ % levels.size()]);
        ++levelsPlayed_;
        continue;
      }
      if (!booster && goal().levelData.moves == moves) {
        // No move spent; every few gestures let the board idle a little.
        continue;
      }
      ++turns_;
      int before = frames_;
      ASSERT_TRUE(app().StepUntil(
          [&] {
            ++frames_;
            return Settled();
          },
          15))
          << "turn " << turns_ << " never gave touch back";
      if (State() != GameState::InGame) continue;
      // Whatever the turn started has run out within a few seconds of it settling.
      bool quiet = app().StepUntil(
          [&] {
            ++frames_;
            return Count() == baseline;
          },
          5);
      ASSERT_TRUE(quiet) << "after turn " << turns_ << " (" << frames_ - before << " frames): " << Count().Text()
                         << " against " << baseline.Text();
    }
    safetyReleases_ += board().Gravity()->safetyReleases;
  }

  GameBoardManager* board_ = nullptr;
  std::mt19937 rng_{20261227};
  int frames_ = 0;
  int safetyReleases_ = 0;
  int turns_ = 0, levelsPlayed_ = 0, boosters_ = 0;
};

TEST_F(MonkeyTest, RandomTouchesNeverCrashNorLeaveTheBoardHeldOrLeaking) {
  const std::vector<std::string> levels = {"DOTS/1",    "DOTS/2",    "Levels/1",  "Levels/2",  "Fixtures/holes5x5",
                                           "Fixtures/board7x9", "Levels/21", "Levels/22", "Levels/23", "Levels/24",
                                           "Levels/25", "Levels/26", "Levels/27", "Levels/28", "Levels/29",
                                           "Levels/30", "Levels/31", "Levels/32", "Levels/34", "Levels/35"};
  engine::Random::InitState(99);
  Play(levels, kFrames);
  EXPECT_EQ(safetyReleases_, 0) << "a turn left touch held until the 5 s safety";
  EXPECT_GT(turns_, 50);
  EXPECT_GT(boosters_, 20);
  EXPECT_GE(levelsPlayed_, 1);
  std::printf("monkey: %d frames, %d turns, %d boosters, %d boards\n", frames_, turns_, boosters_, levelsPlayed_);
}

// Ovens hold the end of the turn 1.3 s each time they empty, so with a long link and a fever
// rocket a turn may outlast the 5 s touch safety, as the rules allow; everything else holds.
TEST_F(MonkeyTest, OvenLevelsNeverCrashNorLeak) {
  engine::Random::InitState(7);
  Play({"Levels/33", "Levels/36"}, kFrames / 4);
  EXPECT_GT(turns_, 20);
  EXPECT_GE(levelsPlayed_, 2);
  std::printf("monkey on ovens: %d frames, %d turns, %d safety releases, %d boards\n", frames_, turns_,
              safetyReleases_, levelsPlayed_);
}

// Sponge passes wait 1.35 s and clover passes the level's greatest spread + 1 s: a chain of them
// after a long link may outlast the 5 s touch safety, as the rules allow; everything else holds.
TEST_F(MonkeyTest, SpongePaintBallAndCloverLevelsNeverCrashNorLeak) {
  engine::Random::InitState(11);
  Play({"Levels/37", "Levels/38", "Levels/39", "Levels/40"}, kFrames / 2);
  EXPECT_GT(turns_, 20);
  EXPECT_GE(levelsPlayed_, 3);
  std::printf("monkey on sponges, paint balls and clovers: %d frames, %d turns, %d safety releases, %d boards\n",
              frames_, turns_, safetyReleases_, levelsPlayed_);
}

// Sheep, dolls, bulls and owls, and the levels that mix them with the earlier kinds. An owl's
// flight, a sheep pair and a doll's burst each restart the end of the turn, so a turn that sets
// off all of them may outlast the 5 s touch safety, as the rules allow; everything else holds.
TEST_F(MonkeyTest, MixedElementLevelsNeverCrashNorLeak) {
  engine::Random::InitState(5);
  // Eight levels: the whole frame budget, so that even the sanitizer build's shorter run reaches four.
  Play({"Levels/41", "Levels/42", "Levels/43", "Levels/44", "Levels/45", "Levels/46", "Levels/47", "Levels/48"},
       kFrames);
  EXPECT_GT(turns_, 30);
  EXPECT_GE(levelsPlayed_, 4);
  std::printf("monkey on mixed levels: %d frames, %d turns, %d safety releases, %d boards\n", frames_, turns_,
              safetyReleases_, levelsPlayed_);
}
