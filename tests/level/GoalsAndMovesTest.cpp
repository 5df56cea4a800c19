/*
 * Checks how LevelGoal turns a level definition into the goals and moves of a play, and how its
 * panel shows them. The first tests put a definition into levelInfo, call CopyDefinition and read
 * levelData, without a panel or any passing of time. The panel tests build the slots by hand, open
 * a level through SetLevel and step time, because the texts and fades follow after delays. They
 * write levelData directly in place of play, then call UpdateGoaldsText so that the panel follows.
 * Static switches outlive a test, so the tests that turn one on turn it off again.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/util/Random.h"
#include "level/LevelGoal.h"
#include "SessionFixture.h"

namespace {

class GoalsAndMovesTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    goal = engine::GameObject::Create("LevelGoal")->AddComponent<LevelGoal>();
  }
  // Colour goals (red, green, blue, yellow, purple) of a definition copied at a win streak.
  LevelData CopyAt(int streak, std::array<int, 5> colours, bool mainTrack = false) {
    LevelInfo info = Definition(20);
    info.r_Balls = colours[0];
    info.g_Balls = colours[1];
    info.b_Balls = colours[2];
    info.y_Balls = colours[3];
    info.p_Balls = colours[4];
    // Zeroed so that whatever the copy holds in Any_Balls can only come from the streak.
    info.Any_Balls = 0;
    goal->levelInfo = info;
    goal->winStreak = streak;
    // The streak and this flag must be set before CopyDefinition, which reads them while it builds
    // levelData.
    goal->stopDynamicD = mainTrack;
    goal->CopyDefinition();
    // Returned by value, so a later call on the same component leaves earlier results alone.
    return goal->levelData;
  }
  // Same order as the colours parameter of CopyAt, so index i means the same colour before and
  // after the copy.
  static std::array<int, 5> Colours(const LevelData& d) { return {d[GoalId::r_Balls], d[GoalId::g_Balls], d[GoalId::b_Balls], d[GoalId::y_Balls], d[GoalId::p_Balls]}; }

  LevelGoal* goal = nullptr;
};

TEST_F(GoalsAndMovesTest, LateLevelsLoseMovesByTheirCount) {
  // The rows sit on both sides of each change in the cut: 25 loses 3 but 24 loses 2, 19 loses 2
  // but 18 loses 1, and 10 loses 1 while 9 loses nothing.
  struct Row {
    int moves, cut;
  } rows[] = {{30, 27}, {25, 22}, {24, 22}, {19, 17}, {18, 17}, {10, 9}, {9, 9}, {1, 1}};
  for (const Row& row : rows) EXPECT_EQ(LevelGoal::CutMoves(row.moves), row.cut) << row.moves;

  ABTestManager::LevelVariations.HardLessMovesV2 = true;
  goal->levelInfo = Definition(25);
  Game().DotsLevels = ABTestManager::LevelVariations.HardLessMovesStartV2;
  goal->CopyDefinition();
  EXPECT_EQ(goal->levelData.moves, 25) << "only past the start";
  Game().DotsLevels += 1;
  goal->CopyDefinition();
  EXPECT_EQ(goal->levelData.moves, 22);
  // The count is still past the start here, so only the switch can bring back 25. It also shows
  // that each copy starts from levelInfo and not from the 22 left in levelData.
  ABTestManager::LevelVariations.HardLessMovesV2 = false;
  goal->CopyDefinition();
  EXPECT_EQ(goal->levelData.moves, 25);
}

// raisedGoals is how many colours go up, by is how much each of them gains, and any is the
// Any_Balls goal given when the level has no colour goal. At streak 4, two colours of 10 become 14
// each, while four colours become 12 each. Without colours the goal is 3 per win up to 15, so
// streak 9 gives the same as streak 5.
TEST_F(GoalsAndMovesTest, AWinStreakRaisesTheColourGoalsByItsTable) {
  struct Row {
    int streak;
    std::array<int, 5> colours;
    int raisedGoals, by, any;
  } rows[] = {
      {0, {10, 10, 0, 0, 0}, 0, 0, 0},  {1, {10, 0, 0, 0, 0}, 1, 3, 0},  {1, {0, 0, 0, 0, 0}, 0, 0, 3},
      {2, {10, 10, 10, 0, 0}, 2, 2, 0}, {2, {10, 0, 0, 0, 0}, 1, 3, 0},  {2, {0, 0, 0, 0, 0}, 0, 0, 6},
      {3, {10, 10, 10, 0, 0}, 3, 2, 0}, {3, {10, 10, 0, 0, 0}, 1, 3, 0}, {3, {0, 0, 0, 0, 0}, 0, 0, 9},
      {4, {10, 10, 10, 10, 0}, 4, 2, 0}, {4, {10, 10, 0, 0, 0}, 2, 4, 0}, {4, {0, 0, 10, 10, 10}, 2, 4, 0},
      {4, {10, 0, 0, 0, 0}, 1, 4, 0},   {4, {0, 0, 0, 0, 0}, 0, 0, 12}, {5, {10, 10, 10, 10, 10}, 5, 3, 0},
      {5, {10, 10, 10, 0, 0}, 1, 4, 0}, {5, {10, 0, 0, 0, 0}, 1, 5, 0},  {9, {0, 0, 0, 0, 0}, 0, 0, 15},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "streak " << row.streak << ", goals " << row.colours[0] << row.colours[1]
                                    << row.colours[2] << row.colours[3] << row.colours[4]);
    // Where fewer colours go up than the level has, the test does not fix which ones, only how
    // many and by how much. Seeding keeps each run repeatable.
    for (int seed : {1, 2, 3}) {
      engine::Random::InitState(seed);
      LevelData d = CopyAt(row.streak, row.colours);
      std::array<int, 5> after = Colours(d);
      int raised = 0;
      for (size_t i = 0; i < 5; ++i) {
        if (after[i] == row.colours[i]) continue;
        EXPECT_GT(row.colours[i], 0) << "a goal the level does not have was raised";
        EXPECT_EQ(after[i] - row.colours[i], row.by);
        ++raised;
      }
      EXPECT_EQ(raised, row.raisedGoals);
      EXPECT_EQ(d[GoalId::Any_Balls], row.any);
    }
  }
}

TEST_F(GoalsAndMovesTest, MainTrackLevelsNeverGetTheStreakRaise) {
  // Without the main-track flag this same input would give five goals of 13, as the streak 5 row
  // of the table above shows.
  LevelData d = CopyAt(5, {10, 10, 10, 10, 10}, true);
  EXPECT_EQ(Colours(d), (std::array<int, 5>{10, 10, 10, 10, 10}));
  EXPECT_EQ(d[GoalId::Any_Balls], 0);
}

// The panel: a text per goal in a slot with its done icon.
class GoalPanelTest : public GoalsAndMovesTest {
 protected:
  void SetUp() override {
    GoalsAndMovesTest::SetUp();
    engine::GameObject* row = engine::GameObject::Create("Goals");
    for (size_t i = 0; i < GoalIds::kNamed; ++i) {
      engine::GameObject* slot = engine::GameObject::Create("Slot" + std::to_string(i), row);
      slot->AddComponent<engine::Image>();
      auto* text = engine::GameObject::Create("Count", slot)->AddComponent<engine::Text>();
      // GoalTextMember returns a pointer to member, so the loop can fill each text field of the
      // component by index.
      goal->*LevelGoal::GoalTextMember(i) = text;
      engine::GameObject* done = engine::GameObject::Create("Done", slot);
      // Hidden at first, so an icon seen later was shown by LevelGoal.
      done->SetActive(false);
      // The icons are indexed through GoalIconSlot and not by i, so the order of texts and icons
      // need not agree.
      goal->rightIcons[static_cast<size_t>(LevelGoal::GoalIconSlot(i))] = done;
    }
    goal->moves_Text = engine::GameObject::Create("Moves")->AddComponent<engine::Text>();
  }
  // The level opens: the goal manager starts and fills the panel 0.05 s later.
  void Open(const LevelInfo& info) {
    goal->SetLevel(info);
    Step();
    EXPECT_EQ(goal->moves_Text->text(), "");
    // The extra 0.02 s carries the clock past the delay whatever the frame boundaries.
    StepSeconds(LevelGoal::kPanelDelay + 0.02);
  }
  // Slot and Done rely on the tree built in SetUp: the text's parent is the slot, and "Done" is
  // the text's sibling.
  engine::GameObject* Slot(engine::Text* text) { return text->transform().parent()->gameObject(); }
  engine::GameObject* Done(engine::Text* text) { return text->transform().parent()->Find("Done")->gameObject(); }
};

TEST_F(GoalPanelTest, TheLevelStartShowsOnlyTheLevelsGoalsWithTheirCounts) {
  LevelInfo info = Definition(17);
  info.r_Balls = 12;
  info.Boxes = 3;
  Open(info);
  EXPECT_EQ(goal->r_Text->text(), "12");
  EXPECT_EQ(goal->boxes_Text->text(), "3");
  EXPECT_EQ(goal->moves_Text->text(), "17");
  EXPECT_TRUE(Slot(goal->r_Text.Get())->activeSelf());
  EXPECT_TRUE(Slot(goal->boxes_Text.Get())->activeSelf());
  EXPECT_FALSE(Slot(goal->g_Text.Get())->activeSelf());
  EXPECT_FALSE(Slot(goal->Log_Text.Get())->activeSelf());
  EXPECT_FALSE(Done(goal->r_Text.Get())->activeSelf());
}

TEST_F(GoalPanelTest, DuringPlayTheCountsFollowASecondLaterAndADoneGoalShowsItsIcon) {
  LevelInfo info = Definition(17);
  info.r_Balls = 12;
  info.Boxes = 3;
  Open(info);
  goal->levelData[GoalId::r_Balls] = 9;
  goal->levelData[GoalId::Boxes] = -1;  // an element went past the goal
  // The two goals take different paths: Boxes is clamped from -1 to 0 and gets its icon at once,
  // while the red text keeps 12 until between 0.9 and 1.1 s later.
  goal->UpdateGoaldsText(false);
  EXPECT_EQ(goal->levelData[GoalId::Boxes], 0);
  EXPECT_TRUE(Done(goal->boxes_Text.Get())->activeSelf());
  EXPECT_FALSE(goal->boxes_Text->gameObject()->activeSelf());
  EXPECT_EQ(goal->r_Text->text(), "12");
  StepSeconds(0.9);
  EXPECT_EQ(goal->r_Text->text(), "12");
  StepSeconds(0.2);
  EXPECT_EQ(goal->r_Text->text(), "9");
  StepSeconds(0.3);
  EXPECT_NEAR(Slot(goal->boxes_Text.Get())->GetComponent<engine::Image>()->alpha(), LevelGoal::kDoneAlpha, 1e-4);
}

TEST_F(GoalPanelTest, WithFlightsTheColourCountsGoDownOnlyAsTheyLand) {
  LevelGoal::colourTextsByFlights = true;
  LevelInfo info = Definition(17);
  info.b_Balls = 5;
  info.Any_Balls = 4;
  Open(info);
  goal->levelData[GoalId::b_Balls] = 2;
  goal->UpdateGoaldsText(false);
  StepSeconds(1.1);
  EXPECT_EQ(goal->b_Text->text(), "5");
  // Each landing takes one off the shown number, 5 to 4, although levelData already holds 2. The
  // -1 in the next call counts down the any-colour text, 4 to 3.
  goal->UpdateBallsText(PlayerType::PlayerBlue);
  goal->UpdateBallsText(static_cast<PlayerType>(-1));
  goal->UpdateBallsText(PlayerType::Box);  // not a colour: nothing
  EXPECT_EQ(goal->b_Text->text(), "4");
  EXPECT_EQ(goal->any_Text->text(), "3");
  // The checks above are EXPECTs, which do not leave the test, so this reset is reached after a
  // failed one too.
  LevelGoal::colourTextsByFlights = false;
}

// A done goal fades its slot's picture: a picture put in place of the first one, or the slot the
// done icon is moved to, is the one faded the next time.
TEST_F(GoalPanelTest, ADoneGoalFadesThePictureItsSlotHasNow) {
  LevelInfo info = Definition(17);
  info.r_Balls = 12;
  info.Boxes = 3;
  Open(info);
  engine::GameObject* slot = Slot(goal->boxes_Text.Get());
  engine::GameObject* done = Done(goal->boxes_Text.Get());
  goal->levelData[GoalId::Boxes] = 0;
  goal->UpdateGoaldsText(false);
  StepSeconds(0.3);
  EXPECT_NEAR(slot->GetComponent<engine::Image>()->alpha(), LevelGoal::kDoneAlpha, 1e-4);

  // The first picture is destroyed at once, so the next fade has to look up the slot's present one
  // instead of using a kept pointer.
  engine::Objects::DestroyImmediate(slot->GetComponent<engine::Image>());
  engine::Image* fresh = slot->AddComponent<engine::Image>();
  goal->UpdateGoaldsText(false);
  StepSeconds(0.3);
  EXPECT_NEAR(fresh->alpha(), LevelGoal::kDoneAlpha, 1e-4);

  engine::GameObject* other = Slot(goal->r_Text.Get());
  // The red goal still stands at 12, so a fade of its slot can only come from the Boxes icon now
  // under it.
  done->transform().SetParent(&other->transform());
  goal->UpdateGoaldsText(false);
  StepSeconds(0.3);
  EXPECT_NEAR(other->GetComponent<engine::Image>()->alpha(), LevelGoal::kDoneAlpha, 1e-4);
  EXPECT_NEAR(fresh->alpha(), LevelGoal::kDoneAlpha, 1e-4);
}

}  // namespace
