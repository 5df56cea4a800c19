/*
 * Settles which device id the game runs under and keeps it in two places, a preference entry and a
 * small file in the data folder. Init drives everything: it first repairs the id file, then takes
 * the first usable id from the preference, the file or a record folder's name, and otherwise makes
 * a new GUID. Ids found outside the preference pass through SetDeviceID, so both copies agree
 * again afterwards. Without a data folder the file steps do nothing and the preference alone holds
 * the id.
 */
#include "data/NakamaLoginState.h"

#include "data/NakamaLog.h"
#include "data/RecordJson.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Guid.h"

namespace {

// A record folder's name is this prefix followed by the full id, so IdOfRecordFolder can read the
// id back from the name alone.
constexpr std::string_view kFolderPrefix = "NakamaLocal_";

// A stored login entry: {"DeviceID": id}.
struct LoginEntry {
  std::string DeviceID;
  template <class V>
  void Fields(V& v) {
    v("DeviceID", DeviceID);
  }
};

// The id inside a stored entry, or the empty text when it cannot be read (the callers say so).
std::string StoredId(const std::string& text) {
  if (text.empty()) return {};
  std::optional<LoginEntry> entry = Game::Scripts::Data::RecordJson::Read<LoginEntry>(text);
  return entry ? entry->DeviceID : std::string();
}

std::string Entry(const std::string& id) { return Game::Scripts::Data::RecordJson::Write(LoginEntry{id}); }

bool HasDataFolder() { return !engine::DataFolder::Root().empty(); }

}  // namespace

// The interrupted write is settled first, because IdInFile reads only the finished file and would
// miss an id still waiting in a temporary one.
void NakamaLoginState::Init() {
  FinishInterruptedWrites();
  std::string stored = engine::Prefs::GetString(PrefKey);
  std::string id = StoredId(stored);
  // A valid preference wins over a differing file: the file is rewritten to match it and never the
  // other way round.
  if (engine::Guid::IsGuid(id)) {
    _deviceID = id;
    NakamaLog::LogInfo("Loaded device id: " + Masked(_deviceID));
    // Installations from before the id file get one now.
    if (IdInFile() != _deviceID) WriteFile(_deviceID);
    return;
  }
  // An entry that is present but unusable is reported here and treated like a missing one, so the
  // fallbacks still get their turn.
  if (!stored.empty()) NakamaLog::LogError("Stored device id is not a GUID; looking for the id elsewhere");
  if (std::optional<std::string> fromFile = IdInFile()) {
    SetDeviceID(*fromFile);
    NakamaLog::LogWarning("The preference store has no device id; recovered device id " + Masked(_deviceID) + " from " +
                          std::string(FileName) + ", with its records");
  } else if (std::optional<std::string> fromFolder = IdOfRecordFolder()) {
    SetDeviceID(*fromFolder);
    NakamaLog::LogWarning("The preference store has no device id; recovered device id " + Masked(_deviceID) +
                          " from its record folder " + std::string(kFolderPrefix) + Masked(_deviceID));
  } else {
    SetDeviceID(engine::Guid::NewGuid());
    if (stored.empty()) {
      NakamaLog::LogInfo("Created new device id: " + Masked(_deviceID));
    } else {
      NakamaLog::LogError("Stored device id is not a GUID; replaced by a new one: " + Masked(_deviceID));
    }
  }
  // On disk before any record is written under it, so a crash cannot leave a second profile.
  engine::Prefs::Save();
}

// An id of four characters or fewer comes out whole before the dots, and an empty one gives just
// "...".
std::string NakamaLoginState::Masked(const std::string& id) { return id.substr(0, 4) + "..."; }

// Hands the preference its new value without saving it to disk; Init calls Prefs::Save once, after
// whichever branch ran.
void NakamaLoginState::SetDeviceID(std::string id) {
  _deviceID = std::move(id);
  WriteFile(_deviceID);
  engine::Prefs::SetString(PrefKey, Entry(_deviceID));
}

void NakamaLoginState::FinishInterruptedWrites() {
  if (!HasDataFolder()) return;
  for (const engine::DataFolder::InterruptedWrite& write : engine::DataFolder::InterruptedWrites("")) {
    if (write.target != FileName) continue;
    std::optional<std::string> text = engine::DataFolder::ReadAllText(write.temp);
    // The temporary file replaces the real one only if it holds a complete GUID entry. Text cut
    // off in the middle yields an empty id, fails the GUID test and is deleted; a failed move ends
    // in the same deletion.
    if (text && engine::Guid::IsGuid(StoredId(*text)) && engine::DataFolder::Move(write.temp, write.target)) {
      NakamaLog::LogWarning("Finished a save that was cut short: " + write.temp + " became " + write.target);
    } else if (engine::DataFolder::Delete(write.temp)) {
      NakamaLog::LogWarning("Removed the unfinished save " + write.temp);
    }
  }
}

std::optional<std::string> NakamaLoginState::IdInFile() {
  if (!HasDataFolder()) return std::nullopt;
  std::optional<std::string> text = engine::DataFolder::ReadAllText(FileName);
  if (!text) return std::nullopt;
  std::string id = StoredId(*text);
  if (!engine::Guid::IsGuid(id)) {
    NakamaLog::LogError(std::string("The device id file ") + std::string(FileName) + " holds no device id; ignored");
    return std::nullopt;
  }
  return id;
}

void NakamaLoginState::WriteFile(const std::string& id) {
  if (!HasDataFolder()) return;
  // A folder already known to be unwritable is passed over here without an error; the preference
  // still carries the id.
  if (!engine::DataFolder::WriteAllText(FileName, Entry(id)) && !engine::DataFolder::IsUnwritable()) {
    NakamaLog::LogError("The device id could not be written to " + std::string(FileName));
  }
}

std::optional<std::string> NakamaLoginState::IdOfRecordFolder() {
  if (!HasDataFolder()) return std::nullopt;
  std::optional<std::string> best;
  int64_t bestTime = 0;
  for (const std::string& name : engine::DataFolder::List("")) {
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    if (name.rfind(kFolderPrefix, 0) != 0 || !engine::DataFolder::IsDirectory(name)) continue;
    std::string id = name.substr(kFolderPrefix.size());
    if (!engine::Guid::IsGuid(id)) continue;
    int64_t time = engine::DataFolder::ModifiedTime(name).value_or(0);
    // An unreadable time counts as 0, yet the first candidate is still taken because best is
    // empty. The comparison is strict, so with times 0, 50 and 50 the second folder wins and the
    // third does not replace it.
    if (!best || time > bestTime) {
      best = id;
      bestTime = time;
    }
  }
  return best;
}
