/*
 * Reads the piece kinds from JSON and turns them into engine templates that build the pieces. Load
 * and LoadText both parse and pass on to Read, which fills the entries, layers, art and glyphs and
 * ends with Reindex, the step that prepares lookup by type and the flying and spawn orders. One
 * process-wide table sits behind Shared; Default hands it out and registers its templates when the
 * engine lacks them. Templates and ordered lists point into the table, so a change of its entries
 * must be followed by Reindex and RegisterTemplates.
 */
#include "board/PieceKindTable.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "board/BallLook.h"
#include "board/BoardArt.h"
#include "board/JokerBall.h"
#include "board/GoalIds.h"
#include "data/FlatJson.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/Assets.h"
#include "board/ConstantsGame.h"

namespace {

using Node = FlatJson::Node;

// Member readers: what a missing member or one of the wrong type falls back to.
std::string Text(const std::optional<Node>& it) {
  // Missing, of another type and empty all look the same to the caller, which is why later code
  // tests for an empty string to mean "not given".
  return it && it->is_string() ? std::string(it->text()) : std::string();
}
std::string Text(const Node& j, const char* key) { return Text(j.Find(key)); }

engine::Color ReadColor(const std::optional<Node>& it, engine::Color fallback) {
  // All or nothing: three members, or four of which one is a string, give the whole fallback and
  // not a partly read colour.
  if (!it || !it->is_array() || it->size() != 4) return fallback;
  std::vector<Node> c = it->Elements();
  for (const Node& n : c) {
    if (!n.is_number()) return fallback;
  }
  return {c[0].number<float>(), c[1].number<float>(), c[2].number<float>(), c[3].number<float>()};
}

template <class T>
T Value(const std::optional<Node>& it, T fallback) {
  // The JSON type has to fit: a bool member written as 1 gives the fallback, and so does an int
  // member written as 2.5.
  if (!it) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->boolean() : fallback;
  } else {
    return it->is_number_integer() ? it->template number<T>() : fallback;
  }
}
template <class T>
T Value(const Node& j, const char* key, T fallback) {
  return Value(j.Find(key), fallback);
}

// The members of a kind entry, by slot; the behaviour flags follow from kFlags on, in the order
// of BallManagerFlags().
enum KindMember : size_t {
  // The order must match kKindMemberNames entry for entry, since a member's slot is its position
  // in that list. Add a new member before kFlags here and at the same position there.
  kType, kTemplate, kFragment, kCol, kCurBallColor, kSprite, kBallIcon, kIgnoreBallColorForIcon, kGlyph,
  kValueText, kPlayerLayers, kLayerImages, kBallValueAmount, kHitByNeighbour, kHitsNoNeighbour,
  kHitsNeighboursOnStop, kHitByElement, kDailyQuest, kGoal, kKeepsLayers, kGoalCountedByElement, kAnyBall,
  kGoalOfItsColour, kLayer, kFlyingTarget, kFlyingOrder, kSpawnOrder, kSpawnAt, kSpawnChance, kSpawnForce, kSpawnMax,
  kSpawnCap, kSpawnUntilOnBoard, kPowerUp, kTakesLinkColour, kBoostersSkip, kDooberToGoal, kGoalIcon, kWallCell,
  kStaticCell, kSwapsWith, kTimings, kCountsAs, kGrouped, kWeeklyQuest, kFliesOwnCollectible,
  kSquashedWhenStuck, kCountShownInLink, kFlags
};
// Sized by kFlags, so one name too many does not compile, while a missing one would leave an empty
// name at the end.
constexpr std::string_view kKindMemberNames[kFlags] = {
    "Type",           "template",        "fragment",     "Col",          "CurBallColor",
    "sprite",         "ballIcon",        "ignoreBallColorForIcon",       "glyph",
    "valueText",      "playerLayers",    "layerImages",  "ballValueAmount", "hitByNeighbour",
    "hitsNoNeighbour", "hitsNeighboursOnStop", "hitByElement", "dailyQuest", "goal", "keepsLayers",
    "goalCountedByElement", "anyBall", "goalOfItsColour", "layer", "flyingTarget", "flyingOrder", "spawnOrder",
    "spawnAt", "spawnChance", "spawnForce", "spawnMax", "spawnCap", "spawnUntilOnBoard", "powerUp", "takesLinkColour",
    "boostersSkip", "dooberToGoal", "goalIcon", "wallCell", "staticCell", "swapsWith", "timings", "countsAs",
    "grouped", "weeklyQuest", "fliesOwnCollectible", "squashedWhenStuck", "countShownInLink"};

