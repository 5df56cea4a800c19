// Fuzz target: the preference store file and the device id file as a start finds them. The
// first byte k splits the input: the next k bytes are "nakama.device_id", the rest
// "prefs.sqlite". The start always ends with a GUID device id that both places hold, and with
// a store that takes writes.

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "data/NakamaLoginState.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Guid.h"

namespace fs = std::filesystem;

bool FuzzOneInput(const uint8_t* data, size_t size) {
  fuzz::App();
  engine::Log::Clear();
  engine::Prefs::UseMemory();
  const fs::path& folder = fuzz::Folder();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
  size_t idSize = size == 0 ? 0 : std::min<size_t>(data[0], size - 1);
  const char* bytes = reinterpret_cast<const char*>(data);
  if (size > 0) {
    std::ofstream(folder / NakamaLoginState::FileName, std::ios::binary).write(bytes + 1, static_cast<long>(idSize));
    std::ofstream(folder / "prefs.sqlite", std::ios::binary)
        .write(bytes + 1 + idSize, static_cast<long>(size - 1 - idSize));
  }
  bool opened = engine::Prefs::OpenFile(folder.string());
  bool hadId = engine::Prefs::HasKey(NakamaLoginState::PrefKey);
  NakamaLoginState state;
  state.Init();
  fuzz::Require(engine::Guid::IsGuid(state.DeviceID()));
  fuzz::Require(engine::Prefs::GetString(NakamaLoginState::PrefKey).find(state.DeviceID()) != std::string::npos);
  NakamaLoginState again;
  again.Init();
  fuzz::Require(again.DeviceID() == state.DeviceID());
  engine::Prefs::SetInt("fuzz", 1);
  engine::Prefs::Save();
  engine::Prefs::UseMemory();
  return opened && hadId;
}
