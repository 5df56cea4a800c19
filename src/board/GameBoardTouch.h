#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Plane.h"

class BallManager;
class GameBoardManager;

// The player's finger as a link: starts a link on the piece under the first touch, extends it
// through neighbouring compatible pieces, cuts it back when the finger returns, recognises closed
// loops (and, when switched on, triangles and diamonds), places an armed booster instead of
// linking, and hands the link to resolution on release.
class GameBoardTouch : public engine::Component {
 public:
  explicit GameBoardTouch(GameBoardManager& board);
  // The finger's point on the board plane, after every handled input event.
  engine::Vector3 DragPos;
  bool IsTouchDown = false;
  // The board it belongs to, given when it is made.
  const engine::Ref<GameBoardManager> GB;

  // The horizontal board plane through the origin.
  static engine::Plane XZPlane() { return engine::Plane(engine::Vector3::Up(), 0.f); }

  // This frame's first touch (or, in development builds, the primary pointer button).
  void ProcessInput(bool IsLevelCleared, bool IsInputEnabled);
  void ProcessTouchInput(engine::TouchPhase phase, engine::Vector2 touchPos);
  void TouchBegan(engine::Vector2 touchPos);
  void TouchMoved(engine::Vector2 touchPos);
  void TouchEnded();
  // The board was held while a link was being drawn: the link is dropped as a short release
  // drops it, and the finger has to start a new one.
  void CutHeldLink();
  // The piece whose pick collider the ray through the screen point hits first; none without.
  BallManager* GetTouchedBallMgr(engine::Vector2 TouchPosition) const;
  // Appends the piece when it may follow the last piece.
  void TouchMoveSelectBall(BallManager* piece);
  // Cuts the link back to a piece already in it.
  void TouchMoveUnselectBall(BallManager* piece);
  // Hands the link and the finger to the link markers; the board's last step of every frame.
  void UpdateTouch();

 private:
  // The first piece the finger's segment overlaps, when the finger is beyond the next cell.
  BallManager* SmartLink(const BallManager* last) const;
  bool InLink(const BallManager* piece) const;
  void StartLink(BallManager* piece);
  bool TryCloseShape(BallManager* piece);
  void PlaceArmedBooster(BallManager* piece);
  bool Covered(const BallManager* piece) const;
  void LinkSound(const BallManager* at) const;
  void ResetSheep(BallManager* sheep) const;
  // What a gesture leaves on the board once its link is released or dropped.
  void ClearLinkMarks();
};
