#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

// The drawing levels' templates: "Draw/Level_1".."Draw/Level_20", each an object tree read from
// assets/Draw/Level_N.json (shaped as MiniGameTemplates says). Kinds: "DrawLevelsGoal" (Moves,
// color1..color5), "BallDraw" (color, radius, hand), "ObstacleDraw", and the common
// "SphereCollider" (radius), "BoxCollider" (size), "Sprite" (sprite, color).
class DrawTemplates {
 public:
  static constexpr int kCount = 20;

  // Registers the templates with the engine (once per start).
  static void Register();
  // One object tree from a description; nullptr (and one error line naming what is wrong) when
  // it cannot be built.
  static engine::GameObject* Build(const nlohmann::json& description, engine::GameObject* parent,
                                   const std::string& source);
  static engine::GameObject* FromText(std::string_view text, engine::GameObject* parent, const std::string& source);
  // The level's folder in the assets.
  static std::string AssetPath(int index);
};
