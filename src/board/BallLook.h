#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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
  void Sync();

 protected:
  void Start() override { Sync(); }
  void LateUpdate() override { Sync(); }

 private:
  // The picture of an object (BoardArt::Of), remembered while it stays the object's picture.
  // A copy (a cloned piece) starts empty and finds its own.
  class Picture {
   public:
    Picture() = default;
    Picture(const Picture&) {}
    Picture& operator=(const Picture&) { return *this; }
    engine::SpriteRenderer* Of(const engine::GameObject* owner);

   private:
    engine::Ref<engine::SpriteRenderer> renderer_;
  };
  class Ball {
   public:
    Ball() = default;
    Ball(const Ball&) {}
    Ball& operator=(const Ball&) { return *this; }
    BallManager* Of(const BallLook& look);

   private:
    engine::Ref<BallManager> ball_;
  };

  bool tinted_ = false;
  engine::Color tint_;
  std::string sprite_;
  Ball ball_;
  Picture body_;
  Picture glyph_;
};
