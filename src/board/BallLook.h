#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/present/anim/SpriteRenderer.h"

class BallManager;

// Keeps a piece's picture in step with its state: the kind's sprite tinted with the piece's
// colour (a joker or a sheep takes the link's colour), the layer images under their shown layer,
// the colour-blind glyph's sprite. The alpha belongs to fades once the piece is drawn.
class BallLook : public engine::Component {
 public:
  static constexpr float kBodyScale = 0.72f;
  static constexpr float kLayerScale = 0.45f;
  static constexpr float kGlyphScale = 0.3f;
  // Layer images and glyphs are darker than the piece so that they show on it.
  static constexpr float kLayerShade = 0.7f;
  static constexpr engine::Color kGlyphTint{0.15f, 0.15f, 0.15f, 1};

  // Gives the piece its pictures from its state and a look to keep them; for piece templates.
  static BallLook* Dress(BallManager* ball);
  // The piece's state changed (its setters call this): the pictures follow in this frame's
  // LateUpdate, or the next one's if that has passed.
  void Invalidate();
  void Sync();

 protected:
  void Start() override { Sync(); }
  // Visited only while something is to be redrawn: Sync switches it off once the pictures
  // follow the state, and Invalidate on again.
  void LateUpdate() override { Sync(); }

 private:
  bool tinted_ = false;
  engine::Color tint_;
  std::string sprite_;
};
