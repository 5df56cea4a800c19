/*
 * Holds one process-wide reachability value, changed only by its setter and reset; nothing here
 * asks the device, and it starts as local area network.
 */
#include "engine/core/Network.h"

namespace engine {
namespace {
NetworkReachability& Current() {
  static NetworkReachability r = NetworkReachability::ReachableViaLocalAreaNetwork;
  return r;
}
}  // namespace

NetworkReachability Network::reachability() { return Current(); }
void Network::SetReachability(NetworkReachability r) { Current() = r; }
void Network::Reset() { Current() = NetworkReachability::ReachableViaLocalAreaNetwork; }

}  // namespace engine
