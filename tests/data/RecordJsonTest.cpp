/*
 * Pins the text form of the save records, in which ToJson() writes compact JSON and
 * RecordJson::Read() turns such text back into a record or gives nothing. Reading keeps a new
 * record's defaults for absent members, while a known member of the wrong type fails the whole
 * read. Dates have their own formatter and parser, whose result for local times depends on the
 * device's time zone, so the date test sets the zone first.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/RRenData.h"
#include "data/RecordJson.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "support/EngineTest.h"

using namespace Game::Scripts::Data;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

class RecordJsonTest : public EngineTest {};

TEST_F(RecordJsonTest, WritesDeclaredFieldsInOrderWithoutIndentation) {
  EconomyData economy;
  // Only two members are set; the others must still be written, with their defaults.
  economy.Coins = 250;
  economy.preGameClearColor = 2;
  EXPECT_EQ(economy.ToJson(),
            R"({"Coins":250,"Boom":0,"Rocket":0,"Shuffle":0,"PreGameRocket":0,"preGameBoom":0,"preGameClearColor":2,)"
            R"("NextGrantId":1,"PendingGrants":[],"PendingPurchases":[],"CreditedPurchases":[]})");
  PlayerData player;
  // A name that was never set is written as null, not left out. 53 is the length of the expected
  // text and has to change along with it.
  EXPECT_EQ(player.ToJson().substr(0, 53), R"({"PlayerName":null,"NameIntroductionPanelShown":false)");
}

TEST_F(RecordJsonTest, ReadingKeepsDefaultsForAbsentMembersAndIgnoresUnknownOnes) {
  std::optional<PlayerData> player = RecordJson::Read<PlayerData>(R"({"CurrentAvatarId":4,"Mystery":[1,2]})");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->CurrentAvatarId, 4);
  EXPECT_EQ(player->ExperienceLevel, 1) << "default of a newly created profile";
  EXPECT_FALSE(player->PlayerName.has_value());
  std::optional<GameData> game = RecordJson::Read<GameData>(R"({"Level":3})");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Energy, 400) << "the starting energy of the built-in configuration";
}

TEST_F(RecordJsonTest, BadTextFailsTheWholeRead) {
  // Numbers are never bent to fit: 1.5 is not cut to 1, true is not taken as 1, and 4294967296,
  // which is 2 to the power of 32 and would wrap to 0 in 32 bits, is refused.
  struct Case {
    const char* text;
  } cases[] = {{"not json"}, {"[1,2]"}, {R"({"Coins":"many"})"}, {R"({"Coins":1.5})"}, {R"({"Coins":4294967296})"},
               {R"({"Coins":true})"}, {""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(RecordJson::Read<EconomyData>(c.text, &error));
    EXPECT_FALSE(error.empty());
  }
  // The same strictness holds further down: one text among the ids, an unreadable date, or an
  // object where a room's task list belongs fails the whole record.
  EXPECT_FALSE(RecordJson::Read<PlayerData>(R"({"UnlockedAvatars":[1,"x"]})"));
  EXPECT_FALSE(RecordJson::Read<GameData>(R"({"CollectorsPassStartDate":"yesterday"})"));
  EXPECT_FALSE(RecordJson::Read<RRenData>(R"({"Rooms":[{"Tasks":{}}]})"));
}

TEST_F(RecordJsonTest, NestedRoomsRoundTrip) {
  RRenData rooms;
  RoomData room;
  room.RoomId = 7;
  room.Completed = true;
  // The two tasks differ in each field, so swapped fields or a lost minus sign in Option would
  // show.
  room.Tasks = {TaskData{1, true, -1, true}, TaskData{2, false, 3, false}};
  rooms.Rooms = {room};
  rooms.leagueEndDate = DateTime(2026, 5, 1, 10, 30, 0, 0, DateTimeKind::Utc);
  std::optional<RRenData> back = RecordJson::Read<RRenData>(rooms.ToJson());
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Rooms.size(), 1u);
  EXPECT_EQ(back->Rooms[0].RoomId, 7);
  ASSERT_EQ(back->Rooms[0].Tasks.size(), 2u);
  EXPECT_EQ(back->Rooms[0].Tasks[0].Option, -1);
  EXPECT_TRUE(back->Rooms[0].Tasks[0].freshComplete);
  EXPECT_EQ(back->Rooms[0].Tasks[1].Option, 3);
  EXPECT_EQ(back->leagueEndDate, rooms.leagueEndDate);
  // Comparing the texts also covers the members that are not checked one by one above.
  EXPECT_EQ(back->ToJson(), rooms.ToJson());
}

TEST_F(RecordJsonTest, DatesUseTheRoundTripForm) {
  // The offset is in minutes, so 120 yields the +02:00 expected for the local date, whatever zone
  // the test machine uses.
  engine::DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(120));
  // The kind decides the ending: nothing for Unspecified, Z for Utc, the zone's offset for Local.
  // Fractions lose their trailing zeros, so 250 ms becomes .25.
  struct Case {
    DateTime date;
    const char* text;
  } cases[] = {
      {DateTime::MinValue, "0001-01-01T00:00:00"},
      {DateTime(2026, 1, 5, 12, 0, 0, 0, DateTimeKind::Utc), "2026-01-05T12:00:00Z"},
      {DateTime(2026, 1, 5, 12, 0, 0, 250, DateTimeKind::Unspecified), "2026-01-05T12:00:00.25"},
      {DateTime(2026, 7, 1, 9, 15, 0, 0, DateTimeKind::Local), "2026-07-01T09:15:00+02:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RecordJson::FormatDate(c.date), c.text);
    std::optional<DateTime> back = RecordJson::ParseDate(c.text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), c.date.Ticks());
    EXPECT_EQ(back->Kind(), c.date.Kind());
  }
  // A time written with another offset is the same instant, read as local time here.
  std::optional<DateTime> other = RecordJson::ParseDate("2026-07-01T08:15:00+01:00");
  ASSERT_TRUE(other);
  // 08:15 at +01:00 is 07:15 in UTC, and so 09:15 in the zone set above.
  EXPECT_EQ(*other, DateTime(2026, 7, 1, 9, 15, 0));
  EXPECT_EQ(other->Kind(), DateTimeKind::Local);
  // In order: month 13, a date without a time, an offset with a single digit, and text left over
  // after the Z.
  for (const char* bad : {"2026-13-01T00:00:00", "2026-01-05", "2026-01-05T12:00:00+2", "2026-01-05T12:00:00Zx"}) {
    EXPECT_FALSE(RecordJson::ParseDate(bad)) << bad;
  }
}

}  // namespace
