#include "minigames/draw/DrawTemplates.h"

#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/Assets.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/util/Json.h"
#include "minigames/draw/BallDraw.h"
#include "minigames/draw/DrawGoal.h"
#include "minigames/draw/DrawLevelsGoal.h"
#include "minigames/draw/ObstacleDraw.h"

using nlohmann::json;

namespace {

constexpr int kMaxDepth = 8;
constexpr float kHandSize = 0.8f;

// What is wrong with a description, or empty.
using Error = std::string;

Error ReadVector(const json& j, const char* key, engine::Vector3& out) {
  if (!j.contains(key)) return {};
  const json& v = j[key];
  if (!v.is_array() || v.size() < 2 || v.size() > 3) return std::string("'") + key + "' is not [x, y] or [x, y, z]";
  float xyz[3] = {out.x, out.y, out.z};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return std::string("'") + key + "' holds a value that is not a number";
    xyz[i] = v[i].get<float>();
  }
  out = {xyz[0], xyz[1], xyz[2]};
  return {};
}

Error ReadInt(const json& j, const char* key, int& out, int lo, int hi) {
  if (!j.contains(key)) return {};
  if (!j[key].is_number_integer()) return std::string("'") + key + "' is not a whole number";
  long long v = j[key].get<long long>();
  if (v < lo || v > hi) return std::string("'") + key + "' is outside " + std::to_string(lo) + ".." + std::to_string(hi);
  out = static_cast<int>(v);
  return {};
}

Error ReadFloat(const json& j, const char* key, float& out, float lo, float hi) {
  if (!j.contains(key)) return {};
  if (!j[key].is_number()) return std::string("'") + key + "' is not a number";
  float v = j[key].get<float>();
  if (!(v >= lo && v <= hi)) return std::string("'") + key + "' is outside its range";
  out = v;
  return {};
}

Error AddGoal(engine::GameObject* go, const json& j) {
  auto* goal = go->AddComponent<DrawLevelsGoal>();
  Error e = ReadInt(j, "Moves", goal->Moves, 1, 99);
  int* colors[] = {&goal->color1, &goal->color2, &goal->color3, &goal->color4, &goal->color5};
  for (int c = 0; c < DrawLevelsGoal::kColors && e.empty(); ++c) {
    e = ReadInt(j, ("color" + std::to_string(c + 1)).c_str(), *colors[c], 0, 9);
  }
  return e;
}

Error AddBall(engine::GameObject* go, const json& j) {
  auto* ball = go->AddComponent<BallDraw>();
  Error e = ReadInt(j, "color", ball->color, 1, DrawLevelsGoal::kColors);
  if (e.empty()) e = ReadFloat(j, "radius", ball->radius, 0.05f, 3);
  if (!e.empty()) return e;
  if (j.value("hand", false)) {
    engine::GameObject* hand = engine::GameObject::Create("Hand", go);
    hand->transform().SetLocalPosition({0.3f, -0.3f, -0.1f});
    hand->transform().SetLocalScale({kHandSize, kHandSize, 1});
    hand->AddComponent<engine::SpriteRenderer>("HandWhiteDiamond");
    hand->SetActive(false);
    ball->Hand = hand;
  }
  return {};
}

Error AddSphere(engine::GameObject* go, const json& j) {
  auto* sphere = go->AddComponent<engine::SphereCollider>();
  return ReadFloat(j, "radius", sphere->radius, 0.05f, 3);
}

Error AddBox(engine::GameObject* go, const json& j) {
  auto* box = go->AddComponent<engine::BoxCollider>();
  return ReadVector(j, "size", box->size);
}

Error AddSprite(engine::GameObject* go, const json& j) {
  if (!j.contains("sprite") || !j["sprite"].is_string()) return "a sprite has no 'sprite' name";
  auto* sprite = go->AddComponent<engine::SpriteRenderer>(j["sprite"].get<std::string>());
  engine::Vector3 rgb{1, 1, 1};
  Error e = ReadVector(j, "color", rgb);
  sprite->SetColor({rgb.x, rgb.y, rgb.z, 1});
  return e;
}

