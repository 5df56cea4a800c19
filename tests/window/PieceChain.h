#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "WindowTest.h"
#include "engine/core/Objects.h"
#include "engine/present/anim/MeshRenderer.h"
#include "engine/present/anim/SpriteRenderer.h"

namespace PieceChain {

struct Spot {
  engine::Vector2 screen;
  engine::Color color;
};

// Where sprites and meshes show on the picture (one spot per place: a cell under its piece
// shows as the piece), with the colour seen there.
inline std::vector<Spot> DrawnSpots(const engine::PixelImage& image) {
  using namespace engine;
  std::vector<Spot> spots;
  const Camera* camera = Camera::main();
  if (!camera) return spots;
  auto add = [&](const Component* c) {
    Vector3 s = camera->WorldToScreenPoint(c->transform().position());
    Vector2 p{s.x, s.y};
    Color seen = image.AtScreenPoint(p);
    if (Near(seen, camera->backgroundColor, 0.02f)) return;  // nothing drawn there
    for (const Spot& o : spots) {
      if (std::hypot(o.screen.x - p.x, o.screen.y - p.y) < 2) return;  // a cell under its piece
    }
    spots.push_back({p, seen});
  };
  for (auto* r : Objects::FindObjectsOfType<SpriteRenderer>()) add(r);
  for (auto* r : Objects::FindObjectsOfType<MeshRenderer>()) add(r);
  return spots;
}

// Three pieces of one colour in a row of neighbours, found on the picture; neighbours lie one
// cell (the smallest distance between spots) apart.
inline std::optional<std::vector<engine::Vector2>> FindThree(const std::vector<Spot>& spots) {
  using namespace engine;
  float cell = 1e9f;
  for (size_t i = 0; i < spots.size(); ++i) {
    for (size_t j = i + 1; j < spots.size(); ++j) {
      float d = std::hypot(spots[i].screen.x - spots[j].screen.x, spots[i].screen.y - spots[j].screen.y);
      if (d > 4) cell = std::min(cell, d);
    }
  }
  auto neighbours = [&](const Spot& a, const Spot& b) {
    float d = std::hypot(a.screen.x - b.screen.x, a.screen.y - b.screen.y);
    return d > 4 && d < cell * 1.2f && Near(a.color, b.color, 0.02f);
  };
  for (const Spot& a : spots) {
    for (const Spot& b : spots) {
      if (!neighbours(a, b)) continue;
      for (const Spot& c : spots) {
        if (&c != &a && neighbours(b, c) && !neighbours(a, c)) return std::vector{a.screen, b.screen, c.screen};
      }
    }
  }
  return std::nullopt;
}

}  // namespace PieceChain
