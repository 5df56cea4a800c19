/*
 * Checks which widget a press, drag or click ends up at, and when it is refused. Input enters in
 * three ways: by object path through ClickPath, by screen point through calls such as Click,
 * PointerDown and Drag, and through Input events that take effect once a frame is stepped. Tests
 * build small widget trees under the fixture's canvas, send input, then compare click counters,
 * raycast results or the recorded handler sequence. Points given to ScreenPoint are measured from
 * the canvas centre, so {0, 0} is the pixel {540, 960} used where a test passes raw coordinates.
 */
#include "engine/present/ui/UIEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/EventSystem.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/Toggle.h"

using namespace engine;

namespace {

class UIEventsTest : public UiTest {};

// Records the pointer events it receives.
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  // One word per handler call, in order of arrival. Comparing the whole vector therefore catches
  // an extra, missing or reordered event, not just a wrong count.
  std::vector<std::string> events;
  void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(const PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

TEST_F(UIEventsTest, ClickByPathRunsOnlyOperableButtons) {
  GameObject* panel = Box("Panel", canvasObject, {}, {800, 800})->gameObject();
  int play = 0, locked = 0, hidden = 0, grouped = 0;
  MakeButton("PlayButton", panel, &play);
  MakeButton("LockedButton", panel, &locked)->SetInteractable(false);
  MakeButton("HiddenButton", panel, &hidden)->gameObject()->SetActive(false);
  // The dialog itself stays active; only its group is switched off, so a refused click on OkButton
  // shows that a group on an ancestor counts as much as the button's own flag.
  GameObject* dialog = Box("Dialog", panel, {}, {400, 400})->gameObject();
  dialog->AddComponent<CanvasGroup>()->SetInteractable(false);
  MakeButton("OkButton", dialog, &grouped);

  EXPECT_TRUE(UIEvents::ClickPath("Canvas/Panel/PlayButton"));
  EXPECT_FALSE(UIEvents::ClickPath("Canvas/Panel/LockedButton"));
  EXPECT_FALSE(UIEvents::ClickPath("Canvas/Panel/HiddenButton"));
  EXPECT_FALSE(UIEvents::ClickPath("Canvas/Panel/Dialog/OkButton"));
  EXPECT_FALSE(UIEvents::ClickPath("Canvas/Panel/Missing"));
  EXPECT_EQ(play, 1);
  // The counters only go up, so a sum of zero means that none of the three ran.
  EXPECT_EQ(locked + hidden + grouped, 0);
  EXPECT_TRUE(Log::Contains("no active object at Canvas/Panel/Missing"));

  // The same rules hold for a tap on the screen.
  EXPECT_FALSE(UIEvents::ClickPath("Canvas/Panel/Dialog/OkButton"));
  // The dialog is the panel's last child and centred, so its OkButton lies above PlayButton at
  // this point and is the one the tap meets.
  UIEvents::Click(ScreenPoint({0, 0}));
  EXPECT_EQ(grouped, 0);
  dialog->GetComponent<CanvasGroup>()->SetInteractable(true);
  UIEvents::Click(ScreenPoint({0, 0}));
  EXPECT_EQ(grouped, 1);
}

TEST_F(UIEventsTest, ClickByPathOnALabelReachesItsButtonAndTogglesFlip) {
  int clicks = 0;
  Button* button = MakeButton("Shop", canvasObject, &clicks);
  // The label has only a Text and no click handler of its own, so the click has to climb to the
  // parent for the counter to move.
  Box("Label", button->gameObject(), {}, {150, 50})->gameObject()->AddComponent<Text>()->SetText("Shop");
  auto* toggle = ImageBox("Sound", canvasObject, {0, 300}, {100, 100})->gameObject()->AddComponent<Toggle>();

  EXPECT_TRUE(UIEvents::ClickPath("Canvas/Shop/Label"));
  EXPECT_TRUE(UIEvents::ClickPath("Canvas/Sound"));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(UIEventsTest, AFadedOutPanelCannotBeClickedByPath) {
  GameObject* popup = Box("Popup", canvasObject, {}, {600, 600})->gameObject();
  auto* group = popup->AddComponent<CanvasGroup>();
  int clicks = 0;
  MakeButton("Close", popup, &clicks);
  group->SetAlpha(0);
  EXPECT_FALSE(UIEvents::ClickPath("Canvas/Popup/Close"));
  // Full alpha is restored first, so that the second refusal can come only from the group no
  // longer blocking raycasts.
  group->SetAlpha(1);
  group->SetBlocksRaycasts(false);
  EXPECT_FALSE(UIEvents::ClickPath("Canvas/Popup/Close"));
  EXPECT_EQ(clicks, 0);
}

TEST_F(UIEventsTest, TheTopMostWidgetTakesTheTouch) {
  ImageBox("Back", canvasObject, {0, 0}, {400, 400});
  Image* front = ImageBox("Front", canvasObject, {100, 0}, {400, 400});  // later sibling: on top
  Image* child = ImageBox("Badge", front->gameObject(), {0, 0}, {50, 50});  // child: above its parent

  // Across x, Back covers -200 to 200, Front -100 to 300 and Badge 75 to 125. So -150 meets Back
  // alone, 50 meets Back and Front, 100 meets all three, and 500 meets nothing.
  EXPECT_EQ(UIEvents::Raycast(ScreenPoint({-150, 0})), Objects::Find("Canvas/Back"));
  EXPECT_EQ(UIEvents::Raycast(ScreenPoint({50, 0})), front->gameObject());
  EXPECT_EQ(UIEvents::Raycast(ScreenPoint({100, 0})), child->gameObject());
  EXPECT_EQ(UIEvents::RaycastAll(ScreenPoint({100, 0})).size(), 3u);
  EXPECT_EQ(UIEvents::Raycast(ScreenPoint({500, 0})), nullptr);
  EXPECT_FALSE(UIEvents::IsPointerOverUI(ScreenPoint({500, 0})));

  // As first sibling Front is drawn before Back, so at x = 50, where both lie, Back now wins.
  front->gameObject()->transform().SetAsFirstSibling();
  EXPECT_EQ(UIEvents::Raycast(ScreenPoint({50, 0})), Objects::Find("Canvas/Back"));
}

TEST_F(UIEventsTest, RaycastTargetOffAndNonBlockingGroupsLetTheTouchThrough) {
  int clicks = 0;
  MakeButton("Button", canvasObject, &clicks);
  // The overlay handles no clicks, yet it covers the button and still uses up the touch: being hit
  // is enough to hide what lies below.
  Image* overlay = ImageBox("Glow", canvasObject, {}, {600, 600});
  UIEvents::Click(ScreenPoint({0, 0}));
  EXPECT_EQ(clicks, 0);  // the overlay took it

  overlay->SetRaycastTarget(false);
  EXPECT_EQ(UIEvents::Click(ScreenPoint({0, 0})), Objects::Find("Canvas/Button"));
  EXPECT_EQ(clicks, 1);

  // Made a raycast target again, so that only the group added next can be what lets the touch
  // through.
  overlay->SetRaycastTarget(true);
  overlay->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  UIEvents::Click(ScreenPoint({0, 0}));
  EXPECT_EQ(clicks, 2);
}

TEST_F(UIEventsTest, HigherSortingOrderCanvasIsOnTop) {
  int below = 0, above = 0;
  MakeButton("Below", canvasObject, &below);
  GameObject* popupCanvas = GameObject::Create("PopupCanvas");
  popupCanvas->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920});
  MakeButton("Above", popupCanvas, &above);

  canvas->SetSortingOrder(5);  // the first canvas now draws over the popup canvas
  UIEvents::Click({540, 960});
  popupCanvas->GetComponent<Canvas>()->SetSortingOrder(10);
  UIEvents::Click({540, 960});
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);
}

