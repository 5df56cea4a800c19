#include "board/GameBoardTurn.h"

#include <string>

#include "board/BallManager.h"
#include "board/BoardTime.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardGravity.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "core/FMODAudioManager.h"
#include "data/ABTestManager.h"
#include "elements/GB_Beehive.h"
#include "elements/GB_Beetles.h"
#include "elements/GB_Bull.h"
#include "elements/GB_Cloud.h"
#include "elements/GB_Gems.h"
#include "elements/GB_Goo.h"
#include "elements/GB_Hexa.h"
#include "elements/GB_HpBall.h"
#include "elements/GB_Jam.h"
#include "elements/GB_Log.h"
#include "elements/GB_NestingDots.h"
#include "elements/GB_Oven.h"
#include "elements/GB_Owl.h"
#include "elements/GB_Pairs.h"
#include "elements/GB_SIteam.h"
#include "elements/GB_Switch.h"
#include "elements/GB_Water.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"

namespace {

void Trace(const char* line) { engine::Log::Debug(line); }

// Polls of 0.05 s in a wait of the given seconds.
constexpr int Polls(float seconds) { return static_cast<int>(seconds / GameBoardTurn::kPoll + 0.5f); }

// Calls one element phase; a missing handler has nothing to do.
template <class H>
bool Phase(GameBoardManager& board, const engine::Ref<H>& handler, bool (H::*phase)(), bool GameBoardManager::*done) {
  if (H* h = handler.Get()) return (h->*phase)();
  board.*done = true;
  return false;
}

}  // namespace

// The wait timers of one running sequence, in polls of 0.05 s.
struct GameBoardTurn::Sequence {
  int saftyTimerCheck = 0;
  int mechanicSafetyTimer = 0;
  bool willRestart = false;
};

void GameBoardTurn::AfterBallDestructionCheck(bool dontCheckBoardAtStart, bool turnPlayed, float delay) {
  if (ABTestManager::GamePlayMechanics.NewMechanicsSequence) {
    StartCoroutine(Version2(dontCheckBoardAtStart, turnPlayed, delay));
  } else {
    StartCoroutine(Version1(dontCheckBoardAtStart, turnPlayed, delay));
  }
}

engine::Routine GameBoardTurn::CappedWait(std::function<bool()> busy, float& timer, float cap, const char* trace) {
  // timer and cap count polls (see Sequence); the float keeps one signature for both.
  while (busy() && timer < cap) {
    if (trace) Trace(trace);
    timer += 1;
    co_await engine::WaitForSeconds{kPoll};
  }
}

bool GameBoardTurn::WaterSpreading() const {
  const GameBoardLayers* layers = GB ? GB->GBLayer.Get() : nullptr;
  const GB_Water* water = layers ? layers->Water.Get() : nullptr;
  return water && water->StopForWater;
}

float GameBoardTurn::HoneyTime() const {
  const GameBoardLayers* layers = GB ? GB->GBLayer.Get() : nullptr;
  const GB_Beehive* hive = layers ? layers->Beehive.Get() : nullptr;
  return hive ? hive->givingHoneyTime : 0.f;
}

void GameBoardTurn::ResetPhaseFlags() {
  GameBoardManager& b = *GB;
  for (bool GameBoardManager::*flag :
       {&GameBoardManager::doneGems, &GameBoardManager::donePearls, &GameBoardManager::doneFever,
        &GameBoardManager::doneRefill, &GameBoardManager::doneLayredBombs, &GameBoardManager::doneHexa,
        &GameBoardManager::doneSwitch, &GameBoardManager::donePairs, &GameBoardManager::doneBugsBlast,
        &GameBoardManager::doneOwls, &GameBoardManager::doneBulls, &GameBoardManager::doneOvens,
        &GameBoardManager::doneJam, &GameBoardManager::doneLog}) {
    b.*flag = false;
  }
}

bool GameBoardTurn::AllPhasesDone() const {
  const GameBoardManager& b = *GB;
  return b.doneOvens && b.doneJam && b.doneLog && b.doneFever && b.doneGems && b.donePearls && b.doneOwls &&
         b.donePairs && b.doneBugsBlast && b.doneSwitch && b.doneBulls && b.doneLayredBombs && b.doneHexa;
}

bool GameBoardTurn::FeverPhase() {
  GameBoardManager& b = *GB;
  GameBoardBoosters* boosters = b.GBLayer ? b.GBLayer->Boosters.Get() : nullptr;
  if (b.gotPerfect && b.feverRocket && boosters) {
    boosters->TriggerPowerUp(b.feverRocket.Get(), 0.1f);
    return true;
  }
  b.doneFever = true;
  return false;
}

