/*
 * Assembles the menu objects of both ladders in code, then hands them to their manager. One
 * template, Build, serves both managers: a Look supplies names, texts, sprite and colour, and the
 * manager's public fields receive the objects it will later fill and switch. Control comes back
 * through button listeners, which call the manager's own methods, and through MakeNode, which the
 * manager receives as a function pointer. Dismiss goes the other way and closes a manager's open
 * panel from outside.
 */
#include "events/panels/collection/LadderPanels.h"

#include <string>

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "events/panels/collection/CollectionEventKit.h"
#include "events/panels/collection/RurorOrozudBallController.h"
#include "events/panels/collection/RurorOrozudManager.h"
#include "events/panels/collection/VovoriVizaManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::GameObject;
using engine::Vector2;
using W = MenuWidgets;

namespace {

const MenuStyle::Palette& kColour = MenuStyle::palette;
const MenuStyle::Spacing& kSize = MenuStyle::spacing;
constexpr Vector2 kWidgetSize{330, 120};
constexpr Vector2 kWidgetSlider{200, 44};
constexpr Vector2 kPanelSize{900, 1500};
constexpr Vector2 kPanelSlider{560, 56};
// Has the same value as COLLECTION_REWARD_HEIGHT in LadderEventManager.h, so change the two
// together. A node is 170 high, which leaves a gap of 22 between neighbours.
constexpr float kNodeHeight = 192;  // one step of the column (the scroll rule assumes it)
constexpr Vector2 kNodeSize{700, 170};
// Eight balls spaced 96 apart fill the 768 units from 384 down to -384 that a ball falls through.
constexpr int kBalls = 8;
constexpr engine::Color kTrack{0.12f, 0.14f, 0.22f, 1};
constexpr engine::Color kNode{0.95f, 0.93f, 0.88f, 1};

// What tells the two ladders' looks apart.
struct Look {
  const char* name;
  const char* title;
  const char* description;
  const char* collectible;  // sprite of what the levels earn
  engine::Color colour;
  bool balls;
};
constexpr Look kRurorOrozud{
    "RurorOrozud", "GG_Title", "GG_Description", "GreenBallGreenCircle", {0.20f, 0.62f, 0.30f, 1}, true};
constexpr Look kVovoriViza{"VovoriViza", "RR_Title", "RR_Description", "RocketOrangeCross", {0.92f, 0.50f, 0.16f, 1},
                           false};

// Makes a display-only slider, built as a track with a fill and a label on it. The slider is
// returned and the label comes back through the last parameter, which must not be null because it
// is written unconditionally.
engine::Slider* Bar(GameObject* parent, Vector2 size, Vector2 at, engine::Color fillColour, engine::Text** label) {
  GameObject* track = W::Panel("Slider", parent, size, kTrack, at);
  GameObject* fill = W::Panel("Fill", track, size, fillColour);
  engine::RectTransform* fillRect = engine::RectTransform::Of(fill);
  // With no size or offset of its own, the fill's extent is left to the anchors of the rect handed
  // to the slider below.
  fillRect->SetSizeDelta({0, 0});
  fillRect->SetAnchoredPosition({0, 0});
  fill->GetComponent<engine::Image>()->SetRaycastTarget(false);
  auto* slider = track->AddComponent<engine::Slider>();
  slider->SetFillRect(fillRect);
  slider->SetWholeNumbers(true);
  slider->SetInteractable(false);
  *label = W::Label("Label", track, "", {}, size, kSize.smallFont, kColour.text);
  return slider;
}

template <class M>
typename M::Node MakeNode(GameObject* container) {
  // The connector bridges the gap to the step above: it is 192 - 170 + 20 = 42 high and centred 96
  // up, so it overlaps both nodes by 10. The marker sits at -350 + 7, flush with the left edge.
  typename M::Node node;
  GameObject* root = W::Panel("Step", container, kNodeSize, kNode);
  node.root = root;
  node.connector = W::Panel("Connector", root, {16, kNodeHeight - kNodeSize.y + 20}, kTrack, {-280, kNodeHeight / 2});
  node.dot = W::Picture("Dot", root, {90, 90}, {-280, 0}, "DotGreyCircle");
  node.number = W::Label("Number", node.dot->gameObject(), "", {}, {90, 60}, kSize.smallFont, kColour.darkText);
  node.marker = W::Panel("Marker", root, {14, kNodeSize.y}, kColour.marker, {-kNodeSize.x / 2 + 7, 0});
  GameObject* reward = W::Box("Reward", root, {300, 150}, {60, 0});
  node.reward = reward;
  node.rewardIcon = W::Picture("Icon", reward, {110, 110}, {-70, 0}, "CoinYellowCircle");
  node.amount = W::Label("Amount", reward, "", {70, 0}, {160, 60}, kSize.labelFont, kColour.darkText);
  // The check and the lock share one spot at the right, so showing both would draw one over the
  // other.
  node.check = W::Picture("Check", root, {90, 90}, {240, 0}, "CheckGreenCircle")->gameObject();
  node.lock = W::Picture("Lock", root, {80, 80}, {240, 0}, "LockGreyBox")->gameObject();
  return node;
}

// Spreads the balls over the area they fall through: x runs from -256 to 256, y from 384 down to
// -288 in steps of 96. The speeds cycle through 1.5, 1.75 and 2, so neighbours drift apart. The
// ranges match those in RurorOrozudBallController.
void FallingBalls(GameObject* box) {
  for (int i = 0; i < kBalls; ++i) {
    const float x = -256 + 512.f * static_cast<float>(i) / (kBalls - 1);
    const float y = 384 - 96.f * static_cast<float>(i);
    GameObject* ball =
        W::Picture("Ball" + std::to_string(i), box, {48, 48}, {x, y}, "GreenBallGreenCircle")->gameObject();
    ball->AddComponent<RurorOrozudBallController>()->BallSpeed = 1.5f + 0.25f * static_cast<float>(i % 3);
  }
}

template <class M>
M* Build(const MenuEvents::Places& places, const Look& look) {
  GameObject* holder = GameObject::Create(look.name, places.canvas);
  // The holder stays inactive while the manager is added and its fields are filled. It is switched
  // on as the last step, so the manager comes alive with its scene objects in place.
  holder->SetActive(false);
  M* m = holder->template AddComponent<M>();
  auto tr = [](const char* key) { return Localization::GetTranslation(key); };

  // The HUD widget: the collectible, the step's slider and its reward.
  GameObject* hud = places.menu && places.menu->TopHud ? places.menu->TopHud->gameObject() : places.canvas;
  // Just under the top bar; the side columns move down while a ladder runs.
  GameObject* widget = W::Panel(std::string(look.name) + "Widget", hud, kWidgetSize, kColour.bar,
                                {0, -(kSize.topBarHeight + kWidgetSize.y) / 2 - 12});
  m->Widget = widget;
  m->WidgetCollectibleIcon =
      W::Picture("Collectible", widget, {70, 70}, {-kWidgetSize.x / 2 + 45, 0}, look.collectible)->gameObject();
  // Bar writes to a plain pointer while the manager's field is a Ref, hence the local in between.
  engine::Text* widgetLabel = nullptr;
  m->WidgetSlider = Bar(widget, kWidgetSlider, {10, 0}, look.colour, &widgetLabel);
  m->WidgetSliderText = widgetLabel;
  m->WidgetRewardIcon = W::Picture("Reward", widget, {70, 70}, {kWidgetSize.x / 2 - 45, 0}, "CoinYellowCircle");
  // The listener captures the manager as a plain pointer, so the manager has to live as long as
  // the widget can be pressed.
  widget->AddComponent<engine::Button>()->onClick.AddListener([m] { m->OnWidgetPressed(); });
  widget->SetActive(false);

  // The start panel.
  GameObject* box = nullptr;
  m->StartPanel = CollectionEventKit::Sheet(std::string(look.name) + "StartPanel", places.canvas,
                                            kSize.popup + Vector2{0, 200}, look.colour, &box);
  if (look.balls) FallingBalls(box);
  // Half the sheet's height, including the extra 200, so the positions below read as distances
  // from the top or bottom edge.
  const float top = (kSize.popup.y + 200) / 2;
  W::Label("Title", box, tr(look.title), {0, top - 80}, {780, 90}, kSize.titleFont, kColour.text);
  W::Label("Description", box, tr(look.description), {0, top - 210}, {780, 140}, kSize.labelFont, kColour.text);
  W::Picture("GrandPrize", box, {150, 150}, {-120, 40}, "CoinYellowCircle");
  m->GrandPrizeCoinsText = W::Label("GrandPrizeCoins", box, "", {90, 40}, {260, 80}, kSize.titleFont, kColour.coin);
  GameObject* sliderParent = W::Box("SliderParent", box, {760, 100}, {0, -120});
  engine::Text* startLabel = nullptr;
  m->StartSlider = Bar(sliderParent, kPanelSlider, {-60, 0}, kColour.play, &startLabel);
  m->StartSliderText = startLabel;
  m->StartRewardIcon = W::Picture("Reward", sliderParent, {90, 90}, {300, 0}, "CoinYellowCircle");
  m->StartSliderParent = sliderParent;
  W::Button("CloseButton", box, tr("CC_Close"), {0, -top + 100}, kSize.button, kColour.button,
            [m] { m->ToggleStartPanel(false); });

  // The progress panel: the column of steps, the last on top.
  m->ProgressPanel =
      CollectionEventKit::Sheet(std::string(look.name) + "ProgressPanel", places.canvas, kPanelSize, look.colour, &box);
  // From here on box is the progress panel's content, because the second Sheet call overwrote it.
  // Additions to the start panel belong above that call.
  if (look.balls) FallingBalls(box);
  const float ptop = kPanelSize.y / 2;
  W::Label("Title", box, tr(look.title), {0, ptop - 70}, {780, 90}, kSize.titleFont, kColour.text);
  m->TimerTexts.push_back(W::Label("Timer", box, "", {0, ptop - 140}, {500, 50}, kSize.smallFont, kColour.coin));
  engine::Text* progressLabel = nullptr;
  m->ProgressSlider = Bar(box, kPanelSlider, {0, ptop - 220}, kColour.play, &progressLabel);
  m->ProgressSliderText = progressLabel;
  // The view is 1000 high and masks its children, so steps scrolled past its edges disappear. The
  // container starts at -400, which is 100 above the view's lower edge.
  GameObject* view = W::Box("View", box, {kPanelSize.x, 1000}, {0, -60});
  view->AddComponent<engine::RectMask2D>();
  // Step 0 near the bottom of the view; the manager scrolls the column down as the steps go by.
  GameObject* container = W::Box("Container", view, {kNodeSize.x, kNodeHeight}, {0, -400});
  m->Container = engine::RectTransform::Of(container);
  // The manager's template only declares this pointer, so the node's look stays here and the
  // manager needs no menu widgets to create its steps.
  m->MakeNode = &MakeNode<M>;
  // A child of the box and not of the view, so the mask does not cut the bubble off.
  GameObject* bubble = W::Panel("TutorialBubble", box, {420, 120}, kColour.popup, {0, 0});
  W::Label("Text", bubble, tr("GG_Bundle_Bubble"), {}, {400, 110}, kSize.smallFont, kColour.darkText);
  bubble->SetActive(false);
  m->TutorialBubble = bubble;
  W::Button("CloseButton", box, tr("CC_Close"), {0, -ptop + 90}, kSize.button, kColour.button,
            [m] { m->ToggleProgressPanel(false); });
  holder->SetActive(true);
  return m;
}

template <class M>
bool Dismiss() {
  // Closes at most one panel per call, the start panel before the progress panel, and returns true
  // if it closed one. No manager, an inactive feature or no open panel gives false, so a caller
  // can repeat until then.
  M* m = M::Instance();
  if (!m || !m->IsFeatureActive) return false;
  if (m->StartPanel && m->StartPanel->activeSelf()) {
    m->ToggleStartPanel(false);
    return true;
  }
  if (m->ProgressPanel && m->ProgressPanel->activeSelf()) {
    m->ToggleProgressPanel(false);
    return true;
  }
  return false;
}

}  // namespace

RurorOrozudManager* LadderPanels::BuildRurorOrozud(const MenuEvents::Places& places) {
  return Build<RurorOrozudManager>(places, kRurorOrozud);
}
VovoriVizaManager* LadderPanels::BuildVovoriViza(const MenuEvents::Places& places) {
  return Build<VovoriVizaManager>(places, kVovoriViza);
}
bool LadderPanels::DismissRurorOrozud() { return Dismiss<RurorOrozudManager>(); }
bool LadderPanels::DismissVovoriViza() { return Dismiss<VovoriVizaManager>(); }
