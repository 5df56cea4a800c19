// The saved room lists against the catalogues, the cards' progress and the themed period.
#include <gtest/gtest.h>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/RRenData.h"
#include "data/RecordServices.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "menu/MenuFixture.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomProgress.h"

using Game::Scripts::Data::RoomData;
using Game::Scripts::Data::RRenData;

namespace {

// Most tests here change the record directly, run the repair or the period check on it, and
// compare the result. Record() is called anew after a restart, because the data manager then holds
// a newly read record.
class RoomProgressTest : public MenuFixture {
 protected:
  RRenData& Record() { return *DataManager::Get<RRenData>(); }
  const RoomCatalogue& Catalogue() { return RoomCatalogue::Shipped(); }
  void Sync() { RoomProgress::SyncSavedLists(Record(), Catalogue().rooms, Catalogue().themedRoom); }
  // Room `id` with its first `bought` tasks bought.
  static RoomData Bought(int id, int tasks, int bought, bool completed = false) {
    RoomData room = RoomProgress::FreshRoom(id, tasks);
    for (int i = 0; i < bought; ++i) room.Tasks[static_cast<size_t>(i)].Option = 1 + i % 3;
    room.Completed = completed;
    return room;
  }
  // A record as a finished sync leaves it, with `current` as the current room.
  void Synced(int current) {
    // The sync comes before the current room is set; the other way round it would already judge
    // the lists against that room.
    Sync();
    Record().CurrentRoom = current;
  }
};

TEST_F(RoomProgressTest, TheShippedCatalogueHoldsThirtyRoomsAndThreeThemedOnesSomeDownloaded) {
  ASSERT_EQ(Catalogue().rooms.size(), 30u);
  ASSERT_EQ(Catalogue().themedRoom.size(), 3u);
  int downloaded = 0;
  // Counts the rooms that are not part of the game itself and so have to be downloaded.
  for (const RoomSOS& room : Catalogue().rooms) downloaded += room.isInGameRoom ? 0 : 1;
  EXPECT_GE(downloaded, 2);
  // Main looks a room up by its number from 1 and returns null past the last one.
  EXPECT_EQ(Catalogue().Main(30)->RoomId, 30);
  EXPECT_EQ(Catalogue().Main(31), nullptr);
}

TEST_F(RoomProgressTest, AFreshRecordGetsOneEntryPerCardWithASpareTaskEntry) {
  Sync();
  const RRenData& data = Record();
  EXPECT_EQ(data.CurrentRoom, 1);
  EXPECT_EQ(data.CurrentGroup, 1);
  EXPECT_EQ(data.CurrentViewedGroup, 1);
  EXPECT_EQ(data.currentThemedRoom_2, 1);
  EXPECT_EQ(data.CurrentThemedGroup_2, 1);
  ASSERT_EQ(data.Rooms.size(), 30u);
  ASSERT_EQ(data.ThemedRooms_2.size(), 3u);
  for (size_t i = 0; i < data.Rooms.size(); ++i) {
    EXPECT_EQ(data.Rooms[i].RoomId, static_cast<int>(i) + 1);
    // One entry more than the card's task count: room 1 with 12 tasks has 13 entries.
    ASSERT_EQ(data.Rooms[i].Tasks.size(), static_cast<size_t>(Catalogue().rooms[i].Tasks) + 1);
    for (const auto& task : data.Rooms[i].Tasks) EXPECT_EQ(task.Option, -1);
  }
  EXPECT_EQ(data.Rooms[0].Tasks.size(), 13u);
  // Kept on disk: a restart reads the same lists.
  Restart();
  StartServices();
  EXPECT_EQ(Record().Rooms.size(), 30u);
  EXPECT_EQ(Record().ThemedRooms_2.size(), 3u);
}

TEST_F(RoomProgressTest, SavedListsAreRepairedAgainstTheCatalogue) {
  struct Case {
    // `before` damages a synced record, and `check` runs twice: on the repaired record in memory
    // and on the one read back after a restart.
    const char* name;
    int current;
    std::function<void(RRenData&)> before;
    std::function<void(const RRenData&)> check;
  };
  const std::vector<Case> cases = {
      {"32 rooms against 30: the two extra go, the others keep their data", 12,
       [](RRenData& d) {
         // Room 4 lies before the current room 12, so its completed state is plausible and must
         // survive the cut from 32 to 30.
         d.Rooms[3] = Bought(4, 12, 12, true);
         d.Rooms.push_back(Bought(31, 12, 4));
         d.Rooms.push_back(Bought(32, 12, 2));
       },
       [](const RRenData& d) {
         ASSERT_EQ(d.Rooms.size(), 30u);
         EXPECT_TRUE(d.Rooms[3].Completed);
         EXPECT_EQ(RoomProgress::RoomFraction(d.Rooms[3], 12), 1.0);
       }},
      {"entry 7 saved as room 9 before the current room 4: renumbered and reset", 4,
       [](RRenData& d) { d.Rooms[6] = Bought(9, 12, 5); },
       [](const RRenData& d) {
         // Entry 7 lies beyond the current room 4, so it cannot hold purchases yet: its five
         // options are cleared along with the wrong number.
         EXPECT_EQ(d.Rooms[6].RoomId, 7);
         EXPECT_EQ(RoomProgress::RoomFraction(d.Rooms[6], 12), 0.0);
         EXPECT_EQ(d.Rooms[6].Tasks.size(), 13u);
       }},
      {"entry 7 saved as room 9 with current room 8: renumbered, tasks kept", 8,
       [](RRenData& d) { d.Rooms[6] = Bought(9, 12, 5); },
       [](const RRenData& d) {
         EXPECT_EQ(d.Rooms[6].RoomId, 7);
         // The current room 8 is already past entry 7, so its purchases are believed. The fifth
         // task was given 1 + 4 % 3 = 2 and keeps it.
         EXPECT_EQ(d.Rooms[6].Tasks[4].Option, 2);
       }},
      {"a completed room 10 while the current room is 5: reset", 5,
       [](RRenData& d) { d.Rooms[9] = Bought(10, 12, 12, true); },
       [](const RRenData& d) {
         // A room after the current one cannot be finished, so both the flag and the twelve
         // options go.
         EXPECT_FALSE(d.Rooms[9].Completed);
         EXPECT_EQ(RoomProgress::RoomFraction(d.Rooms[9], 12), 0.0);
       }},
      {"a completed current room stays completed", 5,
       [](RRenData& d) { d.Rooms[4] = Bought(5, 12, 12, true); },
       [](const RRenData& d) { EXPECT_TRUE(d.Rooms[4].Completed); }},
      {"a shorter main list grows; the themed list is never cut or renumbered", 2,
       [](RRenData& d) {
         d.Rooms.resize(3);
         d.ThemedRooms_2.push_back(Bought(7, 12, 3));
         d.ThemedRooms_2[0].RoomId = 5;
       },
       [](const RRenData& d) {
         EXPECT_EQ(d.Rooms.size(), 30u);
         EXPECT_EQ(d.Rooms[29].RoomId, 30);
         // The themed list gets no such repair: the fourth entry stays with its 3 of 12 tasks, and
         // the first keeps the number 5.
         ASSERT_EQ(d.ThemedRooms_2.size(), 4u);
         EXPECT_EQ(d.ThemedRooms_2[0].RoomId, 5);
         EXPECT_EQ(RoomProgress::RoomFraction(d.ThemedRooms_2[3], 12), 0.25);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from an empty record so that damage from the previous case cannot leak into this one.
    Record() = RRenData{};
    Synced(c.current);
    c.before(Record());
    Sync();
    c.check(Record());
    // What the map leaves is on disk.
    Restart();
    // The restart is followed by starting the services, which read the saved record again.
    StartServices();
    c.check(Record());
  }
}

TEST_F(RoomProgressTest, ProgressTextsCutTowardZero) {
  struct Case {
    int bought, tasks;
    // 5 of 12 is 41.67 and becomes 41%, not 42%. The delicate case is 29 of 100: in doubles 0.29 *
    // 100 comes out just under 29, and a bare cut would show 28%.
    const char* text;
  } cases[] = {{5, 12, "41%"}, {0, 12, "0%"}, {12, 12, "100%"}, {7, 12, "58%"}, {3, 10, "30%"}, {29, 100, "29%"}};
  for (const Case& c : cases) {
    RoomData room = Bought(1, c.tasks, c.bought);
    EXPECT_EQ(RoomProgress::PercentText(RoomProgress::RoomFraction(room, c.tasks)), c.text) << c.bought << "/" << c.tasks;
  }
  EXPECT_NEAR(RoomProgress::RoomFraction(Bought(1, 12, 5), 12), 0.41666, 1e-4);
  // A room without tasks counts as 0 instead of dividing by zero.
  EXPECT_EQ(RoomProgress::RoomFraction(Bought(1, 0, 0), 0), 0.0);

  RRenData themed;
  themed.ThemedRooms_2 = {Bought(1, 12, 4), Bought(2, 12, 3), Bought(3, 12, 2)};
  // The themed rooms are taken together: 4 + 3 + 2 bought out of 3 * 12 gives 9 of 36.
  EXPECT_EQ(RoomProgress::ThemedFraction(themed), 9.0 / 36);
  EXPECT_EQ(RoomProgress::PercentText(RoomProgress::ThemedFraction(themed)), "25%");
  EXPECT_EQ(RoomProgress::ThemedFraction(RRenData{}), 0.0);
}

TEST_F(RoomProgressTest, TheThemedPeriodRunsStrictlyInsideItsDatesAndActivatesOnce) {
  using engine::DateTime;
  // Moves the device clock and applies the period at once; the flags change only through that
  // call, so the order of the moments below is part of the test.
  auto at = [](int month, int day, int hour, int minute) {
    engine::DeviceClock::SetLocalNow(DateTime(2022, month, day, hour, minute, 0, 0, engine::DateTimeKind::Local));
    ABTestManager::ApplyThemedPeriod();
  };
  RRenData& data = Record();
  ABTestManager::RRenConfigs.Themed2 = false;
  // Set to true by hand, so that a check running despite the switch would be noticed if it cleared
  // the flag.
  data.InThemePeriod_2 = true;
  at(12, 10, 12, 0);
  EXPECT_TRUE(data.InThemePeriod_2) << "with the themed rooms off nothing changes";

  ABTestManager::RRenConfigs.Themed2 = true;
  at(12, 5, 23, 59);
  EXPECT_FALSE(data.InThemePeriod_2) << "the start minute itself is outside";
  EXPECT_FALSE(data.ThemedRoomActive_2);
  at(12, 6, 0, 0);
  EXPECT_TRUE(data.InThemePeriod_2);
  // Being in the period and having the themed room active are two flags: the first follows the
  // clock, the second is turned on only at the first entry.
  EXPECT_TRUE(data.ThemedRoomActive_2);
  EXPECT_TRUE(data.IsInThemedMode());
  // The default is 1, so a 0 here proves that the first entry was recorded; that record keeps the
  // later return from activating the room again.
  EXPECT_EQ(engine::Prefs::GetInt(ABTestManager::kFirstHalloween, 1), 0);
  at(12, 31, 23, 59);
  EXPECT_FALSE(data.InThemePeriod_2) << "the end minute is outside too";
  EXPECT_FALSE(data.ThemedRoomActive_2);
  at(12, 20, 8, 0);  // the clock moved back into the period
  EXPECT_TRUE(data.InThemePeriod_2);
  EXPECT_FALSE(data.ThemedRoomActive_2) << "the themed room comes on only the first time";
  at(12, 1, 8, 0);  // and back before it
  EXPECT_FALSE(data.InThemePeriod_2);
}

TEST_F(RoomProgressTest, ACloudCopyOfTheRoomRecordMergesOnceTheCatalogueAnswers) {
  std::optional<int> count = Game::Scripts::Data::RecordServices::RoomsCollectionCount();
  ASSERT_TRUE(count.has_value()) << "outside the rooms screen too";
  EXPECT_EQ(*count, 30);
  RRenData own, cloud;
  // Room 2 has 3 tasks bought here and is finished in the cloud copy, which is also one room
  // further on. The merge must take the greater progress.
  own.Rooms = {Bought(1, 12, 12, true), Bought(2, 12, 3)};
  cloud.CurrentRoom = 3;
  cloud.Rooms = {Bought(1, 12, 12, true), Bought(2, 12, 12, true), Bought(3, 12, 1)};
  std::string reason;
  ASSERT_TRUE(own.CanMerge(&reason)) << reason;
  own.Merge(cloud);
  EXPECT_EQ(own.CurrentRoom, 3);
  // Three rooms, as in the cloud copy: merging does not fill the list up to the catalogue's
  // thirty.
  ASSERT_EQ(own.Rooms.size(), 3u);
  EXPECT_TRUE(own.Rooms[1].Completed);
}

// Uses no fixture, since Read works on a text alone and reports its reason through `error`.
TEST(RoomCatalogueRead, ABrokenCatalogueIsRefusedWithItsReason) {
  // Builds a room whose task objects match its task count, so a case is broken only by what it
  // adds or changes. `extra` goes in before the closing brace and must bring its own leading
  // comma.
  auto room = [](int id, int tasks, const std::string& extra = "") {
    std::string list;
    for (int t = 1; t <= tasks; ++t) {
      list += std::string(t > 1 ? "," : "") + R"({"taskID":)" + std::to_string(t) + R"(,"optionSprites":["a"]})";
    }
    return R"({"RoomId":)" + std::to_string(id) + R"(,"Tasks":)" + std::to_string(tasks) +
           R"(,"roomPrefab":{"tasks":[)" + list + "]}" + extra + "}";
  };
  struct Case {
    std::string text;
    // A fragment that must occur in the error, which ties a refusal to the intended defect. Rooms
    // numbered 1 and 3, for example, must be refused for the 3 and not for something else.
    const char* problem;  // empty: accepted
  } cases[] = {
      {R"({"rooms":[)" + room(1, 2) + "," + room(2, 1) + "]}", ""},
      {R"({"rooms":[)" + room(1, 2) + "," + room(3, 1) + "]}", "has RoomId 3"},
      {R"({"rooms":[)" + room(1, 2) + R"(,{"RoomId":2,"Tasks":3,"roomPrefab":{"tasks":[]}}]})", "task objects"},
      {R"({"rooms":[)" + room(1, 1, R"(,"isInGameRoom":false)") + "]}", "names no bundle"},
      {R"({"rooms":[]})", "no main rooms"},
      {R"({"rooms":[)" + room(1, 1) + R"(],"themedRoom":[)" + room(1, 1, R"(,"themedRoom":true)") + "]}", "not 3"},
      {R"({"rooms":[)" + room(1, 1, R"(,"Group":0)") + "]}", "no groups"},
      {"{not json", "parse"},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<RoomCatalogue> read = RoomCatalogue::Read(c.text, &error);
    if (std::string(c.problem).empty()) {
      EXPECT_TRUE(read.has_value()) << error;
    } else {
      EXPECT_FALSE(read.has_value()) << c.text;
      EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
  }
}

}  // namespace
