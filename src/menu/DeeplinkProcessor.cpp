/*
 * Compares links that arrive while enabled, and the launch address at each enabling, with the
 * known ones, and marks a match in the shared table.
 */
#include "menu/DeeplinkProcessor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/device/DeepLinks.h"

namespace {
constexpr engine::LogTag kLogTag{"DeepLink"};
}  // namespace

void DeeplinkProcessor::OnEnable() {
  engine::Ref<DeeplinkProcessor> self = this;
  listener_ = engine::DeepLinks::activated().AddListener([self](std::string link) {
    if (self) self->OnDeepLinkActivated(link);
  });
  const std::string& launch = engine::DeepLinks::absoluteURL();
  if (!launch.empty()) OnDeepLinkActivated(launch);
}

void DeeplinkProcessor::OnDisable() {
  // Zero stands for no listener, so a second disable removes nothing.
  if (listener_) engine::DeepLinks::activated().RemoveListener(listener_);
  listener_ = 0;
}

void DeeplinkProcessor::OnDeepLinkActivated(const std::string& Link) {
  static constexpr const char* kPromotions[] = {PROMOTION_0_RENOVATION_LINK, PROMOTION_1_RENOVATION_LINK,
                                                PROMOTION_2_RENOVATION_LINK};
  for (int slot = 0; slot < 3; ++slot) {
    if (Link != kPromotions[slot]) continue;
    if (!LinkConsumed[slot] && !IsGameScene) {
      LinkConsumed[slot] = true;
      engine::Log::Info(kLogTag, "taken " + Link);
    }
    // A known promotion link ends the search even when it was not taken.
    return;
  }
  // Without a RoomLoader the room link stays unconsumed, so a later activation can still take it.
  if (Link == ROOM_RENOVATION_LINK && !LinkConsumed[3] && !IsGameScene && RoomLoader) {
    LinkConsumed[3] = true;
    engine::Log::Info(kLogTag, "taken " + Link);
  }
}
