/*
 * Keeps the developer override alive across scene loads and hands it out only while it is in
 * force.
 */
#include "level/CustomLevelLoader.h"

#include "data/DebugHack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

void CustomLevelLoader::Awake() { engine::Objects::DontDestroyOnLoad(gameObject()); }

CustomLevelLoader* CustomLevelLoader::Active() {
  CustomLevelLoader* loader = Instance();
  return loader && loader->useCustomLevel && DebugHack::ToolsAllowed() ? loader : nullptr;
}
