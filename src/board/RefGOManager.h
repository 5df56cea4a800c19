#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

class GameBoardManager;
class GameStateManager;
class PlayerCustomizationManager;
class TouchMarkersManager;

// The level scene's register of shared references. Templates are named (the stand-in for
// prefab assets); an empty name is a template the scene does not provide.
class RefGOManager : public SingletonMB<RefGOManager> {
 public:
  std::string BallContainerPrefab;
  std::string TouchBallMarkerPrefab;
  std::string TouchLinkMarkerPrefab;
  std::string PlayerBlastEfxPrefab;
  engine::Ref<GameStateManager> GameStateMgr;
  engine::Ref<GameBoardManager> GameBoardMgr;
  engine::Ref<TouchMarkersManager> TouchMarkersMgr;
  engine::Ref<PlayerCustomizationManager> PlayerCustomizationMgr;
  engine::Ref<engine::GameObject> pLoadintR;
  engine::Ref<engine::GameObject> pLoadintL;
  std::string starsTrail;
  std::string icePrefab;
  std::string waterPrefab;
  std::string cloudPrefab;
  std::string switchPrefab;
  std::string WallPrefab;
  std::string MeteorsPrefab;
  std::string GooPrefab;
};
