#include <gtest/gtest.h>

#include "board/JokerBall.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "board/GameHint.h"
#include "tests/board/TurnFixture.h"

namespace {

// The idle hint over a settled board; its second counter runs from the moment it starts.
class GameHintTest : public TurnFixture {
 protected:
  GameHint* Watch(const LevelInfo& info, bool hintsOn = true, bool boxHint = true) {
    ABTestManager::DotsConfig.BoxHint = boxHint;
    engine::Prefs::SetInt(GameHint::kHintsOn, hintsOn ? 1 : 0);
    BuildSettled(info);
    hint = engine::GameObject::Create("GameHint")->AddComponent<GameHint>();
    hint->gameBoard = &board();
    return hint;
  }
  // Seconds since the hint started until `done`, at most `limit`.
  double SecondsUntil(const std::function<bool()>& done, double limit = 10) {
    double start = engine::Time::timeAsDouble();
    app().StepUntil(done, limit);
    return engine::Time::timeAsDouble() - start;
  }
  float Scale(int x, int z) { return Piece(x, z)->transform().localScale().x; }
  int Pulsing() {
    int n = 0;
    for (int x = 0; x < board().GridXSize(); ++x) {
      for (int z = 0; z < board().GridZSize(); ++z) n += Scale(x, z) > 1.01f ? 1 : 0;
    }
    return n;
  }

