/*
 * Turns hits on a hive, and removals beside it, into honey for the level's honey goal. Both events
 * lead to GiveHoney, which works with two counts: updatedHoneyCount goes down at the hit, while
 * the goal in BoardGoals goes down when the drop lands one second later. Update counts
 * givingHoneyTime down while a drop flies and then unhooks itself, so GiveHoney has to hook it
 * again for each honey.
 */
#include "elements/GB_Beehive.h"

#include <string>

#include "board/BallManager.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "elements/Beehive.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/util/Random.h"
#include "board/BoardGoals.h"

void GB_Beehive::InitializeBall(BallManager* piece, bool isStart) {
  if (!piece) return;
  Beehive* hive = piece->GetComponent<Beehive>();
  if (!hive) hive = piece->gameObject()->AddComponent<Beehive>();
  hive->Dress();
  // The level's counters are set before its layout is built: the first hive of the layout
  // takes the honey goal.
  if (isStart && !honeyTaken_) {
    const BoardGoals* goals = BoardGoals::Current();
    updatedHoneyCount = goals ? goals->Open(GoalId::Honey) : 0;
    honeyTaken_ = true;
  }
}

void GB_Beehive::OnHit(BallManager* piece, const ElementHit& /*hit*/) { GiveHoney(piece); }

void GB_Beehive::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { GiveHoney(neighbour); }

void GB_Beehive::Update() {
  givingHoneyTime -= engine::Time::deltaTime();
  if (givingHoneyTime <= 0) SetFrameHooks(kUpdateHook, false);
}

void GB_Beehive::GiveHoney(BallManager* piece) {
  BoardGoals* goals = BoardGoals::Current();
  // The open goal still includes honey in flight, so updatedHoneyCount is what stops surplus
  // honey. With a goal of 2, hits on two hives within one second bring it to 0 while the goal
  // still reads 2, and a third hit is refused here.
  if (!goals || goals->Open(GoalId::Honey) <= 0 || updatedHoneyCount <= 0) return;
  if (!piece || piece->CurBallType != PlayerType::Beehive) return;
  Beehive* hive = piece->GetComponent<Beehive>();
  if (!hive || hive->giveHoneyCoolDown > 0) return;
  hive->giveHoneyCoolDown = kCooldown;
  hive->PlayHoneyGiven();
  engine::Scheduler::After(kFlightTime, [] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayHoneySquelchSound(engine::Random::Range(0.7f, 1.1f));
    UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
  }, this);
  FlyIconToGoal(PlayerType::Beehive, piece);
  givingHoneyTime = 1;
  SetFrameHooks(kUpdateHook, true);
  engine::Scheduler::After(kFlightTime, [] {
    BoardGoals* counters = BoardGoals::Current();
    if (!counters) return;
    counters->Lower(GoalId::Honey);
    counters->Refresh();
    engine::Log::Info("Honey Check honey reached goal,honey =  " + std::to_string(counters->Open(GoalId::Honey)));
  }, this);
  updatedHoneyCount -= 1;
  // Drips stay visible while there is honey left to give. When the last one is given,
  // updatedHoneyCount goes from 1 to 0 and the code falls through to hide them at once, before
  // that drop has landed.
  if (goals->Open(GoalId::Honey) >= 1 && updatedHoneyCount > 0) return;
  if (goals->Open(GoalId::Honey) < 0) goals->Set(GoalId::Honey, 0);
  if (updatedHoneyCount < 0) updatedHoneyCount = 0;
  DisableAllBeehives();
}

void GB_Beehive::DisableAllBeehives() {
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* p = GB->BallMgrsArr().Read(x, z).Get();
      Beehive* hive = p && p->CurBallType == PlayerType::Beehive ? p->GetComponent<Beehive>() : nullptr;
      if (hive && hive->honeyDrip) hive->honeyDrip->SetActive(false);
    }
  }
}
