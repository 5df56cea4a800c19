#pragma once

#include <string>
#include <string_view>

// The stored device identity: {"DeviceID": id} in the preference "nakama.login_state". The id
// names the local record folder and is the device login's id, so only a GUID is accepted.
class NakamaLoginState {
 public:
  static constexpr std::string_view PrefKey = "nakama.login_state";

  // Reads the preference; a missing entry, broken JSON or an id that is not a GUID gets a
  // fresh id (stored at once, with a log line).
  void Init();
  const std::string& DeviceID() const { return _deviceID; }
  // Every assignment writes the preference entry.
  void SetDeviceID(std::string id);

 private:
  std::string _deviceID;
};
