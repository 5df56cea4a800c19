/*
 * Feeds backend.json texts to BackendSettings in two ways: in process through FromText and
 * Current, and from outside by starting the built program on a data folder that holds such a file.
 * In process, FromText gives the reason for a refusal, and Current must log that same reason and
 * fall back to scheme http and port 7350. The started program must name the reason on its error
 * output, still reach the menu and exit with 0.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/BackendSettings.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "support/BuiltProgram.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class BackendFileTest : public EngineTest {
 protected:
  // BackendSettings is reached through static calls, so its state is not tied to this fixture; it
  // is cleared before the base class tears the engine down.
  void TearDown() override {
    BackendSettings::Clear();
    EngineTest::TearDown();
  }
};

// A backend.json that cannot be used is refused whole, with the reason, and the built-in
// settings are used: the game still starts.
TEST_F(BackendFileTest, UnusableSettingsAreRefusedWithTheReason) {
  const std::string longHost(20000, 'a');
  struct Case {
    std::string text;
    // Matched as a part of the message, so a case may pin the whole wording or, as with
    // requestTimeoutSeconds, just the field that is named.
    const char* reason;
  } cases[] = {
      {R"({"host":")" + longHost + R"("})", "host of 20000 characters is longer than a DNS name can be (253)"},
      {R"({"host":")" + std::string(254, 'a') + R"("})", "host of 254 characters is longer than a DNS name"},
      {R"({"timeServerHost":")" + longHost + R"("})", "time server host of 20000 characters is longer"},
      {R"({"environments":[{"type":3,"host":")" + longHost + R"("}]})", "Prod environment host of 20000 characters"},
      {R"({"scheme":"gopher"})", "scheme \"gopher\" is neither http nor https"},
      {R"({"scheme":""})", "scheme \"\" is neither http nor https"},
      {R"({"port":0})", "port 0 is outside 1-65535"},
      {R"({"port":65536})", "port 65536 is outside 1-65535"},
      {R"({"port":-7350})", "port -7350 is outside 1-65535"},
      {R"({"host":""})", "host is empty"},
      {R"({"host":"a b/c"})", "is not a host name"},
      {R"({"requestTimeoutSeconds":0})", "requestTimeoutSeconds"},
      {R"({"requestTimeoutSeconds":-2.5})", "requestTimeoutSeconds"},
      {R"({"requestTimeoutSeconds":1e300})", "requestTimeoutSeconds"},
      {R"({"timeServerScheme":"ftp"})", "time server scheme \"ftp\""},
      {R"({"timeServerPort":99999})", "time server port 99999"},
      {R"({"environments":[{"type":3,"scheme":"gopher"}]})", "Prod environment scheme \"gopher\""},
      {R"({"environments":[{"type":1,"host":""}]})", "Dev environment host is empty"},
      {R"({"environments":[7]})", "an entry of environments is not an object"},
      {R"({"environments":{"type":3}})", "type must be array"},
      {R"({"port":"7350"})", "port is not a whole number"},
      {R"({"port":4294967297})", "port 4294967297 is out of range"},
      {R"([1,2])", "not a JSON object"},
      {"{\"scheme\":", "not JSON"},
  };
  for (const Case& c : cases) {
    // Cut to 80 characters so that a failure does not print a host of 20000.
    SCOPED_TRACE(c.text.substr(0, 80));
    std::string problem;
    EXPECT_FALSE(BackendSettings::FromText(c.text, &problem));
    EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    // The log is cleared and the file overwritten in each pass, so the message found below can
    // only come from this case.
    engine::Log::Clear();
    engine::DataFolder::WriteAllText("backend.json", c.text);
    BackendSettings used = BackendSettings::Current();
    EXPECT_EQ(used.scheme, "http");
    EXPECT_EQ(used.port, 7350);
    EXPECT_TRUE(engine::Log::Contains("Backend settings file \"backend.json\" is not valid (" + problem +
                                      "); built-in settings used"));
  }
  std::string problem;
  // The accepted side of the limits: port 65535 and a host of 253 characters pass, while 65536 and
  // 254 are refused above. A timeout may be a fraction of a second.
  EXPECT_TRUE(BackendSettings::FromText(R"({"scheme":"https","port":65535,"requestTimeoutSeconds":0.5})", &problem))
      << problem;
  EXPECT_TRUE(BackendSettings::FromText(R"({"host":")" + std::string(253, 'a') + R"("})", &problem)) << problem;
}

// The program itself, started on a backend.json it cannot use, plays offline. A host far past
// what DNS allows once overflowed the web library's stack at every start.
TEST(BackendFileProgramTest, TheProgramStartsOnSettingsItRefuses) {
  fs::path program = BuiltProgram::Path();
  if (program.empty()) GTEST_SKIP() << "the orbilune program is not built next to the tests";
  struct Case {
    std::string settings;
    const char* says;
  } cases[] = {
      {R"({"scheme":"gopher","host":"127.0.0.1","port":7350})", "scheme \"gopher\" is neither http nor https"},
      {R"({"host":")" + std::string(20000, 'h') + R"(","port":7350})", "host of 20000 characters is longer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    TempDir dir;
    fs::path data = dir.path() / "data";
    fs::create_directories(data);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program reads it.
    std::ofstream(data / "backend.json") << c.settings;
    fs::path log = dir.path() / "run.log";
    // The child must not inherit ORBILUNE_TEST from the test run, so env removes it. Only the
    // error output goes to run.log, and that is where the reason is looked for.
    std::string command = "env -u ORBILUNE_TEST '" + program.string() + "' --headless --data '" + data.string() +
                          "' --seconds 2 2> '" + log.string() + "'";
    // The call returns after the program has ended, so the log is complete when it is read.
    int status = std::system(command.c_str());
    std::string text = BuiltProgram::ReadFile(log);
    EXPECT_EQ(status, 0) << text.substr(0, 2000);
    EXPECT_NE(text.find(c.says), std::string::npos) << text.substr(0, 2000);
    EXPECT_NE(text.find("opening the menu"), std::string::npos);
  }
}

}  // namespace
