#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/present/tween/Tween.h"
#include "board/PlayerColor.h"
#include "board/PlayerDirection.h"
#include "board/PlayerType.h"

class RefGOManager;

struct GridPos {
  int x = 0;
  int z = 0;
  bool operator==(const GridPos&) const = default;
};

// A piece on the board: its kind, colour, cell, counters and the behaviour flags its
// template fixes.
class BallManager : public engine::Component {
 public:
  bool isDebug = false;
  PlayerType CurBallType = PlayerType::Unknown;
  PlayerColor CurBallColor = PlayerColor::Original;
  PlayerDirection CurBallDirection = PlayerDirection::Original;
  // Scheduled for removal or in the middle of a hit; neighbour reactions skip it.
  bool willBeBlast = false;
  int GridX = 0;
  int GridZ = 0;

  std::string ballIcon;
  bool ignoreBallColorForIcon = false;
  bool hexaLinked = false;
  // All zero in the template means "the display colour" once the piece starts.
  engine::Color link_Color = engine::Color::Clear();
  engine::TweenHandle animTween;
  engine::TweenHandle shakeTween;
  engine::TweenHandle animTweenMove;
  bool oldWall = false;

  int playerLayers = 1;
  std::vector<engine::Ref<engine::GameObject>> layersImages;

  int ballValueAmount = 0;
  // The number label, for kinds that show one.
  bool hasValueText = false;
  std::string ballValueAmountText;

  bool CanBeLinked = false;
  bool CanPlaceBoostersOnIt = false;
  bool EffectByBoosters = true;
  bool StopOnBoosters = false;
  bool StopHint = false;
  bool StopColorSwitch = false;
  bool ShowFrag = false;
  bool ShowSplash = true;
  bool DotFall = false;
  bool isStuck = false;
  bool StopStartTouch = false;
  bool isColorBall = false;

  bool isLinked = false;
  // One sprite per colour, indexed by colour - 1.
  std::vector<std::string> ColorblindGlyphs;

  PlayerType GetBallType() const { return CurBallType; }
  // What the piece's look draws. Set through these, so that the look redraws on a change only.
  const engine::Color& GetBallColor() const { return ballColor; }
  void SetBallColor(const engine::Color& color);
  const std::string& GetSprite() const { return sprite; }
  void SetSprite(const std::string& name);
  engine::GameObject* GetColorblindGlyph() const { return ColorblindGlyph.Get(); }
  void SetColorblindGlyph(engine::GameObject* glyph);
  // The glyph's sprite for the piece's colour (UpdateBallToColorBlindMode picks it).
  const std::string& GetGlyphSprite() const { return glyphSprite; }
  void SetGridPos(int x, int z) {
    GridX = x;
    GridZ = z;
  }
  GridPos GetGridPos() const { return {GridX, GridZ}; }
  // |dx| <= 1 and |dz| <= 1, the piece itself included.
  bool IsNeighbor(const BallManager* other) const;
  void ChangeValueAmount(int n);
  // Shows the colour-blind glyph while the "COLORBLIND_ON" preference is 1.
  void UpdateBallToColorBlindMode();
  // Shows layer image index and hides the others.
  void SwitchVisualLayer(int index);
  // Cell, kind (Box2 is kept as Box), then the element initialiser of the kind as given.
  void Init(RefGOManager* refs, PlayerType kind, int x, int z, bool isStart);

  // The refusal shake when a touch cannot start a link.
  void Wiggle();
  // The pulse of a piece of the link's colour: on scales between 1 and 1.2, off back to 1.
  void DoShakeAnim(bool on);
  // Stops what the piece is playing and puts it back in the middle of its cell at full size.
  void ResetPose();
  // Takes the colour, link colour and display colour of another piece.
  void TakeColorOf(const BallManager& from);
  // Moves the piece into its cell (local position zero, OutBack), stopping a move still playing.
  void MoveIntoCell(float duration);

 protected:
  void Start() override;

 private:
  void LookChanged();

  engine::Color ballColor;
  std::string sprite;
  engine::Ref<engine::GameObject> ColorblindGlyph;
  std::string glyphSprite;
};