// The slot of a kind entry's member by its name; past the slots for a name the table does not read.
// Each entry has about 15 members and the table reads 60: looking each one up by name walked every
// member 32 times per entry. The names sit in a small open hash table on their length and three of
// their characters, so a name mostly costs one comparison.
size_t KindMemberSlot(std::string_view name) {
  static constexpr size_t kNone = static_cast<size_t>(-1);
  static constexpr size_t kBuckets = 128;  // over twice the names, so probes stay short
  struct Named {
    std::string_view name;
    size_t slot = kNone;
  };
  auto bucketOf = [](std::string_view n) -> size_t {
    // The reads below need at least one character.
    if (n.empty()) return 0;
    auto at = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(n[i])); };
    // For "Col" this is 3 * 31 + 67 * 7 + 111 + 108 * 3 = 997, and 997 % 128 gives bucket 101.
    return (n.size() * 31 + at(0) * 7 + at(n.size() / 2) + at(n.size() - 1) * 3) % kBuckets;
  };
  // Built once, on the first call. It views the names instead of copying them, which works because
  // both name lists are static as well.
  static const std::array<Named, kBuckets> table = [&] {
    std::array<Named, kBuckets> named{};
    auto add = [&](std::string_view n, size_t slot) {
      // A taken bucket sends the entry on to the next free one, wrapping from 127 to 0.
      size_t b = bucketOf(n);
      while (named[b].slot != kNone) b = (b + 1) % kBuckets;
      named[b] = {n, slot};
    };
    for (size_t i = 0; i < std::size(kKindMemberNames); ++i) add(kKindMemberNames[i], i);
    const auto& flags = PieceKindTable::BallManagerFlags();
    for (size_t i = 0; i < flags.size(); ++i) add(flags[i].name, kFlags + i);
    return named;
  }();
  // Takes the same steps as the insertion, so a listed name is met before the first empty bucket.
  // With 60 names in 128 buckets there are always empty ones, and they end the search for a name
  // that is not listed.
  for (size_t b = bucketOf(name); table[b].slot != kNone; b = (b + 1) % kBuckets) {
    if (table[b].name == name) return table[b].slot;
  }
  return kNone;
}

std::optional<PlayerType> KindNamed(std::string_view name) {
  // Goes through the type values in turn and wants an exact match, case included.
  for (int v = kPlayerTypeFirst; v <= kPlayerTypeLast; ++v) {
    if (PlayerTypeName(static_cast<PlayerType>(v)) == name) return static_cast<PlayerType>(v);
  }
  return std::nullopt;
}

// A list of kind names; an unknown name is left out with the given log line.
std::vector<PlayerType> KindList(const std::optional<Node>& it, const std::string& unknown) {
  std::vector<PlayerType> kinds;
  if (!it || !it->is_array()) return kinds;
  for (const Node& name : it->Elements()) {
    // An element that is not a string is treated like an unknown name, and the rest of the list is
    // still read.
    std::optional<PlayerType> t = name.is_string() ? KindNamed(name.text()) : std::nullopt;
    if (t) {
      kinds.push_back(*t);
    } else {
      engine::Log::Error(unknown);
    }
  }
  return kinds;
}

// Child object that starts hidden.
engine::GameObject* HiddenChild(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* child = engine::GameObject::Create(name, parent);
  child->SetActive(false);
  return child;
}

