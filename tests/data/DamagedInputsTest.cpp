/*
 * Builds a known profile in a real folder, changes its files while no App exists, then starts the
 * save manager and compares the loaded records, the log and the files left behind. The order
 * matters: SetUp stores the preferences through a running App, drops it and only then writes the
 * records, and Start opens a new App on the same folder. The table test repeats this whole cycle
 * for each kind of damage. The other tests use the same profile for leftover temporary saves, file
 * modes and a folder that cannot be written.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/NakamaLoginState.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Base64.h"
#include "support/TempDir.h"

using namespace Game::Scripts::Data;
using engine::DataFolder;
using engine::Log;
using engine::Prefs;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDevice = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Must match the folder name the manager derives from the device id, because the tests write
// records there directly.
const std::string kFolder = std::string("NakamaLocal_") + kDevice;

// The value is pasted in as raw JSON text, so a case can pass a quoted "777", -40 or 99999999999
// as easily as a proper number. Game does the same for the level.
std::string Economy(const std::string& coins) {
  return R"({"Coins":)" + coins + R"(,"Boom":3,"Rocket":2,"Shuffle":1,"PreGameRocket":0,"preGameBoom":0,"preGameClearColor":0})";
}
std::string Game(const std::string& level) { return R"({"Level":)" + level + R"(,"PiggyBankCoins":40,"Energy":400})"; }

// Goes round DataFolder to plant exact bytes; binary mode keeps zero bytes and line ends as they
// are.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A rich profile (777 coins, level 12) on a real data folder, damaged in one way per case
// while the game is not running, then started the way the program starts its save manager.
class DamagedInputsTest : public ::testing::Test {
 public:  // the damage of each case is applied through the fixture
  void SetUp() override {
    Log::Clear();
    Launch();
    NakamaLoginState().SetDeviceID(kDevice);
    Prefs::SetString("NakamaMigrationDone", "");
    Prefs::SetString("EncryptionMigrationDone", "");
    Prefs::SetInt("SeedingCoins", 1);
    app_.reset();
    WriteRecord("EconomyData", Economy("777"));
    WriteRecord("GameData", Game("12"));
  }
  // Also called by hand in the table test, where the App has to be gone before its folder is
  // replaced.
  void TearDown() override { app_.reset(); }

  // The new App is constructed before the assignment destroys an old one, so app_ must be empty on
  // entry or two Apps would share the folder for a moment. SetUp leaves it empty for this reason.
  void Launch() { app_ = std::make_unique<engine::App>(engine::AppOptions{.virtualTime = true, .dataFolder = dir_->str()}); }
  fs::path Path(const std::string& relative) const { return dir_->path() / relative; }
  fs::path RecordPath(const char* type) const { return Path(kFolder + "/" + type + ".data"); }
  // A record on disk is Base64 around JSON. Damage passed through here sits in the JSON, inside a
  // valid encoding; WriteFile on the same path damages the encoding itself.
  void WriteRecord(const char* type, const std::string& json) {
    fs::create_directories(Path(kFolder));
    WriteFile(RecordPath(type), engine::Base64::Encode(json));
  }
  // Starts the game on the damaged folder; the records it loaded.
  void Start() {
    // Cleared before the launch, so messages logged while the App opens its preferences count as
    // part of this start too.
    Log::Clear();
    Launch();
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>()->Init();
    ASSERT_TRUE(app_->StepUntil([] { return DataManager::IsInitComplete(); }, 1));
  }
  // Something that ends in ".corrupt" (or ".corrupt-N") sits beside `path`.
  static bool KeptAside(const fs::path& path) {
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
      std::string name = entry.path().filename().string();
      // With position 0, rfind can match only at the start of the name, which makes this a prefix
      // test: "GameData.data.corrupt-1" counts for GameData.data.
      if (name.rfind(path.filename().string() + ".corrupt", 0) == 0) return true;
    }
    return false;
  }
  static std::string Names(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
  }

  // A pointer, so that each pass of the table test can swap in an empty folder. Declared before
  // app_, so app_ is destroyed first and does not outlive its folder.
  std::unique_ptr<TempDir> dir_ = std::make_unique<TempDir>();
  std::unique_ptr<engine::App> app_;
};

struct Damage {
  const char* name;
  std::function<void(DamagedInputsTest&)> apply;
  std::string logLine;  // what the log must say
  int coins;            // what the player keeps
  int level;
  // Null skips the check, for cases where the damaged item is not a file inside the records
  // folder.
  const char* asideOf = nullptr;  // relative path that must have been kept aside
};

TEST_F(DamagedInputsTest, EachDamageIsLoggedAndThePlayerKeepsWhatTheFileStillHolds) {
  auto record = [](const char* type, std::string json) {
    // Captured by value, since the lambda runs long after the helper's parameters are gone.
    return [type, json](DamagedInputsTest& t) { t.WriteRecord(type, json); };
  };
  auto raw = [](const char* type, std::string bytes) {
    return [type, bytes](DamagedInputsTest& t) { WriteFile(t.RecordPath(type), bytes); };
  };
  const std::string economyFile = kFolder + "/EconomyData.data";
  const std::string gameFile = kFolder + "/GameData.data";
  // A record that parses as an object loses just its bad field, while one that does not falls back
  // to defaults whole. The truncated record stops after {"Coins":777,"Boom": and still gives 0
  // coins, although the 777 can be read. Numbers too large for 32 bits become 2147483647 instead
  // of wrapping or resetting. Damage to one record leaves the other alone, hence 12 or 777 in the
  // other column.
  const Damage cases[] = {
      {"mistyped coins", record("EconomyData", Economy("\"777\"")),
       "field \"Coins\": expected a whole number, not string; the default is used in " + economyFile, 0, 12,
       "EconomyData.data"},
      {"mistyped level", record("GameData", Game("true")), "field \"Level\": expected a whole number, not boolean", 777,
       0, "GameData.data"},
      {"level as a fraction", record("GameData", Game("12.5")), "field \"Level\": expected a whole number, not 12.5",
       777, 0, "GameData.data"},
      {"negative coins", record("EconomyData", Economy("-40")), "field \"Coins\": -40 is below 0; set to 0", 0, 12,
       "EconomyData.data"},
      {"negative level", record("GameData", Game("-3")), "field \"Level\": -3 is below 0; set to 0", 777, 0,
       "GameData.data"},
      {"coins past 32 bits", record("EconomyData", Economy("99999999999")),
       "field \"Coins\": 99999999999 does not fit in 32 bits; set to 2147483647", 2147483647, 12, "EconomyData.data"},
      {"huge level in floating point", record("GameData", Game("1e300")), "does not fit in 32 bits; set to 2147483647",
       777, 2147483647, "GameData.data"},
      {"truncated record", record("EconomyData", Economy("777").substr(0, 20)),
       "[DATA] Game.Scripts.Data.EconomyData json parse error\n", 0, 12, "EconomyData.data"},
      {"not an object", record("GameData", "[12]"), "expected an object in " + gameFile, 777, 0, "GameData.data"},
      {"random bytes", raw("EconomyData", std::string("\x8f\x00\xff\x13garbage\x01", 12)),
       "The input is not a valid Base-64 string.", 0, 12, "EconomyData.data"},
      {"empty record file", raw("GameData", ""), "Local file " + gameFile + " is empty; set aside as " + gameFile +
       ".corrupt", 777, 0, "GameData.data"},
      {"a folder where the record file belongs",
       [](DamagedInputsTest& t) {
         // The file has to go first, since no folder can be created under the name of an existing
         // file.
         fs::remove(t.RecordPath("EconomyData"));
         fs::create_directories(t.RecordPath("EconomyData") / "inner");
       },
       "Local file " + economyFile + " is a folder, not a record; set aside as " + economyFile + ".corrupt", 0, 12,
       "EconomyData.data"},
      {"a file where the records folder belongs",
       [](DamagedInputsTest& t) {
         // Both records go with the folder, so this is the one case that expects 0 coins and level
         // 0 together.
         fs::remove_all(t.Path(kFolder));
         WriteFile(t.Path(kFolder), "not a folder");
       },
       "The records folder " + kFolder + " is a file; set aside as " + kFolder + ".corrupt", 0, 0, nullptr},
      {"damaged preference store",
       [](DamagedInputsTest& t) { WriteFile(t.Path("prefs.sqlite"), std::string(4096, '\x5a')); },
       "recovered device id " + NakamaLoginState::Masked(kDevice) + " from nakama.device_id", 777, 12, nullptr},
      {"empty preference store", [](DamagedInputsTest& t) { WriteFile(t.Path("prefs.sqlite"), ""); },
       "recovered device id " + NakamaLoginState::Masked(kDevice) + " from nakama.device_id", 777, 12, nullptr},
      {"unopenable preference store",
       [](DamagedInputsTest& t) {
         // A folder with something in it can neither be opened as a database file nor be deleted
         // by a plain remove.
         fs::remove(t.Path("prefs.sqlite"));
         fs::create_directories(t.Path("prefs.sqlite") / "x");
       },
       "recovered device id " + NakamaLoginState::Masked(kDevice) + " from nakama.device_id", 777, 12, nullptr},
      {"preferences and id file both lost (an older installation)",
       [](DamagedInputsTest& t) {
         // The id now survives only in the name of the records folder. Getting 777 and 12 back
         // shows that the folder was found again and no new profile was begun.
         fs::remove(t.Path("prefs.sqlite"));
         fs::remove(t.Path("nakama.device_id"));
       },
       "recovered device id " + NakamaLoginState::Masked(kDevice) + " from its record folder NakamaLocal_" +
           NakamaLoginState::Masked(kDevice), 777, 12, nullptr},
      {"damaged id file, good preferences", [](DamagedInputsTest& t) { WriteFile(t.Path("nakama.device_id"), "{\"Dev"); },
       "Loaded device id: " + NakamaLoginState::Masked(kDevice), 777, 12, nullptr},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework runs SetUp and TearDown once around the whole test, so each case repeats them
    // here to begin from an undamaged profile. Replacing dir_ deletes the previous folder.
    TearDown();
    dir_ = std::make_unique<TempDir>();
    SetUp();
    c.apply(*this);
    Start();
    // The streamed part is evaluated only when the check fails, so the whole log is gathered just
    // for a failure message.
    EXPECT_TRUE(Log::Contains(c.logLine)) << "log:\n" << [] {
      std::string all;
      for (const auto& e : Log::Entries()) all += e.message + "\n";
      return all;
    }();
    // An ASSERT that fails inside Start leaves only Start, so the pointer is checked here before
    // it is used.
    ASSERT_NE(DataManager::Get<EconomyData>(), nullptr);
    EXPECT_EQ(DataManager::Get<EconomyData>()->Coins, c.coins);
    EXPECT_EQ(DataManager::Get<GameData>()->Level, c.level);
    if (c.asideOf) {
      EXPECT_TRUE(KeptAside(Path(kFolder + "/" + c.asideOf))) << "the damaged item is kept";
    }
    // The other fields of a record with one bad field are kept.
    if (c.coins == 0 && c.level == 12 && std::string(c.name).find("coins") != std::string::npos) {
      // Reached by "mistyped coins" and "negative coins". The truncated record also ends at 0
      // coins, but it is lost as a whole and its name keeps it out.
      EXPECT_EQ(DataManager::Get<EconomyData>()->Boom, 3);
    }
    // One profile: the records stay in the one folder of the one device id.
    int folders = 0;
    // A second folder would mean that a new device id had been made and the old profile left
    // behind. Folders set aside are not counted.
    for (const auto& entry : fs::directory_iterator(dir_->path())) {
      std::string name = entry.path().filename().string();
      folders += entry.is_directory() && name.rfind("NakamaLocal_", 0) == 0 && name.find(".corrupt") == std::string::npos;
    }
    EXPECT_LE(folders, 1);
    // And the next save lands in the file again.
    DataManager::Get<EconomyData>()->Coins = 5;
    DataManager::Get<EconomyData>()->Save();
    // Where a folder took the place of the record or a file that of its parent, this shows that
    // the path is free for saves again.
    EXPECT_TRUE(fs::is_regular_file(RecordPath("EconomyData")));
    EXPECT_FALSE(Log::Contains("Failed to save to local"));
  }
}

TEST_F(DamagedInputsTest, InterruptedSavesAreFinishedWhenCompleteAndDroppedWhenCut) {
  const std::string complete = engine::Base64::Encode(Economy("1027"));
  WriteFile(Path(kFolder + "/EconomyData.data.tmp-99999999-0"), complete);
  // Twelve Base64 characters decode without error to the nine bytes {"Level": so a valid encoding
  // alone does not prove a save complete; the JSON inside has to be whole too.
  WriteFile(Path(kFolder + "/GameData.data.tmp-99999999-1"), engine::Base64::Encode(Game("13")).substr(0, 12));
  WriteFile(Path("nakama.device_id.tmp-99999999-2"), "{\"Devi");
  Start();
  EXPECT_EQ(DataManager::Get<EconomyData>()->Coins, 1027) << "a complete save replaces the older file";
  EXPECT_EQ(DataManager::Get<GameData>()->Level, 12) << "a cut save leaves the older file";
  EXPECT_TRUE(Log::Contains("Finished a save that was cut short: " + kFolder + "/EconomyData.data.tmp-99999999-0"));
  EXPECT_TRUE(Log::Contains("Removed the unfinished save " + kFolder + "/GameData.data.tmp-99999999-1"));
  // Both levels are searched, because the leftover of the id file lies beside the records folder
  // and not in it.
  for (const fs::path& dir : {dir_->path(), Path(kFolder)}) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
  }
}

TEST_F(DamagedInputsTest, TheDataFolderAndEveryFileInItAreTheOwnersOnly) {
  // Removed so that CreatePrivateFolder makes the folder itself and its mode can be judged. This
  // also discards the profile from SetUp, which is why the device id is set again.
  fs::remove_all(dir_->path());
  std::string error;
  ASSERT_TRUE(DataFolder::CreatePrivateFolder(dir_->str(), &error)) << error;
  Launch();
  NakamaLoginState().SetDeviceID(kDevice);
  Prefs::Save();
  app_.reset();
  Start();
  // One write by each route, a record, an appended log and the preferences, so that the walk below
  // meets files made by all three.
  DataManager::Get<EconomyData>()->Save();
  DataFolder::AppendText("events.log", "x\n");
  Prefs::SetInt("x", 1);
  Prefs::Save();
  auto mode = [](const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // Drops the file type bits, leaving the permissions to compare with 0700 and 0600.
    return st.st_mode & 0777;
  };
  EXPECT_EQ(mode(dir_->path()), 0700u);
  for (const auto& entry : fs::recursive_directory_iterator(dir_->path())) {
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(mode(entry.path()), entry.is_directory() ? 0700u : 0600u);
  }
}

TEST_F(DamagedInputsTest, AReadOnlyRecordsFolderReportsOneTruth) {
  Start();
  // Root writes into read-only folders; nobody writes under /proc.
  bool root = ::geteuid() == 0;
  if (root) {
    DataFolder::SetRoot("/proc/self/no-such-folder");
  } else {
    // Reading and entering the folder still work, but no file can be created in it. This comes
    // after Start, so the records are already loaded and only the save meets the obstacle.
    fs::permissions(Path(kFolder), fs::perms::owner_read | fs::perms::owner_exec);
  }
  Log::Clear();
  DataManager::Get<EconomyData>()->Coins = 900;
  DataManager::Get<EconomyData>()->Save();
  // Root and permissions are restored before the checks, so the temporary folder can be deleted
  // however they turn out.
  if (root) DataFolder::SetRoot(dir_->str());
  fs::permissions(Path(kFolder), fs::perms::owner_all);
  EXPECT_TRUE(Log::Contains("Failed to save to local: EconomyData"));
  EXPECT_FALSE(Log::Contains("EconomyData saved to NakamaStorage")) << "nothing was saved anywhere";
}

}  // namespace
