/*
 * Checks which language Localization settles on and what a lookup returns when a language, a key
 * or the whole pool is absent. Most tests add a Localization component, replace its pool with a
 * small one and then query it through static functions. The device language is set beforehand
 * where the choice depends on it. Further tests cover plural forms, the shipped tables, and
 * Translator components that write the result into Text.
 */
#include <gtest/gtest.h>

#include "core/Localization.h"
#include "core/Translator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// Builds the small pool shared by most tests. The gaps in it are deliberate, since the fallback
// cases depend on them.
class LocalizationTest : public EngineTest {
 protected:
  // A scene Localization with a pool of our own: EN and KO complete, FR without "Need_coins".
  Localization* Make(bool withPool = true) {
    engine::GameObject* go = engine::GameObject::Create("Localization");
    auto* loc = go->AddComponent<Localization>();
    if (!withPool) {
      // Must be cleared explicitly, because a new component comes with the shipped tables.
      loc->actualPool = nullptr;
      return loc;
    }
    auto pool = std::make_shared<Localization::Pool>();
    pool->languages = {
        {"EN", true, true, {{"Play", "Play"}, {"Need_coins", "Not enough coins"}}},
        {"FR", true, true, {{"Play", "Jouer"}}},
        {"KO", true, true, {{"Play", "플레이"}, {"Need_coins", "코인 부족"}}},
        {"DE", false, false, {{"Play", "Spielen"}}},  // not included
    };
    loc->actualPool = pool;
    return loc;
  }
};

// The order is forced language, device language, then English. A forced language without a table
// goes straight to English: forced PL on a KO device gives the English text, not the Korean one. A
// key missing from a language that was found gives the key itself, even though English has a text
// for it.
TEST_F(LocalizationTest, FallbackTable) {
  struct Row {
    const char* name;
    const char* device;
    const char* forced;
    const char* key;
    const char* expected;
    const char* log;
  } rows[] = {
      {"device language with a table", "KO", "", "Play", "플레이", nullptr},
      {"device language without a table", "PL", "", "Play", "Play", nullptr},
      {"a language not included counts as absent", "DE", "", "Play", "Play", nullptr},
      {"forced language wins", "KO", "FR", "Play", "Jouer", nullptr},
      {"missing key yields the key", "EN", "FR", "Need_coins", "Need_coins",
       "Key <color=cyan>Need_coins</color> not founded for language FR"},
      {"forced language without a table", "KO", "PL", "Need_coins", "Not enough coins", nullptr},
      {"unknown key in English", "EN", "", "Nope", "Nope", "not founded for language EN"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this, a message from an earlier row could satisfy the check of a later one.
    engine::Log::Clear();
    engine::Application::SetSystemLanguage(row.device);
    Localization* loc = Make();
    // Set after Make but before the first lookup, which is early enough to take effect.
    loc->forcedLanguage = row.forced;
    EXPECT_EQ(Localization::GetTranslation(row.key, true), row.expected);
    if (row.log) {
      EXPECT_TRUE(engine::Log::Contains(row.log));
    }
    // Removed at once rather than at the end of a frame, since the next row creates its own
    // component without stepping.
    engine::Objects::DestroyImmediate(loc->gameObject());
  }
}

// The singular form sits under the key with _One appended. English uses it for 1 only, French for
// 0 and 1. The returned text still contains {0}, so putting in the number is left to the caller.
TEST_F(LocalizationTest, ThePluralFormFollowsEachLanguagesRule) {
  engine::GameObject* go = engine::GameObject::Create("Localization");
  auto* loc = go->AddComponent<Localization>();
  auto pool = std::make_shared<Localization::Pool>();
  pool->languages = {
      {"EN", true, true, {{"Days", "{0} days"}, {"Days_One", "{0} day"}, {"Hours", "{0}h"}}},
      {"FR", true, true, {{"Days", "{0} jours"}, {"Days_One", "{0} jour"}}},
  };
  loc->actualPool = pool;
  struct Row {
    const char* language;
    int count;
    const char* key;
    const char* expected;
  } rows[] = {
      {"EN", 1, "Days", "{0} day"},   {"EN", 0, "Days", "{0} days"}, {"EN", 2, "Days", "{0} days"},
      {"FR", 1, "Days", "{0} jour"},  {"FR", 0, "Days", "{0} jour"}, {"FR", 2, "Days", "{0} jours"},
      {"EN", 1, "Hours", "{0}h"},  // no singular form in the table: the one form serves
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.language) + " " + std::to_string(row.count));
    Localization::SetLanguage(row.language, false);
    EXPECT_EQ(Localization::GetPluralTranslation(row.key, row.count), row.expected);
  }
}

