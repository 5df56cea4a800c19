#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "framework/signals/ABaseSignal.h"

// The typed publish-and-subscribe registry: one instance of each signal class per hub, and
// one process-wide record of which signals each owner subscribed to, so that everything an
// owner touched can be cleared in one call. Owners are compared by address and never read.
// Main thread only.
class SignalHub {
 public:
  // Also forgets every owner recorded before (the owner map is process-wide).
  SignalHub();

  template <class T>
  T& Get() {
    static_assert(std::is_base_of_v<ABaseSignal, T>, "Get takes a signal class");
    static_assert(std::is_default_constructible_v<T>, "a signal needs an argument-less constructor");
    std::unique_ptr<ABaseSignal>& slot = _signalsByType[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }

  // Empties every signal the owner subscribed to since it was last cleared, other owners'
  // handlers included, and forgets the owner. An owner without a record is ignored.
  static void RemoveAllListeners(const void* attachedObject);

  // Records a subscription of the owner (a null owner records nothing).
  static void Attach(const void* attachedObject, ABaseSignal* signalObject);
  // Drops every record of a signal that goes away.
  static void Detach(const ABaseSignal* signalObject);
  // Signals recorded for the owner, one per subscription.
  static int RecordCount(const void* attachedObject);

 private:
  std::unordered_map<std::type_index, std::unique_ptr<ABaseSignal>> _signalsByType;
};
