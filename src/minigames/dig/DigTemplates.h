#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// The digging levels' templates: "MiniGame2/Level_1".."MiniGame2/Level_20", each an object tree
// read from assets/MiniGame2/Level_N.json (shaped as MiniGameTemplates says). Kinds:
//   "DigLevel" (color1..color5: balls of each colour to connect),
//   "DigTerrain" (blockSize, resolutionX, resolutionY, simplifyEpsilonPercent, depth, color: a
//     full digging ground whose lower-left corner is the object's position),
//   "DigBall" (color: BallColor 0..5) beside a "Rigidbody2D" (radius, gravityScale: a dynamic circle),
//   "EdgeCollider2D" (points: [[x, y], ...], or box: [w, h] closed around the object's position),
//   and the common "Sprite", "SphereCollider", "BoxCollider".
class DigTemplates {
 public:
  static constexpr int kCount = 20;

  static void Register();
  static engine::GameObject* FromText(std::string_view text, engine::GameObject* parent, const std::string& source);
};