// The closed registry: a kind that is not here refuses the template.
const std::map<std::string, std::function<Error(engine::GameObject*, const json&)>, std::less<>>& Kinds() {
  static const std::map<std::string, std::function<Error(engine::GameObject*, const json&)>, std::less<>> kinds = {
      {"DrawLevelsGoal", AddGoal},
      {"BallDraw", AddBall},
      {"ObstacleDraw", [](engine::GameObject* go, const json&) -> Error {
         go->AddComponent<ObstacleDraw>();
         return {};
       }},
      {"SphereCollider", AddSphere},
      {"BoxCollider", AddBox},
      {"Sprite", AddSprite},
  };
  return kinds;
}

Error BuildNode(const json& j, engine::GameObject* parent, int depth, engine::GameObject*& made) {
  if (depth > kMaxDepth) return "objects nested deeper than " + std::to_string(kMaxDepth);
  if (!j.is_object()) return "an object is not a JSON object";
  std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "Object";
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  made = go;
  if (j.contains("tag")) {
    if (!j["tag"].is_string()) return "'" + name + "': 'tag' is not a text";
    go->SetTag(j["tag"].get<std::string>());
  }
  engine::Vector3 position, scale = engine::Vector3::One();
  if (Error e = ReadVector(j, "position", position); !e.empty()) return "'" + name + "': " + e;
  if (Error e = ReadVector(j, "scale", scale); !e.empty()) return "'" + name + "': " + e;
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalScale(scale);
  if (j.contains("components")) {
    if (!j["components"].is_array()) return "'" + name + "': 'components' is not a list";
    for (const json& c : j["components"]) {
      std::string kind = c.is_object() && c.contains("kind") && c["kind"].is_string() ? c["kind"].get<std::string>() : "";
      auto it = Kinds().find(kind);
      if (it == Kinds().end()) return "'" + name + "': no component kind '" + kind + "'";
      if (Error e = it->second(go, c); !e.empty()) return "'" + name + "' " + kind + ": " + e;
    }
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) return "'" + name + "': 'children' is not a list";
    for (const json& child : j["children"]) {
      engine::GameObject* unused = nullptr;
      if (Error e = BuildNode(child, go, depth + 1, unused); !e.empty()) return e;
    }
  }
  return {};
}

}  // namespace

std::string DrawTemplates::AssetPath(int index) { return DrawGoal::kTemplatePrefix + std::to_string(index) + ".json"; }

engine::GameObject* DrawTemplates::Build(const json& description, engine::GameObject* parent, const std::string& source) {
  engine::GameObject* made = nullptr;
  Error e = BuildNode(description, parent, 0, made);
  if (e.empty()) return made;
  engine::Log::Error("[Draw] level template " + source + " cannot be built: " + e);
  if (made) engine::Objects::DestroyImmediate(made);
  return nullptr;
}

engine::GameObject* DrawTemplates::FromText(std::string_view text, engine::GameObject* parent, const std::string& source) {
  std::optional<json> parsed = engine::Json::Parse(text);
  if (!parsed) {
    engine::Log::Error("[Draw] level template " + source + " is not JSON");
    return nullptr;
  }
  return Build(*parsed, parent, source);
}

void DrawTemplates::Register() {
  for (int i = 1; i <= kCount; ++i) {
    std::string path = AssetPath(i);
    engine::Objects::RegisterTemplate(DrawGoal::kTemplatePrefix + std::to_string(i),
                                      [path](engine::GameObject* parent) -> engine::GameObject* {
                                        std::optional<std::string> text = engine::Assets::ReadText(path);
                                        if (!text) {
                                          engine::Log::Error("[Draw] level template " + path + " cannot be read");
                                          return nullptr;
                                        }
                                        return FromText(*text, parent, path);
                                      });
  }
}
