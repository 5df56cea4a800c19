/*
 * Plays four level assets with an autoplay bot and checks that power-ups go off and that the board
 * settles afterwards. Each run sets the power-up configuration and the random seed, builds the
 * board, then attaches the bot to the board's own object. While the game is stepped, a tally polls
 * the live pieces, and the board's counters are read only after some extra time has passed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/ColorClearItem.h"
#include "board/FlyingBoom.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardGravity.h"
#include "board/GameBoardLayers.h"
#include "board/RocketItem.h"
#include "data/ABTestManager.h"
#include "engine/core/Objects.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "level/GameStateManager.h"
#include "tests/board/BoardFixture.h"

namespace {

// Power-up pieces that went off during a play, by kind.
struct Fired {
  // Keyed by pointer, because Triggered can stay set over several scans: a rocket seen triggered
  // in three scans still adds 1 to rockets.
  std::set<const PowerUpItem*> seen;
  int rockets = 0, booms = 0, clears = 0;
  void Scan() {
    auto count = [this](const PowerUpItem* item, int& n) {
      if (item->Triggered && seen.insert(item).second) ++n;
    };
    for (RocketItem* r : engine::Objects::FindObjectsOfType<RocketItem>()) count(r, rockets);
    for (FlyingBoom* b : engine::Objects::FindObjectsOfType<FlyingBoom>()) count(b, booms);
    for (ColorClearItem* c : engine::Objects::FindObjectsOfType<ColorClearItem>()) count(c, clears);
  }
};

}  // namespace

class PowerUpAutoplayTest : public BoardFixture, public ::testing::WithParamInterface<std::string> {};

// Links of four leave flying booms, of seven rockets, and loops colour clears: the bot plays
// the level to a result with them going off, and the board ends with nothing in flight.
TEST_P(PowerUpAutoplayTest, PlaysTheLevelToAResultWithPowerUpsFiring) {
  ABTestManager::GamePlayConfig.FlyingBoomItem = true;
  ABTestManager::GamePlayConfig.FlyingBoomTrigger = 4;
  ABTestManager::GamePlayConfig.RocketTrigger = 7;
  ABTestManager::GamePlayConfig.SquareItem = true;
  // A fixed seed, set before the board is built, keeps the random draws the same from run to run.
  engine::Random::InitState(5);
  GameBoardManager* board = BuildAsset(GetParam());
  ASSERT_NE(board, nullptr);
  board->gameObject()->AddComponent<AutoplayBot>();
  AutoplayBot* bot = board->gameObject()->GetComponent<AutoplayBot>();
  Fired fired;
  ASSERT_TRUE(app().StepUntil(
      [&] {
        // Scanning comes before the finished check, so pieces triggered by the step that ends the
        // level are still counted.
        fired.Scan();
        return bot->finished();
      },
      3600));
  EXPECT_TRUE(bot->result() == "won" || bot->result() == "lost") << bot->result();
  // One power-up of any kind is enough: 0 rockets, 2 booms and 0 clears pass.
  EXPECT_GT(fired.rockets + fired.booms + fired.clears, 0)
      << "rockets " << fired.rockets << ", booms " << fired.booms << ", clears " << fired.clears;
  StepSeconds(5);
  GameBoardBoosters& boosters = *board->GBLayer()->Boosters();
  EXPECT_EQ(boosters.activeRockets, 0);
  EXPECT_EQ(boosters.activeFlyingBooms, 0);
  EXPECT_EQ(boosters.activeColorBooms, 0);
  EXPECT_EQ(board->Gravity()->safetyReleases, 0) << "a turn left touch held until the 5 s safety";
  std::printf("%s: %s after %d links; rockets %d, booms %d, clears %d\n", GetParam().c_str(), bot->result().c_str(),
              bot->links(), fired.rockets, fired.booms, fired.clears);
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, PowerUpAutoplayTest,
                         ::testing::Values("DOTS/1", "DOTS/2", "Levels/1", "Levels/2"),
                         [](const auto& p) {
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "DOTS/1" becomes "DOTS_1"; names must also stay unique after the
                           // replacement.
                           std::string name = p.param;
                           for (char& c : name) {
                             if (c == '/') c = '_';
                           }
                           return name;
                         });
