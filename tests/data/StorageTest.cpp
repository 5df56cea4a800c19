/*
 * Drives the record storage behind DataManager against a fake Nakama server and checks three
 * things: which text a read delivers, when a write's completion runs, and what start-up loads.
 * StorageTest starts the whole game, then offers Read and Write helpers that make one call, let
 * the backend settle and report how often the callback ran. Most cases turn on state that outlives
 * a single call: the local base64 file, the last seen cloud version, and the fifteen-second gates
 * on cloud reads and writes. That is why tests step the clock by 16 seconds before a call that has
 * to reach the server. The start-up tests use the bare BackendTest fixture instead, so they can
 * prepare the server before the data layer loads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/NakamaStorage.h"
#include "data/PlayerData.h"
#include "data/RRenData.h"
#include "data/RecordServices.h"
#include "data/RRenDataBackup.h"
#include "data/SkinsData.h"
#include "engine/core/Network.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Base64.h"
#include "support/BackendTest.h"

using namespace Game::Scripts::Data;
using engine::Log;
using engine::Prefs;
using Route = FakeNakamaServer::Route;
using Mode = FakeNakamaServer::Mode;

namespace {

// The two texts are chosen so that a merge differs from both: it gives Level 9 from the cloud and
// RankLeaderboard 30 from the local text. Copying either one whole would yield 5/30 or 9/40 and
// fail the checks.
const std::string kLocal = R"({"Level":5,"RankLeaderboard":30})";
const std::string kCloud = R"({"Level":9,"RankLeaderboard":40,"Variation":3})";

class StorageTest : public BackendTest {
 protected:
  // Counts deliveries apart from the text, so a callback that runs twice is noticed even when both
  // runs bring the same text.
  struct Delivery {
    int count = 0;
    NakamaStorage::Text text;
  };

  void SetUp() override {
    BackendTest::SetUp();
    StartAll();
    StepSeconds(16);  // past the start-up reads' gate
  }
  NakamaStorage& store() { return DataManager::Instance()->Storage(); }
  const RecordType& Game() { return RecordTypes::Of<GameData>(); }
  std::string Uid() { return session().UserId(); }

  // The callback holds its own reference to the Delivery, so one that arrives after this method
  // has returned still writes to live memory. A count of 0 means nothing was delivered while
  // settling.
  std::shared_ptr<Delivery> Read(const RecordType& type) {
    auto d = std::make_shared<Delivery>();
    store().Read(type, [d](NakamaStorage::Text text) {
      ++d->count;
      d->text = std::move(text);
    });
    Settle();
    return d;
  }
  // Completions seen once the write and whatever it caused have settled; `atOnce` tells whether
  // the completion ran during the call.
  int Write(const RecordType& type, const std::string& text, bool* atOnce = nullptr) {
    auto count = std::make_shared<int>(0);
    store().Write(type, text, [count] { ++*count; });
    // Has to be sampled before Settle(), because afterwards a completion that came from a server
    // answer would look the same as one run inside the call.
    if (atOnce) *atOnce = *count > 0;
    Settle();
    return *count;
  }
  // Returns the decoded file, or a marker that tells a missing file from one that does not decode,
  // so a failed comparison shows which happened.
  std::string LocalText(std::string_view key) {
    std::optional<std::string> file = engine::DataFolder::ReadAllText(store().GetFilePath(key));
    return file ? engine::Base64::Decode(*file).value_or("<not base64>") : "<none>";
  }
  void SetLocal(const std::string& text) { Write(Game(), text); }
  // Gives -1 when the key is absent, which no text used here contains; text that is not JSON makes
  // parse throw and fails the test.
  static int Level(const std::string& json) { return nlohmann::json::parse(json).value("Level", -1); }
};

// --- what reaches the caller of Read, by path ---

// The hooks a row of the read table may use.
class ReadFixture : public StorageTest {
 public:
  // These public wrappers exist because the table's setup lambdas are not members and cannot reach
  // the protected helpers of the base class.
  FakeNakamaServer& Server() { return server(); }
  void Advance(double seconds) { StepSeconds(seconds); }
  void ReadNow() { Read(Game()); }
  // Writes the file directly instead of through store().Write, so no cloud write is made and
  // neither the cloud object nor the last seen version changes.
  void PutLocal(const std::string& text) {
    engine::DataFolder::WriteAllText(store().GetFilePath("GameData"), engine::Base64::Encode(text));
  }
  void PutCloud(const std::string& text) { server().PutObject(Uid(), "GameData", text); }
  // Stores the cloud object's present version as already seen, under the preference key the store
  // reads for this device. The object must exist, since the lookup is dereferenced unchecked; the
  // test puts it there before running the setup.
  void SeeCloudVersion() {
    Prefs::SetString("NakamaLastSeenCloudVersions_GameData_" + store().DeviceId(),
                     server().GetObject(Uid(), "GameData")->version);
  }
  // A fresh session whose requests time out after `seconds`.
  void UseTimeout(double seconds) {
    // The timeout is set before NewClient() so that the new client is made with it, and the login
    // then runs over that client.
    session().requestTimeoutSeconds = seconds;
    session().SetClient(session().NewClient());
    session().ReAuthenticate();
    Settle();
  }
};

struct ReadRow {
  // Becomes part of the gtest test name, so it must be unique in the table and hold only letters
  // and digits.
  const char* name;
  std::function<void(ReadFixture&)> setup;
  bool merged;        // the merged text, else the local text
  bool cloudRequest;  // a storage read went to the backend
};

class StorageReadTest : public ReadFixture, public ::testing::WithParamInterface<ReadRow> {};

TEST_P(StorageReadTest, DeliversExactlyOnce) {
  const ReadRow& row = GetParam();
  PutLocal(kLocal);
  PutCloud(kCloud);
  // Runs after both copies are in place, so a row can change them, and before the baselines below,
  // so a read or version it causes is not counted against the read under test.
  row.setup(*this);
  std::string versionBefore = store().GetLastSeenVersion("GameData");
  int readsBefore = server().Count(Route::StorageRead);
  std::shared_ptr<Delivery> d = Read(Game());
  // Fatal, as is the next check, because the text is dereferenced from here on.
  ASSERT_EQ(d->count, 1);
  ASSERT_TRUE(d->text);
  EXPECT_EQ(server().Count(Route::StorageRead) > readsBefore, row.cloudRequest);
  if (row.merged) {
    EXPECT_EQ(Level(*d->text), 9);
    EXPECT_EQ(nlohmann::json::parse(*d->text)["RankLeaderboard"], 30) << "field by field";
    EXPECT_EQ(LocalText("GameData"), *d->text) << "the local file takes the merged text";
    EXPECT_EQ(store().GetLastSeenVersion("GameData"), server().GetObject(Uid(), "GameData")->version);
    EXPECT_EQ(DataManager::Get<GameData>()->Level, 9) << "the loaded record picks it up in place";
  } else {
    // Compared as a whole string: without a merge the local text comes back unchanged, not parsed
    // and written out again.
    EXPECT_EQ(*d->text, kLocal);
    EXPECT_EQ(LocalText("GameData"), kLocal);
    EXPECT_EQ(store().GetLastSeenVersion("GameData"), versionBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StorageReadTest,
    ::testing::Values(
        ReadRow{"CloudVersionDiffers", [](ReadFixture&) {}, true, true},
        ReadRow{"StopDataCloudLoad", [](ReadFixture&) { Prefs::SetInt("StopDataCloudLoad", 1); }, false, false},
        ReadRow{"Offline",
                [](ReadFixture&) { engine::Network::SetReachability(engine::NetworkReachability::NotReachable); },
                false, false},
        ReadRow{"ReadWithinFifteenSeconds",
                [](ReadFixture& f) {
                  f.ReadNow();  // merges the cloud copy now...
                  // The first read left the merged text in the file, so it is put back to the
                  // kLocal that the row expects.
                  f.PutLocal(kLocal);
                  f.PutCloud(kCloud);  // ...and a newer one waits
                  // 14 seconds after the first read is still inside the fifteen, so the newer
                  // cloud version goes unnoticed.
                  f.Advance(14);
                },
                false, false},
        ReadRow{"CloudHasNoObject", [](ReadFixture& f) { f.Server().SetMode(Route::StorageRead, Mode::Empty); }, false,
                true},
        ReadRow{"CloudVersionEqualsLastSeen", [](ReadFixture& f) { f.SeeCloudVersion(); }, false, true},
        ReadRow{"RequestFails", [](ReadFixture& f) { f.Server().SetMode(Route::StorageRead, Mode::Fail); }, false, true},
        ReadRow{"AnswerIsNotJson", [](ReadFixture& f) { f.Server().SetMode(Route::StorageRead, Mode::Garbage); }, false,
                true},
        ReadRow{"AnswerHasWrongTypes", [](ReadFixture& f) { f.Server().SetMode(Route::StorageRead, Mode::WrongShape); },
                false, true},
        ReadRow{"RequestStalls",
                [](ReadFixture& f) {
                  // With 0.2 seconds the stalled request gives up while Read() is settling, and
                  // the local text is delivered then.
                  f.UseTimeout(0.2);
                  f.Advance(16);
                  f.Server().SetMode(Route::StorageRead, Mode::Stall);
                },
                false, true}),
    [](const ::testing::TestParamInfo<ReadRow>& p) { return std::string(p.param.name); });

// 13 and 16 are the gRPC codes INTERNAL and UNAUTHENTICATED, matching the two log texts checked
// below.
TEST_F(StorageTest, AFailedReadOfStatus13Or16ReAuthenticates) {
  for (Mode mode : {Mode::Fail, Mode::Unauthenticated}) {
    server().SetMode(Route::StorageRead, mode);
    int logins = server().Count(Route::Authenticate);
    // Without this step the second round's read would fall within fifteen seconds of the first and
    // never reach the server.
    StepSeconds(16);
    Read(Game());
    Settle();
    EXPECT_EQ(server().Count(Route::Authenticate), logins + 1);
    EXPECT_TRUE(Log::Contains(mode == Mode::Fail ? "error code: INTERNAL" : "error code: UNAUTHENTICATED"));
  }
}

TEST_F(StorageTest, AReadWhoseMergeFailsDeliversTheLocalText) {
  // Without a room catalogue (its file unreadable) the room record cannot merge.
  const auto catalogue = Game::Scripts::Data::RecordServices::RoomsCollectionCount;
  Game::Scripts::Data::RecordServices::RoomsCollectionCount = [] { return std::optional<int>(); };
  const RecordType& rooms = RecordTypes::Of<RRenData>();
  // This write also reaches the cloud and records its version; the object put next has a newer
  // one, so the read has something to merge.
  Write(rooms, R"({"Paint":1})");
  server().PutObject(Uid(), "RRenData", R"({"Paint":50})");
  StepSeconds(16);
  std::shared_ptr<Delivery> d = Read(rooms);
  ASSERT_EQ(d->count, 1);
  EXPECT_EQ(*d->text, R"({"Paint":1})");
  EXPECT_TRUE(Log::Contains("Failed to read object. RRenData Reason: the room catalogue is not loaded"));
  // The version stays unseen after a failed merge, so a later read still finds the cloud copy
  // different and can try again.
  EXPECT_NE(store().GetLastSeenVersion("RRenData"), server().GetObject(Uid(), "RRenData")->version);
  Game::Scripts::Data::RecordServices::RoomsCollectionCount = catalogue;
}

TEST_F(StorageTest, NotSignedInReadsAndWritesLocally) {
  server().SetMode(Route::Authenticate, Mode::Fail);
  session().ReAuthenticate();
  Settle();
  ASSERT_FALSE(session().IsUserAuthenticated());
  // Gets past the gate, so the lack of requests below can only come from the missing login.
  StepSeconds(16);
  int reads = server().Count(Route::StorageRead), writes = server().Count(Route::StorageWrite);
  bool atOnce = false;
  EXPECT_EQ(Write(Game(), kLocal, &atOnce), 1);
  EXPECT_TRUE(atOnce);
  EXPECT_EQ(*Read(Game())->text, kLocal);
  EXPECT_EQ(server().Count(Route::StorageRead), reads);
  EXPECT_EQ(server().Count(Route::StorageWrite), writes);
}

// --- what happens to the completion of Write, by path ---

TEST_F(StorageTest, ARefusedCloudWriteCompletesAtOnce) {
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  int writes = server().Count(Route::StorageWrite);
  bool atOnce = false;
  EXPECT_EQ(Write(Game(), kLocal, &atOnce), 1);
  EXPECT_TRUE(atOnce);
  EXPECT_EQ(server().Count(Route::StorageWrite), writes);
  EXPECT_EQ(LocalText("GameData"), kLocal) << "the local file is always written";
}

TEST_F(StorageTest, ACloudWriteCompletesAfterTheVersionUpdate) {
  // Starts as true so that the check for false proves Write() set it.
  bool atOnce = true;
  EXPECT_EQ(Write(Game(), kLocal, &atOnce), 1);
  EXPECT_FALSE(atOnce);
  std::optional<FakeNakamaServer::Object> cloud = server().GetObject(Uid(), "GameData");
  ASSERT_TRUE(cloud);
  EXPECT_EQ(cloud->value, kLocal);
  EXPECT_EQ(store().GetLastSeenVersion("GameData"), cloud->version);
  EXPECT_TRUE(Log::Contains("[Nakama] Saved to cloud: GameData"));
  EXPECT_NE(server().LastBody(Route::StorageWrite).find("\"collection\":\"PlayerData\""), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_NE(server().LastAuthorization(Route::StorageWrite).rfind("Bearer ", 0), std::string::npos);
}

// The write carries the version from the first write, which the cloud has since replaced, so the
// server refuses it. The store then reads the cloud copy, merges it into the local file (Level 9,
// RankLeaderboard 30) and records that version. The cloud keeps kCloud until another save, which
// now carries a matching version and is accepted.
TEST_F(StorageTest, AVersionConflictReadsMergesFieldByFieldAndRecordsTheNewVersion) {
  Write(Game(), kLocal);
  std::string cloudVersion = server().PutObject(Uid(), "GameData", kCloud);  // another device wrote since
  StepSeconds(16);
  DataManager::Get<GameData>()->RankLeaderboard = 30;
  EXPECT_EQ(Write(Game(), kLocal), 1) << "completes once the conflict read has delivered";
  EXPECT_EQ(Level(LocalText("GameData")), 9);
  EXPECT_EQ(nlohmann::json::parse(LocalText("GameData"))["RankLeaderboard"], 30);
  EXPECT_EQ(store().GetLastSeenVersion("GameData"), cloudVersion);
  EXPECT_EQ(server().GetObject(Uid(), "GameData")->value, kCloud) << "the merged text waits for the next save";
  EXPECT_EQ(DataManager::Get<GameData>()->Level, 9);
  // The refused write was the last one sent, so the save needs another 16 seconds to pass the
  // write gate.
  StepSeconds(16);
  DataManager::Get<GameData>()->Save();
  Settle();
  EXPECT_EQ(Level(server().GetObject(Uid(), "GameData")->value), 9) << "the next save carries the merge up";
}

// Reads and writes are gated separately. The second write comes 16 seconds after the first and is
// sent, but the read that its conflict calls for comes only 5 seconds after the last read and is
// refused. The local text is then delivered without a merge, and the old version is kept so that
// the cloud's newer copy still counts as unseen.
TEST_F(StorageTest, AConflictRightAfterAReadKeepsTheOldVersionUntilTheNextSave) {
  Write(Game(), kLocal);
  std::string seen = store().GetLastSeenVersion("GameData");
  StepSeconds(11);
  Read(Game());  // no conflict: same version
  server().PutObject(Uid(), "GameData", kCloud);
  StepSeconds(5);  // 16 s after the write, 5 s after the read
  EXPECT_EQ(Write(Game(), kLocal), 1) << "the refused conflict read delivers at once";
  EXPECT_EQ(store().GetLastSeenVersion("GameData"), seen);
  EXPECT_EQ(LocalText("GameData"), kLocal);
}

// A write that was sent but got no usable answer leaves its completion uncalled, unlike a write
// that was never sent, which completes at once. Callers cannot rely on the completion to learn of
// a failure. The local file is written either way, and the last seen version does not move.
TEST_F(StorageTest, FailedWritesNeverComplete) {
  struct Case {
    Mode mode;
    bool reAuthenticates;
    // Null means that no log line is checked for the case.
    const char* log;
  } cases[] = {
      {Mode::Empty, false, nullptr},
      {Mode::Fail, true, "[Nakama] Failed to write. "},
      {Mode::Unauthenticated, true, "[Nakama] Failed to write. "},
      {Mode::Garbage, false, "[Nakama] Failed to write. malformed answer"},
      {Mode::WrongShape, false, "[Nakama] Failed to write. malformed answer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The cases share a log prefix, so an earlier case's line would otherwise satisfy a later
    // check.
    Log::Clear();
    server().SetMode(Route::StorageWrite, c.mode);
    // Needed for the expected 0: a write refused by the gate would complete at once and count 1.
    StepSeconds(16);
    int logins = server().Count(Route::Authenticate);
    std::string seen = store().GetLastSeenVersion("GameData");
    EXPECT_EQ(Write(Game(), kLocal), 0);
    EXPECT_EQ(LocalText("GameData"), kLocal);
    EXPECT_EQ(store().GetLastSeenVersion("GameData"), seen);
    EXPECT_EQ(server().Count(Route::Authenticate), logins + (c.reAuthenticates ? 1 : 0));
    if (c.log) {
      EXPECT_TRUE(Log::Contains(c.log));
    }
    Settle();
  }
}

TEST_F(StorageTest, AStalledWriteTimesOutWithoutCompleting) {
  session().requestTimeoutSeconds = 0.2;
  session().SetClient(session().NewClient());
  session().ReAuthenticate();
  Settle();
  // Set only after the new login has settled, and only on the write route, so the session itself
  // is valid when the write stalls.
  server().SetMode(Route::StorageWrite, Mode::Stall);
  StepSeconds(16);
  EXPECT_EQ(Write(Game(), kLocal), 0);
  EXPECT_TRUE(Log::Contains("[Nakama] Failed to write. "));
}

// Sends at 0 s, is refused at 10 s and sends again at 16 s. The third write comes just 6 seconds
// after the refused one, so the gate runs from the last write sent and a refused attempt does not
// restart it.
TEST_F(StorageTest, AtMostOneCloudWritePerRecordInFifteenSeconds) {
  int writes = server().Count(Route::StorageWrite);
  Write(Game(), R"({"Level":1})");
  StepSeconds(10);
  Write(Game(), R"({"Level":2})");
  EXPECT_EQ(server().Count(Route::StorageWrite), writes + 1);
  EXPECT_EQ(Level(server().GetObject(Uid(), "GameData")->value), 1);
  EXPECT_EQ(Level(LocalText("GameData")), 2) << "kept locally";
  StepSeconds(6);
  Write(Game(), R"({"Level":3})");
  EXPECT_EQ(server().Count(Route::StorageWrite), writes + 2);
  EXPECT_EQ(Level(server().GetObject(Uid(), "GameData")->value), 3);
  // Another record has its own gate.
  Write(RecordTypes::Of<SkinsData>(), R"({"SkinsUnlockedIds":[1]})");
  EXPECT_EQ(server().Count(Route::StorageWrite), writes + 3);
}

// The preference stops cloud reads only, as its row in the read table shows.
TEST_F(StorageTest, StopDataCloudLoadStillWritesToTheCloud) {
  Prefs::SetInt("StopDataCloudLoad", 1);
  int writes = server().Count(Route::StorageWrite);
  Write(Game(), kLocal);
  EXPECT_EQ(server().Count(Route::StorageWrite), writes + 1);
}

TEST_F(StorageTest, ARevokedTokenMakesTheWriteReAuthenticate) {
  server().RevokeAllTokens();
  int logins = server().Count(Route::Authenticate);
  // The new login does not carry the failed write through to completion; the text reaches the
  // cloud with a later call.
  EXPECT_EQ(Write(Game(), kLocal), 0);
  EXPECT_EQ(server().Count(Route::Authenticate), logins + 1);
  EXPECT_TRUE(session().IsUserAuthenticated());
  StepSeconds(16);
  EXPECT_EQ(Write(Game(), kLocal), 1) << "the new session writes";
}

// --- start-up over the loopback server ---

class StorageStartTest : public BackendTest {};

TEST_F(StorageStartTest, FreshInstallTakesTheCloudCopyAndItsVersion) {
  // The session starts alone first because the user id is needed to place the cloud object before
  // the data layer reads it.
  StartSession();
  Settle();
  std::string uid = session().UserId();
  std::string version = server().PutObject(uid, "EconomyData", R"({"Coins":640})");
  StartData();
  // Bounded, so a load that never finishes fails the assertion below instead of hanging the run.
  for (int i = 0; i < 20 && !DataManager::IsInitComplete(); ++i) Settle();
  ASSERT_TRUE(DataManager::IsInitComplete());
  EXPECT_EQ(DataManager::Get<EconomyData>()->Coins, 640) << "and the migration did not overwrite it";
  EXPECT_EQ(DataManager::Instance()->Storage().GetLastSeenVersion("EconomyData"), version);
  EXPECT_EQ(server().Count(Route::StorageRead), 6) << "one cloud read per record type";
}

TEST_F(StorageStartTest, FirstStartSignedInWithoutCloudObjectsWritesThemWithoutAVersion) {
  StartAll();
  EXPECT_EQ(DataManager::Get<GameData>()->RankLeaderboard, 1000);
  std::string uid = session().UserId();
  for (const char* key : {"EconomyData", "GameData", "SkinsData"}) {
    EXPECT_TRUE(server().GetObject(uid, key)) << key;
  }
  EXPECT_FALSE(server().GetObject(uid, "PlayerData"));
  // Looks at the last write's body only. A version field would make the server compare versions,
  // and there is none to compare with yet.
  EXPECT_EQ(server().LastBody(Route::StorageWrite).find("\"version\""), std::string::npos)
      << "no version seen yet: an unconditional write";
}

TEST_F(StorageStartTest, AllSixRecordsLoadOfflineAndOnline) {
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  StartAll();
  EXPECT_NE(DataManager::Get<RRenDataBackup>(), nullptr);
  // The offline start leaves the count at 0, so the 6 reads at the end all belong to the second
  // start.
  EXPECT_EQ(server().Count(Route::StorageRead), 0);
  DataManager::Get<PlayerData>()->CurrentAvatarId = 4;
  // Saved while offline, so the value 4 found after the restart can only have come from the local
  // file.
  DataManager::Get<PlayerData>()->Save();
  RestartGame();
  StartAll();
  EXPECT_EQ(DataManager::Get<PlayerData>()->CurrentAvatarId, 4);
  EXPECT_NE(DataManager::Get<RRenData>(), nullptr);
  EXPECT_EQ(server().Count(Route::StorageRead), 6);
}

TEST_F(StorageStartTest, TheLoadWaitsForTheSessionsFirstAttempt) {
  settings().requestTimeoutSeconds = 0.3;
  ApplySettings();
  server().SetMode(Route::Authenticate, Mode::Stall);
  StartSession();
  StartData();
  // Short enough that the stalled login is still pending, so the load has not finished and Get
  // returns null instead of a default record.
  Step(5);
  EXPECT_FALSE(DataManager::IsInitComplete());
  EXPECT_EQ(DataManager::Get<GameData>(), nullptr);
  for (int i = 0; i < 20 && !DataManager::IsInitComplete(); ++i) Settle();
  EXPECT_TRUE(DataManager::IsInitComplete()) << "after a failed first attempt the records are local";
  // With the login failed, the records come from local data and no storage read is sent.
  EXPECT_EQ(server().Count(Route::StorageRead), 0);
}

}  // namespace
