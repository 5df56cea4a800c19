#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/NakamaLoginState.h"
#include "engine/core/App.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Base64.h"
#include "support/BuiltProgram.h"
#include "support/TempDir.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The program started on a data folder, offline (its backend is a closed port).
pid_t Spawn(const fs::path& program, const fs::path& data, double seconds) {
  return BuiltProgram::Spawn(program.string(),
                             {"--headless", "--data", data.string(), "--seconds", std::to_string(seconds)},
                             "/dev/null", "/dev/null", environ);
}

// The bot plays the saga through the menu, buying a coin pack before each play.
pid_t SpawnSaga(const fs::path& program, const fs::path& data, int plays) {
  return BuiltProgram::Spawn(program.string(),
                             {"--headless", "--autoplay", "--levels", std::to_string(plays), "--buy", "coin200",
                              "--data", data.string()},
                             "/dev/null", "/dev/null", environ);
}

// A player's game killed (kill -9) at random moments of its start, again and again, then
// started cleanly: nothing earned is lost or doubled, one profile, no temporary files left.
class KillLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program = BuiltProgram::Path();
    if (program.empty()) GTEST_SKIP() << "the orbilune program is not built next to the tests";
    // A closed port: every login and time request fails at once, as offline.
    nlohmann::json settings = {{"host", "127.0.0.1"}, {"port", 9}, {"timeServerScheme", "http"},
                               {"timeServerHost", "127.0.0.1"}, {"timeServerPort", 9}, {"requestTimeoutSeconds", 1}};
    backend = settings.dump();
  }

  fs::path NewFolder(bool rich) {
    fs::path data = dir.path() / ("data-" + std::to_string(folders++));
    fs::create_directories(data);
    std::ofstream(data / "backend.json") << backend;
    if (!rich) return data;
    constexpr const char* kDevice = "0f8fad5b-d9cb-469f-a165-70867728950e";
    {
      engine::App app({.virtualTime = true, .dataFolder = data.string()});
      NakamaLoginState().SetDeviceID(kDevice);
      engine::Prefs::SetString("NakamaMigrationDone", "");
      engine::Prefs::SetString("EncryptionMigrationDone", "");
      engine::Prefs::SetInt("SeedingCoins", 1);
    }
    fs::path folder = data / (std::string("NakamaLocal_") + kDevice);
    fs::create_directories(folder);
    std::ofstream(folder / "EconomyData.data") << engine::Base64::Encode(R"({"Coins":777,"Boom":2})");
    std::ofstream(folder / "GameData.data") << engine::Base64::Encode(R"({"Level":12,"Energy":400})");
    return data;
  }

  // Starts the program and kills it after `delay`; false when it could not be started.
  bool StartAndKill(const fs::path& data, std::chrono::microseconds delay, bool saga = false) {
    pid_t pid = saga ? SpawnSaga(program, data, 3) : Spawn(program, data, 30);
    if (pid < 0) return false;
    std::this_thread::sleep_for(delay);  // real time: the moment of a real kill
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return true;
  }
  bool CleanStart(const fs::path& data) {
    pid_t pid = Spawn(program, data, 3);
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  struct Outcome {
    int profileFolders = 0;
    std::vector<std::string> temporaryFiles;
    std::optional<int> coins, level;
  };
  static std::optional<int> Field(const fs::path& file, const char* name) {
    if (!fs::exists(file)) return std::nullopt;
    std::optional<std::string> json = engine::Base64::Decode(BuiltProgram::ReadFile(file));
    if (!json) return std::nullopt;
    nlohmann::json record = nlohmann::json::parse(*json, nullptr, false);
    if (!record.is_object() || !record.contains(name) || !record[name].is_number_integer()) return std::nullopt;
    return record[name].get<int>();
  }
  static Outcome Look(const fs::path& data) {
    Outcome out;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      std::string name = entry.path().filename().string();
      if (name.find(".tmp-") != std::string::npos) out.temporaryFiles.push_back(name);
      if (entry.is_directory() && name.rfind("NakamaLocal_", 0) == 0) {
        ++out.profileFolders;
        out.coins = Field(entry.path() / "EconomyData.data", "Coins");
        out.level = Field(entry.path() / "GameData.data", "Level").value_or(0);
      }
    }
    return out;
  }

  void Run(bool rich, int folderCount, int killsPerFolder, int expectedCoins, int expectedLevel) {
    std::mt19937 rng(rich ? 12 : 34);
    // Most of a start happens in its first 150 ms; a few kills land later.
    std::uniform_int_distribution<int> micros(0, 150'000);
    for (int f = 0; f < folderCount; ++f) {
      fs::path data = NewFolder(rich);
      for (int k = 0; k < killsPerFolder; ++k) ASSERT_TRUE(StartAndKill(data, std::chrono::microseconds(micros(rng))));
      ASSERT_TRUE(CleanStart(data)) << data;
      Outcome seen = Look(data);
      SCOPED_TRACE(data.string());
      EXPECT_EQ(seen.profileFolders, 1);
      EXPECT_TRUE(seen.temporaryFiles.empty()) << seen.temporaryFiles.front();
      EXPECT_EQ(seen.coins, expectedCoins) << "never lost, never doubled";
      EXPECT_EQ(seen.level, expectedLevel);
    }
  }

  static nlohmann::json Record(const fs::path& data, const char* name) {
    for (const auto& entry : fs::directory_iterator(data)) {
      if (!entry.is_directory() || entry.path().filename().string().rfind("NakamaLocal_", 0) != 0) continue;
      std::optional<std::string> json = engine::Base64::Decode(BuiltProgram::ReadFile(entry.path() / name));
      if (json) return nlohmann::json::parse(*json, nullptr, false);
    }
    return nlohmann::json();
  }

  fs::path program;
  std::string backend;
  TempDir dir;
  int folders = 0;
};

