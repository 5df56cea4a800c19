/*
 * Attaches a power-up component to a piece, finds it again, and keeps the state that a trigger and
 * a removal both touch. BeginTrigger lets one trigger through and closes the piece to further
 * ones. The in-flight totals live in the boosters, while countedInFlight says whether this piece
 * still owes a decrement. Whoever pays that debt clears the flag, so OnDestroy lowers a counter
 * only for a piece that was taken away unpaid.
 */
#include "board/PowerUpItem.h"

#include "board/BallManager.h"
#include "board/ColorClearItem.h"
#include "board/FlyingBoom.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardEffects.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "board/RocketItem.h"
#include "core/FMODAudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Prefs.h"

void PowerUpItem::AddTo(engine::GameObject* piece, PlayerType kind) {
  if (!piece) return;
  switch (kind) {
    case PlayerType::ColorClearItem: piece->AddComponent<ColorClearItem>()->BuildLooks(); break;
    case PlayerType::FlyingBoom: piece->AddComponent<FlyingBoom>()->BuildLooks(); break;
    case PlayerType::RocketItem: piece->AddComponent<RocketItem>()->BuildLooks(); break;
    default: break;
  }
}

PowerUpItem* PowerUpItem::Of(const BallManager* piece) {
  // The kind is checked first, so an ordinary piece answers null without a component lookup.
  if (!piece || !IsPowerUpKind(piece->CurBallType)) return nullptr;
  return piece->gameObject()->GetComponent<PowerUpItem>();
}

bool PowerUpItem::IsPowerUpKind(PlayerType kind) { return PieceKindTable::FactsOf(kind).powerUp; }

void PowerUpItem::Awake() {
  if (!ballMgr) ballMgr = gameObject()->GetComponent<BallManager>();
  if (!ClickCollider) ClickCollider = gameObject()->GetComponent<engine::Collider>();
}

void PowerUpItem::OnDestroy() {
  if (!countedInFlight) return;
  // The casts pick the counter by the object's real class. The first match clears countedInFlight.
  if (dynamic_cast<ColorClearItem*>(this)) LowerInFlight(&GameBoardBoosters::activeColorBooms);
  if (dynamic_cast<RocketItem*>(this)) LowerInFlight(&GameBoardBoosters::activeRockets);
  if (dynamic_cast<FlyingBoom*>(this)) LowerInFlight(&GameBoardBoosters::activeFlyingBooms);
}

bool PowerUpItem::BeginTrigger() {
  if (Triggered) return false;
  if (ClickCollider) ClickCollider->SetEnabled(false);
  // Set before the caller starts any wait, so a second trigger during the delay is already
  // refused.
  Triggered = true;
  readyToBlast = false;
  if (ballMgr) ballMgr->willBeBlast = true;
  return true;
}

void PowerUpItem::ShowHandOnce(const char* key) {
  if (engine::Prefs::GetInt(key, 0) != 0) return;
  engine::Prefs::SetInt(key, 1);
  if (TutorialHand) TutorialHand->SetActive(true);
}

void PowerUpItem::LowerInFlight(int GameBoardBoosters::*counter) {
  if (!countedInFlight) return;
  // Cleared even when the boosters are gone; the decrement is then dropped.
  countedInFlight = false;
  if (GameBoardBoosters* boosters = Boosters()) boosters->*counter -= 1;
}

GameBoardManager* PowerUpItem::Board() { return GameBoardManager::Instance(); }

GameBoardBoosters* PowerUpItem::Boosters() {
  GameBoardManager* board = Board();
  // The board and its layer are both checked, so callers get null while either is absent.
  return board && board->GBLayer() ? board->GBLayer()->Boosters() : nullptr;
}

GameBoardEffects* PowerUpItem::Effects() {
  GameBoardManager* board = Board();
  return board && board->GBLayer() ? board->GBLayer()->Effects() : nullptr;
}

FMODAudioManager* PowerUpItem::Audio() { return FMODAudioManager::Instance(); }

engine::GameObject* PowerUpItem::LookChild(const std::string& name) {
  engine::GameObject* child = engine::GameObject::Create(name, gameObject());
  child->SetActive(false);
  return child;
}
