#include "engine/util/TextFormat.h"

#include <charconv>
#include <vector>

namespace engine {
namespace {

constexpr int kMaxAlignment = 1'000'000;

struct Placeholder {
  int index = 0;
  int alignment = 0;  // > 0 pads on the left, < 0 on the right
};

bool ReadInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "index[,alignment][:format]" without the braces; the format part may hold no brace.
std::optional<Placeholder> ReadPlaceholder(std::string_view body) {
  std::string_view head = body.substr(0, body.find(':'));
  size_t comma = head.find(',');
  Placeholder p;
  std::string_view index = head.substr(0, comma);
  while (!index.empty() && index.back() == ' ') index.remove_suffix(1);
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
      size_t close = pattern.find_first_of("{}", i + 1);
      if (close == std::string_view::npos || pattern[close] != '}') return false;
      std::optional<Placeholder> p = ReadPlaceholder(pattern.substr(i + 1, close - i - 1));
      if (!p) return false;
      slots.emplace_back(literal.size(), *p);
      i = close;
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> TextFormat::Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string literal;
  std::vector<std::pair<size_t, Placeholder>> slots;
  if (!Parse(pattern, literal, slots)) return std::nullopt;
  std::string out;
  size_t copied = 0;
  for (const auto& [at, p] : slots) {
    if (p.index >= static_cast<int>(args.size())) return std::nullopt;
    out.append(literal, copied, at - copied);
    copied = at;
    std::string_view arg = args.begin()[p.index];
    size_t width = static_cast<size_t>(p.alignment < 0 ? -p.alignment : p.alignment);
    size_t pad = width > arg.size() ? width - arg.size() : 0;
    if (p.alignment > 0) out.append(pad, ' ');
    out.append(arg);
    if (p.alignment < 0) out.append(pad, ' ');
  }
  out.append(literal, copied);
  return out;
}

bool TextFormat::Uses(std::string_view pattern, int index, int argumentCount) {
  std::string literal;
  std::vector<std::pair<size_t, Placeholder>> slots;
  if (!Parse(pattern, literal, slots)) return false;
  bool found = false;
  for (const auto& slot : slots) {
    if (slot.second.index >= argumentCount) return false;
    found = found || slot.second.index == index;
  }
  return found;
}

}  // namespace engine
