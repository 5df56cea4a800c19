/*
 * Turns the JSON parts of a digging template into components. Each Add function adds or fills one
 * component and returns an error text, where an empty text means success; the table in Kinds ties
 * these functions to the names used in the JSON. Register and FromText pass the same table to
 * MiniGameTemplates, so a registered template and one built from a text follow the same rules.
 * Within a function the first error ends the reading.
 */
#include "minigames/dig/DigTemplates.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/MiniGameTemplates.h"
#include "minigames/dig/DigBall.h"
#include "minigames/dig/DigGameGoal.h"
#include "minigames/dig/DigGameScene.h"
#include "minigames/dig/DigLevel.h"
#include "minigames/terrain/DestructibleTerrain.h"

using nlohmann::json;
using Error = MiniGameTemplates::Error;

namespace {

constexpr const char* kGame = "Dig";
constexpr int kMaxPoints = 64;
constexpr float kFar = 100;  // no coordinate of a level lies further out

Error AddLevel(engine::GameObject* go, const json& j) {
  auto* level = go->AddComponent<DigLevel>();
  // Pointers in colour order let one loop fill the five fields: c = 0 reads "color1" into color1,
  // c = 4 reads "color5" into color5. Each goal is limited to 0..9.
  int* colors[] = {&level->color1, &level->color2, &level->color3, &level->color4, &level->color5};
  Error e;
  for (int c = 0; c < DigLevel::kColors && e.empty(); ++c) {
    e = MiniGameTemplates::ReadInt(j, ("color" + std::to_string(c + 1)).c_str(), *colors[c], 0, 9);
  }
  return e;
}

Error AddTerrain(engine::GameObject* go, const json& j) {
  auto* terrain = go->AddComponent<DestructibleTerrain>();
  terrain->Dig = true;
  // Each later read runs only while e is empty, so the first failure is the one reported and is
  // not overwritten by a later success.
  Error e = MiniGameTemplates::ReadFloat(j, "blockSize", terrain->blockSize, 0.05f, 5);
  if (e.empty()) e = MiniGameTemplates::ReadInt(j, "resolutionX", terrain->resolutionX, 2, 80);
  if (e.empty()) e = MiniGameTemplates::ReadInt(j, "resolutionY", terrain->resolutionY, 2, 80);
  if (e.empty()) e = MiniGameTemplates::ReadFloat(j, "simplifyEpsilonPercent", terrain->simplifyEpsilonPercent, 0, 50);
  if (e.empty()) e = MiniGameTemplates::ReadFloat(j, "depth", terrain->depth, 0.01f, 5);
  const engine::Color earth = DigGameScene::kGroundColor;
  // Starts as the standard ground colour, so a read that writes nothing leaves the usual brown.
  // The alpha is not read and is set to 1 below.
  engine::Vector3 rgb{earth.r, earth.g, earth.b};
  if (e.empty()) e = MiniGameTemplates::ReadVector(j, "color", rgb);
  terrain->material.SetName("DigGround");
  terrain->material.SetColor({rgb.x, rgb.y, rgb.z, 1});
  return e;
}

Error AddBall(engine::GameObject* go, const json& j) {
  auto* ball = go->AddComponent<DigBall>();
  int color = 0;
  // Read as an int within 0..5, the range of BallColor, before the cast makes it an enum value.
  Error e = MiniGameTemplates::ReadInt(j, "color", color, 0, 5);
  ball->Color = static_cast<BallColor>(color);
  return e;
}

Error AddBody(engine::GameObject* go, const json& j) {
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  Error e = MiniGameTemplates::ReadFloat(j, "radius", body->radius, 0.05f, 3);
  if (e.empty()) e = MiniGameTemplates::ReadFloat(j, "gravityScale", body->gravityScale, -10, 10);
  return e;
}

Error ReadPoint(const json& p, engine::Vector2& out) {
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return "a point is not [x, y]";
  out = {p[0].get<float>(), p[1].get<float>()};
  // Written as a negated range test so that a NaN, for which every comparison is false, is refused
  // too. Exactly -100 and 100 are still accepted.
  if (!(out.x >= -kFar && out.x <= kFar && out.y >= -kFar && out.y <= kFar)) return "a point lies outside the level";
  return {};
}

Error AddEdges(engine::GameObject* go, const json& j) {
  std::vector<engine::Vector2> points;
  // A box takes precedence: if both keys are present, "points" is not looked at. The collider is
  // added only after the shape has passed its checks, so a bad shape leaves none behind.
  if (j.contains("box")) {
    engine::Vector3 size{0, 0, 0};
    if (Error e = MiniGameTemplates::ReadVector(j, "box", size); !e.empty()) return e;
    if (!(size.x > 0 && size.y > 0 && size.x <= kFar && size.y <= kFar)) return "'box' is not a positive size";
    const float w = size.x / 2, h = size.y / 2;
    // The first corner is repeated to close the outline. A box of [4, 2] gives (-2, -1), (2, -1),
    // (2, 1), (-2, 1) and (-2, -1) again. A "points" list is not closed here; it must repeat its
    // own first point.
    points = {{-w, -h}, {w, -h}, {w, h}, {-w, h}, {-w, -h}};
  } else {
    if (!j.contains("points") || !j["points"].is_array()) return "neither 'points' nor 'box'";
    const json& list = j["points"];
    if (list.size() < 2 || list.size() > kMaxPoints) return "'points' holds fewer than 2 or more than 64 points";
    for (const json& p : list) {
      engine::Vector2 v;
      if (Error e = ReadPoint(p, v); !e.empty()) return e;
      points.push_back(v);
    }
  }
  go->AddComponent<engine::EdgeCollider2D>()->SetPoints(std::move(points));
  return {};
}

const MiniGameTemplates::Kinds& Kinds() {
  // Built once, on the first call, from a copy of the common kinds. The assignments below would
  // replace a common kind of the same name.
  static const MiniGameTemplates::Kinds kinds = [] {
    MiniGameTemplates::Kinds k = MiniGameTemplates::Common();
    k["DigLevel"] = AddLevel;
    k["DigTerrain"] = AddTerrain;
    k["DigBall"] = AddBall;
    k["Rigidbody2D"] = AddBody;
    k["EdgeCollider2D"] = AddEdges;
    return k;
  }();
  return kinds;
}

}  // namespace

void DigTemplates::Register() { MiniGameTemplates::Register(DigGameGoal::kTemplatePrefix, kCount, Kinds(), kGame); }

engine::GameObject* DigTemplates::FromText(std::string_view text, engine::GameObject* parent, const std::string& source) {
  return MiniGameTemplates::FromText(text, parent, source, Kinds(), kGame);
}
