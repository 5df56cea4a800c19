/*
 * Plays a fossil piece's cracking and final break-up. Parts 2 and 1 refresh the piece's layers,
 * while part 0 hides them and hands the piece to the board's blast for removal.
 */
#include "elements/Fossiel.h"

#include "board/BallManager.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "elements/GB_Box.h"
#include "engine/core/GameObject.h"
#include "engine/present/tween/Tweens.h"

void Fossiel::BreakFossiel(int part, bool noAnim) {
  BallManager* piece = GetComponent<BallManager>();
  if (!piece) return;
  // The final break ignores noAnim: its sound and haptic pulse play either way.
  if (part == 0) {
    Explode();
    return;
  }
  if (part != 1 && part != 2) return;
  if (!noAnim) {
    // The cracks rise in pitch towards the break-up.
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayFossilSound(part == 1 ? 1.0f : 0.9f);
    UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
  }
  GB_Box::ShowLayers(piece);
  if (!noAnim) {
    engine::Transform& look = piece->transform();
    engine::TweenHandle punch = engine::Tweens::PunchRotation(look, {0, 10, 0}, 1.0f, 10, 1);
    // The punch lasts a second and the piece may be gone by then, so the callback holds a checked
    // reference rather than the raw pointer.
    engine::Ref<BallManager> ref = piece;
    if (punch) punch->OnComplete([ref] {
      // Ends the punch on exactly no rotation, so repeated hits cannot leave the piece askew.
      if (ref) ref->transform().SetLocalRotation(engine::Quaternion::Identity());
    });
  }
}

void Fossiel::Explode() {
  BallManager* piece = GetComponent<BallManager>();
  if (!piece) return;
  for (const auto& look : piece->layersImages) {
    if (look) look->SetActive(false);
  }
  // Tops the 0.9 of part 2 and the 1.0 of part 1.
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayFossilSound(1.1f);
  UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
  GameBoardManager* board = GameBoardManager::Instance();
  if (board && board->Blast()) board->Blast()->DestroyBallMgrAfterDelay(piece, 0);
}
