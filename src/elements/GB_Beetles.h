#pragma once

#include <vector>

#include "elements/GB_Element.h"
#include "board/PlayerDirection.h"

class Beetle;

// Dolls: nested dolls of three coloured shells, linkable as their shell's colour. Each hit opens
// one shell; after the third the doll bursts at the next end-of-turn pass, hitting its eight
// neighbours. After each played turn a doll that was not hit swaps places with the piece ahead
// of it and then faces a new random direction.
class GB_Beetles : public GB_Element {
 public:
  static constexpr int kBlastPhase = 0;
  static constexpr int kMovePhase = 1;
  static constexpr double kBlastDone = 0.5;
  static constexpr double kMoveDone = 0.6;
  static constexpr float kOtherMove = 0.5f;
  static constexpr float kDollMove = 0.55f;
  static constexpr double kTurnAfterFail = 0.55;

  // Kinds a doll may swap places with (its kind entry's list).
  std::vector<PlayerType> moveableBallTypes;
  // The dolls' idle hops (tweens that come and go on a quiet board).
  bool idleHops = true;

  explicit GB_Beetles(GameBoardManager& board);
  void InitializeBall(BallManager* piece, bool isStart) override;
  // A doll survives the hit (its element counts it); the link's power-up landing on it removes it.
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  bool RunPhase(int index, int version) override;

  // Sets up a new doll: facing down, three shell colours drawn from the level's colours.
  void InitializeBall(BallManager* piece);
  // One hit on the doll.
  virtual void DamageBeetle(BallManager* piece);
  // End-of-turn phase: bursts every open doll; true when one burst.
  virtual bool BlastAllReadyBugs();
  // End-of-turn phase after a played turn: true when any doll moved.
  virtual bool MoveAllBugs();
  void ChangeDirection(BallManager* ball);
  void MoveFail(BallManager* ball);
  void ResetAllBugsFlags();
  // The shell's marked half falls off.
  void OpenDoll(engine::GameObject* marked);

  // The doll component of a piece, made on first use.
  static Beetle* DollOf(BallManager* piece);
  // A colour drawn from the level's colours, other than avoid when the list has more than one
  // entry and another plain colour exists (the redraw of the first look could go on for ever).
  static PlayerColor DrawShellColor(const std::vector<PlayerType>& available, PlayerColor avoid);
  static PlayerDirection GetOppsiteDirection(PlayerDirection d);

 private:
  // The piece ahead has finished its tween: the two trade cells.
  void CompleteSwap(BallManager* doll, BallManager* other);
  // Gives the piece the colour and looks of the colour piece of c.
  static void TakeShellColor(BallManager* piece, PlayerColor c);
  // Places the direction markers of the doll's shells.
  static void PlaceMarkers(BallManager* piece);
};
