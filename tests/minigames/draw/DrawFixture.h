#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/EconomyManager.h"
#include "core/FMODAudioManager.h"
#include "core/Nimbrel.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/ui/Text.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"
#include "minigames/MiniGameScene.h"
#include "minigames/draw/BallDraw.h"
#include "minigames/draw/DrawGameScene.h"
#include "minigames/draw/DrawGameState.h"
#include "minigames/draw/DrawGoal.h"
#include "minigames/draw/DrawGround.h"
#include "minigames/draw/DrawTemplates.h"
#include "minigames/MiniGameFixture.h"

// A drawing scene as the scene switch opens it. Levels are the shipped templates or fixtures
// of the test's own.
class DrawFixture : public MiniGameFixture {
 protected:
  // Every drawing level loads this description as its template.
  static void UseFixture(const std::string& json) {
    for (int i = 1; i <= DrawTemplates::kCount; ++i) {
      engine::Objects::RegisterTemplate(DrawGoal::kTemplatePrefix + std::to_string(i), [json](engine::GameObject* parent) {
        return DrawTemplates::FromText(json, parent, "fixture");
      });
    }
  }
  // A fixture level: balls as {colour, x, y}, obstacles as {x, y, w, h}.
  struct Ball {
    int color;
    float x, y;
  };
  struct Box {
    float x, y, w, h;
  };
  static std::string Level(int moves, const std::vector<int>& goals, const std::vector<Ball>& balls,
                           const std::vector<Box>& boxes = {}) {
    std::string goal = "{\"kind\":\"DrawLevelsGoal\",\"Moves\":" + std::to_string(moves);
    for (size_t c = 0; c < goals.size(); ++c) goal += ",\"color" + std::to_string(c + 1) + "\":" + std::to_string(goals[c]);
    goal += "}";
    std::string children;
    for (const Ball& b : balls) {
      std::string tag = "\"Color" + std::to_string(b.color) + "\"";
      if (!children.empty()) children += ",";
      children += "{\"name\":\"Ball\",\"tag\":" + tag + ",\"position\":[" + std::to_string(b.x) + "," + std::to_string(b.y) +
                  "],\"components\":[{\"kind\":\"SphereCollider\",\"radius\":0.5},{\"kind\":\"Sprite\",\"sprite\":\"" +
                  kBallSprites[static_cast<size_t>(b.color - 1)] + "\"}],\"children\":[{\"name\":\"Pick\",\"tag\":" +
                  tag + ",\"components\":[{\"kind\":\"BallDraw\",\"color\":" + std::to_string(b.color) + "}]}]}";
    }
    for (const Box& o : boxes) {
      if (!children.empty()) children += ",";
      children += "{\"name\":\"Obstacle\",\"tag\":\"Obstacle\",\"position\":[" + std::to_string(o.x) + "," +
                  std::to_string(o.y) + "],\"scale\":[" + std::to_string(o.w) + "," + std::to_string(o.h) +
                  ",1],\"components\":[{\"kind\":\"ObstacleDraw\"},{\"kind\":\"BoxCollider\"}]}";
    }
    return "{\"name\":\"Fixture\",\"components\":[" + goal + "],\"children\":[{\"name\":\"Level\",\"children\":[" + children +
           "]}]}";
  }

  // The drawing scene for saga level lastCleared + 1, the drawing counter at drawLevels.
  DrawGameState* Open(int lastCleared = 0, int drawLevels = 1) {
    Game().Level = lastCleared;
    engine::Prefs::SetInt(DrawGoal::kDrawLevelNumber, drawLevels);
    engine::Prefs::SetInt("DrawLevels", 1);  // as the scene switch leaves it
    state = DrawGameScene::Build();
    StepSeconds(0.3);  // the stroke numbers are taken
    goal = DrawGoal::Instance();
    ground = DrawGround::Instance();
    return state;
  }

  // The ball objects of a colour, in the template's order.
  std::vector<BallDraw*> Balls(int color) const {
    std::vector<BallDraw*> out;
    for (const auto& b : ground->balls) {
      if (b && b->color == color) out.push_back(b.Get());
    }
    return out;
  }
  // A finger pressed at a, dragged in small steps to b, and lifted there unless told to stay.
  void Drag(engine::Vector3 a, engine::Vector3 b, bool lift = true) {
    engine::Input::TouchDown(ScreenOf(a));
    Step();
    const int steps = 40;
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / steps;
      engine::Input::TouchMove(ScreenOf(a + (b - a) * t));
      Step();
    }
    if (lift) Lift(b);
  }
  void Lift(engine::Vector3 at) {
    engine::Input::TouchUp(ScreenOf(at));
    Step();
  }
  // Through a list of points.
  void DragThrough(const std::vector<engine::Vector3>& points) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      if (i == 0) {
        Drag(points[0], points[1], false);
        continue;
      }
      const int steps = 40;
      for (int k = 1; k <= steps; ++k) {
        float t = static_cast<float>(k) / steps;
        engine::Input::TouchMove(ScreenOf(points[i] + (points[i + 1] - points[i]) * t));
        Step();
      }
    }
    Lift(points.back());
  }
  static engine::Vector3 At(const BallDraw* b) { return b->transform().position(); }
  int Crosses() const {
    int n = 0;
    for (engine::Transform* child : ground->transform().children()) {
      if (child->gameObject()->name() == "ErrorX" && child->gameObject()->activeSelf()) ++n;
    }
    return n;
  }

  DrawGameState* state = nullptr;
  DrawGoal* goal = nullptr;
  DrawGround* ground = nullptr;
};
