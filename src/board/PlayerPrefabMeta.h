#pragma once

#include <string>

#include "engine/math/Color.h"
#include "board/PlayerType.h"

// One entry of a look: the templates and the colour of a kind.
struct PlayerPrefabMeta {
  PlayerType Type = PlayerType::Unknown;
  std::string OriginalPrefab;
  std::string FragmentPrefab;
  engine::Color Col;
};
