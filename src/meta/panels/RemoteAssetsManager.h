#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "data/RRenData.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"

// The downloadable room art: readies the asset catalogue (bundles from the room-art host; here a
// folder standing in for it, data only, each bundle checked against its manifest digest and a
// size cap), tells whether the device is online, fetches the room after the current one ahead
// of need and, while offline, checks every 5 s and then fetches the current and the next room.
// Kept across scenes.
class RemoteAssetsManager : public SingletonMB<RemoteAssetsManager> {
 public:
  static constexpr const char* kBundleFolder = "RoomBundles";
  // The internet check's address (a setting). Empty: the bundles are on this device, so the
  // check needs no request and always finds the device online.
  static inline std::string checkAddress;
  static constexpr double kCheckTimeoutSeconds = 5;

  Game::Scripts::Data::RRenData* ReData = nullptr;
  float waitCheckForInternetInterval = 5;
  bool isReady = false;
  bool noInternet = false;
  std::vector<std::string> loadedAssets;  // room art the loader asked for in this run
  bool firstRomeCollectionStartUp = false;
  bool savedAllRoomsMapItem = false;  // a card list was handed to LoadnextRooms
  std::vector<std::string> downloadsAsked;  // every bundle download started, in order

  // The GET of the check address: a status of 200 to 298 is online, anything else offline.
  // Answers later, on the main thread (the request never holds the frame).
  void CheckInternetConnectivity(std::function<void(bool online)> done);
  // Fetches the art of the downloadable rooms among cards index + 1 .. index + count.
  void LoadnextRooms(int index, int count);
  // Stops a running offline watch and starts a new one.
  void StartCheckForDownloadCurrentAndAheadRooms();
  bool offlineWatchRunning() const { return watch_.IsRunning(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine DownloadStep(int index, int count);
  engine::Routine OfflineWatch();
  engine::Coroutine watch_;
};
