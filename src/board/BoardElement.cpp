/*
 * Gives the element hooks their neutral answers and keeps the done flags of the end-of-turn
 * phases. By default an element ignores events, does not hold up the board and allows spawning. A
 * handler that overrides RunPhase reports its progress through SetPhaseDone, or through
 * NothingToDo when it has no work.
 */
#include "board/BoardElement.h"

#include "board/GameBoardManager.h"

BoardElement::BoardElement(GameBoardManager& board) : GB(&board) {}

void BoardElement::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}
void BoardElement::InitializeBall(BallManager* /*piece*/, bool /*isStart*/) {}
void BoardElement::OnBoardBuilt() {}
void BoardElement::OnBoardSettled() {}
void BoardElement::OnHit(BallManager* /*piece*/, const ElementHit& /*hit*/) {}
void BoardElement::OnHitFeedback(BallManager* /*piece*/, bool /*settled*/) {}
void BoardElement::OnNeighbourRemoved(BallManager* /*neighbour*/, BallManager* /*source*/) {}
void BoardElement::OnCellCleared(BallManager* /*piece*/, ContainerGrid* /*cell*/, engine::Vector3 /*position*/) {}
void BoardElement::OnHitSurvived(BallManager* /*piece*/, ContainerGrid* /*cell*/, engine::Vector3 /*position*/) {}
void BoardElement::OnLanded(BallManager* /*piece*/, int /*z*/) {}
void BoardElement::OnSelected(BallManager* /*piece*/, BallManager* /*first*/) {}
void BoardElement::OnUnselected(BallManager* /*piece*/) {}

bool BoardElement::HoldsBoard() const { return false; }
float BoardElement::DeliveryTime() const { return 0; }
bool BoardElement::SpreadAfterTurn() { return false; }
void BoardElement::OnSpreadTo(ContainerGrid* /*cell*/) {}
void BoardElement::OnRocketStart(ContainerGrid* /*cell*/) {}
void BoardElement::OnLinePassesEmpty(ContainerGrid* /*cell*/) {}
void BoardElement::OnLinkChanged(const std::vector<engine::Ref<BallManager>>& /*link*/) {}
void BoardElement::OnLinkPlace(BallManager* /*piece*/, int /*index*/) {}
void BoardElement::OnWalk(BallManager* /*piece*/, bool /*walking*/) {}
void BoardElement::OnColourReset(BallManager* /*piece*/) {}

// True, unlike the other yes-or-no hooks: a handler without a rule of its own must not block
// refills.
bool BoardElement::MaySpawnAt(int, int) const { return true; }

bool BoardElement::HoldsFlyingTarget(const ContainerGrid&) const { return false; }

// Raises the flag even though nothing ran; otherwise PhaseDone would stay false for a phase
// without work.
bool BoardElement::RunPhase(int index, int /*version*/) { return NothingToDo(index); }

// An index outside 0 to kMaxPhases - 1 reads as not done, and SetPhaseDone ignores it.
bool BoardElement::PhaseDone(int index) const {
  return index >= 0 && index < kMaxPhases && phaseDone_[static_cast<size_t>(index)];
}

void BoardElement::SetPhaseDone(int index, bool done) {
  if (index >= 0 && index < kMaxPhases) phaseDone_[static_cast<size_t>(index)] = done;
}

// The false is RunPhase's answer for "did nothing", so an override can simply return this call.
bool BoardElement::NothingToDo(int index) {
  SetPhaseDone(index, true);
  return false;
}
