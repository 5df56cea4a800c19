/*
 * Binds the Play Games interface to its slot, with the desktop service as default; Current reads
 * the slot and InstallAny fills it.
 */
#include "engine/sdk/PlayGamesSdk.h"

#include "engine/sdk/DesktopPlayGamesSdk.h"
#include "engine/sdk/SdkSlot.h"

namespace engine {
namespace {
SdkSlot<PlayGamesSdk, DesktopPlayGamesSdk>& Slot() {
  static SdkSlot<PlayGamesSdk, DesktopPlayGamesSdk> slot;
  return slot;
}
}  // namespace

PlayGamesSdk& PlayGamesSdk::Current() { return Slot().Get(); }

void PlayGamesSdk::InstallAny(std::unique_ptr<PlayGamesSdk> sdk) { Slot().Install(std::move(sdk)); }

}  // namespace engine
