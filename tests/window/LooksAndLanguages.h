#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

// A screen is checked in each look and language a player may choose: light and dark, English
// and French.
struct Look {
  bool dark;
  const char* language;
};

inline auto LooksAndLanguages() {
  return testing::Values(Look{false, "EN"}, Look{true, "EN"}, Look{false, "FR"}, Look{true, "FR"});
}
inline std::string LookName(const testing::TestParamInfo<Look>& look) {
  return std::string(look.param.language) + (look.param.dark ? "Dark" : "Light");
}

// The localisation in the look's language, kept across scene loads.
inline void SpeakTheLanguageOf(const Look& look) {
  engine::GameObject* words = engine::GameObject::Create("Localization");
  engine::Objects::DontDestroyOnLoad(words);
  words->AddComponent<Localization>();
  Localization::SetLanguage(look.language, false);
}
