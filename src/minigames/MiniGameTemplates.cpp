/*
 * Builds trees of game objects from JSON and registers such descriptions as engine templates. The
 * function that Register stores runs when a template is instantiated: it reads the asset, FromText
 * parses it, and Build walks it through the recursive BuildNode, which looks up each component's
 * kind in the table the game passed in. Problems travel upwards as text, where an empty string
 * means success; Build turns that text into a log line and removes the half-built tree, so a
 * caller gets a whole tree or nullptr.
 */
#include "minigames/MiniGameTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/Assets.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/util/Json.h"

using nlohmann::json;
using Error = MiniGameTemplates::Error;

namespace {

// The root counts as depth 0, so nine levels of objects are accepted and a tenth is refused; the
// limit bounds the recursion.
constexpr int kMaxDepth = 8;

Error AddSphere(engine::GameObject* go, const json& j) {
  auto* sphere = go->AddComponent<engine::SphereCollider>();
  return MiniGameTemplates::ReadFloat(j, "radius", sphere->radius, 0.05f, 3);
}

Error AddBox(engine::GameObject* go, const json& j) {
  auto* box = go->AddComponent<engine::BoxCollider>();
  return MiniGameTemplates::ReadVector(j, "size", box->size);
}

// The name is checked before the component is added, as its constructor takes it. The colour goes
// through ReadVector over a white default, so [1, 0.5] gives (1, 0.5, 1) and no key leaves the
// sprite untinted.
Error AddSprite(engine::GameObject* go, const json& j) {
  if (!j.contains("sprite") || !j["sprite"].is_string()) return "a sprite has no 'sprite' name";
  auto* sprite = go->AddComponent<engine::SpriteRenderer>(j["sprite"].get<std::string>());
  engine::Vector3 rgb{1, 1, 1};
  Error e = MiniGameTemplates::ReadVector(j, "color", rgb);
  sprite->SetColor({rgb.x, rgb.y, rgb.z, 1});
  return e;
}

Error BuildNode(const json& j, engine::GameObject* parent, int depth, const MiniGameTemplates::Kinds& kinds,
                engine::GameObject*& made) {
  if (depth > kMaxDepth) return "objects nested deeper than " + std::to_string(kMaxDepth);
  if (!j.is_object()) return "an object is not a JSON object";
  std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "Object";
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  // Handed out before any later check can fail, so that Build can destroy the partly filled tree;
  // it stays null when the depth or object test above refuses the node.
  made = go;
  go->SetActive(false);
  if (j.contains("tag")) {
    if (!j["tag"].is_string()) return "'" + name + "': 'tag' is not a text";
    go->SetTag(j["tag"].get<std::string>());
  }
  engine::Vector3 position, scale = engine::Vector3::One();
  if (Error e = MiniGameTemplates::ReadVector(j, "position", position); !e.empty()) return "'" + name + "': " + e;
  if (Error e = MiniGameTemplates::ReadVector(j, "scale", scale); !e.empty()) return "'" + name + "': " + e;
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalScale(scale);
  if (j.contains("components")) {
    if (!j["components"].is_array()) return "'" + name + "': 'components' is not a list";
    for (const json& c : j["components"]) {
      std::string kind = c.is_object() && c.contains("kind") && c["kind"].is_string() ? c["kind"].get<std::string>() : "";
      auto it = kinds.find(kind);
      if (it == kinds.end()) return "'" + name + "': no component kind '" + kind + "'";
      if (Error e = it->second(go, c); !e.empty()) return "'" + name + "' " + kind + ": " + e;
    }
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) return "'" + name + "': 'children' is not a list";
    for (const json& child : j["children"]) {
      // A child needs no handing up: it hangs under go and goes with the root when Build destroys
      // that. Its error is passed on unchanged, without the parent's name.
      engine::GameObject* unused = nullptr;
      if (Error e = BuildNode(child, go, depth + 1, kinds, unused); !e.empty()) return e;
    }
  }
  go->SetActive(true);
  return {};
}

}  // namespace

