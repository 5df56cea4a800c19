/*
 * Keeps the Facebook service in one function-local slot, built on first use, that Current reads
 * and Install fills.
 */
#include "engine/sdk/FacebookSdk.h"

#include "engine/sdk/DesktopFacebookSdk.h"
#include "engine/sdk/SdkSlot.h"

namespace engine {
namespace {
SdkSlot<FacebookSdk, DesktopFacebookSdk>& Slot() {
  static SdkSlot<FacebookSdk, DesktopFacebookSdk> slot;
  return slot;
}
}  // namespace

FacebookSdk& FacebookSdk::Current() { return Slot().Get(); }

void FacebookSdk::InstallAny(std::unique_ptr<FacebookSdk> sdk) { Slot().Install(std::move(sdk)); }

}  // namespace engine
