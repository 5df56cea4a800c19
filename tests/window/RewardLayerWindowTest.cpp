/*
 * Takes a chest and a plain list of rewards from their appearance to their collection. Each test
 * hands the layer its rewards and a callback, waits out the animation, checks one captured frame
 * and clicks the collect button. After that click the callback must have run exactly once and the
 * pop-up must be gone. SetUp leaves the menu open and settled, so the tests start with the layer
 * itself.
 */
#include <gtest/gtest.h>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "engine/input/Input.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "menu/GrantJournal.h"
#include "menu/MenuFixture.h"
#include "menu/MenuStyle.h"
#include "menu/RewardItem.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"
#include "menu/RewardSystem.h"

using namespace engine;

namespace {

// The reward layer over the real menu, drawn off screen at 360x640 and operated with the mouse.
class RewardLayerWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 360, kHeight = 640;

  void SetUp() override {
    MenuFixture::SetUp();
    ASSERT_TRUE(window.Open("reward test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    OpenMenu();
    StepSeconds(1);
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  static Vector2 CentreOf(GameObject* go) {
    Rect r = RectTransform::Of(go)->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Press and release are queued separately with two frames after each, so the widget sees the
  // button go down before it comes up. The point is read once: a widget that moves in between
  // still gets its release where it was pressed.
  void ClickOn(GameObject* go) {
    Vector2 point = CentreOf(go);
    Input::QueueMouse(0, true, point);
    Step(2);
    Input::QueueMouse(0, false, point);
    Step(2);
  }
  // Light text pixels over the widget's box (a written label).
  static int TextPixels(const PixelImage& image, GameObject* label) {
    // Measures the label's whole rectangle and not a reach around its centre, so the count follows
    // the label's size.
    Rect r = RectTransform::Of(label)->ScreenRect();
    return CountNear(image, Rect{r.x, r.y, r.width, r.height}, MenuStyle::palette.text, 0.15f);
  }

  WindowBackend window;
};

TEST_F(RewardLayerWindowTest, AChestOpensWithTheMouseShowsItsRewardsAndIsCollected) {
  RewardLayer* layer = RewardSystem::Instance()->InitRewardLayer();
  RewardLayer::Records records;
  // The only record that passes true; its 100 coins are shown as 200 once the chest is open.
  records[0] = ChestReward(RewardType::Coins, 100, true, false);
  records[1] = ChestReward(RewardType::Boom, 2);
  records[2] = ChestReward(RewardType::Rocket, 1);
  // An amount in minutes: 60 is written as "1h" on the reward's bar.
  records[3] = ChestReward(RewardType::Lives_inf, 60);
  records[4] = ChestReward(RewardType::Paint, 5);
  int finished = 0;
  // The closure counts calls, so a callback that ran twice would show as 2. It holds a reference
  // to a local and must not run after the test ends.
  layer->ShowChest(ChestType::Normal, nullptr, 0.7f, records, true, Callback<>::Closure([&finished] { ++finished; }));
  StepSeconds(1.2);  // landed
  PixelImage closed = window.ReadPixels();
  window.Screenshot(MenuShotPath("reward_chest_closed"));
  RewardPopup* popup = layer->popUp.Get();
  ASSERT_TRUE(popup);
  EXPECT_GT(CountNear(closed, CentreOf(popup->Chess.Get()), 30, 10, {0.55f, 0.35f, 0.20f, 1}, 0.06f), 100)
      << "the brown chest is drawn";
  ClickOn(popup->openNow.Get());
  EXPECT_TRUE(layer->didOpen) << "the Open button takes a click";
  StepSeconds(2.5);
  PixelImage open = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("reward_chest_open")));
  RewardItem* coins = popup->rewards[0].Get();
  EXPECT_EQ(coins->Text->text(), "200") << "the badge doubled it";
  EXPECT_GT(TextPixels(open, coins->Text->gameObject()), 15) << "its amount is written";
  EXPECT_GT(CountNear(open, CentreOf(coins->icon->gameObject()), 8, 8, {0.98f, 0.82f, 0.15f, 1}, 0.06f), 100)
      << "the yellow coin";
  EXPECT_TRUE(popup->rewards[3]->TextBar->gameObject()->activeInHierarchy());
  EXPECT_EQ(popup->rewards[3]->TextBar->text(), "1h");
  EXPECT_GT(TextPixels(open, popup->collectNow->GetComponentInChildren<Text>()->gameObject()), 15);
  // The pop-up is gone after this click, so the raw pointers popup and coins must not be used
  // below.
  ClickOn(popup->collectNow.Get());
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(layer->popUp);
  // Grants may still be on their way when the pop-up closes; the journal must be empty once they
  // have had three seconds.
  StepSeconds(3);
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
}

TEST_F(RewardLayerWindowTest, AListShowsItsRewardsUnderItsHeaderAndIsCollectedWithTheMouse) {
  RewardLayer* layer = RewardSystem::Instance()->InitRewardLayer();
  int finished = 0;
  layer->ShowActiveRewards({ChestReward(RewardType::Coins, 250), ChestReward(RewardType::Shuffle, 3),
                            ChestReward(RewardType::X2Reward, 30), ChestReward(RewardType::XP, 40)},
                           Callback<>::Closure([&finished] { ++finished; }), 0, "Weekly quests");
  StepSeconds(1);
  PixelImage image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("reward_list")));
  RewardPopup* popup = layer->popUp.Get();
  ASSERT_TRUE(popup);
  // Four rewards were passed in, and the layer's count stands one past them.
  EXPECT_EQ(layer->rewardsCount, 5);
  EXPECT_GT(TextPixels(image, popup->HeaderText->gameObject()), 60) << "the header is written";
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(popup->rewards[i]->gameObject()->activeInHierarchy());
  }
  // Below an hour the minutes stay as they are, unlike the chest's 60, which becomes "1h".
  EXPECT_EQ(popup->rewards[2]->TextBar->text(), "30m");
  EXPECT_GT(TextPixels(image, popup->rewards[0]->Text->gameObject()), 15);
  EXPECT_FALSE(popup->RV->activeSelf()) << "a list offers no video";
  ClickOn(popup->collectNow.Get());
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(layer->popUp);
}

}  // namespace
