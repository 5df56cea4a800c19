/*
 * Finds rows with at least two bulls at the end of a turn and plays out their clash. BlastAllBulls
 * collects each row from left to right, holds gravity and hands the row to BullsBattle, which
 * schedules everything up front: the charge tweens, the bulls' removal, the explosion and the hits
 * on the pieces between. The delays all come from the shared timings, so changing one value shifts
 * several steps together. Gravity is given back after finishDelay, which therefore has to cover
 * the battle.
 */
#include "elements/GB_Bull.h"

#include <cmath>
#include <deque>
#include <string>

#include "board/BallManager.h"
#include "board/BoardArt.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "elements/Bull.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"

Bull* GB_Bull::BullOf(BallManager* piece) {
  if (!piece) return nullptr;
  Bull* bull = piece->GetComponent<Bull>();
  if (bull) return bull;
  bull = piece->gameObject()->AddComponent<Bull>();
  bull->anim = piece->gameObject()->AddComponent<engine::Animator>();
  engine::GameObject* angry = engine::GameObject::Create("AngryFace", piece->gameObject());
  BoardArt::Add(angry, {"bull_face_dot", {0.9f, 0.15f, 0.1f, 1}, BoardArt::kPieceOrder + 2, 0.3f});
  angry->SetActive(false);
  bull->angryFace = angry;
  return bull;
}

BullTimings BullTimings::Of(const PieceKind& kind) {
  BullTimings t;
  kind.ReadTimings({{"collideSpeed", &t.collideSpeed}, {"collideSpeed2", &t.collideSpeed2},
                    {"scaleUpSpeed", &t.scaleUpSpeed}, {"delayBeforeClash", &t.delayBeforeClash},
                    {"ballsDamageDelay", &t.ballsDamageDelay}, {"finishDelay", &t.finishDelay}});
  // Read apart from the others because it is an int, while the list above takes the addresses of
  // floats.
  t.vibrationValue = static_cast<int>(kind.Timing("vibrationValue"));
  return t;
}

GB_Bull::GB_Bull(GameBoardManager& board) : GB_Element(board), timings(BullTimings::Of(PieceKindTable::FactsOf(PlayerType::Bull))) {}

void GB_Bull::InitializeBall(BallManager* piece, bool /*isStart*/) { BullOf(piece); }

bool GB_Bull::RunPhase(int /*index*/, int /*version*/) { return BlastAllBulls(); }

bool GB_Bull::BlastAllBulls() {
  if (!GB) {
    engine::Log::Warning("Bulls phase: no board");
    return NothingToDo(0);
  }
  bool any = false;
  for (int z = 0; z < GB->GridZSize(); ++z) {
    std::vector<BallManager*> row;
    for (int x = 0; x < GB->GridXSize(); ++x) {
      BallManager* p = GB->BallMgrsArr().Read(x, z).Get();
      if (p && p->CurBallType == PlayerType::Bull) row.push_back(p);
    }
    // A lone bull has no one to charge at and stays for a later turn.
    if (row.size() < 2) continue;
    engine::Log::Debug("row " + std::to_string(z) + " has Bulls with count " + std::to_string(row.size()));
    HoldGravity();
    BullsBattle(row, z);
    any = true;
  }
  if (!any) return NothingToDo(0);
  return FinishHolding(0, timings.finishDelay, kDoneAfterRelease);
}

