/*
 * Calls the board's effects directly and checks stars, praise words, burst pitch, the chain meter,
 * the star icon, dark mode, flights to the goal and event particles. Each test settles the same
 * plain board, triggers an effect and, where the result is delayed, steps time up to the moment it
 * is due. The effects work on state shared with the board: the linked pieces, the marker prefabs
 * and the level goal. Tests that look at the meter images must call AddMeter after the build,
 * because it fills slots that belong to the built board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CameraSetup.h"
#include "board/GameBoardBlast.h"
#include "board/RefGOManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "board/ConstantsGame.h"
#include "tests/board/PowerUpFixture.h"

using PT = PlayerType;

class BoardEffectsTest : public PowerUpFixture {
 protected:
  // Draws a 5 x 2 board of red pieces with blue as the available colour. The red goal of 99 is far
  // above the ten pieces on the board.
  void BuildPlain() {
    LevelInfo info = Drawn({"RRRRR", "RRRRR"}, {PT::PlayerBlue});
    info.r_Balls = 99;
    BuildSettled(info);
  }
  // The two meter images, each under a parent of its own.
  void AddMeter() {
    // RemoveChain switches off the parent of a meter image, so each image gets a parent that holds
    // nothing else.
    for (auto* slot : {&board().RGOM()->pLoadintL, &board().RGOM()->pLoadintR}) {
      engine::GameObject* parent = engine::GameObject::Create("Meter");
      engine::GameObject* image = engine::GameObject::Create("Fill", parent);
      // Starting from an empty fill makes sure that any fill seen later comes from ChainEffect.
      image->AddComponent<engine::Image>()->SetFillAmount(0);
      *slot = image;
    }
  }
};

TEST_F(BoardEffectsTest, StarsForLinksOfFiveAndMoreArriveJustBeforeTheLastHit) {
  BuildPlain();
  struct StarCase {
    int length, stars;
  };
  // The steps are one star from length 5 and two from length 7. Length 12 still gives two, so the
  // number does not grow further.
  for (StarCase c : {StarCase{4, 0}, StarCase{5, 1}, StarCase{6, 1}, StarCase{7, 2}, StarCase{12, 2}}) {
    SCOPED_TRACE(c.length);
    effects().starsAdded = 0;
    effects().AddStar(c.length, 0.5f, &Piece(0, 0)->transform());
    // With a last hit at 0.5 s the star is due at 0.45 s. This wait ends one frame before that,
    // and the next one crosses it.
    StepSeconds(0.5 - 0.05 - kFrame);
    EXPECT_EQ(effects().starsAdded, 0);
    StepSeconds(0.05);
    EXPECT_EQ(effects().starsAdded, c.stars);
  }
  // starsAdded still holds 2 from the length 12 case, so a result of 2 means nothing was added.
  // With a last piece, length 9 would have brought it to 4.
  effects().AddStar(9, 0.2f, nullptr);
  StepSeconds(0.3);
  EXPECT_EQ(effects().starsAdded, 2) << "no last piece, no star";
}

TEST_F(BoardEffectsTest, StarFromALastPieceGoneByThenIsDropped) {
  BuildPlain();
  // The star is due at 0.3 - 0.05 = 0.25 s, but its piece is destroyed right after the call. The
  // delayed step therefore has to find out that the piece is gone before it uses the transform.
  effects().AddStar(5, 0.3f, &Piece(1, 1)->transform());
  Clear(1, 1);
  StepSeconds(0.5);
  EXPECT_EQ(effects().starsAdded, 0);
}

TEST_F(BoardEffectsTest, PraiseWordsForLinksOfFiveToEight) {
  const std::vector<std::pair<int, std::string>> words = {{3, ""},     {4, ""},      {5, "Nice"},   {6, "Wow"},
                                                          {7, "Amazing"}, {8, "Superb"}, {9, ""}, {15, ""}};
  for (const auto& [length, word] : words) EXPECT_EQ(GameBoardEffects::PraiseKey(length), word) << length;
  BuildPlain();
  // Links the table above to the call that shows the label: length 7 must come out in the log as
  // the word for 7.
  effects().AddInGameLabels(7);
  EXPECT_TRUE(engine::Log::Contains("Label: Amazing"));
}

TEST_F(BoardEffectsTest, BurstPitchRisesOneStepPerPopFromTheEndOfTheLink) {
  BuildPlain();
  for (int x = 0; x < 3; ++x) board().Blast()->ExtendLink(Piece(x, 0));
  // The pieces are linked before these two calls. After both, the list holds one position per
  // linked piece and the pitch stands at level 1.
  effects().FirstBurst();
  board().Blast()->BeginGesture();
  ASSERT_EQ(effects().BurstBallsPositions.size(), 3u);
  EXPECT_EQ(effects().BurstPitchLevel, 1);
  std::vector<float> xs;
  // Five pops meet three positions. Each of the first three takes the last position and raises the
  // pitch, 1 to 4, and the other two change nothing.
  for (int i = 0; i < 5; ++i) {
    // back() on an empty vector is undefined, so the check is needed for the fourth and fifth
    // round.
    if (!effects().BurstBallsPositions.empty()) xs.push_back(effects().BurstBallsPositions.back().x);
    effects().PlayBurstEvent();
  }
  EXPECT_EQ(xs, (std::vector<float>{Piece(2, 0)->transform().position().x, Piece(1, 0)->transform().position().x,
                                    Piece(0, 0)->transform().position().x}));
  EXPECT_EQ(effects().BurstPitchLevel, 4) << "the extra pops play nothing";
  effects().FirstBurst();
  EXPECT_EQ(effects().BurstPitchLevel, 1);
  EXPECT_TRUE(effects().BurstBallsPositions.empty());
}

// One row of the meter table: linked pieces and loop flag go in, while ready is the expected
// return value of ChainEffect and fill the expected fill of both images. The name becomes the end
// of the test's name.
struct MeterCase {
  const char* name;
  int linked;
  bool loop;
  bool ready;
  float fill;
};

// A class of its own is needed because googletest does not let TEST_F and TEST_P share one suite.
class ChainMeterTest : public BoardEffectsTest, public ::testing::WithParamInterface<MeterCase> {};

TEST_P(ChainMeterTest, FillsTowardsTheRocketAndShowsReadyFromThePerfectLength) {
  const MeterCase& c = GetParam();
  BuildPlain();
  AddMeter();
  // The meter reads only how many pieces are linked.
  for (int i = 0; i < c.linked; ++i) board().Blast()->ExtendLink(Piece(0, 0));
  // Both sides are cast first, since integer division would turn 3 / 9 into 0.
  float percentage = static_cast<float>(c.linked) / static_cast<float>(ConstantsGame::perfectValue);
  EXPECT_EQ(effects().ChainEffect(percentage, c.loop), c.ready);
  // The fill moves over time, so it is read only after the wait.
  StepSeconds(0.25);
  engine::Image* left = effects().MeterImage(true);
  ASSERT_NE(left, nullptr);
  EXPECT_NEAR(left->fillAmount(), c.fill, 1e-4);
  EXPECT_NEAR(effects().MeterImage(false)->fillAmount(), c.fill, 1e-4);
  EXPECT_TRUE(left->transform().parent()->gameObject()->activeSelf());
  const engine::Material& m = effects().ChainMaterial;
  // Only the ready state animates the material. Otherwise time stands still at 0 and visibility
  // stays at 1.
  if (c.ready) {
    EXPECT_FLOAT_EQ(m.GetFloat("_scale"), 15);
    EXPECT_LT(m.GetFloat("_visibility"), 1);
  } else {
    EXPECT_FLOAT_EQ(m.GetFloat("_time_scale"), 0);
    EXPECT_FLOAT_EQ(m.GetFloat("_visibility"), 1);
  }
  // Removing the chain also takes time: the fill has to be back at 0 and the parent switched off
  // once the wait is over.
  effects().RemoveChain();
  StepSeconds(0.25);
  EXPECT_FLOAT_EQ(left->fillAmount(), 0);
  EXPECT_FALSE(left->transform().parent()->gameObject()->activeSelf());
}

// The expected fill is the percentage divided by 2.8: three of nine gives 0.333 / 2.8 = 0.119. A
// loop overrides this, so four linked pieces show 0.36 instead of 0.159 and count as ready below
// the perfect length.
INSTANTIATE_TEST_SUITE_P(Values, ChainMeterTest,
                         ::testing::Values(MeterCase{"Three", 3, false, false, 3.f / 9 / 2.8f},
                                           MeterCase{"Eight", 8, false, false, 8.f / 9 / 2.8f},
                                           MeterCase{"Nine", 9, false, true, 9.f / 9 / 2.8f},
                                           MeterCase{"LoopOfFour", 4, true, true, 0.36f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoardEffectsTest, ReadyStateValuesFollowTheRemapOfTheFill) {
  BuildPlain();
  // A loop: v = 0.36, between 0.35 and the top of the remap.
  EXPECT_TRUE(effects().ChainEffect(0, true));
  // The percentage passed in was 0, so these values come from the loop flag alone. No meter images
  // were added, so the material is set without them.
  const engine::Material& m = effects().ChainMaterial;
  EXPECT_FLOAT_EQ(m.GetFloat("_time_scale"), -5.f);
  EXPECT_FLOAT_EQ(m.GetFloat("_visibility"), 0.5f);
  // This call puts back the values that the meter test expects when the chain is not ready.
  effects().PLoadIntMat(0, 1);
  EXPECT_FLOAT_EQ(m.GetFloat("_time_scale"), 0);
  EXPECT_FLOAT_EQ(m.GetFloat("_visibility"), 1);
}

TEST_F(BoardEffectsTest, StarIconPulsesFromTheFifthLinkedPieceUntilTheFingerLifts) {
  BuildPlain();
  effects().StarIcon = engine::GameObject::Create("StarIcon");
  effects().AnimStar(4);
  EXPECT_FALSE(effects().starEff);
  effects().AnimStar(5);
  ASSERT_TRUE(effects().starEff);
  // The handle is copied because KillStarAnim clears starEff, and the copy is still needed to ask
  // whether the tween has stopped.
  engine::TweenHandle pulse = effects().starEff;
  effects().AnimStar(6);
  EXPECT_EQ(effects().starEff, pulse) << "one pulse at a time";
  effects().KillStarAnim();
  EXPECT_FALSE(effects().starEff);
  EXPECT_FALSE(pulse->IsActive());
  // A pulse cut off halfway must not leave the icon enlarged, so its scale has to be back at 1
  // after the wait.
  StepSeconds(0.6);
  EXPECT_NEAR(effects().StarIcon->transform().localScale().x, 1, 1e-4);
}

TEST_F(BoardEffectsTest, LevelStartsWithColouredMarkersAndTheDarkModeToggleSwitchesThem) {
  // The preference is set before the build because the start of a level reads it for the
  // background.
  engine::Prefs::SetInt("DARKMODE_ON", 1);
  BuildPlain();
  EXPECT_EQ(board().RGOM()->TouchBallMarkerPrefab, effects().ColoredBallMarker);
  EXPECT_EQ(board().RGOM()->TouchLinkMarkerPrefab, effects().ColoredLinkMarker);
  EXPECT_FLOAT_EQ(camera().backgroundColor.r, 0.14f) << "a level starts on the dark background";
  // Framing the board again (a resize) picks the background anew and must keep it dark.
  CameraSetup* setup = board().MainCamera()->GetComponent<CameraSetup>();
  ASSERT_NE(setup, nullptr);
  setup->LoadBGColor();
  EXPECT_FLOAT_EQ(camera().backgroundColor.r, 0.14f);
  // Until this call the coloured markers stay in use even with dark mode on. Switching the mode
  // off later gives the default markers, not the coloured ones from the start.
  effects().CheckAndApplyDarkMode();
  EXPECT_EQ(board().RGOM()->TouchLinkMarkerPrefab, effects().DarkLinkMarker);
  EXPECT_FLOAT_EQ(camera().backgroundColor.r, 0.14f);
  engine::Prefs::SetInt("DARKMODE_ON", 0);
  effects().CheckAndApplyDarkMode();
  EXPECT_EQ(board().RGOM()->TouchLinkMarkerPrefab, effects().DefaultLinkMarker);
  EXPECT_EQ(board().RGOM()->TouchBallMarkerPrefab, effects().DefaultBallMarker);
}

TEST_F(BoardEffectsTest, RemovedPiecesFlyToTheirGoalSlotOnlyWhileTheGoalIsOpen) {
  BuildPlain();
  // A reference to the live goal data, so each write below changes what the effects see at once.
  LevelData& d = LevelGoal::Instance()->levelData;
  d[GoalId::b_Balls] = 2;
  EXPECT_FALSE(effects().CheckIfLevelGoalIsComplete(PT::PlayerBlue));
  d[GoalId::b_Balls] = -1;
  EXPECT_TRUE(effects().CheckIfLevelGoalIsComplete(PT::PlayerBlue));
  // A kind for which this level has no open goal counts as complete too, so its pieces have
  // nowhere to fly.
  EXPECT_TRUE(effects().CheckIfLevelGoalIsComplete(PT::Sheep));
  d[GoalId::r_Balls] = 3;
  d[GoalId::Any_Balls] = -1;
  effects().doobersToGoal = effects().doobersToAny = 0;
  effects().AddDoobers(PT::PlayerRed, Piece(0, 0));
  // Red has three left to collect, so its piece flies. The pearl adds to neither counter, as it
  // has no open goal of its own and Any_Balls is at -1.
  effects().AddDoobers(PT::Pearl, Piece(0, 0));
  EXPECT_EQ(effects().doobersToGoal, 1);
  EXPECT_EQ(effects().doobersToAny, 0);
}

TEST_F(BoardEffectsTest, EventParticlesShowPlusTheCountForASecond) {
  BuildPlain();
  engine::GameObject* rocket = effects().CreateRocketParticle(Piece(0, 0)->transform().position(), 4);
  ASSERT_NE(rocket, nullptr);
  EXPECT_TRUE(rocket->activeSelf());
  engine::Text* text = rocket->GetComponentInChildren<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->PlainText(), "+4");
  effects().SquareFeverParticleSprites = {"fever_blue", "fever_green"};
  // The last argument picks the sprite by its place in the list: 1 gives the second entry. The
  // list must be filled before the call.
  engine::GameObject* fever = effects().CreateSquareFeverParticle({}, 7, 1);
  ASSERT_NE(fever, nullptr);
  EXPECT_EQ(fever->GetComponent<engine::Image>()->sprite(), "fever_green");
  // The particles destroy themselves, so they are watched through Ref, which turns false once its
  // object is gone. The raw pointers must not be used after the wait.
  engine::Ref<engine::GameObject> r = rocket, f = fever;
  StepSeconds(1.05);
  EXPECT_FALSE(r);
  EXPECT_FALSE(f);
}
