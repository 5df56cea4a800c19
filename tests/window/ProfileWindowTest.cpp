#include <gtest/gtest.h>

#include <string>

#include "FirstSceneFixture.h"
#include "MenuWindowTest.h"
#include "ScreenCheck.h"
#include "engine/core/Application.h"
#include "menu/MenuStyle.h"
#include "meta/panels/AvatarCustomizationManager.h"

using namespace engine;

namespace {

// The profile panel as drawn in the menu: the badge, the name, the tabs and a tab of tiles.
// In English and in French (the device's language at the first start).
class ProfileWindowTest : public FirstSceneFixture, public testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    engine::Application::SetSystemLanguage("EN");
    FirstSceneFixture::TearDown();
  }
  std::string Shot(const std::string& name) const { return MenuShotPath(name + "_" + GetParam()); }
};

TEST_P(ProfileWindowTest, TheProfilePanelIsDrawnInsideTheScreen) {
  engine::Application::SetSystemLanguage(GetParam());
  OpenWindow(WindowBackend::Mode::Offscreen);
  ASSERT_TRUE(StartToMenu());
  auto* profile = AvatarCustomizationManager::Instance();
  ASSERT_NE(profile, nullptr);
  profile->TogglePanelParent(true);
  profile->ActivateTab(AvatarCustomizationManager::kFrame);
  profile->OnItemClicked(AvatarCustomizationManager::kFrame, 3, AvatarCustomizationManager::UNLOCKABLE_ITEM_COST);
  Run(0.5);
  const PixelImage image = window.ReadPixels();
  window.Screenshot(Shot("profile_frames"));
  const std::string box = std::string(MenuScene::kCanvas) + "/ProfilePanel/Box";
  const Rect panel = RectTransform::Of(Objects::Find(box))->ScreenRect();
  EXPECT_GE(panel.x, 0);
  EXPECT_LE(panel.x + panel.width, kWidth);
  EXPECT_GE(panel.y, 0);
  EXPECT_LE(panel.y + panel.height, kHeight);
  // The chosen tab's button shows the chosen colour, the purchase bubble its dark bar.
  const Vector2 tab = ScreenCentreOf((box + "/TabButton1").c_str());
  EXPECT_GT(CountNear(image, tab, 10, 4, MenuStyle::palette.tabChosen, 0.05f), 20);
  const Vector2 bubble = ScreenCentreOf((box + "/UnlockHud").c_str());
  EXPECT_GT(CountNear(image, {bubble.x, bubble.y + 20}, 4, 2, MenuStyle::palette.bar, 0.05f), 5);
  // The league header stands clear of the name above it and of the tabs below it.
  const Rect header = RectTransform::Of(Objects::Find(box + "/LeaguesHeader"))->ScreenRect();
  for (const char* part : {"/NameField", "/TabButton0", "/TabButton1", "/TabButton2"}) {
    EXPECT_EQ(screen_check::OverlapArea(header, RectTransform::Of(Objects::Find(box + part))->ScreenRect()), 0) << part;
  }
  // The name introduction, as the menu shows it once the profile is unlocked.
  profile->TogglePanelParent(false);
  profile->ShowIntroductionPanel();
  Run(0.3);
  window.Screenshot(Shot("profile_name"));
  const Rect intro = RectTransform::Of(Objects::Find(std::string(MenuScene::kCanvas) + "/NameIntroductionPanel/Box"))->ScreenRect();
  EXPECT_GE(intro.x, 0);
  EXPECT_LE(intro.x + intro.width, kWidth);
}

INSTANTIATE_TEST_SUITE_P(Languages, ProfileWindowTest, testing::Values("EN", "FR"));

}  // namespace
