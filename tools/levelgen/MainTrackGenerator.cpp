#include "MainTrackGenerator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "level/BoardScene.h"
#include "board/GameBoardManager.h"
#include "data/ABTestManager.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "level/LevelLoader.h"
#include "level/LevelGoal.h"
#include "board/PlayerColor.h"
#include "level/TutorialInGame.h"

namespace {

// The generator's own random source (splitmix64): the same numbers from every compiler and
// library, so a definition is the same wherever it is made again.
class Draws {
 public:
  explicit Draws(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // From low to high, both included.
  int Range(int low, int high) { return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1)); }
  // True with the chance of `permille` in a thousand.
  bool Chance(int permille) { return Range(0, 999) < permille; }

 private:
  uint64_t state_;
};

// A kind of element, the definition from which the track has it, and how a level lays it out.
enum class Layout { PieceCell, WaterTop, CellLayer, Pair2x2, Line4 };

struct KindRule {
  PlayerType kind;
  int from;            // the first definition that may have it (its tutorial's level, if any)
  Layout layout;
  int goalPerTenUnits;  // goal counted per ten units placed (0: no goal field of its own)
  int LevelInfo::*goal;
  bool LevelInfo::*flag;  // the cell-layer goals counted from the board
};

// In the order the track brings them in.
const std::vector<KindRule>& Kinds() {
  static const std::vector<KindRule> kKinds = {
      {PlayerType::Water, 11, Layout::WaterTop, 0, nullptr, &LevelInfo::Water},
      {PlayerType::Pearl, 25, Layout::PieceCell, 10, &LevelInfo::SpecialItem, nullptr},
      {PlayerType::Ice, 36, Layout::CellLayer, 0, nullptr, nullptr},
      {PlayerType::Cloud, 61, Layout::CellLayer, 0, nullptr, &LevelInfo::Cloud},
      {PlayerType::Box, 86, Layout::PieceCell, 10, &LevelInfo::Boxes, nullptr},
      {PlayerType::Wall, 111, Layout::PieceCell, 0, nullptr, nullptr},
      {PlayerType::Box2, 136, Layout::PieceCell, 10, &LevelInfo::Boxes, nullptr},
      {PlayerType::OneSideBlock, 161, Layout::PieceCell, 10, &LevelInfo::OneSideBlock, nullptr},
      {PlayerType::PaintBall, 211, Layout::PieceCell, 0, nullptr, nullptr},
      {PlayerType::Joker, 236, Layout::PieceCell, 10, &LevelInfo::Joker, nullptr},
      {PlayerType::Switch, 261, Layout::CellLayer, 0, nullptr, nullptr},
      {PlayerType::Clover, 311, Layout::PieceCell, 30, &LevelInfo::Hexa, nullptr},
      {PlayerType::Sheep, 336, Layout::PieceCell, 15, &LevelInfo::Pairs, nullptr},
      {PlayerType::Chick, 361, Layout::PieceCell, 10, &LevelInfo::NestingDos, nullptr},
      {PlayerType::Grass, 411, Layout::CellLayer, 0, nullptr, &LevelInfo::Goo},
      {PlayerType::ChickDull, 461, Layout::PieceCell, 10, &LevelInfo::ChicksDull, nullptr},
      {PlayerType::Sponge, 511, Layout::PieceCell, 15, &LevelInfo::Gems, nullptr},
      {PlayerType::Doll, 561, Layout::PieceCell, 16, &LevelInfo::Bugs, nullptr},
      {PlayerType::Tube, 611, Layout::PieceCell, 0, nullptr, nullptr},
      {PlayerType::Bull, 686, Layout::PieceCell, 20, &LevelInfo::Bulls, nullptr},
      {PlayerType::Owl, 761, Layout::PieceCell, 20, &LevelInfo::Owls, nullptr},
      {PlayerType::Oven, 836, Layout::Pair2x2, 100, &LevelInfo::Bread, nullptr},
      {PlayerType::Beehive, 911, Layout::PieceCell, 40, &LevelInfo::Honey, nullptr},
      {PlayerType::Jam, 986, Layout::Pair2x2, 40, &LevelInfo::Jam, nullptr},
      {PlayerType::Log, 1061, Layout::Line4, 10, &LevelInfo::Log, nullptr},
  };
  return kKinds;
}

