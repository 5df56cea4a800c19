/*
 * Draws boards built by BoardSceneFixture, reads the window's pixels back and compares them with
 * the colours and part counts the scene should give. The drag test also goes the other way: it
 * finds pieces from the picture alone, drags through them and checks the touches that reached the
 * scene. Objects are created first, then frames are stepped, and only then are the pixels read.
 */
#include <gtest/gtest.h>

#include <array>

#include "PieceChain.h"
#include "WindowTest.h"
#include "engine/input/Input.h"
#include "engine/window/SceneRenderer.h"
#include "support/BoardSceneFixture.h"

using namespace engine;

namespace {

class BoardSceneTest : public WindowTest {};

// The index into BoardSceneFixture::kColors of the colour at a point, or -1 for none.
int ColorIndex(Color c) {
  for (int i = 0; i < BoardSceneFixture::kColorCount; ++i) {
    // The first colour within the tolerance wins, so two palette colours closer than that could be
    // mistaken for each other.
    if (Near(c, BoardSceneFixture::kColors[i], 0.05f)) return i;
  }
  return -1;
}

TEST_F(BoardSceneTest, TheBoardSeenFromAboveShowsEveryPieceInItsColour) {
  constexpr int kSize = 9;
  BoardSceneFixture::Board board = BoardSceneFixture::BuildBoard(kSize);
  // Cleared cells: these pieces are gone from the picture.
  for (int i : {0, 40, 80}) board.pieces[static_cast<size_t>(i)]->gameObject()->SetActive(false);
  Step(2);
  PixelImage image = window.ReadPixels();

  std::array<int, BoardSceneFixture::kColorCount> expected{}, seen{};
  int empty = 0;
  for (int z = 0; z < kSize; ++z) {
    for (int x = 0; x < kSize; ++x) {
      // Pieces are stored row by row: on the 9 by 9 board, index 40 is x 4, z 4, the middle, while
      // 0 and 80 are opposite corners.
      size_t i = static_cast<size_t>(z * kSize + x);
      if (board.pieces[i]->gameObject()->activeSelf()) ++expected[static_cast<size_t>(board.colorOf[i])];
      int found = ColorIndex(image.AtScreenPoint(ScreenOf(BoardSceneFixture::CellCentre(x, z, kSize))));
      if (found < 0) {
        ++empty;
      } else {
        ++seen[static_cast<size_t>(found)];
      }
      // Between neighbouring pieces lies the background.
      Vector3 gap = BoardSceneFixture::CellCentre(x, z, kSize) + Vector3{BoardSceneFixture::kSpacing / 2, 0, 0};
      // Half a spacing to the right of a centre is midway to the next piece; in the last column it
      // falls just outside the board.
      EXPECT_EQ(ColorIndex(image.AtScreenPoint(ScreenOf(gap))), -1) << x << "," << z;
    }
  }
  // This compares totals per colour, not places: two swapped pieces would still pass.
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(empty, 3);
  // Inactive pieces must not be submitted at all, which leaves 81 - 3 = 78 shapes.
  EXPECT_EQ(window.scene()->counts().shapes, kSize * kSize - 3);
}

TEST_F(BoardSceneTest, TheFullLevelLikeSceneDrawsEveryPart) {
  BoardSceneFixture::AddLinkAndEffect(BoardSceneFixture::BuildBoard(9));
  BoardSceneFixture::BuildHud();
  Step(2);
  window.ReadPixels();
  const SceneRenderer::Counts& c = window.scene()->counts();
  EXPECT_EQ(c.shapes, 81);
  EXPECT_EQ(c.lines, 1);
  EXPECT_EQ(c.particleSystems, 1);
  EXPECT_EQ(c.images + c.texts, 20);
}

// Writes down every touch the frames see.
struct TouchLog : Component {
  // Touches are copied out each frame, so the whole drag can be examined after it ends.
  std::vector<Touch> seen;
  void Update() override {
    for (const Touch& t : Input::touches()) seen.push_back(t);
  }
};

TEST_F(BoardSceneTest, ADragThroughThreeDrawnPiecesOfOneColourTouchesEachOfThem) {
  BoardSceneFixture::Board board = BoardSceneFixture::BuildBoard(9);
  auto* log = GameObject::Create("TouchLog")->AddComponent<TouchLog>();
  Step();
  PixelImage image = window.ReadPixels();
  std::vector<PieceChain::Spot> drawn = PieceChain::DrawnSpots(image);
  EXPECT_EQ(drawn.size(), 81u);
  std::optional<std::vector<Vector2>> chain = PieceChain::FindThree(drawn);
  ASSERT_TRUE(chain);
  ASSERT_EQ(chain->size(), 3u);
  Color first = image.AtScreenPoint((*chain)[0]);
  for (Vector2 p : *chain) EXPECT_TRUE(ColorNear(image.AtScreenPoint(p), first));
  // The orthographic size is half the visible height in world units, so this is one cell's spacing
  // in pixels. For example, a spacing of 1 with size 5 and a height of 1000 would give 100.
  float cell = BoardSceneFixture::kSpacing * static_cast<float>(kHeight) / (2 * board.camera->orthographicSize);
  for (size_t i = 1; i < 3; ++i) {
    Vector2 d = (*chain)[i] - (*chain)[i - 1];
    // One cell apart means side by side; a diagonal step would measure about 1.41 cells and fail.
    EXPECT_NEAR(std::hypot(d.x, d.y), cell, 1.5f);
  }

  DragThrough(window, app(), *chain);
  ASSERT_FALSE(log->seen.empty());
  EXPECT_EQ(log->seen.front().phase, TouchPhase::Began);
  EXPECT_EQ(log->seen.back().phase, TouchPhase::Ended);
  // Each piece of the chain was under the finger at some frame.
  for (Vector2 p : *chain) {
    bool touched = false;
    for (const Touch& t : log->seen) touched = touched || std::hypot(t.position.x - p.x, t.position.y - p.y) < 2;
    EXPECT_TRUE(touched) << p.x << "," << p.y;
  }
}

}  // namespace

namespace {

// A real but unshown window: on a display when there is one, else on SDL's off-screen driver.
TEST(HiddenWindowTest, DrawsLikeTheOffScreenPicture) {
  App app;
  WindowBackend window;
  ASSERT_TRUE(window.Open("hidden", 200, 300, WindowBackend::Mode::Hidden));
  BoardSceneFixture::Board board = BoardSceneFixture::BuildBoard(3);
  app.StepFrames(2);
  PixelImage image = window.ReadPixels();
  ASSERT_EQ(image.width, 200);
  ASSERT_EQ(image.height, 300);
  for (size_t i = 0; i < board.pieces.size(); ++i) {
    Vector3 s = board.camera->WorldToScreenPoint(board.pieces[i]->transform().position());
    // Unlike the tally in the 9 by 9 test, this checks the colour at each piece's own projected
    // position, so a mirrored or shifted picture can be caught.
    EXPECT_EQ(ColorIndex(image.AtScreenPoint({s.x, s.y})), board.colorOf[i]) << i;
  }
}

}  // namespace
