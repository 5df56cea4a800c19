/*
 * Splits marked-up text into runs of one colour each. Runs looks for bracket pairs, and Classify
 * decides whether the text between them is a style tag, a colour tag or plain text. Colour tags
 * push and pop a stack whose top colours the text that follows, while style tags are dropped
 * without effect. Strip joins the run texts, so it removes just what Runs treats as markup.
 */
#include "engine/present/text/RichText.h"

#include <array>
#include <utility>

namespace engine {
namespace {
// The opening size tag is not listed because it carries a number; Classify matches it separately.
constexpr std::array<std::string_view, 9> kStyleTags = {"b", "/b", "i", "/i", "u", "/u", "s", "/s", "/size"};

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", {0, 0, 0}},       {"blue", {0, 0, 1}},          {"green", {0, 1, 0}},      {"orange", {1, 0.5f, 0}},
    {"purple", {0.63f, 0.13f, 0.94f}}, {"red", {1, 0, 0}}, {"white", {1, 1, 1}}, {"yellow", {1, 1, 0}},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts digits and dots only, so tags such as size=+2 or size=50% stay visible as plain text.
bool IsNumber(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789.") == std::string_view::npos;
}

enum class Tag { None, Style, Color, EndColor };

Tag Classify(std::string_view tag, std::optional<Color>& color) {
  if (tag == "/color") return Tag::EndColor;
  if (tag.starts_with("color=")) {
    color = RichText::ParseColor(tag.substr(6));
    return color ? Tag::Color : Tag::None;
  }
  if (tag.starts_with("size=") && IsNumber(tag.substr(5))) return Tag::Style;
  for (std::string_view s : kStyleTags) {
    if (tag == s) return Tag::Style;
  }
  return Tag::None;
}
}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
  // Quotes come off only as a pair; the size check stops a single quote from counting as both
  // ends.
  if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
  for (const auto& [name, color] : kNamedColors) {
    if (value == name) return color;
  }
  return ParseHexColor(value);
}

std::optional<Color> RichText::ParseHexColor(std::string_view hex) {
  if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  std::array<float, 4> channels = {1, 1, 1, 1};
  // Each step reads the two digits after index i, and i / 2 is the channel. "#FF8000" gives 1,
  // 128/255 and 0, and alpha keeps its preset 1.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    int hi = HexDigit(hex[i + 1]);
    int lo = i + 2 < hex.size() ? HexDigit(hex[i + 2]) : -1;
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<RichText::Run> RichText::Runs(std::string_view text) {
  std::vector<Run> runs;
  std::vector<Color> colors;
  auto current = [&]() -> std::optional<Color> {
    return colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
  };
  auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    // Text in an unchanged colour joins the last run, so a<b>b</b>c comes out as one run.
    if (runs.empty() || runs.back().color != current()) runs.push_back({"", current()});
    runs.back().text += piece;
  };
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('<', i);
    size_t close = open == std::string_view::npos ? open : text.find('>', open);
    if (close == std::string_view::npos) {
      append(text.substr(i));
      break;
    }
    append(text.substr(i, open - i));
    std::string_view inside = text.substr(open + 1, close - open - 1);
    // In "1 < 2 <b>x</b>" the first pair spans " 2 <b", so one bracket is kept as text and the
    // scan resumes right after it.
    if (inside.find('<') != std::string_view::npos) {  // a lone '<' before a real tag
      append("<");
      i = open + 1;
      continue;
    }
    std::optional<Color> color;
    Tag tag = Classify(inside, color);
    if (tag == Tag::None) append(text.substr(open, close - open + 1));
    if (tag == Tag::Color) colors.push_back(*color);
    // A closing tag with nothing open is dropped, not shown.
    if (tag == Tag::EndColor && !colors.empty()) colors.pop_back();
    i = close + 1;
  }
  return runs;
}

std::string RichText::Strip(std::string_view text) {
  std::string plain;
  for (const Run& run : Runs(text)) plain += run.text;
  return plain;
}

}  // namespace engine
