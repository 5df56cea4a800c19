#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/GB_Gems.h"
#include "elements/GB_Hexa.h"
#include "elements/Gems.h"
#include "elements/HexaBall.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
using PC = PlayerColor;
}  // namespace

// Boards drawn with 'C' for a red clover, 'c' a blue one, 'h' a red paint ball, 'o' a red sponge,
// 'd' a blue paint ball; other letters as the turn fixture draws them.
class CloversTest : public ElementFixture {
 protected:
  GB_Hexa& clovers() { return *layers().Element<GB_Hexa>(); }
  static LevelInfo Level(const std::vector<std::string>& rows) {
    std::vector<std::string> plain = rows;
    for (std::string& row : plain) {
      for (char& c : row) c = std::string("Ccdho").find(c) != std::string::npos ? '?' : c;
    }
    LevelInfo info = Drawn(plain, {PT::PlayerBlue});
    // Open, and no clover comes with the refill.
    info.Boxes = 10;
    int h = static_cast<int>(rows.size());
    for (int z = 0; z < h; ++z) {
      for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(h - 1 - z)].size()); ++x) {
        switch (rows[static_cast<size_t>(h - 1 - z)][static_cast<size_t>(x)]) {
          case 'C': Put(info, PT::Clover, PC::Red, x, z); break;
          case 'c': Put(info, PT::Clover, PC::Blue, x, z); break;
          case 'h': Put(info, PT::PaintBall, PC::Red, x, z, 5); break;
          case 'd': Put(info, PT::PaintBall, PC::Blue, x, z, 5); break;
          case 'o': Put(info, PT::Sponge, PC::Red, x, z, 1); break;
          default: break;
        }
      }
    }
    return info;
  }
  // The layout with the plain pieces only, settled; then the clovers 'c' (blue, the refill's
  // colour) are put in, so that the first pass has not blasted them yet.
  void BuildThenPutClovers(const std::vector<std::string>& rows, int hexaGoal = 0) {
    std::vector<std::string> plain = rows;
    for (std::string& row : plain) {
      for (char& c : row) c = c == 'c' ? 'G' : c;
    }
    LevelInfo info = Level(plain);
    info.Hexa = hexaGoal;
    BuildSettled(info);
    int h = static_cast<int>(rows.size());
    for (int z = 0; z < h; ++z) {
      const std::string& row = rows[static_cast<size_t>(h - 1 - z)];
      for (int x = 0; x < static_cast<int>(row.size()); ++x) {
        if (row[static_cast<size_t>(x)] == 'c') Place(PT::Clover, x, z);
      }
    }
  }
  // The cells of the pieces the first pass's clover phase hit, in board order.
  std::vector<std::string> HitBy(const std::vector<std::string>& rows) {
    Restart();
    engine::Time::SetTargetFrameRate(kFps);
    Build(Level(rows), false);
    Step(1);
    std::vector<engine::Ref<BallManager>> before;
    for (int x = 0; x < board().GridXSize(); ++x) {
      for (int z = 0; z < board().GridZSize(); ++z) before.emplace_back(Piece(x, z));
    }
    EXPECT_TRUE(Settle());
    std::vector<std::string> hit;
    for (size_t i = 0; i < before.size(); ++i) {
      const BallManager* p = before[i].Get();
      int x = static_cast<int>(i) / board().GridZSize(), z = static_cast<int>(i) % board().GridZSize();
      bool wasHit = !p || p->hexaLinked;
      if (wasHit) hit.push_back(std::to_string(x) + "," + std::to_string(z));
    }
    return hit;
  }
};

TEST_F(CloversTest, AGroupOfThreeOrMoreJoinedBySidesIsHit) {
  using Cells = std::vector<std::string>;
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    Cells hit;
  };
  const Case cases[] = {
      {"a group of two does nothing", {"CRB"}, {}},
      {"a group of three is hit", {"CRR"}, {"0,0", "1,0", "2,0"}},
      {"the group bends round corners", {"BRB", "CRB"}, {"0,0", "1,0", "1,1"}},
      {"diagonal pieces do not join", {"BRR", "CBB"}, {}},
      {"a joker breaks the group", {"CJRR"}, {}},
      {"a sheep breaks the group", {"CSRR"}, {}},
      {"a red paint ball and a red sponge join", {"Cho"}, {"0,0", "1,0", "2,0"}},
      {"a blue paint ball does not join a red group", {"CdRR"}, {}},
      {"a blue clover gathers blue pieces", {"BcBR"}, {"0,0", "1,0", "2,0"}},
  };
  for (const Case& c : cases) EXPECT_EQ(HitBy(c.rows), c.hit) << c.what;
}

