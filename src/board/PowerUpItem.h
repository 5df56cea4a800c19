#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "board/PlayerType.h"

class BallManager;
class FMODAudioManager;
class GameBoardBoosters;
class GameBoardEffects;
class GameBoardManager;
namespace engine {
class Collider;
}

// What the three power-up pieces share: the trigger guard and the promise to go off. Each piece
// is a component beside the piece's BallManager.
class PowerUpItem : public engine::Component {
 public:
  // The trigger has started; a second trigger does nothing.
  bool Triggered = false;
  // Promised to go off (set by the creator, cleared when the trigger starts).
  bool readyToBlast = false;
  // Whoever set the piece off raised its in-flight counter; only then does the piece lower it.
  bool countedInFlight = false;

  engine::Ref<BallManager> ballMgr;
  engine::Ref<engine::Collider> ClickCollider;
  engine::Ref<engine::GameObject> TutorialHand;

  // Adds the power-up component of a power-up kind (with its look children) to a new piece
  // template; other kinds are left alone.
  static void AddTo(engine::GameObject* piece, PlayerType kind);
  // The power-up component of a piece, or null.
  static PowerUpItem* Of(const BallManager* piece);
  static bool IsPowerUpKind(PlayerType kind);

 protected:
  void Awake() override;
  // Taken away before it acted: it no longer counts in flight.
  void OnDestroy() override;

  // Trigger step 1 without the wait: false when the piece went off already.
  bool BeginTrigger();
  // Shows the tutorial hand once per preference key (0 until shown).
  void ShowHandOnce(const char* key);
  // Lowers the in-flight counter of the kind, when this piece raised it.
  void LowerInFlight(int GameBoardBoosters::*counter);

  static GameBoardManager* Board();
  static GameBoardBoosters* Boosters();
  static GameBoardEffects* Effects();
  static FMODAudioManager* Audio();
  // A hidden child named name, made when the template has none.
  engine::GameObject* LookChild(const std::string& name);
};
