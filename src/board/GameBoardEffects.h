#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/present/anim/Material.h"
#include "engine/present/tween/Tween.h"
#include "board/PlayerColor.h"
#include "board/PlayerType.h"

class BallManager;
class GameBoardManager;
class RefGOManager;
namespace engine {
class Camera;
class Image;
class Text;
class Transform;
}  // namespace engine

// What the player sees and hears around a link beside the pieces themselves: the touch-marker
// look, the chain meter, the rising burst sounds, the star icon and stars, the praise words,
// the flights of removed pieces to their goal slots and the "+N" particles of live events.
class GameBoardEffects : public engine::Component {
 public:
  explicit GameBoardEffects(GameBoardManager& board);
  static constexpr engine::Color kDarkBackground{0.14f, 0.14f, 0.14f, 1};
  static bool IsDarkMode();

  engine::Ref<RefGOManager> RGOM;
  // The board it belongs to, given when it is made.
  const engine::Ref<GameBoardManager> GB;
  engine::Ref<engine::GameObject> MainCamera;

  // Marker templates (by name), in pairs of ball marker and link marker.
  std::string DefaultBallMarker = "DefaultBallMarker";
  std::string DefaultLinkMarker = "DefaultLinkMarker";
  std::string DarkBallMarker = "DarkBallMarker";
  std::string DarkLinkMarker = "DarkLinkMarker";
  std::string ColoredBallMarker = "ColoredBallMarker";
  std::string ColoredLinkMarker = "ColoredLinkMarker";
  // The tint of the marker templates (the first piece's link colour).
  engine::Color MarkerColor = engine::Color::White();

  // The meter shader's values (the material of pLoadintL).
  engine::Material ChainMaterial;
  static constexpr const char* pLoadShaderVisibilityProperty = "_visibility";
  static constexpr const char* pLoadShaderTimeScaleProperty = "_time_scale";
  static constexpr const char* pLoadShaderScaleProperty = "_scale";

  int BurstPitchLevel = 1;
  std::vector<engine::Vector3> BurstBallsPositions;

  // The star counter's icon, and its running pulse.
  engine::Ref<engine::GameObject> StarIcon;
  engine::TweenHandle starEff;
  // Stars sent to the star counter (each arrives there through the star flight).
  int starsAdded = 0;
  // Flights of removed pieces started, to their kind's goal slot and to the any-piece slot.
  int doobersToGoal = 0;
  int doobersToAny = 0;

  // Event particle templates (hidden) with their texts.
  engine::Ref<engine::GameObject> RocketParticle;
  engine::Ref<engine::Text> RocketParticleText;
  engine::Ref<engine::GameObject> GreenBallParticle;
  engine::Ref<engine::Text> GreenBallParticleText;
  engine::Ref<engine::Image> SquareFeverParticle;
  engine::Ref<engine::Text> SquareFeverParticleText;
  std::vector<std::string> SquareFeverParticleSprites;

  static constexpr float kMeterTime = 0.2f;
  static constexpr float kLoopFill = 0.36f;
  static constexpr float kFillDivisor = 2.8f;

  void CheckAndApplyDarkMode();
  void CheckAndApplyColoredLink();
  void ChangeColorForMakrers(BallManager* piece, bool start);
  void PlayBallTouchedEffects(int selectedBalls);
  void SetChainColor(engine::Color colour);
  // True when the meter shows its ready state.
  bool ChainEffect(float percentage, bool force);
  void RemoveChain();
  void PLoadIntMat(float timescale, float visibility);

  void FirstBurst();
  void PlayBurstEvent();
  void PlayBurstEvent(float delay);

  void AnimStar(int selectedBalls);
  void KillStarAnim();
  void AddStar(int selectedBalls, float timerBlast, engine::Transform* lastPos);
  // The praise word of a link length; empty for lengths without one.
  static std::string PraiseKey(int selectedBalls);
  void AddInGameLabels(int selectedBalls);

  void AddDoobers(PlayerType kind, BallManager* piece);
  // The icon an element flies to its goal slot itself (a pearl, a honey drop, a fossil), from
  // the point on the screen over worldPosition. Until the flying collectibles take these over,
  // the board counts and logs each flight here.
  void FlyToGoalSlot(PlayerType kind, engine::Vector3 worldPosition);
  int iconsToGoal = 0;
  bool CheckIfLevelGoalIsComplete(PlayerType kind) const;

  engine::GameObject* CreateRocketParticle(engine::Vector3 position, int value);
  engine::GameObject* CreateGreenBallParticle(engine::Vector3 position, int value);
  engine::GameObject* CreateSquareFeverParticle(engine::Vector3 position, int value, int imageIndex);

  // The meter's two fill images (through the scene references).
  engine::Image* MeterImage(bool left) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Camera* BoardCamera();
  void UseMarkers(const std::string& ball, const std::string& link);
  void ClearDrawnMarkers();
  void ResetMeter();
  void ShowReady(float timeScale, float visibility, float scale);
  engine::TweenHandle TweenFill(engine::Image* image, float to);
  void StopStarPulse();
  engine::GameObject* CloneParticle(engine::GameObject* particle, engine::Text* text, engine::Vector3 position,
                                    int value);
  // One star flies from the position to the star counter.
  void AddNewLive(engine::Vector3 position, int value);
};