TEST_F(KillLoopTest, FreshFoldersGetTheFirstLaunchCoinsExactlyOnce) { Run(false, 40, 4, 250, 0); }

TEST_F(KillLoopTest, RichFoldersKeepTheirCoinsAndLevel) { Run(true, 16, 4, 777, 12); }

// The saga played through the menu with a coin pack bought before each play, killed at random
// moments of its plays and purchases, then played cleanly: every purchase the ledger took is
// paid once with its count, the coins agree with the logged transactions, nothing is left
// half-granted, one profile, no temporary files.
TEST_F(KillLoopTest, ASagaWithPurchasesPaysEachPurchaseOnce) {
  constexpr int kFirstLaunchCoins = 250, kKills = 5;
  constexpr int kFirstLaunchPlacement = 17, kShopPlacement = 0, kCoinsItem = 3;
  std::mt19937 rng(56);
  // Three plays with their purchases take about half a second.
  std::uniform_int_distribution<int> micros(0, 500'000);
  for (int f = 0; f < 2; ++f) {
    fs::path data = NewFolder(false);
    for (int k = 0; k < kKills; ++k) ASSERT_TRUE(StartAndKill(data, std::chrono::microseconds(micros(rng)), true));
    // A kill between a purchase's journal entry and its credit leaves the entry for the next
    // menu to finish: one start without plays finishes it, so the figures below are the clean
    // run's own (its purchases, its logged changes).
    ASSERT_TRUE(CleanStart(data)) << data;
    auto creditedIds = [&data] {
      std::vector<std::string> ids;
      nlohmann::json ledger = Record(data, "EconomyData.data");
      if (!ledger.is_object()) return ids;
      for (const auto& id : ledger.value("CreditedPurchases", nlohmann::json::array())) {
        if (id.get<std::string>().rfind("desktop-", 0) == 0) ids.push_back(id.get<std::string>());
      }
      return ids;
    };
    const size_t boughtBefore = creditedIds().size();
    const int coinsBefore = Look(data).coins.value_or(-1);
    const auto logBefore = fs::exists(data / "analytics.jsonl") ? fs::file_size(data / "analytics.jsonl") : 0;
    pid_t pid = SpawnSaga(program, data, 3);
    int status = 0;
    ASSERT_TRUE(pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    SCOPED_TRACE(data.string());
    Outcome seen = Look(data);
    EXPECT_EQ(seen.profileFolders, 1);
    EXPECT_TRUE(seen.temporaryFiles.empty()) << seen.temporaryFiles.front();
    EXPECT_GE(seen.level.value_or(0), 3) << "the clean run alone won three levels";

    nlohmann::json ledger = Record(data, "EconomyData.data");
    ASSERT_TRUE(ledger.is_object());
    std::vector<std::string> credited = creditedIds();
    const int bought = static_cast<int>(credited.size());
    EXPECT_EQ(credited.size() - boughtBefore, 3u) << "the clean run's three purchases, each credited";
    std::sort(credited.begin(), credited.end());
    EXPECT_EQ(std::unique(credited.begin(), credited.end()), credited.end()) << "no purchase credited twice";
    EXPECT_TRUE(ledger.value("PendingGrants", nlohmann::json::array()).empty());
    EXPECT_TRUE(ledger.value("PendingPurchases", nlohmann::json::array()).empty());

    // The logged coin transactions. Each shows the balance after it; a kill between a save and
    // its log line leaves one change unlogged (a break in that chain), nothing else does. Each
    // purchase credited was logged (inside the purchase's write, before it is saved), and a
    // purchase logged but not credited was cut by a kill before its write.
    int breaks = 0, purchasesLogged = 0, balance = 0, cleanChange = 0, cleanPurchases = 0;
    bool cleanStarted = false;
    std::ifstream log(data / "analytics.jsonl");
    for (std::string line; std::getline(log, line);) {
      const bool clean = static_cast<uintmax_t>(log.tellg()) > logBefore;
      nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
      if (!event.is_object() || event.value("event", "") != "item_transaction") continue;
      const nlohmann::json& t = event["data"];
      if (t["item"].value("itemName", -1) != kCoinsItem) continue;
      const int units = static_cast<int>(t.value("nbUnits", 0.0));
      const int after = static_cast<int>(t.value("balance", -1.0));
      const int change = t.value("transactionType", 0) == 0 ? units : -units;
      if (after != balance + change) ++breaks;
      if (t.value("placement", -1) == kShopPlacement) ++purchasesLogged;
      if (clean) {
        // The run that was not killed: its changes are all logged, from the balance it started on.
        if (!cleanStarted) {
          EXPECT_EQ(after - change, coinsBefore);
        }
        cleanStarted = true;
        cleanChange += change;
        cleanPurchases += t.value("placement", -1) == kShopPlacement ? 1 : 0;
      }
      if (t.value("placement", -1) == kFirstLaunchPlacement) {
        EXPECT_EQ(units, kFirstLaunchCoins);
      }
      balance = after;
    }
    EXPECT_EQ(seen.coins, balance) << "the clean run's last logged balance is the one kept";
    EXPECT_EQ(seen.coins, coinsBefore + cleanChange) << "the clean run's coins are its logged changes";
    EXPECT_EQ(cleanPurchases, 3);
    EXPECT_LE(breaks, kKills) << "only a kill leaves a change unlogged";
    EXPECT_GE(purchasesLogged, bought);
    EXPECT_LE(purchasesLogged, bought + kKills);
    {
      engine::App app({.virtualTime = true, .dataFolder = data.string()});
      EXPECT_EQ(engine::Prefs::GetInt("playerPassDefult", 0), bought) << "each purchase counted once";
    }
  }
}

}  // namespace
