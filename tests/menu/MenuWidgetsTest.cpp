/*
 * Tries three small widgets on objects built by hand, without loading the menu scene. One hands
 * drags on to an outer scroll view, one closes a pop-up and moves the pop-up queue along, and one
 * plays out the spending of a skip ticket. The tests call the widgets' methods directly and then
 * look at the objects these act on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/ScrollRect.h"
#include "menu/DestroyFunction.h"
#include "menu/MenuSequence.h"
#include "menu/PassThroughScroll.h"
#include "meta/skipit/SkipItButton.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

class MenuWidgetsTest : public EngineTest {};

// Records the drags it is handed.
struct DragLog : engine::Component, engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler {
  int begins = 0, drags = 0, ends = 0;
  void OnBeginDrag(const engine::PointerEventData&) override { ++begins; }
  void OnDrag(const engine::PointerEventData&) override { ++drags; }
  void OnEndDrag(const engine::PointerEventData&) override { ++ends; }
};

TEST_F(MenuWidgetsTest, ANestedListHandsEveryDragToTheOuterView) {
  GameObject* outer = GameObject::Create("Outer");
  auto* scroll = outer->AddComponent<engine::ScrollRect>();
  // Sits on the same object as the scroll view, because that is where the passed events arrive to
  // be counted.
  auto* log = outer->AddComponent<DragLog>();
  auto* pass = GameObject::Create("Inner")->AddComponent<PassThroughScroll>();
  pass->yourScrollRect = scroll;
  engine::PointerEventData e;
  pass->OnDrag(e);
  EXPECT_EQ(log->drags, 0) << "no drag is passed before one began";
  pass->OnBeginDrag(e);
  pass->OnDrag(e);
  pass->OnDrag(e);
  pass->OnEndDrag(e);
  EXPECT_EQ(log->begins, 1);
  EXPECT_EQ(log->drags, 2);
  EXPECT_EQ(log->ends, 1);
  EXPECT_FALSE(pass->passingEvent);
}

struct Popup : engine::Component {
  int shown = 0;
  void Show() { ++shown; }
};

TEST_F(MenuWidgetsTest, APopUpsCloseButtonLetsTheNextOneShow) {
  // The queue's playButton and scroll are left unset here, so a dispatch has to manage without
  // them.
  auto* queue = GameObject::Create("Menu")->AddComponent<MenuSequence>();
  Popup* first = GameObject::Create("First")->AddComponent<Popup>();
  Popup* second = GameObject::Create("Second")->AddComponent<Popup>();
  queue->AddSequence(MenuSequence::Action::Method(first, &Popup::Show));
  queue->AddSequence(MenuSequence::Action::Method(second, &Popup::Show));
  StepSeconds(0.5);
  ASSERT_EQ(first->shown, 1);
  // Given no reference to the queue: the component has to reach it by itself for RemoveSquance to
  // bring up the second pop-up.
  auto* close = first->gameObject()->AddComponent<DestroyFunction>();
  close->RemoveSquance();
  EXPECT_EQ(second->shown, 1);
  close->DestroySelf();
  Step();
  EXPECT_EQ(engine::Objects::Find("First"), nullptr);
}

TEST_F(MenuWidgetsTest, ASpentTicketFadesTurnsTheIconsAndDisablesTheButton) {
  GameObject* go = GameObject::Create("SkipIt");
  auto* skip = go->AddComponent<SkipItButton>();
  skip->button = go->AddComponent<engine::Button>();
  skip->ticketImage = GameObject::Create("Ticket", go)->AddComponent<engine::Image>();
  for (auto& icon : skip->adIcons) icon = engine::RectTransform::Of(GameObject::Create("AdIcon", go));
  // Just the first icon starts turned. It ends at 0 and the second at -6.5, so the icons have
  // target angles of their own.
  skip->adIcons[0]->transform().SetLocalEulerAngles({0, 0, 20});
  GameObject* marker = GameObject::Create("OneLess", go);
  marker->SetActive(false);
  skip->oneLessMarker = marker;
  skip->SkipItNow();
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_FALSE(skip->button->IsInteractable());
  StepSeconds(0.6);
  EXPECT_NEAR(skip->ticketImage->alpha(), 0, 1e-4);
  EXPECT_NEAR(skip->adIcons[0]->transform().localEulerAngles().z, 0, 0.01);
  // An angle may be read back in the range 0 to 360, so -6.5 can come as 353.5; 353.5 - 360 gives
  // -6.5 again.
  float z = skip->adIcons[1]->transform().localEulerAngles().z;
  EXPECT_NEAR(z > 180 ? z - 360 : z, -6.5, 0.01);
}

}  // namespace
