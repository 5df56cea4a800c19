#include "elements/NewWall.h"

namespace {

// The outline by the side neighbours that are walls (left 1, right 2, bottom 4, top 8), and
// whether inner corners may show.
struct Outline {
  const char* look;
  bool corners;
};
constexpr Outline kOutlines[16] = {
    {"isolated", false},  // none
    {"sides3L", false},   // left
    {"sides3R", false},   // right
    {"sides2H", false},   // left, right
    {"sides3B", false},   // bottom
    {"angleTR", true},    // left, bottom
    {"angleTL", true},    // right, bottom
    {"side1T", true},     // all but top
    {"sides3T", false},   // top
    {"angleBR", true},    // left, top
    {"angleBL", true},    // right, top
    {"side1B", true},     // all but bottom
    {"sides2V", false},   // bottom, top
    {"side1R", true},     // all but right
    {"side1L", true},     // all but left
    {"fill", true},       // all
};

}  // namespace

std::vector<std::string> NewWall::LooksFor(unsigned mask) {
  const Outline& o = kOutlines[mask & 15u];
  std::vector<std::string> shown{o.look};
  if (!o.corners) return shown;
  auto has = [mask](unsigned bits) { return (mask & bits) == bits; };
  if (has(kTop | kLeft) && !has(kTopLeft)) shown.emplace_back("cornerTL");
  if (has(kTop | kRight) && !has(kTopRight)) shown.emplace_back("cornerTR");
  if (has(kBottom | kLeft) && !has(kBottomLeft)) shown.emplace_back("cornerBL");
  if (has(kBottom | kRight) && !has(kBottomRight)) shown.emplace_back("cornerBR");
  return shown;
}

unsigned NewWall::Mask() const {
  return (leftWall ? kLeft : 0u) | (rightWall ? kRight : 0u) | (bottomWall ? kBottom : 0u) | (topWall ? kTop : 0u) |
         (topLeftWall ? kTopLeft : 0u) | (topRightWall ? kTopRight : 0u) | (bottomLeftWall ? kBottomLeft : 0u) |
         (bottomRightWall ? kBottomRight : 0u);
}

void NewWall::Awake() {
  for (size_t i = 0; i < looks.size(); ++i) {
    if (looks[i]) continue;
    engine::GameObject* look = engine::GameObject::Create(kLookNames[i], gameObject());
    look->SetActive(false);
    looks[i] = look;
  }
}

void NewWall::SetWalls() {
  std::vector<std::string> shown = LooksFor(Mask());
  for (size_t i = 0; i < looks.size(); ++i) {
    bool on = false;
    for (const std::string& name : shown) on = on || name == kLookNames[i];
    if (looks[i]) looks[i]->SetActive(on);
  }
}

std::vector<std::string> NewWall::Shown() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < looks.size(); ++i) {
    if (looks[i] && looks[i]->activeSelf()) out.emplace_back(kLookNames[i]);
  }
  return out;
}
