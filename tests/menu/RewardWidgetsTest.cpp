/*
 * Builds reward widgets by hand on the menu canvas and checks what they show: icon, amount text,
 * bundle bubble, floating labels and the state of a track node. Make wires one widget with sprites
 * named after their index, and SetUp adds eight bubble cells and a floating label to the main one.
 * Tests hand a shared CollectionReward to VisualizeReward first, since pressing the bundle,
 * multiplying and floating all work on the reward shown last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "menu/CollectionRewardController.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/MenuFixture.h"
#include "menu/MenuWidgets.h"

using Kind = CollectionRewardItem::CollectionRewardType;
using engine::GameObject;
using W = MenuWidgets;

namespace {

class RewardWidgetsTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The menu has to be open first, because the canvas the widgets hang on belongs to it.
    OpenMenu();
    canvas = engine::Objects::Find(MenuScene::kCanvas);
    widget = Make("Widget");
    for (int i = 0; i < 8; ++i) {
      CollectionRewardVisualizer* cell = Make("BubbleCell" + std::to_string(i));
      widget->CollectionRewardVisualizers.push_back(cell);
    }
    GameObject* bubbleParent = W::Box("Bubble", canvas, {10, 10});
    widget->RewardsBubbleParent = bubbleParent;
    widget->RewardsBubble = engine::RectTransform::Of(W::Panel("Rect", bubbleParent, {10, 10}, engine::Color::White()));
    bubbleParent->SetActive(false);
    GameObject* floating = W::Panel("Floating", widget->gameObject(), {200, 80}, engine::Color::Clear());
    widget->FloatingRewardIcon = W::Panel("Icon", floating, {60, 60}, engine::Color::White())->GetComponent<engine::Image>();
    widget->FloatingRewardText = W::Label("Text", floating, "", {40, 0}, {150, 70}, 40, engine::Color::White());
    floating->SetActive(false);
    widget->FloatingReward = floating;
    widget->FloatingRewardSpacing = 80;
  }
  CollectionRewardVisualizer* Make(const std::string& name) {
    GameObject* go = W::Box(name, canvas, {200, 200}, {0, 0});
    auto* v = go->AddComponent<CollectionRewardVisualizer>();
    v->RewardItemParent = W::Box("Item", go, {200, 200});
    v->RewardIcon = W::Panel("Icon", v->RewardItemParent.Get(), {80, 80}, engine::Color::White())->GetComponent<engine::Image>();
    v->RewardText = W::Label("Text", v->RewardItemParent.Get(), "", {0, -60}, {180, 60}, 40, engine::Color::White());
    v->CoinIcon = W::Box("CoinIcon", v->RewardItemParent.Get(), {40, 40});
    v->InfiniteIcon = W::Box("InfiniteIcon", v->RewardItemParent.Get(), {40, 40});
    v->RewardBundle = W::Panel("Bundle", go, {150, 150}, engine::Color::White())->GetComponent<engine::Image>();
    v->ChestSprites = {"ChestA", "ChestB"};
    v->GiftSprites = {"GiftA", "GiftB", "GiftC"};
    // One sprite per kind, named by number, so a test can tell from the name which entry was
    // picked.
    for (int kind = 0; kind < CollectionRewardItem::kKindCount; ++kind) v->RewardSprites.push_back("Kind" + std::to_string(kind));
    return v;
  }
  static std::shared_ptr<CollectionReward> Single(Kind kind, int value) {
    return std::make_shared<CollectionReward>(CollectionRewardItem(kind, value));
  }
  // Sideways shift of the amount text, which makes room for an extra icon: 40 beside the infinite
  // icon, 30 beside the coin, 0 with neither.
  float TextX() const { return engine::RectTransform::Of(widget->RewardText->gameObject())->anchoredPosition().x; }

  GameObject* canvas = nullptr;
  CollectionRewardVisualizer* widget = nullptr;
};

// Minutes turn into text by whole hours: 45 stays 45m, 120 becomes 2h, and 90 becomes 1h with the
// rest dropped. All rows share one widget, so each also proves that the one before was cleared;
// after UnlimitedBombs, X2Reward must find the infinite icon off and the text back at 0.
TEST_F(RewardWidgetsTest, ASingleItemShowsItsIconAmountAndExtraIcon) {
  struct Row {
    Kind kind;
    int value;
    const char* text;
    bool infinite, coin;
    float textX;
  };
  const std::vector<Row> rows = {
      {Kind::UnlimitedBombs, 45, "45m", true, false, 40},
      {Kind::X2Reward, 1440, "+24h", false, false, 0},
      {Kind::UnlimitedLives, 90, "+1h", false, false, 0},
      {Kind::PiggyBankCoins, 500, "+500", false, true, 30},
      {Kind::Rocket, 2, "x2", false, false, 0},
      {Kind::Coins, 150, "+150", false, false, 0},
      {Kind::UnlimitedRockets, 120, "2h", true, false, 40},
      {Kind::UnlimitedPreGameBomb, 120, "+5", false, false, 0},  // shown as paints without pre-game boosters
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    widget->VisualizeReward(Single(row.kind, row.value));
    EXPECT_EQ(widget->RewardText->text(), row.text);
    EXPECT_EQ(widget->InfiniteIcon->activeSelf(), row.infinite);
    EXPECT_EQ(widget->CoinIcon->activeSelf(), row.coin);
    EXPECT_FLOAT_EQ(TextX(), row.textX);
    // This kind is swapped for 5 Paints when read, so both the text +5 and the sprite come from
    // the replacement.
    const int shownKind = row.kind == Kind::UnlimitedPreGameBomb ? static_cast<int>(Kind::Paints) : static_cast<int>(row.kind);
    EXPECT_EQ(widget->RewardIcon->sprite(), "Kind" + std::to_string(shownKind));
    EXPECT_FALSE(widget->RewardBundle->gameObject()->activeSelf());
  }
  widget->VisualizeReward(Single(Kind::Coins, 50));
  widget->ApplyMultiplier(3);
  EXPECT_EQ(widget->RewardText->text(), "+150");
  EXPECT_EQ(economy->GetCoins(), 0) << "the display only";
}

// The bubble grows with its contents: three items give 376 by 168, six give 480 by 272, so both
// sides gain 104.
TEST_F(RewardWidgetsTest, ABundleOpensABubbleSizedByItsItems) {
  std::vector<CollectionRewardItem> six = {{Kind::Coins, 10}, {Kind::Bomb, 1},   {Kind::Rocket, 1},
                                           {Kind::Shuffle, 1}, {Kind::Paints, 5}, {Kind::UnlimitedLives, 30}};
  widget->VisualizeReward(std::make_shared<CollectionReward>(six, CollectionReward::BundleType::Gift, 2));
  // The skin index counts from 0, so 2 picks the third gift sprite.
  EXPECT_EQ(widget->RewardBundle->sprite(), "GiftC");
  EXPECT_FALSE(widget->RewardItemParent->activeSelf());
  widget->OnRewardBundlePressed();
  EXPECT_TRUE(widget->RewardsBubbleParent->activeSelf());
  EXPECT_EQ(widget->RewardsBubble->sizeDelta(), (engine::Vector2{480, 272}));
  // Six items fill cells 0 to 5, which makes cell 6 the first that must stay hidden.
  EXPECT_TRUE(widget->CollectionRewardVisualizers[5]->gameObject()->activeSelf());
  EXPECT_FALSE(widget->CollectionRewardVisualizers[6]->gameObject()->activeSelf());
  EXPECT_EQ(widget->CollectionRewardVisualizers[5]->RewardText->text(), "+30m");
  EXPECT_EQ(CollectionRewardVisualizer::BubbleSize(3), (engine::Vector2{376, 168}));
  // Set before the call, because VisualizeReward is what carries the switch over to the image's
  // raycast target.
  widget->RewardBundleClickable = false;
  widget->VisualizeReward(std::make_shared<CollectionReward>(six, CollectionReward::BundleType::Chest, 1));
  EXPECT_EQ(widget->RewardBundle->sprite(), "ChestB");
  EXPECT_FALSE(widget->RewardBundle->raycastTarget());
}

// Labels stand two to a row from the top down: with three and a spacing of 80 they sit at (-40,
// 160), (40, 160) and (-40, 80), so the odd one keeps the left column. A lone label is centred at
// (0, 80).
TEST_F(RewardWidgetsTest, FloatingGrantsPlaceTheirLabelsAndGrantTheBundleOnce) {
  const float s = 80;
  EXPECT_EQ(CollectionRewardVisualizer::FloatingPosition(0, 3, s), (engine::Vector2{-s / 2, 2 * s}));
  EXPECT_EQ(CollectionRewardVisualizer::FloatingPosition(1, 3, s), (engine::Vector2{s / 2, 2 * s}));
  EXPECT_EQ(CollectionRewardVisualizer::FloatingPosition(2, 3, s), (engine::Vector2{-s / 2, s}));
  EXPECT_EQ(CollectionRewardVisualizer::FloatingPosition(0, 1, s), (engine::Vector2{0, s}));
  widget->VisualizeReward(std::make_shared<CollectionReward>(
      std::vector<CollectionRewardItem>{{Kind::Coins, 10}, {Kind::Bomb, 2}, {Kind::UnlimitedRockets, 90}},
      CollectionReward::BundleType::Chest, 0));
  widget->GrantFloatingReward(PlacementType::FreeChest, 0.5f);
  // The delay is 0.5 seconds: at 0.45 nothing may be paid yet, at 0.55 everything is.
  StepSeconds(0.45);
  EXPECT_EQ(economy->GetCoins(), 0);
  StepSeconds(0.1);
  EXPECT_EQ(economy->GetCoins(), 10) << "the whole bundle is granted as the first label starts";
  EXPECT_EQ(economy->GetBoom(), 2);
  // 90 minutes are 5400 seconds; asking for more than 5340 leaves room for the time already
  // stepped. The label below says +1h, but the full 90 are credited.
  EXPECT_GT(economy->GetInfinitRocketSec(), 89 * 60);
  ASSERT_EQ(widget->floating().size(), 3u);
  EXPECT_EQ(widget->floating()[2]->GetComponentInChildren<engine::Text>()->text(), "+1h");
  EXPECT_EQ(engine::RectTransform::Of(widget->floating()[2].Get())->anchoredPosition(), (engine::Vector2{-40, 80}));
  StepSeconds(3);
  EXPECT_EQ(economy->GetCoins(), 10);
  EXPECT_NEAR(widget->floating()[0]->GetComponent<engine::CanvasGroup>()->alpha(), 0, 1e-3) << "faded, left in place";
}

// A node is judged by its index against the current one, here 2: node 1 is done and hides its
// reward, 2 carries the marker, 3 is locked.
TEST_F(RewardWidgetsTest, TrackNodesShowDoneCurrentAndLocked) {
  struct Row {
    int index;
    bool check, marker, lock, reward;
  };
  GameObject* go = W::Box("Node", canvas, {100, 100});
  auto* node = go->AddComponent<CollectionRewardController>();
  node->Connector = W::Box("Connector", go, {10, 10});
  node->RewardDot = W::Panel("Dot", go, {10, 10}, engine::Color::White())->GetComponent<engine::Image>();
  node->RewardDotSprites = {"DotGrey", "DotGold"};
  node->RewardIndicator = W::Box("Indicator", go, {10, 10});
  node->RewardText = W::Label("Number", go, "", {0, 0}, {50, 50}, 30, engine::Color::White());
  node->Checkmark = W::Box("Check", go, {10, 10});
  node->LockIcon = W::Box("Lock", go, {10, 10});
  node->CollectionReward = widget;
  for (const Row& row : std::vector<Row>{{1, true, false, false, false}, {2, false, true, false, true},
                                         {3, false, false, true, true}}) {
    SCOPED_TRACE(row.index);
    node->UpdateReward(row.index, 2, Single(Kind::Coins, 25), false);
    EXPECT_EQ(node->Checkmark->activeSelf(), row.check);
    EXPECT_EQ(node->RewardIndicator->activeSelf(), row.marker);
    EXPECT_EQ(node->LockIcon->activeSelf(), row.lock);
    EXPECT_EQ(widget->gameObject()->activeSelf(), row.reward);
    // Indexes count from 0 but the label counts from 1, so index 1 reads 2.
    EXPECT_EQ(node->RewardText->text(), std::to_string(row.index + 1));
    EXPECT_EQ(node->RewardDot->sprite(), row.index <= 2 ? "DotGold" : "DotGrey");
  }
  // Index 0 equals the current index and would count as current by position alone; the final true
  // makes it done instead. It is also the first node, so no connector is shown.
  node->UpdateReward(0, 0, Single(Kind::Coins, 25), true);
  EXPECT_FALSE(node->Connector->activeSelf());
  EXPECT_TRUE(node->Checkmark->activeSelf()) << "a completed node is done";
}

}  // namespace
