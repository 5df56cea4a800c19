#pragma once

#include <array>
#include <string>

#include "board/BoardElement.h"
#include "board/PlayerColor.h"
#include "board/PlayerType.h"

class BallManager;
class HitCooldowns;

// Base of the board element handlers: what the board asks of a handler (BoardElement), and the
// helpers the handlers share. Operations that belong to one element only are named on the
// handler itself.
class GB_Element : public BoardElement {
 public:
  using BoardElement::BoardElement;

 protected:
  // How long a hit piece stays marked willBeBlast (neighbour reactions skip it meanwhile).
  static constexpr double kHitPulse = 0.2;

  // Ends phase index: when it did something its done state goes up delay seconds later, else at
  // once. Returns did.
  bool Finish(bool did, int index, double delay);
  // Gravity waits (the board's stopArrang) until released.
  void HoldGravity();
  void ReleaseGravity();
  // Ends phase index that held gravity: gravity back release seconds later, the done state up
  // doneAfter seconds after that. Returns true.
  bool FinishHolding(int index, double release, double doneAfter);
  // Marks the piece as being hit for kHitPulse seconds.
  void PulseWillBeBlast(BallManager* piece);
  // For a handler whose Update only ages its hit cool-downs: a hit piece joins the list and the
  // Update is visited while the list holds one.
  void NoteHit(HitCooldowns& hits, BallManager* piece);
  void AgeHits(HitCooldowns& hits);
  // One ice layer under the piece cracks (a layered piece that lost a layer passes the hit on).
  void CrackIceUnder(BallManager* piece);
  // The clouds on and around the piece's cell are cleared.
  void CleanClouds(BallManager* piece);
  // The element's own icon flies from the piece to its goal slot (pearls, honey, fossils).
  void FlyIconToGoal(PlayerType kind, BallManager* piece);
  // Dresses a piece in colour: the look given for the colour (looks in colour order Blue, Green,
  // Purple, Red, Yellow; a null look leaves the piece's own), and the display and link colours
  // of that colour's plain piece. Nothing for Original.
  static void ShowColour(BallManager* piece, PlayerColor color, const std::array<const std::string*, 5>& looks);
  // One step of a daily quest, while daily quests are on.
  static void DailyQuest(int index);
};
