/*
 * Holds the player's name and flag across scenes. Awake must run before GetPlayerData, which may
 * replace the scene's flag that Awake copies.
 */
#include "meta/profile/PlayerInfo.h"

#include <algorithm>
#include <cctype>

#include "core/DeviceUtils.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"

void PlayerInfo::Awake() {
  engine::Objects::DontDestroyOnLoad(gameObject());
  mapFlag = myFlag;
}

void PlayerInfo::GetPlayerData() {
  playerName = engine::Prefs::GetString(kPlayerName);
  if (playerName.empty()) {
    playerName = kDefaultPlayerName;
    engine::Prefs::SetString(kPlayerName, playerName);
  }
  countryCode = DeviceUtils::GetLocale();
  int index = FlagIndex(countryCode);
  // A country without a flag leaves myFlag as it was.
  if (index >= 0) myFlag = flags[static_cast<size_t>(index)];
}

int PlayerInfo::FlagIndex(const std::string& code) {
  auto all = [&code](int (*test)(int)) {
    // The character tests are undefined for negative values, hence the cast.
    return std::all_of(code.begin(), code.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
  };
  // Mixed case such as "Us" is refused; an empty code passes here but matches no country.
  if (!all(std::isupper) && !all(std::islower)) return -1;
  std::string upper = code;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < kFlagCountries.size(); ++i) {
    if (upper == kFlagCountries[i]) return static_cast<int>(i);
  }
  return -1;
}
