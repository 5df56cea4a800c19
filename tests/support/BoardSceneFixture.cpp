/*
 * Builds a fixed scene from engine parts, with no randomness, so that each run gets the same
 * objects. BuildBoard makes the camera and the pieces and returns them in a Board, which
 * AddLinkAndEffect reads for its line's points. BuildHud needs neither and makes a canvas of its
 * own.
 */
#include "support/BoardSceneFixture.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Camera.h"
#include "engine/present/anim/LineRenderer.h"
#include "engine/present/anim/ParticleSystem.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"

using namespace engine;

Vector3 BoardSceneFixture::CellCentre(int x, int z, int size) {
  // Half the index range, which puts the board's middle on the origin: for size 9 it is 4, so x =
  // 0, 4 and 8 give -4.4, 0 and 4.4. An even size has no cell on the origin.
  float half = static_cast<float>(size - 1) / 2;
  return {(static_cast<float>(x) - half) * kSpacing, 0, (static_cast<float>(z) - half) * kSpacing};
}

BoardSceneFixture::Board BoardSceneFixture::BuildBoard(int size) {
  Board board;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 10, 0});
  // A quarter turn about x points the camera down at the board from its height of 10.
  cam->transform().SetRotation(Quaternion::Euler(90, 0, 0));
  board.camera = cam->AddComponent<Camera>();
  board.camera->orthographic = true;
  board.camera->orthographicSize = static_cast<float>(size);
  board.camera->backgroundColor = {0.1f, 0.1f, 0.18f, 1};
  for (int z = 0; z < size; ++z) {
    for (int x = 0; x < size; ++x) {
      GameObject* piece = GameObject::Create("Piece");
      piece->transform().SetPosition(CellCentre(x, z, size));
      piece->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
      // Mixes the colours by position alone: x = 2, z = 1 gives (6 + 7 + 2) % 5 = 0, the first of
      // kColors.
      int color = (x * 3 + z * 7 + x * z) % kColorCount;
      board.pieces.push_back(piece->AddComponent<SpriteRenderer>("ball"));
      board.pieces.back()->SetColor(kColors[color]);
      // Pushed in step with pieces, so cell (x, z) has index z * size + x in both lists.
      board.colorOf.push_back(color);
    }
  }
  return board;
}

void BoardSceneFixture::AddLinkAndEffect(const Board& board) {
  auto* link = GameObject::Create("Link")->AddComponent<LineRenderer>();
  std::vector<Vector3> points;
  // Takes at most four pieces, so a board of one piece gives a single point.
  for (size_t i = 0; i < 4 && i < board.pieces.size(); ++i) points.push_back(board.pieces[i]->transform().position());
  link->SetPositions(points);
  link->SetWidths(0.25f, 0.25f);
  GameObject::Create("Sparkles")->AddComponent<ParticleSystem>();
}

void BoardSceneFixture::BuildHud() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920});
  auto widget = [&](Vector2 anchor, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::Create("Widget", canvas);
    RectTransform* rt = RectTransform::Of(go);
    // With both anchors on one point, the size delta is the widget's full size and the position is
    // an offset from that point.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return go;
  };
  for (int i = 0; i < 8; ++i) {
    // Two rows of four: i = 5 lands at x = -130, y = -180.
    Vector2 at{-390.f + 260.f * static_cast<float>(i % 4), -120.f - 60.f * static_cast<float>(i / 4)};
    auto* bar = widget({0.5f, 1}, {220, 40}, at)->AddComponent<Image>();
    bar->SetSprite(i % 2 ? "bar" : "goal_circle");
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(i % 2 ? Image::FillMethod::Horizontal : Image::FillMethod::Radial360);
    bar->SetFillAmount(0.1f * static_cast<float>(i + 1));
  }
  for (int i = 0; i < 6; ++i) {
    // Six panels 160 wide in steps of 180, from -450 to 450, leave gaps of 20.
    widget({0.5f, 0}, {160, 160}, {-450.f + 180.f * static_cast<float>(i), 120})->AddComponent<Image>()->SetSprite("panel_blue");
  }
  for (int i = 0; i < 6; ++i) {
    Vector2 at{-300.f + 300.f * static_cast<float>(i % 3), -260.f - 70.f * static_cast<float>(i / 3)};
    auto* text = widget({0.5f, 1}, {300, 60}, at)->AddComponent<Text>();
    // The first text carries a colour tag; the others run from "Score 1000" to "Score 5000".
    text->SetText(i == 0 ? "Moves <color=yellow>12</color>" : "Score " + std::to_string(1000 * i));
  }
}
