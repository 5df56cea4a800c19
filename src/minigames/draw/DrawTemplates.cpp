/*
 * Builds drawing levels from JSON by handing the shared template builder a table that maps
 * component names to functions. Each function adds its component to the object and returns an
 * error text, empty on success. Build, FromText and Register all pass the same table, so a kind
 * added there is known to all three.
 */
#include "minigames/draw/DrawTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "minigames/MiniGameTemplates.h"
#include "minigames/draw/BallDraw.h"
#include "minigames/draw/DrawGoal.h"
#include "minigames/draw/DrawLevelsGoal.h"
#include "minigames/draw/ObstacleDraw.h"

using nlohmann::json;

namespace {

constexpr float kHandSize = 0.8f;

using Error = MiniGameTemplates::Error;

Error AddGoal(engine::GameObject* go, const json& j) {
  auto* goal = go->AddComponent<DrawLevelsGoal>();
  Error e = MiniGameTemplates::ReadInt(j, "Moves", goal->Moves, 1, 99);
  int* colors[] = {&goal->color1, &goal->color2, &goal->color3, &goal->color4, &goal->color5};
  // The loop stops at the first error, so a later read cannot overwrite it. The array's order ties
  // "color1" to c = 0.
  for (int c = 0; c < DrawLevelsGoal::kColors && e.empty(); ++c) {
    e = MiniGameTemplates::ReadInt(j, ("color" + std::to_string(c + 1)).c_str(), *colors[c], 0, 9);
  }
  return e;
}

Error AddBall(engine::GameObject* go, const json& j) {
  auto* ball = go->AddComponent<BallDraw>();
  Error e = MiniGameTemplates::ReadInt(j, "color", ball->color, 1, DrawLevelsGoal::kColors);
  // Read only if the colour was accepted, which keeps the first error.
  if (e.empty()) e = MiniGameTemplates::ReadFloat(j, "radius", ball->radius, 0.05f, 3);
  if (!e.empty()) return e;
  // The key is optional; without it the ball gets no hand.
  if (j.value("hand", false)) {
    engine::GameObject* hand = engine::GameObject::Create("Hand", go);
    hand->transform().SetLocalPosition({0.3f, -0.3f, -0.1f});
    hand->transform().SetLocalScale({kHandSize, kHandSize, 1});
    hand->AddComponent<engine::SpriteRenderer>("HandWhiteDiamond");
    // The hand starts hidden, and the ball keeps a reference to it.
    hand->SetActive(false);
    ball->Hand = hand;
  }
  return {};
}

// The closed registry of the drawing levels.
const MiniGameTemplates::Kinds& Kinds() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const MiniGameTemplates::Kinds kinds = [] {
    // Starts from the common kinds; an entry below with the same name would replace the common
    // one.
    MiniGameTemplates::Kinds k = MiniGameTemplates::Common();
    k["DrawLevelsGoal"] = AddGoal;
    k["BallDraw"] = AddBall;
    k["ObstacleDraw"] = [](engine::GameObject* go, const json&) -> Error {
      go->AddComponent<ObstacleDraw>();
      return {};
    };
    return k;
  }();
  return kinds;
}

constexpr const char* kGame = "Draw";

}  // namespace

// Index 3 gives "Draw/Level_3.json"; DrawGoal looks up the same prefix and number without the
// extension.
std::string DrawTemplates::AssetPath(int index) { return DrawGoal::kTemplatePrefix + std::to_string(index) + ".json"; }

engine::GameObject* DrawTemplates::Build(const json& description, engine::GameObject* parent, const std::string& source) {
  return MiniGameTemplates::Build(description, parent, source, Kinds(), kGame);
}

engine::GameObject* DrawTemplates::FromText(std::string_view text, engine::GameObject* parent, const std::string& source) {
  return MiniGameTemplates::FromText(text, parent, source, Kinds(), kGame);
}

void DrawTemplates::Register() { MiniGameTemplates::Register(DrawGoal::kTemplatePrefix, kCount, Kinds(), kGame); }
