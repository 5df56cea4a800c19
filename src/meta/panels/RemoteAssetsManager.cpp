/*
 * Gets room art onto the device ahead of need. Start readies the catalogue and sets isReady, which
 * every DownloadStep waits for before it checks the connection. When that check or a download
 * fails, OfflineWatch takes over, repeats the check until it succeeds and then starts a new
 * DownloadStep.
 */
#include "meta/panels/RemoteAssetsManager.h"

#include <memory>
#include <optional>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/net/HttpClient.h"
#include "engine/present/AssetCatalogue.h"
#include "engine/present/Assets.h"
#include "meta/rooms/RoomCatalogue.h"

using Game::Scripts::Data::RRenData;

namespace {

constexpr int kFirstOnline = 200;
constexpr int kLastOnline = 298;

}  // namespace

void RemoteAssetsManager::Awake() {
  SingletonMB<RemoteAssetsManager>::Awake();
  engine::Objects::DontDestroyOnLoad(gameObject());
}

void RemoteAssetsManager::Start() {
  // A host that is already set is kept, so another one can be put in place before Start.
  if (!engine::AssetCatalogue::host()) {
    engine::AssetCatalogue::SetHost(std::make_unique<engine::FolderAssetHost>(engine::Assets::Path(kBundleFolder)));
  }
  engine::Ref<RemoteAssetsManager> self = this;
  engine::AssetCatalogue::InitializeAsync([self] {
    if (!self) return;
    self->isReady = true;
    // The answer itself is dropped; the call is made to bring noInternet up to date.
    self->CheckInternetConnectivity([](bool) {});
  });
}

void RemoteAssetsManager::CheckInternetConnectivity(std::function<void(bool online)> done) {
  engine::Ref<RemoteAssetsManager> self = this;
  if (checkAddress.empty()) {
    noInternet = false;
    done(true);
    return;
  }
  engine::HttpClient::Get(checkAddress, [self, done](engine::HttpResponse answer) {
    const bool online = answer.status >= kFirstOnline && answer.status <= kLastOnline;
    if (self) self->noInternet = !online;
    // Called even when the manager is gone, since the caller may still be waiting for the answer.
    done(online);
  }, kCheckTimeoutSeconds);
}

void RemoteAssetsManager::LoadnextRooms(int index, int count) {
  // Set before the range check, so a call from the last card also allows OfflineWatch to fetch
  // later.
  savedAllRoomsMapItem = true;
  const int cards = static_cast<int>(RoomCatalogue::Shipped().rooms.size());
  if (index > cards - 1) return;
  StartCoroutine(DownloadStep(index, count));
}

engine::Routine RemoteAssetsManager::DownloadStep(int index, int count) {
  engine::WaitUntil ready{[this] { return isReady; }};
  co_await ready;
  // Shared with the answer: a step stopped while its check is out is not written into.
  auto online = std::make_shared<std::optional<bool>>();
  CheckInternetConnectivity([online](bool on) { *online = on; });
  engine::WaitUntil answered{[online] { return online->has_value(); }};
  co_await answered;
  if (!**online) {
    StartCheckForDownloadCurrentAndAheadRooms();
    co_return;
  }
  const auto& cards = RoomCatalogue::Shipped().rooms;
  // The card at index itself is left out: index 4 with count 2 asks for cards 5 and 6. An index of
  // -1 is valid and asks for cards 0 and 1.
  for (int i = index + 1; i <= index + count; ++i) {
    if (i < 0 || i >= static_cast<int>(cards.size())) continue;
    const RoomSOS& room = cards[static_cast<size_t>(i)];
    // Rooms built into the game have nothing to download.
    if (room.isInGameRoom) continue;
    downloadsAsked.push_back(room.roomAssetPrefab);
    engine::Ref<RemoteAssetsManager> self = this;
    engine::AssetCatalogue::DownloadDependencies(room.roomAssetPrefab, [self](const engine::AssetHandle& handle) {
      if (self && handle.status != engine::AssetStatus::Succeeded) self->StartCheckForDownloadCurrentAndAheadRooms();
    });
  }
}

void RemoteAssetsManager::StartCheckForDownloadCurrentAndAheadRooms() {
  // Stopping the old watch keeps it to one at a time, however many downloads fail together.
  if (watch_.IsRunning()) StopCoroutine(watch_);
  watch_ = StartCoroutine(OfflineWatch());
}

engine::Routine RemoteAssetsManager::OfflineWatch() {
  while (true) {
    // A new holder for each round, because the wait below ends as soon as it has a value.
    auto online = std::make_shared<std::optional<bool>>();
    CheckInternetConnectivity([online](bool on) { *online = on; });
    engine::WaitUntil answered{[online] { return online->has_value(); }};
    co_await answered;
    if (**online) break;
    co_await engine::WaitForSeconds{waitCheckForInternetInterval};
  }
  ReData = DataManager::Get<RRenData>();
  if (savedAllRoomsMapItem && ReData) {
    // The current room and the next one.
    StartCoroutine(DownloadStep(ReData->CurrentRoom - 2, 2));
  }
}
