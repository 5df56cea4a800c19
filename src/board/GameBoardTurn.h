#pragma once

#include <functional>
#include <vector>

#include "board/GameBoardLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

class BallManager;
class GameBoardManager;

// What holds the board between a release and the touch coming back.
struct TurnState {
  bool IsInputEnabled = true;
  // Touches are refused until the end-of-turn sequence gives them back.
  bool stopTouches = false;
  // Gravity waits (version 2 per column; version 1 with GameBoardLayers.StopArrange).
  bool stopArrang = false;
  // Version-2 gravity holds every column (colour clear, boosters).
  bool stopArrangV2 = false;
  // A link was resolved and its sequence has not ended.
  bool turnEnded = false;
  // Version-1 gravity is refilling.
  bool isFillingBoard = false;
  bool isDoingAction = false;
  bool IsLevelCleared = false;
  // A long link set off the fever: its rocket goes in the sequence's fever phase.
  bool gotPerfect = false;
  engine::Ref<BallManager> feverRocket;
  // Where the last rocket or fever went off.
  engine::Vector3 posEffect;
  // Seconds touches have been held (given back after GameBoardGravity::kTouchSafety).
  float stopTouchSafeGuardTimer = 0;
  bool stopSpawn = false;
};

// The done states of the turn's own steps (the elements keep theirs).
struct PhaseState {
  bool doneFever = false;
  // No power-up is in flight: the sequence waits for none.
  bool doneRocket = true;
  bool doneFlyingBoom = true;
  bool doneColorClear = true;
};

// The end-of-turn sequence and the win and loss test. After every change that may have set
// elements in motion the board waits to settle, lets each element take its phases in the order
// the registry gives (starting over while they keep changing the board), lets dolls and paint
// balls act once per played turn, spreads clouds and grass, waits for honey, gives touch back and
// tests for a win or a loss. Each version is one loop over its list of steps: the registry's
// phases and the turn's own (water, fever, power-ups); every wait polls each 0.05 s and is
// capped. A component on the board's object, reached through GameBoardManager::Turn().
class GameBoardTurn : public engine::Component {
 public:
  explicit GameBoardTurn(GameBoardManager& board);
  // The board the sequence runs on, given once when the board makes its components.

  const TurnState& State() const { return state_; }
  const PhaseState& Phases() const { return phases_; }

  // Gravity waits while held (version 2 per column; version 1 with GameBoardLayers' hold).
  void HoldGravity() { state_.stopArrang = true; }
  void ReleaseGravity() { state_.stopArrang = false; }
  // Version-2 gravity holds every column (colour clear, boosters).
  void HoldColumns() { state_.stopArrangV2 = true; }
  void ReleaseColumns() { state_.stopArrangV2 = false; }
  // Touches are refused until given back.
  void StopTouches() { state_.stopTouches = true; }
  void ResumeTouches() { state_.stopTouches = false; }
  void BlockInput() { state_.IsInputEnabled = false; }
  void AllowInput() { state_.IsInputEnabled = true; }
  void SetTurnEnded(bool ended) { state_.turnEnded = ended; }
  void SetFilling(bool filling) { state_.isFillingBoard = filling; }
  void BeginAction() { state_.isDoingAction = true; }
  // A new board: not cleared, touch open.
  void ResetForNewBoard() {
    state_.IsLevelCleared = false;
    state_.IsInputEnabled = true;
  }
  // A long link set off the fever: its rocket goes in the sequence's fever phase.
  void ArmFever(BallManager* rocket) {
    state_.feverRocket = rocket;
    state_.gotPerfect = true;
  }
  void DisarmFever() { state_.gotPerfect = false; }
  void FeverDone() { phases_.doneFever = true; }
  // Where the last rocket or fever went off.
  void SetEffectAt(const engine::Vector3& at) { state_.posEffect = at; }
  // A power-up phase's done state (doneRocket, doneFlyingBoom, doneColorClear).
  void SetPhaseDone(bool PhaseState::*done, bool value) { phases_.*done = value; }
  // Counts the seconds touches are held and gives them back past limit; true when it did.
  bool GuardTouches(float seconds, float limit);

