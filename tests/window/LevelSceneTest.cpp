/*
 * Builds boards from level files, draws them off screen and compares single pixels with the
 * colours that the sprite table and the tints predict. A test usually builds a level, lets it
 * settle, takes a picture into image_, and samples it at board positions turned into screen
 * points. Expected colours come from the same look-up tables the art uses, so changing a tint
 * moves both sides together, while a wrong sprite, layer order or position shows up. Other tests
 * compare the looks with each other, so that kinds stay distinguishable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "board/BoardArt.h"
#include "level/BoardScene.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "data/ABTestManager.h"
#include "elements/GB_Beetles.h"
#include "elements/GB_Log.h"
#include "elements/GB_Oven.h"
#include "elements/Jam.h"
#include "elements/Log.h"
#include "elements/Oven.h"
#include "engine/input/Screen.h"
#include "engine/util/Random.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/SpriteLook.h"
#include "level/LevelLoader.h"

using namespace engine;

namespace {

// The board side of the real level scene, drawn off screen.
class LevelSceneTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ABTestManager::ResetConfigs();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    WindowTest::TearDown();
  }

  // The load is checked with EXPECT because a fatal assertion cannot be used in a function that
  // returns a value. A failed load is recorded and gives null, so callers assert on the result
  // before they touch the board.
  GameBoardManager* BuildLevel(const std::string& name) {
    std::optional<LevelInfo> info = LevelLoader::Load(name);
    EXPECT_TRUE(info) << name;
    if (!info) return nullptr;
    GameBoardManager* board = BoardScene::Build(*info);
    StepSeconds(1);  // built, pieces in their cells
    return board;
  }

  // What the window shows for a sprite tinted with a colour.
  static Color Drawn(const std::string& sprite, Color tint) {
    // The tint multiplies the sprite's base colour channel by channel: a base red of 0.5 under a
    // tint of 0.8 is expected as 0.4. The alpha is fixed at 1, so a see-through look needs its own
    // blend, as in IceLook.
    Color base = SpriteLook::Of(sprite, SpriteLook::Shape::Circle).color;
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, 1};
  }
  // A kind that is missing from the table gives the clear colour instead of a crash; tests that
  // depend on the entry assert it themselves.
  static Color PieceLook(PlayerType kind) {
    const PieceKind* k = PieceKindTable::Default().Find(kind);
    return k ? Drawn(k->sprite, k->Col) : Color::Clear();
  }
  static Color CellLook() {
    const PieceKindTable& table = PieceKindTable::Default();
    std::optional<BoardArt::Look> cell = table.ArtOf(table.cellTemplate());
    return cell ? Drawn(cell->sprite, cell->color) : Color::Clear();
  }
  // Samples the last picture taken, not the live window. After the board changes, image_ has to be
  // read again, or the old pixels are compared; the camera, too, must still stand where it stood
  // for that picture.
  Color SeenAt(Vector3 world) { return image_.AtScreenPoint(ScreenOf(world)); }
  static Color LayerLook(const char* field) {
    const PieceKindTable& table = PieceKindTable::Default();
    std::optional<BoardArt::Look> look = table.ArtOf(table.LayerTemplate(field));
    return look ? Drawn(look->sprite, look->color) : Color::Clear();
  }
  // Near the cell's corner: inside its layer, outside the round piece on it.
  Color CornerOf(const GameBoardManager& board, int x, int z) {
    // 0.34 along both axes is about 0.48 from the centre, since 0.34 times the square root of 2 is
    // 0.48. That clears a round piece, yet stays inside the cell.
    return image_.AtScreenPoint(ScreenOf(board.CellCenter(x, z) + Vector3{0.34f, 0, 0.34f}));
  }
  // The ice is see-through: it lies over the plain cell.
  static Color IceLook() {
    // Plain alpha blending of the ice over the cell: with an alpha of 0.5, an ice channel of 0.8
    // over a cell channel of 0.2 is expected as 0.5. Comparing with the ice's own colour would
    // fail, because the cell shows through.
    const PieceKindTable& table = PieceKindTable::Default();
    std::optional<BoardArt::Look> ice = table.ArtOf(table.LayerTemplate("icePrefab"));
    std::optional<BoardArt::Look> cell = table.ArtOf(table.cellTemplate());
    Color i = Drawn(ice->sprite, ice->color), c = Drawn(cell->sprite, cell->color);
    float a = ice->color.a;
    return {i.r * a + c.r * (1 - a), i.g * a + c.g * (1 - a), i.b * a + c.b * (1 - a), 1};
  }
  Color CentreOf(const GameBoardManager& board, int x, int z) {
    return image_.AtScreenPoint(ScreenOf(board.CellCenter(x, z)));
  }
  // Reads the picture and saves it where the window tests keep theirs, for a look by eye.
  void Shoot(const std::string& name) {
    // Refreshes image_ as well as writing the file, so the checks after a Shoot call read the
    // picture just taken. The folder comes from the environment variable; unset or empty, it falls
    // back to one under the system's temporary directory.
    image_ = window.ReadPixels();
    const char* dir = std::getenv("ORBILUNE_SHOTS");
    std::filesystem::path out =
        dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "orbilune-shots";
    std::filesystem::create_directories(out);
    window.Screenshot((out / name).string());
  }
  // What the window shows for the picture BoardArt put on an object.
  static Color LookOf(const GameObject* owner) {
    // Takes the sprite and tint the object has now, so the expected colour follows the art put on
    // this very object. No renderer gives the clear colour.
    const SpriteRenderer* r = BoardArt::Of(owner);
    return r ? Drawn(r->sprite(), r->color()) : Color::Clear();
  }

  // The picture that SeenAt, CornerOf and CentreOf sample. It stays as it was until a test reads
  // the window again.
  PixelImage image_;
};

constexpr PlayerType kColorKinds[] = {PlayerType::PlayerBlue, PlayerType::PlayerGreen, PlayerType::PlayerPurple,
                                      PlayerType::PlayerRed, PlayerType::PlayerYellow};

TEST_F(LevelSceneTest, TheScreenshotShowsEachPieceOfTheLevelInTheColourOfItsKind) {
  for (const char* level : {"DOTS/1", "Fixtures/board7x9", "Fixtures/holes5x5"}) {
    SCOPED_TRACE(level);
    GameBoardManager* board = BuildLevel(level);
    ASSERT_NE(board, nullptr);
    image_ = window.ReadPixels();
    std::map<PlayerType, int> onBoard, seen;
    int pieces = 0;
    for (int x = 0; x < board->GridXSize(); ++x) {
      for (int z = 0; z < board->GridZSize(); ++z) {
        BallManager* piece = board->BallMgrsArr().Get(x, z).Get();
        Color at = SeenAt(board->CellCenter(x, z));
        // An empty cell must show the bare cell, so a stray picture left over a hole or gap fails
        // as well.
        Color expected = piece ? PieceLook(piece->CurBallType) : CellLook();
        EXPECT_TRUE(ColorNear(at, expected, 0.04f)) << x << "," << z;
        if (piece) ++onBoard[piece->CurBallType], ++pieces;
        // The pixel is matched against all five colours, not just the expected one. If one piece
        // passed for two colours, or something else passed for a colour, the tally in seen would
        // rise above onBoard and the comparison after the loops would fail.
        for (PlayerType kind : kColorKinds) seen[kind] += Near(at, PieceLook(kind), 0.04f) ? 1 : 0;
        // Between two cells lies the camera's background, inside a cell around its piece the cell.
        Color gap = SeenAt(board->CellCenter(x, z) + Vector3{0.5f, 0, 0});
        EXPECT_TRUE(ColorNear(gap, Camera::main()->backgroundColor)) << x << "," << z;
        if (piece) {
          EXPECT_TRUE(ColorNear(SeenAt(board->CellCenter(x, z) + Vector3{0.42f, 0, 0.42f}), CellLook()));
        }
      }
    }
    // Without this, a board that came up empty would pass: its cells would look like cells and
    // both tallies would be zero.
    EXPECT_GT(pieces, 0);
    for (PlayerType kind : kColorKinds) EXPECT_EQ(seen[kind], onBoard[kind]) << PlayerTypeName(kind);
    // SetUp runs once per test, not once per level, so the loop rebuilds the starting state by
    // itself: window closed, engine restarted, configs cleared, window opened again. The board
    // pointer of this round must not be used after this.
    window.Close();
    Restart();
    ABTestManager::ResetConfigs();
    ASSERT_TRUE(window.Open("window test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
  }
}

TEST_F(LevelSceneTest, TheFiveColoursLookApartAndStandOutFromTheBoard) {
  for (size_t i = 0; i < std::size(kColorKinds); ++i) {
    EXPECT_FALSE(Near(PieceLook(kColorKinds[i]), CellLook(), 0.15f));
    // Starting at i + 1 compares each pair once and never a colour with itself: ten pairs for five
    // colours.
    for (size_t j = i + 1; j < std::size(kColorKinds); ++j) {
      EXPECT_FALSE(Near(PieceLook(kColorKinds[i]), PieceLook(kColorKinds[j]), 0.15f)) << i << " " << j;
    }
  }
}

TEST_F(LevelSceneTest, AfterAResizeTheWholeBoardIsOnScreen) {
  GameBoardManager* board = BuildLevel("DOTS/1");
  ASSERT_NE(board, nullptr);
  // One window much wider than tall and one much taller than wide, so that the board has to fit by
  // its height in one and by its width in the other.
  for (auto [w, h] : {std::pair{800, 400}, std::pair{300, 900}}) {
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    window.Resize(w, h);
    ASSERT_TRUE(window.PumpEvents());
    // Confirms that the new size has reached the engine before positions are computed; otherwise
    // the screen points below would belong to the old window.
    ASSERT_EQ(Screen::width(), w);
    Step(2);
    image_ = window.ReadPixels();
    for (int x = 0; x < board->GridXSize(); ++x) {
      for (int z = 0; z < board->GridZSize(); ++z) {
        Vector2 s = ScreenOf(board->CellCenter(x, z));
        EXPECT_TRUE(s.x > 0 && s.x < w && s.y > 0 && s.y < h) << x << "," << z;
        BallManager* piece = board->BallMgrsArr().Get(x, z).Get();
        if (piece) {
          EXPECT_TRUE(ColorNear(SeenAt(board->CellCenter(x, z)), PieceLook(piece->CurBallType), 0.04f));
        }
      }
    }
  }
}

TEST_F(LevelSceneTest, EachColourPieceIsDrawnInItsKindsOwnColour) {
  for (PlayerType kind : kColorKinds) {
    const PieceKind* k = PieceKindTable::Default().Find(kind);
    ASSERT_NE(k, nullptr);
    // PieceLook is the sprite's base colour times this tint, so the two agree within 0.01 only if
    // the base is close to white in the channels the tint uses. A coloured base sprite would
    // darken the piece and fail here.
    EXPECT_TRUE(ColorNear(PieceLook(kind), k->Col, 0.01f)) << PlayerTypeName(kind);
  }
}

// The board's own kinds as the window draws them, told apart by shape or colour: no obstacle
// or power-up passes for a sixth colour, none for another.
TEST_F(LevelSceneTest, TheBoardsKindsAreDrawnApartFromEachOther) {
  const PlayerType kinds[] = {PlayerType::PlayerBlue,     PlayerType::PlayerGreen, PlayerType::PlayerPurple,
                              PlayerType::PlayerRed,      PlayerType::PlayerYellow, PlayerType::Joker,
                              PlayerType::RocketItem,     PlayerType::ColorClearItem, PlayerType::FlyingBoom,
                              PlayerType::Boom,           PlayerType::Box,         PlayerType::Wall};
  const Color background{0.05f, 0.05f, 0.2f, 1};
  // No level is built here: the sprites stand alone before a plain background, so any pixel that
  // differs from it belongs to a sprite.
  MakeCamera(background);
  std::vector<Vector3> at;
  for (size_t i = 0; i < std::size(kinds); ++i) {
    const PieceKind* k = PieceKindTable::Default().Find(kinds[i]);
    ASSERT_NE(k, nullptr) << PlayerTypeName(kinds[i]);
    // Three columns, 1.5 apart, filled row by row downwards. Index 4 is column 1 of row 1, at (0,
    // 1.7); index 11 is column 2 of row 3, at (1.5, -1.3). The spacing leaves room between
    // one-unit sprites, so a probe cannot land on a neighbour.
    at.push_back({-1.5f + 1.5f * static_cast<float>(i % 3), 3.2f - 1.5f * static_cast<float>(i / 3), 0});
    MakeSprite(k->sprite, at.back(), k->Col);
  }
  Step();
  image_ = window.ReadPixels();
  // Points of a one-unit sprite that tell circle, ring, square, diamond and cross apart.
  const Vector3 probes[] = {{0, 0, 0}, {0.44f, 0.44f, 0}, {0.3f, 0.3f, 0}, {0.44f, 0, 0}, {0.44f, 0.1f, 0}};
  // What the probes found on one sprite: which points are covered, in the order of probes, and the
  // colour at the first covered one.
  struct Seen {
    std::vector<bool> filled;
    Color color;
  };
  std::vector<Seen> seen;
  for (const Vector3& centre : at) {
    Seen s;
    for (const Vector3& p : probes) {
      Color c = SeenAt(centre + p);
      bool filled = !Near(c, background, 0.02f);
      // The colour is taken while no earlier probe was filled, so a shape that is hollow in the
      // middle gets it from a later point instead of from the background.
      if (filled && s.filled.end() == std::find(s.filled.begin(), s.filled.end(), true)) s.color = c;
      s.filled.push_back(filled);
    }
    seen.push_back(s);
  }
  for (size_t i = 0; i < seen.size(); ++i) {
    for (size_t j = i + 1; j < seen.size(); ++j) {
      // Either difference is enough: two kinds may share a colour if their shapes cover different
      // probes, or share a shape if their colours are more than the tolerance apart. Twelve kinds
      // make 66 pairs.
      bool apart = seen[i].filled != seen[j].filled || !Near(seen[i].color, seen[j].color, 0.15f);
      EXPECT_TRUE(apart) << PlayerTypeName(kinds[i]) << " looks like " << PlayerTypeName(kinds[j]);
    }
  }
}

TEST_F(LevelSceneTest, EveryKindShowsWhereTheLevelPutsIt) {
  // Level 28 of the saga: walls, boxes, tubes and a one-side block among the pieces; ice,
  // water, switches, clouds and grass on the cells.
  GameBoardManager* board = BuildLevel("Levels/28");
  ASSERT_NE(board, nullptr);
  StepSeconds(0.2);  // water and grass art come within a second
  image_ = window.ReadPixels();
  // This variable holds a whole file path, unlike ORBILUNE_SHOTS, which Shoot reads as a folder.
  if (const char* out = std::getenv("ORBILUNE_SHOT")) window.Screenshot(out);
  // One expected sight on the board. corner selects the sampling point: true reads beside the
  // round piece, where a layer beneath it shows; false reads the middle, for pieces and for
  // clouds, which are expected to be in front there.
  struct Where {
    int x, z;
    Color look;
    bool corner;
    const char* what;
  };
  const Where cases[] = {
      {0, 5, IceLook(), true, "ice"},                      {5, 0, IceLook(), true, "ice"},
      {0, 4, LayerLook("waterPrefab"), true, "water"},     {0, 3, LayerLook("switchPrefab"), true, "switch"},
      {5, 2, LayerLook("GooPrefab"), true, "grass"},       {0, 2, LayerLook("cloudPrefab"), false, "cloud"},
      {2, 0, LayerLook("cloudPrefab"), false, "cloud"},    {1, 4, PieceLook(PlayerType::Wall), false, "wall"},
      {2, 3, PieceLook(PlayerType::Box), false, "box"},    {1, 1, PieceLook(PlayerType::Tube), false, "tube"},
      {4, 1, PieceLook(PlayerType::OneSideBlock), false, "one-side block"},
  };
  for (const Where& w : cases) {
    Color seen = w.corner ? CornerOf(*board, w.x, w.z) : CentreOf(*board, w.x, w.z);
    EXPECT_TRUE(ColorNear(seen, w.look, 0.08f)) << w.what << " at " << w.x << "," << w.z;
  }
  // The kinds stand apart from each other.
  EXPECT_FALSE(Near(PieceLook(PlayerType::Tube), PieceLook(PlayerType::OneSideBlock), 0.15f));
  EXPECT_FALSE(Near(PieceLook(PlayerType::Tube), PieceLook(PlayerType::Wall), 0.15f));
}

// Level 40 of the saga: sponges are squares of their colour with a dark mark of their lines,
// paint balls rings of their colour around their points, clovers crosses of their colour.
TEST_F(LevelSceneTest, SpongesPaintBallsAndCloversShowTheirColourShapeAndPoints) {
  // The board is built after seeding, so whatever it draws from Random comes out the same in each
  // run.
  engine::Random::InitState(5);
  GameBoardManager* board = BuildLevel("Levels/40");
  ASSERT_NE(board, nullptr);
  Shoot("specials-40.png");
  const Color cell = CellLook(), mark{0.12f, 0.12f, 0.12f, 1};
  std::map<PlayerType, int> seen;
  int paintBalls = 0;
  for (int x = 0; x < board->GridXSize(); ++x) {
    for (int z = 0; z < board->GridZSize(); ++z) {
      const BallManager* piece = board->BallMgrsArr().Get(x, z).Get();
      if (!piece) continue;
      PlayerType kind = piece->CurBallType;
      if (kind != PlayerType::Sponge && kind != PlayerType::PaintBall && kind != PlayerType::Clover) continue;
      SCOPED_TRACE(::testing::Message() << PlayerTypeName(kind) << " at " << x << "," << z);
      // CurBallType says sponge, paint ball or clover, not which colour it has. The tint is
      // therefore looked up through CurBallColor, by way of the plain piece of that colour.
      const PieceKind* plain = PieceKindTable::Default().Find(KindOfColor(piece->CurBallColor));
      ASSERT_NE(plain, nullptr);
      Color own = Drawn("ball", plain->Col);
      Vector3 c = board->CellCenter(x, z);
      // The corner point lies about 0.42 from the centre, which a square covers but a ring or a
      // cross leaves open. The side point, 0.32 along one axis, falls on the ring.
      Color centre = SeenAt(c), corner = SeenAt(c + Vector3{0.3f, 0, 0.3f}), side = SeenAt(c + Vector3{0.32f, 0, 0});
      if (kind == PlayerType::Sponge) {
        EXPECT_TRUE(ColorNear(corner, own, 0.04f)) << "a square of its colour";
        EXPECT_TRUE(ColorNear(centre, mark, 0.04f)) << "its line mark";
      } else if (kind == PlayerType::PaintBall) {
        EXPECT_TRUE(ColorNear(side, own, 0.04f)) << "a ring of its colour";
        EXPECT_TRUE(ColorNear(corner, cell, 0.04f));
        // The exact colour here depends on which part of the number covers the point, so the
        // ring's own colour is merely ruled out.
        EXPECT_FALSE(ColorNear(centre, own, 0.1f)) << "its points inside the ring";
        ++paintBalls;
      } else {
        EXPECT_TRUE(ColorNear(centre, own, 0.04f)) << "a cross of its colour";
        EXPECT_TRUE(ColorNear(corner, cell, 0.04f));
      }
      ++seen[kind];
    }
  }
  // The loop skips other pieces, so without these three lines a level that lost its specials would
  // pass with nothing checked.
  EXPECT_GE(seen[PlayerType::Sponge], 1);
  EXPECT_GE(seen[PlayerType::PaintBall], 1);
  EXPECT_GE(seen[PlayerType::Clover], 1);
  EXPECT_GE(window.scene()->counts().texts, paintBalls) << "each paint ball shows its points";
}

TEST_F(LevelSceneTest, HivesFossilsOvensAndLogsShowTheirStage) {
  // Level 36: a hive at (2, 6), an oven over (4, 3)-(5, 4), a fossil at (1, 2) with three layers
  // and one at (7, 1) with two, a log from (1, 1) pointing right over three cells.
  GameBoardManager* board = BuildLevel("Levels/36");
  ASSERT_NE(board, nullptr);
  // image_ is read when the lambda is called, not when it is made, so it sees the picture that
  // Shoot takes further down.
  auto at = [&](int x, int z, float dx = 0, float dz = 0) {
    return image_.AtScreenPoint(ScreenOf(board->CellCenter(x, z) + Vector3{dx, 0, dz}));
  };
  auto piece = [&](int x, int z) { return board->BallMgrsArr().Get(x, z).Get(); };
  // The oven's door drops and one loaf is eaten; the log loses its far end.
  GB_Oven& ovens = *board->GBLayer()->Element<GB_Oven>();
  // Both calls feed the same oven, through opposite corners of its block. The first opens the door
  // and the second takes a loaf, so the wait between them matters: the door has to be gone before
  // the loaf can be.
  ovens.GiveBread(piece(4, 3));
  StepSeconds(1.05);
  ovens.GiveBread(piece(5, 4));
  // The middle cell is hit, yet the log is expected to shorten from its far end, at x 3.
  board->GBLayer()->Element<GB_Log>()->HitLog(piece(2, 1));
  StepSeconds(1.2);
  Shoot("obstacles-36.png");

  EXPECT_TRUE(ColorNear(at(2, 6), PieceLook(PlayerType::Beehive), 0.08f)) << "the hive";
  EXPECT_TRUE(ColorNear(at(2, 6, 0.18f, -0.22f), Color{0.98f, 0.62f, 0.08f, 1}, 0.08f)) << "its honey drip";

  // Fossils: one mark per layer left along the lower half.
  auto marks = [&](int x, int z) {
    // Three points in the lower half are compared with the fossil's own body colour, read in its
    // upper half. A point that differs counts as a mark, so a fossil with two layers left gives 2.
    int n = 0;
    for (float dx : {-0.24f, 0.f, 0.24f}) n += Near(at(x, z, dx, -0.16f), at(x, z, 0, 0.25f), 0.05f) ? 0 : 1;
    return n;
  };
  EXPECT_EQ(marks(1, 2), 3);
  EXPECT_EQ(marks(7, 1), 2);

  Oven* oven = piece(4, 3)->GetComponent<Oven>();
  ASSERT_TRUE(oven && oven->isMain);
  EXPECT_FALSE(oven->doorParent) << "the door dropped";
  Color loaf = LookOf(oven->breadPieces[0].Get());
  // The first 0.5 leads from the main cell's centre to the middle of the two-by-two block; the
  // rest is the loaf's place from there. Loaf 0 is thus read at (-0.1, 0.28) from cell (4, 3), and
  // loaf 9 at (1.1, 0.72).
  EXPECT_TRUE(ColorNear(at(4, 3, 0.5f - 0.6f, 0.5f - 0.22f), loaf, 0.08f)) << "loaf 0 still there";
  EXPECT_FALSE(Near(at(4, 3, 0.5f + 0.6f, 0.5f + 0.22f), loaf, 0.08f)) << "loaf 9 eaten";
  EXPECT_TRUE(ColorNear(at(4, 3, 0.5f + 0.85f, 0.5f + 0.85f), LookOf(oven->OvenSprite.Get()), 0.08f)) << "the oven";

  ::Log* log = piece(1, 1)->GetComponent<::Log>();
  ASSERT_TRUE(log && log->isMain);
  // A fatal check, because the lines below index entry 0.
  ASSERT_EQ(log->logsParts.size(), 1u);
  EXPECT_TRUE(ColorNear(at(2, 1), LookOf(log->logsParts[0].Get()), 0.08f)) << "one segment left, slid to x 2";
  EXPECT_FALSE(Near(at(3, 1), LookOf(log->logsParts[0].Get()), 0.08f)) << "the far end went";
  EXPECT_TRUE(ColorNear(at(1, 1), LookOf(log->woodShreder.Get()), 0.08f)) << "the shredder on the main";
}

TEST_F(LevelSceneTest, AJamShelfShowsTheJarsLeftInTheirColours) {
  // Level 34: a shelf over (3, 3)-(4, 4) in a level of blue, red, green and yellow.
  GameBoardManager* board = BuildLevel("Levels/34");
  ASSERT_NE(board, nullptr);
  auto at = [&](int x, int z, float dx, float dz) {
    return image_.AtScreenPoint(ScreenOf(board->CellCenter(x, z) + Vector3{dx, 0, dz}));
  };
  Jam* shelf = board->BallMgrsArr().Get(3, 3).Get()->GetComponent<Jam>();
  ASSERT_TRUE(shelf && shelf->isMain);
  shelf->TakeJar(1);
  StepSeconds(1.2);
  Shoot("obstacles-34.png");
  const Color colours[] = {SpriteLook::Of("blue", SpriteLook::Shape::Circle).color,
                           SpriteLook::Of("red", SpriteLook::Shape::Circle).color,
                           SpriteLook::Of("green", SpriteLook::Shape::Circle).color,
                           SpriteLook::Of("yellow", SpriteLook::Shape::Circle).color};
  for (int slot = 0; slot < 4; ++slot) {
    // Slots run left to right, then up: slot 1 is (0.45, -0.45) from the shelf's middle and slot 2
    // is (-0.45, 0.45). With the 0.5 that leads to the middle, slot 1 is read at (0.95, 0.05) from
    // cell (3, 3). The order of colours must follow the same numbering.
    float dx = slot % 2 == 0 ? -0.45f : 0.45f, dz = slot < 2 ? -0.45f : 0.45f;
    Color seen = at(3, 3, 0.5f + dx, 0.5f + dz);
    if (slot == 1) {
      // The empty slot has to show the shelf behind it, which proves the jar's picture is gone and
      // not merely recoloured.
      EXPECT_TRUE(ColorNear(seen, LookOf(shelf->JamSprite.Get()), 0.08f)) << "the red jar was taken";
    } else {
      EXPECT_TRUE(ColorNear(seen, colours[slot], 0.08f)) << "slot " << slot;
    }
  }
}

}  // namespace

TEST_F(LevelSceneTest, SheepDollsBullsAndOwlsAreDrawnInTheirOwnLooks) {
  // The fixture: a sheep at (1, 3), a bull at (4, 3), a doll at (1, 1) and an owl at (4, 1).
  GameBoardManager* board = BuildLevel("Fixtures/elements6x5");
  ASSERT_NE(board, nullptr);
  auto piece = [&](int x, int z) { return board->BallMgrsArr().Get(x, z).Get(); };
  BallManager* doll = piece(1, 1);
  ASSERT_TRUE(doll && doll->CurBallType == PlayerType::Doll);
  // One hit opens the outer shell: the doll shows its middle colour.
  board->GBLayer()->Element<GB_Beetles>()->DamageBeetle(doll);
  // The picture is taken after this wait; GetBallColor is read later still, so both sides describe
  // the doll after the hit.
  StepSeconds(1.2);
  Shoot("sheep-dolls-bulls-owls.png");
  auto at = [&](int x, int z, float dx = 0, float dz = 0) {
    return image_.AtScreenPoint(ScreenOf(board->CellCenter(x, z) + Vector3{dx, 0, dz}));
  };
  EXPECT_TRUE(ColorNear(at(1, 3), PieceLook(PlayerType::Sheep), 0.08f)) << "the sheep";
  EXPECT_TRUE(ColorNear(at(4, 3), PieceLook(PlayerType::Bull), 0.08f)) << "the bull";
  EXPECT_TRUE(ColorNear(at(4, 1), PieceLook(PlayerType::Owl), 0.08f)) << "the owl";
  // The doll is a ring in its shell's colour with a dark mark on the side it faces (down).
  Color shell = Drawn("doll_ring", doll->GetBallColor());
  bool ringSeen = false;
  // Tries four distances from the centre and needs one match, so the check does not depend on the
  // ring's exact radius.
  for (float dx : {0.2f, 0.24f, 0.28f, 0.32f}) ringSeen = ringSeen || Near(at(1, 1, dx), shell, 0.08f);
  EXPECT_TRUE(ringSeen) << "the doll's ring";
  EXPECT_TRUE(ColorNear(at(1, 1, 0, -0.28f), Color{0.15f, 0.12f, 0.1f, 1}, 0.08f)) << "the doll faces down";
  // The mirrored point rules out a mark that is drawn all round or on both sides, which the check
  // above alone would accept.
  EXPECT_FALSE(Near(at(1, 1, 0, 0.28f), Color{0.15f, 0.12f, 0.1f, 1}, 0.08f)) << "no mark on the other side";
  // The four kinds stand apart from each other and from the kinds they could be taken for.
  const PlayerType kinds[] = {PlayerType::Sheep, PlayerType::Bull, PlayerType::Owl, PlayerType::Joker,
                              PlayerType::Box, PlayerType::Wall, PlayerType::Pearl, PlayerType::Boom};
  // Colours alone are compared here, not shapes, so these eight kinds need different tints even
  // where their outlines differ: 28 pairs.
  for (size_t i = 0; i < std::size(kinds); ++i) {
    for (size_t j = i + 1; j < std::size(kinds); ++j) {
      EXPECT_FALSE(Near(PieceLook(kinds[i]), PieceLook(kinds[j]), 0.1f))
          << PlayerTypeName(kinds[i]) << " looks like " << PlayerTypeName(kinds[j]);
    }
  }
}
