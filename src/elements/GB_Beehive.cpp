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
#include "level/LevelGoal.h"

namespace {
LevelData* Counters() {
  LevelGoal* goal = LevelGoal::Instance();
  return goal ? &goal->levelData : nullptr;
}
}  // namespace

void GB_Beehive::InitializeBall(BallManager* piece, bool isStart) {
  if (!piece) return;
  Beehive* hive = piece->GetComponent<Beehive>();
  if (!hive) hive = piece->gameObject()->AddComponent<Beehive>();
  hive->Dress();
  // The level's counters are set before its layout is built: the first hive of the layout
  // takes the honey goal.
  if (isStart && !honeyTaken_) {
    const LevelData* d = Counters();
    updatedHoneyCount = d ? (*d)[GoalId::Honey] : 0;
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
  LevelData* d = Counters();
  if (!d || (*d)[GoalId::Honey] <= 0 || updatedHoneyCount <= 0) return;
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
    LevelData* counters = Counters();
    if (!counters) return;
    (*counters)[GoalId::Honey] -= 1;
    if (LevelGoal* goal = LevelGoal::Instance()) goal->UpdateGoaldsText(false);
    engine::Log::Info("Honey Check honey reached goal,honey =  " + std::to_string((*counters)[GoalId::Honey]));
  }, this);
  updatedHoneyCount -= 1;
  if ((*d)[GoalId::Honey] >= 1 && updatedHoneyCount > 0) return;
  if ((*d)[GoalId::Honey] < 0) (*d)[GoalId::Honey] = 0;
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