bool GameBoardTurn::RunPhasesV2() {
  GameBoardManager& b = *GB;
  GameBoardLayers& l = *b.GBLayer;
  bool did = false;
  Trace("Ovens part");
  did = Phase(b, l.Oven, &GB_Oven::DestroyAllEmptyOvens, &GameBoardManager::doneOvens) || did;
  Trace("Jam part");
  did = Phase(b, l.Jam, &GB_Jam::DestroyAllEmptyJams, &GameBoardManager::doneJam) || did;
  Trace("Log part");
  did = Phase(b, l.Log, &GB_Log::DestroyEmptyLogs, &GameBoardManager::doneLog) || did;
  Trace("fever part");
  did = FeverPhase() || did;
  Trace("sponge part");
  did = Phase(b, l.Gems, &GB_Gems::BlastAllReadyGems, &GameBoardManager::doneGems) || did;
  Trace("pearls part");
  did = Phase(b, l.SIteam, &GB_SIteam::CollectAllReadyPearls, &GameBoardManager::donePearls) || did;
  Trace("Owls Part");
  did = Phase(b, l.Owl, &GB_Owl::BlastAllReadyOwls, &GameBoardManager::doneOwls) || did;
  Trace("Pairs part");
  did = Phase(b, l.Pairs, &GB_Pairs::BlastAllConnectedPairs, &GameBoardManager::donePairs) || did;
  Trace("Bugs part");
  did = Phase(b, l.Bugs, &GB_Beetles::BlastAllReadyBugs, &GameBoardManager::doneBugsBlast) || did;
  Trace("Switch Part");
  did = Phase(b, l.Switch, &GB_Switch::CheckSavedGroups, &GameBoardManager::doneSwitch) || did;
  Trace("Bulls part");
  did = Phase(b, l.Bull, &GB_Bull::BlastAllBulls, &GameBoardManager::doneBulls) || did;
  Trace("Chicks part");
  did = Phase(b, l.NestingDots, &GB_NestingDots::BlastAllReadyBombs, &GameBoardManager::doneLayredBombs) || did;
  Trace("Hexa Part");
  did = Phase(b, l.Hexa, &GB_Hexa::BlastAllDroppedHexa, &GameBoardManager::doneHexa) || did;
  return did;
}

bool GameBoardTurn::SpreadLayers(bool turnPlayed) {
  Trace("clouds and goo part");
  if (!turnPlayed || !GB || !GB->GBLayer) return false;
  if (GB_Cloud* cloud = GB->GBLayer->Cloud.Get()) cloud->SpreadAllClouds();
  GB_Goo* goo = GB->GBLayer->Goo.Get();
  return goo && goo->SpreadGoo();
}

void GameBoardTurn::GiveTouchBack() {
  Trace("check goals and return touchs");
  GameBoardManager& b = *GB;
  b.stopTouches = false;
  IsLevelPass();
  b.turnEnded = false;
  b.stopArrang = false;
  if (b.GBLayer) b.GBLayer->StopArrange = false;
  ++sequencesFinished;
}

// ---------------------------------------------------------------- version 2

