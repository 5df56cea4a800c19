#pragma once

#include <array>
#include <string>

#include "core/SingletonMB.h"

// The player's display name and country flag, shown on leaderboard rows; kept across scene
// loads and filled once by the start-up.
class PlayerInfo : public SingletonMB<PlayerInfo> {
 public:
  static constexpr const char* kPlayerName = "PlayerName";
  static constexpr const char* kDefaultPlayerName = "Player32293";
  // The countries that have a flag, in the order of `flags`.
  static constexpr std::array<const char*, 15> kFlagCountries = {"US", "CA", "FR", "BR", "BE", "CN", "KR", "DE",
                                                                 "IT", "JP", "MY", "SE", "SA", "GB", "TR"};

  std::string playerName;
  std::string countryCode;
  std::array<std::string, 15> flags;  // flag sprites, in the order of kFlagCountries
  std::string myFlag;                 // the player's flag
  std::string mapFlag;                // the flag set in the scene, taken before the country applies

  // Reads the display name (stored as the default when empty) and picks the country's flag.
  void GetPlayerData();
  // The position of a country in kFlagCountries (all capitals or all small letters), or -1.
  static int FlagIndex(const std::string& code);

 protected:
  void Awake() override;
};
