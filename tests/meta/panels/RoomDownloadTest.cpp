// Downloaded room art: the ahead-of-need fetch, the internet check, the offline watch and the
// watchdog, bundles checked against their manifest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RoomsMenuFixture.h"
#include "engine/net/HttpClient.h"
#include "engine/present/AssetCatalogue.h"
#include "engine/present/Assets.h"
#include "engine/present/ui/Text.h"
#include "engine/util/Sha256.h"
#include "menu/BotBanner.h"
#include "meta/panels/LoadingAssetsUI.h"
#include "meta/panels/RemoteAssetsManager.h"
#include "meta/panels/RomesCollectionScreen.h"
#include "meta/panels/RoomMapItem.h"
#include "support/LoopbackFileServer.h"
#include "support/TempDir.h"

namespace {

// A host that answers only when told.
class HeldHost : public engine::AssetHost {
 public:
  // One unanswered request: the bundle asked for and the callback that will finish it.
  struct Pending {
    std::string key;
    Done done;
  };
  std::vector<Pending> pending;
  void Fetch(const std::string& key, Progress progress, Done done) override {
    // Progress is reported at once although the answer is held back; this is where the 37% on the
    // loading panel comes from.
    if (progress) progress(0.37f);
    pending.push_back({key, std::move(done)});
  }
  std::optional<int64_t> Size(const std::string&) override { return 100; }
  void AnswerAll() {
    // The list is emptied before the callbacks run, so a callback that fetches again adds to a
    // fresh list and does not disturb the loop.
    auto answered = std::move(pending);
    pending.clear();
    for (auto& p : answered) {
      // The answer is the shipped bundle's text, so a held key must have a .json file of its name
      // in the bundle folder.
      p.done(*engine::Assets::ReadText(std::string(RemoteAssetsManager::kBundleFolder) + "/" + p.key + ".json"), "");
    }
  }
};

// Runs the rooms page against a loopback server that stands in for the internet: whether /ping
// answers decides if the game thinks it is online. Replies arrive outside the frame loop, so tests
// call Settle after an action that may start a check. downloadsAsked serves as the log of fetches.
class RoomDownloadTest : public RoomsMenuFixture {
 protected:
  void SetUp() override {
    RoomsMenuFixture::SetUp();
    server.Put("/ping", "ok");
    RemoteAssetsManager::checkAddress = server.baseUrl() + "/ping";
  }
  void TearDown() override {
    // The address is static and would otherwise outlive this test's server.
    RemoteAssetsManager::checkAddress.clear();
    RoomsMenuFixture::TearDown();
  }
  // Frames until the internet checks in flight have answered.
  void Settle() {
    // Each round waits for the replies and then runs a frame to act on them; repeating it covers a
    // check that leads to another one.
    for (int i = 0; i < 20; ++i) {
      engine::HttpClient::Settle(2);
      Step();
    }
  }
  void OpenMap() {
    OpenRooms();
    // Settled both before and after the tab is shown, as either step may start a check of its own.
    Settle();
    BotBanner::Instance()->SetPage(BotBanner::Rooms + 1);
    StepSeconds(1);
    Settle();
  }
  static RemoteAssetsManager* Remote() { return RemoteAssetsManager::Instance(); }
  static RoomLoader* Loader() { return RoomLoader::Instance(); }
  static LoadingAssetsUI* Panel() { return LoadingAssetsUI::Instance(); }