engine::Routine GameBoardTurn::Version2(bool dontCheckBoardAtStart, bool turnPlayed, float delay) {
  ++sequencesStarted;
  float fill = 0, safety = 0;
  bool willRestart = false;
  if (delay > 0) co_await engine::WaitForSeconds{ExactSeconds(delay)};
  if (!GB || !GB->GBLayer) co_return;
  Trace("End Turn Sequnce starts");
  if (!dontCheckBoardAtStart) {
    // "Exceeds 1.5 s": the last poll that still waits is the one at 1.5 s.
    co_await CappedWait([this] { return GB && !GB->IsBoardArranged(); }, fill, Polls(kFillCap) + 1,
                        "waiting for board to fill");
  }
  if (!GB) co_return;
  GB->doneBugsMove = false;
  GB->doneHpBall = false;
  while (GB) {
    willRestart = false;
    fill = 0;
    ResetPhaseFlags();
    Trace("Wait for water Part");
    co_await CappedWait([this] { return WaterSpreading(); }, safety, Polls(kCap), "waiting for water to finish spreading");
    if (!GB) co_return;
    GB->stopArrang = true;
    willRestart = RunPhasesV2() || willRestart;
    co_await CappedWait([this] { return GB && !AllPhasesDone(); }, safety, Polls(kCap));
    safety = 0;
    if (!GB) co_return;
    if (willRestart) {
      GB->stopArrang = false;
      co_await engine::WaitForSeconds{0.1};
      co_await CappedWait([this] { return GB && !GB->IsBoardArranged(); }, safety, Polls(kCap));
      safety = 0;
      Trace("Will restart");
      continue;
    }
    GameBoardLayers& l = *GB->GBLayer;
    Trace("Bugs move part");
    if (!GB->doneBugsMove && turnPlayed) {
      willRestart = Phase(*GB, l.Bugs, &GB_Beetles::MoveAllBugs, &GameBoardManager::doneBugsMove) || willRestart;
    }
    Trace("paint ball part");
    if (!GB->doneHpBall && turnPlayed) {
      willRestart = Phase(*GB, l.HPBall, &GB_HpBall::AllHpBallsAttackV2, &GameBoardManager::doneHpBall) || willRestart;
    }
    if (turnPlayed) {
      co_await CappedWait([this] { return GB && !(GB->doneBugsMove && GB->doneHpBall); }, safety, Polls(kCap),
                          "waiting for dolls and paintballs movment");
      safety = 0;
      if (willRestart) {
        Trace("Will restart");
        continue;
      }
    }
    break;
  }
  if (!GB) co_return;
  if (SpreadLayers(turnPlayed)) co_await engine::WaitForSeconds{1.0};
  co_await CappedWait([this] { return HoneyTime() > 0; }, safety, Polls(kCap), "waiting for honey to reach goal");
  if (GB) GiveTouchBack();
}

// ---------------------------------------------------------------- version 1