  static constexpr double kPoll = 0.05;
  static constexpr float kCap = 3.f;
  static constexpr float kFillCap = 1.5f;
  static constexpr double kDecideDelay = 0.25;
  static constexpr double kWaterRetest = 0.8;
  // A restart waits this long before the board is tested for settling (version 2).
  static constexpr double kRestartPause = 0.1;
  // A phase that gives gravity back waits this long before its restart (version 1).
  static constexpr double kGravityRestartPause = 0.01;
  // Grass that grew is given this long before touch comes back.
  static constexpr double kGrassGrowth = 1.0;
  // The fever's free rocket: the fever phase's done state goes up this long after it, the cross
  // blast at the link's last piece goes off kFeverBlast after the pause kFeverPause.
  static constexpr double kFeverDone = 2.5;
  static constexpr double kFeverPause = 0.1;
  static constexpr float kFeverBlast = 0.9f;
  static constexpr int kFeverRocketPattern = 2;
  // Places of the turn's own steps among the registry's phases.
  static constexpr int kWaterOrder = 35;
  static constexpr int kFeverOrder = 40;
  static constexpr int kPowerUpsOrder = 45;
  // Name of the one pending re-test while water spreads.
  static constexpr const char* kRetestName = "IsLevelPass";
  // Name of the pending decisions.
  static constexpr const char* kDecideName = "Decide";

  // Starts version 2 (the newer sequence, on by default) or version 1.
  void AfterBallDestructionCheck(bool dontCheckBoardAtStart, bool turnPlayed, float delay);
  // The win and loss test, decided 0.25 s later; while water spreads it is asked again 0.8 s
  // later (one re-test at a time, however many callers ask).
  void IsLevelPass();
  // The same test at once: true when it decided the level (won or lost).
  bool IsLevelPassNoDelay();
  // A fever burst at the link's last piece.
  void PlusFever(float delay);
  // Writes every cell and its piece to the log.
  void DebugBallList() const;

  // Sequences started and finished (several may run at once).
  int SequencesStarted() const { return sequencesStarted_; }
  int SequencesFinished() const { return sequencesFinished_; }

 private:
  // The board it belongs to, given when it is made.
  const engine::Ref<GameBoardManager> GB;
  TurnState state_;
  PhaseState phases_;
  int sequencesStarted_ = 0;
  int sequencesFinished_ = 0;
  using Phase = GameBoardLayers::Phase;
  // One step of a version's list: a registry phase or one of the turn's own.
  struct Step {
    enum class Kind { Element, Water, Fever, PowerUps };
    Kind kind = Kind::Element;
    int order = 0;
    Phase phase;
  };

  engine::Routine Version2(bool dontCheckBoardAtStart, bool turnPlayed, float delay);
  engine::Routine Version1(bool dontCheckBoardAtStart, bool turnPlayed, float delay);
  // Polls every 0.05 s while busy() holds, until timer (in polls) reaches cap; each poll may
  // write trace. Giving up at the cap is logged once, naming what (or trace).
  static engine::Routine CappedWait(std::function<bool()> busy, float& timer, float cap, const char* trace = nullptr,
                                    const char* what = nullptr);
  engine::Routine PlusFeverRoutine(float delay);
  // The version's list: the registry's phases and the turn's own steps, by order.
  std::vector<Step> StepsOf(int version) const;
  bool Run(const Phase& phase, int version);
  bool Done(const Phase& phase) const;
  void SetDone(const Phase& phase, bool done);
  // The phases of one group (version 1) have all raised their done states.
  bool GroupDone(const std::vector<Step>& steps, int group, bool firstWait) const;
  bool RunGroup(const std::vector<Step>& steps, int group);
  bool WaterSpreading() const;
  bool Filling() const;
  bool FeverPhase();
  // Clouds and grass after a played turn; true when grass spread.
  bool SpreadLayers(bool turnPlayed);
  float HoneyTime() const;
  void GiveTouchBack();
  // Decides won or lost now; true when it did.
  bool Decide();
};