engine::GameObject* BuildPiece(const PieceKind& kind, const std::vector<std::string>& glyphs,
                               engine::GameObject* parent) {
  // Sets up the object in the order its parts need: the BallManager first, then its fields and
  // child objects, and BallLook::Dress at the end, when the colour, sprite, layers and glyph it
  // may draw on are in place.
  engine::GameObject* go = engine::GameObject::Create(kind.templateName, parent);
  go->SetLayer(ConstantsGame::BallLayer);
  go->AddComponent<engine::SphereCollider>(PieceKindTable::kPickRadius);
  BallManager* ball = go->AddComponent<BallManager>();
  const auto& fields = PieceKindTable::BallManagerFlags();
  // Flags and fields are paired by position. The second bound covers a kind whose flag list is
  // shorter than the field list, which then keeps BallManager's own defaults for the rest.
  for (size_t i = 0; i < fields.size() && i < kind.flags.size(); ++i) ball->*fields[i].member = kind.flags[i];
  ball->CurBallColor = kind.CurBallColor;
  ball->SetBallColor(kind.Col);
  ball->SetSprite(kind.sprite);
  ball->ballIcon = kind.ballIcon;
  ball->ignoreBallColorForIcon = kind.ignoreBallColorForIcon;
  ball->playerLayers = kind.playerLayers;
  ball->hasValueText = kind.valueText;
  ball->ChangeValueAmount(kind.ballValueAmount);
  // Read has limited the count to between 0 and 8.
  for (int i = 0; i < kind.layerImages; ++i) {
    ball->layersImages.push_back(HiddenChild(go, "Layer_" + std::to_string(i)));
  }
  if (kind.glyph) {
    ball->SetColorblindGlyph(HiddenChild(go, "Glyph"));
    ball->ColorblindGlyphs = glyphs;
  }
  // Only the joker gets these overlays; JokerBall::BallSelected shows one of them at a time.
  if (kind.Type == PlayerType::Joker) {
    JokerBall* joker = go->AddComponent<JokerBall>();
    joker->b = HiddenChild(go, "b");
    joker->r = HiddenChild(go, "r");
    joker->g = HiddenChild(go, "g");
    joker->p = HiddenChild(go, "p");
    joker->y = HiddenChild(go, "y");
  }
  BallLook::Dress(ball);
  return go;
}

// A template without behaviour; with a look, it carries its picture. The name and the look are
// Default()'s table's own, which lives as long as the process: the template refers to them
// instead of keeping copies.
void RegisterPlain(const std::string& name, const BoardArt::Look* look = nullptr) {
  // Kinds without a fragment and tables without a cell template arrive here with an empty name.
  if (name.empty()) return;
  // The template keeps this address, so a temporary string must not be passed in.
  const std::string* named = &name;
  engine::Objects::RegisterTemplate(name, [named, look](engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(*named, parent);
    if (look) BoardArt::Add(go, *look);
    return go;
  });
}

// "art": {"BallContainer": {"sprite": "cell_bg", "Col": [r, g, b, a], "order": 0, "scale": 0.94}, ...}
std::vector<std::pair<std::string, BoardArt::Look>> ReadArt(const Node& doc) {
  std::vector<std::pair<std::string, BoardArt::Look>> art;
  std::optional<Node> it = doc.Find("art");
  if (!it || !it->is_object()) return art;
  for (auto& [templ, entry] : it->Items()) {
    if (!entry.is_object()) continue;
    BoardArt::Look look{Text(entry, "sprite"), ReadColor(entry.Find("Col"), engine::Color::White()),
                        Value<int>(entry, "order", BoardArt::kCellOrder), 1};
    // Value takes whole numbers only and would turn down a scale such as 0.94, so the scale is
    // read by hand; without one the look keeps the 1 set above.
    std::optional<Node> scale = entry.Find("scale");
    if (scale && scale->is_number()) look.scale = scale->number<float>();
    art.emplace_back(templ, std::move(look));
  }
  return art;
}

}  // namespace

const std::vector<PieceKindTable::FlagField>& PieceKindTable::BallManagerFlags() {
  // The position in this list ties three things together: the member slot kFlags + i,
  // kind.flags[i] and the BallManager field. The last value applies when an entry leaves the flag
  // out, so EffectByBoosters and ShowSplash are then on and the others off.
  static const std::vector<FlagField> fields = {
      {"CanBeLinked", &BallManager::CanBeLinked, false},
      {"CanPlaceBoostersOnIt", &BallManager::CanPlaceBoostersOnIt, false},
      {"EffectByBoosters", &BallManager::EffectByBoosters, true},
      {"StopOnBoosters", &BallManager::StopOnBoosters, false},
      {"StopHint", &BallManager::StopHint, false},
      {"StopColorSwitch", &BallManager::StopColorSwitch, false},
      {"ShowFrag", &BallManager::ShowFrag, false},
      {"ShowSplash", &BallManager::ShowSplash, true},
      {"DotFall", &BallManager::DotFall, false},
      {"isStuck", &BallManager::isStuck, false},
      {"StopStartTouch", &BallManager::StopStartTouch, false},
      {"isColorBall", &BallManager::isColorBall, false},
  };
  return fields;
}

