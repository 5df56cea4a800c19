/*
 * Keeps the current client in one function-local slot, built on first use and shared by Current
 * and InstallAny.
 */
#include "engine/sdk/LiveOpsSdk.h"

#include "engine/sdk/SdkSlot.h"

namespace engine {
namespace {
SdkSlot<LiveOpsSdk, LiveOpsSdk>& Slot() {
  static SdkSlot<LiveOpsSdk, LiveOpsSdk> slot;
  return slot;
}
}  // namespace

LiveOpsSdk& LiveOpsSdk::Current() { return Slot().Get(); }

void LiveOpsSdk::InstallAny(std::unique_ptr<LiveOpsSdk> sdk) { Slot().Install(std::move(sdk)); }

}  // namespace engine