void GB_Bull::BullsBattle(const std::vector<BallManager*>& bullsList, int rowZIndex) {
  if (!GB || !GB->Blast() || bullsList.empty()) return;
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) {
    audio->PlayBullAlertSound();
    audio->PlayBullChargeSound();
  }
  UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
  const BullTimings& t = timings;
  for (BallManager* bull : bullsList) {
    if (Bull* view = BullOf(bull)) view->TriggerBull();
    engine::Vector3 at = bull->transform().position();
    // The farthest mate; on a tie the earlier one in the list.
    float best = -1, targetX = at.x;
    for (BallManager* other : bullsList) {
      engine::Vector3 o = other->transform().position();
      float d = std::hypot(o.x - at.x, o.y - at.y, o.z - at.z);
      if (d > best) {
        best = d;
        targetX = (at.x + o.x) / 2;
      }
    }
    // The sign follows the side of the target: the bull turns one way in the wind-up and swings to
    // the opposite angle during the charge.
    float s = at.x > targetX ? 15.f : -15.f;
    engine::Transform& tr = bull->transform();
    engine::Tweens::Scale(tr, 1.2f, t.scaleUpSpeed);
    engine::Tweens::RotateLocal(tr, {0, s, 0}, t.scaleUpSpeed)->SetEase(engine::Ease::OutSine);
    if (Bull* view = bull->GetComponent<Bull>(); view && view->angryFace) {
      engine::Tweens::PunchPosition(view->angryFace->transform(), {0.1f, 0, 0}, 1.f, t.vibrationValue, 0)
          ->SetEase(engine::Ease::Linear);
    }
    float charge = t.scaleUpSpeed + t.delayBeforeClash;
    engine::Tweens::RotateLocal(tr, {0, -s, 0}, t.collideSpeed2)->SetEase(engine::Ease::InExpo)->SetDelay(charge);
    engine::Tweens::MoveX(tr, targetX, t.collideSpeed)->SetEase(engine::Ease::InExpo)->SetDelay(charge);
    // Removal comes 0.01 s after the charge ends and the explosion 0.05 s after, so the bulls are
    // due to go before the blast.
    GB->Blast()->DestroyBallMgrAfterDelay(bull, ChargeTime() + 0.01f);
  }
  // The span between the outermost bulls, pieces taken now.
  int first = bullsList.front()->GridX, last = bullsList.back()->GridX;
  std::vector<ContainerGrid*> span;
  std::deque<engine::Ref<BallManager>> pieces;
  for (int x = first; x <= last; ++x) {
    span.push_back(GB->ContainerGrids().at(x, rowZIndex).Get());
    pieces.emplace_back(GB->BallMgrsArr().at(x, rowZIndex));
  }
  const size_t n = span.size();
  // A span of 5 cells clashes at index 2. A span of 4 has no middle cell, so index 2 or 1 is
  // picked at random.
  size_t clash = n / 2;
  if (n % 2 == 0 && engine::Random::Range(0, 2) == 1) clash = n / 2 - 1;
  BullsExplosion(span[clash], ChargeTime() + 0.05f);
  // The charge move's own time is left out, so these hits are timed from the start of the charge,
  // not from the clash.
  float when = t.delayBeforeClash + t.scaleUpSpeed + t.ballsDamageDelay;
  auto hit = [this, &when](const engine::Ref<BallManager>& p) {
    if (p && p->CurBallType != PlayerType::Bull && GB->Blast()) GB->Blast()->DamageBall(p.Get(), when, false, 1);
  };
  // Pieces are taken in pairs from both ends, and a pair shares one delay. Five cells are visited
  // as 0 and 4, then 1 and 3, then 2, each step ballsDamageDelay later; bulls are passed over but
  // still use up their step.
  while (!pieces.empty()) {
    hit(pieces.front());
    pieces.pop_front();
    if (!pieces.empty()) {
      hit(pieces.back());
      pieces.pop_back();
    }
    when += t.ballsDamageDelay;
  }
}

void GB_Bull::BullsExplosion(ContainerGrid* targetCell, float delay) {
  if (!targetCell || !GB || !GB->Blast()) return;
  DelayedBullBlastSfx(delay);
  for (BallManager* p : GB->GetEightNaighbours(targetCell->GridX, targetCell->GridZ)) {
    if (p) GB->Blast()->DamageBall(p, delay, false, 1);
  }
}

void GB_Bull::DelayedBullBlastSfx(float delay) {
  engine::Scheduler::After(delay, [] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBombPopEvent();
    UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
  }, this);
}

bool GB_Bull::MaySpawnAt(int x, int z) const {
  return !GB || !GB->HasInColumnOrRow(PlayerType::Bull, x, z);
}
