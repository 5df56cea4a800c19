#include <gtest/gtest.h>

#include <string>

#include "FirstSceneFixture.h"
#include "MenuWindowTest.h"
#include "engine/core/Application.h"
#include "data/ABTestManager.h"
#include "engine/time/DeviceClock.h"
#include "events/competitive/TrophyTournamentUtils.h"
#include "events/panels/competitive/TrophyTournamentManager.h"
#include "menu/MenuStyle.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"

using namespace engine;

namespace {

// The trophy tournament's panels as the player sees them on a Monday morning: the start panel
// the menu queues, then the leaderboard after joining with a few trophies won.
// In English and in French (the device's language at the first start).
class TrophyTournamentWindowTest : public FirstSceneFixture, public testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    engine::Application::SetSystemLanguage("EN");
    FirstSceneFixture::TearDown();
  }
  std::string Shot(const std::string& name) const { return MenuShotPath(name + "_" + GetParam()); }
};

TEST_P(TrophyTournamentWindowTest, TheStartAndProgressPanelsAreDrawnInsideTheScreen) {
  engine::Application::SetSystemLanguage(GetParam());
  OpenWindow(WindowBackend::Mode::Offscreen);
  ABTestManager::TrophyTournamentConfig.FeatureStartLevel = 1;  // a new player sees it too
  DeviceClock::SetLocalNow(DateTime{2026, 1, 12, 10, 0, 0, 0, DateTimeKind::Local});
  ASSERT_TRUE(StartToMenu());
  auto* tournament = TrophyTournamentManager::Instance();
  ASSERT_NE(tournament, nullptr);
  ASSERT_TRUE(RunUntil([&] { return tournament->StartPanel->activeSelf(); }, 10)) << "the start panel is queued";
  Run(0.5);
  window.Screenshot(Shot("trophy_start"));

  tournament->OnStartButtonPressed();
  TrophyTournamentUtils::SetPlayerProgress(40);
  Run(3);
  // The welcome lives are collected from their pop-up.
  RewardLayer* welcome = Objects::FindObjectOfType<RewardLayer>();
  ASSERT_NE(welcome, nullptr) << "joining shows its lives";
  welcome->CollectRewards();
  ASSERT_TRUE(RunUntil([welcome = Ref<RewardLayer>(welcome)] { return !welcome || !welcome->popUp; }, 10));
  tournament->ShowProgressPanel();
  Run(1.5);  // the rows slide in
  const PixelImage image = window.ReadPixels();
  window.Screenshot(Shot("trophy_progress"));

  const std::string panel = std::string(MenuScene::kCanvas) + "/TrophyTournamentProgressPanel/Box";
  const Rect box = RectTransform::Of(Objects::Find(panel))->ScreenRect();
  EXPECT_GE(box.x, 0);
  EXPECT_LE(box.x + box.width, kWidth);
  EXPECT_GE(box.y, 0);
  EXPECT_LE(box.y + box.height, kHeight);
  // The player's row is first (40 trophies against bots that have had ten hours) or among the
  // first seven: its highlight shows on the panel.
  const int rank = TrophyTournamentUtils::GetPlayerRank();
  ASSERT_LT(rank, TrophyTournamentManager::SCROLL_VIEW_VISIBLE_ENTRIES);
  const Vector2 row = ScreenCentreOf((panel + "/ScrollView/Content").c_str());
  EXPECT_GT(row.x, 0);
  int highlighted = 0;
  for (int y = 0; y < kHeight; y += 2) {
    highlighted += CountNear(image, {row.x, static_cast<float>(y)}, 0, 0, {1.0f, 0.87f, 0.55f, 1}, 0.05f);
  }
  EXPECT_GT(highlighted, 3) << "the player's row is drawn in its own colour";
}

INSTANTIATE_TEST_SUITE_P(Languages, TrophyTournamentWindowTest, testing::Values("EN", "FR"));

}  // namespace
