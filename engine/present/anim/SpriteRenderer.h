/*
 * Holds what a sprite looks like as plain state and gives Renderer a flat local box, from which
 * the inherited bounds() makes the world box.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/present/anim/Renderer.h"

namespace engine {

// A 2D picture in the world: the sprite's name, a tint with alpha, flips.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string sprite) : sprite_(std::move(sprite)) {}
  SpriteRenderer(const SpriteRenderer&) = default;

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  // Replaces alpha too, so an earlier SetAlpha is lost. The tint is separate from the material's
  // main colour.
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  // One unit square with no depth, whichever sprite is set; flips leave it unchanged.
  Bounds localBounds() const override { return {{}, {1, 1, 0}}; }

 private:
  std::string sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
