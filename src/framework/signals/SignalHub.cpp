/*
 * Maintains the map from an owner's address to the signals it subscribed to. Subscribing adds a
 * record through Attach, a dying signal erases its own through Detach, and clearing an owner uses
 * up its whole entry.
 */
#include "framework/signals/SignalHub.h"

#include <algorithm>
#include <vector>

namespace {
using OwnerMap = std::unordered_map<const void*, std::vector<ABaseSignal*>>;
OwnerMap& SignalsByObject() {
  static OwnerMap signalsByObject;
  return signalsByObject;
}
}  // namespace

ABaseSignal::~ABaseSignal() { SignalHub::Detach(this); }

SignalHub::SignalHub() { SignalsByObject() = OwnerMap{}; }

void SignalHub::Attach(const void* attachedObject, ABaseSignal* signalObject) {
  if (!attachedObject) return;
  SignalsByObject()[attachedObject].push_back(signalObject);
}

void SignalHub::Detach(const ABaseSignal* signalObject) {
  OwnerMap& map = SignalsByObject();
  for (auto it = map.begin(); it != map.end();) {
    // Removes repeated records of the signal too, and an owner left with none loses its entry.
    std::erase(it->second, signalObject);
    it = it->second.empty() ? map.erase(it) : std::next(it);
  }
}

void SignalHub::RemoveAllListeners(const void* attachedObject) {
  OwnerMap& map = SignalsByObject();
  auto it = map.find(attachedObject);
  if (it == map.end()) return;
  // Taken out of the map before any signal is emptied, because destroying handlers can run
  // destructors that change the map.
  std::vector<ABaseSignal*> signals = std::move(it->second);
  map.erase(it);
  for (ABaseSignal* signal : signals) signal->RemoveAllListeners();
}

int SignalHub::RecordCount(const void* attachedObject) {
  auto it = SignalsByObject().find(attachedObject);
  return it == SignalsByObject().end() ? 0 : static_cast<int>(it->second.size());
}