TEST_F(LocalizationTest, ForcedLanguageAndSwitching) {
  engine::Application::SetSystemLanguage("EN");
  Make();
  Localization::SetForcedLanguage("FR");
  EXPECT_EQ(Localization::GetTranslation("Play"), "Jouer");
  Localization::SetForcedLanguage("");
  EXPECT_EQ(Localization::GetTranslation("Play"), "Play");
  Localization::SetLanguage("KO", false);
  EXPECT_EQ(Localization::GetTranslation("Play"), "플레이");
  // A language missing from the pool keeps the one resolved before.
  Localization::SetLanguage("PL", false);
  EXPECT_EQ(Localization::GetTranslation("Play"), "플레이");
  EXPECT_EQ(Localization::GetTranslation("Need_coins", false), "코인 부족");
}

TEST_F(LocalizationTest, WithoutEnglishOrWithoutAPool) {
  engine::Application::SetSystemLanguage("PL");
  Localization* loc = Make();
  // Make lists EN first, so erasing the first entry removes it. With the device set to PL there is
  // then neither a table for the device nor the English fallback.
  loc->actualPool->languages.erase(loc->actualPool->languages.begin());  // drop EN
  EXPECT_EQ(Localization::GetTranslation("Play"), "");
  EXPECT_TRUE(engine::Log::Contains("ENGLISH NOT FOUND IN THE LOCALIZATION POOL"));
  EXPECT_TRUE(engine::Log::Contains("English not found"));
  // The first component has to go before the next one is made, so that the static lookup finds the
  // one without a pool.
  engine::Objects::DestroyImmediate(loc->gameObject());

  Make(/*withPool=*/false);
  EXPECT_EQ(Localization::GetTranslation("Play"), "Play");
  EXPECT_TRUE(engine::Log::Contains("NO LOCALIZATION POOL FOUND"));
}

TEST_F(LocalizationTest, TheShippedTablesFormThePool) {
  engine::Application::SetSystemLanguage("FR");
  // No pool is assigned here, so the expected strings come from the shipped tables and must be
  // changed together with them.
  engine::GameObject::Create("Localization")->AddComponent<Localization>();
  EXPECT_EQ(Localization::GetTranslation("Need_coins"), "Pas assez de pièces");
  Localization::SetLanguage("EN", false);
  EXPECT_EQ(Localization::GetTranslation("Need_coins"), "Not enough coins");
}

TEST_F(LocalizationTest, TranslatorsFollowTheLanguage) {
  engine::Application::SetSystemLanguage("EN");
  Make();
  engine::GameObject* label = engine::GameObject::Create("Label");
  auto* text = label->AddComponent<engine::Text>();
  label->AddComponent<Translator>()->key = "Play";
  engine::GameObject* name = engine::GameObject::Create("Name");
  auto* nameText = name->AddComponent<engine::Text>();
  auto* off = name->AddComponent<Translator>();
  off->key = "Play";
  // Switched off before the first frame, so this translator must leave the player's name alone
  // both at start and when the language changes.
  off->SetEnabled(false);
  nameText->SetText("Player32293");
  Step();
  EXPECT_EQ(text->text(), "Play");
  // No frame runs between the switch and the check, so the label has to be updated within this
  // call.
  Localization::SetLanguage("FR", true);
  EXPECT_EQ(text->text(), "Jouer");
  EXPECT_EQ(nameText->text(), "Player32293");
}

TEST_F(LocalizationTest, LongestStringMode) {
  engine::Application::SetSystemLanguage("EN");
  Make()->longestStringMode = true;
  // Length is counted in bytes, not characters: the Korean text has 3 characters of 3 bytes each,
  // which beats the 5 bytes of Jouer. By characters Jouer would win.
  EXPECT_EQ(Localization::GetTranslation("Play"), "플레이");  // 9 bytes of UTF-8
}

// Plain TEST without the fixture: no Localization component is created here, and the static lookup
// still has to answer.
TEST(LocalizationNoScene, ReturnsTheKey) {
  EXPECT_EQ(Localization::GetTranslation("Play", false), "Play");
}

}  // namespace
