#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BallManager.h"
#include "board/BoardArt.h"
#include "board/PlayerPrefabMeta.h"
#include "board/GoalIds.h"

class FlatJson;

// What the template of one piece kind carries.
struct PieceKind {
  PlayerType Type = PlayerType::Unknown;
  std::string templateName;
  std::string fragmentName;
  engine::Color Col;
  PlayerColor CurBallColor = PlayerColor::Original;
  std::string sprite;
  std::string ballIcon;
  bool ignoreBallColorForIcon = false;
  // The piece carries a colour-blind glyph.
  bool glyph = false;
  // The piece shows its counter as a number.
  bool valueText = false;
  int playerLayers = 1;
  // Art objects, one per layer.
  int layerImages = 0;
  int ballValueAmount = 0;
  // Behaviour flags, in the order of BallManagerFlags().
  std::vector<bool> flags;

  // How the board treats the kind. A removal next to it hits it (through its element).
  bool hitByNeighbour = false;
  // Its own removal hits no neighbour.
  bool hitsNoNeighbour = false;
  // Its removal hits the neighbours even when the piece stops boosters.
  bool hitsNeighboursOnStop = false;
  // A hit goes to its element after the hit's delay instead of removing it.
  bool hitByElement = false;
  // The goal counter its removal lowers (the board counts it), and the daily quest it steps.
  std::optional<GoalId> goal;
  int dailyQuest = 0;
  // Its element lowers its goal (the board leaves it alone at the removal).
  bool goalCountedByElement = false;
  // Its removal also lowers the any-colour goal, and (a joker) the goal of the colour it took.
  bool anyBall = false;
  bool goalOfItsColour = false;
  // A power-up piece (its trigger is on the piece); one that takes the colour of the link it
  // joins (and gives it back when it leaves).
  bool powerUp = false;
  bool takesLinkColour = false;
  // Boosters that recolour, blow up or swap pieces pass it by.
  bool boostersSkip = false;
  // Its removal flies a collectible to its goal while the goal is open; the goal icon its
  // element flies from its piece ("special", "honey", "fossil"; empty: none).
  bool dooberToGoal = false;
  std::string goalIcon;
  // Laid out at build, it makes its cell a wall cell, or a static cell.
  bool wallCell = false;
  bool staticCell = false;
  // A cell layer: no piece, no template; the kind is listed for its goal and flying target.
  bool layer = false;

  // Where a flying boom looks for a target while the kind's goal is open; kinds are tried by
  // flyingOrder (0: never a target).
  enum class FlyingTarget { None, First, NextTo, Layer };
  FlyingTarget flyingTarget = FlyingTarget::None;
  int flyingOrder = 0;

  // How a refill spawns the kind while its goal is open (or the level forces it): kinds are
  // tried by spawnOrder (0: never spawned), on the top row (Top) or anywhere with the edges
  // first (Edge), each try winning spawnChance times in 100; the level's fields spawnForce and
  // spawnMax (spawnCap when the level has none) force it and cap how many stand on the board;
  // spawnUntilOnBoard keeps it coming while fewer stand there and its goal is open.
  enum class SpawnAt { Top, Edge };
  int spawnOrder = 0;
  SpawnAt spawnAt = SpawnAt::Top;
  int spawnChance = 0;
  std::string spawnForce;
  std::string spawnMax;
  int spawnCap = 4;
  int spawnUntilOnBoard = 0;
  // Cell-layer kinds its removal leaves alone.
  std::vector<PlayerType> keepsLayers;
  // The kind a piece of it is once made (a second look of another kind); none: itself.
  std::optional<PlayerType> countsAs;
  // One cell of a multi-cell piece: it shakes as a whole through its group.
  bool grouped = false;
  // The weekly quest its removal steps (0: none).
  int weeklyQuest = 0;
  // Its element flies its collectible to the goal itself.
  bool fliesOwnCollectible = false;
  // A stuck piece that a fall from above squashes (while the level squashes them).
  bool squashedWhenStuck = false;
  // Its counter shows what a release of the link would leave of it.
  bool countShownInLink = false;
  // Kinds its element may swap places with.
  std::vector<PlayerType> swapsWith;
  // Its element's timings by name (seconds, unless its element says otherwise).
  std::vector<std::pair<std::string, float>> timings;

