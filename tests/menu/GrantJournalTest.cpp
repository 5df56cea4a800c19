// The grant journal's marks: a caller's "claimed" entries go to disk with the credit, never apart.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "data/EconomyData.h"
#include "data/RecordJson.h"
#include "menu/CollectionRewardItem.h"
#include "menu/GrantJournal.h"

using engine::Prefs;
using Kind = CollectionRewardItem::CollectionRewardType;

namespace {

constexpr const char* kClaimed = "EventPhase3Claimed";
constexpr const char* kOwed = "EventPhase3Owed";

class GrantJournalTest : public MenuFixture {
 protected:
  // An event pays its phase reward (500 coins, 2 bombs) and marks it claimed and no more owed.
  static void PayPhase() {
    const int id = GrantJournal::Open(
        {GrantJournal::BaseLine(static_cast<int>(Kind::Coins), 500), GrantJournal::BaseLine(static_cast<int>(Kind::Bomb), 2)},
        {}, {GrantJournal::IntMark(kClaimed, 1), GrantJournal::TextMark(kOwed, "")});
    GrantJournal::GrantAllBase(id, PlacementType::FreeChest, true);
    GrantJournal::Close(id);
  }
  // A start on a kept disk, before its menu (which finishes what the run left).
  void StartFrom(const TempDir& disk) {
    RestartWith([&](const std::string& folder) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disk.path(), folder, std::filesystem::copy_options::recursive);
    });
    StartServices();
  }
  bool Claimed() const { return Prefs::GetInt(kClaimed, 0) == 1; }
};

// Killed before the entry is written, after each of its saved steps, and after its end: on disk
// the mark is never without the credit nor the credit without the entry that sets the mark; the
// next menu leaves the reward paid once and marked.
TEST_F(GrantJournalTest, AnEventsMarkIsSetWithItsCreditAcrossKills) {
  OpenMenu();
  Prefs::SetString(kOwed, "phase3");
  Prefs::Save();
  const int coins = economy->GetCoins(), bombs = economy->GetBoom();
  std::vector<std::unique_ptr<TempDir>> disks;
  disks.push_back(CopyOfData());  // before the reward is written
  for (auto& disk : KillPoints(PayPhase)) disks.push_back(std::move(disk));
  disks.push_back(CopyOfData());  // after its end
  ASSERT_GE(disks.size(), 8u);
  ASSERT_TRUE(Claimed());
  ASSERT_EQ(economy->GetCoins(), coins + 500);

  for (size_t k = 0; k < disks.size(); ++k) {
    SCOPED_TRACE("kill point " + std::to_string(k));
    StartFrom(*disks[k]);
    const bool written = GrantJournal::PendingCount() > 0;
    const bool paid = economy->GetCoins() == coins + 500 && economy->GetBoom() == bombs + 2;
    EXPECT_TRUE(!Claimed() || paid) << "marked claimed, so it must be paid";
    EXPECT_TRUE(!paid || Claimed() || written) << "paid and unmarked, so the entry must still say it";
    OpenMenu();
    if (k == 0) {
      EXPECT_FALSE(Claimed()) << "killed before it was written: still on offer, nothing paid";
      EXPECT_EQ(Prefs::GetString(kOwed), "phase3");
      EXPECT_EQ(economy->GetCoins(), coins);
      continue;
    }
    EXPECT_TRUE(Claimed());
    EXPECT_EQ(Prefs::GetString(kOwed), "");
    EXPECT_EQ(economy->GetCoins(), coins + 500);
    EXPECT_EQ(economy->GetBoom(), bombs + 2);
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
    Prefs::Save();
    Restart();
    StartServices();
    OpenMenu();
    EXPECT_EQ(economy->GetCoins(), coins + 500) << "once";
  }
}

// Marks wait for the last line: crediting the first of two leaves them unset; an entry without
// lines sets them when it closes, and saves them.
TEST_F(GrantJournalTest, MarksWaitForTheLastLine) {
  OpenMenu();
  const int id = GrantJournal::Open(
      {GrantJournal::BaseLine(static_cast<int>(Kind::Coins), 10), GrantJournal::BaseLine(static_cast<int>(Kind::Coins), 20)},
      {}, {GrantJournal::IntMark(kClaimed, 1)});
  GrantJournal::GrantBase(id, static_cast<int>(Kind::Coins), 10, PlacementType::FreeChest, true);
  EXPECT_FALSE(Claimed());
  GrantJournal::GrantBase(id, static_cast<int>(Kind::Coins), 20, PlacementType::FreeChest, true);
  EXPECT_TRUE(Claimed());
  ASSERT_NE(GrantJournal::Find(id), nullptr);
  EXPECT_TRUE(GrantJournal::Find(id)->MarksSet);
  GrantJournal::Close(id);

  Prefs::Save();
  const int empty = GrantJournal::Open({}, {}, {GrantJournal::TextMark(kOwed, "none")});
  EXPECT_EQ(Prefs::GetString(kOwed), "") << "not before its end";
  GrantJournal::Close(empty);
  EXPECT_EQ(Prefs::GetString(kOwed), "none");
  EXPECT_FALSE(Prefs::HasUnsavedChanges()) << "saved with the step that sets them";
}

// An entry saved before entries had marks reads as one without them and is finished as before.
TEST_F(GrantJournalTest, AnEntrySavedWithoutMarksIsFinished) {
  using Game::Scripts::Data::EconomyData;
  using Game::Scripts::Data::RecordJson;
  std::vector<std::string> problems;
  std::optional<EconomyData> saved = RecordJson::Recover<EconomyData>(
      R"({"NextGrantId":8,"PendingGrants":[{"Id":7,"Lines":[{"Kind":0,"Value":40,"Cell":-1,"Multiplier":0,)"
      R"("Base":true,"Placement":1,"SubPlacement":"","State":0,"Before":""}],"Settings":[{"Key":"ChestOpened","Value":1}]}]})",
      &problems);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(problems.empty());
  EconomyData* record = DataManager::Get<EconomyData>();
  const int coins = record->Coins;
  record->PendingGrants = saved->PendingGrants;
  record->Save();
  Restart();
  StartServices();
  OpenMenu();
  EXPECT_EQ(economy->GetCoins(), coins + 40);
  EXPECT_EQ(Prefs::GetInt("ChestOpened"), 1);
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
}

}  // namespace
