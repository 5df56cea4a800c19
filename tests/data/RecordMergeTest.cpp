/*
 * Tests how an incoming copy of a save record is merged into the own copy, which is changed in
 * place. Each table row fills two new records, RunMergeTable() merges the second into the first,
 * and the row checks the outcome. The rule depends on the field: maximum, minimum, logical OR,
 * ordered union, incoming value wins, or own value stays. The room record also needs to know how
 * many rooms exist, which it learns from a replaceable static function that the tests swap and put
 * back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/RRenData.h"
#include "data/RRenDataBackup.h"
#include "data/RecordServices.h"
#include "data/SkinsData.h"
#include "engine/core/Log.h"
#include "engine/time/DateTime.h"

using namespace Game::Scripts::Data;
using engine::DateTime;

namespace {

// One row of a merge table: how the own and the incoming copy are set up, and what the own
// copy must hold afterwards.
template <class T>
struct MergeRow {
  const char* name;
  // Receives both records to fill in. The check gets only the own one, as const, because that is
  // where the merge leaves its result.
  std::function<void(T& own, T& other)> setup;
  std::function<void(const T& merged)> check;
};

// Callers must name T, since it cannot be deduced from a braced list of rows. Fixing T also fixes
// the std::function signatures, which is what lets the rows use lambdas with auto parameters.
template <class T>
void RunMergeTable(const std::vector<MergeRow<T>>& rows) {
  for (const MergeRow<T>& row : rows) {
    SCOPED_TRACE(row.name);
    // Made anew for each row, so fields a row leaves alone have their defaults in both copies.
    T own, other;
    row.setup(own, other);
    own.Merge(other);
    row.check(own);
  }
}

// The larger balance is kept, not the sum: 10 and 25 give 25, not 35. Merging the same copy twice
// therefore adds nothing.
TEST(RecordMerge, EconomyDataKeepsTheLargerBalance) {
  RunMergeTable<EconomyData>({
      {"cloud has more coins", [](auto& a, auto& b) { a.Coins = 10, b.Coins = 25; },
       [](const auto& m) { EXPECT_EQ(m.Coins, 25); }},
      {"local has more coins", [](auto& a, auto& b) { a.Coins = 40, b.Coins = 25; },
       [](const auto& m) { EXPECT_EQ(m.Coins, 40); }},
      {"each field on its own",
       [](auto& a, auto& b) {
         // Neither copy is ahead throughout, so the result must mix them: Boom 5 comes from the
         // own copy and Rocket 3 from the other. A merge that picked one whole record would fail
         // here.
         a.Boom = 5, b.Boom = 1, a.Rocket = 0, b.Rocket = 3, a.Shuffle = 2, b.Shuffle = 2;
         a.PreGameRocket = 1, b.PreGameRocket = 9, a.preGameBoom = 7, b.preGameBoom = 0;
         a.preGameClearColor = 0, b.preGameClearColor = 4;
       },
       [](const auto& m) {
         EXPECT_EQ(m.Boom, 5);
         EXPECT_EQ(m.Rocket, 3);
         EXPECT_EQ(m.Shuffle, 2);
         EXPECT_EQ(m.PreGameRocket, 9);
         EXPECT_EQ(m.preGameBoom, 7);
         EXPECT_EQ(m.preGameClearColor, 4);
       }},
  });
}

// Most counters grow with progress and take the larger value, but the leaderboard rank runs the
// other way, so 12 beats 40. Variation ignores the incoming copy. Because the pass flag is an OR,
// merging can set it but never clear it.
TEST(RecordMerge, GameDataFieldRules) {
  RunMergeTable<GameData>({
      {"counters take the maximum",
       [](auto& a, auto& b) {
         // The larger value sits in the own copy for some counters and in the incoming one for
         // others, so always preferring one side fails.
         a.Level = 30, b.Level = 12, a.PiggyBankCoins = 1, b.PiggyBankCoins = 8, a.BroughtPiggyBanks = 2;
         b.BroughtPiggyBanks = 3, a.CollectiblesCount = 9, b.CollectiblesCount = 4, a.Energy = 400, b.Energy = 410;
         a.DotsLevels = 7, b.DotsLevels = 70, a.SkipIt = 2, b.SkipIt = 1;
       },
       [](const auto& m) {
         EXPECT_EQ(m.Level, 30);
         EXPECT_EQ(m.PiggyBankCoins, 8);
         EXPECT_EQ(m.BroughtPiggyBanks, 3);
         EXPECT_EQ(m.CollectiblesCount, 9);
         EXPECT_EQ(m.Energy, 410);
         EXPECT_EQ(m.DotsLevels, 70);
         EXPECT_EQ(m.SkipIt, 2);
       }},
      {"rank takes the minimum (local 12, cloud 40)", [](auto& a, auto& b) { a.RankLeaderboard = 12, b.RankLeaderboard = 40; },
       [](const auto& m) { EXPECT_EQ(m.RankLeaderboard, 12); }},
      {"rank from the cloud when smaller", [](auto& a, auto& b) { a.RankLeaderboard = 50, b.RankLeaderboard = 3; },
       [](const auto& m) { EXPECT_EQ(m.RankLeaderboard, 3); }},
      {"variation keeps the local value", [](auto& a, auto& b) { a.Variation = 1, b.Variation = 9; },
       [](const auto& m) { EXPECT_EQ(m.Variation, 1); }},
      {"pass flag is the OR", [](auto& a, auto& b) { a.CollectorsPass = false, b.CollectorsPass = true; },
       [](const auto& m) { EXPECT_TRUE(m.CollectorsPass); }},
      {"pass flag stays set", [](auto& a, auto& b) { a.CollectorsPass = true, b.CollectorsPass = false; },
       [](const auto& m) { EXPECT_TRUE(m.CollectorsPass); }},
      {"later pass start wins",
       [](auto& a, auto& b) {
         // This row and the next cover both directions; taking the incoming date unconditionally
         // would pass here and fail there.
         a.CollectorsPassStartDate = DateTime(2026, 1, 1);
         b.CollectorsPassStartDate = DateTime(2026, 2, 1);
       },
       [](const auto& m) { EXPECT_EQ(m.CollectorsPassStartDate, DateTime(2026, 2, 1)); }},
      {"earlier cloud pass start is ignored",
       [](auto& a, auto& b) {
         a.CollectorsPassStartDate = DateTime(2026, 3, 1);
         b.CollectorsPassStartDate = DateTime(2026, 2, 1);
       },
       [](const auto& m) { EXPECT_EQ(m.CollectorsPassStartDate, DateTime(2026, 3, 1)); }},
  });
}

// Profile choices follow the incoming copy even when it holds 0 or no name, so neither value may
// be treated as "not set". Progress and unlocked items follow rules that never lose what the own
// copy has.
TEST(RecordMerge, PlayerDataFieldRules) {
  RunMergeTable<PlayerData>({
      {"profile choices take the incoming value",
       [](auto& a, auto& b) {
         // The incoming avatar is 0 on purpose: a maximum, or a test for non-zero, would keep 3.
         a.PlayerName = "Local", b.PlayerName = "Cloud", a.CurrentAvatarId = 3, b.CurrentAvatarId = 0;
         a.CurrentFrameId = 1, b.CurrentFrameId = 2, a.CurrentBackgroundId = 5, b.CurrentBackgroundId = 6;
       },
       [](const auto& m) {
         EXPECT_EQ(m.PlayerName, "Cloud");
         EXPECT_EQ(m.CurrentAvatarId, 0);
         EXPECT_EQ(m.CurrentFrameId, 2);
         EXPECT_EQ(m.CurrentBackgroundId, 6);
       }},
      {"an incoming null name replaces the own", [](auto& a, auto& b) { a.PlayerName = "Local", b.PlayerName.reset(); },
       [](const auto& m) { EXPECT_FALSE(m.PlayerName.has_value()); }},
      {"panel flag is the OR", [](auto& a, auto& b) { a.NameIntroductionPanelShown = true, b.NameIntroductionPanelShown = false; },
       [](const auto& m) { EXPECT_TRUE(m.NameIntroductionPanelShown); }},
      {"unlocked lists are unions",
       [](auto& a, auto& b) {
         // The own order comes first and unknown ids follow in their incoming order: {2, 1} with
         // {1, 5, 2, 4} gives {2, 1, 5, 4}. An empty own list takes over the incoming ids.
         a.UnlockedAvatars = {2, 1}, b.UnlockedAvatars = {1, 5, 2, 4};
         a.UnlockedFrames = {}, b.UnlockedFrames = {7};
         // The union only avoids adding ids that are already there; it does not tidy up the own
         // list, so {3, 3} remains as it is.
         a.UnlockedBackgrounds = {3, 3}, b.UnlockedBackgrounds = {3};
       },
       [](const auto& m) {
         EXPECT_EQ(m.UnlockedAvatars, (std::vector<int>{2, 1, 5, 4}));
         EXPECT_EQ(m.UnlockedFrames, (std::vector<int>{7}));
         EXPECT_EQ(m.UnlockedBackgrounds, (std::vector<int>{3, 3}));
       }},
      {"higher cloud level brings its points",
       [](auto& a, auto& b) { a.ExperienceLevel = 2, a.ExperiencePoints = 90, b.ExperienceLevel = 4, b.ExperiencePoints = 10; },
       [](const auto& m) {
         // Level and points move as a pair. Taking each maximum would give level 4 with 90 points,
         // a state that neither copy was in.
         EXPECT_EQ(m.ExperienceLevel, 4);
         EXPECT_EQ(m.ExperiencePoints, 10);
       }},
      {"lower cloud level with more points changes nothing",
       [](auto& a, auto& b) { a.ExperienceLevel = 5, a.ExperiencePoints = 1, b.ExperienceLevel = 3, b.ExperiencePoints = 99; },
       [](const auto& m) {
         // The 99 points belong to level 3 and must not be credited to level 5. At equal levels
         // the own points stay as well, even when the other copy has more.
         EXPECT_EQ(m.ExperienceLevel, 5);
         EXPECT_EQ(m.ExperiencePoints, 1);
       }},
      {"equal levels keep the local points",
       [](auto& a, auto& b) { a.ExperienceLevel = 3, a.ExperiencePoints = 1, b.ExperienceLevel = 3, b.ExperiencePoints = 99; },
       [](const auto& m) { EXPECT_EQ(m.ExperiencePoints, 1); }},
      {"league takes the maximum", [](auto& a, auto& b) { a.CurrentLeagueIndex = 2, b.CurrentLeagueIndex = 4; },
       [](const auto& m) { EXPECT_EQ(m.CurrentLeagueIndex, 4); }},
  });
}

// Uses the same union as the unlocked lists of the player record: the result is neither sorted nor
// stripped of the own duplicates.
TEST(RecordMerge, SkinsDataIsTheUnionInOrder) {
  RunMergeTable<SkinsData>({
      {"[3, 1] with [1, 7, 3, 9]", [](auto& a, auto& b) { a.SkinsUnlockedIds = {3, 1}, b.SkinsUnlockedIds = {1, 7, 3, 9}; },
       [](const auto& m) { EXPECT_EQ(m.SkinsUnlockedIds, (std::vector<int>{3, 1, 7, 9})); }},
      {"own duplicates stay", [](auto& a, auto& b) { a.SkinsUnlockedIds = {3, 3}, b.SkinsUnlockedIds = {}; },
       [](const auto& m) { EXPECT_EQ(m.SkinsUnlockedIds, (std::vector<int>{3, 3})); }},
  });
}

// Builds a room whose tasks differ only in their id, so the ids and their number reveal which copy
// a merged room came from.
RoomData Room(int id, bool completed, std::vector<int> taskIds = {}) {
  RoomData room;
  room.RoomId = id;
  room.Completed = completed;
  for (int t : taskIds) room.Tasks.push_back(TaskData{t, true, 2, false});
  return room;
}

// Supplies a fixed room count for the merge and restores the previous function afterwards, because
// it is static and would otherwise stay in force for later tests.
class RRenMerge : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = RecordServices::RoomsCollectionCount;
    // 3 is the limit that the row with appended rooms relies on. The value is optional because the
    // count may be unavailable.
    RecordServices::RoomsCollectionCount = [] { return std::optional<int>(3); };
  }
  void TearDown() override { RecordServices::RoomsCollectionCount = saved_; }
  std::function<std::optional<int>()> saved_;
};

// Group numbers mean something only together with their room. They are taken over when the
// incoming copy is in a further room; in the same room the own group 1 stays even against 5.
TEST_F(RRenMerge, FieldRules) {
  RunMergeTable<RRenData>({
      {"paint takes the maximum", [](auto& a, auto& b) { a.Paint = 5, b.Paint = 50; },
       [](const auto& m) { EXPECT_EQ(m.Paint, 50); }},
      {"a further room brings group, viewed group and ready flag",
       [](auto& a, auto& b) {
         // The own group is higher on purpose: separate maximums would give room 2 with group 4,
         // and the ready flag earned in room 1 would carry over to room 2.
         a.CurrentRoom = 1, a.CurrentGroup = 4, a.CurrentViewedGroup = 4, a.nextRoomReady = true;
         b.CurrentRoom = 2, b.CurrentGroup = 1, b.CurrentViewedGroup = 1, b.nextRoomReady = false;
       },
       [](const auto& m) {
         EXPECT_EQ(m.CurrentRoom, 2);
         EXPECT_EQ(m.CurrentGroup, 1);
         EXPECT_EQ(m.CurrentViewedGroup, 1);
         EXPECT_FALSE(m.nextRoomReady);
       }},
      {"the same room keeps the own group even when the cloud's is higher",
       [](auto& a, auto& b) { a.CurrentRoom = 2, a.CurrentGroup = 1, b.CurrentRoom = 2, b.CurrentGroup = 5; },
       [](const auto& m) { EXPECT_EQ(m.CurrentGroup, 1); }},
      {"a room completed only in the cloud is copied; the other rooms stay",
       [](auto& a, auto& b) {
         // Room 10 is finished only in the incoming copy and is taken whole, so tasks 7 and 8
         // replace task 1. Room 11 is finished in the own copy and keeps its task although the
         // incoming room has none.
         a.Rooms = {Room(10, false, {1}), Room(11, true, {2})};
         b.Rooms = {Room(10, true, {7, 8}), Room(11, false, {})};
       },
       [](const auto& m) {
         ASSERT_EQ(m.Rooms.size(), 2u);
         EXPECT_TRUE(m.Rooms[0].Completed);
         EXPECT_EQ(m.Rooms[0].RoomId, 10);
         ASSERT_EQ(m.Rooms[0].Tasks.size(), 2u);
         EXPECT_EQ(m.Rooms[0].Tasks[1].TaskId, 8);
         EXPECT_TRUE(m.Rooms[1].Completed);
         EXPECT_EQ(m.Rooms[1].Tasks.size(), 1u);
       }},
      {"rooms only in the cloud are appended up to the collection's size",
       [](auto& a, auto& b) {
         a.Rooms = {Room(10, false)};
         // One own room plus three new ones would make four. With a collection of 3, rooms 11 and
         // 12 are added and 13 is left out; room 11 shows that an appended room need not be
         // completed.
         b.Rooms = {Room(10, false), Room(11, false), Room(12, true), Room(13, true)};
       },
       [](const auto& m) {
         ASSERT_EQ(m.Rooms.size(), 3u);
         EXPECT_EQ(m.Rooms[2].RoomId, 12);
       }},
      {"themed and league fields stay",
       [](auto& a, auto& b) {
         // Nearly all of these are set only in the incoming copy, so the own side must keep its
         // defaults.
         b.ThemedPaint_2 = 9, b.ThemedRoomDone_2 = true, b.leagueCrowns = 30, b.inLeague = true;
         b.ThemedRooms_2 = {Room(1, true)}, b.leagueEndDate = DateTime(2027, 1, 1);
         // A value other than the default shows that the own crowns are truly kept and not reset;
         // a maximum would give 30.
         a.leagueCrowns = 3;
       },
       [](const auto& m) {
         EXPECT_EQ(m.ThemedPaint_2, 0);
         EXPECT_FALSE(m.ThemedRoomDone_2);
         EXPECT_EQ(m.leagueCrowns, 3);
         EXPECT_FALSE(m.inLeague);
         EXPECT_TRUE(m.ThemedRooms_2.empty());
         EXPECT_EQ(m.leagueEndDate, DateTime::MinValue);
       }},
  });
}

// When the count function returns an empty optional there is no limit for appending rooms, so
// CanMerge() has to refuse and fill in a reason. Without a fixture here, the function is saved and
// restored by hand.
TEST(RecordMerge, RRenDataNeedsTheRoomCatalogue) {
  const auto catalogue = RecordServices::RoomsCollectionCount;
  RecordServices::RoomsCollectionCount = [] { return std::optional<int>(); };
  RRenData own;
  std::string reason;
  EXPECT_FALSE(own.CanMerge(&reason)) << "no room catalogue to say how many rooms there are";
  EXPECT_FALSE(reason.empty());
  RecordServices::RoomsCollectionCount = catalogue;
}

// Merge() leaves a backup untouched: the larger paint value and the extra room, both of which the
// live room record would take over, are ignored.
TEST(RecordMerge, BackupIsNeverMerged) {
  RRenDataBackup own, other;
  own.BackupPaint = 1;
  other.BackupPaint = 99;
  other.RoomsBackup = {Room(1, true)};
  own.Merge(other);
  EXPECT_EQ(own.BackupPaint, 1);
  EXPECT_TRUE(own.RoomsBackup.empty());
}

// Merge() accepts another record type at compile time, so the mismatch has to be caught at run
// time: the coins stay 5 and a log line is written. The log is cleared first, so the line found
// comes from this call.
TEST(RecordMerge, AnotherTypeIsRefusedWithALogLine) {
  engine::Log::Clear();
  EconomyData economy;
  economy.Coins = 5;
  GameData game;
  game.Level = 50;
  economy.Merge(game);
  EXPECT_EQ(economy.Coins, 5);
  EXPECT_TRUE(engine::Log::Contains("cannot merge"));
}

}  // namespace