// A level whose tutorial traces a move, or the flying-bomb tutorial's level (definition 2).
std::optional<TutorialInGame::Entry> TutorialOf(int n) {
  if (n == 2) return TutorialInGame::FlyingBoom();
  return TutorialInGame::ForLevel(n - 1);
}

int& ColourGoal(LevelInfo& info, PlayerType colour) {
  switch (colour) {
    case PlayerType::PlayerBlue:
      return info.b_Balls;
    case PlayerType::PlayerGreen:
      return info.g_Balls;
    case PlayerType::PlayerPurple:
      return info.p_Balls;
    case PlayerType::PlayerRed:
      return info.r_Balls;
    default:
      return info.y_Balls;
  }
}

// The board under construction: both layers, and the cells already taken.
struct Board {
  LevelInfo& info;
  std::set<std::pair<int, int>> taken;     // piece layer
  std::set<std::pair<int, int>> layered;   // cell layer
  std::set<std::pair<int, int>> traced;    // kept free for a tutorial's move

  TileData& Tile(int x, int z) { return info.Tiles[static_cast<size_t>(info.TileIndex(x, z))]; }
  TileData& Water(int x, int z) { return info.Waters[static_cast<size_t>(info.TileIndex(x, z))]; }
  bool Inside(int x, int z) const { return x >= 0 && z >= 0 && x < info.Grid_Width && z < info.Grid_Height; }
  bool FreePiece(int x, int z) const { return Inside(x, z) && !taken.count({x, z}) && !traced.count({x, z}); }
  bool FreeLayer(int x, int z) const { return Inside(x, z) && !layered.count({x, z}); }
  void Put(int x, int z, TileData tile) {
    Tile(x, z) = tile;
    taken.insert({x, z});
  }
  void Lay(int x, int z, TileData tile) {
    info.Dots = true;
    Water(x, z) = tile;
    layered.insert({x, z});
  }
};

TileData TileOf(PlayerType kind, PlayerColor colour = PlayerColor::Original,
              PlayerDirection direction = PlayerDirection::Original, int value = 0, int waterValue = 0) {
  return TileData{TileType::Color, kind, colour, direction, value, waterValue};
}

PlayerDirection Mirrored(PlayerDirection d) {
  if (d == PlayerDirection::Left) return PlayerDirection::Right;
  if (d == PlayerDirection::Right) return PlayerDirection::Left;
  return d;
}