Error MiniGameTemplates::ReadVector(const json& j, const char* key, engine::Vector3& out) {
  if (!j.contains(key)) return {};
  const json& v = j[key];
  if (!v.is_array() || v.size() < 2 || v.size() > 3) return std::string("'") + key + "' is not [x, y] or [x, y, z]";
  // Filled in a copy, so a bad element leaves out untouched, and a missing z keeps its old value:
  // [2, 3] read over (1, 1, 1) gives (2, 3, 1).
  float xyz[3] = {out.x, out.y, out.z};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return std::string("'") + key + "' holds a value that is not a number";
    xyz[i] = v[i].get<float>();
  }
  out = {xyz[0], xyz[1], xyz[2]};
  return {};
}

Error MiniGameTemplates::ReadInt(const json& j, const char* key, int& out, int lo, int hi) {
  if (!j.contains(key)) return {};
  if (!j[key].is_number_integer()) return std::string("'") + key + "' is not a whole number";
  // Read wide and range-checked before narrowing: 5000000000 is refused instead of being cut down
  // to some other int.
  long long v = j[key].get<long long>();
  if (v < lo || v > hi) return std::string("'") + key + "' is outside " + std::to_string(lo) + ".." + std::to_string(hi);
  out = static_cast<int>(v);
  return {};
}

Error MiniGameTemplates::ReadFloat(const json& j, const char* key, float& out, float lo, float hi) {
  if (!j.contains(key)) return {};
  if (!j[key].is_number()) return std::string("'") + key + "' is not a number";
  float v = j[key].get<float>();
  // Both ends are allowed. The test is negated so that NaN, which fails every comparison, is
  // refused as well.
  if (!(v >= lo && v <= hi)) return std::string("'") + key + "' is outside its range";
  out = v;
  return {};
}

MiniGameTemplates::Kinds MiniGameTemplates::Common() {
  return {{"SphereCollider", AddSphere}, {"BoxCollider", AddBox}, {"Sprite", AddSprite}};
}

engine::GameObject* MiniGameTemplates::Build(const json& description, engine::GameObject* parent,
                                             const std::string& source, const Kinds& kinds, std::string_view game) {
  engine::GameObject* made = nullptr;
  Error e = BuildNode(description, parent, 0, kinds, made);
  if (e.empty()) return made;
  engine::Log::Error("[" + std::string(game) + "] level template " + source + " cannot be built: " + e);
  if (made) engine::Objects::DestroyImmediate(made);
  return nullptr;
}

engine::GameObject* MiniGameTemplates::FromText(std::string_view text, engine::GameObject* parent,
                                                const std::string& source, const Kinds& kinds, std::string_view game) {
  std::optional<json> parsed = engine::Json::Parse(text);
  if (!parsed) {
    engine::Log::Error("[" + std::string(game) + "] level template " + source + " is not JSON");
    return nullptr;
  }
  return Build(*parsed, parent, source, kinds, game);
}

void MiniGameTemplates::Register(const std::string& prefix, int count, const Kinds& kinds, std::string_view game) {
  for (int i = 1; i <= count; ++i) {
    std::string path = prefix + std::to_string(i) + ".json";
    // The lambda outlives this call, so it copies the kinds and turns the string_view into a
    // string of its own. Names run from 1 without the extension: count 3 registers prefix1 to
    // prefix3, and a missing file is noticed only when its template is asked for.
    engine::Objects::RegisterTemplate(prefix + std::to_string(i),
                                      [path, kinds, tag = std::string(game)](engine::GameObject* parent) -> engine::GameObject* {
                                        std::optional<std::string> text = engine::Assets::ReadText(path);
                                        if (!text) {
                                          engine::Log::Error("[" + tag + "] level template " + path + " cannot be read");
                                          return nullptr;
                                        }
                                        return FromText(*text, parent, path, kinds, tag);
                                      });
  }
}
