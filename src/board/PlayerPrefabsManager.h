#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/PlayerCustomizationType.h"
#include "board/PlayerPrefabMeta.h"
#include "engine/core/GameObject.h"

// The entries of one look, looked up by kind.
class PlayerPrefabsManager : public engine::Component {
 public:
  PlayerCustomizationType CustomizationType = PlayerCustomizationType::Unknown;
  std::vector<PlayerPrefabMeta> PlayerPrefabMetas;
  std::map<PlayerType, std::string> BallPrefabsDict;
  std::map<PlayerType, std::string> FragmentPrefabsDict;
  std::map<PlayerType, engine::Color> BlastColsDict;

  // Template names; empty (with a log line) for a kind without an entry.
  std::string GetPlayerPrefabForType(PlayerType type);
  std::string GetFragmentPrefabForType(PlayerType type);
  // Opaque white for a kind without an entry.
  engine::Color GetColorForType(PlayerType type);
  // Builds the maps from the entries (the first entry of a kind wins).
  void Init();
};
