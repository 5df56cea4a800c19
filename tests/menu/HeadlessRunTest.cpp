/*
 * Starts the built program as a separate process on a temporary data folder and judges it by its
 * exit status, its log and the files it leaves. A test first points the program at a closed port
 * or a fake server, runs it for some seconds, and only then opens the folder with the game's own
 * services to read the result. The runs within a test share the folder, so a second run acts as a
 * returning player.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "support/BuiltProgram.h"
#include "support/ClosedPort.h"
#include "support/FakeNakamaServer.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using BuiltProgram::ReadFile;

// Runs the program headless as a player would start it, on the data folder `data`.
class HeadlessRunTest : public BuiltProgramTest {
 protected:
  // The backend (and time server) the program talks to.
  void PointAt(int port) { BuiltProgram::PointBackendAt(data, port); }
  // Blocks until the program ends. The value is the raw status from std::system, so the tests
  // compare it only with zero. Each run overwrites the log, so a text needed later has to be
  // copied before the next run.
  int Run(double seconds) {
    log = dir.path() / "run.log";
    // Without the test switch of the log, so the program prints its ordinary lines.
    std::string command = "env -u ORBILUNE_TEST '" + program.string() + "' --headless --data '" + data.string() + "' --seconds " +
                          std::to_string(seconds) + " 2> '" + log.string() + "'";
    return std::system(command.c_str());
  }
  std::string Log() const { return ReadFile(log); }
  int SeedingCredits() const {
    int n = 0;
    std::ifstream in(data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      // With exceptions switched off, a line that is not valid JSON gives a discarded value. That
      // is not an object, so the line is skipped. A missing file counts as 0.
      nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
      if (event.is_object() && event["event"] == "item_transaction" && event["data"]["placement"] == 17) ++n;
    }
    return n;
  }
  // What the program left in the data folder, read by the game's own services.
  struct Left {
    // Coins are -1 when no wallet record could be loaded, so that case cannot pass for an empty
    // wallet.
    int seedingCoins, firstRun, coins;
    bool awayTime;
  };
  // Builds a small app with virtual time in the test process, steps it once, then starts the data
  // services and waits up to 5 seconds for them. Call it only between runs, because it opens the
  // same folder as the program.
  Left ReadBack() {
    engine::App app({.virtualTime = true, .fps = 60, .dataFolder = data.string()});
    auto* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    app.Step();
    manager->Init();
    EXPECT_TRUE(app.StepUntil([] { return DataManager::IsInitComplete(); }, 5));
    auto* wallet = DataManager::Get<Game::Scripts::Data::EconomyData>();
    return {engine::Prefs::GetInt("SeedingCoins"), engine::Prefs::GetInt("firstRun"), wallet ? wallet->Coins : -1,
            engine::Prefs::HasKey("AwayTime")};
  }

  fs::path log;
};

TEST_F(HeadlessRunTest, OfflineTheProgramReachesTheMenuAndLeavesItsRecordsAndPreferences) {
  // Declared in the test body so that it lives through both runs.
  ClosedPort closed;
  PointAt(closed.port());
  ASSERT_EQ(Run(3), 0) << Log();
  std::string first = Log();
  EXPECT_NE(first.find("[ABTest] start-up finished; opening the menu"), std::string::npos) << first;
  EXPECT_NE(first.find("[Fader] scene 'Menu' is open"), std::string::npos) << first;
  EXPECT_NE(first.find("Orbilune quit after 3"), std::string::npos) << first;
  Left left = ReadBack();
  EXPECT_EQ(left.seedingCoins, 1);
  EXPECT_EQ(left.firstRun, 1);
  EXPECT_EQ(left.coins, 250);
  EXPECT_TRUE(left.awayTime);  // written when the menu opened

  // Half a minute with no server: several logins tried, each failure said once, as a warning.
  ASSERT_EQ(Run(30), 0) << Log();
  std::string second = Log();
  EXPECT_NE(second.find("[Fader] scene 'Menu' is open"), std::string::npos);
  EXPECT_EQ(second.find("[error] [Nakama] Failed to log in"), std::string::npos) << second;
  EXPECT_EQ(second.find("[error] ERROR in Trusted Time"), std::string::npos) << second;
  // Counts each occurrence by searching on from one character past the last hit.
  auto count = [&](const std::string& text) {
    int n = 0;
    for (size_t at = second.find(text); at != std::string::npos; at = second.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("[warning] [Nakama] Failed to log in"), 1) << second;
  EXPECT_EQ(count("[warning] ERROR in Trusted Time"), 1) << second;
  EXPECT_EQ(ReadBack().coins, 250);
  // One credit event after two runs, together with the unchanged 250 coins, shows that a returning
  // player is not given the starting coins again.
  EXPECT_EQ(SeedingCredits(), 1);
}

TEST_F(HeadlessRunTest, OnlineTheProgramSignsInAndWritesTheCloudCopies) {
  FakeNakamaServer server;
  PointAt(server.port());
  ASSERT_EQ(Run(3), 0) << Log();
  EXPECT_NE(Log().find("[Fader] scene 'Menu' is open"), std::string::npos) << Log();
  // Lower bounds, because the program may repeat either request during the run.
  EXPECT_GE(server.Count(FakeNakamaServer::Route::Authenticate), 1);
  EXPECT_GE(server.Count(FakeNakamaServer::Route::StorageWrite), 1);
  EXPECT_EQ(ReadBack().coins, 250);
}

TEST_F(HeadlessRunTest, ABadCommandLineIsRefused) {
  // The number reaches the command line as "-1.000000" and has to be refused with a message, not
  // only with a failing status.
  ASSERT_NE(Run(-1), 0);
  EXPECT_NE(Log().find("--seconds takes a number of seconds"), std::string::npos) << Log();
}

}  // namespace
