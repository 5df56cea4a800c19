#pragma once

#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/util/Random.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

// Geometry and widget helpers.
class UtilsVesta {
 public:
  // value mapped from [from1, to1] onto [from2, to2], not clamped (outside values extrapolate).
  // An empty source range (from1 == to1) maps everything to from2.
  static float Remap(float value, float from1, float to1, float from2, float to2);
  // value to `digits` decimals (0..15), halves to the even neighbour: 2.5 -> 2, 3.5 -> 4.
  static float RoundFloat(float value, int digits);
  // The first renderer's box among the object and its children (as the window draws them),
  // grown to enclose the others; a zero box at the origin without any.
  static engine::Bounds CalculateBounds(engine::GameObject* object);
  // The size of the object's own renderer box; without one, of a zero box at the origin grown to
  // enclose the mesh renderers of its children.
  static engine::Vector3 GetPrefabSize(engine::GameObject* object);
  // Anchors the button's box to where the main orthographic camera shows the sprite (viewport
  // fractions), its size times sizeScale about its centre, widened by padding (a viewport
  // fraction) on every side. Nothing (logged) without the button, the sprite or such a camera.
  static void ResizeButtonWithSprite(engine::Button* button, engine::SpriteRenderer* sprite, float sizeScale,
                                     float padding);
  // A zero box at the origin grown to enclose every collider of the object and its children.
  static engine::Bounds CalculateBoundsWithColliders(engine::GameObject* object);
  // Switches every collider of the object and its children (shown or hidden) on or off.
  static void SetCollisionDeeply(engine::GameObject* object, bool enableCollision);
  // A world point through the main camera onto the screen, then into the canvas's own units
  // (origin at its centre); z = 0. Zero (logged) without a main camera or a canvas.
  static engine::Vector3 GetWorldToUISpace(engine::Canvas* canvas, engine::Vector3 worldPosition);
  // Replace the alpha, keep red, green and blue; nothing for a missing widget.
  static void SetTextAlpha(engine::Text* text, float alpha);
  static void SetImageAlpha(engine::Image* image, float alpha);

  // In place: element i swaps with one drawn uniformly from [i, count - 1], for i up to count - 2.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) {
      int j = engine::Random::Range(i, count);
      std::swap(list[i], list[j]);
    }
  }
};
