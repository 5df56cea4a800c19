#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/present/tween/Tween.h"
#include "menu/ChestReward.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class RewardLayer;

// One cell of the reward layer: the picture and amount of a reward (or its time bar), counted
// up when it appears, with the x2 and x4 badges that land on it and multiply it.
class RewardItem : public engine::Component {
 public:
  static constexpr float kBadgeDelay = 1.3f;
  static constexpr float kBadgeJump = 0.5f;
  static constexpr float kBadgePower = 150;

  engine::Ref<engine::Text> Text;
  engine::Ref<engine::Image> icon;
  int type = -1;  // the reward kind
  int value = 0;
  engine::Ref<engine::GameObject> bar1, bar2;
  engine::Ref<engine::Text> TextBar;
  ChestReward SelectedChestReward;
  engine::Ref<engine::GameObject> x2Icon, x4Icon;
  int cellIndex = 0;  // its place among the layer's cells

  void LoadReward(const std::string& picture, int kind, int amount, bool showText, const ChestReward& record,
                  RewardLayer* layer);
  void UpdateReward(int amount, bool showText);
  void RunAnim(int from, float duration);
  static std::string FormatValue(int v, bool isTime);
  int GetValue() const { return value; }
  int GetRewardType() const { return type; }
  static bool IsBoosterOrPaint(int kind);
  // Kinds shown with the time bar: the timed ones and piggy-bank coins.
  static bool UsesBar(int kind);
  static std::string Prefix(int kind);

 private:
  void ShowBar(bool shown);
  void LandBadge(engine::GameObject* badge, int multiplier, RewardLayer* layer);
  std::string BarText() const;

  engine::TweenHandle count_;
};
