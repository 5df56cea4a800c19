/*
 * Tests fossils, which lose layers to BreakFossiel or to cleared neighbours, with a cool-down
 * between layers. Each test builds the same board through Fossil(), so the box above and the ice
 * below show what a hit does to its surroundings. Unlike an egg, a fossil needs no phase call at
 * the end: losing the last layer removes it, lowers the goal and sends one icon.
 */
#include <gtest/gtest.h>

#include "board/GameBoardEffects.h"
#include "elements/Fossiel.h"
#include "elements/GB_Fossiel.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
}  // namespace

class FossilsTest : public ElementFixture {
 protected:
  GB_Fossiel& fossils() { return *layers().Element<GB_Fossiel>(); }
  int Icons() { return layers().Effects()->iconsToGoal; }
  // A fossil in the middle of a yellow 3 x 3 board with a box above it and ice under it.
  engine::Ref<BallManager> Fossil(int value = 0) {
    // The box stands at (1, 2), directly above the fossil, where a blast of its neighbours would
    // reach it.
    LevelInfo info = Drawn({"YXY", "YYY", "YYY"}, {PT::PlayerYellow});
    Put(info, PT::ChickDull, 1, 1, value);
    Layers(info, {"...", ".I.", "..."});
    // With three wanted, one broken fossil leaves 2, and a fossil counted twice would show as 1.
    info.ChicksDull = 3;
    BuildSettled(info);
    return Piece(1, 1);
  }
};

TEST_F(FossilsTest, TheLayoutTileValueTakesLayersOffAtTheStart) {
  struct Case {
    int value, layers;
  };
  // Values 1 and 2 leave that many layers; 0 and 4 both leave the full three.
  for (const Case c : {Case{0, 3}, Case{2, 2}, Case{1, 1}, Case{4, 3}}) {
    Restart();
    engine::Ref<BallManager> fossil = Fossil(c.value);
    ASSERT_EQ(fossil->CurBallType, PT::ChickDull);
    EXPECT_EQ(fossil->playerLayers, c.layers) << "value " << c.value;
    EXPECT_EQ(fossil->GetComponent<Fossiel>()->stage, c.layers);
    EXPECT_EQ(fossil->ballValueAmount, c.value);
    int shown = 0;
    for (const auto& look : fossil->layersImages) shown += look && look->activeSelf();
    EXPECT_EQ(shown, c.layers) << "value " << c.value;
  }
}

TEST_F(FossilsTest, OneLayerPerThreeTenthsOfASecondAndTheLastBreaksItUpAtOnce) {
  engine::Ref<BallManager> fossil = Fossil();
  engine::Ref<BallManager> box = Piece(1, 2);
  int boxLayers = box->playerLayers, ice = Cell(1, 1)->IceLayers;
  ASSERT_GT(ice, 0);
  // Three hits 0.1 s apart: one layer.
  fossils().BreakFossiel(fossil.Get());
  StepSeconds(0.1);
  fossils().BreakFossiel(fossil.Get());
  StepSeconds(0.1);
  fossils().BreakFossiel(fossil.Get());
  EXPECT_EQ(fossil->playerLayers, 2);
  EXPECT_EQ(Cell(1, 1)->IceLayers, ice - 1) << "the crack cracked the ice under the fossil";
  StepSeconds(0.08);
  fossils().BreakFossiel(fossil.Get());
  EXPECT_EQ(fossil->playerLayers, 2) << "0.28 s after the hit";
  StepSeconds(0.04);
  // The time runs from the hit that counted: the calls refused at 0.1, 0.2 and 0.28 s did not push
  // it back, so this one at 0.32 s takes a layer.
  fossils().BreakFossiel(fossil.Get());
  EXPECT_EQ(fossil->playerLayers, 1) << "0.32 s after the hit";
  EXPECT_EQ(Icons(), 0);
  StepSeconds(0.32);
  fossils().BreakFossiel(fossil.Get());
  Step(1);
  EXPECT_FALSE(fossil) << "the last layer breaks it up without waiting for the turn";
  EXPECT_EQ(goal().levelData[GoalId::ChicksDull], 2);
  EXPECT_EQ(Icons(), 1);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->playerLayers, boxLayers) << "a break-up hurts no neighbour";
}

TEST_F(FossilsTest, ALastLayerFromTheLayoutGoesWithTheFirstNeighbourCleared) {
  engine::Ref<BallManager> fossil = Fossil(1);
  // Both neighbours go in the same frame, so the fossil is reached twice with one layer left and
  // must still count and send its icon only once.
  Remove(0, 1);
  Remove(2, 1);
  Step(1);
  EXPECT_FALSE(fossil);
  EXPECT_EQ(goal().levelData[GoalId::ChicksDull], 2) << "one fossil, counted once";
  EXPECT_EQ(Icons(), 1);
}
