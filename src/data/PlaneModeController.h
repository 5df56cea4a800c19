#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/PlaneModeConfig.h"
#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The offline-play gate: once the SDK has started, a player offline beyond the allowed number
// of games sees a blocking pop-up instead of the level; the start waits until the device is
// back online.
class PlaneModeController : public SingletonMB<PlaneModeController> {
 public:
  // Found from its Awake on, the first one only (see SingletonMB).
  static constexpr bool kPublishesItself = true;

  // Runs onStart at once, or keeps it until the gate opens (see the class comment).
  static void TryStartGame(std::function<void()> onStart);
  // Start-up: the SDK has started; takes the remote settings or removes the gate.
  void OnNimbrelInitFinished();
  // The pop-up's try-again control.
  void TryAgain();
  bool IsPopupShown() const;
  static int PendingStarts();

  std::optional<PlaneModeConfig> _config;
  // The blocking pop-up (made as a hidden child when none is set).
  engine::Ref<engine::GameObject> popup;

 protected:
  void Awake() override;
  void OnDestroySpecific() override;

 private:
  void Check();
  bool GateOpen() const;
  void ShowPopup();
  void HidePopup();
  static std::vector<std::function<void()>>& Started();

  bool popupShown_ = false;
};
