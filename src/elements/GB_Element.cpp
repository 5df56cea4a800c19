/*
 * Shared steps of the element handlers: passing a hit on to clouds and ice, sending icons to the
 * goal, dressing pieces in a colour, and timing the end of a phase. Other handlers are reached
 * through the board's layers, and the step is dropped when the layers or the handler are missing.
 * Delayed parts go through the Scheduler, so a phase returns its result at once while its done
 * state or gravity follows later.
 */
#include "elements/GB_Element.h"

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardEffects.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardTurn.h"
#include "board/GameBoardManager.h"
#include "board/PlayerCustomizationManager.h"
#include "data/ABTestManager.h"
#include "elements/GB_Cloud.h"
#include "elements/GB_Ice.h"
#include "elements/HitCooldowns.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "events/pass/QuestsUtils.h"

void GB_Element::CleanClouds(BallManager* piece) {
  GameBoardLayers* layers = GB->GBLayer();
  if (GB_Cloud* cloud = layers ? layers->Element<GB_Cloud>() : nullptr) cloud->CleanIfAround(piece);
}

void GB_Element::CrackIceUnder(BallManager* piece) {
  GameBoardLayers* layers = GB->GBLayer();
  GB_Ice* ice = layers ? layers->Element<GB_Ice>() : nullptr;
  if (ice && piece) ice->RemoveIce(piece->transform().position(), GB->ContainerGrids().at(piece->GridX, piece->GridZ).Get());
}

void GB_Element::FlyIconToGoal(PlayerType kind, BallManager* piece) {
  GameBoardLayers* layers = GB->GBLayer();
  GameBoardEffects* effects = layers ? layers->Effects() : nullptr;
  if (effects && piece) effects->FlyToGoalSlot(kind, piece->transform().position());
}

void GB_Element::ShowColour(BallManager* piece, PlayerColor color, const std::array<const std::string*, 5>& looks) {
  // Colours count from 1 here, so Blue reads slot 0 and Yellow slot 4; Original gives -1 and
  // leaves the piece as it is.
  int index = static_cast<int>(color) - 1;
  if (!piece || index < 0 || index >= static_cast<int>(looks.size())) return;
  if (const std::string* look = looks[static_cast<size_t>(index)]) piece->SetSprite(*look);
  if (PlayerCustomizationManager* custom = PlayerCustomizationManager::Instance.Get()) {
    piece->link_Color = custom->GetColorForType(KindOfColor(color));
    piece->SetBallColor(piece->link_Color);
  }
}

void GB_Element::DailyQuest(int index) {
  if (index > 0 && ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(index, 1);
}

bool GB_Element::Finish(bool did, int index, double delay) {
  if (!did || delay <= 0) {
    SetPhaseDone(index, true);
    return did;
  }
  // The done state must be down before the wait starts, or the phase would look finished during
  // its delay.
  SetPhaseDone(index, false);
  engine::Scheduler::After(delay, [this, index] { SetPhaseDone(index, true); }, this);
  return did;
}

void GB_Element::HoldGravity() {
  GB->Turn()->HoldGravity();
}

bool GB_Element::FinishHolding(int index, double release, double doneAfter) {
  // Both times count from this call: with release 0.5 and doneAfter 0.3, gravity returns at 0.5 s
  // and the phase is done at 0.8 s.
  engine::Scheduler::After(release, [this] { ReleaseGravity(); }, this);
  return Finish(true, index, release + doneAfter);
}

void GB_Element::ReleaseGravity() {
  GB->Turn()->ReleaseGravity();
}

void GB_Element::NoteHit(HitCooldowns& hits, BallManager* piece) {
  hits.Add(piece);
  SetFrameHooks(kUpdateHook, true);
}

void GB_Element::AgeHits(HitCooldowns& hits) {
  hits.Age(engine::Time::deltaTime());
  // Switches off the hook that NoteHit raised once the last cool-down has run out; the next hit
  // raises it again.
  if (hits.size() == 0) SetFrameHooks(kUpdateHook, false);
}

void GB_Element::PulseWillBeBlast(BallManager* piece) {
  if (!piece) return;
  piece->willBeBlast = true;
  // The piece can be removed before the pulse ends, so the callback tests a Ref instead of using
  // the raw pointer.
  engine::Ref<BallManager> ref = piece;
  engine::Scheduler::After(kHitPulse, [ref] {
    if (ref) ref->willBeBlast = false;
  }, this);
}
