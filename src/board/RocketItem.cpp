/*
 * Runs a rocket from its idle look to its removal. BuildLooks makes hidden children, Initialized
 * shows the one for the pattern, and Trigger starts a coroutine that waits and then schedules the
 * rest. Counted from the end of that wait, the fire look and the blast come at 0.5 s, the piece's
 * removal is set for 0.6 s and gravity is released at 1.5 s. Work that must outlive the piece is
 * bound to the boosters instead of the rocket.
 */
#include "board/RocketItem.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardTurn.h"

#include "board/BallManager.h"
#include "board/BoardTime.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"

void RocketItem::BuildLooks() {
  lineRL = LookChild("lineRL");
  lineTD = LookChild("lineTD");
  linePlus = LookChild("linePlus");
  lineBoom = LookChild("lineBoom");
  FireRL = LookChild("FireRL");
  FireTD = LookChild("FireTD");
  FirePlus = LookChild("FirePlus");
  FireBoom = LookChild("FireBoom");
  sparks = LookChild("sparks");
  TutorialHand = LookChild("TutorialHand");
  // Matches the default sides of 2, so a piece shows the cross until Initialized picks a pattern.
  linePlus->SetActive(true);
}

engine::Ref<engine::GameObject> RocketItem::IdleLook() const {
  switch (sides) {
    case 0: return lineRL;
    case 1: return lineTD;
    case 3: return lineBoom;
    default: return linePlus;
  }
}

engine::Ref<engine::GameObject> RocketItem::FireLook() const {
  switch (sides) {
    case 0: return FireRL;
    case 1: return FireTD;
    case 3: return FireBoom;
    default: return FirePlus;
  }
}

void RocketItem::Initialized(int pattern) {
  if (FMODAudioManager* audio = Audio()) audio->PlayPowerupEvent();
  GameBoardManager* board = Board();
  if (board && board->GBLayer()) board->GBLayer()->SetStopArrange(false);
  if (ABTestManager::GamePlayConfig.RocketItem) ShowHandOnce("HandTRocket");
  // All four are hidden first because BuildLooks left linePlus on; otherwise a row rocket would
  // show two looks.
  for (auto* look : {&lineRL, &lineTD, &linePlus, &lineBoom}) {
    if (*look) (*look)->SetActive(false);
  }
  sides = pattern;
  if (engine::Ref<engine::GameObject> idle = IdleLook()) idle->SetActive(true);
  transform().SetLocalPosition({0, 0.5f, 0});
}

void RocketItem::Trigger(float delay) {
  // The guard runs before the coroutine starts, so repeated calls cannot queue a second blast.
  if (!BeginTrigger()) return;
  StartCoroutine(TriggerRoutine(delay));
}

engine::Routine RocketItem::TriggerRoutine(float delay) {
  co_await engine::WaitForSeconds{ExactSeconds(delay)};
  GameBoardManager* board = Board();
  GameBoardBoosters* boosters = Boosters();
  if (FMODAudioManager* audio = Audio()) audio->PlayRocketPlacementEvent();
  engine::Tweens::ShakeRotation(transform(), 0.4f, {30, 30, 30}, 10, 90, true);
  engine::Tweens::Scale(transform(), 1.25f, 0.5f);
  // Leaving here keeps countedInFlight set, so OnDestroy can still lower the counter.
  if (!board || !boosters || !ballMgr) co_return;
  board->Turn()->HoldGravity();
  board->Turn()->SetEffectAt(ballMgr->transform().position());

  // Bound to the boosters: the rocket's own piece is gone by then.
  bool counted = countedInFlight;
  // The debt moves to the callback below. With the flag left set, OnDestroy would lower
  // activeRockets a second time.
  countedInFlight = false;
  engine::Ref<GameBoardManager> boardRef = board;
  engine::Ref<GameBoardBoosters> boostersRef = boosters;
  bool fever = linkFever;
  // Pairs with HoldGravity above. The references are tested again because the board may be gone
  // 1.5 s later.
  engine::Scheduler::After(kGravityHold, [boardRef, boostersRef, counted, fever] {
    if (counted && boostersRef) boostersRef->activeRockets -= 1;
    if (!boardRef) return;
    boardRef->Turn()->ReleaseGravity();
    if (boardRef->GBLayer()) boardRef->GBLayer()->SetStopArrange(false);
    if (fever) boardRef->Turn()->FeverDone();
  }, boosters);

  engine::Ref<engine::GameObject> idle = IdleLook();
  engine::Ref<engine::GameObject> fire = FireLook();
  engine::Ref<engine::GameObject> spark = sides == 3 ? sparks : engine::Ref<engine::GameObject>{};
  engine::Scheduler::After(kFire, [idle, fire, spark] {
    if (idle) idle->SetActive(false);
    for (engine::GameObject* look : {fire.Get(), spark.Get()}) {
      if (!look) continue;
      // Detached because the piece is due to go 0.1 s later and would take its children along.
      // Without a parent, each look needs its own timed Destroy.
      look->transform().SetParent(nullptr);
      look->SetActive(true);
      engine::Objects::Destroy(look, 1.5);
    }
  }, this);

  if (sides == 3) {
    boosters->BlastStarsRocket(kBlastDelay, ballMgr.Get());
  } else {
    boosters->BlastRocket(kBlastDelay, ballMgr.Get(), sides);
  }
  engine::Scheduler::After(kBlastDelay, [] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayRocketPopEvent();
  }, boosters);
  // kRemove must stay above kFire: the look swap is bound to this rocket and would not run once it
  // is gone.
  board->Blast()->DestroyBallMgrAfterDelay(ballMgr.Get(), kRemove);
}
