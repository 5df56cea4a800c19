/*
 * Shows rewards as chests, gifts, single items and lists, and checks that each part is credited
 * exactly once. The work is split: RewardLayer credits the extras from badges and the video, while
 * the finish callback grants the base through CollectionReward. MenuSequence queues the showing,
 * and GrantJournal keeps what is still owed, so that a run cut short can be completed at the next
 * start. The tests compare balances before and after, and restart from copies of the data taken at
 * each journal save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "data/RRenData.h"
#include "menu/CollectionReward.h"
#include "menu/GrantJournal.h"
#include "menu/MenuFixture.h"
#include "menu/MenuSequence.h"
#include "menu/RewardItem.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"
#include "menu/RewardSkins.h"
#include "menu/RewardSystem.h"

using Kind = CollectionRewardItem::CollectionRewardType;

namespace {

// Holds either absolute balances or the difference between two readings; the defaulted comparison
// lets a test check all three at once.
struct Balances {
  int coins = 0, bombs = 0, rockets = 0;
  bool operator==(const Balances&) const = default;
};

// GoogleTest finds this operator when a comparison fails and prints the amounts; without it the
// message would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Balances& b) {
  return out << "{coins " << b.coins << ", bombs " << b.bombs << ", rockets " << b.rockets << "}";
}

// A feature claiming a reward the way every event does: read the items, queue a pop-up step,
// show them through a fresh layer, grant the base in the finish callback and end the step.
class RewardLayerTest : public MenuFixture {
 protected:
  // Selects both how the CollectionReward is built and which show call is used. Chest and Gift
  // have to be opened before collection; Single and List are shown directly.
  enum class Form { Chest, Gift, Single, List };
  struct Flow {
    const char* name;
    Form form;
    std::vector<CollectionRewardItem> items;
    std::vector<std::pair<bool, bool>> badges;  // x2, x4 per item
    bool video;
    // Both are credits counted from the start of the flow: beforeVideo is base plus badge, total
    // adds the video. For the chest, 100 coins with x2 make 200 and the video makes 400, while 2
    // bombs without a badge become 4. A single 50 with x4 gives 200, then 400.
    Balances beforeVideo, total;
  };

  void SetUp() override {
    MenuFixture::SetUp();
    // The skin registry is static, so a skin registered by an earlier test could otherwise change
    // the pictures here.
    RewardSkins::Clear();
    OpenMenu();
  }
  Balances Now() const { return {economy->GetCoins(), economy->GetBoom(), economy->GetRocket()}; }

  // Shows the flow's reward; the layer stays in `layer`.
  void Show(const Flow& flow) {
    // Held in a member because the finish callback uses it long after Show has returned; the next
    // Show replaces it. A List is built as a Chest bundle and differs only in how it is shown.
    reward = flow.form == Form::Single ? std::make_unique<CollectionReward>(flow.items.front())
                                       : std::make_unique<CollectionReward>(
                                             flow.items, flow.form == Form::Gift ? CollectionReward::BundleType::Gift
                                                                                 : CollectionReward::BundleType::Chest,
                                             0);
    std::vector<ChestReward> records;
    if (flow.form == Form::Single) {
      records.push_back(reward->GetRewardItem()->ToChestReward());
    } else {
      const std::vector<CollectionRewardItem> items = reward->GetBundleRewardItems().value();
      for (const CollectionRewardItem& item : items) records.push_back(item.ToChestReward());
    }
    // Badges are set on the records given to the layer, not on `reward`, so Grant in the finish
    // callback pays the plain base and the extra has to come from the layer. A flow may have fewer
    // badges than items but not more.
    for (size_t i = 0; i < flow.badges.size(); ++i) {
      records[i].x2 = flow.badges[i].first;
      records[i].x4 = flow.badges[i].second;
    }
    Form form = flow.form;
    // The queue runs this closure in a later frame, so form and records are captured by value and
    // do not depend on Show's locals.
    MenuSequence::Instance()->AddSequence(engine::Callback<>::Closure([this, form, records] {
      layer = RewardSystem::Instance()->InitRewardLayer();
      // The base is granted before the step is removed. Without RemoveSequence the action would
      // stay in the queue, which the tests expect to be empty after collection.
      auto finish = engine::Callback<>::Closure([this] {
        ++finished;
        reward->Grant(PlacementType::FreeChest, true);
        MenuSequence::Instance()->RemoveSequence();
      });
      // Chests and gifts take a fixed set of nine slots; those past the last record stay at their
      // default and count as empty.
      RewardLayer::Records nine;
      for (size_t i = 0; i < records.size(); ++i) nine[i] = records[i];
      switch (form) {
        case Form::Chest: layer->ShowChest(ChestType::Normal, nullptr, 0.7f, nine, true, finish); break;
        case Form::Gift: layer->ShowGift(GiftType::Normal, nullptr, 0.7f, nine, true, finish); break;
        case Form::Single:
          layer->ShowActiveReward(records[0], nullptr, finish, 0, nullptr, 1, true, "Your reward", true);
          break;
        case Form::List: layer->ShowActiveRewards(records, finish, 0, "Rewards"); break;
      }
    }));
    StepSeconds(0.5);  // the queue's dispatch
  }
  // Plays the flow to its end; at each step the journal saves, onStep runs.
  void Play(const Flow& flow) {
    Show(flow);
    ASSERT_TRUE(layer);
    StepSeconds(2.0);  // landed, badges down
    if (flow.form == Form::Chest || flow.form == Form::Gift) {
      layer->popUp->OpenGift();
      StepSeconds(1.6);
    }
    if (flow.video) {
      // Set before the video is requested, so that a journal save made while it is being credited
      // already counts as after the video. The kill test relies on this order.
      videoAsked = true;
      layer->popUp->OpenRV(layer->popUp->RV.Get());
      Step(3);
    }
    layer->popUp->CollectRewards();
    StepSeconds(1.5);
  }

  const std::vector<Flow> kFlows = {
      {"chest", Form::Chest, {{Kind::Coins, 100}, {Kind::Bomb, 2}}, {{true, false}}, true, {200, 2, 0}, {400, 4, 0}},
      {"gift", Form::Gift, {{Kind::Coins, 30}, {Kind::Bomb, 3}}, {}, true, {30, 3, 0}, {60, 6, 0}},
      {"single", Form::Single, {{Kind::Coins, 50}}, {{false, true}}, true, {200, 0, 0}, {400, 0, 0}},
      {"list", Form::List, {{Kind::Coins, 20}, {Kind::Bomb, 1}, {Kind::Rocket, 2}}, {}, false, {20, 1, 2}, {20, 1, 2}},
  };

  std::unique_ptr<CollectionReward> reward;
  engine::Ref<RewardLayer> layer;
  int finished = 0;
  bool videoAsked = false;
};

TEST_F(RewardLayerTest, EachFormCreditsTheBaseTheBadgeAndTheVideoOnce) {
  for (const Flow& flow : kFlows) {
    SCOPED_TRACE(flow.name);
    const Balances start = Now();
    finished = 0;
    Play(flow);
    const Balances now = Now();
    // Balances carry over from one flow to the next, so only the difference is compared: the gift
    // begins with the chest's 400 coins already added.
    EXPECT_EQ((Balances{now.coins - start.coins, now.bombs - start.bombs, now.rockets - start.rockets}), flow.total);
    EXPECT_EQ(finished, 1);
    // Nothing may remain owed, or the next start would pay it a second time.
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
    EXPECT_FALSE(layer->popUp) << "the pop-up is gone after collection";
    layer->CollectRewards();  // a second collection does nothing
    layer->DidWatchRV(true);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Now(), now);
    EXPECT_TRUE(MenuSequence::Instance()->ActionsPop.empty());
  }
}

TEST_F(RewardLayerTest, AChestShowsItsCellsCountsThemUpAndDoublesThemOnce) {
  const Flow& chest = kFlows[0];
  Show(chest);
  // Two filled slots give 3: the count is one more than the number of cells, as with 1 for an
  // empty chest and 10 for a full gift.
  EXPECT_EQ(layer->rewardsCount, 3);
  EXPECT_FALSE(layer->popUp->rewards[0]->gameObject()->activeSelf()) << "cells wait for the opening";
  layer->popUp->OpenGift();  // still jumping in: nothing
  EXPECT_FALSE(layer->didOpen);
  StepSeconds(2.0);
  EXPECT_EQ(layer->popUp->rewards[0]->GetValue(), 200) << "the x2 badge has landed";
  // The cell shows 200 but only the badge's 100 has been credited; the base 100 waits for the
  // finish callback.
  EXPECT_EQ(economy->GetCoins(), 100) << "the layer credits the badge's extra only";
  layer->popUp->OpenGift();
  EXPECT_TRUE(layer->didOpen);
  StepSeconds(0.6);
  EXPECT_TRUE(layer->popUp->rewards[0]->gameObject()->activeSelf());
  EXPECT_TRUE(layer->popUp->RV->activeSelf());
  StepSeconds(1.2);
  EXPECT_EQ(layer->popUp->rewards[0]->Text->text(), "200");
  EXPECT_EQ(layer->popUp->rewards[1]->Text->text(), "x2");
  layer->popUp->OpenRV(layer->popUp->RV.Get());
  Step(3);
  EXPECT_FALSE(layer->popUp->RV->activeSelf());
  // The video doubles the 200 shown, so the layer adds 200 to the 100 from the badge. The bombs
  // had no badge, so their 2 are the video's extra alone. Base amounts are still to come at
  // collection, which is why this is 300 and not 400.
  EXPECT_EQ(economy->GetCoins(), 300);
  EXPECT_EQ(economy->GetBoom(), 2);
  layer->DidWatchRV(true);  // offered once
  EXPECT_EQ(economy->GetCoins(), 300);
  StepSeconds(1.2);
  EXPECT_EQ(layer->popUp->rewards[0]->Text->text(), "400");
  EXPECT_EQ(layer->popUp->rewards[1]->Text->text(), "x4");
}

// KillPoints runs the flow and returns one copy of the data for each journal save. Each copy is
// then started as if the process had died at that moment, and the start has to pay exactly what
// was still owed.
TEST_F(RewardLayerTest, AKillAtAnyStepNeitherLosesNorDoublesAGrant) {
  for (const Flow& flow : kFlows) {
    SCOPED_TRACE(flow.name);
    const Balances start = Now();
    videoAsked = false;
    std::vector<bool> afterVideo;
    std::vector<std::unique_ptr<TempDir>> disks = KillPoints([&] {
      // The hook already in place is captured before being replaced and is called first; dropping
      // it would lose the work it does at each save. One flag is stored per save, so afterVideo[i]
      // belongs to disks[i].
      GrantJournal::onStepSaved = [&, keep = GrantJournal::onStepSaved] {
        keep();
        afterVideo.push_back(videoAsked);
      };
      Play(flow);
    });
    ASSERT_GE(disks.size(), 4u);
    // Taken before the restarts replace the data, and restored at the end, so the next flow
    // continues from the finished state of this one.
    std::unique_ptr<TempDir> end = CopyOfData();
    for (size_t i = 0; i < disks.size(); ++i) {
      SCOPED_TRACE("killed at step " + std::to_string(i));
      RestartFrom(*disks[i]);
      // A death before the video leaves base and badge, 200 coins for the chest; one after it
      // leaves the full 400. For the list the two are equal.
      const Balances expected = afterVideo[i] ? flow.total : flow.beforeVideo;
      Balances now = Now();
      EXPECT_EQ((Balances{now.coins - start.coins, now.bombs - start.bombs, now.rockets - start.rockets}), expected);
      EXPECT_EQ(GrantJournal::PendingCount(), 0);
      // The second start shows that the first one settled its debts for good instead of paying
      // them at every launch.
      Restart();  // and a further start adds nothing
      StartServices();
      OpenMenu();
      EXPECT_EQ(Now(), now);
    }
    RestartFrom(*end);
  }
}

TEST_F(RewardLayerTest, EventPicturesComeFromTheSkinRegistry) {
  RewardSystem* system = RewardSystem::Instance();
  RewardLayer::Records records;
  records[0] = ChestReward(RewardType::Coins, 10);
  RewardLayer* first = system->InitRewardLayer();
  first->ShowChest(ChestType::VovoriViza, nullptr, 1, records, false, {});
  // In these arrays element 0 is the base picture and element 1 the top.
  EXPECT_EQ(first->popUp->ChessBase->sprite(), first->popUp->VovoriVizaChest_0[0]) << "no event: the first look";
  engine::GameObject* event = engine::GameObject::Create("VovoriVizaManager");
  // The event object is passed along as the skin's owner: once it is destroyed, the index function
  // no longer counts and the first look returns. An index of 7 falls through to the last look, _2.
  RewardSkins::SetChestSkin(ChestType::VovoriViza, [] { return 7; }, event);
  RewardLayer* second = system->InitRewardLayer();
  second->ShowChest(ChestType::VovoriViza, nullptr, 1, records, false, {});
  EXPECT_EQ(second->popUp->ChessTop->sprite(), second->popUp->VovoriVizaChest_2[1]) << "any other index: the last";
  RewardSkins::SetGiftSkin(GiftType::TrophyTournament, [] { return 2; });
  RewardLayer* gift = system->InitRewardLayer();
  gift->ShowGift(GiftType::TrophyTournament, nullptr, 1, records, false, {});
  EXPECT_EQ(gift->popUp->GiftBase->sprite(), gift->popUp->TrophyTournamentGift_2[0]);
  engine::Objects::Destroy(event);
  // Gives the destruction a frame to take effect before the registry is asked again.
  Step();
  RewardLayer* third = system->InitRewardLayer();
  third->ShowChest(ChestType::VovoriViza, nullptr, 1, records, false, {});
  EXPECT_EQ(third->popUp->ChessBase->sprite(), third->popUp->VovoriVizaChest_0[0]) << "the event has ended";
  // The gift skin was registered without an owner, so it does not end with the event object and
  // has to be removed here.
  RewardSkins::Clear();
}

TEST_F(RewardLayerTest, CellTextsAndTimeBars) {
  struct Row {
    RewardType type;
    int value;
    bool bar;
    const char* text;
  };
  // Timed rewards hold minutes: 45 stays "45m", 1440 becomes "24h", and 90 becomes "1h" because
  // the remainder is dropped. The piggy coins use the bar too, with a plus sign instead of a time.
  const std::vector<Row> rows = {
      {RewardType::Coins, 100, false, "100"},  {RewardType::Boom, 3, false, "x3"},
      {RewardType::Paint, 5, false, "x5"},     {RewardType::Boom_inf, 45, true, "45m"},
      {RewardType::X2Reward, 1440, true, "24h"}, {RewardType::Lives_inf, 90, true, "1h"},
      {RewardType::Coins_Piggy, 500, true, "+500"}, {RewardType::XP, 20, false, "20"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    RewardLayer* single = RewardSystem::Instance()->InitRewardLayer();
    single->ShowActiveReward(ChestReward(row.type, row.value), nullptr, {}, 0, nullptr, 1, true, "", false);
    RewardItem* cell = single->popUp->OneReward.Get();
    EXPECT_EQ(cell->TextBar->gameObject()->activeSelf(), row.bar);
    EXPECT_EQ(cell->Text->gameObject()->activeSelf(), !row.bar);
    EXPECT_EQ(row.bar ? cell->TextBar->text() : cell->Text->text(), row.text);
    EXPECT_FALSE(single->popUp->HeaderText->gameObject()->activeSelf()) << "an empty header has no line";
    // Closes each row's pop-up before the next layer is made; the finish callback is empty, so no
    // base is granted.
    single->CollectRewards();
  }
  StepSeconds(2);
}

}  // namespace

namespace {

TEST_F(RewardLayerTest, EmptyFullAndTimedChests) {
  RewardSystem* system = RewardSystem::Instance();
  // Hides the fixture's member of the same name, so this test counts only the callbacks of its own
  // layers.
  int finished = 0;
  auto count = engine::Callback<>::Closure([&finished] { ++finished; });
  RewardLayer* empty = system->InitRewardLayer();
  empty->ShowChest(ChestType::Normal, nullptr, 1, RewardLayer::Records{}, false, count);
  EXPECT_EQ(empty->rewardsCount, 1);
  StepSeconds(1);
  // The one-second wait lets the chest land first, since an opening during the jump is ignored.
  empty->OpenChest();
  StepSeconds(1);
  EXPECT_TRUE(empty->ShownCells().empty()) << "opens to nothing";
  empty->CollectRewards();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(empty->popUp);

  RewardLayer::Records nine;
  for (int i = 0; i < 9; ++i) nine[i] = ChestReward(RewardType::Coins, 10 + i);
  RewardLayer* full = system->InitRewardLayer();
  full->ShowGift(GiftType::Normal, nullptr, 1, nine, false, {});
  EXPECT_EQ(full->rewardsCount, 10);
  full->OpenGift();  // a gift opens at any time
  StepSeconds(0.52);
  EXPECT_EQ(full->ShownCells().size(), 9u);
  engine::Vector3 first = full->popUp->rewards[0]->transform().localPosition();
  engine::Vector3 last = full->popUp->rewards[8]->transform().localPosition();
  // This brings the time since opening to 0.82 s: the first of the nine cells has left its place
  // while the last has not moved yet, so they set off one after another.
  StepSeconds(0.3);
  EXPECT_NE(full->popUp->rewards[0]->transform().localPosition(), first) << "the first cell is on its way";
  EXPECT_EQ(full->popUp->rewards[8]->transform().localPosition(), last) << "the last waits 0.8 s";
  full->CollectRewards();

  RewardLayer::Records timed;
  timed[0] = ChestReward(RewardType::Rocket_inf, 120);
  RewardLayer* time = system->InitRewardLayer();
  time->ShowChest(ChestType::Normal, nullptr, 1, timed, true, {});
  StepSeconds(1);
  time->OpenChest();
  StepSeconds(1.5);
  RewardItem* cell = time->popUp->rewards[0].Get();
  EXPECT_EQ(cell->TextBar->text(), "2h");
  time->DidWatchRV(true);
  EXPECT_EQ(cell->TextBar->text(), "4h");
  // 120 minutes are 7200 seconds; the margin of 2 allows for the countdown running while the test
  // steps. The cell's "4h" includes the base, which has not been credited.
  EXPECT_NEAR(economy->GetInfinitRocketSec(), 120 * 60, 2) << "the layer credits the extra 120 minutes";
  // Collected with an empty finish callback, so the balance must not change.
  time->CollectRewards();
  EXPECT_NEAR(economy->GetInfinitRocketSec(), 120 * 60, 2) << "the caller grants the base, not the layer";
}

// The level scene: a canvas with the reward system and no menu controller.
class RewardLayerInLevelTest : public MenuFixture {};

TEST_F(RewardLayerInLevelTest, CollectingCallsTheFinishCallbackWithoutAnyFlight) {
  engine::GameObject* canvas = engine::GameObject::Create("LevelCanvas");
  canvas->AddComponent<engine::Canvas>();
  // The reward system sits under a hand-made canvas and no menu is opened, so the layer has to
  // recognise the level scene by itself.
  auto* system = engine::GameObject::Create("Rewards", canvas)->AddComponent<RewardSystem>();
  RewardLayer* layer = system->InitRewardLayer();
  ASSERT_TRUE(layer);
  EXPECT_TRUE(layer->isGameScene);
  int finished = 0;
  // Local, and captured by reference in the callback; this works because the layer collects during
  // the StepSeconds below, while the test is still running.
  CollectionReward reward(CollectionRewardItem(Kind::Coins, 75));
  layer->ShowActiveReward(reward.GetRewardItem()->ToChestReward(), nullptr, engine::Callback<>::Closure([&] {
                            ++finished;
                            reward.Grant(PlacementType::ExtraMoves, false);
                          }),
                          0.5f, nullptr, 1, false, "Well done", false);
  // The layer was given a delay of 0.5 s, so 0.6 s is enough. With no badge or video, all 75 coins
  // come from the Grant in the callback.
  StepSeconds(0.6);  // collects by itself after its delay
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(layer->popUp);
  EXPECT_EQ(economy->GetCoins(), 75);
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
}

}  // namespace

namespace {

TEST_F(RewardLayerTest, PaintAndSkipItExtrasAreSavedAtOnce) {
  // The video is watched but the layers are never collected, so only the extra of 10 is credited
  // in this run.
  for (RewardType type : {RewardType::Paint, RewardType::Skipits}) {
    RewardLayer* single = RewardSystem::Instance()->InitRewardLayer();
    single->ShowActiveReward(ChestReward(type, 10), nullptr, {}, 0, nullptr, 1, true, "", true);
    single->DidWatchRV(true);
  }
  EXPECT_EQ(DataManager::Get<Game::Scripts::Data::RRenData>()->Paint, 10);
  EXPECT_EQ(game().SkipIt, 10);
  // Read back from disk by a new run (the showings were not collected: nothing more is added).
  std::unique_ptr<TempDir> disk = CopyOfData();
  // The new start pays the base of 10 still owed on top of the saved extra of 10, giving 20 for
  // each type.
  RestartFrom(*disk);
  EXPECT_EQ(DataManager::Get<Game::Scripts::Data::RRenData>()->Paint, 20) << "the extra, and the base the run left";
  EXPECT_EQ(game().SkipIt, 20);
}

}  // namespace
