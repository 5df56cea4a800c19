/*
 * Splits the entry list into three maps keyed by kind, which the first getter call builds. Once
 * they hold an entry, later additions to PlayerPrefabMetas stay unseen until Init is called again.
 */
#include "board/PlayerPrefabsManager.h"

#include "engine/core/Log.h"

void PlayerPrefabsManager::Init() {
  for (const PlayerPrefabMeta& meta : PlayerPrefabMetas) {
    // One test serves all three maps because they are filled together, so a skipped duplicate
    // cannot pair one entry's template with another's colour.
    if (BallPrefabsDict.contains(meta.Type)) {
      engine::Log::Warning("Found duplicate material " + PlayerTypeName(meta.Type));
      continue;
    }
    BallPrefabsDict[meta.Type] = meta.OriginalPrefab;
    FragmentPrefabsDict[meta.Type] = meta.FragmentPrefab;
    BlastColsDict[meta.Type] = meta.Col;
  }
}

namespace {
void LogMissing(PlayerType type) { engine::Log::Warning("Missing material for type " + PlayerTypeName(type)); }
}  // namespace

std::string PlayerPrefabsManager::GetPlayerPrefabForType(PlayerType type) {
  if (BallPrefabsDict.empty()) Init();
  auto it = BallPrefabsDict.find(type);
  if (it == BallPrefabsDict.end()) {
    LogMissing(type);
    return {};
  }
  return it->second;
}

std::string PlayerPrefabsManager::GetFragmentPrefabForType(PlayerType type) {
  if (BallPrefabsDict.empty()) Init();
  auto it = FragmentPrefabsDict.find(type);
  if (it == FragmentPrefabsDict.end()) {
    LogMissing(type);
    return {};
  }
  // An entry whose fragment name is empty also returns an empty string, but without the log line.
  return it->second;
}

engine::Color PlayerPrefabsManager::GetColorForType(PlayerType type) {
  if (BallPrefabsDict.empty()) Init();
  auto it = BlastColsDict.find(type);
  if (it == BlastColsDict.end()) {
    LogMissing(type);
    return engine::Color::White();
  }
  return it->second;
}
