/*
 * Fills numbered placeholders in a pattern with texts or numbers and reports a malformed pattern
 * as nullopt. Parse first splits the whole pattern into one literal string and a list of slots,
 * each holding the offset in that literal where its argument belongs. Fill then weaves literal and
 * arguments together, asking a small writer function for each argument, which is the only point
 * where Format and FormatNumbers differ. Uses runs the same Parse, so it judges braces and indices
 * by the same rules.
 */
#include "engine/util/TextFormat.h"

#include <charconv>
#include <vector>

#include "engine/util/DeviceCulture.h"

namespace engine {
namespace {

// Alignments must lie strictly between minus this and this, which also lets Fill negate one
// without overflow.
constexpr int kMaxAlignment = 1'000'000;

// The format is a view into the pattern, so a Placeholder must not outlive the pattern's text.
struct Placeholder {
  int index = 0;
  int alignment = 0;  // > 0 pads on the left, < 0 on the right
  std::string_view format;  // what follows ':', empty without one
};

bool ReadInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The number must take up the whole text: "2x" parses as 2 but stops before the end, so it is
  // refused.
  return ec == std::errc() && ptr == end;
}

// "index[,alignment][:format]" without the braces; the format part may hold no brace.
std::optional<Placeholder> ReadPlaceholder(std::string_view body) {
  // The colon is looked for first, so a comma in the format part is not taken for an alignment:
  // "0:0,0" has index 0, no alignment and the format "0,0".
  const size_t colon = body.find(':');
  std::string_view head = body.substr(0, colon);
  size_t comma = head.find(',');
  Placeholder p;
  if (colon != std::string_view::npos) p.format = body.substr(colon + 1);
  std::string_view index = head.substr(0, comma);
  while (!index.empty() && index.back() == ' ') index.remove_suffix(1);
  // Blanks after the index were stripped above, but a leading one makes ReadInt fail. The test for
  // '-' also refuses "-0", which would otherwise read as 0.
  if (index.empty() || index.front() == '-' || !ReadInt(index, p.index)) return std::nullopt;
  if (comma == std::string_view::npos) return p;
  std::string_view alignment = head.substr(comma + 1);
  while (!alignment.empty() && alignment.front() == ' ') alignment.remove_prefix(1);
  while (!alignment.empty() && alignment.back() == ' ') alignment.remove_suffix(1);
  if (!ReadInt(alignment, p.alignment)) return std::nullopt;
  // A translated "{0,999999999}" must not ask for a gigabyte of blanks.
  if (p.alignment <= -kMaxAlignment || p.alignment >= kMaxAlignment) return std::nullopt;
  return p;
}

// Splits the pattern into literal text and placeholders; false on a malformed pattern.
bool Parse(std::string_view pattern, std::string& literal, std::vector<std::pair<size_t, Placeholder>>& slots) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
    if (c == '}') {
      if (!doubled) return false;
      literal += '}';
      ++i;
    } else if (c != '{') {
      literal += c;
    } else if (doubled) {
      literal += '{';
      ++i;
    } else {
      // The next brace of either kind must be the closing one, so "{0{1}" fails here instead of
      // nesting.
      size_t close = pattern.find_first_of("{}", i + 1);
      if (close == std::string_view::npos || pattern[close] != '}') return false;
      std::optional<Placeholder> p = ReadPlaceholder(pattern.substr(i + 1, close - i - 1));
      if (!p) return false;
      // Only the offset is stored: "a{0}b{1}" gives the literal "ab" with slots at 1 and 2.
      slots.emplace_back(literal.size(), *p);
      i = close;
    }
  }
  return true;
}

// Fills the placeholders with what `write` gives for (index, format); nullopt on a bad pattern
// or a writer that gives nothing.
template <class Write>
std::optional<std::string> Fill(std::string_view pattern, size_t argumentCount, Write write) {
  std::string literal;
  std::vector<std::pair<size_t, Placeholder>> slots;
  if (!Parse(pattern, literal, slots)) return std::nullopt;
  std::string out;
  size_t copied = 0;
  for (const auto& [at, p] : slots) {
    if (p.index >= static_cast<int>(argumentCount)) return std::nullopt;
    // Copies the literal text between the previous slot and this one; nothing is copied when two
    // placeholders touch.
    out.append(literal, copied, at - copied);
    copied = at;
    std::optional<std::string> arg = write(static_cast<size_t>(p.index), p.format);
    if (!arg) return std::nullopt;
    size_t width = static_cast<size_t>(p.alignment < 0 ? -p.alignment : p.alignment);
    // The subtraction is unsigned, so an argument as wide as the field or wider must take the 0
    // branch; it is then written in full, not cut.
    size_t pad = width > arg->size() ? width - arg->size() : 0;
    if (p.alignment > 0) out.append(pad, ' ');
    out.append(*arg);
    if (p.alignment < 0) out.append(pad, ' ');
  }
  out.append(literal, copied);
  return out;
}

// A custom numeric format of digits and one point: "0.0" one decimal always, "0.##" up to two.
std::optional<std::string> FormatNumber(double value, std::string_view format) {
  if (format.empty()) return DeviceCulture::FormatNumber(value, 15);
  const size_t point = format.find('.');
  std::string_view decimals = point == std::string_view::npos ? std::string_view{} : format.substr(point + 1);
  std::string_view whole = format.substr(0, point);
  auto digits = [](std::string_view part) {
    return part.find_first_not_of("0#") == std::string_view::npos;
  };
  // A second point ends up in `decimals` and is refused here, as is any other character but '0'
  // and '#'.
  if (!digits(whole) || !digits(decimals)) return std::nullopt;
  const int most = static_cast<int>(decimals.size());
  // The last '0' sets the minimum: "0.0#" gives most 2 and least 1, "0.##" gives most 2 and least
  // 0.
  const int least = static_cast<int>(decimals.find_last_of('0') + 1);  // npos + 1 is 0
  std::string text = DeviceCulture::FormatNumber(value, most);
  const size_t separator = text.find(DeviceCulture::DecimalSeparator());
  int have = separator == std::string::npos ? 0 : static_cast<int>(text.size() - separator - 1);
  // With "0.0", a text of "2" has no separator, so one is added and the loop appends a zero. With
  // "0.##" least is 0 and "2" stays as it is.
  if (have < least && separator == std::string::npos) text += DeviceCulture::DecimalSeparator();
  for (; have < least; ++have) text += '0';
  return text;
}

}  // namespace

std::optional<std::string> TextFormat::Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  return Fill(pattern, args.size(), [&](size_t index, std::string_view) -> std::optional<std::string> {
    return std::string(args.begin()[index]);
  });
}

std::optional<std::string> TextFormat::FormatNumbers(std::string_view pattern, std::initializer_list<double> args) {
  return Fill(pattern, args.size(), [&](size_t index, std::string_view format) {
    return FormatNumber(args.begin()[index], format);
  });
}

bool TextFormat::Uses(std::string_view pattern, int index, int argumentCount) {
  std::string literal;
  std::vector<std::pair<size_t, Placeholder>> slots;
  if (!Parse(pattern, literal, slots)) return false;
  bool found = false;
  // The loop goes on after a match because a later index may still be out of range: "{1} {5}" with
  // two arguments gives false even for index 1.
  for (const auto& slot : slots) {
    if (slot.second.index >= argumentCount) return false;
    found = found || slot.second.index == index;
  }
  return found;
}

}  // namespace engine
