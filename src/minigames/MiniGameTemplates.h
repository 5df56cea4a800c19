#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
struct Vector3;
}  // namespace engine

// The mini-games' level templates: object trees read from JSON and built by a closed set of
// component kinds that each game hands in:
//   {"name", "tag", "position": [x, y(, z)], "scale": [x, y(, z)], "components": [{"kind", ...}],
//    "children": [...]}
// A node wakes once its components and children are made, so a kind sets its component's values
// before the component wakes. A kind that is not in the game's table refuses the template.
class MiniGameTemplates {
 public:
  // What is wrong with a description, or empty.
  using Error = std::string;
  using Kind = std::function<Error(engine::GameObject*, const nlohmann::json&)>;
  using Kinds = std::map<std::string, Kind, std::less<>>;

  // The kinds both games use: "SphereCollider" (radius), "BoxCollider" (size), "Sprite" (sprite, color).
  static Kinds Common();

  // One object tree; nullptr (and one error line naming the source and what is wrong) when it
  // cannot be built. `game` names the game in the log line.
  static engine::GameObject* Build(const nlohmann::json& description, engine::GameObject* parent,
                                   const std::string& source, const Kinds& kinds, std::string_view game);
  static engine::GameObject* FromText(std::string_view text, engine::GameObject* parent, const std::string& source,
                                      const Kinds& kinds, std::string_view game);
  // Registers the templates prefix + 1..count, read from the assets as prefix + i + ".json".
  static void Register(const std::string& prefix, int count, const Kinds& kinds, std::string_view game);

  // Readers for the kinds: a missing key keeps out as it is.
  static Error ReadVector(const nlohmann::json& j, const char* key, engine::Vector3& out);
  static Error ReadInt(const nlohmann::json& j, const char* key, int& out, int lo, int hi);
  static Error ReadFloat(const nlohmann::json& j, const char* key, float& out, float lo, float hi);
};