  GameHint* hint = nullptr;
};

// No piece has a neighbour of its own colour, diagonals included.
const std::vector<std::string> kNoLink = {"RBRB", "GYGY", "RBRB", "GYGY"};
const std::vector<PlayerType> kFour = {PlayerType::PlayerRed, PlayerType::PlayerBlue, PlayerType::PlayerGreen,
                                       PlayerType::PlayerYellow};

TEST_F(GameHintTest, ABoardWithoutALinkIsReshuffledOnTheThirdTickAlsoWithHintsOff) {
  for (bool hintsOn : {true, false}) {
    SCOPED_TRACE(hintsOn);
    Restart();
    engine::Random::InitState(3);
    LevelInfo info = Drawn(kNoLink, kFour, 10);
    info.r_Balls = 50;
    Watch(info, hintsOn);
    ASSERT_TRUE(AutoplayBot::FindBestLink(board()).cells.empty());
    double seconds = SecondsUntil([this] { return hint->reshuffles > 0; });
    EXPECT_EQ(hint->reshuffles, 1);
    EXPECT_GT(seconds, 1.9);
    EXPECT_LT(seconds, 2.1) << "the first tick comes at the start, the third two seconds later";
  }
}

TEST_F(GameHintTest, ABoardWithALinkIsNeverReshuffled) {
  LevelInfo info = Drawn({"RRRB", "GYGY", "RBRB", "GYGY"}, kFour, 10);
  info.r_Balls = 50;
  Watch(info, false);
  StepSeconds(8);
  EXPECT_EQ(hint->reshuffles, 0);
  EXPECT_EQ(Pulsing(), 0) << "hints are off";
}

TEST_F(GameHintTest, ARestingBoardIsSearchedOnceAndAChangedOneOnTheNextFrame) {
  // The ways the board tells a change: a piece changed in place, its cell written, a turn run.
  enum class Told { InPlace, CellWritten, TurnRun };
  for (Told told : {Told::InPlace, Told::CellWritten, Told::TurnRun}) {
    SCOPED_TRACE(static_cast<int>(told));
    Restart();
    LevelInfo info = Drawn({"RRRB", "GYGY", "RBRB", "GYGY"}, kFour, 10);
    info.r_Balls = 50;
    Watch(info, false);
    StepSeconds(2.5);  // the third tick: the pause's checks begin
    ASSERT_EQ(hint->searches, 1);
    StepSeconds(1.9);  // still before the sixth tick, whose chain hint searches anew
    EXPECT_EQ(hint->searches, 1) << "nothing changed: the link found is still there";
    EXPECT_EQ(hint->reshuffles, 0);
    // Take the link away, as a piece changing colour would: the next frame sees it.
    BallManager* changed = nullptr;
    for (int x = 0; x < board().GridXSize() && !changed; ++x) {
      for (int z = 0; z < board().GridZSize() && !changed; ++z) {
        BallManager* piece = Piece(x, z);
        if (!piece || piece->CurBallType != PlayerType::PlayerRed) continue;
        piece->CurBallType = PlayerType::PlayerBlue;
        if (AutoplayBot::FindBestLink(board()).cells.empty()) {
          changed = piece;
        } else {
          piece->CurBallType = PlayerType::PlayerRed;
        }
      }
    }
    ASSERT_TRUE(changed);
    Step();
    EXPECT_EQ(hint->searches, 1) << "a change the board did not tell is not looked for";
    if (told == Told::InPlace) board().NoteChange();
    if (told == Told::CellWritten) board().BallMgrsArr().Place(changed->GridX, changed->GridZ, changed);
    if (told == Told::TurnRun) board().Turn()->AfterBallDestructionCheck(true, false, 0);
    Step();
    EXPECT_EQ(hint->searches, 2);
    EXPECT_EQ(hint->reshuffles, 1) << "a board left without a link is reshuffled on the frame it is seen";
  }
}

TEST_F(GameHintTest, TheSquareHintPulsesOnTheFifthTickThenATouchStopsIt) {
  // The blue square's top-right piece (1, 3) is the first corner in scan order.
  LevelInfo info = Drawn({"BBRY", "BBGR", "RGYG", "GYRB"}, kFour, 10);
  info.r_Balls = 50;
  Watch(info);
  double seconds = SecondsUntil([this] { return Pulsing() > 0; });
  EXPECT_GT(seconds, 3.9);
  EXPECT_LT(seconds, 4.2);
  StepSeconds(0.6);
  EXPECT_EQ(Pulsing(), 4);
  for (auto [x, z] : {std::pair{0, 2}, {1, 2}, {0, 3}, {1, 3}}) EXPECT_GT(Scale(x, z), 1.01f) << x << "," << z;
  GameHint::ResetCounter();  // the board's touch reader
  StepSeconds(0.25);
  EXPECT_EQ(Pulsing(), 0);
  EXPECT_TRUE(hint->animations.empty());
}

TEST_F(GameHintTest, ATickOrATouchIsActedOnInTheNextFrame) {
  // Between its counter's moves the hint has nothing to do; each move is seen by the next
  // frame's Update (the tick comes after the Updates of its own frame).
  engine::Random::InitState(3);
  LevelInfo noLink = Drawn(kNoLink, kFour, 10);
  noLink.r_Balls = 50;
  Watch(noLink);
  ASSERT_TRUE(app().StepUntil([this] { return hint->counter == GameHint::kBoardCheckTick; }, 5));
  EXPECT_EQ(hint->reshuffles, 0);
  Step();
  EXPECT_EQ(hint->reshuffles, 1) << "the board check of the third tick";

  Restart();
  LevelInfo square = Drawn({"BBRY", "BBGR", "RGYG", "GYRB"}, kFour, 10);
  square.r_Balls = 50;
  Watch(square);
  ASSERT_TRUE(app().StepUntil([this] { return !hint->animations.empty(); }, 6));
  StepSeconds(0.5);
  ASSERT_FALSE(hint->animations.empty());
  GameHint::ResetCounter();  // the board's touch reader
  Step();
  EXPECT_TRUE(hint->animations.empty()) << "the touch stops the pulses in the next frame";
}

TEST_F(GameHintTest, WithoutASquareTheLongestChainPulsesOnTheSixthTick) {
  for (bool boxHint : {true, false}) {
    SCOPED_TRACE(boxHint);
    Restart();
    // A chain of four reds and one of three greens; the reds' first piece comes first.
    LevelInfo info = Drawn({"RGBY", "RGYB", "RGBY", "RBYG"}, kFour, 10);
    info.r_Balls = 50;
    Watch(info, true, boxHint);
    double seconds = SecondsUntil([this] { return Pulsing() > 0; });
    EXPECT_GT(seconds, 4.9);
    EXPECT_LT(seconds, 5.2) << "the counter must exceed 5 (4 with the square hint, which waits for the sixth tick)";
    StepSeconds(0.6);
    EXPECT_EQ(Pulsing(), 4);
    for (int z = 0; z < 4; ++z) EXPECT_GT(Scale(0, z), 1.01f);
    EXPECT_EQ(hint->reshuffles, 0);
  }
}

TEST_F(GameHintTest, AJokerTakesTheChainsColourOnlyForTheWalk) {
  LevelInfo info = Drawn({"RJRB", "GYGY", "BGBR", "YBYG"}, kFour, 10);
  info.r_Balls = 50;
  Watch(info, true, false);
  StepSeconds(2.5);  // the board check has walked every chain
  BallManager* joker = Piece(1, 3);
  ASSERT_EQ(joker->CurBallType, PlayerType::Joker);
  EXPECT_EQ(joker->GetComponent<JokerBall>()->curColor, PlayerColor::Original);
  EXPECT_EQ(hint->reshuffles, 0) << "red, joker, red is a link of three";
}

}  // namespace
