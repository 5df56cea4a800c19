#include "board/PieceKindTable.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "board/BallLook.h"
#include "board/BoardArt.h"
#include "board/JokerBall.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/Assets.h"
#include "level/ConstantsGame.h"

namespace {

// The table read into flat nodes through the parser's event interface: every start reads it, and
// the general document (a map and an allocation per value) cost several times the reading itself.
// An object's key given twice holds its last value, as in a parsed document.
class Doc {
  enum class Type : uint8_t { Null, Bool, Int, Unsigned, Float, String, Array, Object, Binary };
  struct Raw {
    Type type = Type::Null;
    uint32_t first = 0, last = 0, next = 0, count = 0;  // children (0: none), then siblings
    int64_t integer = 0;
    double real = 0;
    std::string key;
    std::string text;
  };

 public:
  class Node {
   public:
    Node(const Doc* doc, uint32_t index) : doc_(doc), index_(index) {}
    bool is_string() const { return raw().type == Type::String; }
    bool is_boolean() const { return raw().type == Type::Bool; }
    bool is_number_integer() const { return raw().type == Type::Int || raw().type == Type::Unsigned; }
    bool is_number() const { return is_number_integer() || raw().type == Type::Float; }
    bool is_array() const { return raw().type == Type::Array; }
    bool is_object() const { return raw().type == Type::Object; }
    const std::string& text() const { return raw().text; }
    bool boolean() const { return raw().integer != 0; }
    template <class T>
    T number() const {
      const Raw& r = raw();
      if (r.type == Type::Int) return static_cast<T>(r.integer);
      if (r.type == Type::Unsigned) return static_cast<T>(static_cast<uint64_t>(r.integer));
      return static_cast<T>(r.real);
    }
    size_t size() const { return raw().count; }
    // The member named key (its last value), else none.
    std::optional<Node> Find(std::string_view key) const {
      std::optional<Node> found;
      if (!is_object()) return found;
      for (uint32_t c = raw().first; c != 0; c = doc_->nodes_[c].next) {
        if (doc_->nodes_[c].key == key) found = Node(doc_, c);
      }
      return found;
    }
    std::vector<Node> Elements() const {
      std::vector<Node> out;
      for (uint32_t c = raw().first; c != 0; c = doc_->nodes_[c].next) out.emplace_back(doc_, c);
      return out;
    }
    // An object's members in key order, each key once (its last value).
    std::vector<std::pair<std::string, Node>> Items() const {
      std::vector<std::pair<std::string, Node>> all;
      if (!is_object()) return all;
      for (uint32_t c = raw().first; c != 0; c = doc_->nodes_[c].next) all.emplace_back(doc_->nodes_[c].key, Node(doc_, c));
      std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      std::vector<std::pair<std::string, Node>> unique;
      for (size_t i = 0; i < all.size(); ++i) {
        if (i + 1 < all.size() && all[i + 1].first == all[i].first) continue;
        unique.push_back(std::move(all[i]));
      }
      return unique;
    }

   private:
    const Raw& raw() const { return doc_->nodes_[index_]; }
    const Doc* doc_;
    uint32_t index_;
  };

  // False when the text is not JSON.
  bool Parse(std::string_view text) {
    Handler handler{this};
    Clear(text.size());
    if (PlainReader{text, handler}.Read()) return nodes_.size() > 1;
    // Whatever the plain reader declines (escapes, other text than ASCII, malformed JSON) is read
    // again by nlohmann's parser, which reads it or refuses it as before.
    Clear(text.size());
    return nlohmann::json::sax_parse(text, &handler) && nodes_.size() > 1;
  }
  Node Root() const { return Node(this, 1); }

 private:
  void Clear(size_t textSize) {
    nodes_.clear();
    nodes_.reserve(textSize / 16 + 2);
    nodes_.emplace_back();  // index 0 stands for none
    open_.clear();
  }

  Raw& Add(Type type) {
    uint32_t index = static_cast<uint32_t>(nodes_.size());
    nodes_.emplace_back();
    nodes_.back().type = type;
    if (!open_.empty()) {
      Raw& parent = nodes_[open_.back()];
      if (parent.type == Type::Object) nodes_.back().key = std::move(pendingKey_);
      if (parent.last != 0) {
        nodes_[parent.last].next = index;
      } else {
        parent.first = index;
      }
      parent.last = index;
      ++parent.count;
    }
    if (type == Type::Array || type == Type::Object) open_.push_back(index);
    return nodes_[index];
  }

  // The parser's events; any error ends the reading.
  struct Handler {
    using json = nlohmann::json;
    Doc* doc;
    bool null() { return doc->Add(Type::Null), true; }
    bool boolean(bool value) { return doc->Add(Type::Bool).integer = value ? 1 : 0, true; }
    bool number_integer(json::number_integer_t value) { return doc->Add(Type::Int).integer = value, true; }
    bool number_unsigned(json::number_unsigned_t value) {
      return doc->Add(Type::Unsigned).integer = static_cast<int64_t>(value), true;
    }
    bool number_float(json::number_float_t value, const json::string_t&) {
      return doc->Add(Type::Float).real = value, true;
    }
    bool string(json::string_t& value) { return doc->Add(Type::String).text = std::move(value), true; }
    bool binary(json::binary_t&) { return doc->Add(Type::Binary), true; }
    bool start_object(std::size_t) { return doc->Add(Type::Object), true; }
    bool key(json::string_t& value) { return doc->pendingKey_ = std::move(value), true; }
    bool end_object() { return doc->open_.pop_back(), true; }
    bool start_array(std::size_t) { return doc->Add(Type::Array), true; }
    bool end_array() { return doc->open_.pop_back(), true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
  };