bool PieceKindTable::Load(std::string_view asset) {
  // A missing asset returns before Read, so the table keeps what it held.
  std::optional<std::string> text = engine::Assets::ReadText(asset);
  if (!text) {
    engine::Log::Error("Kind table '" + std::string(asset) + "' not found");
    return false;
  }
  // The document keeps the text read instead of a copy of it.
  FlatJson parsed;
  bool isJson = parsed.ParseOwned(std::move(*text));
  return Read(parsed, isJson, asset);
}

bool PieceKindTable::LoadText(std::string_view text, std::string_view label) {
  FlatJson parsed;
  bool isJson = parsed.Parse(text);
  return Read(parsed, isJson, label);
}

bool PieceKindTable::Read(const FlatJson& parsed, bool isJson, std::string_view label) {
  std::string where = "Kind table '" + std::string(label) + "': ";
  // Root is asked for members only when the text parsed.
  std::optional<Node> kinds = isJson ? parsed.Root().Find("kinds") : std::nullopt;
  if (!kinds || !kinds->is_array()) {
    engine::Log::Error(where + "not a JSON object with a list of kinds");
    return false;
  }
  const Node doc = parsed.Root();
  // The checks above leave the earlier contents in place; from here on they are replaced.
  kinds_.clear();
  cellTemplate_ = Text(doc, "cell");
  layers_.clear();
  if (std::optional<Node> layers = doc.Find("layers"); layers && layers->is_object()) {
    for (auto& [field, value] : layers->Items()) {
      if (value.is_string()) layers_.emplace_back(field, value.text());
    }
  }
  art_ = ReadArt(doc);
  glyphs_.clear();
  if (std::optional<Node> glyphs = doc.Find("glyphs"); glyphs && glyphs->is_array()) {
    // A glyph that is not a string still takes its place, as an empty one, so the glyphs after it
    // keep their index.
    for (const Node& g : glyphs->Elements()) glyphs_.emplace_back(g.is_string() ? g.text() : std::string_view());
  }
  // Slots 0 to 47 are the named members and 48 to 59 the twelve flags, the same numbers
  // KindMemberSlot returns.
  const size_t memberCount = kFlags + BallManagerFlags().size();
  std::vector<std::optional<Node>> members;
  for (const Node& k : kinds->Elements()) {
    // Emptied for each entry, or a member that this kind leaves out would keep the value of the
    // kind before it.
    members.assign(memberCount, std::nullopt);
    k.FindEach(KindMemberSlot, members);
    // -100 marks a Type that is missing or not a whole number, so the check below rejects it
    // together with numbers that are no type. One such entry fails the whole load.
    int type = k.is_object() ? Value<int>(members[kType], -100) : -100;
    if (!IsPlayerTypeValue(type)) {
      engine::Log::Error(where + "an entry without a valid Type");
      return false;
    }
    PieceKind kind;
    kind.Type = static_cast<PlayerType>(type);
    kind.templateName = Text(members[kTemplate]);
    kind.fragmentName = Text(members[kFragment]);
    kind.Col = ReadColor(members[kCol], engine::Color::White());
    int color = Value<int>(members[kCurBallColor], 0);
    kind.CurBallColor = IsPlayerColorValue(color) ? static_cast<PlayerColor>(color) : PlayerColor::Original;
    kind.sprite = Text(members[kSprite]);
    kind.ballIcon = Text(members[kBallIcon]);
    kind.ignoreBallColorForIcon = Value<bool>(members[kIgnoreBallColorForIcon], false);
    kind.glyph = Value<bool>(members[kGlyph], false);
    kind.valueText = Value<bool>(members[kValueText], false);
    kind.playerLayers = Value<int>(members[kPlayerLayers], 1);
    // Limited because BuildPiece makes a child object per image: 12 becomes 8 and -1 becomes 0.
    kind.layerImages = std::clamp(Value<int>(members[kLayerImages], 0), 0, 8);
    kind.ballValueAmount = Value<int>(members[kBallValueAmount], 0);
    const auto& flags = BallManagerFlags();
    kind.flags.reserve(flags.size());
    for (size_t i = 0; i < flags.size(); ++i) {
      // Pushed for every field, given or not, so that the list stays in step with
      // BallManagerFlags().
      kind.flags.push_back(Value<bool>(members[kFlags + i], flags[i].defaultValue));
    }
    kind.hitByNeighbour = Value<bool>(members[kHitByNeighbour], false);
    kind.hitsNoNeighbour = Value<bool>(members[kHitsNoNeighbour], false);
    kind.hitsNeighboursOnStop = Value<bool>(members[kHitsNeighboursOnStop], false);
    kind.hitByElement = Value<bool>(members[kHitByElement], false);
    kind.dailyQuest = Value<int>(members[kDailyQuest], 0);
    if (std::string goal = Text(members[kGoal]); !goal.empty()) {
      // A name already known gives back its existing place, so several kinds can share a goal.
      // When the places run out, the kind is still added, only without a goal.
      kind.goal = GoalIds::Add(goal);
      if (!kind.goal) engine::Log::Error(where + PlayerTypeName(kind.Type) + ": no room for its goal counter '" + goal + "'");
    }
    kind.keepsLayers = KindList(members[kKeepsLayers], where + PlayerTypeName(kind.Type) + " keeps an unknown layer kind");
    kind.swapsWith = KindList(members[kSwapsWith], where + PlayerTypeName(kind.Type) + " swaps with an unknown kind");
    if (const std::optional<Node>& it = members[kTimings]; it && it->is_object()) {
      for (auto& [name, value] : it->Items()) {
        // A timing of another type is logged and dropped; asking for it later through Timing gives
        // 0.
        if (value.is_number()) {
          kind.timings.emplace_back(name, value.number<float>());
        } else {
          engine::Log::Error(where + PlayerTypeName(kind.Type) + ": timing '" + name + "' is not a number");
        }
      }
    }
    if (std::string other = Text(members[kCountsAs]); !other.empty()) {
      // An unknown name leaves countsAs empty and does not fail the load.
      kind.countsAs = KindNamed(other);
      if (!kind.countsAs) {
        engine::Log::Error(where + PlayerTypeName(kind.Type) + " counts as an unknown kind '" + other + "'");
      }
    }
    kind.grouped = Value<bool>(members[kGrouped], false);
    kind.weeklyQuest = Value<int>(members[kWeeklyQuest], 0);
    kind.fliesOwnCollectible = Value<bool>(members[kFliesOwnCollectible], false);
    kind.squashedWhenStuck = Value<bool>(members[kSquashedWhenStuck], false);
    kind.countShownInLink = Value<bool>(members[kCountShownInLink], false);
    kind.goalCountedByElement = Value<bool>(members[kGoalCountedByElement], false);
    kind.anyBall = Value<bool>(members[kAnyBall], false);
    kind.goalOfItsColour = Value<bool>(members[kGoalOfItsColour], false);
    kind.layer = Value<bool>(members[kLayer], false);
    kind.powerUp = Value<bool>(members[kPowerUp], false);
    kind.takesLinkColour = Value<bool>(members[kTakesLinkColour], false);
    kind.boostersSkip = Value<bool>(members[kBoostersSkip], false);
    kind.dooberToGoal = Value<bool>(members[kDooberToGoal], false);
    kind.goalIcon = Text(members[kGoalIcon]);
    kind.wallCell = Value<bool>(members[kWallCell], false);
    kind.staticCell = Value<bool>(members[kStaticCell], false);
    // 0 keeps the kind out of the flying target list that Reindex builds; spawnOrder works the
    // same way for the spawn list.
    kind.flyingOrder = Value<int>(members[kFlyingOrder], 0);
    if (std::string rule = Text(members[kFlyingTarget]); !rule.empty()) {
      using FT = PieceKind::FlyingTarget;
      // A missing rule leaves the field's default without a word, while an unknown one becomes
      // None and is logged.
      kind.flyingTarget = rule == "first" ? FT::First : rule == "nextTo" ? FT::NextTo : rule == "layer" ? FT::Layer : FT::None;
      if (kind.flyingTarget == FT::None) {
        engine::Log::Error(where + PlayerTypeName(kind.Type) + ": no flying target rule '" + rule + "'");
      }
    }
    kind.spawnOrder = Value<int>(members[kSpawnOrder], 0);
    // Every value but "edge", a missing one included, means the top, and nothing is logged.
    kind.spawnAt = Text(members[kSpawnAt]) == "edge" ? PieceKind::SpawnAt::Edge : PieceKind::SpawnAt::Top;
    kind.spawnChance = Value<int>(members[kSpawnChance], 0);
    kind.spawnForce = Text(members[kSpawnForce]);
    kind.spawnMax = Text(members[kSpawnMax]);
    kind.spawnCap = Value<int>(members[kSpawnCap], 4);
    kind.spawnUntilOnBoard = Value<int>(members[kSpawnUntilOnBoard], 0);
    // RegisterTemplates skips layer kinds, so only the others need a name to be built under; one
    // without it fails the load.
    if (kind.templateName.empty() && !kind.layer) {
      engine::Log::Error(where + PlayerTypeName(kind.Type) + " has no template name");
      return false;
    }
    kinds_.push_back(std::move(kind));
  }
  // Has to wait for the last push_back: the ordered lists hold pointers into kinds_, and a growing
  // vector would move the entries away from them.
  Reindex();
  return true;
}