engine::Routine GameBoardTurn::Version1(bool dontCheckBoardAtStart, bool turnPlayed, float delay) {
  ++sequencesStarted;
  float fill = 0, safety = 0;
  bool willRestart = false;
  auto filling = [this] { return GB && GB->isFillingBoard; };
  if (delay > 0) co_await engine::WaitForSeconds{ExactSeconds(delay)};
  if (!GB || !GB->GBLayer) co_return;
  Trace("End Turn Sequnce starts");
  if (!dontCheckBoardAtStart) {
    co_await CappedWait([this] { return GB && !GB->isFillingBoard; }, fill, Polls(kFillCap) + 1,
                        "waiting for board to fill");
  }
  if (!GB) co_return;
  GB->doneBugsMove = false;
  // One pass of the ovens, jam shelves and logs; the answers are ORed.
  auto containers = [this] {
    GameBoardLayers& l = *GB->GBLayer;
    bool ovens = Phase(*GB, l.Oven, &GB_Oven::DestroyAllEmptyOvens, &GameBoardManager::doneOvens);
    bool jams = Phase(*GB, l.Jam, &GB_Jam::DestroyAllEmptyJams, &GameBoardManager::doneJam);
    bool logs = Phase(*GB, l.Log, &GB_Log::DestroyEmptyLogs, &GameBoardManager::doneLog);
    return ovens || jams || logs;
  };
  while (GB) {
    willRestart = false;
    fill = 0;
    ResetPhaseFlags();
    GB->doneHpBall = true;
    Trace("Ovens/Jam/Log part");
    willRestart = containers();
    co_await CappedWait([this, filling] { return GB && !(GB->doneOvens && GB->doneJam && !filling()); }, safety,
                        Polls(kCap));
    safety = 0;
    if (!GB) co_return;
    if (willRestart) {
      Trace("Will restart");
      continue;
    }
    Trace("Wait for water Part");
    co_await CappedWait([this] { return WaterSpreading(); }, safety, Polls(kCap), "waiting for water to finish spreading");
    co_await engine::NextFrame{};
    Trace("Wait for board to fill");
    co_await CappedWait(filling, safety, Polls(kCap), "waiting for board to finish filling");
    if (!GB) co_return;
    Trace("fever part");
    bool feverBlastDone = false;
    if (GB->gotPerfect) {
      GameBoardBoosters* boosters = GB->GBLayer->Boosters.Get();
      if (GB->feverRocket && boosters) {
        feverBlastDone = true;
        boosters->TriggerPowerUp(GB->feverRocket.Get(), 0.1f);
      } else {
        GB->doneFever = true;
      }
      co_await CappedWait([this, filling] { return GB && !(GB->doneFever && !filling()); }, safety, Polls(kCap));
      safety = 0;
      if (!GB) co_return;
      if (feverBlastDone) {
        willRestart = containers();
        co_await CappedWait(
            [this, filling] { return GB && !(GB->doneOvens && GB->doneJam && GB->doneLog && !filling()); }, safety,
            Polls(kCap));
        safety = 0;
        if (willRestart) {
          Trace("Will restart");
          continue;
        }
      }
    }
    safety = 0;
    co_await CappedWait([this] { return GB && !(GB->doneRocket && GB->doneFlyingBoom && GB->doneColorClear); },
                        safety, Polls(kCap), "waiting for boosters to finish");
    safety = 0;
    co_await CappedWait(filling, safety, Polls(kCap), "waiting for board to fill");
    safety = 0;
    if (!GB) co_return;
    GB->BallMgrsArr.ForEach([](const engine::Ref<BallManager>& ref) {
      if (BallManager* piece = ref.Get()) {
        piece->animTweenMove = engine::Tweens::MoveLocal(piece->transform(), engine::Vector3::Zero(), 0.2f);
      }
    });
    struct OnePhase {
      const char* trace;
      const char* waitTrace;
      bool GameBoardManager::*done;
      std::function<bool()> run;
    };
    GameBoardLayers& l = *GB->GBLayer;
    GameBoardManager& b = *GB;
    const OnePhase phases[] = {
        {"Gems part", nullptr, &GameBoardManager::doneGems,
         [&] { return Phase(b, l.Gems, &GB_Gems::BlastAllReadyGems, &GameBoardManager::doneGems); }},
        {"pearls part", "waiting", &GameBoardManager::donePearls,
         [&] { return Phase(b, l.SIteam, &GB_SIteam::CollectAllReadyPearls, &GameBoardManager::donePearls); }},
        {"Owls Part", nullptr, &GameBoardManager::doneOwls,
         [&] { return Phase(b, l.Owl, &GB_Owl::BlastAllReadyOwls, &GameBoardManager::doneOwls); }},
        {"Pairs part", nullptr, &GameBoardManager::donePairs,
         [&] { return Phase(b, l.Pairs, &GB_Pairs::BlastAllConnectedPairs, &GameBoardManager::donePairs); }},
        {"Bugs part", nullptr, &GameBoardManager::doneBugsBlast,
         [&] { return Phase(b, l.Bugs, &GB_Beetles::BlastAllReadyBugs, &GameBoardManager::doneBugsBlast); }},
        {"Switch Part", nullptr, &GameBoardManager::doneSwitch,
         [&] { return Phase(b, l.Switch, &GB_Switch::CheckSavedGroups, &GameBoardManager::doneSwitch); }},
        {"Bulls part", nullptr, &GameBoardManager::doneBulls,
         [&] { return Phase(b, l.Bull, &GB_Bull::BlastAllBulls, &GameBoardManager::doneBulls); }},
    };
    bool restart = false;
    for (const OnePhase& phase : phases) {
      Trace(phase.trace);
      willRestart = phase.run();
      bool GameBoardManager::*done = phase.done;
      co_await CappedWait([this, done, filling] { return GB && !(GB.Get()->*done && !filling()); }, safety,
                          Polls(kCap), phase.waitTrace);
      safety = 0;
      if (!GB) co_return;
      if (willRestart) {
        restart = true;
        break;
      }
    }
    if (restart) {
      Trace("Will restart");
      continue;
    }
    Trace("Layered Bombs part");
    willRestart = Phase(*GB, GB->GBLayer->NestingDots, &GB_NestingDots::BlastAllReadyBombs,
                        &GameBoardManager::doneLayredBombs);
    co_await CappedWait([this] { return GB && !GB->doneLayredBombs; }, safety, Polls(kCap));
    safety = 0;
    if (!GB) co_return;
    GB->stopArrang = false;
    if (willRestart) {
      co_await engine::WaitForSeconds{0.01};
      co_await CappedWait(filling, safety, Polls(kCap));
      safety = 0;
      Trace("Will restart");
      continue;
    }
    Trace("Hexa Part");
    willRestart = Phase(*GB, GB->GBLayer->Hexa, &GB_Hexa::BlastAllDroppedHexa, &GameBoardManager::doneHexa);
    co_await CappedWait([this, filling] { return GB && !(GB->doneHexa && !filling()); }, safety, Polls(kCloverCap));
    safety = 0;
    if (!GB) co_return;
    if (willRestart) {
      Trace("Will restart");
      continue;
    }
    Trace("Bugs move part");
    if (!GB->doneBugsMove && turnPlayed) {
      willRestart = Phase(*GB, GB->GBLayer->Bugs, &GB_Beetles::MoveAllBugs, &GameBoardManager::doneBugsMove);
      co_await CappedWait([this] { return GB && !GB->doneBugsMove; }, safety, Polls(kCap));
      safety = 0;
      if (!GB) co_return;
      if (willRestart) {
        Trace("Will restart");
        continue;
      }
    }
    Trace("paint ball part");
    if (turnPlayed) {
      Phase(*GB, GB->GBLayer->HPBall, &GB_HpBall::AllHpBallsAttack, &GameBoardManager::doneHpBall);
      co_await CappedWait([this] { return GB && !GB->doneHpBall; }, safety, Polls(kCap));
      safety = 0;
    }
    break;
  }
  if (!GB) co_return;
  if (SpreadLayers(turnPlayed)) co_await engine::WaitForSeconds{1.0};
  co_await CappedWait([this] { return HoneyTime() > 0; }, safety, Polls(kCap), "waiting for honey to reach goal");
  if (GB) GiveTouchBack();
}

