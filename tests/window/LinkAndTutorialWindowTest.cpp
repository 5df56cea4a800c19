/*
 * Drives the real level and menu scenes through mouse input or direct calls and checks what gets
 * drawn: the markers of a held link, the dimmed board of a tutorial, the quit button of the
 * settings, and the tutorials page with its pop-up. Each test opens a scene, lets it settle, takes
 * a picture and counts pixels near an expected colour around points computed from the live
 * objects. Saved progress has to be set before the scene is opened, since an unnumbered level is
 * chosen at that moment. Pictures are also written to disk for viewing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MenuWindowTest.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/window/SpriteLook.h"
#include "WindowTest.h"
#include "board/BallManager.h"
#include "board/GameBoardManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/present/ui/Text.h"
#include "board/TouchMarkersManager.h"
#include "level/TutorialInGame.h"
#include "core/Localization.h"
#include "menu/MenuFixture.h"
#include "menu/MenuStyle.h"
#include "menu/SettingsPanel.h"
#include "menu/SettingsUI.h"
#include "menu/TutorialClipPanal.h"
#include "menu/TututrialItemPopup.h"
#include "engine/present/device/VideoPlayer.h"
#include "level/GameMenuManager.h"
#include "level/LevelScene.h"
#include "board/GameBoardBlast.h"

using namespace engine;

namespace {

// The real level scene drawn off screen, played with the mouse.
class LinkAndTutorialWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 360, kHeight = 640;

  void SetUp() override {
    MenuFixture::SetUp();
    ASSERT_TRUE(window.Open("level test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    StoreLives(5);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the window goes before the fixture beneath it is taken down.
    window.Close();
    MenuFixture::TearDown();
  }
  // The saga's next level, or the one named.
  void OpenLevel(std::optional<int> level = std::nullopt) {
    // A number opens that level directly; without one the scene chooses by the stored progress,
    // which the tutorial test relies on.
    if (level) {
      engine::Scenes::LoadWith(GameScenes::kLevelScene, LevelScene::Opening(*level));
    } else {
      engine::Scenes::LoadAsync(GameScenes::kLevelScene);
    }
    ASSERT_TRUE(app().StepUntil([] { return GameBoardManager::Instance() && GameBoardManager::Instance()->boardGenerated(); }, 5));
    StepSeconds(2);  // settled, the fades over
  }
  static Vector2 OnScreen(const BallManager* piece) {
    Vector3 s = Camera::main()->WorldToScreenPoint(piece->transform().position());
    return {s.x, s.y};
  }
  // Three pieces of one colour side by side in a row of the board, on the screen.
  static std::optional<std::vector<Vector2>> ThreeInARow() {
    GameBoardManager* board = GameBoardManager::Instance();
    // Stops at the first match, row by row. x + 2 < width keeps the third piece on the board: in a
    // row of 7, x ends at 4. Empty cells give null and are skipped, and linking is asked of both
    // neighbouring pairs, so the three can be dragged through in order.
    for (int z = 0; z < board->GridZSize(); ++z) {
      for (int x = 0; x + 2 < board->GridXSize(); ++x) {
        const BallManager* a = board->BallMgrsArr().Get(x, z).Get();
        const BallManager* b = board->BallMgrsArr().Get(x + 1, z).Get();
        const BallManager* c = board->BallMgrsArr().Get(x + 2, z).Get();
        if (a && b && c && board->CanBeLinked(a, b) && board->CanBeLinked(b, c)) {
          return std::vector<Vector2>{OnScreen(a), OnScreen(b), OnScreen(c)};
        }
      }
    }
    return std::nullopt;
  }
  // What a piece's own look is when drawn at full strength.
  static Color FullLook(const BallManager* piece) {
    // Uses the tint the piece has at the time of the call but drops its alpha, so a piece that is
    // faded by transparency is still described at full strength.
    const auto* sprite = piece->gameObject()->GetComponentInChildren<SpriteRenderer>(true);
    const Color base = SpriteLook::Of(sprite->sprite(), SpriteLook::Shape::Circle).color;
    const Color tint = sprite->color();
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, 1};
  }
  WindowBackend window;
};

TEST_F(LinkAndTutorialWindowTest, AHeldLinkShowsARingOnEachPieceAndLinesBetweenThem) {
  OpenLevel(3);
  std::optional<std::vector<Vector2>> three = ThreeInARow();
  ASSERT_TRUE(three) << "three neighbours of one colour on the board";
  // Pressed on the first piece and dragged through the others, still held.
  for (size_t i = 0; i < three->size(); ++i) {
    // Screen points count up from the bottom, mouse events down from the top. In a window 640
    // high, a screen y of 100 becomes 640 - 1 - 100 = 539.
    const int x = static_cast<int>((*three)[i].x), y = kHeight - 1 - static_cast<int>((*three)[i].y);
    if (i == 0) {
      PushMouseButton(true, x, y);
    } else {
      PushMouseMotion(x, y);
    }
    // Events are pumped and frames run after each move, so the link takes in one piece before the
    // pointer goes to the next. Queuing all moves at once could skip the middle piece.
    window.PumpEvents();
    Step(6);
  }
  TouchMarkersManager* markers = TouchMarkersManager::Instance();
  ASSERT_NE(markers, nullptr);
  ASSERT_GE(markers->BallMarkers.size(), 3u);
  const Color colour = markers->MarkerColor;
  PixelImage image = window.ReadPixels();
  window.Screenshot(MenuShotPath("level_link_markers"));
  // The line between the first two pieces, away from both rings.
  Vector2 a = (*three)[0], b = (*three)[1];
  Vector2 middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
  EXPECT_GT(CountNear(image, middle, 2, 2, colour, 0.08f), 3) << "the segment is drawn in the link's colour";
  // A ring around the second piece: its colour on the ring, not at the centre.
  const float cell = std::hypot(b.x - a.x, b.y - a.y);
  int onRing = 0;
  // Sixteen points, 22.5 degrees apart, at 0.38 of a cell from the second piece. The link's lines
  // run through k = 0 and k = 8 in the same colour, so a few matches prove nothing; half of the
  // points must match.
  for (int k = 0; k < 16; ++k) {
    const float angle = 6.2831853f * static_cast<float>(k) / 16;
    Vector2 p{b.x + std::cos(angle) * cell * 0.38f, b.y + std::sin(angle) * cell * 0.38f};
    onRing += CountNear(image, p, 1, 1, colour, 0.08f) > 0 ? 1 : 0;
  }
  EXPECT_GE(onRing, 8) << "a ring marks the linked piece";
  // Released where the drag ended, with the same flip of y.
  PushMouseButton(false, static_cast<int>((*three)[2].x), kHeight - 1 - static_cast<int>((*three)[2].y));
  window.PumpEvents();
  StepSeconds(1);
  EXPECT_FALSE(markers->ContainerGO->activeSelf()) << "the markers go with the finger";
}

TEST_F(LinkAndTutorialWindowTest, ASquareTutorialDimsTheBoardShowsItsTextAndTheHand) {
  game().Level = 101;     // the main track
  game().DotsLevels = 2;  // its third level: the first square tutorial
  // Called without a number, after the two progress fields are set, so that the scene picks the
  // tutorial level from them.
  OpenLevel();
  TutorialInGame* tutorial = TutorialInGame::Instance();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(tutorial->startTutorial);
  PixelImage image = window.ReadPixels();
  window.Screenshot(MenuShotPath("level_tutorial_square"));
  GameBoardManager* board = GameBoardManager::Instance();
  // A traced piece keeps its look; one off the pattern is drawn faded toward the background.
  const BallManager* traced = board->BallMgrsArr().Get(2, 2).Get();
  const BallManager* dimmed = board->BallMgrsArr().Get(0, 0).Get();
  ASSERT_TRUE(traced && dimmed);
  // Sum of the three channel differences, from 0 for equal colours up to 3 for black against
  // white.
  auto distance = [](Color x, Color y) { return std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b); };
  // The cell shows around its piece, inside the cell.
  const Vector3 corner = Camera::main()->WorldToScreenPoint(dimmed->transform().position() + Vector3{0.42f, 0, 0.42f});
  const Color cell = image.AtScreenPoint({corner.x, corner.y});
  const Color faded = image.AtScreenPoint(OnScreen(dimmed));
  // Fading moves a piece's colour toward the cell around it. If its full colour is 1.2 away from
  // the cell, the drawn one must be less than 0.6 away. The traced piece is instead held to its
  // full look.
  EXPECT_LT(distance(faded, cell), 0.5f * distance(FullLook(dimmed), cell)) << "the other pieces are dimmed";
  EXPECT_LT(distance(image.AtScreenPoint(OnScreen(traced)), FullLook(traced)), 0.1f) << "a traced piece keeps its look";
  // The pop-up's text is written at the top, the hand stands on the square.
  Rect popup = RectTransform::Of(tutorial->poup.Get())->ScreenRect();
  EXPECT_GT(popup.width, 200);
  // Thin strokes cover a small part of the patch, so a low count is enough to show there is
  // writing.
  EXPECT_GT(CountNear(image, {popup.x + popup.width / 2, popup.y + popup.height / 2}, 80, 10, Color::White(), 0.2f), 20)
      << "the tutorial text is legible";
  Vector3 hand = Camera::main()->WorldToScreenPoint(tutorial->Hand->transform().position());
  EXPECT_GT(CountNear(image, {hand.x, hand.y}, 2, 2, Color::White(), 0.15f), 4) << "the hand is drawn";
}

TEST_F(LinkAndTutorialWindowTest, TheLevelsSettingsShowTheQuitButtonWithTheLifeItCosts) {
  OpenLevel(3);
  GameMenuManager::Instance()->ShowSettings();
  Step(2);
  GameObject* panel = GameMenuManager::Instance()->ActiveSettings.Get();
  ASSERT_NE(panel, nullptr);
  PixelImage image = window.ReadPixels();
  window.Screenshot(MenuShotPath("level_settings"));
  Rect quit = RectTransform::Of(panel->transform().Find(SettingsPanel::kQuitButton)->gameObject())->ScreenRect();
  Vector2 centre{quit.x + quit.width / 2, quit.y + quit.height / 2};
  // Sampled a third of the button's width left of its centre, so that whatever is written in the
  // middle does not break up the red: 80 pixels to the left on a button 240 wide.
  EXPECT_GT(CountNear(image, {centre.x - quit.width / 3, centre.y}, 4, 4, MenuStyle::palette.red, 0.05f), 40);
  Rect heart = RectTransform::Of(panel->transform().Find("Box/QuitButton/LostLifeIcon")->gameObject())->ScreenRect();
  EXPECT_GT(CountNear(image, {heart.x + heart.width / 2, heart.y + heart.height / 2}, 2, 2, MenuStyle::palette.heart, 0.08f), 4)
      << "a heart warns that quitting costs a life";
  // The flag must be set while the panel is open, not just the panel drawn.
  EXPECT_TRUE(GameMenuManager::Instance()->isOpenUI);
}

// The settings' tutorials page of the menu and one entry's pop-up, drawn off screen.
TEST_F(LinkAndTutorialWindowTest, TheTutorialsPageAndAPopUpOfThreeClipsAreDrawn) {
  GameObject* texts = GameObject::Create("Localization");
  // Made before the menu opens, so the object has to survive the scene change; otherwise the texts
  // compared at the end would have no source.
  Objects::DontDestroyOnLoad(texts);
  texts->AddComponent<Localization>();
  OpenMenu();
  StepSeconds(1);
  MenuManager::Instance()->ShowSettings();
  Step();
  SettingsUI* ui = MenuManager::Instance()->ActiveSettings->GetComponent<SettingsUI>();
  // Presses and releases at the middle of an object's box, with frames between so that both are
  // seen as separate steps. Unlike the pushed window events of the link test, queued input takes
  // screen points as they are, without flipping y.
  auto click = [this](GameObject* go) {
    Rect r = RectTransform::Of(go)->ScreenRect();
    Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    Input::QueueMouse(0, true, at);
    Step(2);
    Input::QueueMouse(0, false, at);
    Step(2);
  };
  click(ui->transform().Find(SettingsPanel::kTutorialsButton)->gameObject());
  ASSERT_TRUE(ui->TutorialsPanel->activeSelf());
  PixelImage list = window.ReadPixels();
  window.Screenshot(MenuShotPath("settings_tutorials"));
  GameObject* entry = ui->TutorialsPanel->transform().Find("Box/Entry2")->gameObject();
  Rect box = RectTransform::Of(entry)->ScreenRect();
  // Read at three quarters of the entry's width for the button's face, then around its middle for
  // the title's strokes.
  EXPECT_GT(CountNear(list, {box.x + box.width * 0.75f, box.y + box.height / 2}, 30, 3, MenuStyle::palette.button, 0.05f), 60);
  EXPECT_GT(CountNear(list, {box.x + box.width / 2, box.y + box.height / 2}, 60, 8, MenuStyle::palette.text, 0.2f), 10)
      << "the entry's title is written";
  click(entry);
  StepSeconds(1);
  auto* popup = ui->TutorialsPanel->transform().Find("TutorialPopup")->gameObject()->GetComponent<TututrialItemPopup>();
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  PixelImage shown = window.ReadPixels();
  window.Screenshot(MenuShotPath("settings_tutorial_popup"));
  Rect clip = RectTransform::Of(popup->allItems[0]->clip->gameObject())->ScreenRect();
  // A narrow upright patch, 10 pixels in from the clip's left edge, avoids whatever is drawn in
  // the middle of the screen.
  EXPECT_GT(CountNear(shown, {clip.x + 10, clip.y + clip.height / 2}, 3, 20, {0.10f, 0.12f, 0.18f, 1}, 0.03f), 50)
      << "the first clip's screen is in front";
  int dots = 0;
  for (const auto& dot : popup->allItems[0]->countDots) {
    Rect d = RectTransform::Of(dot.Get())->ScreenRect();
    // A dot counts when no pixel at its centre has the pop-up's background colour. That accepts
    // any dot colour, so the dot of the current page may look different from the others.
    dots += CountNear(shown, {d.x + d.width / 2, d.y + d.height / 2}, 1, 1, MenuStyle::palette.popup, 0.02f) == 0 ? 1 : 0;
  }
  EXPECT_EQ(dots, 3) << "three page dots under the clip";
  EXPECT_EQ(popup->name_Text->text(), "Boosters");
  EXPECT_EQ(popup->allItems[0]->infoText->text(), "A rocket clears a whole row.");
}

}  // namespace
