/*
 * Turns a JSON level definition into a LevelInfo and back into text. Load refuses oversized files,
 * reads the rest and hands the text to FromText, which parses it, fills the fields through
 * MemberReader, validates the result and only then returns it. MemberReader and the Read overloads
 * call each other for nested lists and tiles, and an error text gains the entry number and member
 * name on its way back up. ToText walks the same field visitors with MemberWriter, so both
 * directions share one list of names.
 */
#include "level/LevelLoader.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <limits>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/ABTestManager.h"
#include "data/FlatJson.h"
#include "engine/core/Log.h"
#include "engine/present/Assets.h"

namespace {

using nlohmann::json;
// Definitions are read through the flat reader (every level start reads one); written through
// nlohmann's document.
using Node = FlatJson::Node;

// Applies to each list of a definition, colours included; the largest board, 20 x 20, needs 400
// entries.
constexpr size_t kMaxLayerTiles = 4096;

bool IsInt32(const Node& j) {
  if (!j.is_number_integer()) return false;
  // Unsigned values are compared as uint64_t, because 18446744073709551615 converted to int64_t
  // would become -1 and pass the range test below.
  if (j.is_number_unsigned()) return j.number<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  int64_t v = j.number<int64_t>();
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// Each reader returns an empty text on success, else what is wrong with the value.
std::string Read(const Node& j, int32_t& out) {
  if (!IsInt32(j)) return "is not a 32-bit whole number";
  int32_t v = j.number<int32_t>();
  // Accepts -9999 to 9999; on refusal the caller's value stays as it was.
  if (v > LevelLoader::kMaxCount || v < -LevelLoader::kMaxCount) {
    return std::to_string(v) + " is past the bound of " + std::to_string(LevelLoader::kMaxCount);
  }
  out = v;
  return {};
}

std::string Read(const Node& j, bool& out) {
  if (!j.is_boolean()) return "is not true or false";
  out = j.boolean();
  return {};
}

// The number is checked by valid before the cast, so an undefined enumerator is never stored.
// kMaxCount is not applied here.
template <class Enum>
std::string ReadEnum(const Node& j, Enum& out, bool (*valid)(int64_t), std::string_view what) {
  if (!IsInt32(j)) return "is not a whole number";
  int32_t v = j.number<int32_t>();
  if (!valid(v)) return std::to_string(v) + " is not a " + std::string(what);
  out = static_cast<Enum>(v);
  return {};
}

bool IsTileTypeValue(int64_t v) { return v == 0 || v == 1; }
bool IsDifficultyValue(int64_t v) { return v >= 0 && v <= 2; }

std::string Read(const Node& j, PlayerType& out) { return ReadEnum(j, out, IsPlayerTypeValue, "piece kind"); }
std::string Read(const Node& j, PlayerColor& out) { return ReadEnum(j, out, IsPlayerColorValue, "colour"); }
std::string Read(const Node& j, PlayerDirection& out) {
  return ReadEnum(j, out, IsPlayerDirectionValue, "direction");
}
std::string Read(const Node& j, TileType& out) { return ReadEnum(j, out, IsTileTypeValue, "tile type"); }
std::string Read(const Node& j, LevelDifficulty& out) {
  return ReadEnum(j, out, IsDifficultyValue, "difficulty");
}

// Declared ahead because MemberReader calls them from a template: argument-dependent lookup does
// not search this unnamed namespace for types declared outside it.
std::string Read(const Node& j, TileData& out);
template <class T>
std::string Read(const Node& j, std::vector<T>& out);

// Reads the members of an object through a field visitor; missing and null members keep
// their defaults, unknown members are ignored.
struct MemberReader {
  const Node& object;
  // Read by the caller after the walk, so the visitor must work on this very object and not on a
  // copy.
  std::string error;

  template <class T>
  void operator()(const char* name, T& member) {
    // The first problem wins: later members are still visited but left alone.
    if (!error.empty()) return;
    std::optional<Node> it = object.Find(name);
    if (!it || it->is_null()) return;
    std::string problem = Read(*it, member);
    // A text as second colour gives "member 'AvailableColors' entry 1: is not a whole number".
    if (!problem.empty()) error = std::string("member '") + name + "' " + problem;
  }
};

std::string Read(const Node& j, TileData& out) {
  if (!j.is_object()) return "is not an object";
  MemberReader reader{j, {}};
  ForEachTileDataField(out, reader);
  return reader.error;
}

template <class T>
std::string Read(const Node& j, std::vector<T>& out) {
  if (!j.is_array()) return "is not a list";
  // Tested before reserve, so an overlong list costs no allocation here.
  if (j.size() > kMaxLayerTiles) return "holds more than " + std::to_string(kMaxLayerTiles) + " entries";
  out.clear();
  out.reserve(j.size());
  size_t i = 0;
  for (const Node& entry : j.Elements()) {
    // Value-initialised, so members a tile leaves out start from their defaults. Unlike a null
    // member, a null entry is not skipped: it goes to Read, which refuses it.
    T item{};
    std::string problem = Read(entry, item);
    if (!problem.empty()) return "entry " + std::to_string(i) + ": " + problem;
    out.push_back(item);
    ++i;
  }
  return {};
}

// What makes a definition unplayable; empty when it can be played.
std::string Validate(const LevelInfo& info) {
  // Missing members pass the reading step, so a definition without usable sizes or colours is
  // caught here.
  auto side = [](int v) { return v >= 1 && v <= LevelLoader::kMaxGridSize; };
  if (!side(info.Grid_Width) || !side(info.Grid_Height)) {
    return "board size " + std::to_string(info.Grid_Width) + "x" + std::to_string(info.Grid_Height) +
           " is outside 1.." + std::to_string(LevelLoader::kMaxGridSize);
  }
  if (info.AvailableColors.empty()) return "AvailableColors is empty";
  for (PlayerType kind : info.AvailableColors) {
    if (!IsColorKind(kind) && kind != PlayerType::Joker) {
      return "AvailableColors holds " + PlayerTypeName(kind) + ", which is neither a colour nor a Joker";
    }
  }
  return {};
}

// Only logs; the level is still loaded. Must run after Validate, which keeps both sides within
// 1..20, so the casts below cannot wrap and cells is at most 400.
void WarnAboutOddities(const LevelInfo& info, std::string_view name) {
  std::string label = "Level '" + std::string(name) + "': ";
  bool hasColour = false;
  for (PlayerType kind : info.AvailableColors) hasColour = hasColour || IsColorKind(kind);
  if (!hasColour) engine::Log::Warning(label + "AvailableColors holds only jokers; they stand in for colours");
  size_t cells = static_cast<size_t>(info.Grid_Width) * static_cast<size_t>(info.Grid_Height);
  if (info.Tiles.size() != cells) {
    engine::Log::Warning(label + "Tiles holds " + std::to_string(info.Tiles.size()) + " tiles for " +
                         std::to_string(cells) + " cells");
  }
  // Waters is compared with the board only when Dots is set.
  if (info.Dots && info.Waters.size() != cells) {
    engine::Log::Warning(label + "Waters holds " + std::to_string(info.Waters.size()) + " tiles for " +
                         std::to_string(cells) + " cells");
  }
}

json Write(int32_t v) { return v; }
json Write(bool v) { return v; }
template <class Enum>
  requires std::is_enum_v<Enum>
json Write(Enum v) {
  // Written as the plain number that ReadEnum expects.
  return static_cast<int32_t>(v);
}

struct MemberWriter {
  json& object;
  template <class T>
  void operator()(const char* name, const T& member) {
    object[name] = Write(member);
  }
  template <class T>
  void operator()(const char* name, const std::vector<T>& list) {
    json array = json::array();
    for (const T& item : list) array.push_back(WriteItem(item));
    object[name] = std::move(array);
  }
  static json WriteItem(PlayerType kind) { return static_cast<int32_t>(kind); }
  static json WriteItem(const TileData& tile) {
    json t = json::object();
    // The temporary writer holds a reference to t, so the members land in t itself.
    ForEachTileDataField(tile, MemberWriter{t});
    return t;
  }
};

}  // namespace

std::string LevelLoader::FormatName(std::string_view pattern, int number) {
  std::string name(pattern);
  size_t at = name.find("{0}");
  // Only the first "{0}" is replaced; a pattern without one comes back unchanged.
  if (at != std::string::npos) name.replace(at, 3, std::to_string(number));
  return name;
}

std::optional<LevelInfo> LevelLoader::LoadClassic(int number) { return Load(FormatName(kClassicTrack, number)); }

std::optional<LevelInfo> LevelLoader::LoadMain(int number) { return Load(FormatName(kMainTrack, number)); }

bool LevelLoader::Exists(std::string_view pattern, int number) {
  std::error_code ec;
  // With the error_code overload a file system failure counts as absent instead of throwing.
  return std::filesystem::is_regular_file(engine::Assets::Path(FormatName(pattern, number) + ".json"), ec);
}

bool LevelLoader::SagaLevelExists(int level) {
  if (level >= ABTestManager::LevelVariations.StartLevel) return Exists(kMainTrack, 1);
  // The test for 1 comes first, so zero and negative levels are refused without a file lookup.
  return level >= 1 && Exists(kClassicTrack, level);
}

std::optional<LevelInfo> LevelLoader::Load(std::string_view name) {
  const std::string file = std::string(name) + ".json";
  // A file of exactly 1048576 bytes still passes. When no size is available, the read below
  // decides.
  if (std::optional<uintmax_t> size = engine::Assets::Size(file); size && *size > kMaxFileBytes) {
    engine::Log::Error("Level '" + std::string(name) + "': the file holds " + std::to_string(*size) +
                       " bytes, more than the " + std::to_string(kMaxFileBytes) + " a definition may");
    return std::nullopt;
  }
  std::optional<std::string> text = engine::Assets::ReadText(file);
  if (!text) {
    engine::Log::Error("Level '" + std::string(name) + "' not found");
    return std::nullopt;
  }
  return FromText(*text, name);
}

std::optional<LevelInfo> LevelLoader::FromText(std::string_view text, std::string_view name) {
  std::string label = "Level '" + std::string(name) + "': ";
  FlatJson document;
  if (!document.Parse(text)) {
    engine::Log::Error(label + "not valid JSON");
    return std::nullopt;
  }
  const Node root = document.Root();
  if (!root.is_object()) {
    engine::Log::Error(label + "not a JSON object");
    return std::nullopt;
  }
  LevelInfo info;
  MemberReader reader{root, {}};
  ForEachLevelInfoField(info, reader);
  // Validate is skipped after a read error, since info is then only partly filled.
  std::string problem = reader.error.empty() ? Validate(info) : reader.error;
  if (!problem.empty()) {
    engine::Log::Error(label + problem);
    return std::nullopt;
  }
  WarnAboutOddities(info, name);
  return info;
}

std::string LevelLoader::ToText(const LevelInfo& info) {
  json document = json::object();
  ForEachLevelInfoField(info, MemberWriter{document});
  // Indents by one space per depth; nlohmann's default object sorts its keys, so members appear
  // alphabetically, not in visitor order.
  return document.dump(1);
}
