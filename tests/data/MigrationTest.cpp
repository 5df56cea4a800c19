/*
 * Exercises two start-up migrations of local save data: old preference counters copied into the
 * data records, and plain JSON record files rewritten as Base64. A test seeds preferences or
 * files, then either brings up the whole DataManager through Start() or calls the file migration
 * directly with the device id. Each migration leaves a preference key behind as its done flag, so
 * seeding has to come before the start, and several tests set or delete a flag to choose which
 * migration acts. Restart() followed by Start() plays a second launch over the same stored data.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/EncryptionMigration.h"
#include "data/GameData.h"
#include "data/NakamaLoginState.h"
#include "data/SkinsData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Base64.h"
#include "support/EngineTest.h"

using namespace Game::Scripts::Data;
using engine::DataFolder;
using engine::Prefs;

namespace {

constexpr const char* kDevice = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

class MigrationTest : public EngineTest {
 protected:
  // The device id is fixed before a test body runs, so the folder that File() names is the one the
  // started managers read.
  void SetUp() override {
    EngineTest::SetUp();
    NakamaLoginState().SetDeviceID(kDevice);
  }
  static std::string File(const char* type) { return std::string("NakamaLocal_") + kDevice + "/" + type + ".data"; }
  static void WriteFile(const char* type, const std::string& text) {
    DataFolder::CreateDirectory(std::string("NakamaLocal_") + kDevice);
    DataFolder::WriteAllText(File(type), text);
  }
  // ASSERT_TRUE returns from this helper only; after a failed start the calling test still goes on
  // to its own checks.
  void Start() {
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>()->Init();
    app().StepUntil([] { return DataManager::IsInitComplete(); }, 1);
    ASSERT_TRUE(DataManager::IsInitComplete());
  }
};

TEST_F(MigrationTest, UpgradeFromPreferencesCopiesTheOldCounters) {
  // The values all differ, so a counter copied into the wrong field shows up. Names do not always
  // match: BombCounter lands in Boom, ColorCounter in Shuffle and PastRankLeaderboard in
  // RankLeaderboard.
  Prefs::SetInt("Gold", 730);
  Prefs::SetInt("BombCounter", 2);
  Prefs::SetInt("RocketCounter", 3);
  Prefs::SetInt("ColorCounter", 4);
  Prefs::SetInt("LevelNumber", 41);
  Prefs::SetInt("PiggyBankCoins", 55);
  Prefs::SetInt("CollectiblesCount", 6);
  Prefs::SetInt("PastRankLeaderboard", 17);
  for (int skin : {3, 105, 209, 11, 110}) Prefs::SetInt("PlayerSkinUnlock_" + std::to_string(skin), 1);
  // The entry exists but holds 0, and skin 0 must not appear in the unlocked list.
  Prefs::SetInt("PlayerSkinUnlock_0", 0);
  Start();
  EconomyData* economy = DataManager::Get<EconomyData>();
  EXPECT_EQ(economy->Coins, 730);
  EXPECT_EQ(economy->Boom, 2);
  EXPECT_EQ(economy->Rocket, 3);
  EXPECT_EQ(economy->Shuffle, 4);
  GameData* game = DataManager::Get<GameData>();
  EXPECT_EQ(game->Level, 41);
  EXPECT_EQ(game->PiggyBankCoins, 55);
  EXPECT_EQ(game->CollectiblesCount, 6);
  EXPECT_EQ(game->RankLeaderboard, 17);
  EXPECT_EQ(DataManager::Get<SkinsData>()->SkinsUnlockedIds, (std::vector<int>{3, 105, 209}))
      << "skins 11 and 110 are never read";
}

TEST_F(MigrationTest, RunsOnceAndAnAlreadyListedSkinIsListedTwice) {
  // Base64 text together with the file flag leaves only the preference copy to act: the list
  // starts as [3] and the entry for skin 3 appends a second 3.
  WriteFile("SkinsData", engine::Base64::Encode(R"({"SkinsUnlockedIds":[3]})"));
  Prefs::SetString("EncryptionMigrationDone", "");
  Prefs::SetInt("PlayerSkinUnlock_3", 1);
  Start();
  EXPECT_EQ(DataManager::Get<SkinsData>()->SkinsUnlockedIds, (std::vector<int>{3, 3}));
  Restart();
  Start();
  EXPECT_EQ(DataManager::Get<SkinsData>()->SkinsUnlockedIds, (std::vector<int>{3, 3})) << "the flag stops a rerun";
}

TEST_F(MigrationTest, ALostFlagDoesNotWipeCoinsOrLevel) {
  Start();
  DataManager::Get<EconomyData>()->Coins = 900;
  // Both records must be saved before Restart(), because the second start reads what was stored.
  DataManager::Get<EconomyData>()->Save();
  DataManager::Get<GameData>()->Level = 80;
  DataManager::Get<GameData>()->RankLeaderboard = 4;
  DataManager::Get<GameData>()->Save();
  Restart();
  Prefs::DeleteKey("NakamaMigrationDone");  // lost, while the old entries are long gone
  Start();
  EXPECT_EQ(DataManager::Get<EconomyData>()->Coins, 900);
  EXPECT_EQ(DataManager::Get<GameData>()->Level, 80);
  EXPECT_EQ(DataManager::Get<GameData>()->RankLeaderboard, 4);
  EXPECT_TRUE(engine::Log::Contains("migration flag missing"));
  EXPECT_TRUE(Prefs::HasKey("NakamaMigrationDone"));
}

TEST_F(MigrationTest, PlainJsonFilesBecomeBase64OnceAndRoomFilesAreLeftAlone) {
  const std::string game = R"({"Level":12,"Variation":1})";
  const std::string rooms = R"({"Paint":3})";
  WriteFile("GameData", game);
  WriteFile("RRenData", rooms);
  WriteFile("EconomyData", "{not a record");
  EncryptionMigration().CheckMigration(kDevice);
  EXPECT_EQ(DataFolder::ReadAllText(File("GameData")), engine::Base64::Encode(game));
  EXPECT_EQ(DataFolder::ReadAllText(File("RRenData")), rooms);
  EXPECT_EQ(DataFolder::ReadAllText(File("EconomyData")), "{not a record") << "a file that fails the test parse stays";
  EXPECT_TRUE(Prefs::HasKey("EncryptionMigrationDone"));
  // Without the flag the second call goes through the files again; with it, the check below would
  // pass merely because nothing ran.
  Prefs::DeleteKey("EncryptionMigrationDone");
  EncryptionMigration().CheckMigration(kDevice);
  EXPECT_EQ(DataFolder::ReadAllText(File("GameData")), engine::Base64::Encode(game)) << "Base64 text is not re-encoded";
}

TEST_F(MigrationTest, FirstInstallOnlySetsTheFileFlag) {
  EncryptionMigration().CheckMigration(kDevice);
  EXPECT_TRUE(Prefs::HasKey("EncryptionMigrationDone"));
  // The fallback "x" tells a stored empty string from a missing key.
  EXPECT_EQ(Prefs::GetString("EncryptionMigrationDone", "x"), "");
  EXPECT_FALSE(DataFolder::Exists(std::string("NakamaLocal_") + kDevice));
}

TEST_F(MigrationTest, MigratedPlainFileIsReadByTheSaveManager) {
  WriteFile("GameData", R"({"Level":12})");
  // The preference copy is marked done, which leaves the plain file to the file migration during
  // Start().
  Prefs::SetString("NakamaMigrationDone", "");
  Start();
  EXPECT_EQ(DataManager::Get<GameData>()->Level, 12);
}

}  // namespace
