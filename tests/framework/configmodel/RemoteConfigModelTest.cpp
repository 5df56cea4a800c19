/*
 * Runs whole loads of RemoteConfigModel against a loopback HTTP server and checks the cached
 * files, the loaded cards, the log and the number of requests. SetUp publishes the shipped sheets
 * at "v1", and Load() builds a new model and steps it until it is idle. LoadOnceOnline leaves a
 * filled cache with cleared counters and log; a test then changes the server, the cache or the
 * settings and loads again. What one load hands to the next is the cache folder, not the model
 * object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/present/Assets.h"
#include "engine/storage/DataFolder.h"
#include "framework/configmodel/RCM_Cards.h"
#include "framework/configmodel/RemoteConfigModel.h"
#include "support/EngineTest.h"
#include "support/LoopbackFileServer.h"

using engine::DataFolder;
using engine::Log;

namespace {

// Each id serves both as a file name and as a key in the index. A full download is therefore four
// requests: the index and these three.
const char* kSheets[] = {"Events", "Albums", "Cards"};

class RemoteConfigModelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Must agree with the folder PublishShippedCopies writes to: a debug build would look under
    // "dev" and find nothing there.
    engine::Application::SetDebugBuild(false);  // "prod"
    settings = *ConfigAdminData::Load();
    settings.S3Path = server.baseUrl();
    PublishShippedCopies(1);
  }

  // The remote store holds the shipped sheets at version "v1" under version folder n.
  void PublishShippedCopies(int version) {
    std::string folder = "/prod/" + std::to_string(version) + "/";
    std::string index = "{";
    for (const char* id : kSheets) {
      server.Put(folder + id + ".json", *engine::Assets::ReadText(std::string("RemoteConfigModel/Data/") + id + ".json"));
      // The comma is left out while the index is still just "{" (size 1), so the result is
      // {"Events": "v1","Albums": "v1","Cards": "v1"}.
      index += std::string(index.size() > 1 ? "," : "") + "\"" + id + "\": \"v1\"";
    }
    server.Put(folder + "index.json", index + "}");
  }

  // One whole load; returns how many times OnComplete ran.
  int Load() {
    // The model dies when this function returns, so a second call reads its state back from the
    // cache folder, as a restarted program would.
    RemoteConfigModel model(settings);
    int completions = 0;
    model.Init([&] { ++completions; });
    // The limit of 400 rounds turns a load that hangs into a failed check below instead of a test
    // that never ends.
    for (int i = 0; i < 400 && model.IsLoading(); ++i) {
      // Stepping alone could use up the rounds before the server has answered, so the loop waits
      // while a request is out and otherwise goes straight on.
      if (engine::HttpClient::InFlight() > 0) engine::HttpClient::WaitForResult(0.05);
      Step();
    }
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns int.
    EXPECT_FALSE(model.IsLoading());
    return completions;
  }

  std::string Cached(const std::string& file, int version = 1) {
    return DataFolder::ReadAllText("RemoteConfigModel/Cache/" + std::to_string(version) + "/" + file).value_or("<none>");
  }
  static std::string CardName(const std::string& id) {
    const auto* cards = RemoteConfigModel::GetConfigModel<RCM_Cards>();
    return cards && cards->contains(id) ? cards->at(id)->Name() : "<none>";
  }
  // A first online load: seeds, downloads every sheet, writes the index.
  void LoadOnceOnline() {
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_EQ(Load(), 1);
    server.ResetCounts();
    Log::Clear();
  }

  LoopbackFileServer server;
  // Handed to the model on each Load(), so a change made between two loads takes effect in the
  // second.
  ConfigAdminData settings;
};

TEST_F(RemoteConfigModelTest, FirstRunOfflineLoadsTheShippedCopies) {
  // Nothing normally listens on port 1, so the connection is refused and the index cannot be
  // fetched. The load is still expected to complete from local copies.
  settings.S3Path = "http://127.0.0.1:1";
  EXPECT_EQ(Load(), 1);
  for (const char* id : kSheets) {
    EXPECT_EQ(Cached(std::string(id) + ".json"),
              *engine::Assets::ReadText(std::string("RemoteConfigModel/Data/") + id + ".json"));
  }
  EXPECT_EQ(Cached("index.json"), "<none>") << "the shipped index is not copied and nothing was fetched";
  EXPECT_EQ(Log::Count("URL error: url=http://127.0.0.1:1/prod/1/index.json error:ConnectionError"), 1);
  EXPECT_EQ(Log::Count("No S3 Bucket defined or broken index file.  Checked [url=http://127.0.0.1:1/prod/1/] Using "
                       "only local settings!"),
            1);
  EXPECT_EQ(RemoteConfigModel::GetConfigModel<RCM_Cards>()->size(), 5u);
  // Follows a card's link to another config item, so the test covers resolved references as well
  // as the row count.
  EXPECT_EQ(RemoteConfigModel::GetConfigModel<RCM_Cards>()->at("103")->EventNum()->Name(), "Spring Album");
}

TEST_F(RemoteConfigModelTest, EqualIndexesDownloadNothingAndRewriteTheIndex) {
  LoadOnceOnline();
  // The server's index has a space after each colon and this text has none, so the two match only
  // if versions are compared after parsing, not as raw text.
  DataFolder::WriteAllText("RemoteConfigModel/Cache/1/index.json", R"({"Events":"v1","Albums":"v1","Cards":"v1"})");
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(server.RequestCount("/prod/1/index.json"), 1);
  EXPECT_EQ(server.TotalRequests(), 1) << "no sheet is downloaded";
  EXPECT_EQ(Cached("index.json"), R"({"Events":"v1","Albums":"v1","Cards":"v1"})");
}

TEST_F(RemoteConfigModelTest, OnlyAChangedOrMissingSheetIsDownloaded) {
  LoadOnceOnline();
  server.Put("/prod/1/index.json", R"({"Events": "v1", "Albums": "v1", "Cards": "v2"})");
  std::string cards = Cached("Cards.json");
  // The replacement edits the local string, not the cached file. The new name shows later whether
  // the downloaded sheet reached the model.
  server.Put("/prod/1/Cards.json", cards.replace(cards.find("Tulip"), 5, "Daisy"));
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(server.RequestCount("/prod/1/Cards.json"), 1);
  EXPECT_EQ(server.TotalRequests(), 2) << "the index and Cards only";
  EXPECT_EQ(CardName("101"), "Daisy");
  // The cached index is written without spaces, so the searched text must have none either.
  EXPECT_NE(Cached("index.json").find(R"("Cards":"v2")"), std::string::npos);

  server.ResetCounts();
  // After the load above, the cached and remote indexes agree, so the absent file is the one
  // reason left to download Albums.
  DataFolder::Delete("RemoteConfigModel/Cache/1/Albums.json");
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(server.RequestCount("/prod/1/Albums.json"), 1) << "a deleted cached sheet comes back";
  EXPECT_EQ(server.TotalRequests(), 2);
  EXPECT_NE(Cached("Albums.json"), "<none>");
}

TEST_F(RemoteConfigModelTest, AnEmptyBodyLeavesTheCachedSheet) {
  LoadOnceOnline();
  std::string before = Cached("Cards.json");
  server.Put("/prod/1/index.json", R"({"Events": "v1", "Albums": "v1", "Cards": "v2"})");
  server.Put("/prod/1/Cards.json", "");
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(Cached("Cards.json"), before);
  EXPECT_EQ(CardName("101"), "Tulip");
  // Keeping "v1" beside the remote "v2" leaves a difference, which makes the next load try the
  // sheet again.
  EXPECT_NE(Cached("index.json").find(R"("Cards":"v1")"), std::string::npos) << "not current: the old entry stays";
}

// A sheet answered with status 200 that is no sheet file is neither cached nor marked current:
// the model loads from the cached copy and the next load fetches the sheet again.
TEST_F(RemoteConfigModelTest, ADamagedSheetAnswerIsNotCached) {
  // One bad answer: the label shown on failure, the body served for Cards.json and the reason
  // expected in the log. The first three bodies are not a list of objects at all; the last one
  // parses but has no items, hence its different message.
  struct Case {
    const char* name;
    std::string body;
    const char* error;
  } cases[] = {
      {"cut short", R"([{"name": "Cards", "structure": {}, "items": [{"id": "1)", "Data to process empty or invalid"},
      {"a gateway's page", "<html>502 Bad Gateway</html>", "Data to process empty or invalid"},
      {"an object, not a list", R"({"name": "Cards"})", "Data to process empty or invalid"},
      {"a sheet without rows", R"([{"name": "Cards", "structure": {}}])",
       "ConfigModelItemDictionary does not contain name, structure or items"},
  };
  LoadOnceOnline();
  std::string good = Cached("Cards.json");
  std::string renamed = good;
  renamed.replace(renamed.find("Tulip"), 5, "Daisy");
  // Each case makes three loads: one refused, one that fetches a good sheet, one that restores the
  // start. The cache carries over between cases, so leaving out the last would spoil the next
  // case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Put("/prod/1/index.json", R"({"Events": "v1", "Albums": "v1", "Cards": "v2"})");
    server.Put("/prod/1/Cards.json", c.body);
    Log::Clear();
    EXPECT_EQ(Load(), 1) << "the model loads from the cached copy";
    EXPECT_EQ(Cached("Cards.json"), good);
    EXPECT_EQ(CardName("101"), "Tulip");
    EXPECT_NE(Cached("index.json").find(R"("Cards":"v1")"), std::string::npos) << "not current";
    EXPECT_TRUE(Log::Contains("Downloaded sheet Cards.json refused, the cached copy stays: " + std::string(c.error)));

    // The remote index stays at "v2" while the cached one still says "v1", so replacing the body
    // is enough to get a new download.
    server.Put("/prod/1/Cards.json", renamed);
    server.ResetCounts();
    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(server.RequestCount("/prod/1/Cards.json"), 1) << "fetched again";
    EXPECT_EQ(CardName("101"), "Daisy");
    // Back to the first state for the next case.
    server.Put("/prod/1/index.json", R"({"Events": "v1", "Albums": "v1", "Cards": "v1"})");
    server.Put("/prod/1/Cards.json", good);
    // Going from "v2" back to "v1" must download too: a version counts as changed when it differs,
    // not when it is higher.
    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(CardName("101"), "Tulip");
  }
}

// A cached sheet damaged before this check existed (its version current) is fetched again; with
// no store to fetch from the load ends with the processor's message and the sheet named.
TEST_F(RemoteConfigModelTest, ADamagedCachedSheetIsFetchedAgainOrNamed) {
  LoadOnceOnline();
  std::string good = Cached("Cards.json");
  // The index still lists Cards as current, so the versions alone would give no reason to fetch;
  // the unreadable content has to.
  DataFolder::WriteAllText("RemoteConfigModel/Cache/1/Cards.json", "[{");
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(server.RequestCount("/prod/1/Cards.json"), 1);
  EXPECT_EQ(Cached("Cards.json"), good);

  // The load above repaired the file, so it is damaged again before the store is taken away.
  DataFolder::WriteAllText("RemoteConfigModel/Cache/1/Cards.json", "[{");
  settings.S3Path = "http://127.0.0.1:1";
  Log::Clear();
  // Zero completions, unlike the first offline run: there the local copies were readable, here one
  // needed sheet is not.
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(Log::Count("Data to process empty or invalid (sheet Cards.json)"), 1);
}

TEST_F(RemoteConfigModelTest, AFailedDownloadIsRetriedByTheNextLoad) {
  LoadOnceOnline();
  std::string cards = Cached("Cards.json");
  // Two sheets change but one download fails, which shows that the index is updated sheet by sheet
  // rather than as a whole.
  server.Put("/prod/1/index.json", R"({"Events": "v2", "Albums": "v1", "Cards": "v2"})");
  server.Put("/prod/1/Cards.json", cards.replace(cards.find("Tulip"), 5, "Daisy"));
  server.SetFailing("/prod/1/Cards.json", true);
  EXPECT_EQ(Load(), 1) << "the model still loads from the cache";
  EXPECT_EQ(Log::Count("URL error: url=" + server.baseUrl() + "/prod/1/Cards.json error:ProtocolError"), 1);
  EXPECT_EQ(CardName("101"), "Tulip");
  std::string index = Cached("index.json");
  EXPECT_NE(index.find(R"("Cards":"v1")"), std::string::npos) << index;
  EXPECT_NE(index.find(R"("Events":"v2")"), std::string::npos) << "the sheet that came is current";

  server.SetFailing("/prod/1/Cards.json", false);
  // The cached index now holds Events at "v2" and Cards at "v1", so the next load should ask for
  // Cards but not for Events.
  server.ResetCounts();
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(server.RequestCount("/prod/1/Cards.json"), 1);
  EXPECT_EQ(server.RequestCount("/prod/1/Events.json"), 0);
  EXPECT_EQ(CardName("101"), "Daisy");
}

TEST_F(RemoteConfigModelTest, ARaisedVersionSeedsANewFolderAndDownloadsEverySheet) {
  LoadOnceOnline();
  // Version 2 has its own cache folder with no index yet. The sheets are therefore fetched
  // although their entries read "v1", just as in folder 1.
  settings.Version = 2;
  PublishShippedCopies(2);
  EXPECT_EQ(Load(), 1);
  for (const char* id : kSheets) EXPECT_EQ(server.RequestCount(std::string("/prod/2/") + id + ".json"), 1) << id;
  EXPECT_NE(Cached("Cards.json", 2), "<none>");
  EXPECT_NE(Cached("Cards.json", 1), "<none>") << "other versions' folders stay";
}

TEST_F(RemoteConfigModelTest, ARemoteIndexThatIsNotJsonEndsTheLoad) {
  server.Put("/prod/1/index.json", "<html>gateway</html>");
  // An unreachable index falls back to local copies, but one that arrives and cannot be parsed
  // stops the load before any sheet is requested.
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(server.RequestCount("/prod/1/Cards.json"), 0);
  EXPECT_TRUE(Log::Contains("is not a JSON object; the load ends"));
}

TEST_F(RemoteConfigModelTest, BadCachedDataEndsOrRepairsTheLoadWithoutThrowing) {
  LoadOnceOnline();
  // A word in an integer column: the load ends with an error, no completion.
  DataFolder::WriteAllText("RemoteConfigModel/Cache/1/Albums.json",
                           R"([{"name": "Albums", "structure": {}, "items": [{"id": "a", "numCards": "many"}]}])");
  // The file is a well-formed sheet with a current version, so it is not fetched again; the fault
  // shows only when "many" is converted for numCards.
  EXPECT_EQ(Load(), 0);
  // An ASSERT, since the next line calls back() on the log entries, which is undefined when there
  // are none.
  ASSERT_TRUE(Log::Contains("cannot convert \"many\" to Int32 in Albums, row 0, column numCards"));
  EXPECT_EQ(Log::Entries().back().level, engine::LogLevel::Error);

  // A damaged cached index: every sheet is fetched again and the load goes on.
  DataFolder::WriteAllText("RemoteConfigModel/Cache/1/index.json", "{broken");
  server.ResetCounts();
  EXPECT_EQ(Load(), 1);
  // The index plus three sheets. Albums is among them, which replaces the bad numCards row from
  // above and lets this load complete.
  EXPECT_EQ(server.TotalRequests(), 4);
}

TEST_F(RemoteConfigModelTest, AModelGoneMidLoadStopsItsLoad) {
  int completions = 0;
  int stepsBefore = engine::Scheduler::RunningCount();
  {
    RemoteConfigModel model(settings);
    model.Init([&] { ++completions; });
    // The load starts inside Init, before any step, so the model is destroyed at the end of this
    // block with its request still out.
    EXPECT_TRUE(model.IsLoading()) << "waiting for the index";
  }
  // Gives the late answer time to arrive; a step that still used the destroyed model would run
  // here.
  for (int i = 0; i < 20; ++i) {
    if (engine::HttpClient::InFlight() > 0) engine::HttpClient::WaitForResult(0.05);
    Step();
  }
  EXPECT_EQ(completions, 0);
  // Compared with the count taken beforehand, because other scheduled work may be running besides
  // the load.
  EXPECT_EQ(engine::Scheduler::RunningCount(), stepsBefore);
  EXPECT_EQ(server.RequestCount("/prod/1/Cards.json"), 0);
}

TEST_F(RemoteConfigModelTest, TheEnvironmentFolderFollowsTheBuild) {
  struct Case {
    bool debug;
    bool testProd;
    const char* folder;
  };
  // "dev" needs a debug build without the test flag: {true, false} gives "dev", while {true, true}
  // gives "prod".
  const Case cases[] = {{false, false, "prod"}, {false, true, "prod"}, {true, false, "dev"}, {true, true, "prod"}};
  for (const Case& c : cases) {
    engine::Application::SetDebugBuild(c.debug);
    settings.Debug_TestProdCDN = c.testProd;
    // The base has no slash at the end; the model adds the separators, so version 7 of a release
    // build gives ".../config/prod/7/". Init is not called, so nothing is fetched.
    settings.S3Path = "https://cdn.example.com/config";
    settings.Version = 7;
    RemoteConfigModel model(settings);
    EXPECT_EQ(model.GetS3Path(), std::string("https://cdn.example.com/config/") + c.folder + "/7/");
    EXPECT_EQ(model.GetS3IndexFile(), std::string("https://cdn.example.com/config/") + c.folder + "/7/index.json");
  }
}

TEST_F(RemoteConfigModelTest, TheShippedSettingsLoadTheirDefaultSheetsWithoutAStore) {
  ConfigAdminData shipped = *ConfigAdminData::Load();
  EXPECT_EQ(shipped.S3Path, "");
  EXPECT_EQ(shipped.GetSheets([](const ConfigSheet& s) { return s.LoadByDefault; }).size(), 3u);
  // Built without the fixture's settings, so the loopback address set in SetUp plays no part.
  RemoteConfigModel model;
  int completions = 0;
  model.Init([&] { ++completions; });
  // No wait for HTTP results here: steps alone must finish the load within 100 rounds.
  for (int i = 0; i < 100 && model.IsLoading(); ++i) Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(RemoteConfigModel::GetConfigModel<RCM_Cards>()->size(), 5u);
}

}  // namespace
