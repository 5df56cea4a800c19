/*
 * Takes layers off fossils, with direct hits and removals beside them sharing BreakFossiel and its
 * cool-down list, so both together cost one layer per cool-down.
 */
#include "elements/GB_Fossiel.h"

#include "board/BallManager.h"
#include "board/GameBoardManager.h"
#include "elements/Fossiel.h"
#include "elements/GB_Box.h"
#include "elements/LayeredStart.h"

void GB_Fossiel::InitializeBall(BallManager* piece, bool isStart) {
  if (!piece) return;
  Fossiel* fossil = LayeredStart::StageOf<Fossiel>(piece);
  fossil->stage -= LayeredStart::Apply(piece, isStart);
  LayeredStart::SpreadLayerLooks(piece);
  GB_Box::ShowLayers(piece);
}

void GB_Fossiel::OnHit(BallManager* piece, const ElementHit& /*hit*/) {
  // Breaking the last layer can remove the piece, so the clouds are cleared only if it is still
  // there.
  engine::Ref<BallManager> ref = piece;
  BreakFossiel(piece);
  if (ref) CleanClouds(piece);
}

void GB_Fossiel::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { BreakFossiel(neighbour); }

void GB_Fossiel::Update() { AgeHits(RecentlyDamgedBalls); }

void GB_Fossiel::BreakFossiel(BallManager* piece) {
  if (!piece || piece->CurBallType != PlayerType::ChickDull) return;
  // Refused hits change nothing. With two layers, a first hit leaves one, a second inside the
  // cool-down is ignored, and a later one breaks the fossil.
  if (RecentlyDamgedBalls.Contains(piece) || piece->playerLayers <= 0) return;
  Fossiel* fossil = LayeredStart::StageOf<Fossiel>(piece);
  NoteHit(RecentlyDamgedBalls, piece);
  piece->playerLayers -= 1;
  fossil->stage -= 1;
  // Stays raised when the last layer goes; with layers left, PulseWillBeBlast below lowers it
  // again after kHitPulse.
  piece->willBeBlast = true;
  if (piece->playerLayers <= 0) {
    // The fly-in starts from where the fossil was; the removal lowers the goal.
    FossielFlyToGoal(piece);
    fossil->BreakFossiel(0, false);
    return;
  }
  fossil->BreakFossiel(piece->playerLayers, false);
  PulseWillBeBlast(piece);
  CrackIceUnder(piece);
}

void GB_Fossiel::FossielFlyToGoal(BallManager* piece) { FlyIconToGoal(PlayerType::ChickDull, piece); }
