#include <gtest/gtest.h>

#include "EventPanelWindowTest.h"
#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "events/collection/RurorOrozudUtils.h"
#include "events/panels/collection/RurorOrozudManager.h"
#include "menu/MenuSequence.h"
#include "menu/MenuStyle.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"

using namespace engine;

namespace {

// The weekday reward ladder of the real menu drawn off screen: its widget in the top column
// mid-way through its run after a won level, then the progress panel's column of steps.
class LadderWindowTest : public EventPanelWindowTest {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenWindow("ladder test", 95);
  }
};

TEST_F(LadderWindowTest, TheWidgetMidRunAndTheProgressPanel) {
  OpenMenu();
  StepSeconds(1.5);
  RurorOrozudManager* m = RurorOrozudManager::Instance();
  ASSERT_TRUE(m && m->IsActive);
  ASSERT_TRUE(app().StepUntil([m] { return m->StartPanel->activeSelf(); }, 3)) << "the week's start panel";
  m->ToggleStartPanel(false);
  StepSeconds(0.5);
  RurorOrozudUtils::SetProgress(10);
  RurorOrozudUtils::SetAccumulatedProgress(120);  // 130: steps 0 and 1 crossed
  OpenMenu();
  StepSeconds(0.3);  // applied: the widget waits at the state before
  m = RurorOrozudManager::Instance();
  ASSERT_EQ(m->WidgetSliderText->text(), "10/20");
  // Through the collectible's flight, then half-way through the widget's run.
  double waited = 0;
  while (m->WidgetSliderText->text() == "10/20" && waited < 10) {
    StepSeconds(0.05);
    waited += 0.05;
  }
  StepSeconds(0.4);
  ASSERT_TRUE(m->Widget->activeInHierarchy());
  Vector2 widget = CentreOf(m->Widget.Get());
  ASSERT_TRUE(OnScreen(widget)) << "the widget sits in the top column";
  const std::string midRun = m->WidgetSliderText->text();
  EXPECT_NE(midRun, "10/20");
  EXPECT_NE(midRun, "50/80") << "not yet at the end";
  PixelImage mid = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("ladder_widget_mid_run")));
  EXPECT_GT(CountNear(mid, CentreOf(m->WidgetSliderText->gameObject()), 40, 8, MenuStyle::palette.text, 0.2f), 10)
      << "the slider's label is drawn";
  StepSeconds(1);
  EXPECT_EQ(m->WidgetSliderText->text(), "50/80");
  // The payout of the two steps, then the panel.
  for (int i = 0; i < 4; ++i) {
    StepSeconds(1.5);
    for (RewardLayer* layer : Objects::FindObjectsOfType<RewardLayer>()) {
      if (layer->popUp) layer->popUp->CollectRewards();
    }
  }
  StepSeconds(1.5);
  m->OnWidgetPressed();
  StepSeconds(0.5);
  ASSERT_TRUE(m->ProgressPanel->activeInHierarchy());
  PixelImage panel = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("ladder_progress_panel")));
  ASSERT_EQ(m->CollectionRewards.size(), RurorOrozudUtils::GetRewards().size());
  const auto& current = m->CollectionRewards[2];
  EXPECT_TRUE(current.marker->activeSelf()) << "the marker on the third step";
  EXPECT_TRUE(m->CollectionRewards[0].check->activeSelf());
  EXPECT_TRUE(m->CollectionRewards[5].lock->activeSelf());
  Vector2 node = CentreOf(current.root.Get());
  ASSERT_TRUE(OnScreen(node)) << "the current step is in view";
  EXPECT_GT(CountNear(panel, node, 100, 20, {0.95f, 0.93f, 0.88f, 1}, 0.05f), 1000) << "its card is drawn";
  EXPECT_EQ(m->ProgressSliderText->text(), "50/80");
}

}  // namespace
