#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "board/BallLook.h"
#include "board/BallManager.h"
#include "level/BoardScene.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "data/ABTestManager.h"
#include "elements/GB_Box.h"
#include "elements/GB_Goo.h"
#include "elements/GB_Ice.h"
#include "elements/GB_Switch.h"
#include "elements/GB_WeakWall.h"
#include "elements/IceLayer.h"
#include "elements/LayeredStart.h"
#include "elements/MarkLook.h"
#include "elements/Owl.h"
#include "elements/WeakWall.h"
#include "engine/storage/Prefs.h"
#include "level/LevelLoader.h"

using namespace engine;

namespace {

// The settings the board is seen in. Colour-blind players are served by lightness, so in that
// mode two looks must differ in lightness, not only in hue.
struct Mode {
  const char* name;
  bool dark;
  bool colourBlind;
};

// One drawn state: the cell the fixture puts it on.
struct Drawn {
  const char* state;
  int x, z;
};

// The states of one kind (or of kinds a player could take for each other), each pair of which
// must look apart.
struct Kind {
  const char* name;
  std::vector<Drawn> states;
};

// The fixture "Fixtures/looks7x7" after the hits ElementLooksTest::Drive gives it.
const std::vector<Kind> kKinds = {
    {"ice", {{"3 layers", 0, 6}, {"2 layers", 1, 6}, {"1 layer", 2, 6}}},
    {"switch", {{"unlit", 3, 6}, {"lit", 4, 6}}},
    {"grass",
     {{"grass, 2 hits", 0, 5}, {"grass, 1 hit", 1, 5}, {"hay, 2 hits", 2, 5}, {"hay, 1 hit", 3, 5},
      {"grass with a bridge", 5, 5}}},
    {"box", {{"box", 0, 3}, {"two-layer box, 2 left", 1, 3}, {"two-layer box, 1 left", 2, 3}}},
    {"tube", {{"blue piece", 3, 3}, {"tube, 3 hp", 4, 3}, {"tube, 2 hp", 5, 3}, {"tube, 1 hp", 6, 3}}},
    {"one-side block", {{"open right", 0, 2}, {"open up", 1, 2}, {"open down", 2, 2}, {"open left", 3, 2}}},
    {"owl", {{"sleeping", 0, 1}, {"ready", 2, 1}}},
    {"collectibles", {{"egg", 4, 1}, {"fossil", 5, 1}, {"pearl", 6, 1}}},
};

constexpr int kSamples = 19;       // per side of a cell
constexpr float kDifferent = 0.1f;  // in a channel (or in lightness)
constexpr int kApart = 6;          // points that must differ between two looks

float Lightness(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

class ElementLooksTest : public WindowTest, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ABTestManager::ResetConfigs();
    Prefs::SetInt("DARKMODE_ON", GetParam().dark ? 1 : 0);
    Prefs::SetInt("COLORBLIND_ON", GetParam().colourBlind ? 1 : 0);
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    WindowTest::TearDown();
  }

  GameBoardManager* Build() {
    std::optional<LevelInfo> info = LevelLoader::Load("Fixtures/looks7x7");
    EXPECT_TRUE(info);
    if (!info) return nullptr;
    GameBoardManager* board = BoardScene::Build(*info);
    StepSeconds(1.5);  // built, grass art and bridges drawn
    return board;
  }

  // The fixture with every state of kKinds on its cell, drawn into image_.
  GameBoardManager* BuildAndDrive() {
    GameBoardManager* board = Build();
    if (!board) return nullptr;
    Drive(*board, app());
    Step();
    image_ = window.ReadPixels();
    return board;
  }

  // The hits that put each state of kKinds on its cell.
  static void Drive(GameBoardManager& board, App& app) {
    GameBoardLayers& layers = *board.GBLayer();
    auto cell = [&](int x, int z) { return board.ContainerGrids().at(x, z).Get(); };
    auto piece = [&](int x, int z) { return board.BallMgrsArr().Get(x, z).Get(); };
    for (auto [x, hits] : {std::pair{1, 1}, std::pair{2, 2}}) {
      for (int i = 0; i < hits; ++i) layers.Element<GB_Ice>()->RemoveIce(board.CellCenter(x, 6), cell(x, 6));
    }
    layers.Element<GB_Switch>()->SwitchOnOff(cell(4, 6));
    for (int x : {1, 3}) layers.Element<GB_Goo>()->RemoveGoo(board.CellCenter(x, 5), cell(x, 5));
    layers.Element<GB_Box>()->RemoveBoxes(piece(2, 3));
    layers.Element<GB_WeakWall>()->DamegeWall(piece(5, 3));
    layers.Element<GB_WeakWall>()->DamegeWall(piece(6, 3));
    app.StepSeconds(0.3);  // past the tube's cool-down
    layers.Element<GB_WeakWall>()->DamegeWall(piece(6, 3));
    piece(2, 1)->GetComponent<Owl>()->ReadyToFly();
    app.StepSeconds(1);  // shakes and scalings over
  }

