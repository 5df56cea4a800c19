#pragma once

#include <cstdint>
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
  // An answer found in one object's part of the scene graph, kept while that part has not
  // changed (a copy, on a cloned piece, starts empty and finds its own).
  template <class T, class Key>
  class Kept {
   public:
    Kept() = default;
    Kept(const Kept&) {}
    Kept& operator=(const Kept&) { return *this; }
    // version: the tree version of the part of the graph find() searches.
    template <class Find>
    T* Get(const Key& key, uint64_t version, Find&& find) {
      if (!known_ || version_ != version || !Same(key)) {
        key_ = key;
        value_ = find();
        version_ = version;
        known_ = true;
      }
      return value_;
    }

   private:
    bool Same(const Key& key) const {
      if constexpr (requires { key.IsSameHandle(key); }) {
        return key.IsSameHandle(key_);
      } else {
        return key == key_;
      }
    }
    bool known_ = false;
    uint64_t version_ = 0;
    Key key_{};
    T* value_ = nullptr;
  };

  Kept<BallManager, const BallLook*> ball_;
  Kept<engine::SpriteRenderer, const engine::GameObject*> body_;
  Kept<engine::SpriteRenderer, engine::Ref<engine::GameObject>> glyph_;
  // The glyph was found among the piece's own children: a change under it changes the piece's
  // tree version, so that one is watched (no look-up of the glyph each frame).
  bool glyphUnderPiece_ = false;
  bool tinted_ = false;
  engine::Color tint_;
  std::string sprite_;
};
