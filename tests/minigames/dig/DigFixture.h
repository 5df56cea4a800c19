#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/dig/DigBall.h"
#include "minigames/dig/DigGameGoal.h"
#include "minigames/dig/DigGameLoop.h"
#include "minigames/dig/DigGameScene.h"
#include "minigames/dig/DigLevel.h"
#include "minigames/dig/DigTemplates.h"
#include "minigames/dig/MiniGameState.h"

// A digging scene as the scene switch opens it. Levels are the shipped templates or fixtures
// of the test's own, built on the shipped ground: 9 wide, its top at y = 4, balls resting on it.
class DigFixture : public MiniGameFixture {
 protected:
  static constexpr float kTop = 4.0f;
  static constexpr float kBallRadius = 0.4f;

  void SetUp() override {
    MiniGameFixture::SetUp();
    engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 20, 15, 0, 0, 0, engine::DateTimeKind::Local));
  }

  // Every digging level loads this description as its template.
  static void UseFixture(const std::string& json) {
    for (int i = 1; i <= DigTemplates::kCount; ++i) {
      engine::Objects::RegisterTemplate(DigGameGoal::kTemplatePrefix + std::to_string(i), [json](engine::GameObject* parent) {
        return DigTemplates::FromText(json, parent, "fixture");
      });
    }
  }
  struct Ball {
    int color;
    float x;
    float y = kTop + kBallRadius + 0.02f;  // resting on the ground
  };
  struct Box {
    float x, y, w, h;
  };
  static std::string Level(const std::vector<Ball>& balls, const std::vector<Box>& boxes = {}) {
    int goals[5] = {};
    for (const Ball& b : balls) goals[b.color - 1] += 1;
    std::string goal = "{\"kind\":\"DigLevel\"";
    for (int c = 0; c < 5; ++c) goal += ",\"color" + std::to_string(c + 1) + "\":" + std::to_string(goals[c]);
    goal += "}";
    std::string children =
        "{\"name\":\"Ground\",\"position\":[-4.5,-5.75,0.5],\"components\":[{\"kind\":\"DigTerrain\",\"blockSize\":0.441176,"
        "\"resolutionX\":21,\"resolutionY\":23,\"simplifyEpsilonPercent\":1,\"depth\":0.3}]},"
        "{\"name\":\"Walls\",\"components\":[{\"kind\":\"EdgeCollider2D\",\"points\":[[-4.5,9],[-4.5,-5.75],[4.5,-5.75],[4.5,9]]}]}";
    for (const Ball& b : balls) {
      children += ",{\"name\":\"Ball\",\"tag\":\"Color" + std::to_string(b.color) + "\",\"position\":[" + std::to_string(b.x) +
                  "," + std::to_string(b.y) + "],\"scale\":[0.8,0.8],\"components\":[{\"kind\":\"Rigidbody2D\",\"radius\":" +
                  std::to_string(kBallRadius) + "},{\"kind\":\"DigBall\",\"color\":" + std::to_string(b.color) +
                  "},{\"kind\":\"Sprite\",\"sprite\":\"" + kBallSprites[static_cast<size_t>(b.color - 1)] + "\"}]}";
    }
    for (const Box& o : boxes) {
      children += ",{\"name\":\"Obstacle\",\"tag\":\"Obstacle\",\"position\":[" + std::to_string(o.x) + "," +
                  std::to_string(o.y) + "],\"scale\":[" + std::to_string(o.w) + "," + std::to_string(o.h) +
                  ",1],\"components\":[{\"kind\":\"EdgeCollider2D\",\"box\":[" + std::to_string(o.w) + "," +
                  std::to_string(o.h) + "]},{\"kind\":\"Sprite\",\"sprite\":\"ObstacleGreyBox\"}]}";
    }
    return "{\"name\":\"Fixture\",\"components\":[" + goal + "],\"children\":[" + children + "]}";
  }

  // The digging scene for saga level lastCleared + 1, the digging counter at digLevels; the
  // balls settle on the ground.
  MiniGameState* Open(int lastCleared = 0, int digLevels = 1) {
    Game().Level = lastCleared;
    engine::Prefs::SetInt(DigGameGoal::kDigLevelNumber, digLevels);
    engine::Prefs::SetInt("DrawLevels", 1);  // as the scene switch leaves it
    state = DigGameScene::Build();
    StepSeconds(0.5);
    goal = DigGameGoal::Instance();
    loop = DigGameLoop::Instance();
    return state;
  }

  std::vector<DigBall*> Balls(int color) const {
    std::vector<DigBall*> out;
    for (DigBall* b : engine::Objects::FindObjectsOfType<DigBall>()) {
      if (DigGameGoal::ColorOfTag(b->gameObject()->tag()) == color) out.push_back(b);
    }
    return out;
  }
  // A finger pressed at the first point and dragged through the others in small steps.
  void Dig(const std::vector<engine::Vector3>& points, bool lift = true) {
    engine::Input::TouchDown(ScreenOf(points[0]));
    Step();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const int steps = 20;
      for (int k = 1; k <= steps; ++k) {
        float t = static_cast<float>(k) / steps;
        engine::Input::TouchMove(ScreenOf(points[i] + (points[i + 1] - points[i]) * t));
        Step();
      }
    }
    if (lift) {
      engine::Input::TouchUp(ScreenOf(points.back()));
      Step();
    }
  }
  // A V under two balls standing at a and b: both roll down to its bottom.
  void DigV(float a, float b, float bottom = 2.0f) {
    Dig({{a, kTop - 0.4f, 0}, {(a + b) / 2, bottom, 0}, {b, kTop - 0.4f, 0}});
  }
  int Icons(const char* name) const {
    int n = 0;
    engine::Transform* parent = loop->errorX->transform().parent();
    for (engine::Transform* child : parent->children()) {
      if (child->gameObject()->name() == name && child->gameObject()->activeSelf()) ++n;
    }
    return n;
  }
  MiniGameState* state = nullptr;
  DigGameGoal* goal = nullptr;
  DigGameLoop* loop = nullptr;
};
