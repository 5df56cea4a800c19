#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "level/PlayerColor.h"
#include "level/PlayerType.h"

class BallManager;
class GameBoardManager;

// The board's power-up state and area blasts. This holds what link resolution needs: the flags
// of the power-up a link leaves, the colour clear of a closed loop, the piece replacement and the
// done-flag bookkeeping of power-ups in flight. The booster placements and the power-up pieces
// themselves build on it.
class GameBoardBoosters : public engine::Component {
 public:
  engine::Ref<GameBoardManager> GB;

  // A triangle or diamond is closed, or a long link earns a flying boom.
  bool isDiamond = false;
  // Never set by the game; only cleared.
  bool isRocketStarItem = false;
  // A long link earns a rocket of pattern isRocketItemType (1 line, 2 cross).
  bool isRocketItem = false;
  int isRocketItemType = 2;
  // A loop closed with the square-item switch: a colour clear is made at release.
  bool isColorClearBoom = false;
  // A booster blast is pending.
  bool isManualTrigger = false;
  // Power-ups in flight, by kind.
  int activeColorBooms = 0;
  int activeRockets = 0;
  int activeFlyingBooms = 0;
  bool colorboomWaitingForSwitch = false;
  bool rocketWaitingForSwitch = false;
  bool flyingboomWaitingForSwitch = false;

  // Seconds between the last power-up of a kind landing and its done flag going up.
  static constexpr float kDoneFlagDelay = 0.05f;

  // Clears every piece of the loop's colour (the first piece's, or the colour remembered for a
  // sheep) that is not already going; sheep are spared. Returns noballsDestroyed, false once a
  // piece was hit.
  bool ColorBoomTrigger(float timerBlast, bool noballsDestroyed, PlayerType ballType, PlayerColor CurBallColor);
  // A new piece of the kind in the old piece's cell and slot; the caller removes the old one.
  engine::GameObject* ReplaceBall(BallManager* ballMgr, PlayerType NewType);

  // Sets a power-up piece off after delay. Until the power-up pieces carry their own behaviour
  // the piece simply goes like a plain piece, lowering its in-flight count (and, for the fever
  // rocket, raising doneFever), so that no turn waits on a cap for it.
  void TriggerPowerUp(BallManager* piece, float delay);
  // The piece has been set off already: its removal is a plain one.
  bool IsTriggered(const BallManager* piece) const;
  // Drops every power-up flag a link or a shape left (a finished gesture owns none).
  void ClearLinkPowerUps();

  // Armed booster placements from a touch. Not available yet: they leave the board as it is.
  void AddBomb(bool random, bool smallBoom, bool Disco);
  void AddRocket(bool random);
  void SwitchColor(bool hint);
  void AddRocketLine(bool random, int Side);

 protected:
  void Update() override;

 private:
  void RaiseWhenLanded(bool GameBoardManager::*done, bool& waiting, int& active);
  std::vector<engine::Ref<BallManager>> triggered_;
};
