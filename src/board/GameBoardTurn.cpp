/*
 * Runs the end of a turn as a coroutine that builds an ordered list of steps, starts each one,
 * polls until its done flag is up, and goes back to the top when a step reports that it changed
 * the board. Two loops share the same helpers: version 2 starts its element phases together and
 * waits once, while version 1 waits after each step or group. Both end by spreading layers,
 * waiting for honey and calling GiveTouchBack, which leads to the win and loss test. Sequences can
 * overlap and share state_ and phases_, so anything read before a co_await may have changed after
 * it.
 */
#include "board/GameBoardTurn.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "board/BallManager.h"
#include "board/BoardTime.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardGravity.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "core/FMODAudioManager.h"
#include "data/ABTestManager.h"
#include "board/BoardElement.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "board/BoardGoals.h"
#include "board/BoardReports.h"

namespace {

// Accepts null because CappedWait and phases without a text pass their trace straight through.
void Trace(const char* line) {
  if (line) engine::Log::Debug(line);
}

// Polls of 0.05 s in a wait of the given seconds.
constexpr int Polls(float seconds) { return static_cast<int>(seconds / GameBoardTurn::kPoll + 0.5f); }

}  // namespace

GameBoardTurn::GameBoardTurn(GameBoardManager& board) : GB(&board) {}

// Returns at once; the work goes on in the coroutine. Nothing here stops a sequence that is
// already running, so a second call adds another one working on the same flags.
void GameBoardTurn::AfterBallDestructionCheck(bool dontCheckBoardAtStart, bool turnPlayed, float delay) {
  if (ABTestManager::GamePlayMechanics.NewMechanicsSequence) {
    StartCoroutine(Version2(dontCheckBoardAtStart, turnPlayed, delay));
  } else {
    StartCoroutine(Version1(dontCheckBoardAtStart, turnPlayed, delay));
  }
}

// The caller owns timer, so several waits can draw on one budget, and a caller that wants a fresh
// budget must zero it first. busy is taken by value and so lives as long as this coroutine; what
// it captures by reference must outlive the co_await. With a cap of 60 polls and a timer already
// at 45, only 15 polls, or 0.75 s, are left.
engine::Routine GameBoardTurn::CappedWait(std::function<bool()> busy, float& timer, float cap, const char* trace,
                                          const char* what) {
  // timer and cap count polls; the float keeps one signature for both.
  while (busy() && timer < cap) {
    Trace(trace);
    timer += 1;
    co_await engine::WaitForSeconds{kPoll};
  }
  // The cap keeps a stuck element from stopping the turn; say once what was given up on.
  if (timer >= cap && busy()) {
    // Testing busy() once more keeps the log quiet when the condition cleared on the very last
    // poll. A wait entered with its timer already at the cap logs too, without having waited.
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%.2f", cap * kPoll);
    engine::Log::Info(std::string("End of turn: gave up waiting for ") + (what ? what : trace ? trace : "a step") +
                      " after " + seconds + " s");
  }
}

// ---------------------------------------------------------------- steps and phases

std::vector<GameBoardTurn::Step> GameBoardTurn::StepsOf(int version) const {
  // An empty list means there is no board or no layers; both versions test for that before they
  // call this.
  std::vector<Step> steps;
  if (!GB || !GB->GBLayer()) return steps;
  for (const Phase& p : GB->GBLayer()->PhasesOf(version)) steps.push_back({Step::Kind::Element, p.step.order, p});
  steps.push_back({Step::Kind::Fever, kFeverOrder, {}});
  // Version 2 has no water step because it waits for water at the top of every pass, and it has no
  // power-up step at all.
  if (version == 1) {
    steps.push_back({Step::Kind::Water, kWaterOrder, {}});
    steps.push_back({Step::Kind::PowerUps, kPowerUpsOrder, {}});
  }
  // The sort must be stable: phases with equal order keep the registry's sequence, and since the
  // turn's own steps were added last, an element phase of order 40 still comes before the fever.
  std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.order < b.order; });
  return steps;
}

