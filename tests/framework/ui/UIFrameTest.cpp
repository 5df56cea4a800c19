/*
 * Checks the frame as its callers see it: screens created and destroyed, pop-ups stacked over the
 * blocker, interaction blocks counted, the back key, and layers and registrations changed at run
 * time. A typical test describes its layers in settings, builds the frame and drives it through
 * Open, Close, simulated clicks or key presses. Results are read from child order, screen states,
 * recorded events and the last logged problem. Child order matters because a later sibling is
 * drawn over an earlier one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/present/anim/SortingLayer.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/UIEvents.h"
#include "FrameFixture.h"
#include "framework/ui/ScaleScreenTransition.h"

namespace fixture {
namespace {

class UIFrameTest : public FrameTest {
 protected:
  // Names of the layer's children in order, bottom first.
  static std::vector<std::string> Children(UILayer* layer) {
    std::vector<std::string> names;
    for (engine::Transform* child : layer->transform().children()) names.push_back(child->gameObject()->name());
    return names;
  }
  static engine::GameObject* Blocker(UILayer* layer) {
    engine::Transform* t = layer->transform().Find("BackgroundBlocker");
    return t ? t->gameObject() : nullptr;
  }
  // Gives screen T a scale transition in and out, so its opening and closing take time.
  template <class T>
  void Slow() {
    // Works on the live instance, so the frame must be initialized and T must not be waiting to be
    // loaded on demand, or GetScreen returns null.
    T* screen = frame->GetScreen<T>();
    auto* in = screen->gameObject()->template AddComponent<Quorlan::UI::Navbar::ScaleScreenTransition>();
    auto* out = screen->gameObject()->template AddComponent<Quorlan::UI::Navbar::ScaleScreenTransition>();
    // Direction is a field of the component, so going in and going out need one component each.
    out->isOutAnimation = true;
    screen->animIn = in;
    screen->animOut = out;
  }
  // Outlives the scene: the frame reports its screens' destruction when the engine shuts down.
  std::vector<std::string> events;

  // Press and release get a frame each, so a following PressBack counts as a new press. A running
  // transition also moves on by those two frames.
  void PressBack() {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    Step();
  }
};

TEST_F(UIFrameTest, DefaultSettingsBuildTheFrameCanvas) {
  settings->layers = {Layer("Popups", LayerType::Popup)};
  // Differs from the settings' tint, so the last check can tell which of the two the blocker took.
  settings->layers[0].BackgroundBlockerColor = engine::Color{1, 0, 0, 1};
  Build();
  engine::GameObject* object = frame->gameObject();
  EXPECT_EQ(object->name(), "[UIFrame]");
  EXPECT_EQ(object->layer(), engine::LayerMask::NameToLayer("UI"));
  engine::Canvas* canvas = frame->MainCanvas();
  EXPECT_EQ(canvas->sortingOrder(), 10000);
  EXPECT_EQ(canvas->sortingLayerName(), "UI");
  EXPECT_EQ(canvas->sortingLayerID(), engine::SortingLayer::NameToID("UI"));
  EXPECT_NE(canvas->sortingLayerID(), 0);
  EXPECT_EQ(canvas->screenMatchMode(), engine::Canvas::ScreenMatchMode::Expand);
  EXPECT_EQ(canvas->referenceResolution(), (engine::Vector2{1080, 1920}));
  EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 100);
  EXPECT_TRUE(frame->IsInitialized());
  EXPECT_TRUE(frame->IsInteractable());

  // Width gives 1080 / 1080 = 1 and height 1080 / 1920 = 0.5625; Expand takes the smaller factor.
  engine::Screen::SetResolution(1080, 1080);  // wider than the reference: expanding keeps all of it
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1080.f / 1920.f);

  auto* image = Blocker(frame->GetLayerByName("Popups"))->GetComponent<engine::Image>();
  EXPECT_EQ(image->color(), (engine::Color{0, 0, 0, 0.75f})) << "the settings' tint, not the layer's";
}

TEST_F(UIFrameTest, OnDemandAndDestroyOnCloseScreensComeAndGo) {
  settings->layers = {Layer("Panels", LayerType::Panel,
                            {Info(Template<MainPanel>("Main")), Info(Template<PopupA>("Lazy"), true, true)})};
  // Build would initialize at once and the creation of Main would go unheard, so the listeners are
  // attached between the two calls.
  frame = settings->BuildUIFrame();
  frame->OnScreenCreated.push_back([&](UIScreenBase* s) { events.push_back("created " + s->gameObject()->name()); });
  frame->OnScreenOpening.push_back([&](UIScreenBase* s) { events.push_back("opening " + s->gameObject()->name()); });
  frame->OnScreenDestroyed.push_back([&](UIScreenBase*) { events.push_back("destroyed"); });
  frame->Initialize(nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"created Main"})) << "only the eager screen exists";
  EXPECT_EQ(frame->GetScreen<PopupA>(), nullptr);

  events.clear();
  PopupA* first = frame->Open<PopupA>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"created Lazy", "opening Lazy"}));
  frame->Close<PopupA>();
  Step();
  EXPECT_EQ(events.back(), "destroyed");
  EXPECT_EQ(frame->GetScreen<PopupA>(), nullptr);
  frame->Close<PopupA>();
  EXPECT_EQ(LastProblem(), "[UIFrame] Screen is not instantiated, can not close: fixture::PopupA");

  events.clear();
  EXPECT_NE(frame->Open<PopupA>(), nullptr);
  EXPECT_EQ(events.front(), "created Lazy") << "a fresh instance";

  engine::Log::Clear();
  // Refused with a problem logged, yet the existing screen is returned, so a non-null result does
  // not prove that this call opened it.
  auto* again = frame->Open<PopupA>();
  EXPECT_EQ(again, frame->GetScreen<PopupA>()) << "the open instance comes back unchanged";
  EXPECT_EQ(LastProblem(), "[UIFrame] Screen is not in 'Closed' state, can not open: fixture::PopupA");
  EXPECT_TRUE(frame->IsOpen<PopupA>());
  EXPECT_TRUE(frame->IsVisible<PopupA>());
  EXPECT_FALSE(frame->IsOpen<MainPanel>());
  EXPECT_EQ(frame->Open<PopupB>(), nullptr) << "a class no layer holds";
}

// Opening B lifts it to the top with the blocker just below it, over A. Closing B sends it to the
// bottom, which leaves the blocker directly under A, the pop-up still open. Closing A leaves
// nothing to cover, and the blocker goes inactive.
TEST_F(UIFrameTest, TheBlockerSitsUnderTheNewestPopupAndStepsDownOnEachClose) {
  settings->layers = {Layer("Popups", LayerType::Popup,
                            {Info(Template<PopupA>("A")), Info(Template<PopupB>("B"))})};
  Build();
  UILayer* layer = frame->GetLayerByName("Popups");
  EXPECT_EQ(Children(layer), (std::vector<std::string>{"A", "B", "BackgroundBlocker"}));
  EXPECT_FALSE(Blocker(layer)->activeSelf());

  frame->Open<PopupA>();
  frame->Open<PopupB>();
  EXPECT_EQ(Children(layer), (std::vector<std::string>{"A", "BackgroundBlocker", "B"}));
  EXPECT_TRUE(Blocker(layer)->activeSelf());

  frame->Close<PopupB>();
  EXPECT_EQ(Children(layer), (std::vector<std::string>{"B", "BackgroundBlocker", "A"}));
  EXPECT_TRUE(Blocker(layer)->activeSelf());
  frame->Close<PopupA>();
  EXPECT_FALSE(Blocker(layer)->activeSelf());
}

// The top pop-up's flag decides alone. While B is open the click does nothing, although A below it
// allows one; once B is closed the same click reaches A.
TEST_F(UIFrameTest, ABlockerClickClosesTheTopPopupOnlyWhenItsRegistrationAllows) {
  settings->layers = {Layer("Popups", LayerType::Popup,
                            {Info(Template<PopupA>("A"), false, false, false, true), Info(Template<PopupB>("B"))})};
  Build();
  UILayer* layer = frame->GetLayerByName("Popups");
  auto* blocker = Blocker(layer)->GetComponent<PopupBackgroundBlocker>();
  frame->Open<PopupA>();
  frame->Open<PopupB>();
  blocker->OnPointerDown({});
  EXPECT_TRUE(frame->IsOpen<PopupB>()) << "B does not close on a background click";
  frame->Close<PopupB>();
  blocker->OnPointerDown({});
  EXPECT_FALSE(frame->IsVisible<PopupA>());

  // Nothing visible on top (the blocker itself is last): nothing closes, nothing breaks.
  blocker->OnPointerDown({});
  EXPECT_EQ(LastProblem(), "");
}

// Three blocks less two unblocks leave one, so input is still off; the third unblock brings the
// count to 0. The fourth must not push it to -1, or the next block would merely return it to 0 and
// leave the frame interactable.
TEST_F(UIFrameTest, BlocksCountDownToZeroAndNeverBelow) {
  Build();
  for (int i = 0; i < 3; ++i) frame->RequestUIInteractionBlock();
  frame->RequestUIInteractionUnblock();
  frame->RequestUIInteractionUnblock();
  EXPECT_FALSE(frame->IsInteractable());
  frame->RequestUIInteractionUnblock();
  EXPECT_TRUE(frame->IsInteractable());
  frame->RequestUIInteractionUnblock();
  EXPECT_EQ(frame->BlockCount(), 0);
  frame->RequestUIInteractionBlock();
  EXPECT_FALSE(frame->IsInteractable()) << "one block after the extra unblock is enough";
}

// The layers are searched from the top for one with a pop-up showing, and the top pop-up of that
// layer decides alone. So C closes before A, and with B open nothing closes, though A would accept
// the key. A key that arrives during a transition is dropped, not kept for later.
TEST_F(UIFrameTest, TheBackKeyActsOnTheNewestPopupLayerOnceNothingMoves) {
  settings->layers = {
      Layer("Lower", LayerType::Popup, {Info(Template<PopupA>("A"), false, false, true)}),
      Layer("Upper", LayerType::Popup, {Info(Template<PopupB>("B")), Info(Template<PopupC>("C"), false, false, true)}),
      Layer("Empty", LayerType::Popup)};
  Build();
  Slow<PopupC>();
  frame->Open<PopupA>();
  frame->Open<PopupC>();
  PressBack();
  EXPECT_TRUE(frame->IsVisible<PopupC>()) << "ignored while C's opening runs";
  // Long enough for the transition added by Slow to end; without the wait the next press would be
  // ignored as well.
  StepSeconds(0.6);
  ASSERT_TRUE(frame->IsOpen<PopupC>());
  PressBack();
  EXPECT_EQ(frame->GetScreen<PopupC>()->State(), ScreenState::Closing) << "the empty layer was skipped";
  StepSeconds(0.6);
  EXPECT_TRUE(frame->IsOpen<PopupA>()) << "one pop-up per key";

  frame->Open<PopupB>();
  PressBack();
  EXPECT_TRUE(frame->IsOpen<PopupB>()) << "B lacks the escape flag";
  EXPECT_TRUE(frame->IsOpen<PopupA>()) << "even though the lower layer's top has it";
  frame->Close<PopupB>();
  PressBack();
  EXPECT_FALSE(frame->IsVisible<PopupA>());
}

// Drawing follows sibling order: Middle goes in just before Popups, and a name that matches no
// layer puts the new one on top. GetAllLayers lists Panels, Popups, Middle, Top instead, so index
// 2 is Middle.
TEST_F(UIFrameTest, AddLayerPlacesTheNewLayerUnderTheNamedOne) {
  settings->layers = {Layer("Panels", LayerType::Panel), Layer("Popups", LayerType::Popup)};
  Build();
  auto order = [&] {
    std::vector<std::string> names;
    for (engine::Transform* c : frame->transform().children()) names.push_back(c->gameObject()->name());
    return names;
  };
  UILayer* middle = frame->AddLayer("Middle", LayerType::Popup, "Popups");
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(order(), (std::vector<std::string>{"Panels", "Middle", "Popups"}));
  frame->AddLayer("Top", LayerType::Panel, "Nowhere");
  EXPECT_EQ(order(), (std::vector<std::string>{"Panels", "Middle", "Popups", "Top"}));
  EXPECT_EQ(frame->GetAllLayers().size(), 4u);
  EXPECT_EQ(frame->GetAllLayers()[2], middle) << "creation order, not drawing order";
  EXPECT_NE(Blocker(middle), nullptr);
  EXPECT_EQ(Blocker(middle)->GetComponent<engine::Image>()->color(), (engine::Color{0, 0, 0, 0.75f}));
}

TEST_F(UIFrameTest, RegistrationsAtRunTimeAndTheirErrors) {
  settings->layers = {Layer("Panels", LayerType::Panel, {Info(Template<MainPanel>("Main"))})};
  Build();
  UILayer* layer = frame->GetLayerByName("Panels");
  struct Case {
    ScreenInfo info;
    std::string message;
  };
  engine::GameObject* plain = engine::GameObject::Create("Plain");
  // The refusals in turn: no template, a template without a screen component, and a class the
  // layer already holds from another template.
  const Case cases[] = {
      {Info(nullptr), "[UIFrame] Layer Panels has a null reference."},
      {Info(plain), "[UIFrame] UIScreenBase component not found on Plain in layer Panels."},
      {Info(Template<MainPanel>("Main2")), "[UIFrame] Screen MainPanel already added to the layer!"},
  };
  for (const Case& c : cases) {
    engine::Log::Clear();
    frame->AddScreenInfo(layer, c.info);
    EXPECT_EQ(LastProblem(), c.message);
    EXPECT_EQ(layer->GetAllScreens().size(), 1u);
  }

  frame->AddScreenInfo(layer, Info(Template<PopupA>("A")));
  EXPECT_EQ(frame->GetLayerByScreenType<PopupA>(), layer);
  frame->AddScreenInfo(nullptr, Info(Template<PopupB>("B")));
  EXPECT_EQ(frame->GetLayerByScreenType<PopupB>(), nullptr);

  frame->Open<PopupA>();
  // An open screen holds up its own removal: the layer keeps the registration until the screen is
  // closed, and then the same call takes it out.
  frame->RemoveScreenInfo<PopupA>();
  EXPECT_EQ(LastProblem(), "[UIFrame] Screen should be in closed state.");
  EXPECT_EQ(frame->GetLayerByScreenType<PopupA>(), layer) << "nothing removed";
  frame->Close<PopupA>();
  frame->RemoveScreenInfo<PopupA>();
  EXPECT_EQ(frame->GetLayerByScreenType<PopupA>(), nullptr);
  frame->RemoveScreenInfo<PopupA>();
  EXPECT_EQ(LastProblem(), "[UIFrame] Layer not found for the screen type of PopupA");

  engine::Log::Clear();
  frame->Open<PopupA>();
  frame->Close<PopupA>();
  EXPECT_EQ(LastProblem(), "") << "a class no layer holds: nothing, silently";
}

// Duplicates are found by screen class, not by template object, and across layers: A2 is another
// object, but A already took its class. Such entries are blanked in place with their flags reset,
// so the list keeps its length and the indexes below still hold.
TEST_F(UIFrameTest, ValidationKeepsTheFirstEntryOfEachTemplateClass) {
  engine::GameObject* a = Template<PopupA>("A");
  settings->layers = {Layer("One", LayerType::Panel, {Info(a, true), Info(nullptr), Info(a, true, true, true, true)}),
                      Layer("Two", LayerType::Popup, {Info(Template<PopupA>("A2"), false, true)})};
  settings->OnValidate();
  EXPECT_EQ(settings->layers[0].Screens[0].Template, a);
  EXPECT_TRUE(settings->layers[0].Screens[0].LoadOnDemand);
  for (const ScreenInfo* cleared : {&settings->layers[0].Screens[2], &settings->layers[1].Screens[0]}) {
    EXPECT_FALSE(cleared->Template);
    EXPECT_FALSE(cleared->LoadOnDemand || cleared->DestroyOnClose || cleared->CloseWithEscape ||
                 cleared->CloseWithBgClick);
  }
}

// The wrong properties class stops the opening. A block or blocker left behind would keep input
// from the rest of the canvas with no pop-up there to close, so both must be back in their idle
// state.
TEST_F(UIFrameTest, ARefusedOpeningLeavesTheCanvasTakingInput) {
  settings->layers = {Layer("Popups", LayerType::Popup, {Info(Template<TitledScreen>("T"), false, false, false, true)})};
  Build();
  frame->Open(typeid(TitledScreen), std::make_shared<OtherProps>());
  EXPECT_TRUE(frame->IsInteractable());
  EXPECT_FALSE(Blocker(frame->GetLayerByName("Popups"))->activeSelf()) << "no cover over an empty layer";
}

}  // namespace
}  // namespace fixture