  // A timing its element reads; when the entry lacks it, a log line and 0.
  float Timing(std::string_view name) const;
  // Several timings at once, each into its field.
  void ReadTimings(std::initializer_list<std::pair<std::string_view, float*>> fields) const;
};

// The kind table of the board's templates, read from a JSON asset, and the templates built
// from it (one per kind, its fragment template, the cell template and the cell-layer art).
class PieceKindTable {
 public:
  static constexpr std::string_view kDefaultAsset = "Board/kinds.json";
  // Radius of a piece's pick collider (cells are one unit apart).
  static constexpr float kPickRadius = 0.45f;

  struct FlagField {
    const char* name;
    bool BallManager::* member;
    bool defaultValue;  // as in a new BallManager
  };
  // The behaviour flags a template fixes.
  static const std::vector<FlagField>& BallManagerFlags();

  // False (with a log line) when the asset is missing or malformed.
  bool Load(std::string_view asset = kDefaultAsset);
  bool LoadText(std::string_view text, std::string_view label);

  const PieceKind* Find(PlayerType type) const;
  // The plain colour kind of a colour; null for Original.
  const PieceKind* OfColour(PlayerColor color) const;
  // The kinds a flying boom aims at, and the kinds a refill spawns, each in its order.
  const std::vector<const PieceKind*>& FlyingTargets() const { return flyingTargets_; }
  const std::vector<const PieceKind*>& Spawned() const { return spawned_; }
  const std::vector<PieceKind>& kinds() const { return kinds_; }
  const std::string& cellTemplate() const { return cellTemplate_; }
  // Cell-layer art template by its reference name ("waterPrefab" ...); empty when none.
  std::string LayerTemplate(std::string_view field) const;
  const std::vector<std::string>& glyphSprites() const { return glyphs_; }
  // The picture of the cell or a cell-layer template; none when the table gives it no art.
  std::optional<BoardArt::Look> ArtOf(std::string_view templateName) const;

  // The look entries for the prefab managers.
  std::vector<PlayerPrefabMeta> PrefabMetas() const;

  // The table at kDefaultAsset, loaded and registered once per process.
  static const PieceKindTable& Default();
  // What Default() says of a kind; a kind it lacks has no facts set.
  static const PieceKind& FactsOf(PlayerType type);
  // Adds one kind entry (a JSON object shaped as the asset's entries) to the default table and
  // registers its template, or takes a kind out of it again: a kind the game does not ship. False,
  // with a log line, when the entry cannot be read.
  static bool AddToDefault(std::string_view entry);
  static void RemoveFromDefault(PlayerType type);

 private:
  // Load and LoadText after their parse (isJson false: the text was no JSON).
  bool Read(const FlatJson& parsed, bool isJson, std::string_view label);
  // The art of a template in art_, else null.
  const BoardArt::Look* FindArt(std::string_view templateName) const;
  // Registers every template the table names with the engine; the templates refer to this table.
  void RegisterTemplates() const;
  // The lookups that follow from kinds_: the index and the ordered lists.
  void Reindex();
  static PieceKindTable& Shared();

  std::vector<PieceKind> kinds_;
  std::vector<const PieceKind*> flyingTargets_;
  std::vector<const PieceKind*> spawned_;
  // Position in kinds_ by kind value + 1; -1 for a kind the table lacks.
  std::array<int, kPlayerTypeLast + 2> index_{};
  std::string cellTemplate_;
  std::vector<std::pair<std::string, std::string>> layers_;
  std::vector<std::string> glyphs_;
  std::vector<std::pair<std::string, BoardArt::Look>> art_;
};
