/*
 * Forwards each question about a kind to the prefabs manager registered for CurType, and falls
 * back to an empty name or white when there is none. The look map is filled from PlayerPrefabsMgrs
 * on the first query, so that list has to be complete by then. A change of CurType redirects later
 * queries without a rebuild.
 */
#include "board/PlayerCustomizationManager.h"

#include "data/TrackingManager.h"
#include "engine/core/Log.h"

void PlayerCustomizationManager::Awake() {
  Instance = this;
  ResetCustomizationManager();
}

void PlayerCustomizationManager::ResetCustomizationManager() {
  CurType = PlayerCustomizationType::Main;
  if (TrackingManager* tracking = TrackingManager::Instance()) tracking->TrackSkins(static_cast<int>(CurType));
}

void PlayerCustomizationManager::Init() {
  for (const engine::Ref<PlayerPrefabsManager>& ref : PlayerPrefabsMgrs) {
    PlayerPrefabsManager* mgr = ref.Get();
    if (!mgr) continue;
    // Nothing here clears the map, so a second call warns once for every manager already in it.
    if (PlayerPrefabsMgrDict.contains(mgr->CustomizationType)) {
      engine::Log::Warning("Found duplicate Player Prefabs Manager " + PlayerCustomizationTypeName(mgr->CustomizationType));
      continue;
    }
    PlayerPrefabsMgrDict[mgr->CustomizationType] = ref;
  }
}

PlayerPrefabsManager* PlayerCustomizationManager::Current() {
  // An empty map counts as not built yet: while no manager resolves, each query runs Init again.
  if (PlayerPrefabsMgrDict.empty()) Init();
  auto it = PlayerPrefabsMgrDict.find(CurType);
  PlayerPrefabsManager* mgr = it == PlayerPrefabsMgrDict.end() ? nullptr : it->second.Get();
  if (!mgr) engine::Log::Error("No Player Prefabs Manager for look " + PlayerCustomizationTypeName(CurType));
  return mgr;
}

std::string PlayerCustomizationManager::GetPlayerPrefabForType(PlayerType type) {
  PlayerPrefabsManager* mgr = Current();
  return mgr ? mgr->GetPlayerPrefabForType(type) : std::string();
}

std::string PlayerCustomizationManager::GetFragmentPrefabForType(PlayerType type) {
  PlayerPrefabsManager* mgr = Current();
  return mgr ? mgr->GetFragmentPrefabForType(type) : std::string();
}

engine::Color PlayerCustomizationManager::GetColorForType(PlayerType type) {
  PlayerPrefabsManager* mgr = Current();
  return mgr ? mgr->GetColorForType(type) : engine::Color::White();
}
