/*
 * Opens the collectors pass panel in the real menu at two amounts of progress and checks both the
 * widgets' state and the pixels drawn. SetUp fixes the clock, the player's level and the feature
 * switches before the menu opens. OpenAt then writes the progress and shows the panel, and the
 * test reads the window after it has settled. The first pass looks at the rows around the current
 * tier, the second at the bank below the last row.
 */
#include <gtest/gtest.h>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "core/Localization.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "events/pass/CollectorsPassUtils.h"
#include "events/panels/pass/CollectorsPassManager.h"
#include "events/panels/pass/CollectorsPassRowController.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/MenuFixture.h"
#include "menu/MenuStyle.h"
#include "shop/PiggyBankManager.h"

using namespace engine;

namespace {

// The collectors pass panel of the real menu drawn off screen: the rows around the current
// tier with their claim buttons, and the collectors chest with its bank at the list's end.
class CollectorsPassWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    MenuFixture::SetUp();
    ASSERT_TRUE(window.Open("pass test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    DeviceClock::SetLocalNow(DateTime(2026, 1, 10, 12, 0, 0, 0, DateTimeKind::Local));
    StoreLives(5);
    game().Level = 120;
    PlayerNamed();
    Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
    // Both popup levels lie far above the player's level of 120 set above.
    Prefs::SetInt(PiggyBankManager::kPiggyBankFullPopupLevel, 1000);
    Prefs::SetInt(PiggyBankManager::kPiggyBankRVPopupLevel, 1000);
    // The other events are switched off and the pass alone is switched on, all before the menu is
    // opened.
    ABTestManager::SpaceMissionConfig.SpaceMission = false;
    ABTestManager::RurorOrozudConfig.RurorOrozud = ABTestManager::VovoriVizaConfig.VovoriViza = false;
    ABTestManager::SpinningWheelConfig.SpinningWheel = false;
    ABTestManager::TrophyTournamentConfig.TrophyTournament = false;
    ABTestManager::VuzaZidConfig.VuzaZid = false;
    ABTestManager::CollectorsPassConfig.CollectorsPass = true;
    GameObject* texts = GameObject::Create("Localization");
    texts->AddComponent<Localization>();
    Objects::DontDestroyOnLoad(texts);
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  static Vector2 CentreOf(GameObject* go) {
    // A missing object gives (-1, -1), which OnScreen rejects, so a null widget fails its check
    // instead of crashing the test.
    if (!go) return {-1, -1};
    Rect r = RectTransform::Of(go)->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // The bounds are strict, so a point exactly on the window's edge counts as outside.
  static bool OnScreen(Vector2 p) { return p.x > 0 && p.y > 0 && p.x < kWidth && p.y < kHeight; }
  // Opens the panel at that many keys (shown before, so it does not animate).
  CollectorsPassManager* OpenAt(int keys) {
    CollectorsPassUtils::SetProgress(keys);
    CollectorsPassManager* m = CollectorsPassManager::Instance();
    // The stored progress is made equal to the new progress, which leaves the panel no difference
    // to animate and lets half a second be enough to settle.
    m->CollectorsPassStoredProgress = keys;
    m->CollectorsPassStoredCoins = CollectorsPassUtils::GetTierInfo(-1).BonusCoins;
    // The start panel is closed first so that it does not lie over the progress panel in the
    // picture.
    if (m->StartPanel->activeSelf()) m->ToggleStartPanel(false);
    m->ToggleProgressPanel(true);
    StepSeconds(0.5);
    return m;
  }

  WindowBackend window;
};

TEST_F(CollectorsPassWindowTest, TheRowsWithTheirClaimButtonsAndTheBankReadWell) {
  OpenMenu();
  StepSeconds(1.5);
  CollectorsPassManager* m = CollectorsPassManager::Instance();
  ASSERT_TRUE(m && m->IsFeatureActive);
  // The claim is recorded before OpenAt, so row 4 already shows its checkmark when the panel
  // opens.
  CollectorsPassUtils::SetFreemiumTierClaimed(4, true);
  m = OpenAt(20);
  ASSERT_TRUE(m->ProgressPanel->activeInHierarchy());
  PixelImage rows = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("collectors_pass_rows")));
  // With 20 keys the current tier is the row at index 5, right after the claimed row 4.
  CollectorsPassRowController* current = m->CollectorsPassRows[5].Get();
  const Vector2 claim = CentreOf(current->FreemiumClaimButton.Get());
  ASSERT_TRUE(OnScreen(claim)) << "the current tier is in view";
  EXPECT_GT(CountNear(rows, claim, 20, 6, MenuStyle::palette.play, 0.08f), 20) << "its claim button is drawn";
  ASSERT_TRUE(current->PremiumClaimButton->activeInHierarchy());
  EXPECT_TRUE(OnScreen(CentreOf(m->CollectorsPassRows[4]->FreemiumCheckmark.Get()))) << "a claimed reward's mark";
  EXPECT_GT(CountNear(rows, CentreOf(current->TierIndicator->gameObject()), 20, 20, engine::Color{1, 1, 1, 1}, 0.1f), 20)
      << "the current tier's medallion is drawn";

  // The panel is closed before the second OpenAt, so it is shown afresh with the new progress.
  m->ToggleProgressPanel(false);
  // The 130 keys beyond 556 go to the bank, where they read as 1300 of 2500, ten for each key.
  m = OpenAt(556 + 130);
  PixelImage bank = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("collectors_pass_bank")));
  ASSERT_TRUE(m->LastRowSlider->gameObject()->activeInHierarchy());
  EXPECT_TRUE(OnScreen(CentreOf(m->LastRowSlider->gameObject()))) << "the bank at the list's end";
  EXPECT_EQ(m->LastRowSliderText->text(), "1300/2500");
  const Vector2 bar = CentreOf(m->LastRowSlider->gameObject());
  // 1300 of 2500 is 52 percent, so the fill ends just past the middle of the bar. The sample is
  // taken 60 pixels left of the centre, where the bar is filled.
  EXPECT_GT(CountNear(bank, {bar.x - 60, bar.y}, 40, 6, engine::Color{1.0f, 0.86f, 0.30f, 1}, 0.1f), 20)
      << "the bank's fill is drawn";
}

}  // namespace
