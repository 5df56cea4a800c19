#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/util/PixelImage.h"

// What a player meets on a drawn screen: the boxes of its buttons and labels, and the colours
// its texts come out in. Each check gives one line per fault, empty when the screen reads well.
namespace screen_check {

// WCAG's relative luminance and contrast ratio.
inline float Luminance(engine::Color c) {
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
inline float Contrast(engine::Color a, engine::Color b) {
  float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

inline std::string PathOf(const engine::GameObject* go, const engine::GameObject* root) {
  std::string path = go->name();
  for (const engine::Transform* t = go->transform().parent(); t && t->gameObject() != root; t = t->parent()) {
    path = t->gameObject()->name() + "/" + path;
  }
  return path;
}

inline bool IsAncestor(const engine::GameObject* a, const engine::GameObject* b) {
  for (const engine::Transform* t = b->transform().parent(); t; t = t->parent()) {
    if (t->gameObject() == a) return true;
  }
  return false;
}

inline bool InsideButton(const engine::GameObject* go) {
  for (const engine::Transform* t = go->transform().parent(); t; t = t->parent()) {
    if (t->gameObject()->GetComponent<engine::Button>()) return true;
  }
  return false;
}

// The shown texts (a button's label among them) under root.
inline std::vector<engine::Text*> ShownTexts(engine::GameObject* root) {
  std::vector<engine::Text*> texts;
  for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
    if (text->gameObject()->activeInHierarchy() && text->enabled() && !text->PlainText().empty()) texts.push_back(text);
  }
  return texts;
}

// Shown buttons, icons (pictures of a sprite) and texts that are not part of a button.
inline std::vector<engine::GameObject*> Widgets(engine::GameObject* root) {
  std::vector<engine::GameObject*> widgets;
  for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
    if (button->gameObject()->activeInHierarchy()) widgets.push_back(button->gameObject());
  }
  for (engine::Image* image : root->GetComponentsInChildren<engine::Image>()) {
    engine::GameObject* go = image->gameObject();
    if (go->activeInHierarchy() && image->enabled() && !image->sprite().empty() && !go->GetComponent<engine::Button>() &&
        !InsideButton(go)) {
      widgets.push_back(go);
    }
  }
  for (engine::Text* text : ShownTexts(root)) {
    if (!InsideButton(text->gameObject()) && !text->gameObject()->GetComponent<engine::Button>()) {
      widgets.push_back(text->gameObject());
    }
  }
  return widgets;
}

inline float OverlapArea(engine::Rect a, engine::Rect b) {
  float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Buttons and labels whose boxes cover one another (more than a pixel); a widget and what it
// holds are one.
inline std::vector<std::string> Overlaps(engine::GameObject* root) {
  std::vector<std::string> faults;
  std::vector<engine::GameObject*> widgets = Widgets(root);
  for (size_t i = 0; i < widgets.size(); ++i) {
    for (size_t j = i + 1; j < widgets.size(); ++j) {
      engine::GameObject* a = widgets[i];
      engine::GameObject* b = widgets[j];
      if (IsAncestor(a, b) || IsAncestor(b, a)) continue;
      float area = OverlapArea(engine::RectTransform::Of(a)->ScreenRect(), engine::RectTransform::Of(b)->ScreenRect());
      if (area > 1) faults.push_back(PathOf(a, root) + " overlaps " + PathOf(b, root));
    }
  }
  return faults;
}

// Texts whose box is not inside the panel's box.
inline std::vector<std::string> OutsidePanel(engine::GameObject* root, engine::GameObject* panel) {
  std::vector<std::string> faults;
  engine::Rect box = engine::RectTransform::Of(panel)->ScreenRect();
  for (engine::Text* text : ShownTexts(panel)) {
    engine::Rect r = engine::RectTransform::Of(text->gameObject())->ScreenRect();
    constexpr float kSlack = 0.5f;
    if (r.x < box.x - kSlack || r.y < box.y - kSlack || r.x + r.width > box.x + box.width + kSlack ||
        r.y + r.height > box.y + box.height + kSlack) {
      faults.push_back(PathOf(text->gameObject(), root) + " reaches outside " + panel->name());
    }
  }
  return faults;
}

// The text's drawn contrast: the most common colour of its box is the background, and the drawn
// pixel closest to the text's own colour is the text (on small sizes a blend, so this errs low).
inline float DrawnContrast(const engine::PixelImage& image, engine::Rect r, engine::Color textColour) {
  std::map<uint32_t, int> counts;
  auto key = [](engine::Color c) {
    auto q = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 31.0f + 0.5f); };
    return q(c.r) << 10 | q(c.g) << 5 | q(c.b);
  };
  engine::Color closest{};
  float closestDistance = 1e9f;
  std::map<uint32_t, engine::Color> sample;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      engine::Color c = image.AtScreenPoint({static_cast<float>(x), static_cast<float>(y)});
      uint32_t k = key(c);
      ++counts[k];
      sample.emplace(k, c);
      float d = std::abs(c.r - textColour.r) + std::abs(c.g - textColour.g) + std::abs(c.b - textColour.b);
      if (d < closestDistance) {
        closestDistance = d;
        closest = c;
      }
    }
  }
  if (counts.empty()) return 0;
  auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
  return Contrast(sample[most->first], closest);
}

// Texts drawn at less than the contrast against what lies behind them.
inline std::vector<std::string> LowContrast(engine::GameObject* root, const engine::PixelImage& image,
                                            float minimum = 4.5f) {
  std::vector<std::string> faults;
  for (engine::Text* text : ShownTexts(root)) {
    engine::Rect r = engine::RectTransform::Of(text->gameObject())->ScreenRect();
    float ratio = DrawnContrast(image, r, text->color());
    if (ratio < minimum) {
      std::ostringstream line;
      line << PathOf(text->gameObject(), root) << " (\"" << text->PlainText() << "\") contrast " << ratio;
      faults.push_back(line.str());
    }
  }
  return faults;
}

inline std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += "\n  " + l;
  return all;
}

// Every check on the screen under root as drawn in image, its texts held to the panel (none:
// not held); empty when the screen reads well.
inline std::string Faults(engine::GameObject* root, engine::GameObject* panel, const engine::PixelImage& image) {
  std::vector<std::string> all = Overlaps(root);
  if (panel) {
    for (std::string& line : OutsidePanel(root, panel)) all.push_back(std::move(line));
  }
  for (std::string& line : LowContrast(root, image)) all.push_back(std::move(line));
  return Lines(all);
}

}  // namespace screen_check
