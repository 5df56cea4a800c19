/*
 * Plays short levels on a real board to check which tutorial a count of cleared levels brings up,
 * how it limits the player's link, and when it ends. Start writes the cleared count into the saved
 * records, builds the board, then adds the tutorial component, which picks its entry from those
 * records. Drag plays links by hand, and the moves left tell whether a link was taken or refused.
 * Cases that loop over several levels call Fresh between rounds, because the engine, the
 * configuration and the records carry over otherwise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/ui/Text.h"
#include "level/AutoplayBot.h"
#include "level/TutorialInGame.h"
#include "tests/board/TurnFixture.h"

using Entry = TutorialInGame::Entry;
using Pattern = TutorialInGame::Pattern;
using Force = TutorialInGame::Force;

namespace {

// A 7 x 7 board of one colour (every pattern is linkable), the records loaded so the tutorial
// reads the cleared main-track levels.
class TutorialInGameTest : public TurnFixture {
 protected:
  // The records need a running engine, so the base set-up comes first.
  void SetUp() override {
    TurnFixture::SetUp();
    StartRecords();
  }
  // The next case on a fresh engine.
  void Fresh() {
    // Restarting drops the records and services along with the old engine, so configuration, frame
    // rate and records are set up again in this order. The frame rate matters to the hand test,
    // which counts kFps frames as one second.
    Restart();
    ABTestManager::ResetConfigs();
    engine::Time::SetTargetFrameRate(kFps);
    StartRecords();
  }
  // Loads the saved records and waits up to 5 s for them. The kept object outlives scene loads. A
  // failed ASSERT leaves just this helper, not the test that called it.
  void StartRecords() {
    engine::GameObject* kept = engine::GameObject::Create("Services");
    engine::Objects::DontDestroyOnLoad(kept);
    DataManager* data = kept->AddComponent<DataManager>();
    Step();
    data->Init();
    ASSERT_TRUE(app().StepUntil([] { return DataManager::IsInitComplete(); }, 5));
  }
  // The board for `cleared` main-track levels, with the tutorial component of the level scene.
  TutorialInGame* Start(int cleared, bool flyingBoom = false, const std::function<void(LevelInfo&)>& edit = {}) {
    // Has to be written before the tutorial component exists, since the component looks up its
    // entry by this count when it starts.
    DataManager::Get<Game::Scripts::Data::GameData>()->DotsLevels = cleared;
    LevelInfo info = Uniform(7, 7, PlayerType::PlayerBlue);
    if (edit) edit(info);
    // Set after the edit, so an edit can change tiles but not the move count that the tests
    // compare against.
    info.moves = 10;
    info.b_Balls = 500;  // a goal far off: the level goes on
    Build(info, false);
    goal().showFlyingBoom = flyingBoom;
    auto* tutorial = engine::GameObject::Create("TutorialInGame")->AddComponent<TutorialInGame>();
    Step(1);
    EXPECT_TRUE(Settle());
    StepSeconds(0.3);  // the fades end
    // An idle component still counts as the instance, so a null result means the tutorial object
    // has already gone, not that the level has no tutorial.
    return TutorialInGame::Instance() ? tutorial : nullptr;
  }
  // A piece counts as touchable when it has a sphere collider and that collider is enabled; the
  // tutorial blocks a piece through this. The cell must hold a piece, so callers check for empty
  // cells after a removal.
  bool Touchable(int x, int z) {
    const auto* collider = Piece(x, z)->GetComponent<engine::SphereCollider>();
    return collider && collider->enabled();
  }
  // Gives -1 when the piece has no sprite, a value that matches neither full nor dimmed alpha, so
  // the comparison fails instead of passing by accident.
  float Alpha(int x, int z) {
    const auto* sprite = Piece(x, z)->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    return sprite ? sprite->color().a : -1;
  }
  // Reads the moves left, not a count of removals: a link that is taken lowers it by one and a
  // refused link leaves it alone, so the tests compare it before and after a drag.
  int Removed() { return goal().levelData.moves; }
  // The link traced by the hand, closed where the pattern is a loop.
  static std::vector<std::pair<float, float>> AllowedLink(const Entry& entry) {
    std::vector<std::pair<float, float>> path;
    for (auto [x, z] : TutorialInGame::PatternCells(entry)) path.push_back({float(x), float(z)});
    // Squares and triangles must return to their first cell to count as closed: the square (2,2),
    // (3,2), (3,3), (2,3) becomes five points ending at (2,2). Rows and columns stay open.
    if (entry.pattern == Pattern::Square || entry.pattern == Pattern::Triangle) path.push_back(path.front());
    return path;
  }
};

// Runs one full round per table row: look up the entry, start the level, check popup, hand and
// dimming, try a link elsewhere, then play the traced one. Just the first three rows force a
// closed square; the row at 35 also traces a square but leaves the force at None.
TEST_F(TutorialInGameTest, EachTracedTutorialDimsAllButItsPatternAndTakesOnlyItsLink) {
  struct Row {
    int cleared;
    const char* text;
    Force force;
    Pattern pattern;
  } rows[] = {
      {2, "TutorialSquare", Force::Square, Pattern::Square},    {3, "TutorialSquare", Force::Square, Pattern::Square},
      {4, "TutorialSquare", Force::Square, Pattern::Square},    {10, "Tutorial Water", Force::None, Pattern::Column},
      {24, "Tutorial Ancher", Force::None, Pattern::Column},    {35, "Tutorial Ice", Force::None, Pattern::Square},
      {60, "Tutorial Cloud", Force::None, Pattern::Row},        {85, "Tutorial Box", Force::None, Pattern::Column},
      {110, "Tutorial Blank Dots", Force::None, Pattern::Column},
      {160, "Tutorial One Sided Block", Force::None, Pattern::Row},
      {510, "Gem_Tutorial", Force::None, Pattern::Square},      {685, "Bull_Tutorial", Force::None, Pattern::Row},
      {760, "Owl_Tutorial", Force::None, Pattern::Row},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cleared);
    std::optional<Entry> entry = TutorialInGame::ForLevel(row.cleared);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text, row.text);
    EXPECT_EQ(entry->force, row.force);
    EXPECT_EQ(entry->pattern, row.pattern);
    TutorialInGame* tutorial = Start(row.cleared);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->startTutorial);
    EXPECT_EQ(tutorial->textPopup->text(), row.text) << "no translation loaded: the key shows";
    EXPECT_TRUE(tutorial->poup->activeSelf());
    EXPECT_TRUE(tutorial->Hand->activeSelf());
    EXPECT_TRUE(board().Blast()->Link().tutorial);
    EXPECT_EQ(board().Blast()->Link().forceSquare, row.force == Force::Square);
    const auto cells = TutorialInGame::PatternCells(*entry);
    for (int x = 0; x < 7; ++x) {
      for (int z = 0; z < 7; ++z) {
        // The pattern's cells must be both touchable and at full alpha, the rest neither, so one
        // flag drives both checks.
        const bool on = std::find(cells.begin(), cells.end(), std::pair{x, z}) != cells.end();
        EXPECT_EQ(Touchable(x, z), on) << x << "," << z;
        EXPECT_NEAR(Alpha(x, z), on ? 1.0f : TutorialInGame::kDimAlpha, 1e-3f) << x << "," << z;
      }
    }
    // Another link is refused: its pieces cannot be touched.
    const int moves = Removed();
    auto [ox, oz] = cells.front();
    // Picks an edge column on the other side of the board from the pattern's first cell: a square
    // starting at x = 2 gives column 6, while a pattern starting at x = 3 or more gives column 0.
    const int other = ox >= 3 ? 0 : 6;
    Drag({{float(other), 5}, {float(other), 6}, {float(other), 4}});
    Settle();
    EXPECT_EQ(Removed(), moves);
    EXPECT_TRUE(tutorial->startTutorial);
    // The traced link is taken, and the first removal ends the tutorial.
    Drag(AllowedLink(*entry));
    Settle();
    EXPECT_EQ(Removed(), moves - 1);
    EXPECT_EQ(TutorialInGame::Instance(), nullptr) << "the tutorial object is gone";
    EXPECT_FALSE(board().Blast()->Link().tutorial);
    EXPECT_FALSE(board().Blast()->Link().forceSquare);
    StepSeconds(0.3);
    for (int x = 0; x < 7; ++x) {
      for (int z = 0; z < 7; ++z) {
        // A cell can be empty after the removal, and both helpers need a piece to look at.
        if (!Piece(x, z)) continue;
        EXPECT_TRUE(Touchable(x, z)) << x << "," << z;
        EXPECT_NEAR(Alpha(x, z), 1.0f, 1e-3f) << x << "," << z;
      }
    }
    engine::Objects::Destroy(board().gameObject());
    Fresh();
  }
}

TEST_F(TutorialInGameTest, ForcedSquaresRefuseAnOpenLinkOfTheSquaresPieces) {
  TutorialInGame* tutorial = Start(2);
  ASSERT_NE(tutorial, nullptr);
  const int moves = Removed();
  // These pieces are lit and touchable, so the refusal comes from the forced square and not from
  // disabled colliders.
  Drag({{2, 2}, {3, 2}, {3, 3}});  // three of the square's pieces, not closed
  Settle();
  EXPECT_EQ(Removed(), moves) << "a link that does not close the square costs nothing and clears nothing";
  EXPECT_NE(TutorialInGame::Instance(), nullptr);
  // The hand circles the square once every 4 s, passing each corner shifted off its piece.
  const engine::Vector3 shift{0.4f, 0, -0.4f};
  const engine::Vector3 before = tutorial->Hand->transform().position();
  // A corner stays marked once the hand has come within 0.03 of it on both x and z in some frame.
  // The loop runs 4 * kFps single frames, which is one full round, so four marks plus a matching
  // end position show that the hand visits each corner and returns.
  std::vector<bool> passed(4, false);
  const auto corners = TutorialInGame::PatternCells(*TutorialInGame::ForLevel(2));
  for (int frame = 0; frame < 4 * kFps; ++frame) {
    Step(1);
    const engine::Vector3 hand = tutorial->Hand->transform().position();
    for (size_t i = 0; i < corners.size(); ++i) {
      const engine::Vector3 c = Piece(corners[i].first, corners[i].second)->transform().position() + shift;
      passed[i] = passed[i] || (std::fabs(hand.x - c.x) < 0.03f && std::fabs(hand.z - c.z) < 0.03f);
    }
  }
  EXPECT_EQ(passed, std::vector<bool>(4, true));
  const engine::Vector3 after = tutorial->Hand->transform().position();
  EXPECT_NEAR(after.x, before.x, 0.03f) << "back where it was after one round";
  EXPECT_NEAR(after.z, before.z, 0.03f);
}

TEST_F(TutorialInGameTest, TextOnlyTutorialsShowNoHandAndDimNothing) {
  // These entries trace no pattern, so an ordinary link along the bottom row is accepted and ends
  // the tutorial just as a traced one would.
  for (int cleared : {835, 410, 431, 210, 1060}) {
    SCOPED_TRACE(cleared);
    TutorialInGame* tutorial = Start(cleared);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->poup->activeSelf());
    EXPECT_FALSE(tutorial->Hand->activeSelf());
    for (int x = 0; x < 7; ++x) EXPECT_TRUE(Touchable(x, 0));
    const int moves = Removed();
    Drag({{0, 0}, {1, 0}, {2, 0}});
    Settle();
    EXPECT_EQ(Removed(), moves - 1);
    EXPECT_EQ(TutorialInGame::Instance(), nullptr) << "closed at the first removal";
    Fresh();
  }
  // Two different levels share one text, so the row at 431 is a repeat of the one at 410.
  EXPECT_EQ(TutorialInGame::ForLevel(431)->text, TutorialInGame::ForLevel(410)->text);
}

TEST_F(TutorialInGameTest, OffTheTableOrPastTheLastLevelNothingShows) {
  // The lookup needs an exact match: 5 and 11 come right after the rows at 4 and 10, 509 right
  // before the row at 510, and 0 and 1 lie below the first row at 2.
  for (int cleared : {0, 1, 5, 11, 509}) {
    SCOPED_TRACE(cleared);
    EXPECT_FALSE(TutorialInGame::ForLevel(cleared));
  }
  TutorialInGame* none = Start(5);
  ASSERT_NE(none, nullptr) << "the component stays, idle";
  EXPECT_FALSE(none->startTutorial);
  EXPECT_TRUE(Touchable(0, 0));
  Fresh();
  // Set after Fresh, which resets the configuration. With 10 levels cleared the next one is level
  // 11, so the row at 10 that normally shows a tutorial is held back.
  ABTestManager::DotsConfig.MaxLevels = 11;  // level 11 is past the end
  TutorialInGame* late = Start(10);
  ASSERT_NE(late, nullptr);
  EXPECT_FALSE(late->startTutorial) << "no tutorial past the last main-track level, even on a table row";
  EXPECT_FALSE(board().Blast()->Link().tutorial);
}

// A level that does not match its tutorial (the traced cells are not one colour) would leave no
// move at all once the rest is dimmed: the tutorial is left out, with a warning.
TEST_F(TutorialInGameTest, ATracedMoveTheBoardDoesNotHoldShowsNoTutorial) {
  TutorialInGame* tutorial = Start(2, false, [](LevelInfo& info) {
    // Cell (3,3) is one corner of the traced square, so the square now holds three blue pieces and
    // a red one and cannot be linked.
    info.Tiles[static_cast<size_t>(info.TileIndex(3, 3))].ColorTileType = PlayerType::PlayerRed;
  });
  ASSERT_NE(tutorial, nullptr);
  EXPECT_FALSE(tutorial->startTutorial);
  EXPECT_FALSE(board().Blast()->Link().forceSquare);
  EXPECT_FALSE(board().Blast()->Link().tutorial);
  EXPECT_TRUE(Touchable(0, 0));
  EXPECT_FLOAT_EQ(Alpha(0, 0), 1.0f);
  EXPECT_TRUE(engine::Log::Contains("[Tutorial] the cells traced by \"TutorialSquare\" do not hold one colour"));
}

TEST_F(TutorialInGameTest, TheFlyingBoomLevelForcesTheClosedTriangle) {
  ABTestManager::GamePlayConfig.ThreeShape = true;
  // No table row exists for 0 cleared levels, so the tutorial here comes from the flying boom flag
  // that Start sets on the goal before adding the component.
  TutorialInGame* tutorial = Start(0, true);
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(board().Blast()->Link().forceThree);
  EXPECT_EQ(tutorial->textPopup->text(), "Make a <color=#FFAD00>CLOSED triangle shape</color> to spawn a dice!");
  EXPECT_TRUE(Touchable(3, 3));
  EXPECT_TRUE(Touchable(4, 4));
  EXPECT_FALSE(Touchable(3, 4));
  const int moves = Removed();
  Drag({{3, 3}, {4, 3}, {4, 4}});  // open
  Settle();
  EXPECT_EQ(Removed(), moves);
  // The same triangle drawn back to its first cell costs one move and ends the tutorial, where the
  // open drag above cost none.
  Drag(AllowedLink(TutorialInGame::FlyingBoom()));
  Settle();
  EXPECT_EQ(Removed(), moves - 1);
  EXPECT_EQ(TutorialInGame::Instance(), nullptr);
}

}  // namespace

namespace {

TEST_F(TutorialInGameTest, TheBotPlaysTheTracedMoveWhileATutorialShows) {
  TutorialInGame* tutorial = Start(2);
  ASSERT_NE(tutorial, nullptr);
  // The bot's plan has to repeat the first cell at its end, as AllowedLink does, because a forced
  // square refuses an open link.
  AutoplayBot::Plan plan = AutoplayBot::TutorialLink(board());
  std::vector<std::pair<int, int>> cells;
  for (GridPos p : plan.cells) cells.push_back({p.x, p.z});
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}, {3, 3}, {2, 3}, {2, 2}}));
  EXPECT_TRUE(plan.loop);
  Drag(AllowedLink(*tutorial->shown));
  Settle();
  EXPECT_TRUE(AutoplayBot::TutorialLink(board()).cells.empty()) << "once the tutorial is over the bot searches again";
}

}  // namespace
