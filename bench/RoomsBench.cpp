// The rooms map's start on the real menu: the saved lists brought in line with the catalogue
// (and saved), the 30 cards drawn, the room on stage kept. Beside it the lists' sync alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "data/EconomyManager.h"
#include "core/FMODAudioManager.h"
#include "core/Nimbrel.h"
#include "data/TrackingManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/RRenData.h"
#include "data/TimeManager.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/sdk/FakeLiveOpsSdk.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "menu/BotBanner.h"
#include "menu/GameScenes.h"
#include "meta/panels/RomesCollectionScreen.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomProgress.h"

namespace {

// A menu on a fresh data folder with room 12 under way; false when it did not come up.
bool OpenMenu(engine::App& app) {
  engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
  engine::LiveOpsSdk::Install(std::make_unique<engine::FakeLiveOpsSdk>());
  engine::GameObject* kept = engine::GameObject::Create("Services");
  engine::Objects::DontDestroyOnLoad(kept);
  DataManager* data = kept->AddComponent<DataManager>();
  kept->AddComponent<TimeManager>();
  kept->AddComponent<EconomyManager>();
  kept->AddComponent<TrackingManager>();
  kept->AddComponent<FMODAudioManager>();
  app.StepFrames(1);
  data->Init();
  if (!app.StepUntil([] { return DataManager::IsInitComplete(); }, 5)) return false;
  Nimbrel::Initialize();
  GameScenes::Register();
  auto* rooms = DataManager::Get<Game::Scripts::Data::RRenData>();
  const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
  RoomProgress::SyncSavedLists(*rooms, catalogue.rooms, catalogue.themedRoom);
  rooms->CurrentRoom = 12;
  for (int r = 0; r < 11; ++r) rooms->Rooms[static_cast<size_t>(r)].Completed = true;
  rooms->Save();
  engine::Scenes::LoadAsync(GameScenes::kMenuScene);
  app.StepFrames(3);
  return engine::Scenes::ActiveName() == GameScenes::kMenuScene;
}

std::filesystem::path FreshFolder(const char* name) {
  std::filesystem::path data =
      std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  return data;
}

void BM_RoomsMapStart(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  const std::filesystem::path folder = FreshFolder("orbilune-rooms-bench");
  {
    engine::App app({.virtualTime = true, .fps = 60, .dataFolder = folder.string()});
    ABTestManager::ResetConfigs();
    if (!OpenMenu(app)) {
      state.SkipWithError("no menu");
      return;
    }
    // The Rooms page's content, where the map sits; first shown it starts the map.
    BotBanner* banner = BotBanner::Instance();
    engine::GameObject* page = banner ? banner->RoomsScrollItems.Get() : nullptr;
    if (!page) {
      state.SkipWithError("no rooms page");
      return;
    }
    page->SetActive(true);
    app.StepFrames(1);
    for (auto _ : state) {
      page->SetActive(false);
      page->SetActive(true);  // the map's start: sync, save, 30 cards, the room on stage kept
    }
    if (RomesCollectionScreen::Instance()->rooms.size() != 30) state.SkipWithError("not 30 cards");
    app.Quit();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RoomsMapStart)->Unit(benchmark::kMicrosecond);

// The baseline: the lists' sync alone, on a record already in line (nothing but the save).
void BM_RoomsSyncOnly(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  const std::filesystem::path folder = FreshFolder("orbilune-rooms-sync-bench");
  {
    engine::App app({.virtualTime = true, .fps = 60, .dataFolder = folder.string()});
    ABTestManager::ResetConfigs();
    if (!OpenMenu(app)) {
      state.SkipWithError("no menu");
      return;
    }
    auto* rooms = DataManager::Get<Game::Scripts::Data::RRenData>();
    const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
    for (auto _ : state) RoomProgress::SyncSavedLists(*rooms, catalogue.rooms, catalogue.themedRoom);
    app.Quit();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RoomsSyncOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