// The answer tells whether the phase did something to the board, which is what the versions use to
// decide on a restart.
bool GameBoardTurn::Run(const Phase& phase, int version) {
  BoardElement* handler = GB->GBLayer() ? GB->GBLayer()->HandlerOf(phase) : nullptr;
  // A missing handler has nothing to do.
  return handler && handler->RunPhase(phase.index, version);
}

// A phase without a handler counts as done, otherwise each wait on it would run to its cap.
bool GameBoardTurn::Done(const Phase& phase) const {
  BoardElement* handler = GB->GBLayer() ? GB->GBLayer()->HandlerOf(phase) : nullptr;
  return !handler || handler->PhaseDone(phase.index);
}

void GameBoardTurn::SetDone(const Phase& phase, bool done) {
  if (BoardElement* handler = GB->GBLayer() ? GB->GBLayer()->HandlerOf(phase) : nullptr) {
    handler->SetPhaseDone(phase.index, done);
  }
}

// With firstWait only the phases marked waitedFirst are asked; without it the whole group is. A
// group with no matching phase is done.
bool GameBoardTurn::GroupDone(const std::vector<Step>& steps, int group, bool firstWait) const {
  for (const Step& s : steps) {
    if (s.kind != Step::Kind::Element || s.phase.step.group != group) continue;
    if (firstWait && !s.phase.step.waitedFirst) continue;
    if (!Done(s.phase)) return false;
  }
  return true;
}

bool GameBoardTurn::RunGroup(const std::vector<Step>& steps, int group) {
  bool did = false;
  for (const Step& s : steps) {
    // Run stands left of the || so that it is called even when did is already true. Swapped, the
    // first phase that acted would keep the rest of its group from running.
    if (s.kind == Step::Kind::Element && s.phase.step.group == group) did = Run(s.phase, 1) || did;
  }
  return did;
}

// Without layers nothing is held, so waits on water end at once.
bool GameBoardTurn::WaterSpreading() const {
  const GameBoardLayers* layers = GB->GBLayer();
  return layers && layers->BoardHeld();
}

// Meant to be called repeatedly with the time since the last call. The limit must be exceeded, not
// just reached: with a limit of 3 and steps of 1 s, the third call still returns false and the
// fourth gives touch back. The timer goes to zero on the next call that finds touches open.
bool GameBoardTurn::GuardTouches(float seconds, float limit) {
  if (!state_.stopTouches) {
    state_.stopTouchSafeGuardTimer = 0;
    return false;
  }
  state_.stopTouchSafeGuardTimer += seconds;
  if (state_.stopTouchSafeGuardTimer <= limit) return false;
  state_.stopTouches = false;
  return true;
}

bool GameBoardTurn::Filling() const { return GB && state_.isFillingBoard; }

float GameBoardTurn::HoneyTime() const {
  const GameBoardLayers* layers = GB->GBLayer();
  return layers ? layers->DeliveryTime() : 0.f;
}

// Used by version 2. True means the rocket was fired and doneFever stays down until FeverDone or
// the timer in PlusFeverRoutine raises it. With no rocket to fire the flag goes up here, so the
// shared wait is not held by a fever that will not come.
bool GameBoardTurn::FeverPhase() {
  GameBoardBoosters* boosters = GB && GB->GBLayer() ? GB->GBLayer()->Boosters() : nullptr;
  if (state_.gotPerfect && state_.feverRocket && boosters) {
    boosters->TriggerPowerUp(state_.feverRocket.Get(), 0.1f);
    return true;
  }
  phases_.doneFever = true;
  return false;
}

// Clouds and grass move only after a played turn, so a sequence started for another reason does
// not advance them.
bool GameBoardTurn::SpreadLayers(bool turnPlayed) {
  Trace("clouds and goo part");
  if (!turnPlayed || !GB || !GB->GBLayer()) return false;
  return GB->GBLayer()->SpreadAfterTurn();
}

void GameBoardTurn::GiveTouchBack() {
  Trace("check goals and return touchs");
  // IsLevelPass only schedules the decision, so turnEnded is already down when Decide runs; Decide
  // refuses while it is up. Both gravity holds, the turn's and the layers', are released together.
  state_.stopTouches = false;
  IsLevelPass();
  state_.turnEnded = false;
  state_.stopArrang = false;
  if (GB && GB->GBLayer()) GB->GBLayer()->SetStopArrange(false);
  ++sequencesFinished_;
}

