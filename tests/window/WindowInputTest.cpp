/*
 * Pushes SDL events as a real mouse and keyboard would and checks what the game sees through
 * Input, physics, buttons and the window loop. Events wait in SDL's queue until a pump turns them
 * into engine input, and the step after it lets the game act on them. A press and its release are
 * therefore pumped in separate frames. Window rows count down from the top while screen y counts
 * up, so positions are flipped in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WindowTest.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/EventSystem.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/window/SpriteLook.h"
#include "engine/window/WindowInput.h"

using namespace engine;

namespace {

class WindowInputTest : public WindowTest {};

TEST_F(WindowInputTest, LeftButtonPressDragReleaseIsOneTouch) {
  PushMouseButton(true, 100, 200);
  PumpAndStep();
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, (Vector2{100, kHeight - 1 - 200}));  // window rows run down, screen y up
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(Vector2{100, kHeight - 1 - 200}));

  // Two motions in one frame merge into a single move measured from the last frame's position: x
  // goes from 100 to 120, and the row from 200 to 180, which is 20 upwards on the screen.
  PushMouseMotion(110, 195);
  PushMouseMotion(120, 180);
  PumpAndStep();
  ASSERT_EQ(Input::touchCount(), 1);
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.deltaPosition, (Vector2{20, 20}));
  EXPECT_TRUE(Input::GetMouseButton(0));

  PumpAndStep();  // holding still
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  PushMouseButton(false, 120, 180);
  PumpAndStep();
  // The touch is still listed in the frame of its release, with phase Ended, and is gone only in
  // the next one.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  PumpAndStep();
  EXPECT_EQ(Input::touchCount(), 0);
}

// Only the left button makes a touch. The right button arrives as mouse button 1 and the middle
// one as 2, and the pointer follows the mouse with no button held.
TEST_F(WindowInputTest, MovesWithoutAPressAndOtherButtonsReachOnlyThePointer) {
  PushMouseMotion(50, 60);
  PushMouseButton(true, 50, 60, SDL_BUTTON_RIGHT);
  PushMouseButton(true, 50, 60, SDL_BUTTON_MIDDLE);
  PumpAndStep();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonDown(2));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(Vector2{50, kHeight - 1 - 60}));
}

TEST_F(WindowInputTest, KeysMapToTheEngineKeysAndEscapeIsTheBackKey) {
  // Several SDL keys may share one engine key: Escape and the back key both give Escape, and both
  // Enter keys give Return. A key outside the mapping, such as F1, gives an empty optional.
  const std::vector<std::pair<SDL_Keycode, KeyCode>> keys = {
      {SDLK_ESCAPE, KeyCode::Escape},   {SDLK_AC_BACK, KeyCode::Escape},  {SDLK_SPACE, KeyCode::Space},
      {SDLK_RETURN, KeyCode::Return},   {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_BACKSPACE, KeyCode::Backspace},
      {SDLK_TAB, KeyCode::Tab},         {SDLK_UP, KeyCode::UpArrow},      {SDLK_DOWN, KeyCode::DownArrow},
      {SDLK_LEFT, KeyCode::LeftArrow},  {SDLK_RIGHT, KeyCode::RightArrow},  {SDLK_a, KeyCode::A},
      {SDLK_g, KeyCode::G},             {SDLK_z, KeyCode::Z},
  };
  for (auto [sdl, key] : keys) EXPECT_EQ(WindowInput::KeyFor(sdl), key) << sdl;
  EXPECT_FALSE(WindowInput::KeyFor(SDLK_F1).has_value());

  PushKey(SDLK_ESCAPE, true);
  PumpAndStep();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  PushKey(SDLK_ESCAPE, false);
  PumpAndStep();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(WindowInputTest, AClickWhereAPieceIsDrawnPicksThatPiece) {
  MakeCamera();
  SpriteRenderer* piece = MakeSprite("Ball_Green", {1.5f, -2, 0});
  piece->gameObject()->AddComponent<SphereCollider>();
  // The red piece is the green one mirrored through the origin, so a click with both axes turned
  // round would pick the wrong piece.
  MakeSprite("Ball_Red", {-1.5f, 2, 0})->gameObject()->AddComponent<SphereCollider>();
  Step();
  // Find the green piece on the picture alone, as a player would.
  PixelImage image = window.ReadPixels();
  Color green = SpriteLook::Of("Ball_Green", SpriteLook::Shape::Circle).color;
  // Sums for the average position of the green pixels, which is the middle of the ball. Image rows
  // run down like window rows, so the average goes to the mouse event without a flip.
  long sx = 0, sy = 0, n = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (Near(image.At(x, y), green)) sx += x, sy += y, ++n;
    }
  }
  // Also guards the divisions by n below.
  ASSERT_GT(n, 0);
  PushMouseButton(true, static_cast<int>(sx / n), static_cast<int>(sy / n));
  PumpAndStep();
  ASSERT_EQ(Input::touchCount(), 1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(Input::GetTouch(0).position), hit));
  EXPECT_EQ(hit.collider->gameObject(), piece->gameObject());
}

TEST_F(WindowInputTest, AClickOnAButtonPressesIt) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* go = GameObject::Create("PlayButton", canvas);
  RectTransform* rt = RectTransform::Of(go);
  // Both anchors are the same point, so the size delta is the button's full size, centred across
  // the canvas and a fifth of the way up.
  rt->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
  rt->SetSizeDelta({160, 60});
  go->AddComponent<Image>()->SetSprite("button");
  int clicks = 0;
  go->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Step();
  Vector2 centre = rt->ScreenRect().center();
  // Turns the screen centre back into a window row, the reverse of the flip that the input code
  // makes.
  int x = static_cast<int>(centre.x), y = kHeight - 1 - static_cast<int>(centre.y);
  PushMouseButton(true, x, y);
  PumpAndStep();
  PushMouseButton(false, x, y);
  PumpAndStep();
  EXPECT_EQ(clicks, 1);
  PushMouseButton(true, x, 20);  // far above the button
  PumpAndStep();
  PushMouseButton(false, x, 20);
  PumpAndStep();
  // A press and release away from the button must leave the count at 1.
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, QuitEndsThePumping) {
  EXPECT_TRUE(window.PumpEvents());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL copies the event into its queue, so the local variable need not outlive the call.
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window.PumpEvents());
}

TEST_F(WindowInputTest, TheWindowLoopStopsWhenTheGameQuits) {
  int frames = 0;
  // The virtual clock runs the loop flat out: 30 frames, then the game quits.
  struct Quitter : Component {
    // A local struct cannot use the test's own local variables, so the counter is reached through
    // a pointer. It lives in the test and can still be read after the loop has ended.
    int* frames;
    explicit Quitter(int* f) : frames(f) {}
    void Update() override {
      if (++*frames == 30) Application::Quit();
    }
  };
  GameObject::Create("Q")->AddComponent<Quitter>(&frames);
  window.Run(app(), 10);
  // Exactly 30 shows that no further Update ran after the frame that asked to quit.
  EXPECT_EQ(frames, 30);
  EXPECT_TRUE(app().hasQuit());
}

}  // namespace
