#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/present/anim/Renderer.h"

namespace engine {

// A short text in the world (a number on a board piece), centred on its object and facing the
// camera; characterSize is the height of its letters in world units at scale 1.
class TextMesh : public Renderer {
 public:
  TextMesh() = default;
  TextMesh(const TextMesh&) = default;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { characterSize_ = size; }
  Bounds localBounds() const override { return {{}, {1, characterSize_, 0}}; }

 private:
  std::string text_;
  Color color_ = Color::White();
  float characterSize_ = 0.4f;
};

}  // namespace engine