// Lays `units` of one kind, in mirrored pairs where the board allows; returns how many went down.
int Place(Board& b, const KindRule& rule, int units, Draws& draw) {
  const int w = b.info.Grid_Width, h = b.info.Grid_Height;
  const std::vector<PlayerType>& colours = b.info.AvailableColors;
  auto colourOf = [&] { return ColorOfKind(colours[static_cast<size_t>(draw.Range(0, static_cast<int>(colours.size()) - 1))]); };
  int placed = 0;
  std::set<int> bullRows;  // two bulls in one row fight at once
  for (int tries = 0; placed < units && tries < 60; ++tries) {
    int x = draw.Range(0, w - 1), z = draw.Range(1, h - 1);
    const int mx = w - 1 - x;
    const bool pair = mx != x && placed + 2 <= units;
    switch (rule.layout) {
      case Layout::WaterTop: {
        // Water comes from the top rows and floods down as pieces clear under it.
        const int rows = 1 + (units > 2 ? 1 : 0);
        for (int r = 0; r < rows; ++r) {
          for (int cx = 0; cx < w; ++cx) b.Lay(cx, h - 1 - r, TileOf(PlayerType::Water));
        }
        return units;
      }
      case Layout::CellLayer: {
        if (!b.FreeLayer(x, z) || (pair && !b.FreeLayer(mx, z))) continue;
        // A cloud over a traced cell would hide the tutorial's move.
        if (rule.kind == PlayerType::Cloud && (b.traced.count({x, z}) || b.traced.count({mx, z}))) continue;
        const int group = rule.kind == PlayerType::Switch ? 1 + placed / 2 : 0;
        const int spread = rule.kind == PlayerType::Grass ? (draw.Chance(300) ? -1 : 0) : group;
        b.Lay(x, z, TileOf(rule.kind, PlayerColor::Original, PlayerDirection::Original, 0, spread));
        ++placed;
        if (pair) {
          b.Lay(mx, z, TileOf(rule.kind, PlayerColor::Original, PlayerDirection::Original, 0, spread));
          ++placed;
        }
        break;
      }
      case Layout::PieceCell: {
        if (!b.FreePiece(x, z) || (pair && !b.FreePiece(mx, z))) continue;
        if (rule.kind == PlayerType::Bull && (pair || bullRows.count(z))) continue;
        TileData tile = TileOf(rule.kind);
        if (rule.kind == PlayerType::OneSideBlock) tile.DirectionVariation = static_cast<PlayerDirection>(draw.Range(1, 4));
        if (rule.kind == PlayerType::PaintBall) {
          tile.ColorVariation = colourOf();
          tile.TileValue = draw.Range(2, 3);
        }
        if (rule.kind == PlayerType::Clover || rule.kind == PlayerType::Sponge) tile.ColorVariation = colourOf();
        if (rule.kind == PlayerType::Chick) tile.TileValue = draw.Chance(500) ? 2 : 0;
        b.Put(x, z, tile);
        if (rule.kind == PlayerType::Bull) bullRows.insert(z);
        ++placed;
        if (pair) {
          tile.DirectionVariation = Mirrored(tile.DirectionVariation);
          b.Put(mx, z, tile);
          ++placed;
        }
        break;
      }
      case Layout::Pair2x2: {
        if (x + 1 >= w || z - 1 < 0) continue;
        bool free = true;
        for (auto [cx, cz] : {std::pair{x, z}, {x + 1, z}, {x, z - 1}, {x + 1, z - 1}}) free = free && b.FreePiece(cx, cz);
        if (!free) continue;
        for (auto [cx, cz] : {std::pair{x, z}, {x + 1, z}, {x, z - 1}, {x + 1, z - 1}}) b.Put(cx, cz, TileOf(rule.kind));
        ++placed;
        break;
      }
      case Layout::Line4: {
        const bool upright = draw.Chance(500);
        const int len = std::min(4, upright ? h - 1 : w);
        if (len < 3) continue;
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < len; ++i) cells.push_back(upright ? std::pair{x, h - 1 - i} : std::pair{i, z});
        bool free = true;
        for (auto [cx, cz] : cells) free = free && b.FreePiece(cx, cz);
        if (!free) continue;
        for (auto [cx, cz] : cells) {
          b.Put(cx, cz, TileOf(rule.kind, PlayerColor::Original, upright ? PlayerDirection::Up : PlayerDirection::Right));
        }
        ++placed;
        break;
      }
    }
  }
  return placed;
}

// The links a won play should take at the least: a few at the start, more further on.
int MinimumLinks(int n) { return 5 + std::min(n, 500) / 50; }

// Every counted goal half as large again.
void Grow(LevelInfo& info) {
  for (int LevelInfo::*goal : {&LevelInfo::r_Balls, &LevelInfo::g_Balls, &LevelInfo::b_Balls, &LevelInfo::y_Balls,
                               &LevelInfo::p_Balls, &LevelInfo::Any_Balls}) {
    info.*goal += (info.*goal + 1) / 2;
  }
  if (info.r_Balls + info.g_Balls + info.b_Balls + info.y_Balls + info.p_Balls + info.Any_Balls == 0) {
    info.Any_Balls = info.Grid_Width * info.Grid_Height;
  }
}

