#pragma once

#include <string>
#include <vector>

#include "elements/GB_Element.h"
#include "board/PlayerColor.h"

// Clovers: unlinkable coloured pieces. In each clover phase a clover joined through left, right,
// below and above neighbours to at least two more pieces of its colour blasts that whole group:
// lines spread from it across the group, then every piece of the group takes one hit.
class GB_Hexa : public GB_Element {
 public:
  using GB_Element::GB_Element;
  // A group takes part with this many pieces, the clover included.
  static constexpr size_t kMinGroup = 3;
  // The phase ends this long after the greatest spread delay.
  static constexpr double kDoneAfterSpread = 1.0;
  // Spread lines: drawn at this scale, tidied away this long after the burst.
  static constexpr float kLineScale = 0.3f;
  static constexpr float kLineGrowTime = 0.5f;
  static constexpr double kLinesCleanup = 0.01;

  // Clover look per colour (the window tints the one shape with the colour).
  std::string blueHexaSprite = "clover_cross";
  std::string greenHexaSprite = blueHexaSprite;
  std::string yellowHexaSprite = blueHexaSprite;
  std::string redHexaSprite = blueHexaSprite;
  std::string purpleHexaSprite = blueHexaSprite;
  // Look of one spread line.
  std::string spreadEffect = "spread_line_bar";
  // Travel time of a spread line, and the delay added per step of the spread.
  float Duration = 0.6f;
  float Delayinc = 0.12f;

  // The group being gathered.
  std::vector<engine::Ref<BallManager>> currentLinkBalls;
  // Pieces a spread has reached; kept for the level (a piece that survived a group hit gets no
  // line from later spreads, and those spreads do not pass through it).
  std::vector<engine::Ref<BallManager>> currentAnimatedBalls;
  // The greatest spread delay of the level so far; it only grows.
  float latestDelay = 0;
  // Parent of every spread line, beside the handler.
  engine::Ref<engine::GameObject> spreadEffectContainer;

  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnLanded(BallManager* piece, int z) override;
  bool RunPhase(int index, int version) override;

  // Colour from the layout tile, or a drawn colour other than the joker.
  void InitializeHexaBall(BallManager* ballmgr, bool istart);
  // A piece has landed in its cell.
  virtual void BallDropped(BallManager* ball);
  // End-of-turn phase: every group of three or more blasts; true when one did.
  virtual bool BlastAllDroppedHexa();
  // Gathers, depth first, the pieces of colour col joined to ball into currentLinkBalls.
  void GetLinksFrom8Naighbours(BallManager* ball, PlayerColor col);
  void SpreadAnimation(BallManager* srcBall);
  void SpreadLines(BallManager* ball, float delay);
  void DrawLine(BallManager* src, BallManager* target, float delay);

  static PlayerColor ConvertTypeToColor(PlayerType type);
  static PlayerType ConvertColorToType(PlayerColor color);

 protected:
  void Start() override;

 private:
  // Whether piece may join a group of colour col.
  static bool Joins(const BallManager* piece, PlayerColor col);
  void Burst(const std::vector<engine::Ref<BallManager>>& group);
  bool InLink(const BallManager* piece) const;
  bool Animated(const BallManager* piece) const;
  engine::GameObject* Container();
};
