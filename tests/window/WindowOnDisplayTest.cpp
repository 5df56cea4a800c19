/*
 * Drives the game in a window on a display and judges it by the pixels read back and by the game's
 * own state. Tests on the first fixture queue SDL mouse events, or open level 1 directly and drag
 * with DragThrough; those on the second start at the first scene and move a RealPointer through
 * the menu. Input takes effect only as events are pumped and frames run, so each check follows a
 * step or a timed wait. Drag tests take a picture and the move count first, since both are
 * compared with their values afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "DisplayWindowTest.h"
#include "FirstSceneFixture.h"
#include "MenuWindowTest.h"
#include "PieceChain.h"
#include "RealPointer.h"
#include "WindowTest.h"
#include "app/StartScene.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/util/PngReader.h"
#include "engine/window/SpriteLook.h"
#include "board/GameBoardManager.h"
#include "data/EconomyManager.h"
#include "core/Localization.h"
#include "level/AutoplayBot.h"
#include "level/GameMenuManager.h"
#include "board/GameState.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "menu/GameScenes.h"
#include "menu/MenuScene.h"
#include "menu/SettingsPanel.h"
#include "engine/present/ui/Text.h"

using namespace engine;

namespace {

// A real window on a display.
class WindowOnDisplayTest : public DisplayWindowTest {
 protected:
  // The play command's way into level 1; false when the scene is not there to open.
  bool OpenLevelScene() {
    StartScene::RegisterScenes();
    if (!Scenes::IsRegistered(StartScene::kLevelScene)) return false;
    StartScene::Open(1);
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this method
    // returns a bool. The last line asks for the active scene again, and callers wrap that answer
    // in their own ASSERT_TRUE.
    EXPECT_TRUE(app().StepUntil([] { return Scenes::ActiveName() == StartScene::kLevelScene; }, 60));
    StepSeconds(3);  // the board builds and settles
    return Scenes::ActiveName() == StartScene::kLevelScene;
  }
};

TEST_F(WindowOnDisplayTest, TheWindowShowsTheSceneAndTakesTheMouse) {
  EXPECT_EQ(Screen::width(), kWidth);
  EXPECT_EQ(Screen::height(), kHeight);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographic = true;
  GameObject* piece = GameObject::Create("Piece");
  piece->AddComponent<SpriteRenderer>("Ball_Red");
  Step();
  PixelImage image = window.ReadPixels();
  // The camera looks along z through the origin, where the piece was left, so the piece covers the
  // middle pixel.
  EXPECT_TRUE(ColorNear(image.At(kWidth / 2, kHeight / 2), SpriteLook::Of("Ball_Red", SpriteLook::Shape::Circle).color));

  PushMouseButton(true, 10, 20);
  // The push only queues the event: PumpEvents hands it to the engine, and the step runs the frame
  // in which the touch is read.
  ASSERT_TRUE(window.PumpEvents());
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // Window rows count from the top and touch positions from the bottom: in a window 640 high, row
  // 20 becomes 640 - 1 - 20 = 619.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, kHeight - 1 - 20}));
}

TEST_F(WindowOnDisplayTest, ResizingTheWindowResizesTheScreen) {
  window.Resize(480, 600);
  ASSERT_TRUE(window.PumpEvents());
  // No frame runs in between: the screen has its new size as soon as the resize event is pumped.
  EXPECT_EQ(Screen::width(), 480);
  EXPECT_EQ(Screen::height(), 600);
  EXPECT_EQ(window.ReadPixels().width, 480);
}

TEST_F(WindowOnDisplayTest, ThePlayCommandLinksThreePiecesAndTheBoardRefills) {
  ASSERT_TRUE(OpenLevelScene());
  PixelImage before = window.ReadPixels();
  std::vector<PieceChain::Spot> drawn = PieceChain::DrawnSpots(before);
  ASSERT_GE(drawn.size(), 3u) << "the level shows " << drawn.size()
                              << " pieces: the board's pieces and cells need a SpriteRenderer or MeshRenderer "
                                 "(sprite name, colour) for the window to draw them";
  std::optional<std::vector<Vector2>> chain = PieceChain::FindThree(drawn);
  ASSERT_TRUE(chain) << "no three neighbouring pieces of one colour on the board";
  ASSERT_NE(LevelGoal::Instance(), nullptr);
  // Read before the drag, so the later check asks for exactly one more move whatever the count
  // was.
  int movesUsed = LevelGoal::Instance()->movesUsed;
  DragThrough(window, app(), *chain);
  StepSeconds(3);  // cleared, refilled, settled
  EXPECT_EQ(LevelGoal::Instance()->movesUsed, movesUsed + 1) << "the drag played no move";
  PixelImage after = window.ReadPixels();
  int changed = 0;
  // Counts the linked points where some colour channel moved by more than 0.02. One is enough, as
  // a refill may drop the same colour back: if two of three points look as before, the count is 1
  // and the test passes.
  for (Vector2 p : *chain) changed += Near(before.AtScreenPoint(p), after.AtScreenPoint(p), 0.02f) ? 0 : 1;
  EXPECT_GT(changed, 0) << "the linked pieces still look the same";
}

TEST_F(WindowOnDisplayTest, TheLevelStaysFramedWhenThePlayerResizesTheWindow) {
  ASSERT_TRUE(OpenLevelScene());
  // The number of pieces seen at the first size is the measure for the sizes below; a piece cut
  // off by the framing would lower it.
  size_t shown = PieceChain::DrawnSpots(window.ReadPixels()).size();
  ASSERT_GT(shown, 0u);
  // One shape much wider than high and one much higher than wide, so the framing is tried against
  // both pairs of edges.
  for (auto [w, h] : {std::pair{720, 400}, std::pair{300, 700}}) {
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    window.Resize(w, h);
    ASSERT_TRUE(window.PumpEvents());
    Step(2);
    ASSERT_EQ(Screen::width(), w);
    std::vector<PieceChain::Spot> drawn = PieceChain::DrawnSpots(window.ReadPixels());
    EXPECT_EQ(drawn.size(), shown);
    for (const PieceChain::Spot& spot : drawn) {
      // The comparisons are strict: a piece whose point lies right on the window's edge counts as
      // out of frame.
      EXPECT_TRUE(spot.screen.x > 0 && spot.screen.x < w && spot.screen.y > 0 && spot.screen.y < h)
          << spot.screen.x << "," << spot.screen.y;
    }
  }
}

// The player's whole way in, under a display with the display's own pointer: the first scene,
// the menu, a click on Play, level 1 and a drag through three pieces. The screenshots before
// and after the drag go to $ORBILUNE_SHOTS when it is set.
class WindowOnDisplayPlayTest : public FirstSceneFixture {
 protected:
  void SetUp() override {
    FirstSceneFixture::SetUp();  // first: the tear-down runs also after a skip
    OpenOnDisplay();
  }
  // The window as it stands, also written as a PNG that reads back the same.
  PixelImage Shot(const std::string& name) {
    // An unset variable and an empty one both fall back to the test's data folder.
    const char* dir = std::getenv("ORBILUNE_SHOTS");
    std::string path = (dir && *dir ? std::string(dir) : dataDir().str()) + "/" + name;
    EXPECT_TRUE(window.Screenshot(path));
    std::optional<PixelImage> back = PngReader::Read(path);
    EXPECT_TRUE(back && back->width == kWidth && back->height == kHeight) << path;
    // The caller gets the picture as decoded from the file, so later comparisons run on the saved
    // PNG. A failed read gives an empty image, as there is nothing to dereference.
    return back ? *back : PixelImage{};
  }
};

TEST_F(WindowOnDisplayPlayTest, FromTheFirstSceneAClickOnPlayOpensLevelOneAndADragLinksThreePieces) {
  ASSERT_TRUE(StartToMenu());
  PlayTheBoardOnLevelOne();
  Shot("menu.png");
  RealPointer pointer(window, app());
  ASSERT_TRUE(pointer.MoveTo(PlayButtonBox().center()));
  ASSERT_TRUE(pointer.Press());
  pointer.Hold(3);
  ASSERT_TRUE(pointer.Release());
  ASSERT_TRUE(OpenedLevelOne()) << "a click of the pointer on Play did not open level 1";

  PixelImage before = Shot("level1-before.png");
  std::optional<std::vector<Vector2>> chain = PieceChain::FindThree(PieceChain::DrawnSpots(before));
  ASSERT_TRUE(chain) << "no three neighbouring pieces of one colour on the board";
  ASSERT_NE(LevelGoal::Instance(), nullptr);
  int movesUsed = LevelGoal::Instance()->movesUsed;
  ASSERT_TRUE(pointer.MoveTo((*chain)[0]));
  ASSERT_TRUE(pointer.Press());
  // The press was made on point 0, so the loop starts at 1. Each point is held before the pointer
  // leaves it, and the last one before the release: hold, move, hold, move, hold for three points.
  for (size_t i = 1; i < chain->size(); ++i) {
    pointer.Hold(4);
    ASSERT_TRUE(pointer.MoveTo((*chain)[i]));
  }
  pointer.Hold(4);
  ASSERT_TRUE(pointer.Release());
  Run(3);  // cleared, refilled, settled
  EXPECT_EQ(LevelGoal::Instance()->movesUsed, movesUsed + 1) << "the drag played no move";
  PixelImage after = Shot("level1-after.png");
  int changed = 0;
  for (Vector2 p : *chain) changed += Near(before.AtScreenPoint(p), after.AtScreenPoint(p), 0.02f) ? 0 : 1;
  EXPECT_GT(changed, 0) << "the linked pieces still look the same";
}

// A new player's first minutes with the display's pointer: level 1 won by the pointer's own
// drags (each link the one the bot would choose), its won screen, back to the menu, a purchase in
// the shop, the settings switched to French, and the menu again, now in French.
TEST_F(WindowOnDisplayPlayTest, FromTheFirstSceneThroughAWonLevelTheShopAndTheLanguageSwitch) {
  ASSERT_TRUE(StartToMenu());
  PlayTheBoardOnLevelOne();
  Run(1);
  RealPointer pointer(window, app());
  // Presses and releases in the middle of the object at the path, then lets the game run on
  // briefly. An ASSERT in here leaves only the lambda, not the test.
  auto click = [&](const std::string& path) {
    Vector2 at = ScreenCentreOf(path.c_str());
    ASSERT_GT(at.x, 0) << path << " is not on screen";
    ASSERT_TRUE(pointer.MoveTo(at));
    ASSERT_TRUE(pointer.Press());
    pointer.Hold(3);
    ASSERT_TRUE(pointer.Release());
    Run(0.2);
  };
  click(MenuScene::kPlayButton);
  ASSERT_TRUE(OpenedLevelOne());
  GameBoardManager* board = Objects::FindObjectOfType<GameBoardManager>();
  ASSERT_NE(board, nullptr);
  auto* camera = board->MainCamera()->GetComponent<Camera>();
  // Goes from a board cell to its centre in the world and on to screen pixels, the coordinates the
  // pointer takes.
  auto screenOf = [&](GridPos cell) {
    Vector3 at = camera->WorldToScreenPoint(board->CellCenter(cell.x, cell.z));
    return Vector2{at.x, at.y};
  };
  // A loss ends the loop as well as a win; the check of LevelComplete after the loop tells them
  // apart.
  auto ended = [] { return GameStateManager::Instance()->CurGameState != GameState::InGame; };
  int links = 0;
  while (!ended()) {
    // The extra one lets the loop come round after the last move and wait for the level's end:
    // with 20 moves, 20 links pass here and 21 fail.
    ASSERT_LT(links, LevelGoal::Instance()->levelInfo.moves + 1) << "more links than the level has moves";
    ASSERT_TRUE(RunUntil([&] { return ended() || AutoplayBot::BoardIdle(*board); }, 10));
    // The wait above stops for either reason, so this keeps the bot from planning on a board whose
    // level is over.
    if (ended()) break;
    // The tutorial's link goes first; an empty plan means it has none to offer, and the bot's best
    // link is taken.
    AutoplayBot::Plan plan = AutoplayBot::TutorialLink(*board);
    if (plan.cells.empty()) plan = AutoplayBot::FindBestLink(*board);
    ASSERT_GE(plan.cells.size(), 3u) << "no link left on the board";
    ASSERT_TRUE(pointer.MoveTo(screenOf(plan.cells.front())));
    ASSERT_TRUE(pointer.Press());
    for (size_t i = 1; i < plan.cells.size(); ++i) {
      pointer.Hold(2);
      ASSERT_TRUE(pointer.MoveTo(screenOf(plan.cells[i])));
    }
    pointer.Hold(2);
    ASSERT_TRUE(pointer.Release());
    ++links;
    if (links == 1) Shot("play_level1_first_link.png");
  }
  ASSERT_EQ(GameStateManager::Instance()->CurGameState, GameState::LevelComplete) << "level 1 is won";
  ASSERT_TRUE(RunUntil([] { return Objects::Find(GameMenuManager::kContinueButton) != nullptr; }, 10));
  Run(3);  // the stars have flown
  Shot("play_level_won.png");
  click(GameMenuManager::kContinueButton);
  // The scene's name alone is not enough: the next click waits until the fader is gone too.
  ASSERT_TRUE(RunUntil([] { return In(GameScenes::kMenuScene) && FaderGone(); }, 10)) << "Continue leads to the menu";
  Run(3);  // the menu's effects and pop-ups of the win
  Shot("play_menu_after_win.png");

  click(MenuScene::TabPath(0));
  Run(1);
  GameObject* pile = Objects::Find("Row_coin200");
  ASSERT_NE(pile, nullptr) << "the shop shows the pile of coins";
  // Read after the win and just before the purchase, so coins gained earlier do not count: 100
  // here must become 350.
  const int coins = EconomyManager::Instance()->GetCoins();
  // Looked up under the pile's own row, so that another row's BuyButton cannot be taken for it.
  Vector2 buy = RectTransform::Of(pile->transform().Find("BuyButton")->gameObject())->ScreenRect().center();
  ASSERT_TRUE(pointer.MoveTo(buy));
  ASSERT_TRUE(pointer.Press());
  pointer.Hold(3);
  ASSERT_TRUE(pointer.Release());
  Run(1.5);
  EXPECT_EQ(EconomyManager::Instance()->GetCoins(), coins + 250) << "the pile of coins is bought";
  Shot("play_shop_bought.png");

  // Ends with a slash so that a child's path can be appended directly; the same prefix serves
  // before and after the language switch.
  const std::string settings = std::string(MenuScene::kCanvas) + "/" + MenuScene::kSettingsPopup + "/";
  click(MenuScene::kSettingsButton);
  Run(0.3);
  click(settings + SettingsPanel::kLanguageButton);
  Run(0.3);
  Shot("play_languages.png");
  click(settings + SettingsPanel::LanguagePath(1));  // Français
  ASSERT_TRUE(RunUntil([] { return In(GameScenes::kMenuScene) && FaderGone(); }, 10));
  Run(1);
  ASSERT_NE(Localization::Instance(), nullptr);
  EXPECT_EQ(Localization::Instance()->language, "FR");
  // Found by its path only after the menu has come back, so the label read is the one now on show.
  auto* shopTab = Objects::Find(MenuScene::TabPath(0))->transform().Find("Label")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(shopTab->text(), "Boutique") << "the menu is in French";
  click(MenuScene::kSettingsButton);
  Run(0.3);
  Shot("play_settings_french.png");
  auto* close = Objects::Find(settings + SettingsPanel::kCloseButton)->transform().Find("Label")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(close->text(), "Fermer");
  click(settings + SettingsPanel::kCloseButton);
  Run(0.5);
  EXPECT_EQ(Objects::Find(settings + "Box"), nullptr) << "back to the menu";
  Shot("play_back_in_menu.png");
}

}  // namespace