uint64_t Mix(uint64_t seed, int n, int attempt) {
  Draws d(seed ^ (static_cast<uint64_t>(n) * 0x100000001B3ull) ^ (static_cast<uint64_t>(attempt) << 48));
  return d.Next();
}

}  // namespace

MainTrackGenerator::Band MainTrackGenerator::BandFor(LevelDifficulty difficulty) {
  switch (difficulty) {
    case LevelDifficulty::Hard:
      return {0.55, 0.95};
    case LevelDifficulty::Superhard:
      return {0.70, 1.0};
    default:
      return {0.35, 0.85};
  }
}

std::vector<int> MainTrackGenerator::Trial::WonMovesUsed() const {
  std::vector<int> used;
  for (size_t i = 0; i < won.size(); ++i) {
    if (won[i]) used.push_back(movesUsed[i]);
  }
  std::sort(used.begin(), used.end());
  return used;
}

int MainTrackGenerator::Trial::Wins() const { return static_cast<int>(std::count(won.begin(), won.end(), true)); }

int MainTrackGenerator::Trial::FittingWins(Band band) const {
  int fitting = 0;
  for (size_t i = 0; i < won.size(); ++i) {
    if (won[i] && moves > 0 && band.Holds(static_cast<double>(movesUsed[i]) / moves)) ++fitting;
  }
  return fitting;
}

double MainTrackGenerator::Trial::MedianShare() const {
  std::vector<double> shares;
  for (size_t i = 0; i < won.size(); ++i) {
    if (won[i] && moves > 0) shares.push_back(static_cast<double>(movesUsed[i]) / moves);
  }
  if (shares.empty()) return 1.0;
  std::sort(shares.begin(), shares.end());
  return shares[shares.size() / 2];
}

std::vector<std::pair<int, int>> MainTrackGenerator::TracedCells(int n) {
  std::optional<TutorialInGame::Entry> tutorial = TutorialOf(n);
  return tutorial ? TutorialInGame::PatternCells(*tutorial) : std::vector<std::pair<int, int>>{};
}

LevelDifficulty MainTrackGenerator::DifficultyFor(int n) {
  // The saga plays definition n at level n + 99, and a multiple of five there is never hard.
  if (n <= 1 || (n + 99) % 5 == 0 || TutorialOf(n)) return LevelDifficulty::Normal;
  if (n >= 20 && n % 10 == 0) return LevelDifficulty::Superhard;
  if (n % 10 == 4 || n % 10 == 8) return LevelDifficulty::Hard;
  return LevelDifficulty::Normal;
}

