#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/PlayerCustomizationType.h"
#include "board/PlayerPrefabsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Answers, in the current look, which template to create for a piece kind, which fragment
// template it breaks into and which colour it has.
class PlayerCustomizationManager : public engine::Component {
 public:
  // The manager of the current scene, set when it is created.
  static inline engine::Ref<PlayerCustomizationManager> Instance;

  std::vector<engine::Ref<PlayerPrefabsManager>> PlayerPrefabsMgrs;
  std::map<PlayerCustomizationType, engine::Ref<PlayerPrefabsManager>> PlayerPrefabsMgrDict;
  PlayerCustomizationType CurType = PlayerCustomizationType::Unknown;

  std::string GetPlayerPrefabForType(PlayerType type);
  std::string GetFragmentPrefabForType(PlayerType type);
  engine::Color GetColorForType(PlayerType type);
  // Back to the main look (colour-blind play is served by glyphs on the pieces).
  void ResetCustomizationManager();
  // Builds the look map (the first manager of a look wins).
  void Init();

 protected:
  void Awake() override;

 private:
  PlayerPrefabsManager* Current();
};