// ---------------------------------------------------------------- version 2

engine::Routine GameBoardTurn::Version2(bool dontCheckBoardAtStart, bool turnPlayed, float delay) {
  // Counted before the delay, while the finish is counted in GiveTouchBack, so the two counters
  // differ for as long as a sequence is under way.
  ++sequencesStarted_;
  float fill = 0, safety = 0;
  bool willRestart = false;
  // The board may go away during the delay, which is why it is tested after the wait and not
  // before.
  if (delay > 0) co_await engine::WaitForSeconds{ExactSeconds(delay)};
  if (!GB || !GB->GBLayer()) co_return;
  Trace("End Turn Sequnce starts");
  if (!dontCheckBoardAtStart) {
    // "Exceeds 1.5 s": the last poll that still waits is the one at 1.5 s.
    co_await CappedWait([this] { return GB && !GB->Gravity()->IsBoardArranged(); }, fill, Polls(kFillCap) + 1,
                        "waiting for board to fill");
  }
  // Built once and kept in the coroutine's frame; the lambdas below refer to it across every wait.
  const std::vector<Step> steps = StepsOf(2);
  // Dolls and paint balls act once per sequence.
  for (const Step& s : steps) {
    // Lowered outside the loop on purpose: a restart keeps these flags, so a phase marked once
    // that has finished is not run again in a later pass.
    if (s.kind == Step::Kind::Element && s.phase.step.playedOnly) SetDone(s.phase, false);
  }
  // With false it asks the fever and the phases that run in every pass; with true it asks the
  // played-only phases and leaves the fever out.
  auto allDone = [this, &steps](bool playedOnly) {
    for (const Step& s : steps) {
      if (s.kind == Step::Kind::Fever && !playedOnly && !phases_.doneFever) return false;
      if (s.kind == Step::Kind::Element && s.phase.step.playedOnly == playedOnly && !Done(s.phase)) return false;
    }
    return true;
  };
  while (GB) {
    willRestart = false;
    fill = 0;
    phases_.doneFever = false;
    // These flags go down on every pass, before any phase runs, or the wait would see the last
    // pass's answers.
    for (const Step& s : steps) {
      if (s.kind == Step::Kind::Element && !s.phase.step.playedOnly) SetDone(s.phase, false);
    }
    Trace("Wait for water Part");
    // This wait and the one for the element phases share safety without a reset, so both together
    // get 3 s: if water takes 2 s, the phases have 1 s left.
    co_await CappedWait([this] { return WaterSpreading(); }, safety, Polls(kCap), "waiting for water to finish spreading");
    // Gravity is held so that pieces do not fall while the phases work on the board. A restart
    // lets it go again, and otherwise GiveTouchBack does.
    state_.stopArrang = true;
    // Every phase in the same frame; any that did something restarts the sequence.
    for (const Step& s : steps) {
      if (s.kind == Step::Kind::Fever) {
        Trace("fever part");
        willRestart = FeverPhase() || willRestart;
      } else if (!s.phase.step.playedOnly) {
        Trace(s.phase.step.trace);
        willRestart = Run(s.phase, 2) || willRestart;
      }
    }
    co_await CappedWait([this, &allDone] { return GB && !allDone(false); }, safety, Polls(kCap), nullptr,
                        "the element phases");
    safety = 0;
    // Something changed the board, so gravity must run and the board settle before the phases look
    // at it again. The played-only phases below are not reached until a pass in which nothing
    // happened.
    if (willRestart) {
      state_.stopArrang = false;
      co_await engine::WaitForSeconds{kRestartPause};
      co_await CappedWait([this] { return GB && !GB->Gravity()->IsBoardArranged(); }, safety, Polls(kCap), nullptr,
                          "the board to settle");
      safety = 0;
      Trace("Will restart");
      continue;
    }
    for (const Step& s : steps) {
      if (s.kind != Step::Kind::Element || !s.phase.step.playedOnly) continue;
      Trace(s.phase.step.trace);
      // A once phase that already raised its flag is passed over. The others run in each pass that
      // gets this far, provided the turn was played.
      if (turnPlayed && !(s.phase.step.once && Done(s.phase))) willRestart = Run(s.phase, 2) || willRestart;
    }
    if (turnPlayed) {
      co_await CappedWait([this, &allDone] { return GB && !allDone(true); }, safety, Polls(kCap),
                          "waiting for dolls and paintballs movment");
      safety = 0;
      if (willRestart) {
        Trace("Will restart");
        continue;
      }
    }
    break;
  }
  // The pause is taken only if something grew, so most of the cost falls on turns with grass.
  if (SpreadLayers(turnPlayed)) co_await engine::WaitForSeconds{kGrassGrowth};
  co_await CappedWait([this] { return HoneyTime() > 0; }, safety, Polls(kCap), "waiting for honey to reach goal");
  if (GB) GiveTouchBack();
}

