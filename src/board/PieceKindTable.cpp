#include "board/PieceKindTable.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "board/BallLook.h"
#include "board/BoardArt.h"
#include "board/JokerBall.h"
#include "data/FlatJson.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/Assets.h"
#include "level/ConstantsGame.h"

namespace {

using Node = FlatJson::Node;

std::string Text(const Node& j, const char* key) {
  std::optional<Node> it = j.Find(key);
  return it && it->is_string() ? it->text() : std::string();
}

engine::Color ReadColor(const Node& j, const char* key, engine::Color fallback) {
  std::optional<Node> it = j.Find(key);
  if (!it || !it->is_array() || it->size() != 4) return fallback;
  std::vector<Node> c = it->Elements();
  for (const Node& n : c) {
    if (!n.is_number()) return fallback;
  }
  return {c[0].number<float>(), c[1].number<float>(), c[2].number<float>(), c[3].number<float>()};
}

template <class T>
T Value(const Node& j, const char* key, T fallback) {
  std::optional<Node> it = j.Find(key);
  if (!it) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->boolean() : fallback;
  } else {
    return it->is_number_integer() ? it->template number<T>() : fallback;
  }
}

// The goal counters by the names the kind table uses, as kLevelDataGoals lists them.
constexpr const char* kGoalNames[] = {"r_Balls",      "g_Balls", "b_Balls",    "y_Balls",      "p_Balls",  "Any_Balls",
                                      "Boxes",        "Ices",    "SpecialItems", "Water",      "Cloud",    "Chicks",
                                      "ChicksDull",   "OneSideBlock", "Joker", "Switch",       "Hexa",     "Pairs",
                                      "Goo",          "Bugs",    "Gems",       "Owls",         "Bulls",    "Honey",
                                      "Bread",        "Jam",     "Log"};
static_assert(std::size(kGoalNames) == std::size(kLevelDataGoals));

int32_t LevelData::*GoalNamed(const std::string& name) {
  for (size_t i = 0; i < std::size(kGoalNames); ++i) {
    if (name == kGoalNames[i]) return kLevelDataGoals[i];
  }
  return nullptr;
}

std::optional<PlayerType> KindNamed(const std::string& name) {
  for (int v = kPlayerTypeFirst; v <= kPlayerTypeLast; ++v) {
    if (PlayerTypeName(static_cast<PlayerType>(v)) == name) return static_cast<PlayerType>(v);
  }
  return std::nullopt;
}

// Child object that starts hidden.
engine::GameObject* HiddenChild(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* child = engine::GameObject::Create(name, parent);
  child->SetActive(false);
  return child;
}

