#pragma once

#include <array>
#include <string>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The in-level booster bar under the board: a press arms the bomb, the rocket or the shuffle,
// the board places the armed one at the next touch and reports it back here, which charges the
// stock (or the level's free use while an unlimited timer runs), counts it and disarms. An
// empty stock sells one booster (three shuffles) for coins.
class Powerups : public SingletonMB<Powerups> {
 public:
  // Daily quest of a free rocket the board earned.
  static constexpr int kFreeRocketQuest = 36;
  // Cleared levels from which each booster opens.
  static constexpr int kBombLevel = 10, kRocketLevel = 20, kShuffleLevel = 30;
  static constexpr int kShufflesPerPurchase = 3;
  static constexpr double kHintDelay = 3.0;
  static constexpr float kTipStep = 200;
  static constexpr const char* kBombsTutorialShown = "BombsTutorialShown";
  static constexpr const char* kRocketsTutorialShown = "RocketsTutorialShown";
  static constexpr const char* kShufflesTutorialShown = "ShufflesTutorialShown";
  // Buttons of the bar (tests and the autoplay find them by these).
  static constexpr const char* kBar = "BoosterBar";
  // The burst shown where a bomb lands, and how long it stays (shorter for a one-piece bomb).
  static constexpr const char* kBombEffect = "BombPlacementEffect";
  static constexpr double kBombEffectLife = 1.0, kBombEffectLifeOneBall = 0.8;
  static constexpr engine::Vector3 kBombEffectRaise{0, 1, 0.13f};
  static constexpr const char* kBombButton = "BombButton";
  static constexpr const char* kRocketButton = "RocketButton";
  static constexpr const char* kShuffleButton = "ShuffleButton";

  bool isOn = false;  // a booster is armed
  bool isBoom = false;
  bool isRocket = false;
  bool isColor = false;
  bool isBoosterFill = false;
  int bombCounter = 0, rocketCounter = 0, colorCounter = 0;
  int levelNumber = 0;
  bool unlimitedBoosters = false;
  bool boomUsedLimit = true, rocketUsedLimit = true, shuffleUsedLimit = true;
  int coinsUsed = 0;
  bool BombsTutorialShown = false, RocketsTutorialShown = false, ShufflesTutorialShown = false;

  // Display references (any may be missing).
  engine::Ref<engine::GameObject> notf, bomb_n, rocket_n, swiColor_n, BoosterFillNotf;
  engine::Ref<engine::Text> bomb_text, rocket_text, swiColor_text;
  engine::Ref<engine::Text> B1_Price_Text, B2_Price_Text, B3_Price_Text;
  engine::Ref<engine::GameObject> bomb_locked, bomb_unlocked, rocket_locked, rocket_unlocked, swiColor_locked,
      swiColor_unlocked;
  engine::Ref<engine::GameObject> bomb_BGImage, rocket_BGImage, swiColor_BGImage;
  engine::Ref<engine::Text> TimerBoom, TimerRocket, TimerShuffl;
  engine::Ref<engine::GameObject> boomDiscBig, boomDiscSmall;
  std::string bomb_effect = kBombEffect;  // the placement effect's template
  engine::Ref<engine::GameObject> UnlimitedBoosterTutorial, TutorialBubbleTip;

  // The bar's widgets at the bottom of the level's canvas.
  void BuildBar(engine::GameObject* canvas);

  // Buttons.
  void BombOn();
  void RocketsOn();
  void SColorOn();
  void BoosterFill();
  void BuyBomb() { BuyBombButton(); }
  void BuyRocket() { BuyRocketButton(); }
  void BuyColor() { BuyColorButton(); }
  void BuyBombButton();
  void BuyRocketButton();
  void BuyColorButton();

  // Called by the board as it places a booster. isFree: placed by the board itself (a
  // random placement for a pre-game, streak or continue booster, or a fever rocket).
  void AddBomb(engine::Vector3 pos, bool isFree, const std::string& pref = {});
  // The default bomb effect's template (made once).
  static void RegisterBombEffect();
  void AddRocket(engine::Vector3 position, bool isFree);
  void AddColor();
  // A line rocket placed in fill mode.
  void AddRocketFill();
  void AllOff();

  // The stocks read again from the ledger and shown.
  void UpdateText();
  void UpdateTimer();
  void ToggleUnlimitedTutorial(bool IsActive, int BubbleTipPosition);
  void ToggleUnlimitedTutorialDelayed(bool IsActive, int BubbleTipPosition, double Delay);

 protected:
  void Start() override;

 private:
  void ShowBombEffect(const std::string& look, engine::Vector3 pos);
  enum class Kind { Bomb, Rocket, Shuffle };
  void Arm(Kind kind);
  void Buy(Kind kind);
  // The kind's free use is taken (when there is one and the board did not mark it free);
  // true when the placement is free.
  bool SpendFreeUse(Kind kind, bool markedFree);
  static int Threshold(Kind kind);
  bool& UsedLimit(Kind kind);
  int Stock(Kind kind) const;
};
