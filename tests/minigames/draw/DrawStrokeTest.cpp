/*
 * Drives strokes with scripted touches and checks what each one does to the paint, the moves, the
 * crosses and the links between balls. A stroke starts on a ball, paints terrain blocks marked
 * with that ball's number, and ends in a connection, an error or an erased path. Drag can leave
 * the finger down, so a test can look at a stroke halfway and then carry it on with another Drag
 * or end it with Lift. The goal test that follows decides between playing on, winning and the
 * out-of-moves offer.
 */
#include "DrawFixture.h"
#include "engine/present/audio/AudioEvents.h"
#include "engine/present/ui/Button.h"
#include "minigames/draw/DrawLevelsGoal.h"
#include "minigames/terrain/DestructibleBlock.h"
#include "minigames/terrain/DestructibleTerrain.h"
#include "minigames/terrain/RuntimeCircleClipper.h"

namespace {

// Scripted fingers on small fixture levels.
class DrawStrokeTest : public DrawFixture {
 protected:
  // Blocks of colour c's paint owned by the stroke of a ball.
  int PaintOf(int color, const BallDraw* ball) const {
    // Each colour has its own terrain. A block counts only if it carries the ball's number and
    // still has polygons, because an erased block may remain in the list with nothing left in it.
    int n = 0;
    for (DestructibleBlock* b : ground->DrawColors[static_cast<size_t>(color - 1)]->terrain->blocks) {
      if (b && b->indx == ball->ballID && !b->polygons.empty()) ++n;
    }
    return n;
  }
  int Moves() const { return goal->levelData->Moves; }
  // Picks the link sounds out of the whole audio history in playing order. Other events, and link
  // events without the parameter, are passed over.
  std::vector<float> LinkNumbers() const {
    std::vector<float> out;
    for (const auto& s : engine::AudioEvents::History()) {
      auto it = s.parameters.find("link_number");
      if (s.path == FMODAudioManager::Instance()->FMODDictionary.LinkEvent && it != s.parameters.end()) out.push_back(it->second);
    }
    return out;
  }
};

TEST_F(DrawStrokeTest, BallsAreNumberedInOrderAfterTheyStart) {
  // A goal of 2 connections for one colour needs 4 balls, and their numbers must run from 1 to 4
  // since paint is told apart by them.
  UseFixture(Level(5, {2}, {{1, -3, 2}, {1, 3, 2}, {1, -3, -2}, {1, 3, -2}}));
  Open();
  std::vector<BallDraw*> balls = Balls(1);
  ASSERT_EQ(balls.size(), 4u);
  for (size_t i = 0; i < balls.size(); ++i) EXPECT_EQ(balls[i]->ballID, static_cast<int>(i) + 1);
}

TEST_F(DrawStrokeTest, LiftingBeforeThePartnerErasesTheStrokeAndCostsNothing) {
  UseFixture(Level(5, {1}, {{1, -3, 0}, {1, 3, 0}}));
  Open();
  BallDraw* a = Balls(1)[0];
  // The final false keeps the finger down, so the state below is that of an unfinished stroke.
  Drag(At(a), {0, 0, 0}, false);
  EXPECT_GT(PaintOf(1, a), 0) << "the pen paints while the finger moves";
  EXPECT_TRUE(a->isConnected) << "a stroke in progress counts as connected";
  Lift({0, 0, 0});
  EXPECT_EQ(PaintOf(1, a), 0);
  EXPECT_FALSE(a->isConnected);
  EXPECT_EQ(Moves(), 5);
  EXPECT_EQ(Crosses(), 0);
  EXPECT_EQ(ground->ColorConnect[0], 0);
}

TEST_F(DrawStrokeTest, AConnectionCostsAMoveAndLinksThePair) {
  // The second colour keeps the level from being complete, so the effects of one connection can be
  // seen alone.
  UseFixture(Level(5, {1, 1}, {{1, -3, 2}, {1, 3, 2}, {2, -3, -2}, {2, 3, -2}}));
  Open();
  BallDraw* a = Balls(1)[0];
  BallDraw* b = Balls(1)[1];
  Drag(At(a), At(b));
  EXPECT_EQ(ground->ColorConnect[0], 1);
  EXPECT_EQ(a->OtherBall.Get(), b);
  EXPECT_EQ(b->OtherBall.Get(), a);
  EXPECT_TRUE(a->isConnected && b->isConnected);
  EXPECT_EQ(Moves(), 4);
  EXPECT_GT(PaintOf(1, a), 0) << "the path stays";
  // After a connection the pen of that colour is switched off until a new stroke starts on one of
  // its balls.
  EXPECT_FALSE(ground->DrawColors[0]->CanDraw);
  EXPECT_TRUE(goal->colorsGoalR[0]->activeSelf());
  EXPECT_FALSE(goal->colorsGoalR[1]->activeSelf());
}

TEST_F(DrawStrokeTest, AnObstacleCostsOneMoveAndOneCrossAndTheStrokeCanNoLongerConnect) {
  // Two bars across the straight path.
  UseFixture(Level(5, {1}, {{1, -3.5f, 0}, {1, 3.5f, 0}}, {{-1, 0, 0.4f, 2}, {1, 0, 0.4f, 2}}));
  Open();
  BallDraw* a = Balls(1)[0];
  // The path to x = 2.2 crosses both bars, at x = -1 and x = 1, yet only the first costs a move: 5
  // becomes 4. ErrorDraw marks the stroke as already failed.
  Drag(At(a), {2.2f, 0, 0}, false);
  EXPECT_EQ(Moves(), 4);
  EXPECT_EQ(Crosses(), 1);
  EXPECT_TRUE(ground->DrawColors[0]->ErrorDraw);
  EXPECT_GT(PaintOf(1, a), 0) << "a failed stroke paints on until it ends";
  // Carries the same failed stroke on to the partner ball, where a good one would connect. Here
  // the lift erases the paint instead, at no further cost.
  Drag({2.2f, 0, 0}, At(Balls(1)[1]), true);
  EXPECT_EQ(ground->ColorConnect[0], 0);
  EXPECT_EQ(PaintOf(1, a), 0);
  EXPECT_FALSE(a->isConnected);
  EXPECT_EQ(Moves(), 4);
  StepSeconds(1.5);
  EXPECT_EQ(Crosses(), 0) << "the cross goes after 1.4 s";
}

TEST_F(DrawStrokeTest, ReDrawingAConnectedPairCostsAMoveAndGivesNoSecondStar) {
  // Moves go 6 to 5 for the first connection, 5 to 4 when the finished pair is broken open, and 4
  // to 3 when it is joined again. Colour 2 stays open so that the level does not end in between.
  UseFixture(Level(6, {1, 1}, {{1, -3, 2}, {1, 3, 2}, {2, -3, -2}, {2, 3, -2}}));
  Open();
  BallDraw* a = Balls(1)[0];
  BallDraw* b = Balls(1)[1];
  Drag(At(a), At(b));
  // The star flies before it is counted, so the test waits for it to land.
  StepSeconds(2);
  EXPECT_EQ(goal->stars, 1);
  // From the partner's end: the old path goes, the colour's count drops, a move is spent.
  Drag(At(b), {0, 2, 0}, false);
  EXPECT_EQ(ground->ColorConnect[0], 0);
  EXPECT_EQ(PaintOf(1, a), 0);
  EXPECT_EQ(Moves(), 4);
  Drag({0, 2, 0}, At(a));
  EXPECT_EQ(ground->ColorConnect[0], 1);
  EXPECT_EQ(Moves(), 3);
  StepSeconds(2);
  EXPECT_EQ(goal->stars, 1) << "a colour earns its star once";
}

TEST_F(DrawStrokeTest, OwnPaintIsHarmlessAnotherStrokesPaintErrs) {
  UseFixture(Level(6, {2}, {{1, -3, 2}, {1, 3, 2}, {1, -3, -2}, {1, 3, -2}}));
  Open();
  std::vector<BallDraw*> balls = Balls(1);
  // A loop over its own path.
  DragThrough({At(balls[0]), {0, 2, 0}, {0, 3, 0}, {-1, 3, 0}, {-1, 2, 0}, {1, 2, 0}, At(balls[1])});
  EXPECT_EQ(ground->ColorConnect[0], 1);
  EXPECT_EQ(Crosses(), 0);
  EXPECT_EQ(Moves(), 5);
  // The second pair's stroke runs into the first pair's path.
  Drag(At(balls[2]), {0, 2, 0}, false);
  // Unlike a stroke that hits an obstacle, this one is erased at the contact, while the finger is
  // still down.
  EXPECT_EQ(Crosses(), 1);
  EXPECT_EQ(Moves(), 4);
  EXPECT_FALSE(balls[2]->isConnected);
  EXPECT_EQ(PaintOf(1, balls[2]), 0);
  EXPECT_GT(PaintOf(1, balls[0]), 0) << "the first path stays";
  Lift({0, 2, 0});
}

TEST_F(DrawStrokeTest, AnotherColoursPaintErrs) {
  // Colour 1 runs along y = 0 and colour 2 from y = 3 to y = -3, so the paths must cross at the
  // centre. The connection and the error cost one move each: 6 - 1 - 1 = 4.
  UseFixture(Level(6, {1, 1}, {{1, -3, 0}, {1, 3, 0}, {2, 0, 3}, {2, 0, -3}}));
  Open();
  Drag(At(Balls(1)[0]), At(Balls(1)[1]));
  ASSERT_EQ(ground->ColorConnect[0], 1);
  Drag(At(Balls(2)[0]), At(Balls(2)[1]));
  EXPECT_EQ(ground->ColorConnect[1], 0) << "a stroke across another path cannot connect";
  EXPECT_EQ(Crosses(), 1);
  EXPECT_EQ(Moves(), 4);
}

TEST_F(DrawStrokeTest, ThreeConnectionsPlayTheLinkSoundWithOneTwoThree) {
  UseFixture(Level(6, {1, 1, 1}, {{1, -3, 3}, {1, 3, 3}, {2, -3, 0}, {2, 3, 0}, {3, -3, -3}, {3, 3, -3}}));
  Open();
  // Clears what was played while opening, so the history holds only sounds from the strokes.
  engine::AudioEvents::Reset();
  for (int c = 1; c <= 3; ++c) Drag(At(Balls(c)[0]), At(Balls(c)[1]));
  EXPECT_EQ(LinkNumbers(), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(state->CurGameState, GameState::LevelComplete);
}

TEST_F(DrawStrokeTest, AnErrorSpendingTheLastMoveOpensTheOfferAtTheNextStroke) {
  UseFixture(Level(1, {1}, {{1, -3.5f, 0}, {1, 3.5f, 0}}, {{0, 0, 0.4f, 2}}));
  Open();
  // The error takes the single move, but the state stays in play because only the next touch on a
  // ball runs the goal test.
  Drag(At(Balls(1)[0]), {1, 0, 0});
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(state->CurGameState, GameState::InGame) << "an error runs no goal test";
  EXPECT_FALSE(GameMenuManager::Instance()->ActiveEGP);
  engine::Input::TouchDown(ScreenOf(At(Balls(1)[0])));
  Step(2);
  EXPECT_EQ(state->CurGameState, GameState::LevelFailed);
  EXPECT_TRUE(GameMenuManager::Instance()->ActiveEGP);
}

TEST_F(DrawStrokeTest, AMoveSpentBelowZeroStillEndsTheLevel) {
  // Two errors on the last move leave -1: the goal test counts that as no moves.
  UseFixture(Level(1, {1}, {{1, -3.5f, 0}, {1, 3.5f, 0}}, {{0, 0, 0.4f, 2}}));
  Open();
  Drag(At(Balls(1)[0]), {1, 0, 0});
  // The first stroke takes the count from 1 to 0. The second meets the same bar from the other
  // side and takes it below zero, so a test for exactly 0 would miss the loss.
  Drag(At(Balls(1)[1]), {-1, 0, 0});
  EXPECT_LT(Moves(), 0);
  EXPECT_EQ(state->CurGameState, GameState::LevelFailed);
  EXPECT_TRUE(GameMenuManager::Instance()->ActiveEGP);
}

TEST_F(DrawStrokeTest, AConnectionOnTheLastMoveThatCompletesEveryColourWins) {
  UseFixture(Level(1, {1}, {{1, -3, 0}, {1, 3, 0}}));
  Open();
  Drag(At(Balls(1)[0]), At(Balls(1)[1]));
  // No moves are left, yet the level is complete: the win is looked at before the lack of moves.
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(state->CurGameState, GameState::LevelComplete);
  EXPECT_FALSE(GameMenuManager::Instance()->ActiveEGP);
}

TEST_F(DrawStrokeTest, TheFirstDrawingLevelsFirstConnectionShowsTheHandForTwoSeconds) {
  Open(0, 0);  // the shipped first template, its partner ball with a hand marker
  // The tutorial has to be closed first, since balls ignore strokes while it is up.
  engine::Objects::Find(GameMenuManager::kTutorialButton)->GetComponent<engine::Button>()->Click();
  Step();
  BallDraw* partner = Balls(1)[1];
  ASSERT_TRUE(partner->Hand);
  EXPECT_FALSE(partner->Hand->activeSelf());
  Drag(At(Balls(1)[0]), At(partner));
  ASSERT_EQ(ground->ColorConnect[0], 1);
  EXPECT_TRUE(partner->Hand->activeSelf());
  StepSeconds(2.1);
  EXPECT_FALSE(partner->Hand->activeSelf());
}

TEST_F(DrawStrokeTest, ThePenStaysInsideTheDrawingArea) {
  UseFixture(Level(5, {1}, {{1, -3, 0}, {1, 3, 0}}));
  Open();
  // The finger goes far outside while held down. The pen must stop at nine tenths of the half area
  // and not follow it.
  Drag(At(Balls(1)[0]), {-20, 0, 0}, false);
  EXPECT_NEAR(ground->DrawColors[0]->transform().position().x, -DrawGameScene::kHalfArea * 0.9f, 0.01f);
  // Ends the touch so that no stroke is left open when the test finishes.
  Lift({-20, 0, 0});
}

}  // namespace
