/*
 * Holds back level starts while the device is offline and the allowed games are used up. A start
 * joins a shared list and is followed by a check: an open gate empties the list and runs it, a
 * closed one shows the pop-up and repeats the check on a timer. Until OnNimbrelInitFinished stores
 * the config the gate counts as open, so starts pass straight through.
 */
#include "data/PlaneModeController.h"

#include "core/Nimbrel.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/AppSession.h"

namespace {
const char* kReconnect = "PlaneModeReconnect";
}

std::vector<std::function<void()>>& PlaneModeController::Started() {
  // The pending start outlives scene switches, never a run.
  static engine::AppSession session;
  static std::vector<std::function<void()>> started;
  if (session.Begin()) started.clear();
  return started;
}

int PlaneModeController::PendingStarts() { return static_cast<int>(Started().size()); }

void PlaneModeController::Awake() {
  if (!KeepAsInstance()) {
    engine::Log::Warning("A second PlaneModeController is ignored");
    return;
  }
  if (!popup) {
    engine::GameObject* made = engine::GameObject::Create("OfflinePopup", gameObject());
    made->SetActive(false);
    popup = made;
  }
}

void PlaneModeController::OnDestroySpecific() { DropAsInstance(); }

void PlaneModeController::OnNimbrelInitFinished() {
  if (!ABTestManager::MontizationTweaks.PlaneMode) {
    // Without the gate every later start runs at once.
    DropAsInstance();
    engine::Objects::Destroy(gameObject());
    return;
  }
  // Counted before the config is stored: a count of 2 becomes 3, so with AllowedGames at 3 this
  // run already needs the network.
  Nimbrel::SetStoredGameCount(Nimbrel::GetStoredGameCount() + 1);
  _config = Nimbrel::GetItem<PlaneModeConfig>().value_or(PlaneModeConfig{});
}

void PlaneModeController::TryStartGame(std::function<void()> onStart) {
  PlaneModeController* gate = Instance();
  if (!gate) {
    if (onStart) onStart();
    return;
  }
  // Queued before the check, so starts already waiting run first and this one follows in the same
  // pass if the gate is open.
  if (onStart) Started().push_back(std::move(onStart));
  gate->Check();
}

bool PlaneModeController::GateOpen() const {
  return !_config || !_config->PlaneModeEnabled || _config->AllowedGames > Nimbrel::GetStoredGameCount() ||
         engine::Network::IsReachable();
}

void PlaneModeController::Check() {
  if (!GateOpen()) {
    // The timer comes through here too; the flag keeps it from reporting the event again and
    // adding a second timer.
    if (!popupShown_) ShowPopup();
    return;
  }
  HidePopup();
  // Taken out of the shared list first, because a start may call TryStartGame and add to that list
  // during the loop.
  std::vector<std::function<void()>> pending = std::move(Started());
  Started().clear();
  for (const auto& start : pending) start();
}

void PlaneModeController::ShowPopup() {
  Nimbrel::TrackCustomEvent("offline_mode_popup", Nimbrel::Properties::object(), "",
                            {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
  popupShown_ = true;
  if (popup) popup->SetActive(true);
  double every = _config ? _config->AutoReconnectInterval : 1.0;
  if (every <= 0) every = 1.0;  // a zero interval would re-check every frame for nothing
  engine::Scheduler::After(every, [this] { Check(); }, this, {.name = kReconnect, .repeatEvery = every, .unscaled = true});
}

void PlaneModeController::HidePopup() {
  engine::Scheduler::CancelNamed(this, kReconnect);
  popupShown_ = false;
  if (popup) popup->SetActive(false);
}

bool PlaneModeController::IsPopupShown() const { return popupShown_; }

void PlaneModeController::TryAgain() { Check(); }