float PieceKind::Timing(std::string_view name) const {
  // Matches the exact name; a miss is not remembered, so every further request for it logs again.
  for (const auto& [n, value] : timings) {
    if (n == name) return value;
  }
  engine::Log::Error("Kind table: " + PlayerTypeName(Type) + " has no timing '" + std::string(name) + "'");
  return 0;
}

void PieceKind::ReadTimings(std::initializer_list<std::pair<std::string_view, float*>> fields) const {
  // Each listed field is written, with 0 for a missing timing, so a value set before the call does
  // not survive as a default.
  for (const auto& [name, field] : fields) *field = Timing(name);
}

void PieceKindTable::Reindex() {
  // Everything rebuilt here depends on where the entries sit in kinds_, so this must follow each
  // insertion, removal or reload before anyone calls Find or uses the ordered lists.
  index_.fill(-1);
  for (size_t i = 0; i < kinds_.size(); ++i) {
    // Shifted by one, as in Find, so that a type of -1 lands in slot 0 and a type of 5 in slot 6.
    int slot = static_cast<int>(kinds_[i].Type) + 1;
    // The first entry of a kind listed twice holds.
    if (index_[static_cast<size_t>(slot)] < 0) index_[static_cast<size_t>(slot)] = static_cast<int>(i);
  }
  // Collects the kinds whose order is above 0, lowest first. The Find test leaves out later
  // repeats of a type and reads index_, so the index has to be complete before this runs. Entries
  // with orders 2, 0, 1, 2 come out as the third, first and fourth, because the stable sort keeps
  // table order between equals.
  auto ordered = [this](int PieceKind::*order) {
    std::vector<const PieceKind*> list;
    for (const PieceKind& k : kinds_) {
      if (k.*order > 0 && Find(k.Type) == &k) list.push_back(&k);
    }
    std::stable_sort(list.begin(), list.end(), [order](const PieceKind* a, const PieceKind* b) { return a->*order < b->*order; });
    return list;
  };
  flyingTargets_ = ordered(&PieceKind::flyingOrder);
  spawned_ = ordered(&PieceKind::spawnOrder);
}