  std::vector<Color> Cell(const GameBoardManager& board, const PixelImage& image, int x, int z) {
    std::vector<Color> seen;
    for (int i = 0; i < kSamples; ++i) {
      for (int j = 0; j < kSamples; ++j) {
        float dx = -0.45f + 0.9f * static_cast<float>(i) / (kSamples - 1);
        float dz = -0.45f + 0.9f * static_cast<float>(j) / (kSamples - 1);
        seen.push_back(image.AtScreenPoint(ScreenOf(board.CellCenter(x, z) + Vector3{dx, 0, dz})));
      }
    }
    return seen;
  }

  bool Differ(Color a, Color b) const {
    if (GetParam().colourBlind) return std::abs(Lightness(a) - Lightness(b)) > kDifferent;
    return !Near(a, b, kDifferent);
  }
  int PointsApart(const std::vector<Color>& a, const std::vector<Color>& b) const {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += Differ(a[i], b[i]) ? 1 : 0;
    return n;
  }

  PixelImage image_;
};

TEST_P(ElementLooksTest, EachStateOfEachKindIsDrawnApartFromTheOthers) {
  GameBoardManager* board = BuildAndDrive();
  ASSERT_NE(board, nullptr);
  const PixelImage& image = image_;
  window.Screenshot(MenuShotPath(std::string("element-looks-") + GetParam().name));
  for (const Kind& kind : kKinds) {
    for (size_t i = 0; i < kind.states.size(); ++i) {
      const Drawn& a = kind.states[i];
      for (size_t j = i + 1; j < kind.states.size(); ++j) {
        const Drawn& b = kind.states[j];
        int apart = PointsApart(Cell(*board, image, a.x, a.z), Cell(*board, image, b.x, b.z));
        EXPECT_GE(apart, kApart) << kind.name << ": " << a.state << " looks like " << b.state;
      }
    }
  }
}

TEST_P(ElementLooksTest, TheStatesAreThoseTheBoardHolds) {
  GameBoardManager* board = BuildAndDrive();
  ASSERT_NE(board, nullptr);
  auto cell = [&](int x, int z) { return board->ContainerGrids().at(x, z).Get(); };
  auto piece = [&](int x, int z) { return board->BallMgrsArr().Get(x, z).Get(); };
  EXPECT_EQ(cell(0, 6)->IceLayers, 3);
  EXPECT_EQ(cell(1, 6)->IceLayers, 2);
  EXPECT_EQ(cell(2, 6)->IceLayers, 1);
  EXPECT_FALSE(cell(3, 6)->isSwitchedOn);
  EXPECT_TRUE(cell(4, 6)->isSwitchedOn);
  EXPECT_EQ(cell(0, 5)->GooHP, 2);
  EXPECT_EQ(cell(1, 5)->GooHP, 1);
  EXPECT_TRUE(cell(2, 5)->NoneSpreadGoo);
  EXPECT_EQ(cell(3, 5)->GooHP, 1);
  EXPECT_EQ(piece(1, 3)->playerLayers, 2);
  EXPECT_EQ(piece(2, 3)->playerLayers, 1);
  EXPECT_EQ(piece(6, 3)->CurBallType, PlayerType::Tube);
  EXPECT_FALSE(piece(0, 1)->GetComponent<Owl>()->readyToBlast);
  EXPECT_TRUE(piece(2, 1)->GetComponent<Owl>()->readyToBlast);
}

