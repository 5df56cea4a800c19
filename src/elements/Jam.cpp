/*
 * Draws a jam shelf and keeps track of its jars in three lists that share the slot index: object,
 * glyph and colour. Dress fills them on the main cell, SetJar may then recolour a slot, and
 * TakeJar hides a jar without erasing it, so slot numbers stay valid. Whether a jar is still there
 * is read from its object's active state.
 */
#include "elements/Jam.h"

#include <algorithm>

#include "board/BoardArt.h"
#include "board/GameBoardManager.h"
#include "engine/core/Time.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"

namespace {
// The jar sprites, by colour (their colour word gives the window's colour).
const char* JarSprite(PlayerColor color) {
  switch (color) {
    case PlayerColor::Blue: return "jam_jar_box_blue";
    case PlayerColor::Red: return "jam_jar_box_red";
    case PlayerColor::Green: return "jam_jar_box_green";
    case PlayerColor::Yellow: return "jam_jar_box_yellow";
    case PlayerColor::Purple: return "jam_jar_box_purple";
    default: return "jam_jar_box";
  }
}
constexpr PlayerColor kTemplateJars[Jam::kJars] = {PlayerColor::Blue, PlayerColor::Red, PlayerColor::Green,
                                                   PlayerColor::Yellow};
}  // namespace

void Jam::Dress() {
  // JamSprite doubles as the built mark: a second call would otherwise append four more jars to
  // the lists.
  if (JamSprite) return;
  engine::GameObject* look = engine::GameObject::Create("JamSprite", gameObject());
  // Half a cell right and up from the bottom-left cell is the middle of the 2 x 2 shelf.
  look->transform().SetLocalPosition({0.5f, 0, 0.5f});
  BoardArt::Add(look, {"jam_shelf_box", {0.62f, 0.44f, 0.3f, 1}, BoardArt::kPieceOrder + 3, 1.9f});
  // Slot 2, for example, is even and not below 2, so it lands at x -0.45, z 0.45: top left.
  for (int i = 0; i < kJars; ++i) {
    // Slots left to right along the bottom shelf, then the top one.
    float x = i % 2 == 0 ? -0.45f : 0.45f, z = i < 2 ? -0.45f : 0.45f;
    engine::GameObject* jar = engine::GameObject::Create("Jar", look);
    jar->transform().SetLocalPosition({x, 0, z});
    BoardArt::Add(jar, {JarSprite(kTemplateJars[i]), engine::Color::White(), BoardArt::kPieceOrder + 4, 0.62f});
    // As a child of the jar, the glyph disappears with it when the jar is taken.
    engine::GameObject* glyph = engine::GameObject::Create("Glyph", jar);
    BoardArt::Add(glyph, {"", {0.15f, 0.15f, 0.15f, 1}, BoardArt::kPieceOrder + 5, 0.3f});
    glyph->SetActive(false);
    jamsList.emplace_back(jar);
    jamsGlyphs.emplace_back(glyph);
    jamsColors.push_back(kTemplateJars[i]);
  }
  JamSprite = look;
}

void Jam::SetJar(int slot, PlayerColor color) {
  // Before Dress the list is empty, so every slot is refused.
  if (slot < 0 || slot >= static_cast<int>(jamsList.size())) return;
  jamsColors[static_cast<size_t>(slot)] = color;
  if (engine::SpriteRenderer* look = BoardArt::Of(jamsList[static_cast<size_t>(slot)].Get())) look->SetSprite(JarSprite(color));
}

int Jam::GetJamColorIndex(PlayerColor col) const {
  for (size_t i = 0; i < jamsColors.size() && i < jamsList.size(); ++i) {
    if (jamsColors[i] != col) continue;
    // The first slot of the colour settles the answer: once its jar is taken the result is -1,
    // even if a later slot has the same colour.
    return jamsList[i] && jamsList[i]->activeSelf() ? static_cast<int>(i) : -1;
  }
  return -1;
}

std::vector<int> Jam::PresentJars() const {
  std::vector<int> out;
  for (size_t i = 0; i < jamsList.size(); ++i) {
    if (jamsList[i] && jamsList[i]->activeSelf()) out.push_back(static_cast<int>(i));
  }
  return out;
}

// Also true on a cell that was never dressed, such as a side cell, so ask the main.
bool Jam::AllJamsCollected() const { return PresentJars().empty(); }

void Jam::TakeJar(int slot) {
  if (slot < 0 || slot >= static_cast<int>(jamsList.size()) || !jamsList[static_cast<size_t>(slot)]) return;
  // Hidden before PresentJars is read, so the taken jar gets no shake and only the remaining ones
  // move.
  jamsList[static_cast<size_t>(slot)]->SetActive(false);
  for (int i : PresentJars()) {
    engine::Transform& jar = jamsList[static_cast<size_t>(i)]->transform();
    float turn = engine::Random::Range(0, 2) == 0 ? 25.f : -25.f;
    engine::Tweens::PunchRotation(jar, {0, 0, turn}, 0.6f, 7, 1);
    engine::Tweens::PunchPosition(jar, {0, 0, engine::Random::Range(0.2f, 0.3f)}, 0.5f, 1, 1);
  }
  if (JamSprite) {
    engine::Tweens::PunchRotation(JamSprite->transform(), {0, 0, 3}, 1.f, 44, 1);
    engine::Tweens::PunchPosition(JamSprite->transform(), {0.1f, 0, 0}, 1.f, 10, 1);
  }
}

void Jam::UpdateColorBlindMode(bool flag) {
  const BallManager* piece = GetComponent<BallManager>();
  for (size_t i = 0; i < jamsList.size() && i < jamsGlyphs.size(); ++i) {
    engine::GameObject* glyph = jamsGlyphs[i].Get();
    if (!glyph || !jamsList[i] || !jamsList[i]->activeSelf()) continue;
    // The glyph table starts at colour value 1: value 1 reads entry 0, while value 0 gives -1 and
    // counts as unknown.
    int index = static_cast<int>(jamsColors[i]) - 1;
    bool known = piece && index >= 0 && index < static_cast<int>(piece->ColorblindGlyphs.size());
    if (engine::SpriteRenderer* look = BoardArt::Of(glyph)) look->SetSprite(known ? piece->ColorblindGlyphs[static_cast<size_t>(index)] : "");
    // A colour without a glyph stays hidden even while the mode is on.
    glyph->SetActive(flag && known);
  }
}

void Jam::Update() {
  float dt = engine::Time::deltaTime();
  jamCoolDown = std::max(0.f, jamCoolDown - dt);
  shakeTimer -= dt;
}

void Jam::Wiggle() {
  // Any cell of the shelf may be asked to wiggle, but the look hangs on the main, so the call is
  // redirected there.
  Jam* head = MainOf<Jam>(GetComponent<BallManager>());
  if (head) WiggleLook(head->JamSprite.Get());
}
