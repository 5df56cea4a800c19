#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Takes the four deep links the game knows, each at most once per run of the application and
// only in the menu scene; the launch address is handled again at every menu start, and the
// consumed table keeps it from being taken twice. Taking a link only marks it.
class DeeplinkProcessor : public engine::Component {
 public:
  static constexpr const char* PROMOTION_0_RENOVATION_LINK = "vestadl://promotion0";
  static constexpr const char* PROMOTION_1_RENOVATION_LINK = "vestadl://promotion1";
  static constexpr const char* PROMOTION_2_RENOVATION_LINK = "vestadl://promotion2";
  static constexpr const char* ROOM_RENOVATION_LINK = "vestadl://roomrenovation";
  static constexpr int kLinks = 4;

  // Shared by every instance for the life of the process; never saved.
  static inline std::array<bool, kLinks> LinkConsumed{};
  // A new process (tests start one per case).
  static void ResetConsumed() { LinkConsumed.fill(false); }

  bool IsGameScene = false;
  // The menu's room loader; the room link waits for one.
  engine::Ref<engine::GameObject> RoomLoader;

  // Compares the whole text exactly, case and all.
  void OnDeepLinkActivated(const std::string& Link);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
};
