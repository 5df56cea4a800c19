/*
 * Looks up texts by key in a pool of language tables. Awake loads the pool, and the language is
 * settled at the first lookup, or earlier by SetLanguage or SetForcedLanguage. The static calls go
 * through the single instance and cope with its absence, mostly by handing back the key. language
 * holds the code asked for, while languageIndex points at the pool entry in use, with -1 meaning
 * not settled yet; the two can differ when the requested language is not in the pool.
 */
#include "core/Localization.h"

#include <map>

#include "core/Translator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/present/text/TranslationTables.h"

namespace {
const char* kEnglish = "EN";
}

// Built once and shared. LoadPool follows this order, which therefore sets the pool order that
// languageIndex refers to.
const std::vector<std::string>& Localization::KnownLanguages() {
  static const std::vector<std::string> codes = {"EN", "FR", "DE", "ES", "IT", "PT", "JA", "ZH-TW",
                                                 "KO", "ZH-CN", "AR", "HE", "ID", "RU", "TH"};
  return codes;
}

std::shared_ptr<Localization::Pool> Localization::LoadPool() {
  auto pool = std::make_shared<Pool>();
  for (const std::string& code : KnownLanguages()) {
    std::optional<engine::TranslationTables::Table> table = engine::TranslationTables::Load(code);
    // A language without a table is left out, so a pool index need not match the position in
    // KnownLanguages.
    if (!table) continue;
    Language lang{code, true, true, {}};
    for (const auto& [key, value] : *table) lang.dictionaries.push_back({key, value});
    pool->languages.push_back(std::move(lang));
  }
  return pool;
}

std::string Localization::DeviceLanguage() {
  // Keys are matched exactly, in upper case. Plain ZH counts as simplified Chinese, and ZH-HANT
  // becomes ZH-TW. EN has no entry because English is the fallback for whatever isn't listed.
  static const std::map<std::string, std::string, std::less<>> codes = {
      {"AR", "AR"}, {"ZH", "ZH-CN"}, {"ZH-CN", "ZH-CN"}, {"ZH-HANS", "ZH-CN"}, {"ZH-TW", "ZH-TW"},
      {"ZH-HANT", "ZH-TW"}, {"FR", "FR"}, {"DE", "DE"}, {"HE", "HE"}, {"ID", "ID"}, {"IT", "IT"},
      {"JA", "JA"}, {"KO", "KO"}, {"PT", "PT"}, {"RU", "RU"}, {"ES", "ES"}, {"TH", "TH"}};
  auto found = codes.find(engine::Application::systemLanguage());
  return found == codes.end() ? kEnglish : found->second;
}

void Localization::Awake() {
  if (!KeepAsInstance()) {
    engine::Log::Warning("A second Localization is ignored");
    return;
  }
  // A pool that was set beforehand is kept.
  if (!actualPool) actualPool = LoadPool();
}

void Localization::OnDestroySpecific() { DropAsInstance(); }

// Needs a pool: callers must have ruled out a null actualPool. FindByCode and Longest rely on the
// same.
int Localization::FindIncluded(const std::string& code) const {
  for (size_t i = 0; i < actualPool->languages.size(); ++i) {
    const Language& lang = actualPool->languages[i];
    if (lang.language == code && lang.isIncluded) return static_cast<int>(i);
  }
  return -1;
}

const Localization::Language* Localization::FindByCode(const std::string& code) const {
  for (const Language& lang : actualPool->languages) {
    if (lang.language == code) return &lang;
  }
  return nullptr;
}

void Localization::TryToFindAPropperDeviceLanguage() {
  if (!actualPool) {
    engine::Log::Error("NO LOCALIZATION POOL FOUND");
    return;
  }
  // A language missing from the pool keeps the one resolved before.
  int found = FindIncluded(language);
  if (found != -1) languageIndex = found;
  // English is tried only when no language has ever been settled. With FR in use, asking for a
  // code the pool lacks leaves FR in place.
  if (languageIndex != -1) return;
  if (language == kEnglish) {
    engine::Log::Error("ENGLISH NOT FOUND IN THE LOCALIZATION POOL");
    return;
  }
  language = kEnglish;
  languageIndex = FindIncluded(language);
  if (languageIndex == -1) engine::Log::Error("ENGLISH NOT FOUND IN THE LOCALIZATION POOL");
}

