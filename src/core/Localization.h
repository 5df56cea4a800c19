#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

// Translated texts by key in the current language (the forced one, else the device's). A
// missing key yields the key itself; a language without a table falls back to "EN".
class Localization : public SingletonMB<Localization> {
 public:
  // Found from its Awake on, the first one only (see SingletonMB).
  static constexpr bool kPublishesItself = true;

  struct Pair {
    std::string key;
    std::string value;
  };
  struct Language {
    std::string language;
    bool isCompleted = false;
    bool isIncluded = false;
    std::vector<Pair> dictionaries;
  };
  struct Pool {
    std::vector<Language> languages;
  };

  // The languages the game may have tables for, in pool order.
  static const std::vector<std::string>& KnownLanguages();
  // A pool of every known language that has a table in the assets.
  static std::shared_ptr<Pool> LoadPool();

  static Localization* instance() { return Instance(); }

  // The text of `_key` in the current language; see the class comment. Without a Localization
  // in the scene the key is returned.
  static std::string GetTranslation(const std::string& _key, bool logError = true);
  // The text of `key` for `count` things: the table's singular form `key` + "_One" where the
  // current language takes the singular for that count (English 1, French 0 and 1), else `key`.
  static std::string GetPluralTranslation(const std::string& key, int count);
  static std::string ForcedLanguage();
  // Empty: back to the device language; otherwise that language becomes current.
  static void SetForcedLanguage(const std::string& value);
  // Makes `_language` current; with `refresh` every live Translator writes its text again.
  static void SetLanguage(const std::string& _language, bool refresh);
  // The game's code for the device's system language ("EN" for any language without one).
  static std::string DeviceLanguage();

  std::string language = "EN";
  int languageIndex = -1;
  std::string forcedLanguage;
  std::shared_ptr<Pool> actualPool;  // null: no pool
  // Developer aid: every key yields its longest translation across languages.
  bool longestStringMode = false;

 protected:
  void Awake() override;
  void OnDestroySpecific() override;

 private:
  void TryToFindAPropperDeviceLanguage();
  int FindIncluded(const std::string& code) const;
  const Language* FindByCode(const std::string& code) const;
  std::string Translate(const std::string& key, bool logError);
  std::string Longest(const std::string& key) const;
};
