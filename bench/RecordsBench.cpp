/*
 * Times the save manager on local record files: loading all six, and saving one. A shared fixture
 * creates an App on a temporary folder, sets the device ID and writes the six records under a
 * folder named after that ID. Each benchmark then has the fixture start a manager and step the App
 * until loading completes.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/NakamaLoginState.h"
#include "data/PlayerData.h"
#include "data/RRenData.h"
#include "data/RRenDataBackup.h"
#include "data/SkinsData.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Base64.h"
#include "support/TempDir.h"

using namespace Game::Scripts::Data;

namespace {

constexpr const char* kDevice = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";

// A player well into the game: 12 rooms of 10 tasks, a full profile and skin list.
void WriteTypicalRecords() {
  RRenData rooms;
  for (int r = 0; r < 12; ++r) {
    RoomData room;
    room.RoomId = r;
    // Rooms 0 to 10 are completed and room 11 is still open.
    room.Completed = r < 11;
    // Tasks 0, 3, 6 and 9 get true, and the third value cycles through 0 to 3: task 7 gets false
    // and 3.
    for (int t = 0; t < 10; ++t) room.Tasks.push_back(TaskData{t, t % 3 == 0, t % 4, false});
    rooms.Rooms.push_back(room);
  }
  rooms.Paint = 120;
  RRenDataBackup backup;
  backup.RoomsBackup = rooms.Rooms;
  EconomyData economy;
  economy.Coins = 12345;
  GameData game;
  game.Level = 480;
  PlayerData player;
  player.PlayerName = "Player32293";
  for (int i = 0; i < 40; ++i) player.UnlockedAvatars.push_back(i);
  SkinsData skins;
  for (int i = 0; i < 31; ++i) skins.SkinsUnlockedIds.push_back(i);
  std::string folder = std::string("NakamaLocal_") + kDevice;
  engine::DataFolder::CreateDirectory(folder);
  // Points at the locals above, so the records must outlive the loop that writes them.
  const BaseData* records[] = {&rooms, &backup, &economy, &game, &player, &skins};
  for (const BaseData* record : records) {
    engine::DataFolder::WriteAllText(folder + "/" + std::string(record->TypeName()) + ".data",
                                     engine::Base64::Encode(record->ToJson()));
  }
}

// The order of the members matters: app is declared after dir, so it is destroyed before the
// folder it works on.
struct Game {
  TempDir dir;
  std::unique_ptr<engine::App> app;
  Game() {
    app = std::make_unique<engine::App>(engine::AppOptions{.virtualTime = true, .fps = 60, .dataFolder = dir.str()});
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    // Must be the same ID that WriteTypicalRecords puts in its folder name.
    NakamaLoginState().SetDeviceID(kDevice);
    engine::Prefs::SetString("EncryptionMigrationDone", "");
    engine::Prefs::SetString("NakamaMigrationDone", "");
    WriteTypicalRecords();
  }
  ~Game() { engine::Log::SetPrintLevel(engine::LogLevel::Info); }
  DataManager* Load() {
    DataManager* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    manager->Init();
    // Returns when loading completes or the limit runs out, and Load hands back the manager either
    // way; a caller that cares checks IsInitComplete itself.
    app->StepUntil([] { return DataManager::IsInitComplete(); }, 1);
    return manager;
  }
};

// Start of the save manager to all six records loaded from their local files (offline), and the
// removal of the manager.
void BM_LoadSixRecordsFromLocalFiles(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    DataManager* manager = game.Load();
    if (!DataManager::IsInitComplete()) state.SkipWithError("load did not complete");
    // Removed inside the timed loop, so that the next round starts with a new manager.
    engine::Objects::DestroyImmediate(manager->gameObject());
    engine::Log::Clear();
  }
}
BENCHMARK(BM_LoadSixRecordsFromLocalFiles)->Unit(benchmark::kMicrosecond);

// One save of the largest record: JSON, Base64 and the atomic file write (synced to disk).
void BM_SaveOneRecord(benchmark::State& state) {
  Game game;
  game.Load();
  RRenData* rooms = DataManager::Get<RRenData>();
  for (auto _ : state) {
    // Changes the record before each save, so the JSON differs from round to round.
    ++rooms->Paint;
    rooms->Save();
    engine::Log::Clear();
  }
}
BENCHMARK(BM_SaveOneRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
