#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PrefsBackend.h"

namespace engine {

// The preference store: small int, float and text entries kept between runs (booleans are
// ints 0/1). Static because game code reads and writes it from everywhere.
//
// Reads and writes only touch an in-memory map (several reads per frame are fine); a write
// marks its key dirty and Save() hands the dirty keys to the backend in one batch. Reading an
// entry as another type than it was stored with gives the default. Until OpenFile is called
// the store lives in memory only.
class Prefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the pending changes. False (logged, changes kept pending) when the backend failed.
  static bool Save();
  // Saves what is pending, then switches to "prefs.sqlite" in that folder. On failure the
  // store falls back to memory and false is returned.
  static bool OpenFile(const std::string& folderPath);
  // Saves what is pending, then switches to a fresh in-memory store.
  static void UseMemory();
  // Saves what is pending, then switches to the given backend and loads its entries.
  static void Use(std::unique_ptr<PrefsBackend> backend);
  // Saves, then leaves an empty in-memory store behind.
  static void Close();

  // All keys, sorted (for debugging tools).
  static std::vector<std::string> Keys();
  static bool HasUnsavedChanges();
};

}  // namespace engine
