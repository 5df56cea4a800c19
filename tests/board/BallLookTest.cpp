/*
 * Checks that the pictures on the board follow the state of the pieces and cells: sprite, colour,
 * fade, drawing order, colour-blind glyph and water. Each test builds a small uniform board,
 * places or changes something, steps frames and reads the renderer that BoardArt finds. The step
 * between a change and its check matters, because the tests expect the new look on the next frame.
 * Tests about the glyph switch COLORBLIND_ON on before they place the piece.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/BallLook.h"
#include "board/BoardArt.h"
#include "board/ContainerGrid.h"
#include "board/PieceKindTable.h"
#include "board/RefGOManager.h"
#include "engine/core/Objects.h"
#include "engine/present/tween/Tweens.h"
#include "engine/storage/Prefs.h"
#include "tests/board/BoardFixture.h"

using engine::SpriteRenderer;

class BallLookTest : public BoardFixture {
 protected:
  // A null piece gives a null renderer, so a test can assert on the result instead of crashing
  // here.
  static SpriteRenderer* Body(BallManager* piece) { return piece ? BoardArt::Of(piece->gameObject()) : nullptr; }
  SpriteRenderer* CellArt(int x, int z) { return BoardArt::Of(board().BallContainersArr().at(x, z).Get()); }
  // The result of Find is dereferenced unchecked: ask only for types the default table holds.
  static const PieceKind& Kind(PlayerType type) { return *PieceKindTable::Default().Find(type); }
};

TEST_F(BallLookTest, EveryPieceShowsItsKindsSpriteInItsColourOverItsCell) {
  Build(Uniform(4, 3, PlayerType::PlayerBlue));
  // All four kinds go to the same cell in turn, so the board is no longer all blue when the last
  // loop runs.
  for (PlayerType kind : {PlayerType::PlayerRed, PlayerType::PlayerYellow, PlayerType::Box, PlayerType::Wall}) {
    SCOPED_TRACE(PlayerTypeName(kind));
    BallManager* piece = Place(kind, 1, 2);
    ASSERT_NE(piece, nullptr);
    SpriteRenderer* body = Body(piece);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sprite(), Kind(kind).sprite);
    EXPECT_EQ(body->color(), Kind(kind).Col);
    EXPECT_GT(body->sortingOrder(), CellArt(1, 2)->sortingOrder());
    // Smaller than the cell, so neighbours stand apart.
    EXPECT_LT(body->transform().lossyScale().x, 1.f);
  }
  std::optional<BoardArt::Look> cell = PieceKindTable::Default().ArtOf(PieceKindTable::Default().cellTemplate());
  ASSERT_TRUE(cell);
  for (int x = 0; x < 4; ++x) {
    for (int z = 0; z < 3; ++z) {
      ASSERT_NE(CellArt(x, z), nullptr) << x << "," << z;
      EXPECT_EQ(CellArt(x, z)->sprite(), cell->sprite);
      // The expected sprite comes from the piece's own type, which also fits the cell changed
      // above.
      EXPECT_EQ(Body(Piece(x, z))->sprite(), Kind(Piece(x, z)->CurBallType).sprite);
    }
  }
}

TEST_F(BallLookTest, APieceThatTakesAColourIsRedrawnInItAndKeepsItsFade) {
  Build(Uniform(3, 3, PlayerType::PlayerBlue));
  BallManager* sheep = Place(PlayerType::Sheep, 1, 1);
  Step(1);
  SpriteRenderer* body = Body(sheep);
  engine::Tweens::Fade(*body, 0.5f, 0.2f);
  // Longer than the fade's 0.2 seconds, so the alpha has come to rest at 0.5 before the colour
  // changes.
  StepSeconds(0.3);
  ASSERT_FLOAT_EQ(body->alpha(), 0.5f);
  sheep->SetBallColor(Kind(PlayerType::PlayerRed).Col);
  sheep->SetSprite("piece_sheep_red");
  Step(1);
  // The red comes from the new colour and the alpha from the finished fade: a redraw must not make
  // a faded piece opaque again.
  EXPECT_EQ(body->color(), Kind(PlayerType::PlayerRed).Col.WithAlpha(0.5f));
  EXPECT_EQ(body->sprite(), "piece_sheep_red");
  // A picture set on the renderer itself stays while the piece's state does not change.
  body->SetSprite("ball_green");
  Step(2);
  EXPECT_EQ(body->sprite(), "ball_green");
  // The redraws reused the renderer: the first one found under the sheep is still the same object.
  EXPECT_EQ(sheep->gameObject()->GetComponentInChildren<SpriteRenderer>(), body);
}

TEST_F(BallLookTest, OnlyTheShownLayerImageIsDrawnAndTheGlyphFollowsTheColourBlindSwitch) {
  Build(Uniform(3, 3, PlayerType::PlayerBlue));
  BallManager* chick = Place(PlayerType::Chick, 0, 0);
  ASSERT_EQ(chick->layersImages.size(), 3u);  // one look per shell
  chick->SwitchVisualLayer(1);
  for (size_t i = 0; i < 3; ++i) {
    SpriteRenderer* image = BoardArt::Of(chick->layersImages[i].Get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->gameObject()->activeInHierarchy(), i == 1) << i;
    // Holds for the hidden images too, so whichever shell is switched on appears over the body.
    EXPECT_GT(image->sortingOrder(), Body(chick)->sortingOrder());
  }

  engine::Prefs::SetInt("COLORBLIND_ON", 1);
  BallManager* red = Place(PlayerType::PlayerRed, 2, 2);
  Step(1);
  SpriteRenderer* glyph = BoardArt::Of(red->GetColorblindGlyph());
  ASSERT_NE(glyph, nullptr);
  EXPECT_TRUE(glyph->gameObject()->activeInHierarchy());
  EXPECT_EQ(glyph->sprite(), red->GetGlyphSprite());
  // Without this, two empty names would pass the comparison above.
  EXPECT_FALSE(glyph->sprite().empty());
  engine::Prefs::SetInt("COLORBLIND_ON", 0);
  // The preference alone is not relied on: the piece is told to read it again, and the glyph must
  // be hidden without another frame.
  red->UpdateBallToColorBlindMode();
  EXPECT_FALSE(glyph->gameObject()->activeInHierarchy());
}

TEST_F(BallLookTest, FloodedCellsShowTheWaterArtBetweenCellAndPiece) {
  Build(Uniform(3, 3, PlayerType::PlayerBlue));
  ContainerGrid* cell = board().ContainerGrids().at(1, 1).Get();
  engine::Vector3 at = cell->transform().position();
  cell->AddWater(RefGOManager::Instance(), at.x, at.y, at.z);
  StepSeconds(1.2);
  std::optional<BoardArt::Look> water = PieceKindTable::Default().ArtOf(RefGOManager::Instance()->waterPrefab);
  ASSERT_TRUE(water);
  SpriteRenderer* art = nullptr;
  // The water is recognised by its object name, which is the prefab's. If no child carries it, art
  // stays null and the assertion below ends the test.
  for (engine::Transform* child : cell->transform().children()) {
    if (child->gameObject()->name() == RefGOManager::Instance()->waterPrefab) art = BoardArt::Of(child->gameObject());
  }
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->sprite(), water->sprite);
  EXPECT_GT(art->sortingOrder(), CellArt(1, 1)->sortingOrder());
  EXPECT_LT(art->sortingOrder(), Body(Piece(1, 1))->sortingOrder());
}

TEST_F(BallLookTest, APictureReplacedOrAGlyphMovedIsFollowedOnTheNextFrame) {
  Build(Uniform(3, 3, PlayerType::PlayerBlue));
  engine::Prefs::SetInt("COLORBLIND_ON", 1);
  BallManager* red = Place(PlayerType::PlayerRed, 1, 1);
  // One frame with the first picture, so that what follows is a replacement and not the first
  // drawing.
  Step(1);
  // The picture goes and another takes its place: a colour change reaches the new one.
  engine::Objects::DestroyImmediate(Body(red)->gameObject());
  // The new picture starts white, so the green checked below can only come from the piece's
  // colour.
  SpriteRenderer* fresh = BoardArt::Add(red->gameObject(), {"ball_plain", engine::Color::White(), BoardArt::kPieceOrder, 1});
  red->SetBallColor(Kind(PlayerType::PlayerGreen).Col);
  Step(1);
  EXPECT_EQ(fresh->color(), Kind(PlayerType::PlayerGreen).Col.WithAlpha(1));
  // A glyph handle pointed at another object: that object's picture takes the glyph sprite.
  engine::GameObject* other = engine::GameObject::Create("OtherGlyph", red->gameObject());
  // Starts with a sprite name that is not the glyph's, so the check below shows that it was
  // replaced.
  SpriteRenderer* otherArt = BoardArt::Add(other, {"none", engine::Color::White(), BoardArt::kPieceOrder, 1});
  red->SetColorblindGlyph(other);
  Step(1);
  EXPECT_EQ(otherArt->sprite(), red->GetGlyphSprite());
  // Renamed away, the picture is no longer the glyph's: a sprite set on it stays.
  otherArt->gameObject()->SetName("Elsewhere");
  otherArt->SetSprite("kept");
  Step(1);
  EXPECT_EQ(otherArt->sprite(), "kept");
}

// After idle frames a piece's look is no longer visited; each kind of change brings it back.
TEST_F(BallLookTest, AChangeAfterIdleFramesIsDrawnOnTheNextFrame) {
  // One kind of change: change applies it, and shown tells whether the picture has it. Both are
  // plain function pointers, so the lambdas in the table cannot capture anything.
  struct Case {
    const char* name;
    void (*change)(BallManager* piece, engine::GameObject* elsewhere);
    bool (*shown)(BallManager* piece);
  };
  // Static, so that the lambdas can use it without a capture.
  static const engine::Color kGreen = Kind(PlayerType::PlayerGreen).Col;
  const Case cases[] = {
      {"colour", [](BallManager* p, engine::GameObject*) { p->SetBallColor(kGreen); },
       [](BallManager* p) { return Body(p)->color() == kGreen; }},
      {"sprite", [](BallManager* p, engine::GameObject*) { p->SetSprite("ball_plain"); },
       [](BallManager* p) { return Body(p)->sprite() == "ball_plain"; }},
      {"glyph of a new colour",
       [](BallManager* p, engine::GameObject*) {
         // The colour field is written directly, so the glyph is brought up to date by the call
         // that follows.
         p->CurBallColor = PlayerColor::Green;
         p->UpdateBallToColorBlindMode();
       },
       [](BallManager* p) { return BoardArt::Of(p->GetColorblindGlyph())->sprite() == "glyph_green_cross"; }},
      {"glyph re-parented, then a new colour",
       [](BallManager* p, engine::GameObject* elsewhere) {
         // The glyph leaves the piece's hierarchy, so only the piece's handle still leads to it;
         // the new colour must reach it there as well.
         p->GetColorblindGlyph()->transform().SetParent(&elsewhere->transform());
         p->CurBallColor = PlayerColor::Green;
         p->UpdateBallToColorBlindMode();
       },
       [](BallManager* p) { return BoardArt::Of(p->GetColorblindGlyph())->sprite() == "glyph_green_cross"; }},
  };
  engine::Prefs::SetInt("COLORBLIND_ON", 1);
  // One column for each case: x runs from 0 to 3. A fifth case needs a wider board.
  Build(Uniform(4, 1, PlayerType::PlayerBlue));
  int x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BallManager* piece = Place(PlayerType::PlayerRed, x++, 0);
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(BoardArt::Of(piece->GetColorblindGlyph()), nullptr);
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
    // Enough frames without a change for the look to fall idle; changing the piece at once would
    // not test the return from idling.
    Step(5);
    // The result must not be there already, or the check after the change would prove nothing.
    ASSERT_FALSE(c.shown(piece));
    c.change(piece, elsewhere);
    // Exactly one frame: a change drawn later than that fails.
    Step(1);
    EXPECT_TRUE(c.shown(piece));
  }
}