LevelInfo MainTrackGenerator::Layout(int n, uint64_t seed, int attempt) {
  Draws draw(Mix(seed, n, attempt));
  LevelInfo info;
  info.difficulty = DifficultyFor(n);
  // Boards grow with the track, a little either way at random.
  const int side = n < 20 ? 6 : n < 80 ? 7 : n < 300 ? 8 : 9;
  info.Grid_Width = std::clamp(side - draw.Range(0, 1), 5, 9);
  info.Grid_Height = std::clamp(side - draw.Range(0, 1), 5, 9);
  const std::vector<std::pair<int, int>> traced = TracedCells(n);
  for (auto [x, z] : traced) {
    info.Grid_Width = std::max(info.Grid_Width, x + 2);
    info.Grid_Height = std::max(info.Grid_Height, z + 2);
  }
  const size_t cells = static_cast<size_t>(info.Grid_Width * info.Grid_Height);
  // Colours: three at first, four soon, five for most of the track.
  int colourCount = n < 8 ? 3 : n < 40 ? 4 : (draw.Chance(650) ? 5 : 4);
  std::vector<PlayerType> all = {PlayerType::PlayerBlue, PlayerType::PlayerGreen, PlayerType::PlayerPurple,
                                 PlayerType::PlayerRed, PlayerType::PlayerYellow};
  for (int i = 4; i > 0; --i) std::swap(all[static_cast<size_t>(i)], all[static_cast<size_t>(draw.Range(0, i))]);
  info.AvailableColors.assign(all.begin(), all.begin() + colourCount);
  std::sort(info.AvailableColors.begin(), info.AvailableColors.end());
  info.Tiles.assign(cells, TileOf(PlayerType::Random));
  for (TileData& t : info.Tiles) t.TileType = TileType::RandomColor;
  info.Waters.assign(cells, TileOf(PlayerType::Empty));

  Board board{info, {}, {}, {}};
  // A tutorial's traced cells hold one colour: the move the hand shows can be made.
  if (!traced.empty()) {
    const PlayerType colour = info.AvailableColors[static_cast<size_t>(draw.Range(0, colourCount - 1))];
    for (auto [x, z] : traced) {
      board.Tile(x, z) = TileOf(colour);
      board.traced.insert({x, z});
    }
  }

  // The kinds: the newest one while it is new (always on its tutorial's level), and a few
  // earlier ones, more of them further on.
  std::vector<const KindRule*> open;
  for (const KindRule& rule : Kinds()) {
    if (rule.from <= n) open.push_back(&rule);
  }
  std::vector<const KindRule*> chosen;
  if (!open.empty() && n - open.back()->from < 25) chosen.push_back(open.back());
  const int extra = n < 30 ? 0 : std::min(2, 1 + n / 400);
  for (int i = 0; i < extra && !open.empty(); ++i) {
    if (!draw.Chance(700)) continue;
    const KindRule* rule = open[static_cast<size_t>(draw.Range(0, static_cast<int>(open.size()) - 1))];
    if (std::find(chosen.begin(), chosen.end(), rule) == chosen.end()) chosen.push_back(rule);
  }
  const bool hard = info.difficulty != LevelDifficulty::Normal;
  for (const KindRule* rule : chosen) {
    int units = draw.Range(2, 4) + (hard ? 1 : 0);
    if (rule->layout == Layout::Pair2x2 || rule->layout == Layout::Line4) units = draw.Range(1, 2);
    const int placed = Place(board, *rule, units, draw);
    if (placed == 0) continue;
    if (rule->goal) info.*(rule->goal) += std::max(1, placed * rule->goalPerTenUnits / 10);
    if (rule->flag) info.*(rule->flag) = true;
    if (rule->kind == PlayerType::Joker) info.AvailableColors.push_back(PlayerType::Joker);
  }

  // Colour goals: one to three colours, or pieces of any colour, growing with the board and the
  // track (a goal of a board's worth of pieces takes the bot a dozen links).
  const int scale = 100 + (hard ? 30 : 0) + (info.difficulty == LevelDifficulty::Superhard ? 20 : 0);
  const int base = static_cast<int>(cells) * (50 + std::min(n, 800) * 50 / 800) / 100 * scale / 100;
  if (chosen.empty() || draw.Chance(500)) {
    if (draw.Chance(250)) {
      info.Any_Balls = base * 3;
    } else {
      const int goals = draw.Range(1, std::min(3, colourCount));
      for (int i = 0; i < goals; ++i) ColourGoal(info, info.AvailableColors[static_cast<size_t>(i)]) += base;
    }
  }
  info.moves = 60;  // a generous bound until the bot's plays fit it
  return info;
}

MainTrackGenerator::Trial MainTrackGenerator::Play(const LevelInfo& info) {
  Trial trial;
  trial.moves = info.moves;
  for (int seed = 1; seed <= kTrialSeeds; ++seed) {
    engine::App app({.virtualTime = true, .fps = 60, .dataFolder = {}});
    ABTestManager::ResetConfigs();
    // The main track's switches, as its level choice sets them.
    ::DotsConfig& dots = ABTestManager::DotsConfig;
    dots.DotsLevels = dots.SquareConnect = dots.Boom1Ball = dots.BoxHint = true;
    engine::Random::InitState(seed);
    GameBoardManager* board = BoardScene::Build(info);
    AutoplayBot* bot = board->gameObject()->AddComponent<AutoplayBot>();
    app.StepUntil([bot] { return bot->finished(); }, 3600);
    const LevelGoal* goal = LevelGoal::Instance();
    trial.won.push_back(bot->finished() && bot->result() == "won");
    trial.movesUsed.push_back(goal ? goal->movesUsed : 0);
  }
  ABTestManager::ResetConfigs();
  return trial;
}

