/*
 * Keeps the Apple sign-in service in one function-local slot, built on first use, that both
 * Current and Install go through.
 */
#include "engine/sdk/AppleSignInSdk.h"

#include "engine/sdk/DesktopAppleSignInSdk.h"
#include "engine/sdk/SdkSlot.h"

namespace engine {
namespace {
SdkSlot<AppleSignInSdk, DesktopAppleSignInSdk>& Slot() {
  static SdkSlot<AppleSignInSdk, DesktopAppleSignInSdk> slot;
  return slot;
}
}  // namespace

AppleSignInSdk& AppleSignInSdk::Current() { return Slot().Get(); }

void AppleSignInSdk::InstallAny(std::unique_ptr<AppleSignInSdk> sdk) { Slot().Install(std::move(sdk)); }

}  // namespace engine
