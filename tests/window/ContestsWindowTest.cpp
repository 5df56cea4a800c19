/*
 * Takes a new player to the menu and walks through the piggy race, the episode race and the blitz
 * battle in turn, in a single test. Each contest is started through its manager, given some
 * progress and moved on in time before its panel is shown, pictured and measured against the
 * screen. The clock is shared by all three, so the order of the sections matters: the piggy and
 * episode races run on the Friday, and the blitz battle comes after a jump to the next Thursday.
 * The races' panels are closed again before the next one opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "FirstSceneFixture.h"
#include "MenuWindowTest.h"
#include "data/ABTestManager.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "events/competitive/BlitzBattleUtils.h"
#include "events/competitive/PiggyRaceUtils.h"
#include "events/panels/competitive/BlitzBattleManager.h"
#include "events/panels/competitive/EpisodeRaceManagerNew.h"
#include "events/panels/competitive/PiggyRaceManager.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"
#include "meta/panels/NewSagaMap.h"

using namespace engine;

namespace {

// The contests' progress panels, the race's end panels and the onboarding strip as the player
// sees them; each panel is kept inside the screen.
class ContestsWindowTest : public FirstSceneFixture {
 protected:
  // The bounds have no slack, so a box even slightly over the edge fails. A missing object ends
  // only this helper, and the test goes on to its next panel.
  void ExpectInside(const std::string& path) {
    GameObject* go = Objects::Find(path);
    ASSERT_NE(go, nullptr) << path;
    const Rect box = RectTransform::Of(go)->ScreenRect();
    EXPECT_GE(box.x, 0) << path;
    EXPECT_LE(box.x + box.width, kWidth) << path;
    EXPECT_GE(box.y, 0) << path;
    EXPECT_LE(box.y + box.height, kHeight) << path;
  }
  // Gives a reward three seconds to appear, collects it if there is one, and then waits up to ten
  // for its popup to go. Nothing happens when no reward is shown.
  void CollectShownReward() {
    Run(3);
    if (RewardLayer* layer = Objects::FindObjectOfType<RewardLayer>()) {
      layer->CollectRewards();
      // The layer is held through a Ref, because collecting may destroy it and the condition must
      // be able to see that.
      RunUntil([layer = Ref<RewardLayer>(layer)] { return !layer || !layer->popUp; }, 10);
    }
  }
};

TEST_F(ContestsWindowTest, TheThreeProgressPanelsAndTheStrip) {
  OpenWindow(WindowBackend::Mode::Offscreen);
  // The contests' start levels are lowered before the menu starts, so a new player already
  // qualifies.
  ABTestManager::BlitzBattleConfig.FeatureStartLevel = 1;
  ABTestManager::PiggyRaceConfig.FeatureStartLevel = 1;
  ABTestManager::EpisodeRaceConfig.RaceStartingLevel = 1;
  ABTestManager::TrophyTournamentConfig.TrophyTournament = false;
  ABTestManager::SpinningWheelConfig.SpinningWheel = false;
  DeviceClock::SetLocalNow(DateTime{2026, 1, 16, 14, 0, 0, 0, DateTimeKind::Local});  // Friday: the piggy race
  ASSERT_TRUE(StartToMenu());
  Run(2);
  window.Screenshot(MenuShotPath("contests_menu_strip"));
  ASSERT_NE(NewSagaMap::Instance(), nullptr) << "a new player is in the onboarding";

  PiggyRaceManager* piggy = PiggyRaceManager::Instance();
  ASSERT_NE(piggy, nullptr);
  piggy->OnStartButtonPressed();
  PiggyRaceUtils::SetPlayerProgress(2.5f);
  // Five hours on from 14:00 is 19:00, still the same Friday, so the race is under way but not
  // over.
  DeviceClock::SetLocalNow(DeviceClock::Now().AddHours(5));
  piggy->ToggleProgressPanel(true);
  Run(3);
  window.Screenshot(MenuShotPath("piggy_progress"));
  ExpectInside(std::string(MenuScene::kCanvas) + "/PiggyRaceProgressPanel/Box");
  piggy->ToggleProgressPanel(false);

  EpisodeRaceManagerNew* race = EpisodeRaceManagerNew::Instance();
  ASSERT_NE(race, nullptr);
  race->ToggleStartPanel(true);
  // The start panel gets time to finish opening before its button is pressed.
  Run(4);
  race->OnStartButtonPressed();
  DeviceClock::SetLocalNow(DeviceClock::Now().AddHours(1));
  race->ShowProgressPanel();
  Run(1);
  window.Screenshot(MenuShotPath("episode_progress"));
  ExpectInside(std::string(MenuScene::kCanvas) + "/EpisodeRaceProgressPanel/Box");
  race->ToggleProgressPanel(false);
  // The two end panels as a race's end opens them: the coins of first place, and fifth place.
  race->EndPosition = 1;
  // The place and reward are written straight into the manager, so the end panel can be checked
  // without running the race to its end. The 150 here is the text expected below.
  race->EndRewardValue = 150;
  race->ShowEndPanel();
  Run(1);
  window.Screenshot(MenuShotPath("episode_end"));
  ExpectInside(std::string(MenuScene::kCanvas) + "/EpisodeRaceEndPanel/Box");
  EXPECT_EQ(race->EndRewardText->text(), "150");
  // Only the digit is looked for, which leaves the wording around it free to change.
  EXPECT_NE(race->EndText->text().find('1'), std::string::npos) << "the place is written: " << race->EndText->text();
  race->ToggleEndPanel(false);
  race->EndPosition = 5;
  race->EndRewardValue = 0;
  race->ShowEndLostPanel();
  Run(1);
  window.Screenshot(MenuShotPath("episode_lost"));
  EXPECT_NE(race->EndLostText->text().find('5'), std::string::npos) << race->EndLostText->text();
  ExpectInside(std::string(MenuScene::kCanvas) + "/EpisodeRaceEndLostPanel/Box");
  race->ToggleEndLostPanel(false);

  // The blitz battle is a weekday contest: Thursday.
  DeviceClock::SetLocalNow(DateTime{2026, 1, 22, 10, 0, 0, 0, DateTimeKind::Local});
  BlitzBattleManager* blitz = BlitzBattleManager::Instance();
  ASSERT_NE(blitz, nullptr);
  // The flag is set by hand, so the battle does not depend on what it held on the Friday the menu
  // started.
  blitz->IsWeekend = false;
  blitz->StartEvent();
  // A reward shown at the start is collected first, otherwise it could cover the progress panel.
  CollectShownReward();
  BlitzBattleUtils::SetPlayerProgress(120);
  DeviceClock::SetLocalNow(DeviceClock::Now().AddMinutes(20));
  blitz->ShowProgressPanel();
  Run(1.5);
  window.Screenshot(MenuShotPath("blitz_progress"));
  ExpectInside(std::string(MenuScene::kCanvas) + "/BlitzBattleProgressPanel/Box");
}

}  // namespace