TEST_F(CloversTest, TwoCloversInOneGroupBlastItOnceStartedByTheFirstInBoardOrder) {
  BuildThenPutClovers({"GGG", "ccB"}, 10);
  engine::Ref<BallManager> first = Piece(0, 0), second = Piece(1, 0);
  int goalBefore = goal().levelData[GoalId::Hexa];
  EXPECT_TRUE(clovers().BlastAllDroppedHexa());
  HexaBall* a = first->GetComponent<HexaBall>();
  HexaBall* b = second->GetComponent<HexaBall>();
  EXPECT_TRUE(a->blasted && b->blasted);
  EXPECT_EQ(a->linkedBalls.size(), 3u);
  EXPECT_TRUE(b->linkedBalls.empty()) << "the second clover is part of the first one's group";
  StepSeconds(1.5);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(goal().levelData[GoalId::Hexa], goalBefore - 2);
}

TEST_F(CloversTest, ASpongeInTheGroupIsLitByItsHit) {
  BuildSettled(Level({"GGG", "GoR"}));
  Place(PT::Clover, 0, 0)->CurBallColor = PC::Red;
  engine::Ref<BallManager> sponge = Piece(1, 0);
  clovers().BlastAllDroppedHexa();
  StepSeconds(1.0);
  ASSERT_TRUE(sponge);
  EXPECT_TRUE(sponge->GetComponent<Gems>()->ignited);
  EXPECT_EQ(layers().Element<GB_Gems>()->currentIgnitedGems, 1);
}

// A clover at the end of a row of four: lines at 0, 0.12 and 0.24 s, and the last spread step
// raises the greatest delay to 0.36 s, so the group bursts at 0.36 + 0.3 s and the phase ends
// at 0.36 + 1 s.
TEST_F(CloversTest, TheGroupBurstsHalfALineTimeAfterTheGreatestSpreadDelay) {
  BuildThenPutClovers({"GGGG", "cBBB"});
  engine::Ref<BallManager> last = Piece(3, 0);
  double start = Now();
  ASSERT_TRUE(clovers().BlastAllDroppedHexa());
  EXPECT_FLOAT_EQ(clovers().latestDelay, 0.36f);
  EXPECT_EQ(clovers().spreadEffectContainer->transform().childCount(), 3);
  double burst = TimeWhen([&] { return !last; });
  EXPECT_NEAR(burst - start, 0.66, 1e-6);
  double done = TimeWhen([&] { return clovers().PhaseDone(0); });
  EXPECT_NEAR(done - start, 1.36, 1e-6);
  EXPECT_EQ(clovers().spreadEffectContainer->transform().childCount(), 0) << "the lines go after the burst";
}

TEST_F(CloversTest, TheGreatestSpreadDelayOfTheLevelOnlyGrows) {
  BuildThenPutClovers({"GBGG", "GBcG"});
  clovers().latestDelay = 0.5f;
  engine::Ref<BallManager> piece = Piece(1, 0);
  double start = Now();
  ASSERT_TRUE(clovers().BlastAllDroppedHexa());
  EXPECT_FLOAT_EQ(clovers().latestDelay, 0.5f);
  double burst = TimeWhen([&] { return !piece; });
  EXPECT_NEAR(burst - start, 0.8, 1e-6);
}

TEST_F(CloversTest, ACloverMadeDuringPlayNeverTakesTheJokerColour) {
  LevelInfo info = Level({"BBB"});
  info.AvailableColors = {PT::Joker, PT::PlayerRed, PT::Joker};
  BuildSettled(info);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Place(PT::Clover, 1, 0)->CurBallColor, PC::Red);
  // With jokers only the colour draw ends too: the clover has no colour and starts no group.
  goal().levelInfo.AvailableColors = {PT::Joker};
  BallManager* plain = Place(PT::Clover, 1, 0);
  EXPECT_EQ(plain->CurBallColor, PC::Original);
  Place(PT::Clover, 0, 0);
  Place(PT::Clover, 2, 0);
  EXPECT_FALSE(clovers().BlastAllDroppedHexa());
}
