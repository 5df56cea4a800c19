/*
 * Runs the save manager without a backend session, so records live as Base64 files in a folder
 * named after a fixed device id. A test first plants preferences or record files if it needs them,
 * then calls Start, which adds the manager and steps the app until loading is complete. From then
 * on DataManager::Get hands out one shared object per record type, which the tests change, save
 * and compare with the files. The later tests use those loaded records to check debug mode,
 * merging and the paint and room rules, and the last one checks how the device id itself is
 * repaired.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/NakamaLoginState.h"
#include "data/PlayerData.h"
#include "data/RRenData.h"
#include "data/RecordServices.h"
#include "meta/rooms/RoomCatalogue.h"
#include "data/RRenDataBackup.h"
#include "data/SkinsData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Base64.h"
#include "engine/util/Guid.h"
#include "support/EngineTest.h"

using namespace Game::Scripts::Data;
using engine::DataFolder;
using engine::Log;
using engine::Prefs;

namespace {

constexpr const char* kDevice = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The save manager without a backend session: everything stays on this device.
class DataManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Fixing the id before any Start makes the folder name known, so a test can put files where
    // the manager will look.
    UseDevice();
  }
  void UseDevice() { NakamaLoginState().SetDeviceID(kDevice); }
  std::string Folder() const { return std::string("NakamaLocal_") + kDevice; }
  std::string File(const char* type) const { return Folder() + "/" + type + ".data"; }
  // Writes the text as given; callers encode it themselves or leave it broken on purpose. The
  // folder is made here because no manager has run yet to create it.
  void WriteRecordFile(const char* type, const std::string& text) {
    DataFolder::CreateDirectory(Folder());
    DataFolder::WriteAllText(File(type), text);
  }
  // A missing file gives an empty string and undecodable text a marker, so either one shows up as
  // a failed search in the calling test.
  std::string ReadRecordFile(const char* type) const {
    std::optional<std::string> file = DataFolder::ReadAllText(File(type));
    if (!file) return {};
    return engine::Base64::Decode(*file).value_or("<not base64>");
  }
  DataManager* Start() {
    DataManager* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    manager->Init();
    // Loading is not taken to be finished when Init returns, so the app is stepped until the
    // manager reports completion, within a limit of 1.
    app().StepUntil([] { return DataManager::IsInitComplete(); }, 1);
    return manager;
  }
};

TEST_F(DataManagerTest, FirstStartGivesSixDefaultRecordsAndMigratesThree) {
  EXPECT_EQ(DataManager::Get<GameData>(), nullptr) << "no manager yet";
  EXPECT_FALSE(DataManager::IsInitComplete());
  Start();
  ASSERT_TRUE(DataManager::IsInitComplete());
  ASSERT_NE(DataManager::Get<RRenData>(), nullptr);
  ASSERT_NE(DataManager::Get<RRenDataBackup>(), nullptr);
  ASSERT_NE(DataManager::Get<EconomyData>(), nullptr);
  ASSERT_NE(DataManager::Get<PlayerData>(), nullptr);
  ASSERT_NE(DataManager::Get<SkinsData>(), nullptr);
  GameData* game = DataManager::Get<GameData>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->Energy, 400);
  EXPECT_EQ(game->RankLeaderboard, 1000) << "set by the preference migration";
  EXPECT_EQ(DataManager::Get<PlayerData>()->ExperienceLevel, 1);
  // The migration saved economy, game and skins; the other three wait for their first change.
  EXPECT_TRUE(DataFolder::Exists(File("EconomyData")));
  EXPECT_TRUE(DataFolder::Exists(File("GameData")));
  EXPECT_TRUE(DataFolder::Exists(File("SkinsData")));
  EXPECT_FALSE(DataFolder::Exists(File("PlayerData")));
  EXPECT_FALSE(DataFolder::Exists(File("RRenData")));
  EXPECT_FALSE(DataFolder::Exists(File("RRenDataBackup")));
  EXPECT_TRUE(Log::Contains("[DATA]Game.Scripts.Data.GameData saved to NakamaStorage"));
  EXPECT_TRUE(Prefs::HasKey("NakamaMigrationDone"));
  EXPECT_TRUE(Prefs::HasKey("EncryptionMigrationDone"));
}

TEST_F(DataManagerTest, SavedRecordsComeBackAfterARestartAsTheSameObjects) {
  Start();
  EconomyData* economy = DataManager::Get<EconomyData>();
  economy->Coins = 730;
  economy->Save();
  EXPECT_NE(ReadRecordFile("EconomyData").find("\"Coins\":730"), std::string::npos);
  // Code may hold this pointer across saves, so saving must not swap the object.
  EXPECT_EQ(DataManager::Get<EconomyData>(), economy) << "one object per type for the whole run";
  Restart();
  Start();
  // Fetched anew, since the pointer taken before Restart belongs to the run that has ended.
  EXPECT_EQ(DataManager::Get<EconomyData>()->Coins, 730);
  EXPECT_TRUE(Log::Contains("[DATA] Game.Scripts.Data.EconomyData loaded from NakamaStorage"));
}

TEST_F(DataManagerTest, DamagedFilesGiveDefaultsAndAreKeptAside) {
  // Three depths of damage: text that is not Base64, whole JSON with a string where a number
  // belongs, and JSON cut off inside an array.
  struct Case {
    const char* type;
    std::string content;
    const char* logLine;
  } cases[] = {
      {"GameData", "%%% not base64 %%%", "The input is not a valid Base-64 string."},
      {"PlayerData", engine::Base64::Encode("{\"CurrentAvatarId\": \"seven\"}"),
       "[DATA] Game.Scripts.Data.PlayerData json parse error\n"},
      {"SkinsData", engine::Base64::Encode("{\"SkinsUnlockedIds\": [1, 2"), "[DATA] Game.Scripts.Data.SkinsData json parse error\n"},
  };
  // All three are planted before the one Start, which also shows that a damaged record does not
  // stop the others from loading.
  for (const Case& c : cases) WriteRecordFile(c.type, c.content);
  Prefs::SetString("NakamaMigrationDone", "");
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_TRUE(Log::Contains(c.logLine));
    std::optional<std::string> aside = DataFolder::ReadAllText(File(c.type) + std::string(".corrupt"));
    ASSERT_TRUE(aside) << "the damaged file is kept";
    // The copy set aside must equal the original text exactly, still encoded, so nothing is lost
    // by falling back to defaults.
    EXPECT_EQ(*aside, c.content);
  }
  EXPECT_EQ(DataManager::Get<GameData>()->Level, 0);
  EXPECT_EQ(DataManager::Get<PlayerData>()->CurrentAvatarId, 0);
  EXPECT_TRUE(DataManager::Get<SkinsData>()->SkinsUnlockedIds.empty());
}

TEST_F(DataManagerTest, DebugModeHandsOutFreshObjectsThatAreNotKept) {
  DataManager* manager = Start();
  // Set before the switch to debug mode, so that the 12 read at the end proves the loaded record
  // was neither replaced nor changed by the objects handed out in between.
  DataManager::Get<GameData>()->Level = 12;
  manager->debugMode = true;
  GameData* first = DataManager::Get<GameData>();
  GameData* second = DataManager::Get<GameData>();
  EXPECT_NE(first, second);
  first->Level = 99;
  EXPECT_EQ(second->Level, 0);
  EXPECT_NE(DataManager::Get<EconomyData>(), DataManager::Get<EconomyData>());
  EXPECT_EQ(DataManager::Get<SkinsData>(), DataManager::Get<SkinsData>()) << "other types are unaffected";
  manager->debugMode = false;
  EXPECT_EQ(DataManager::Get<GameData>()->Level, 12);
}

TEST_F(DataManagerTest, DebugModeKeepsABoundedNumberOfObjects) {
  DataManager* manager = Start();
  manager->debugMode = true;
  // Collects distinct addresses. With 10000 calls and a bounded set, objects must be handed out
  // again, so a pointer obtained in debug mode is good for a short time only.
  std::set<GameData*> seen;
  GameData* previous = nullptr;
  for (int i = 0; i < 10000; ++i) {
    GameData* game = DataManager::Get<GameData>();
    EXPECT_NE(game, previous) << "two calls in a row never share an object";
    EXPECT_EQ(game->Level, 0) << "every call hands out a default object";
    // Dirties the object on purpose: when its address comes round again, the check for level 0
    // above proves that it was reset.
    game->Level = i + 1;
    seen.insert(game);
    previous = game;
    DataManager::Get<EconomyData>()->Coins = i;
  }
  EXPECT_LE(seen.size(), DataManager::kDebugObjectsPerType) << "memory does not grow with each Get";
  manager->debugMode = false;
  EXPECT_EQ(DataManager::Get<GameData>()->Level, 0) << "the loaded record was never touched";
}

TEST_F(DataManagerTest, MergeFoldsTheCloudCopyIntoTheLoadedRecordInPlace) {
  Start();
  GameData* game = DataManager::Get<GameData>();
  // Level meets 5 here, 3 and 9 in the two texts, and the highest, 9, wins. The rank ends at 12,
  // the lower of the 12 and 40 passed in, so a better rank is a smaller number. Variation stays 2
  // although a text says 7.
  game->Level = 5;
  game->Variation = 2;
  std::string error;
  std::optional<std::string> merged = DataManager::Instance()->Merge(
      RecordTypes::Of<GameData>(), R"({"Level":3,"RankLeaderboard":12})", R"({"Level":9,"RankLeaderboard":40,"Variation":7})",
      &error);
  ASSERT_TRUE(merged) << error;
  EXPECT_EQ(game->Level, 9);
  EXPECT_EQ(game->Variation, 2) << "the loaded record keeps its own variation";
  EXPECT_EQ(game->RankLeaderboard, 12);
  // The returned text is the merged object itself as JSON, so what a caller writes out agrees with
  // what is in memory.
  EXPECT_EQ(*merged, game->ToJson());
  EXPECT_TRUE(Log::Contains("[DATA] Game.Scripts.Data.GameData merging!"));
  EXPECT_FALSE(DataManager::Instance()->Merge(RecordTypes::Of<GameData>(), "{}", "garbage", &error));
  RoomCatalogue::ListenToRecords();  // as every start does
  EXPECT_TRUE(DataManager::Instance()->Merge(RecordTypes::Of<RRenData>(), "{}", "{}", &error))
      << "the room catalogue answers outside the rooms screen too: " << error;
  // The hook is static and shared by the whole test program, so it is kept here and put back after
  // the check.
  const auto catalogue = Game::Scripts::Data::RecordServices::RoomsCollectionCount;
  // An empty optional is the answer for "no catalogue", as distinct from a catalogue with zero
  // rooms.
  Game::Scripts::Data::RecordServices::RoomsCollectionCount = [] { return std::optional<int>(); };
  EXPECT_FALSE(DataManager::Instance()->Merge(RecordTypes::Of<RRenData>(), "{}", "{}", &error))
      << "rooms cannot merge without a room catalogue";
  Game::Scripts::Data::RecordServices::RoomsCollectionCount = catalogue;
}

TEST_F(DataManagerTest, PaintAndRoomHelpers) {
  Start();
  RRenData* rooms = DataManager::Get<RRenData>();
  rooms->AddPaint(50, true);
  EXPECT_EQ(rooms->Paint, 50);
  EXPECT_EQ(rooms->ThemedPaint_2, 0) << "outside the theme period paint goes to the rooms only";
  // Negative amounts spend paint: 50 - 20 leaves 30.
  rooms->AddPaint(-20, false);
  EXPECT_EQ(rooms->Paint, 30);
  rooms->AddCrowns(3);
  EXPECT_EQ(rooms->leagueCrowns, 3);
  EXPECT_NE(ReadRecordFile("RRenData").find("\"leagueCrowns\":3"), std::string::npos) << "each change saves";
  EXPECT_TRUE(rooms->IsAllRoomsCompleted(true)) << "true for no rooms";
  EXPECT_FALSE(rooms->IsMaxRoomsUnlocked(true, true)) << "no rooms: not unlocked";
  RoomData done;
  done.Completed = true;
  done.Tasks = {TaskData{1, true, 2, true}};
  rooms->Rooms = {done, done};
  EXPECT_TRUE(rooms->IsMaxRoomsUnlocked(false, false));
  EXPECT_TRUE(rooms->IsEndLeagueOn());
  // Resetting keeps the rooms in the list and clears their progress. CurrentRoom restarts at 1,
  // not 0, and -1 marks a task with no option chosen.
  rooms->ResetRoomData();
  EXPECT_EQ(rooms->CurrentRoom, 1);
  EXPECT_EQ(rooms->Paint, 0);
  EXPECT_FALSE(rooms->Rooms[0].Completed);
  EXPECT_EQ(rooms->Rooms[0].Tasks[0].Option, -1);
  EXPECT_FALSE(rooms->Rooms[0].Tasks[0].goldItem);
  EXPECT_FALSE(rooms->IsEndLeagueActive()) << "no league end date";
}

TEST_F(DataManagerTest, PaintInTheThemedPeriodAndTheRoomCap) {
  Start();
  RRenData* rooms = DataManager::Get<RRenData>();
  // Themed paint needs both this switch and the theme period on the record; the previous test has
  // neither and its paint goes to the rooms only.
  ABTestManager::RRenConfigs.Themed2 = true;
  rooms->InThemePeriod_2 = true;
  // The paint goes to the themed room while that is active and unfinished, otherwise to the rooms.
  // `both` adds the other target as well, except that a finished themed room takes nothing, so the
  // last case gives 10 and 0.
  struct Case {
    bool active, done, both;
    int paint, themedPaint;
  } cases[] = {
      {true, false, false, 0, 10},   // renovating the themed room: paint goes there
      {true, false, true, 10, 10},   // ... and to the rooms too when both
      {false, false, true, 10, 10},  // themed room not active: rooms, and the themed room when both
      {false, false, false, 10, 0},
      {true, true, true, 10, 0},  // themed room finished
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.active << c.done << c.both);
    // Zeroed in each pass, so the expected values are the effect of one AddPaint(10) and not a
    // running sum.
    rooms->Paint = 0;
    rooms->ThemedPaint_2 = 0;
    rooms->ThemedRoomActive_2 = c.active;
    rooms->ThemedRoomDone_2 = c.done;
    rooms->AddPaint(10, c.both);
    EXPECT_EQ(rooms->Paint, c.paint);
    EXPECT_EQ(rooms->ThemedPaint_2, c.themedPaint);
  }
  RoomData done;
  done.Completed = true;
  rooms->Rooms = {done};
  rooms->ThemedRoomActive_2 = true;
  rooms->ThemedRoomDone_2 = false;
  // With the one normal room finished and the themed room not, the first arguments work in
  // opposite directions: true makes IsMaxRoomsUnlocked disregard the themed room, but makes
  // IsAllRoomsCompleted include it.
  EXPECT_FALSE(rooms->IsMaxRoomsUnlocked(false, false)) << "themed mode needs a finished themed room";
  EXPECT_TRUE(rooms->IsMaxRoomsUnlocked(true, false));
  EXPECT_FALSE(rooms->IsAllRoomsCompleted(true));
  EXPECT_TRUE(rooms->IsAllRoomsCompleted(false));
  ABTestManager::RRenConfigs.CapPaint = false;
  EXPECT_FALSE(rooms->IsMaxRoomsUnlocked(true, false)) << "no cap: never unlocked";
  EXPECT_TRUE(rooms->IsEndLeagueOn()) << "whatever the configuration";
  // The configuration is static, so CapPaint and Themed2 would otherwise stay changed for the
  // tests that follow.
  ABTestManager::ResetConfigs();
}

TEST_F(DataManagerTest, ADeviceIdThatIsNotAGuidIsReplacedBeforeItNamesAFolder) {
  // The id becomes part of a folder name, and the slashes and dots in this one would lead out of
  // the data folder.
  Prefs::SetString("nakama.login_state", R"({"DeviceID":"../../etc"})");
  NakamaLoginState state;
  state.Init();
  EXPECT_TRUE(engine::Guid::IsGuid(state.DeviceID()));
  EXPECT_TRUE(Log::Contains("not a GUID"));
  // Init stores the new id at once; otherwise each start would make another one and open another
  // empty profile.
  EXPECT_NE(Prefs::GetString("nakama.login_state").find(state.DeviceID()), std::string::npos);
  Prefs::SetString("nakama.login_state", "{broken");
  NakamaLoginState other;
  other.Init();
  EXPECT_TRUE(engine::Guid::IsGuid(other.DeviceID()));
  // A separate object that shares nothing with `other` except the stored preference, so equal ids
  // prove that the replacement was saved and read back.
  NakamaLoginState again;
  again.Init();
  EXPECT_EQ(again.DeviceID(), other.DeviceID()) << "a good id is kept";
  EXPECT_TRUE(Log::Contains("Loaded device id: " + NakamaLoginState::Masked(other.DeviceID())));
}

}  // namespace
