/*
 * Runs the game's network code against a fake server on loopback. The server is created first
 * because the settings copy its host and port, and its clock is set from the device clock after
 * every frame. DrainNetwork delivers answers without a frame, and Settle alternates it with frames
 * until no request is left.
 */
#include "support/BackendTest.h"

#include <chrono>

#include "engine/core/FrameHooks.h"
#include "engine/net/HttpClient.h"
#include "engine/time/DeviceClock.h"

void BackendTest::SetUp() {
  EngineTest::SetUp();
  TrustedTime::ResetStatics();
  server_ = std::make_unique<FakeNakamaServer>();
  settings_ = BackendSettings{};
  settings_.scheme = "http";
  settings_.host = server_->host();
  settings_.port = server_->port();
  settings_.timeServerScheme = "http";
  settings_.timeServerHost = server_->host();
  settings_.timeServerPort = server_->port();
  // Shorter than the default 5 seconds of DrainNetwork, so a request without an answer can time
  // out within one drain.
  settings_.requestTimeoutSeconds = 2;
  ApplySettings();
  FollowDeviceClock();
}

void BackendTest::FollowDeviceClock() {
  // The hook first fires after a frame's update, so the clock is also set at once.
  SyncServerClock();
  engine::FrameHooks::Add(engine::FrameHooks::Phase::AfterUpdate, [this] { SyncServerClock(); });
}

void BackendTest::SyncServerClock() {
  if (server_) server_->SetNow(engine::DeviceClock::UtcNow().ToUnixSeconds());
}

void BackendTest::TearDown() {
  EngineTest::TearDown();
  // Stalled answers are let go before the drain, and the server must outlive both.
  server_->ReleaseStalls();
  DrainNetwork();  // nothing of this test may answer into the next one
  server_.reset();
  BackendSettings::Clear();
  TrustedTime::ResetStatics();
}

NakamaManager* BackendTest::StartSession() {
  return engine::GameObject::Create("NakamaManager")->AddComponent<NakamaManager>();
}

DataManager* BackendTest::StartData() {
  DataManager* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  data->Init();
  return data;
}

DataManager* BackendTest::StartAll() {
  StartSession();
  DataManager* data = StartData();
  for (int i = 0; i < 50 && !DataManager::IsInitComplete(); ++i) Settle();
  EXPECT_TRUE(DataManager::IsInitComplete());
  return data;
}

void BackendTest::DrainNetwork(double maxRealSeconds) {
  SyncServerClock();
  // Real time limits the wait, since the virtual clock stands still here.
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
  while (engine::HttpClient::InFlight() > 0 && std::chrono::steady_clock::now() < end) {
    engine::HttpClient::WaitForResult(0.05);
    engine::HttpClient::DrainMainThreadQueue();
  }
}

void BackendTest::Settle(double maxRealSeconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
  // At least one frame runs even with nothing in flight.
  do {
    DrainNetwork(maxRealSeconds);
    Step();
  } while (engine::HttpClient::InFlight() > 0 && std::chrono::steady_clock::now() < end);
}

void BackendTest::RestartGame() {
  // Answers to the old run must arrive before it ends; server_ is kept, so the new run meets the
  // same server.
  DrainNetwork();
  Restart();
  TrustedTime::ResetStatics();
  ApplySettings();
  FollowDeviceClock();
}
