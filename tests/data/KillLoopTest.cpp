#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
  bool StartAndKill(const fs::path& data, std::chrono::microseconds delay) {
    pid_t pid = Spawn(program, data, 30);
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

  fs::path program;
  std::string backend;
  TempDir dir;
  int folders = 0;
};

TEST_F(KillLoopTest, FreshFoldersGetTheFirstLaunchCoinsExactlyOnce) { Run(false, 40, 4, 250, 0); }

TEST_F(KillLoopTest, RichFoldersKeepTheirCoinsAndLevel) { Run(true, 16, 4, 777, 12); }

}  // namespace
