#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameBoardManager;

// The end-of-turn sequence and the win and loss test. After every change that may have set
// elements in motion the board waits to settle, lets each element take its phase in a fixed
// order (starting over while they keep changing the board), lets dolls and paint balls act once
// per played turn, spreads clouds and grass, waits for honey, gives touch back and tests for a
// win or a loss. Elements report through the board's done flags, polled every 0.05 s, each wait
// capped. A component on the board's object, reached through GameBoardManager.
class GameBoardTurn : public engine::Component {
 public:
  engine::Ref<GameBoardManager> GB;

  static constexpr double kPoll = 0.05;
  static constexpr float kCap = 3.f;
  static constexpr float kFillCap = 1.5f;
  static constexpr float kCloverCap = 5.f;
  static constexpr double kDecideDelay = 0.25;
  static constexpr double kWaterRetest = 0.8;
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
  int sequencesStarted = 0;
  int sequencesFinished = 0;

 private:
  struct Sequence;

  engine::Routine Version2(bool dontCheckBoardAtStart, bool turnPlayed, float delay);
  engine::Routine Version1(bool dontCheckBoardAtStart, bool turnPlayed, float delay);
  // Polls every 0.05 s while busy() holds, until timer reaches cap; each poll may write trace.
  static engine::Routine CappedWait(std::function<bool()> busy, float& timer, float cap, const char* trace = nullptr);
  engine::Routine PlusFeverRoutine(float delay);
  // Thirteen element phases of version 2, in order; true when any did something.
  bool RunPhasesV2();
  bool AllPhasesDone() const;
  void ResetPhaseFlags();
  bool WaterSpreading() const;
  bool FeverPhase();
  // Clouds and grass after a played turn; true when grass spread.
  bool SpreadLayers(bool turnPlayed);
  float HoneyTime() const;
  void GiveTouchBack();
  // Decides won or lost now; true when it did.
  bool Decide();
};
