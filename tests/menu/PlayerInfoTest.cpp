/*
 * Checks that PlayerInfo maps a country code to a flag index, and that GetPlayerData fills in the
 * name, country and flag from the stored preference and the device's locale.
 */
#include <gtest/gtest.h>

#include "core/DeviceUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Prefs.h"
#include "meta/profile/PlayerInfo.h"
#include "support/EngineTest.h"

namespace {

class PlayerInfoTest : public EngineTest {};

TEST_F(PlayerInfoTest, TheFlagOfACountryWrittenInOneCase) {
  struct Row {
    const char* code;
    // An index of -1 means no flag: "gb" gives 13, but mixed-case "Gb" misses, as do the empty and
    // three-letter codes.
    int index;
  } rows[] = {{"US", 0}, {"us", 0}, {"TR", 14}, {"gb", 13}, {"Gb", -1}, {"PL", -1}, {"", -1}, {"USA", -1}};
  for (const Row& row : rows) EXPECT_EQ(PlayerInfo::FlagIndex(row.code), row.index) << row.code;
}

TEST_F(PlayerInfoTest, AnEmptyNameBecomesTheDefaultAndIsStored) {
  // Built as a scene is: the fields are set before the object wakes.
  engine::Scenes::Register("PlayerInfoScene", [] {
    auto* made = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
    for (size_t i = 0; i < made->flags.size(); ++i) made->flags[i] = "flag" + std::to_string(i);
    made->myFlag = "scene";
  });
  engine::Scenes::LoadAsync("PlayerInfoScene");
  Step(2);
  PlayerInfo* info = PlayerInfo::Instance();
  ASSERT_NE(info, nullptr);
  // mapFlag has taken the scene's myFlag by the time the object is awake; GetPlayerData below then
  // replaces myFlag with the locale's flag.
  EXPECT_EQ(info->mapFlag, "scene");
  info->GetPlayerData();
  EXPECT_EQ(info->playerName, "Player32293");
  EXPECT_EQ(engine::Prefs::GetString("PlayerName"), "Player32293");
  EXPECT_EQ(info->countryCode, DeviceUtils::GetLocale());
  EXPECT_EQ(info->myFlag, "flag0");  // "us" outside a device build

  engine::Prefs::SetString("PlayerName", "Mira");
  info->GetPlayerData();
  EXPECT_EQ(info->playerName, "Mira");
}

}  // namespace