TEST_F(UIEventsTest, MasksClipTouchesOutsideTheViewport) {
  RectTransform* viewport = Box("Viewport", canvasObject, {}, {200, 200});
  viewport->gameObject()->AddComponent<RectMask2D>();
  int clicks = 0;
  // The item reaches from -300 to 300 across, the viewport only from -100 to 100. A touch at 250
  // is on the item but clipped away; one at 50 is inside both.
  MakeButton("Item", viewport->gameObject(), &clicks, {0, 0}, {600, 100});
  UIEvents::Click(ScreenPoint({250, 0}));  // on the item, but outside the viewport
  UIEvents::Click(ScreenPoint({50, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventsTest, PressReleaseAndDragReachTheHandlers) {
  auto* log = ImageBox("Pad", canvasObject, {}, {400, 400})->gameObject()->AddComponent<PointerLog>();
  UIEvents::Click(ScreenPoint({0, 0}));
  EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up", "click"}));

  log->events.clear();
  UIEvents::PointerDown(ScreenPoint({0, 0}));
  UIEvents::Drag(ScreenPoint({5, 0}));  // below the drag threshold
  // This move crosses the threshold and yields both "begin" and the first "drag"; the next move
  // adds the second "drag". The earlier 5-pixel move leaves no entry.
  UIEvents::Drag(ScreenPoint({50, 0}));
  UIEvents::Drag(ScreenPoint({60, 0}));
  UIEvents::PointerUp(ScreenPoint({60, 0}));
  // The same object handles press and drag, so the release still clicks.
  EXPECT_EQ(log->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "click", "end"}));

  log->events.clear();
  UIEvents::PointerDown(ScreenPoint({0, 0}));
  // The pad ends at x = 200. The pressed object still hears the release, but gets no click, and
  // without a Drag call there is no "begin" or "end" either.
  UIEvents::PointerUp(ScreenPoint({300, 0}));  // released off the widget
  EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UIEventsTest, DraggingAScrollViewDoesNotClickTheButtonUnderTheFinger) {
  RectTransform* viewport = Box("Scroll", canvasObject, {}, {400, 400});
  viewport->gameObject()->AddComponent<Image>();
  auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
  // The content is 800 taller than the viewport and starts centred, so it can move 400 either way
  // and the 100-pixel drag stays clear of the ends.
  RectTransform* content = Box("Content", viewport->gameObject(), {}, {400, 1200});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  int clicks = 0;
  MakeButton("Item", content->gameObject(), &clicks, {0, 0}, {300, 100});

  // The button is under the press but the scroll view above it handles the drag. Since these are
  // different objects, the release does not click, unlike on the pad that handles both.
  UIEvents::PointerDown(ScreenPoint({0, 0}));
  UIEvents::Drag(ScreenPoint({0, 100}));
  UIEvents::PointerUp(ScreenPoint({0, 100}));
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3);

  UIEvents::Click(ScreenPoint({0, 100}));  // the item moved up with the content
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventsTest, AnEventSystemTurnsTouchesIntoClicks) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  int clicks = 0;
  MakeButton("Play", canvasObject, &clicks);
  // Press and release go into separate frames, so the held state can be seen in between.
  Input::TouchDown({540, 960});
  Step();
  EXPECT_TRUE(UIEvents::isPointerDown());
  Input::TouchUp({540, 960});
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(UIEvents::isPointerDown());

  // The mouse takes the same route as the touch and adds a second click.
  Input::QueueMouse(0, true, {540, 960});
  Step();
  Input::QueueMouse(0, false, {540, 960});
  Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UIEventsTest, TouchesReachTheUIWithoutAnEventSystemInTheScene) {
  // A scene built without an input module: the frame itself feeds the pointer to the UI.
  int clicks = 0;
  MakeButton("Play", canvasObject, &clicks);
  Input::TouchDown({540, 960});
  Step();
  // A move of about 5 pixels between press and release must not cost the click.
  Input::TouchMove({545, 962});
  Step();
  Input::TouchUp({545, 962});
  Step();
  EXPECT_EQ(clicks, 1);
  Input::TouchDown({10, 10});  // beside the button
  Step();
  Input::TouchUp({10, 10});
  Step();
  EXPECT_EQ(clicks, 1);
}

// A group that lets touches through still counts when its original is gone, and a gone group
// counts for nothing.
TEST_F(UIEventsTest, CopiedAndDestroyedGroupsAreSeenByTheHitTest) {
  Image* image = ImageBox("Panel", canvasObject, {0, 0}, {200, 200});
  image->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_EQ(UIEvents::Raycast(ScreenPoint({0, 0})), nullptr);
  // Copied before the original is destroyed, so afterwards the copy's own group is the only one
  // left to let the touch through.
  GameObject* copy = Objects::Clone(image->gameObject(), canvasObject);
  Objects::DestroyImmediate(image->gameObject());
  EXPECT_EQ(UIEvents::Raycast(ScreenPoint({0, 0})), nullptr);
  // Only the group component goes; the image stays, and with nothing left to exempt it, it takes
  // the hit.
  Objects::DestroyImmediate(copy->GetComponent<CanvasGroup>());
  EXPECT_EQ(UIEvents::Raycast(ScreenPoint({0, 0})), copy);
}

}  // namespace