const PieceKind* PieceKindTable::OfColour(PlayerColor color) const {
  // Original is also what Read gives a kind without a valid colour, so it cannot pick out one
  // kind.
  if (color == PlayerColor::Original) return nullptr;
  for (const PieceKind& k : kinds_) {
    if (IsColorKind(k.Type) && k.CurBallColor == color) return &k;
  }
  return nullptr;
}

const PieceKind* PieceKindTable::Find(PlayerType type) const {
  int slot = static_cast<int>(type) + 1;
  // A type beyond the index gives null, just like one the table does not list. A pointer that is
  // returned stays good only until entries are added, removed or reloaded.
  if (slot < 0 || slot >= static_cast<int>(index_.size())) return nullptr;
  int i = index_[static_cast<size_t>(slot)];
  return i < 0 ? nullptr : &kinds_[static_cast<size_t>(i)];
}

std::string PieceKindTable::LayerTemplate(std::string_view field) const {
  for (const auto& [name, templ] : layers_) {
    if (name == field) return templ;
  }
  // An unknown field gives an empty name and no log line.
  return {};
}

void PieceKindTable::RegisterTemplates() const {
  // Only Default()'s table registers, and it lives as long as the process: the templates build
  // from its kinds and glyphs in place instead of keeping copies.
  for (const PieceKind& kind : kinds_) {
    if (kind.layer) continue;
    // Points at the entry inside kinds_, so once that vector has moved its entries the templates
    // must be registered again.
    const PieceKind* entry = &kind;
    const std::vector<std::string>* glyphs = &glyphs_;
    engine::Objects::RegisterTemplate(kind.templateName, [entry, glyphs](engine::GameObject* parent) {
      return BuildPiece(*entry, *glyphs, parent);
    });
    RegisterPlain(kind.fragmentName);
  }
  // Without an art entry FindArt gives null and the template builds a bare object.
  RegisterPlain(cellTemplate_, FindArt(cellTemplate_));
  for (const auto& layer : layers_) RegisterPlain(layer.second, FindArt(layer.second));
}