engine::GameObject* BuildPiece(const PieceKind& kind, const std::vector<std::string>& glyphs,
                               engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(kind.templateName, parent);
  go->SetLayer(ConstantsGame::BallLayer);
  go->AddComponent<engine::SphereCollider>(PieceKindTable::kPickRadius);
  BallManager* ball = go->AddComponent<BallManager>();
  const auto& fields = PieceKindTable::BallManagerFlags();
  for (size_t i = 0; i < fields.size() && i < kind.flags.size(); ++i) ball->*fields[i].member = kind.flags[i];
  ball->CurBallColor = kind.CurBallColor;
  ball->SetBallColor(kind.Col);
  ball->SetSprite(kind.sprite);
  ball->ballIcon = kind.ballIcon;
  ball->ignoreBallColorForIcon = kind.ignoreBallColorForIcon;
  ball->playerLayers = kind.playerLayers;
  ball->hasValueText = kind.valueText;
  ball->ChangeValueAmount(kind.ballValueAmount);
  for (int i = 0; i < kind.layerImages; ++i) {
    ball->layersImages.push_back(HiddenChild(go, "Layer_" + std::to_string(i)));
  }
  if (kind.glyph) {
    ball->SetColorblindGlyph(HiddenChild(go, "Glyph"));
    ball->ColorblindGlyphs = glyphs;
  }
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

// A template without behaviour; with a look, it carries its picture.
void RegisterPlain(const std::string& name, std::optional<BoardArt::Look> look = std::nullopt) {
  if (name.empty()) return;
  engine::Objects::RegisterTemplate(name, [name, look](engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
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
    BoardArt::Look look{Text(entry, "sprite"), ReadColor(entry, "Col", engine::Color::White()),
                        Value<int>(entry, "order", BoardArt::kCellOrder), 1};
    std::optional<Node> scale = entry.Find("scale");
    if (scale && scale->is_number()) look.scale = scale->number<float>();
    art.emplace_back(templ, std::move(look));
  }
  return art;
}

}  // namespace

const std::vector<PieceKindTable::FlagField>& PieceKindTable::BallManagerFlags() {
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
  std::optional<std::string> text = engine::Assets::ReadText(asset);
  if (!text) {
    engine::Log::Error("Kind table '" + std::string(asset) + "' not found");
    return false;
  }
  return LoadText(*text, asset);
}

bool PieceKindTable::LoadText(std::string_view text, std::string_view label) {
  std::string where = "Kind table '" + std::string(label) + "': ";
  FlatJson parsed;
  bool isJson = parsed.Parse(text);
  std::optional<Node> kinds = isJson ? parsed.Root().Find("kinds") : std::nullopt;
  if (!kinds || !kinds->is_array()) {
    engine::Log::Error(where + "not a JSON object with a list of kinds");
    return false;
  }
  const Node doc = parsed.Root();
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
    for (const Node& g : glyphs->Elements()) glyphs_.push_back(g.is_string() ? g.text() : std::string());
  }
  for (const Node& k : kinds->Elements()) {
    int type = k.is_object() ? Value<int>(k, "Type", -100) : -100;
    if (!IsPlayerTypeValue(type)) {
      engine::Log::Error(where + "an entry without a valid Type");
      return false;
    }
    PieceKind kind;
    kind.Type = static_cast<PlayerType>(type);
    kind.templateName = Text(k, "template");
    kind.fragmentName = Text(k, "fragment");
    kind.Col = ReadColor(k, "Col", engine::Color::White());
    int color = Value<int>(k, "CurBallColor", 0);
    kind.CurBallColor = IsPlayerColorValue(color) ? static_cast<PlayerColor>(color) : PlayerColor::Original;
    kind.sprite = Text(k, "sprite");
    kind.ballIcon = Text(k, "ballIcon");
    kind.ignoreBallColorForIcon = Value<bool>(k, "ignoreBallColorForIcon", false);
    kind.glyph = Value<bool>(k, "glyph", false);
    kind.valueText = Value<bool>(k, "valueText", false);
    kind.playerLayers = Value<int>(k, "playerLayers", 1);
    kind.layerImages = std::clamp(Value<int>(k, "layerImages", 0), 0, 8);
    kind.ballValueAmount = Value<int>(k, "ballValueAmount", 0);
    for (const FlagField& f : BallManagerFlags()) kind.flags.push_back(Value<bool>(k, f.name, f.defaultValue));
    kind.hitByNeighbour = Value<bool>(k, "hitByNeighbour", false);
    kind.hitsNoNeighbour = Value<bool>(k, "hitsNoNeighbour", false);
    kind.hitsNeighboursOnStop = Value<bool>(k, "hitsNeighboursOnStop", false);
    kind.hitByElement = Value<bool>(k, "hitByElement", false);
    kind.dailyQuest = Value<int>(k, "dailyQuest", 0);
    if (std::string goal = Text(k, "goal"); !goal.empty()) {
      kind.goal = GoalNamed(goal);
      if (!kind.goal) engine::Log::Error(where + PlayerTypeName(kind.Type) + " names no goal counter '" + goal + "'");
    }
    if (std::optional<Node> it = k.Find("keepsLayers"); it && it->is_array()) {
      for (const Node& layer : it->Elements()) {
        std::optional<PlayerType> t = layer.is_string() ? KindNamed(layer.text()) : std::nullopt;
        if (t) {
          kind.keepsLayers.push_back(*t);
        } else {
          engine::Log::Error(where + PlayerTypeName(kind.Type) + " keeps an unknown layer kind");
        }
      }
    }
    if (kind.templateName.empty()) {
      engine::Log::Error(where + PlayerTypeName(kind.Type) + " has no template name");
      return false;
    }
    kinds_.push_back(std::move(kind));
  }
  index_.fill(-1);
  for (size_t i = 0; i < kinds_.size(); ++i) {
    int slot = static_cast<int>(kinds_[i].Type) + 1;
    // The first entry of a kind listed twice holds.
    if (index_[static_cast<size_t>(slot)] < 0) index_[static_cast<size_t>(slot)] = static_cast<int>(i);
  }
  return true;
}

const PieceKind* PieceKindTable::Find(PlayerType type) const {
  int slot = static_cast<int>(type) + 1;
  if (slot < 0 || slot >= static_cast<int>(index_.size())) return nullptr;
  int i = index_[static_cast<size_t>(slot)];
  return i < 0 ? nullptr : &kinds_[static_cast<size_t>(i)];
}

std::string PieceKindTable::LayerTemplate(std::string_view field) const {
  for (const auto& [name, templ] : layers_) {
    if (name == field) return templ;
  }
  return {};
}

void PieceKindTable::RegisterTemplates() const {
  // Only Default()'s table registers, and it lives as long as the process: the templates build
  // from its kinds and glyphs in place instead of keeping copies.
  for (const PieceKind& kind : kinds_) {
    const PieceKind* entry = &kind;
    const std::vector<std::string>* glyphs = &glyphs_;
    engine::Objects::RegisterTemplate(kind.templateName, [entry, glyphs](engine::GameObject* parent) {
      return BuildPiece(*entry, *glyphs, parent);
    });
    RegisterPlain(kind.fragmentName);
  }
  RegisterPlain(cellTemplate_, ArtOf(cellTemplate_));
  for (const auto& layer : layers_) RegisterPlain(layer.second, ArtOf(layer.second));
}

std::optional<BoardArt::Look> PieceKindTable::ArtOf(std::string_view templateName) const {
  for (const auto& [name, look] : art_) {
    if (name == templateName) return look;
  }
  return std::nullopt;
}

std::vector<PlayerPrefabMeta> PieceKindTable::PrefabMetas() const {
  std::vector<PlayerPrefabMeta> metas;
  for (const PieceKind& k : kinds_) metas.push_back({k.Type, k.templateName, k.fragmentName, k.Col});
  return metas;
}

const PieceKindTable& PieceKindTable::Default() {
  static const PieceKindTable table = [] {
    PieceKindTable t;
    t.Load();
    return t;
  }();
  // Templates are the engine's; register them again should it have forgotten them.
  if (!table.kinds_.empty() && !engine::Objects::HasTemplate(table.kinds_.front().templateName)) {
    table.RegisterTemplates();
  }
  return table;
}
