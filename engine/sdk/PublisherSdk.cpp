/*
 * Holds the publisher SDK slot, with the desktop one as default; being function-local, it exists
 * before any caller can reach it.
 */
#include "engine/sdk/PublisherSdk.h"

#include "engine/sdk/DesktopPublisherSdk.h"
#include "engine/sdk/SdkSlot.h"

namespace engine {
namespace {
SdkSlot<PublisherSdk, DesktopPublisherSdk>& Slot() {
  static SdkSlot<PublisherSdk, DesktopPublisherSdk> slot;
  return slot;
}
}  // namespace

PublisherSdk& PublisherSdk::Current() { return Slot().Get(); }

void PublisherSdk::InstallAny(std::unique_ptr<PublisherSdk> sdk) { Slot().Install(std::move(sdk)); }

}  // namespace engine