MainTrackGenerator::Made MainTrackGenerator::Make(int n, uint64_t seed) {
  Made best;
  int bestScore = -1;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    LevelInfo info = Layout(n, seed, attempt);
    const Band band = BandFor(info.difficulty);
    // The moves that let the most plays win inside the band, nearest the band's middle.
    std::vector<int> used = Play(info).WonMovesUsed();
    if (static_cast<int>(used.size()) < kWinsNeeded) continue;
    // A level won in a handful of links teaches nothing: its goals grow until it takes more.
    for (int grow = 0; grow < 4 && used[used.size() / 2] < MinimumLinks(n); ++grow) {
      Grow(info);
      used = Play(info).WonMovesUsed();
      if (static_cast<int>(used.size()) < kWinsNeeded) break;
    }
    if (static_cast<int>(used.size()) < kWinsNeeded || used[used.size() / 2] < MinimumLinks(n)) continue;
    const double middle = (band.low + band.high) / 2;
    int bestMoves = 0, bestFit = -1;
    double bestGap = 1e9;
    for (int moves = std::max(MinimumLinks(n), used.front()); moves <= std::min(60, used.back() * 3); ++moves) {
      int fit = 0;
      for (int u : used) fit += u <= moves && band.Holds(static_cast<double>(u) / moves);
      const double gap = std::abs(static_cast<double>(used[used.size() / 2]) / moves - middle);
      if (fit > bestFit || (fit == bestFit && gap < bestGap)) {
        bestFit = fit;
        bestGap = gap;
        bestMoves = moves;
      }
    }
    info.moves = bestMoves;
    Trial fitted = Play(info);
    const int score = fitted.FittingWins(band);
    if (score > bestScore) {
      bestScore = score;
      best = {info, fitted, attempt + 1, score >= kWinsNeeded};
    }
    if (score >= kWinsNeeded) return best;
  }
  if (bestScore < 0) {
    // Nothing was won: the last layout with generous moves, for a designer to look at.
    best.info = Layout(n, seed, 0);
    best.trial = Play(best.info);
    best.attempts = kMaxAttempts;
  }
  engine::Log::Warning("[LevelGen] DOTS/" + std::to_string(n) + " fits its band in " + std::to_string(bestScore) +
                       " of " + std::to_string(kTrialSeeds) + " plays after " + std::to_string(kMaxAttempts) +
                       " layouts");
  return best;
}

std::string MainTrackGenerator::Text(const LevelInfo& info) {
  const nlohmann::json full = nlohmann::json::parse(LevelLoader::ToText(info));
  const nlohmann::json newTile = nlohmann::json::parse(LevelLoader::ToText([] {
                                   LevelInfo one;
                                   one.Tiles.push_back(TileData{});
                                   return one;
                                 }()))["Tiles"][0];
  // The members in the order a definition declares them.
  std::vector<std::string> names;
  LevelInfo order = info;
  ForEachLevelInfoField(order, [&names](const char* name, auto&) { names.emplace_back(name); });
  std::string text = "{\n";
  bool first = true;
  for (const std::string& name : names) {
    const nlohmann::json& value = full.at(name);
    text += first ? " " : ",\n ";
    first = false;
    text += nlohmann::json(name).dump() + ": ";
    if (name != "Tiles" && name != "Waters") {
      text += value.dump();
      continue;
    }
    text += "[";
    for (size_t i = 0; i < value.size(); ++i) {
      nlohmann::json tile = nlohmann::json::object();
      for (const auto& [field, v] : value[i].items()) {
        if (v != newTile[field]) tile[field] = v;
      }
      text += (i ? ",\n  " : "\n  ") + tile.dump();
    }
    text += value.empty() ? "]" : "\n ]";
  }
  return text + "\n}\n";
}