// ---------------------------------------------------------------- version 1

engine::Routine GameBoardTurn::Version1(bool dontCheckBoardAtStart, bool turnPlayed, float delay) {
  // Version 1 differs in that gravity is watched through the isFillingBoard flag and most steps
  // have their own wait before the next one starts.
  ++sequencesStarted_;
  float fill = 0, safety = 0;
  bool willRestart = false;
  auto filling = [this] { return Filling(); };
  if (delay > 0) co_await engine::WaitForSeconds{ExactSeconds(delay)};
  if (!GB || !GB->GBLayer()) co_return;
  Trace("End Turn Sequnce starts");
  if (!dontCheckBoardAtStart) {
    co_await CappedWait([this] { return GB && !state_.isFillingBoard; }, fill, Polls(kFillCap) + 1,
                        "waiting for board to fill");
  }
  const std::vector<Step> steps = StepsOf(1);
  // Only once phases are lowered here, outside the loop, so that after a restart they still count
  // as done and are skipped.
  for (const Step& s : steps) {
    if (s.kind == Step::Kind::Element && s.phase.step.once) SetDone(s.phase, false);
  }
  while (GB) {
    willRestart = false;
    fill = 0;
    phases_.doneFever = false;
    for (const Step& s : steps) {
      // Played-only once phases are left alone, since their flag must survive a restart.
      if (s.kind != Step::Kind::Element) continue;
      // A played-only phase that runs every time has nothing pending until it runs.
      if (!s.phase.step.playedOnly) SetDone(s.phase, false);
      else if (!s.phase.step.once) SetDone(s.phase, true);
    }
    bool restart = false;
    // Holds the last group that ran, or 0 for none. It lets the group's later members be skipped
    // and tells the fever which group to run again.
    int groupRun = 0;
    for (const Step& s : steps) {
      if (s.kind == Step::Kind::Water) {
        Trace("Wait for water Part");
        co_await CappedWait([this] { return WaterSpreading(); }, safety, Polls(kCap),
                            "waiting for water to finish spreading");
        // The filling flag is read one frame after the water stops, not in the same frame. The
        // fill wait then uses whatever the water wait left of the shared 3 s.
        co_await engine::NextFrame{};
        Trace("Wait for board to fill");
        co_await CappedWait(filling, safety, Polls(kCap), "waiting for board to finish filling");
      } else if (s.kind == Step::Kind::Fever) {
        Trace("fever part");
        // Without a fever the step is passed over without raising doneFever, because no other wait
        // in this version looks at it.
        if (state_.gotPerfect) {
          bool feverBlastDone = false;
          GameBoardBoosters* boosters = GB->GBLayer()->Boosters();
          if (state_.feverRocket && boosters) {
            feverBlastDone = true;
            boosters->TriggerPowerUp(state_.feverRocket.Get(), 0.1f);
          } else {
            phases_.doneFever = true;
          }
          // Both must hold to go on: the fever is over and the board has refilled after it.
          co_await CappedWait([this, filling] { return GB && !(phases_.doneFever && !filling()); }, safety, Polls(kCap),
                              nullptr, "the fever");
          safety = 0;
          // Needed only when the rocket was really fired and a group ran earlier in this pass.
          // This time the wait covers the whole group, not just the phases marked waitedFirst.
          if (feverBlastDone && groupRun) {
            // The fever rocket may have emptied ovens, shelves or logs: their group again.
            willRestart = RunGroup(steps, groupRun);
            co_await CappedWait([this, &steps, groupRun, filling] {
              return GB && !(GroupDone(steps, groupRun, false) && !filling());
            }, safety, Polls(kCap), nullptr, "the containers after the fever");
            safety = 0;
            if (willRestart) {
              restart = true;
              break;
            }
          }
        }
        safety = 0;
      } else if (s.kind == Step::Kind::PowerUps) {
        // The three flags start raised, so with no booster in flight this passes at once.
        co_await CappedWait([this] { return GB && !(phases_.doneRocket && phases_.doneFlyingBoom && phases_.doneColorClear); },
                            safety, Polls(kCap), "waiting for boosters to finish");
        safety = 0;
        co_await CappedWait(filling, safety, Polls(kCap), "waiting for board to fill");
        safety = 0;
        // Eases each piece back to the origin of its parent in 0.2 s. The sequence does not wait
        // for these tweens; the handle is kept on the piece.
        GB->BallMgrsArr().ForEach([](const engine::Ref<BallManager>& ref) {
          if (BallManager* piece = ref.Get()) {
            piece->animTweenMove = engine::Tweens::MoveLocal(piece->transform(), engine::Vector3::Zero(), 0.2f);
          }
        });
      } else if (int group = s.phase.step.group; group != 0) {
        // The first member ran the whole group, so the others are skipped: with groups 1, 1, 2 the
        // second step does nothing. Members of a group must not have another group ordered between
        // them, or the group would run twice in a pass.
        if (group == groupRun) continue;
        // The phases of a group run together, answers ORed, and one wait holds for them.
        groupRun = group;
        Trace(s.phase.step.trace);
        willRestart = RunGroup(steps, group);
        co_await CappedWait([this, &steps, group, filling] { return GB && !(GroupDone(steps, group, true) && !filling()); },
                            safety, Polls(kCap), nullptr, s.phase.step.trace);
        safety = 0;
        if (willRestart) {
          restart = true;
          break;
        }
      } else {
        const PhaseStep& step = s.phase.step;
        Trace(step.trace);
        // Order matters here: a phase that is skipped must neither run nor wait.
        if (step.playedOnly && !turnPlayed) continue;
        if (step.once && Done(s.phase)) continue;
        bool did = Run(s.phase, 1);
        // The answer of a phase not marked restarts is dropped, so it can change the board without
        // starting the sequence over.
        if (step.restarts) willRestart = did;
        Phase phase = s.phase;
        co_await CappedWait([this, phase, step, filling] {
          return GB && !(Done(phase) && !(step.waitFill && filling()));
        }, safety, Polls(step.cap), step.waitTrace, step.trace);
        safety = 0;
        // Done after the wait, so gravity stays held until the phase has finished its work.
        if (step.releasesGravity) state_.stopArrang = false;
        if (step.restarts && willRestart) {
          // Gravity was let go just above, so the short pause and the fill wait let the pieces
          // drop before the next pass examines the board.
          if (step.releasesGravity) {
            co_await engine::WaitForSeconds{kGravityRestartPause};
            co_await CappedWait(filling, safety, Polls(kCap), nullptr, "the board to fill");
            safety = 0;
          }
          restart = true;
          break;
        }
      }
    }
    // The inner break only leaves the list of steps; this flag carries the decision out to the
    // loop over passes.
    if (restart) {
      Trace("Will restart");
      continue;
    }
    break;
  }
  if (SpreadLayers(turnPlayed)) co_await engine::WaitForSeconds{kGrassGrowth};
  co_await CappedWait([this] { return HoneyTime() > 0; }, safety, Polls(kCap), "waiting for honey to reach goal");
  if (GB) GiveTouchBack();
}