  // As a member it is running before SetUp asks for its address and is still there during
  // TearDown.
  LoopbackFileServer server;
};

TEST_F(RoomDownloadTest, ADownloadedRoomComesOnStageThroughTheLoadingPanel) {
  StoreRooms(8, 1, 0, 3);
  OpenMap();
  ASSERT_TRUE(Loader()->currentRoomData) << "room 8's art arrived";
  // roomID counts from 0, so room 8 carries 7.
  EXPECT_EQ(Loader()->currentRoomData->roomID, 7);
  EXPECT_EQ(Loader()->currentRoomData->tasks.size(), 12u);
  // Three tasks were stored as bought, and index 2 is the last of them.
  EXPECT_TRUE(Loader()->currentRoomData->tasks[2]->completed) << "bound to its saved entry";
  EXPECT_FALSE(Panel()->shown());
  // The hidden panel keeps its last text, which shows that the load ran to the end.
  EXPECT_EQ(Panel()->percetageText->text(), "100%");
  EXPECT_TRUE(Loader()->handleFinished());
}

TEST_F(RoomDownloadTest, TheNextRoomIsFetchedAheadOnceARunAndOnEnteringTheRoom) {
  StoreRooms(7, 1, 0);
  OpenMap();
  // Room 7 is current, so the one key asked for is the room after it.
  ASSERT_EQ(Remote()->downloadsAsked, std::vector<std::string>{"room_08"});
  EXPECT_TRUE(engine::AssetCatalogue::IsCached("room_08"));
  // Off and on again counts as a new map start within the same run.
  RomesCollectionScreen::Instance()->gameObject()->SetActive(false);
  RomesCollectionScreen::Instance()->gameObject()->SetActive(true);
  Settle();
  EXPECT_EQ(Remote()->downloadsAsked.size(), 1u) << "a later map start does not ask again";
  // Index 6 is room 7, the current room.
  RomesCollectionScreen::Instance()->rooms[6]->EnterRoom();
  Settle();
  EXPECT_EQ(Remote()->downloadsAsked.size(), 2u) << "entering the room asks again";

  // The last room: nothing after it.
  Remote()->downloadsAsked.clear();
  Remote()->LoadnextRooms(29, 1);
  Settle();
  EXPECT_TRUE(Remote()->downloadsAsked.empty());
}

TEST_F(RoomDownloadTest, TheInternetCheckCountsAnAnswerOf200To298AsOnline) {
  OpenRooms();
  struct Case {
    const char* name;
    // Prepares the server for the case. The changes carry over: the 404 case removes the page, so
    // the failing case has to put it back first.
    std::function<void()> host;
    // The empty 200 counts as online, so the status decides and not the body.
    bool online;
  } cases[] = {{"an empty 200", [this] { server.Put("/ping", ""); }, true},
               {"404", [this] { server.Remove("/ping"); }, false},
               {"a failing host", [this] { server.Put("/ping", "x"); server.SetFailing("/ping", true); }, false}};
  for (const Case& c : cases) {
    c.host();
    // Empty until the callback runs, which tells a missing answer apart from an offline one.
    std::optional<bool> online;
    Remote()->CheckInternetConnectivity([&online](bool on) { online = on; });
    Settle();
    ASSERT_TRUE(online.has_value()) << c.name;
    EXPECT_EQ(*online, c.online) << c.name;
    EXPECT_EQ(Remote()->noInternet, !c.online) << c.name;
  }
}

TEST_F(RoomDownloadTest, OfflineTheWatchdogGivesUpAndTheWatchFetchesWhenTheConnectionReturns) {
  StoreRooms(7, 1, 0);
  OpenMap();  // the card list is handed over: the watch can fetch again later
  // Drops the fetch made when the map opened, so that later entries come from the offline watch.
  Remote()->downloadsAsked.clear();
  auto held = std::make_unique<HeldHost>();
  // The catalogue takes ownership below; this pointer stays usable only while the host is
  // installed there.
  HeldHost* host = held.get();
  engine::AssetCatalogue::SetHost(std::move(held));
  server.Remove("/ping");  // offline: 404
  Record().CurrentRoom = 8;
  Loader()->LoadRoom(8, false);
  // The held host has not answered, so the load is pending and the panel must be up.
  ASSERT_TRUE(Panel()->shown());
  EXPECT_FALSE(Loader()->handleFinished());
  Step(2);
  EXPECT_EQ(Panel()->percetageText->text(), "37%");
  // Lets the watchdog's check receive its 404.
  Settle();
  EXPECT_FALSE(Panel()->shown()) << "the watchdog found the device offline";
  EXPECT_TRUE(Loader()->handle->released);
  // Giving up on the load starts the watch that retries once the connection is back.
  EXPECT_TRUE(Remote()->offlineWatchRunning());
  // The rooms button waits for the art.
  Screen()->OnClickRoomsButton();
  EXPECT_TRUE(Screen()->noInternetPanel->activeSelf());
  host->AnswerAll();  // a late answer of the released load makes nothing
  Step(2);
  EXPECT_FALSE(Loader()->currentRoomData);

  // Just past the watch's 5 s interval; settling then lets that round's check come back.
  StepSeconds(5.1);
  Settle();
  EXPECT_TRUE(Remote()->downloadsAsked.empty()) << "still offline after 5 s";
  // The server recovers between two rounds, so the fetch happens only when the next interval has
  // passed.
  server.Put("/ping", "ok");
  StepSeconds(5.1);
  Settle();
  EXPECT_EQ(Remote()->downloadsAsked, std::vector<std::string>{"room_08"}) << "rooms 7 and 8, the downloaded one";
  // The watch ends itself once it has fetched.
  EXPECT_FALSE(Remote()->offlineWatchRunning());
}

TEST_F(RoomDownloadTest, TheExitButtonComesAfterTenSeconds) {
  OpenRooms();
  Panel()->ShowLoadingAssetsPanel();
  // 9.9 s and then 0.2 s put the two checks on either side of the ten-second mark.
  StepSeconds(9.9);
  EXPECT_FALSE(Panel()->exitButton->activeSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(Panel()->exitButton->activeSelf());
  Panel()->UpdatePercentage(37);
  EXPECT_EQ(Panel()->percetageText->text(), "37%");
  Panel()->OnClickExit();
  EXPECT_FALSE(Panel()->shown());
}

TEST(FolderAssetHostTest, BundlesAreCheckedAgainstTheirManifest) {
  TempDir dir;
  // Exactly 12 bytes, the size the manifest entries give for it.
  const std::string good = R"({"tasks":[]})";
  auto write = [&](const std::string& name, const std::string& text) {
    // Binary mode keeps the bytes as given, since the digest and the size are taken from the
    // string.
    std::ofstream(std::filesystem::path(dir.str()) / name, std::ios::binary) << text;
  };
  write("good.json", good);
  // The extra space makes 13 bytes that are still valid JSON, so only the digest or the size can
  // reject the file.
  write("bad.json", good + " ");
  // The entries break different rules: tampered has the right size but the wrong digest, resized
  // the right digest but size 12 for 13 bytes, huge declares an enormous size, and climb points
  // out of the folder.
  write("manifest.json", R"({"bundles":{)"
                         R"("good":{"file":"good.json","sha256":")" + engine::Sha256::Hex(good) + R"(","size":12},)"
                         R"("tampered":{"file":"bad.json","sha256":")" + engine::Sha256::Hex(good) + R"(","size":13},)"
                         R"("resized":{"file":"bad.json","sha256":")" + engine::Sha256::Hex(good + " ") + R"(","size":12},)"
                         R"("huge":{"file":"good.json","sha256":")" + engine::Sha256::Hex(good) + R"(","size":99999999},)"
                         R"("climb":{"file":"../good.json","sha256":")" + engine::Sha256::Hex(good) + R"(","size":12}}})");
  // The app supplies the frames in which handles finish, so it has to exist before the first Load.
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = dir.str()});
  engine::AssetCatalogue::SetHost(std::make_unique<engine::FolderAssetHost>(dir.str()));
  struct Case {
    const char* key;
    bool ok;
  } cases[] = {{"good", true}, {"tampered", false}, {"resized", false}, {"huge", false}, {"climb", false}, {"missing", false}};
  for (const Case& c : cases) {
    engine::AssetHandlePtr handle = engine::AssetCatalogue::Load(c.key);
    // Even a bundle on the local disk is not ready at once; callers can rely on Load returning
    // before the result is in.
    EXPECT_FALSE(handle->IsDone()) << "answers later";
    app.StepFrames(2);
    ASSERT_TRUE(handle->IsDone()) << c.key;
    EXPECT_EQ(handle->status == engine::AssetStatus::Succeeded, c.ok) << c.key << ": " << handle->error;
    if (c.ok) {
      EXPECT_EQ(handle->text, good);
    }
  }
  EXPECT_TRUE(engine::AssetCatalogue::IsCached("good"));
  // Nothing is left to download for a cached bundle. The tampered one failed and was not cached,
  // so its 13 bytes still count.
  EXPECT_EQ(engine::AssetCatalogue::GetDownloadSize("good"), 0) << "cached";
  EXPECT_EQ(engine::AssetCatalogue::GetDownloadSize("tampered"), 13);
  engine::AssetCatalogue::ClearCache();
  EXPECT_FALSE(engine::AssetCatalogue::IsCached("good"));
}

TEST(Sha256Test, KnownDigests) {
  // The lengths sit around the 64-byte block: padding needs at least 9 bytes, so 55 just fits one
  // block (55 + 9 = 64), 56 spills into a second, and 64 needs a whole block of padding.
  struct Case {
    std::string text;
    const char* hex;
  } cases[] = {{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
               {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
               {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
               {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
               {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
               {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"}};
  // A failure prints the length, which identifies the case better than a long run of letters.
  for (const Case& c : cases) EXPECT_EQ(engine::Sha256::Hex(c.text), c.hex) << c.text.size();
}

}  // namespace