  // The JSON the table is written in, read straight into the same events nlohmann's parser sends:
  // strings of printable ASCII without escapes, numbers converted by the same C functions, and
  // shallow nesting. The general lexer costs about 80 instructions a byte, and every start reads
  // the table. Anything else it declines (false), malformed text included, and leaves to
  // nlohmann's parser, so what is accepted and how it reads stay nlohmann's.
  class PlainReader {
   public:
    PlainReader(std::string_view text, Handler& out) : text_(text), out_(out) {}

    bool Read() {
      SkipSpace();
      if (!Value(0)) return false;
      SkipSpace();
      return at_ == text_.size();
    }

   private:
    static constexpr int kMaxDepth = 32;
    static constexpr size_t kUnknownSize = static_cast<size_t>(-1);  // what nlohmann passes

    bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
    bool Skip(char c) {
      if (!Peek(c)) return false;
      ++at_;
      return true;
    }
    bool PeekDigit() const { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; }
    void SkipDigits() {
      while (PeekDigit()) ++at_;
    }
    void SkipSpace() {
      while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    }
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    bool Value(int depth) {
      if (at_ >= text_.size()) return false;
      switch (text_[at_]) {
        case '{': return depth < kMaxDepth && Object(depth + 1);
        case '[': return depth < kMaxDepth && Array(depth + 1);
        case '"': {
          std::string value;
          return String(value) && out_.string(value);
        }
        case 't': return Literal("true") && out_.boolean(true);
        case 'f': return Literal("false") && out_.boolean(false);
        case 'n': return Literal("null") && out_.null();
        default: return Number();
      }
    }

    bool Object(int depth) {
      ++at_;
      out_.start_object(kUnknownSize);
      SkipSpace();
      if (Skip('}')) return out_.end_object();
      for (;;) {
        SkipSpace();
        std::string key;
        if (!Peek('"') || !String(key)) return false;
        out_.key(key);
        SkipSpace();
        if (!Skip(':')) return false;
        SkipSpace();
        if (!Value(depth)) return false;
        SkipSpace();
        if (Skip('}')) return out_.end_object();
        if (!Skip(',')) return false;
      }
    }

    bool Array(int depth) {
      ++at_;
      out_.start_array(kUnknownSize);
      SkipSpace();
      if (Skip(']')) return out_.end_array();
      for (;;) {
        SkipSpace();
        if (!Value(depth)) return false;
        SkipSpace();
        if (Skip(']')) return out_.end_array();
        if (!Skip(',')) return false;
      }
    }

    bool String(std::string& out) {
      size_t start = ++at_;
      for (; at_ < text_.size(); ++at_) {
        unsigned char c = static_cast<unsigned char>(text_[at_]);
        if (c == '"') {
          out.assign(text_.substr(start, at_++ - start));
          return true;
        }
        if (c == '\\' || c < 0x20 || c >= 0x80) return false;
      }
      return false;
    }

    bool Literal(std::string_view word) {
      if (text_.substr(at_, word.size()) != word) return false;
      at_ += word.size();
      return true;
    }

    // The JSON number grammar, then the conversions nlohmann makes: an integer without a fraction
    // or exponent (declined when it does not fit), else a finite double.
    bool Number() {
      size_t start = at_;
      bool negative = Skip('-');
      if (!PeekDigit()) return false;
      if (!Skip('0')) SkipDigits();
      bool integer = true;
      if (Skip('.')) {
        if (!PeekDigit()) return false;
        SkipDigits();
        integer = false;
      }
      if (Skip('e') || Skip('E')) {
        if (!Skip('+')) Skip('-');
        if (!PeekDigit()) return false;
        SkipDigits();
        integer = false;
      }
      char digits[32];
      size_t length = at_ - start;
      if (length >= sizeof digits) return false;
      text_.copy(digits, length, start);
      digits[length] = '\0';
      char* end = nullptr;
      errno = 0;
      if (integer && negative) {
        long long value = std::strtoll(digits, &end, 10);
        return errno == 0 && end == digits + length && out_.number_integer(value);
      }
      if (integer) {
        unsigned long long value = std::strtoull(digits, &end, 10);
        return errno == 0 && end == digits + length && out_.number_unsigned(value);
      }
      double value = std::strtod(digits, &end);
      std::string raw;
      return end == digits + length && std::isfinite(value) && out_.number_float(value, raw);
    }

    std::string_view text_;
    Handler& out_;
    size_t at_ = 0;
  };

  std::vector<Raw> nodes_;
  std::vector<uint32_t> open_;  // containers being read
  std::string pendingKey_;
};

using Node = Doc::Node;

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
  Doc parsed;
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
