#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of a league leaderboard: rank (a medal for 1 to 3), flag, name, stars and, under the
// V2 rules, the coins the rank would earn at the period's end. The level-won screen and the
// menu's league tab clone one template row.
class LB_Slote : public engine::Component {
 public:
  static constexpr float kStarsX = 268, kStarsXWithCoins = 176;
  static constexpr float kNameWidth = 320, kNameWidthWithCoins = 232;

  engine::Ref<engine::Text> m_TextName, m_TextRank, m_TextScore, CoinsText;
  engine::Ref<engine::GameObject> RankMedal, StarsParent, CoinsParent;
  engine::Ref<engine::Image> m_FlagImage, Background;
  bool BypassSpriteReplacement = false;

  // A row template of the given size under parent (hidden).
  static LB_Slote* Make(engine::GameObject* parent, engine::Vector2 size);
  // A shown clone of the template under parent at local y.
  LB_Slote* Clone(engine::GameObject* parent, float y) const;
  // A generated row's flag: one of the profile's flags, drawn from the leagues' sequence.
  static std::string RandomFlag();

  void Init(const std::string& name, int rank, int score, bool isPlayer, const std::string& flag);
  // -1 leaves the score or the rank as it is.
  void UpdateMe(int score, int rank);
  void UpdateScore(int score);
  void GotToPosition(float y, float duration, float delay);
  void DeLightMe(float delay);
  void HighLightMe();

  int rank() const { return m_Rank; }
  int score() const { return score_; }
  bool isPlayer() const { return m_IsPlayer; }
  const std::string& name() const { return name_; }

 private:
  void ShowRank();
  engine::Vector2 size_;
  float scale_ = 1;
  int m_Rank = 0;
  int score_ = 0;
  bool m_IsPlayer = false;
  std::string name_;
};