// ---------------------------------------------------------------- win and loss

bool GameBoardTurn::Decide() {
  // Returns false both when the level goes on and when the question cannot be answered yet, so
  // callers cannot tell these apart.
  const BoardGoals* goals = BoardGoals::Current();
  const BoardReports& session = BoardReports::Current();
  if (!goals || !GB || !GB->RGOM() || !session.gameState()) return false;
  // A link released since this test was asked for has spent its move but not yet cleared its
  // pieces: its own sequence decides.
  if (state_.turnEnded || GB->Blast()->Link().FinalizeBlast || !state_.IsInputEnabled) return false;
  engine::Log::Debug("win and loss test");
  // Goals are tested before moves, so finishing the last goal with the last move, at 0 moves left,
  // is a win.
  if (goals->AllDone()) {
    state_.IsLevelCleared = true;
    session.setGameState(GameState::LevelComplete);
    return true;
  }
  if (goals->Counters().moves <= 0) {
    session.setGameState(GameState::LevelFailed);
    return true;
  }
  return false;
}

// Calls itself through the scheduler until the water stops, then schedules Decide. The state is
// read when Decide fires, not now, so a link released in those 0.25 s makes that decision give way
// to the new turn.
void GameBoardTurn::IsLevelPass() {
  if (WaterSpreading()) {
    // One re-test chain however many sequences and touches ask while the water runs.
    if (engine::Scheduler::IsPending(this, kRetestName)) return;
    engine::Scheduler::After(kWaterRetest, [this] { IsLevelPass(); }, this, {.name = kRetestName});
    return;
  }
  state_.isDoingAction = false;
  engine::Scheduler::After(kDecideDelay, [this] { Decide(); }, this, {.name = kDecideName});
}