// ---------------------------------------------------------------- win and loss

bool GameBoardTurn::Decide() {
  LevelGoal* goal = LevelGoal::Instance();
  GameStateManager* state = GB && GB->RGOM ? GB->RGOM->GameStateMgr.Get() : nullptr;
  if (!goal || !state || !GB) return false;
  // A link released since this test was asked for has spent its move but not yet cleared its
  // pieces: its own sequence decides.
  if (GB->turnEnded || GB->FinalizeBlast || !GB->IsInputEnabled) return false;
  engine::Log::Debug("win and loss test");
  if (goal->IsFinishAllGoals()) {
    GB->IsLevelCleared = true;
    state->SetGameState(GameState::LevelComplete);
    return true;
  }
  if (goal->levelData.moves <= 0) {
    state->SetGameState(GameState::LevelFailed);
    return true;
  }
  return false;
}

void GameBoardTurn::IsLevelPass() {
  if (!GB) return;
  if (WaterSpreading()) {
    // One re-test chain however many sequences and touches ask while the water runs.
    if (engine::Scheduler::IsPending(this, kRetestName)) return;
    engine::Scheduler::After(kWaterRetest, [this] { IsLevelPass(); }, this, {.name = kRetestName});
    return;
  }
  GB->isDoingAction = false;
  engine::Scheduler::After(kDecideDelay, [this] { Decide(); }, this, {.name = kDecideName});
}

bool GameBoardTurn::IsLevelPassNoDelay() {
  if (!GB) return false;
  if (WaterSpreading()) {
    IsLevelPass();
    return false;
  }
  GB->isDoingAction = false;
  return Decide();
}

// ---------------------------------------------------------------- fever

void GameBoardTurn::PlusFever(float delay) { StartCoroutine(PlusFeverRoutine(delay)); }

engine::Routine GameBoardTurn::PlusFeverRoutine(float delay) {
  if (!GB) co_return;
  Trace("normal fever");
  GB->stopTouches = true;
  if (GB->lastBall) GB->posEffect = GB->lastBall->transform().position();
  GB->gotPerfect = true;
  if (ExactSeconds(delay) > 0.1) co_await engine::WaitForSeconds{ExactSeconds(delay) - 0.1};
  while (WaterSpreading()) co_await engine::WaitForSeconds{kPoll};
  // The free rocket is counted by the booster bar (Powerups.AddRocket at posEffect).
  engine::Ref<GameBoardManager> board = GB;
  engine::Scheduler::After(2.5, [board] {
    if (board) board->doneFever = true;
  }, this);
  co_await engine::WaitForSeconds{0.1};
  engine::Scheduler::After(0.9, [] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayRocketPopEvent();
    // The cross blast through lastBall is the boosters' (BlastRocket(0.9, lastBall, 2)).
  }, this);
}

void GameBoardTurn::DebugBallList() const {
  if (!GB) return;
  for (int x = 0; x < GB->GridXSize; ++x) {
    for (int z = 0; z < GB->GridZSize; ++z) {
      engine::Log::Info(std::to_string(x) + " ," + std::to_string(z) + " =");
      const BallManager* piece = GB->BallMgrsArr.at(x, z).Get();
      engine::Log::Info(piece ? piece->gameObject()->name() : std::string("empty"));
    }
  }
}