const BoardArt::Look* PieceKindTable::FindArt(std::string_view templateName) const {
  for (const auto& [name, look] : art_) {
    if (name == templateName) return &look;
  }
  return nullptr;
}

std::optional<BoardArt::Look> PieceKindTable::ArtOf(std::string_view templateName) const {
  const BoardArt::Look* look = FindArt(templateName);
  // Hands out a copy, so the caller's look does not depend on the table staying as it is.
  return look ? std::optional<BoardArt::Look>(*look) : std::nullopt;
}

std::vector<PlayerPrefabMeta> PieceKindTable::PrefabMetas() const {
  std::vector<PlayerPrefabMeta> metas;
  for (const PieceKind& k : kinds_) {
    // Layer kinds are left out, so positions in this list need not match those in the table.
    if (!k.layer) metas.push_back({k.Type, k.templateName, k.fragmentName, k.Col});
  }
  return metas;
}

PieceKindTable& PieceKindTable::Shared() {
  // The load is tried once, on the first call; later calls return the same table whatever came of
  // it.
  static PieceKindTable table = [] {
    PieceKindTable t;
    t.Load();
    return t;
  }();
  return table;
}

const PieceKindTable& PieceKindTable::Default() {
  const PieceKindTable& table = Shared();
  // Templates are the engine's; register them again should it have forgotten them.
  if (!table.kinds_.empty() && !engine::Objects::HasTemplate(table.kinds_.front().templateName)) {
    table.RegisterTemplates();
  }
  return table;
}

const PieceKind& PieceKindTable::FactsOf(PlayerType type) {
  // Returned for a type the table does not list, so callers can read a kind's facts without a null
  // check and get the PieceKind defaults.
  static const PieceKind kNone;
  const PieceKind* kind = Default().Find(type);
  return kind ? *kind : kNone;
}

bool PieceKindTable::AddToDefault(std::string_view entry) {
  PieceKindTable added;
  // Parsed in a table of its own, so a faulty entry leaves the shared kinds as they were. Two
  // objects joined by a comma would parse too, which is what the size check turns away.
  if (!added.LoadText("{\"kinds\": [" + std::string(entry) + "]}", "added kind") || added.kinds_.size() != 1) {
    engine::Log::Error("Kind table: the added entry is not one kind");
    return false;
  }
  PieceKindTable& table = Shared();
  // An older entry of the same type has to go first: Reindex lets the first of two hold, so the
  // new one at the end would not be found.
  RemoveFromDefault(added.kinds_.front().Type);
  table.kinds_.push_back(std::move(added.kinds_.front()));
  table.Reindex();
  // The templates refer to the entries, which may have moved.
  table.RegisterTemplates();
  return true;
}

void PieceKindTable::RemoveFromDefault(PlayerType type) {
  PieceKindTable& table = Shared();
  const PieceKind* kind = table.Find(type);
  if (!kind) return;
  // Its template, made after, is a plain object: nothing may refer to the entry once it is gone.
  std::string name = kind->templateName;
  // Erases repeated entries of the type as well. The pointer in kind is no longer valid after
  // this, which is why the name was copied first.
  std::erase_if(table.kinds_, [type](const PieceKind& k) { return k.Type == type; });
  table.Reindex();
  // The entries behind the removed one have moved up, so the remaining kinds are registered with
  // their new addresses.
  table.RegisterTemplates();
  if (!name.empty()) {
    // Captures the name by value, since the entry that held it no longer exists.
    engine::Objects::RegisterTemplate(name, [name](engine::GameObject* parent) {
      return engine::GameObject::Create(name, parent);
    });
  }
}
