/*
 * Gives cell layers their common helpers: shaking a cell, creating its art, and looking up its
 * level tile, the reference manager and the cell component of an object.
 */
#include "elements/GB_CellLayer.h"

#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "engine/core/Objects.h"
#include "engine/present/tween/Tweens.h"
#include "board/LevelInfo.h"

void GB_CellLayer::ShakeCell(ContainerGrid* cell) {
  if (cell) engine::Tweens::ShakePosition(cell->transform(), 0.14f, 0.2f, 10, 90, true);
}

engine::GameObject* GB_CellLayer::MakeArt(ContainerGrid* cell, const std::string& templateName, float scale) const {
  // An unknown template yields null instead of art, so callers must check the result.
  if (!cell || templateName.empty() || !engine::Objects::HasTemplate(templateName)) return nullptr;
  engine::GameObject* art = engine::Objects::Instantiate(templateName, cell->transform().position(),
                                                         cell->transform().rotation(), cell->gameObject());
  if (art) art->transform().SetLocalScale(engine::Vector3::One() * scale);
  return art;
}

const TileData* GB_CellLayer::LayerTile(int x, int z) const {
  const LevelInfo* info = GB ? GB->Level() : nullptr;
  // The tile is looked up only when the level has its Dots data; without a board, level or Dots
  // the answer is null.
  return info && info->Dots ? info->WaterAt(x, z) : nullptr;
}

// The board's own manager comes first, with the global instance as the fallback.
RefGOManager* GB_CellLayer::Refs() const { return GB && GB->RGOM() ? GB->RGOM() : RefGOManager::Instance(); }

ContainerGrid* GB_CellLayer::CellOf(engine::GameObject* cellObject) {
  return cellObject ? cellObject->GetComponent<ContainerGrid>() : nullptr;
}
