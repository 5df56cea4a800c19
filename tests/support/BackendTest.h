#pragma once

#include <memory>

#include "data/BackendSettings.h"
#include "data/DataManager.h"
#include "data/NakamaManager.h"
#include "data/TrustedTime.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/FakeNakamaServer.h"

// EngineTest with a loopback backend: the backend settings point at a FakeNakamaServer whose
// clock follows the engine's virtual device clock (set a skew on the server for a device
// clock that is off), and helpers start the session and the save manager and let answers
// arrive without moving the virtual clock.
class BackendTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  FakeNakamaServer& server() { return *server_; }
  // The settings in force (pointing at the loopback server); change and Apply before starting.
  BackendSettings& settings() { return settings_; }
  void ApplySettings() { BackendSettings::Set(settings_); }

  // Creates the session manager (its start runs at once).
  NakamaManager* StartSession();
  // Creates the save manager and starts its load.
  DataManager* StartData();
  // Both, then lets everything settle; asserts that the load completed.
  DataManager* StartAll();
  NakamaServer& session() { return *NakamaManager::Instance()->server; }

  // Lets every request in flight answer and runs its completion, repeating frames as long as
  // answers lead to new requests. The virtual clock moves one frame per round.
  void Settle(double maxRealSeconds = 5);
  // Delivers the answers in flight without stepping a frame (the virtual clock stands still).
  void DrainNetwork(double maxRealSeconds = 5);
  // Ends the app and starts it again on the same data folder and server.
  void RestartGame();

 private:
  // Keeps the server's clock on the device clock, every frame of the running App.
  void FollowDeviceClock();
  void SyncServerClock();

  std::unique_ptr<FakeNakamaServer> server_;
  BackendSettings settings_;
};
