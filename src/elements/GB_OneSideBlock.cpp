/*
 * Handles blocks that give way only to a removal next to their open side. Setup copies the
 * direction from the layout tile and shows it with a picture and a mark. When a neighbour goes,
 * RemoveBoxes compares the two grid positions through OpenTowards and either takes a layer or
 * shakes the block. The direction stored on the piece thus drives both the look and the rule.
 */
#include "elements/GB_OneSideBlock.h"

#include "board/BallManager.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "elements/GB_Box.h"
#include "elements/MarkLook.h"
#include "engine/present/tween/Tweens.h"
#include "board/LevelInfo.h"

void GB_OneSideBlock::InitializeBall(BallManager* piece, bool /*isStart*/) { InitializeOneSideBlock(piece); }

void GB_OneSideBlock::OnNeighbourRemoved(BallManager* neighbour, BallManager* source) {
  RemoveBoxes(neighbour, source);
}

void GB_OneSideBlock::InitializeOneSideBlock(BallManager* piece) {
  const LevelInfo* info = GB ? GB->Level() : nullptr;
  const TileData* tile = info && piece ? info->TileAt(piece->GridX, piece->GridZ) : nullptr;
  if (!tile) return;
  piece->CurBallDirection = tile->DirectionVariation;
  ShowOpenSide(piece);
  switch (piece->CurBallDirection) {
    case PlayerDirection::Up: piece->SetSprite(topBoxSprite); break;
    case PlayerDirection::Down: piece->SetSprite(bottomBoxSprite); break;
    case PlayerDirection::Right: piece->SetSprite(sideBoxSprite); break;
    case PlayerDirection::Left: {
      piece->SetSprite(sideBoxSprite);
      // Mirrored: open to the left.
      engine::Vector3 s = piece->transform().localScale();
      // This negates the current x scale, so it counts on the piece arriving unmirrored. Children
      // turn with it, which is why the mark needs no offset of its own for the left.
      piece->transform().SetLocalScale({-s.x, s.y, s.z});
      break;
    }
    default: break;
  }
}

void GB_OneSideBlock::ShowOpenSide(BallManager* piece) {
  engine::Vector3 at;
  switch (piece->CurBallDirection) {
    // The left block is the right one mirrored, mark included.
    case PlayerDirection::Left:
    case PlayerDirection::Right: at = {kOpenMarkOffset, 0, 0}; break;
    case PlayerDirection::Up: at = {0, 0, kOpenMarkOffset}; break;
    case PlayerDirection::Down: at = {0, 0, -kOpenMarkOffset}; break;
    default: return;
  }
  // The mark is looked up by name first, so showing the side again moves the existing mark instead
  // of adding a second one.
  engine::Transform* mark = piece->transform().Find(kOpenMarkName);
  if (!mark) {
    mark = &MarkLook::Add(piece->gameObject(), kOpenMarkName,
                          {"open_side_dot", kOpenMarkTint, BoardArt::kPieceOrder + 2, kOpenMarkScale}, at)
                ->transform();
  }
  mark->SetLocalPosition(at);
}

// Accepts just the one cell straight ahead. A block at (3, 4) open upwards yields to a source at
// (3, 5), where dx is 0 and dz is 1, but not to (4, 5) or (3, 3). A block without one of the four
// directions yields to none.
bool GB_OneSideBlock::OpenTowards(const BallManager& block, const BallManager& source) {
  int dx = source.GridX - block.GridX, dz = source.GridZ - block.GridZ;
  switch (block.CurBallDirection) {
    case PlayerDirection::Left: return dx == -1 && dz == 0;
    case PlayerDirection::Right: return dx == 1 && dz == 0;
    case PlayerDirection::Up: return dz == 1 && dx == 0;
    case PlayerDirection::Down: return dz == -1 && dx == 0;
    default: return false;
  }
}

void GB_OneSideBlock::RemoveBoxes(BallManager* piece, BallManager* source) {
  if (!piece || !source || !GB || !GB->Blast()) return;
  // Boxes and other one-side blocks do not break a block, nor even shake it, so a breaking row of
  // them does not set off a chain.
  if (source->CurBallType == PlayerType::Box || source->CurBallType == PlayerType::OneSideBlock) return;
  if (!OpenTowards(*piece, *source)) {
    engine::Ref<BallManager> ref = piece;
    engine::Tweens::PunchPosition(piece->transform(), {0.1f, 0, 0}, 0.5f, 10, 1)->OnComplete([ref] {
      // Local zero is taken as the resting place, which undoes any offset left by overlapping
      // shakes. The reference covers a block destroyed during the half second.
      if (ref) ref->transform().SetLocalPosition(engine::Vector3::Zero());
    });
    return;
  }
  piece->playerLayers -= 1;
  piece->willBeBlast = true;
  FMODAudioManager* audio = FMODAudioManager::Instance();
  if (audio) audio->PlayBoxBreakEventLegacy();
  if (piece->playerLayers <= 0) {
    GB->Blast()->DestroyBallMgrAfterDelay(piece, 0);
    return;
  }
  // A block with layers left must not stay marked as about to go, so the mark is pulsed here; the
  // last layer returns above with it still set.
  PulseWillBeBlast(piece);
  GB->Blast()->BlastEffect(piece->GridX, piece->GridZ, piece->CurBallType);
  GB_Box::ShowLayers(piece);
}
