#pragma once

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The device's internet reachability (a setting in tests and the headless game).
class Network {
 public:
  static NetworkReachability reachability();
  static void SetReachability(NetworkReachability r);
  static bool IsReachable() { return reachability() != NetworkReachability::NotReachable; }
  static void Reset();
};

}  // namespace engine
