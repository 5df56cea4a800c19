/*
 * Chooses a plain shape and a base colour for a sprite from the words in its name. Words cuts the
 * name into lower-case words, and Of looks each one up in a shape table and a colour table until
 * both have given a match. The tables are constant and no state is kept, so the result depends on
 * the arguments alone. Lookup compares whole words exactly, so new table keys must be lower case
 * and free of separators and digit changes.
 */
#include "engine/window/SpriteLook.h"

#include <cctype>
#include <optional>
#include <utility>

namespace engine {
namespace {

using Shape = SpriteLook::Shape;

constexpr std::pair<std::string_view, Color> kColorWords[] = {
    {"red", {0.90f, 0.22f, 0.21f}},    {"green", {0.30f, 0.75f, 0.32f}}, {"blue", {0.20f, 0.45f, 0.90f}},
    {"yellow", {0.98f, 0.82f, 0.15f}}, {"orange", {0.98f, 0.55f, 0.12f}}, {"purple", {0.60f, 0.30f, 0.80f}},
    {"violet", {0.60f, 0.30f, 0.80f}}, {"pink", {0.95f, 0.45f, 0.70f}},   {"cyan", {0.20f, 0.80f, 0.85f}},
    {"teal", {0.10f, 0.60f, 0.60f}},   {"brown", {0.55f, 0.35f, 0.20f}}, {"white", {1, 1, 1}},
    {"black", {0.08f, 0.08f, 0.08f}},  {"grey", {0.55f, 0.55f, 0.55f}},  {"gray", {0.55f, 0.55f, 0.55f}},
};

constexpr std::pair<std::string_view, Shape> kShapeWords[] = {
    {"ring", Shape::Ring},       {"loop", Shape::Ring},      {"outline", Shape::Ring},  {"halo", Shape::Ring},
    {"circle", Shape::Circle},   {"ball", Shape::Circle},    {"dot", Shape::Circle},    {"piece", Shape::Circle},
    {"orb", Shape::Circle},      {"bubble", Shape::Circle},  {"round", Shape::Circle},  {"cell", Shape::Rect},
    {"tile", Shape::Rect},       {"square", Shape::Rect},    {"board", Shape::Rect},    {"bg", Shape::Rect},
    {"background", Shape::Rect}, {"panel", Shape::Rect},     {"box", Shape::Rect},      {"rect", Shape::Rect},
    {"frame", Shape::Rect},      {"bar", Shape::Rect},       {"button", Shape::Rect},   {"diamond", Shape::Diamond},
    {"gem", Shape::Diamond},     {"rhombus", Shape::Diamond}, {"cross", Shape::Cross},   {"plus", Shape::Cross},
    {"gift", Shape::Gift},       {"present", Shape::Gift},
};

// Decides from the original case whether c begins a new word after prev. A change between digit
// and non-digit counts in both directions, so "2x" splits into 2 and x.
bool StartsWord(char prev, char c, char next) {
  auto up = [](char ch) { return std::isupper(static_cast<unsigned char>(ch)) != 0; };
  auto low = [](char ch) { return std::islower(static_cast<unsigned char>(ch)) != 0; };
  auto digit = [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; };
  if (digit(prev) != digit(c)) return true;
  if (low(prev) && up(c)) return true;
  return up(prev) && up(c) && low(next);  // "UIPanel" -> ui, panel
}

template <class T, size_t N>
std::optional<T> Lookup(const std::pair<std::string_view, T> (&table)[N], const std::string& word) {
  for (const auto& [key, value] : table) {
    if (key == word) return value;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> SpriteLook::Words(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      // A moved-from string has an unspecified value, so it is cleared before it is used again.
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
      continue;
    }
    char next = i + 1 < name.size() ? name[i + 1] : '\0';
    // A non-empty word means the previous character was added to it, so i is at least 1 and name[i
    // - 1] is a letter or digit.
    if (!word.empty() && StartsWord(name[i - 1], c, next)) {
      words.push_back(std::move(word));
      word.clear();
    }
    word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// The first shape word and the first colour word win.
SpriteLook SpriteLook::Of(std::string_view spriteName, Shape fallback) {
  SpriteLook look{fallback, Color::White()};
  bool shapeSet = false, colorSet = false;
  // For "QuestGiftPinkBox", quest matches nothing, gift sets the shape, pink sets the colour, and
  // box is ignored because the shape is already taken.
  for (const std::string& w : Words(spriteName)) {
    if (!shapeSet) {
      if (auto s = Lookup(kShapeWords, w)) look.shape = *s, shapeSet = true;
    }
    if (!colorSet) {
      if (auto c = Lookup(kColorWords, w)) look.color = *c, colorSet = true;
    }
  }
  return look;
}

}  // namespace engine