// While water spreads it hands over to the delayed test and returns false, so false does not mean
// the level was checked and goes on.
bool GameBoardTurn::IsLevelPassNoDelay() {
  if (!GB) return false;
  if (WaterSpreading()) {
    IsLevelPass();
    return false;
  }
  state_.isDoingAction = false;
  return Decide();
}

// ---------------------------------------------------------------- fever

void GameBoardTurn::PlusFever(float delay) { StartCoroutine(PlusFeverRoutine(delay)); }

// The last 0.1 s of the delay comes after the rocket is reported. With a delay of 0.5 and no
// water, the report comes at 0.4 s, the pop and blast at about 1.4 s, and doneFever goes up at
// about 2.9 s. Touches stay stopped when this ends; another call has to give them back.
engine::Routine GameBoardTurn::PlusFeverRoutine(float delay) {
  Trace("normal fever");
  state_.stopTouches = true;
  if (BallManager* last = GB->Blast()->Link().lastBall.Get()) state_.posEffect = last->transform().position();
  state_.gotPerfect = true;
  if (ExactSeconds(delay) > kFeverPause) co_await engine::WaitForSeconds{ExactSeconds(delay) - kFeverPause};
  while (WaterSpreading()) co_await engine::WaitForSeconds{kPoll};
  // The free rocket counts on the booster bar.
  BoardReports::Current().rocketUsed(state_.posEffect, true);
  // Started before the pause, so it counts from the rocket's report and not from the blast.
  engine::Scheduler::After(kFeverDone, [this] { phases_.doneFever = true; }, this);
  co_await engine::WaitForSeconds{kFeverPause};
  engine::Scheduler::After(kFeverBlast, [] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayRocketPopEvent();
  }, this);
  // The cross blast through the link's last piece goes off with the pop.
  GameBoardBoosters* boosters = GB->GBLayer() ? GB->GBLayer()->Boosters() : nullptr;
  // The piece is looked up again because it may have gone during the waits; then there is no
  // blast, though the sound still plays.
  if (BallManager* last = GB->Blast()->Link().lastBall.Get(); boosters && last) {
    boosters->BlastRocket(kFeverBlast, last, kFeverRocketPattern);
  }
}

// Writes two log entries per cell, the coordinates and then the piece's name, column by column.
void GameBoardTurn::DebugBallList() const {
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      engine::Log::Info(std::to_string(x) + " ," + std::to_string(z) + " =");
      const BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
      engine::Log::Info(piece ? piece->gameObject()->name() : std::string("empty"));
    }
  }
}
