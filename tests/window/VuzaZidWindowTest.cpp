/*
 * Plays one tier event from start to finish on the real menu: start panel, ladder with a reached
 * tier, then the claim-all panel once the clock has moved on. Progress and coffees are written
 * straight through VuzaZidUtils, and the test looks at both the panel's objects and the pixels
 * drawn for them. The steps build on each other, as the claim-all panel appears only because the
 * ladder's gift was left unclaimed.
 */
#include <gtest/gtest.h>

#include "EventPanelWindowTest.h"
#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "core/Localization.h"
#include "engine/present/ui/Text.h"
#include "events/collection/VuzaZidUtils.h"
#include "events/panels/collection/AllRewardsPanelController.h"
#include "events/panels/collection/VuzaZidManager.h"
#include "events/panels/collection/VuzaZidTierController.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/MenuStyle.h"

using namespace engine;

namespace {

// The weekday tier event of the real menu drawn off screen: the ladder with a gift waiting to
// be claimed and the coffees, then the claim-all panel that the window's close hands it to.
class VuzaZidWindowTest : public EventPanelWindowTest {
 protected:
  // Calls MenuFixture's SetUp directly, so a SetUp defined in EventPanelWindowTest is passed over
  // and the window is opened here.
  void SetUp() override {
    MenuFixture::SetUp();
    OpenWindow("tier event test", 120);
    // The weekly ladders' pop-ups would come first too.
    ABTestManager::RurorOrozudConfig.RurorOrozud = ABTestManager::VovoriVizaConfig.VovoriViza = false;
    GameObject* texts = GameObject::Create("Localization");
    texts->AddComponent<Localization>();  // the shipped texts
    // Kept across scene loads, so the texts are still there once the menu has opened.
    Objects::DontDestroyOnLoad(texts);
  }
};

TEST_F(VuzaZidWindowTest, TheLadderWithAClaimableGiftAndTheClaimAllPanel) {
  OpenMenu();
  StepSeconds(1.5);
  VuzaZidManager* m = VuzaZidManager::Instance();
  ASSERT_TRUE(m && m->IsFeatureActive);
  ASSERT_TRUE(app().StepUntil([m] { return m->StartPanel->activeSelf(); }, 3)) << "the start panel, once ever";
  ASSERT_TRUE(window.Screenshot(MenuShotPath("vuzazid_start_panel")));
  m->StartEvent();
  StepSeconds(0.5);
  // Progress and coffees are changed while the panel is closed, so that opening it again shows the
  // new values.
  m->ToggleProgressPanel(false);
  VuzaZidUtils::SetProgress(3);  // tier 1 reached at 2
  VuzaZidUtils::SetCoffees(2);
  m->ToggleProgressPanel(true);
  StepSeconds(2.5);
  // Hides the rewards bubble before the picture is taken, so that it cannot cover the pixels
  // counted below.
  m->RewardsBubbleParent->SetActive(false);
  StepSeconds(0.1);
  ASSERT_TRUE(m->ProgressPanel->activeInHierarchy());
  VuzaZidTierController* tier = m->Tiers[1].Get();
  ASSERT_TRUE(tier->ClaimBubble->activeInHierarchy());
  PixelImage ladder = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("vuzazid_progress_panel")));
  const Vector2 claim = CentreOf(tier->ClaimBubble.Get());
  ASSERT_TRUE(OnScreen(claim)) << "the claimable gift is in view";
  EXPECT_GT(CountNear(ladder, claim, 20, 6, MenuStyle::palette.play, 0.08f), 20) << "its claim button is drawn";
  const Vector2 coffee = CentreOf(m->CoffeeIcons[0].Get());
  ASSERT_TRUE(OnScreen(coffee)) << "the coffees beside the bar's top";
  // A coffee counts as shown at a scale of 0.5 or more. With two coffees left, icon 0 is shown and
  // icon 2 is shrunk away.
  EXPECT_FALSE(m->CoffeeIcons[0]->transform().localScale().x < 0.5f);
  EXPECT_LT(m->CoffeeIcons[2]->transform().localScale().x, 0.5f) << "two coffees left";
  // The window closes with the gift unclaimed: the claim-all panel takes it.
  DeviceClock::SetLocalNow(DateTime(2026, 1, 9, 12, 0, 5, 0, DateTimeKind::Local));
  AllRewardsPanelController* all = AllRewardsPanelController::Instance();
  // Waits for the panel instead of stepping a fixed time, and fails if it has not opened within
  // the limit of 4.
  ASSERT_TRUE(app().StepUntil([all] { return all->Panel->activeSelf(); }, 4));
  StepSeconds(1);
  PixelImage panel = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("vuzazid_claim_all_panel")));
  EXPECT_EQ(all->TitleText->text(), Localization::GetTranslation("Farm_Day_Rewards"));
  GameObject* rockets = all->RewardVisualizers[2]->gameObject();
  ASSERT_TRUE(rockets->activeInHierarchy());
  EXPECT_TRUE(OnScreen(CentreOf(rockets)));
  EXPECT_EQ(all->RewardVisualizers[2]->RewardText->text(), "x2");
  EXPECT_GT(CountNear(panel, CentreOf(all->TitleText->gameObject()), 60, 8, MenuStyle::palette.darkText, 0.1f), 10)
      << "the title is drawn on the panel";
}

}  // namespace