std::string Localization::GetTranslation(const std::string& _key, bool logError) {
  Localization* self = instance();
  if (!self) {
    if (logError) engine::Log::Warning("No Localization in the scene; key " + _key + " shown as it is");
    return _key;
  }
  return self->Translate(_key, logError);
}

std::string Localization::GetPluralTranslation(const std::string& key, int count) {
  Localization* self = instance();
  if (self) {
    self->Translate(key, false);  // settles the current language
    const auto& languages = self->actualPool ? self->actualPool->languages : std::vector<Language>{};
    const bool indexed = self->languageIndex >= 0 && self->languageIndex < static_cast<int>(languages.size());
    // The pool entry in use decides, not the code asked for, so the plural rule fits the text that
    // is shown. French treats 0 as singular, so count 0 looks for the _One text there but not in
    // English.
    const bool frenchRule = (indexed ? languages[static_cast<size_t>(self->languageIndex)].language : self->language) == "FR";
    const bool singular = count == 1 || (frenchRule && count == 0);
    const std::string one = key + "_One";
    if (singular) {
      std::string text = self->Translate(one, false);
      // Translate returns the key itself when it finds nothing, so an unchanged key means there is
      // no singular text and the plain key is used below.
      if (text != one) return text;
    }
  }
  return GetTranslation(key);
}

std::string Localization::Translate(const std::string& key, bool logError) {
  // Settled on first use. While it stays at -1, each lookup tries again.
  if (languageIndex == -1) {
    language = forcedLanguage.empty() ? DeviceLanguage() : forcedLanguage;
    TryToFindAPropperDeviceLanguage();
  }
  if (!actualPool) return key;
  if (longestStringMode) return Longest(key);
  bool indexed = languageIndex >= 0 && languageIndex < static_cast<int>(actualPool->languages.size());
  std::string code = indexed ? actualPool->languages[languageIndex].language : language;
  const Language* lang = FindByCode(code);
  // Reached when the index gave no usable entry and the code is not in the pool either.
  if (!lang) {
    engine::Log::Warning("Language " + code + " not founded switch to English");
    code = kEnglish;
    lang = FindByCode(code);
  }
  if (!lang) {
    engine::Log::Error("English not found");
    return "";
  }
  // The first match wins, and an empty value counts as a match.
  for (const Pair& pair : lang->dictionaries) {
    if (pair.key == key) return pair.value;
  }
  if (logError) engine::Log::Warning("Key <color=cyan>" + key + "</color> not founded for language " + code);
  return key;
}

std::string Localization::Longest(const std::string& key) const {
  std::string longest = key;
  bool any = false;
  for (const Language& lang : actualPool->languages) {
    for (const Pair& pair : lang.dictionaries) {
      if (pair.key != key) continue;
      // The first value found replaces the key even when it is shorter: for key Play_Button with
      // values Play and Jouer the result is Jouer. size() counts bytes, not characters.
      if (!any || pair.value.size() > longest.size()) longest = pair.value;
      any = true;
      break;
    }
  }
  return longest;
}

std::string Localization::ForcedLanguage() {
  Localization* self = instance();
  return self ? self->forcedLanguage : std::string();
}

void Localization::SetForcedLanguage(const std::string& value) {
  Localization* self = instance();
  if (!self) {
    engine::Log::Warning("No Localization in the scene; forced language " + value + " ignored");
    return;
  }
  self->forcedLanguage = value;
  // An empty value lifts the forcing and goes back to the device's language.
  self->language = value.empty() ? DeviceLanguage() : value;
  self->TryToFindAPropperDeviceLanguage();
}

void Localization::SetLanguage(const std::string& _language, bool refresh) {
  Localization* self = instance();
  if (!self) {
    engine::Log::Warning("No Localization in the scene; language " + _language + " ignored");
    return;
  }
  self->language = _language;
  self->TryToFindAPropperDeviceLanguage();
  if (!refresh) return;
  // Done after the language is settled, so a translator that looks its text up again gets the new
  // one.
  for (Translator* translator : engine::Objects::FindObjectsOfType<Translator>()) translator->Refresh();
}