// Marks count what is left: ice layers in the corners, a box's layers and a tube's hit points in
// a row across the piece's lower half.
TEST_P(ElementLooksTest, TheMarksCountWhatIsLeft) {
  GameBoardManager* board = BuildAndDrive();
  ASSERT_NE(board, nullptr);
  const PixelImage& image = image_;
  auto seen = [&](int x, int z, Vector3 at) { return image.AtScreenPoint(ScreenOf(board->CellCenter(x, z) + at)); };
  for (auto [x, layers] : {std::pair{0, 3}, std::pair{1, 2}, std::pair{2, 1}}) {
    for (int corner = 0; corner < 3; ++corner) {
      bool marked = Near(seen(x, 6, MarkLook::kCorners[static_cast<size_t>(corner)]), IceLayer::kMarkTint, 0.05f);
      EXPECT_EQ(marked, corner < layers) << "ice with " << layers << " layers, corner " << corner;
    }
  }
  // A tube's look of n hit points is a row of n marks.
  auto tubeSpot = [](int i, int n) { return MarkLook::RowSpot(i, n, WeakWall::kMarkSpacing, WeakWall::kMarkZ); };
  for (auto [x, hp] : {std::pair{4, 3}, std::pair{5, 2}, std::pair{6, 1}}) {
    for (int i = 0; i < hp; ++i) {
      EXPECT_TRUE(ColorNear(seen(x, 3, tubeSpot(i, hp)), WeakWall::kGlass, 0.05f)) << "tube " << hp << " hp";
    }
    // Between two marks, or beside one, the glass shows.
    if (hp < 3) {
      Vector3 bare = hp == 2 ? tubeSpot(1, 3) : tubeSpot(0, 2);
      EXPECT_FALSE(Near(seen(x, 3, bare), WeakWall::kGlass, 0.05f)) << "tube " << hp;
    }
  }
  // A two-layer box marks its layers in two places, from the start; the box of one layer has none.
  const float shade = BallLook::kLayerShade;
  const Color boxMark{0.62f * shade, 0.42f * shade, 0.24f * shade, 1};
  for (auto [x, layers] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{2, 1}}) {
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Near(seen(x, 3, MarkLook::RowSpot(i, 2, LayeredStart::kMarkSpacing)), boxMark, 0.05f), i < layers) << "box, mark " << i;
    }
  }
}

// A dark owl on the dark cell was hard to find: every element piece stands out from its cell.
TEST_P(ElementLooksTest, ElementPiecesStandOutFromTheirCells) {
  GameBoardManager* board = Build();
  ASSERT_NE(board, nullptr);
  Step();
  PixelImage image = window.ReadPixels();
  const Color cell = image.AtScreenPoint(ScreenOf(board->CellCenter(1, 1) + Vector3{0.44f, 0, 0.44f}));
  for (auto [x, z] : {std::pair{0, 1}, std::pair{4, 1}, std::pair{5, 1}, std::pair{6, 1}, std::pair{4, 3}}) {
    Color body = image.AtScreenPoint(ScreenOf(board->CellCenter(x, z) + Vector3{0, 0, 0.22f}));
    EXPECT_GT(std::abs(Lightness(body) - Lightness(cell)), 0.2f) << x << "," << z;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ElementLooksTest,
                         ::testing::Values(Mode{"normal", false, false}, Mode{"dark", true, false},
                                           Mode{"colourblind", false, true}),
                         [](const ::testing::TestParamInfo<Mode>& p) { return std::string(p.param.name); });

}  // namespace

namespace {

class ColourBlindGlyphTest : public WindowTest {};

// Colour-blind play tells the five colours apart by their glyphs: each glyph is a shape of its
// own (dot, cross, diamond, square, ring), not five dots of one shape.
TEST_F(ColourBlindGlyphTest, TheFiveGlyphsAreFiveShapes) {
  const Color background{0.05f, 0.05f, 0.2f, 1};
  MakeCamera(background);
  const std::vector<std::string>& glyphs = PieceKindTable::Default().glyphSprites();
  ASSERT_EQ(glyphs.size(), 5u);
  std::vector<Vector3> at;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    at.push_back({-1.5f + 1.5f * static_cast<float>(i % 3), 2 - 1.5f * static_cast<float>(i / 3), 0});
    MakeSprite(glyphs[i], at.back(), Color::White());
  }
  Step();
  PixelImage image = window.ReadPixels();
  // Points of a one-unit sprite that tell circle, ring, square, diamond and cross apart.
  const Vector3 probes[] = {{0, 0, 0}, {0.44f, 0.44f, 0}, {0.3f, 0.3f, 0}, {0.44f, 0, 0}, {0.44f, 0.1f, 0}};
  std::vector<std::vector<bool>> filled;
  for (const Vector3& centre : at) {
    std::vector<bool> f;
    for (const Vector3& p : probes) f.push_back(!Near(image.AtScreenPoint(ScreenOf(centre + p)), background, 0.02f));
    filled.push_back(f);
  }
  for (size_t i = 0; i < filled.size(); ++i) {
    for (size_t j = i + 1; j < filled.size(); ++j) EXPECT_NE(filled[i], filled[j]) << glyphs[i] << " and " << glyphs[j];
  }
}

}  // namespace
