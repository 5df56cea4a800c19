#include <gtest/gtest.h>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/panels/collection/SpaceMissionManager.h"
#include "menu/MenuFixture.h"
#include "menu/MenuStyle.h"
#include "shop/PiggyBankManager.h"

using namespace engine;

namespace {

// The space mission race of the real menu drawn off screen: a player past level 92 on a
// Saturday sees the race's balloon in the left column and, mid-race, five lanes with their
// avatars, names, streaks and the time left.
class SpaceMissionWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    MenuFixture::SetUp();
    ASSERT_TRUE(window.Open("space mission test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    DeviceClock::SetLocalNow(DateTime(2026, 1, 10, 12, 0, 0, 0, DateTimeKind::Local));
    StoreLives(5);
    game().Level = 95;
    PlayerNamed();
    // The weekend ladder's start panel would cover the race.
    ABTestManager::RurorOrozudConfig.RurorOrozud = ABTestManager::VovoriVizaConfig.VovoriViza = false;
    Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
    Prefs::SetInt(PiggyBankManager::kPiggyBankFullPopupLevel, 1000);
    Prefs::SetInt(PiggyBankManager::kPiggyBankRVPopupLevel, 1000);
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  static Vector2 CentreOf(Component* c) {
    if (!c) return {-1, -1};
    Rect r = RectTransform::Of(c->gameObject())->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  static bool OnScreen(Vector2 p) { return p.x > 0 && p.y > 0 && p.x < kWidth && p.y < kHeight; }

  WindowBackend window;
};

TEST_F(SpaceMissionWindowTest, TheIndicatorAndTheProgressPanelMidRace) {
  OpenMenu();
  StepSeconds(1.5);
  SpaceMissionManager* m = SpaceMissionManager::Instance();
  ASSERT_TRUE(m && m->IsFeatureActive);
  ASSERT_TRUE(m->SpaceMissionIndicator->activeInHierarchy());
  Vector2 balloon = CentreOf(m->IndicatorBalloonIcon.Get());
  ASSERT_TRUE(OnScreen(balloon)) << "the indicator sits on the home page";
  PixelImage home = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("space_mission_indicator")));
  EXPECT_GT(CountNear(home, CentreOf(m->IndicatorNotificationBud->GetComponent<Image>()), 3, 3, MenuStyle::palette.red,
                      0.15f),
            10)
      << "the dot of a race not yet opened";

  m->StartNextPhase();
  // Three rivals on their way, one idle; the player two wins in.
  const char* scripts[] = {"0-1-2-3-", "0-1-0-1-2-3-", "0-1-2-3-", "0-1-2-3-"};
  const float hours[] = {0.1f, 0.05f, 0.2f, 0};
  for (int i = 1; i <= 4; ++i) {
    Prefs::SetString("SPACE_MISSION_CONTESTANT_PROGRESS_" + std::to_string(i), scripts[i - 1]);
    SpaceMissionUtils::SetContestantDurationPerLevel(i, hours[i - 1]);
  }
  SpaceMissionUtils::SetPlayerProgress(2);
  m->ToggleProgressPanel(false);
  DeviceClock::SetLocalNow(DateTime(2026, 1, 10, 12, 13, 0, 0, DateTimeKind::Local));
  m->OnIndicatorPressed();
  StepSeconds(1.5);  // balloons risen from their snapshots
  m->ToggleBubbleParent(false);
  Step(2);
  ASSERT_TRUE(m->ProgressPanel->activeInHierarchy());
  PixelImage panel = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("space_mission_progress")));
  for (int lane = 0; lane < SpaceMissionManager::kLanes; ++lane) {
    SCOPED_TRACE(lane);
    ASSERT_TRUE(m->Lanes[static_cast<size_t>(lane)]->activeInHierarchy());
    Vector2 balloonAt = CentreOf(m->BalloonIcons[static_cast<size_t>(lane)].Get());
    ASSERT_TRUE(OnScreen(balloonAt));
  }
  // The player's balloon stands two thirds up, above the idle rival's at the floor.
  EXPECT_NEAR(m->BalloonAnchors[0]->anchoredPosition().y, SpaceMissionManager::BalloonHeight(2, 3), 0.5);
  EXPECT_NEAR(m->BalloonAnchors[4]->anchoredPosition().y, -SpaceMissionManager::BALLOONS_RANGE, 0.5);
  EXPECT_GT(CentreOf(m->BalloonIcons[0].Get()).y, CentreOf(m->BalloonIcons[4].Get()).y + 100);
  for (size_t i = 0; i < m->ContestantsNameTexts.size(); ++i) EXPECT_FALSE(m->ContestantsNameTexts[i]->text().empty());
  EXPECT_EQ(m->StreakTexts[0]->text(), "2");
  EXPECT_FALSE(m->TimerTexts[0]->text().empty()) << "the time left is written";
  Vector2 title = CentreOf(m->ProgressTitleText.Get());
  EXPECT_GT(CountNear(panel, title, 60, 10, MenuStyle::palette.text, 0.2f), 20) << "the title is drawn";
}

}  // namespace
