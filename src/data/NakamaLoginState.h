#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stored device identity: {"DeviceID": id} in the preference "nakama.login_state". The id
// names the local record folder and is the device login's id, so only a GUID is accepted.
// Losing the preference store must not orphan the player's records, so the id is also kept in
// a small file beside the record folders, written before any record.
class NakamaLoginState {
 public:
  static constexpr std::string_view PrefKey = "nakama.login_state";
  static constexpr std::string_view FileName = "nakama.device_id";

  // Reads the preference; when it holds no usable id, the id file, then the one record folder
  // on the device, are asked in turn (the log says what was recovered). With none of them a
  // fresh id is made and stored at once.
  void Init();
  const std::string& DeviceID() const { return _deviceID; }
  // Every assignment writes the preference entry and the id file.
  void SetDeviceID(std::string id);
  // The id as the log shows it: it is the device login's credential, so only its first four
  // characters, enough to tell two installations apart.
  static std::string Masked(const std::string& id);

 private:
  // The id of the record folder with the newest change, when there is any.
  static std::optional<std::string> IdOfRecordFolder();
  static std::optional<std::string> IdInFile();
  static void WriteFile(const std::string& id);
  // A crash while the id file was written leaves its temporary file: finish or drop it.
  static void FinishInterruptedWrites();

  std::string _deviceID;
};
