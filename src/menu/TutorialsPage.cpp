/*
 * Builds the tutorials panel: a card listing the mechanics and one pop-up that all entries share.
 * Build copies each row of the Mechanics table into the item on its entry button, together with
 * the pop-up and the card. The pop-up's pages are made once, up front, with empty texts and hidden
 * dots. Closing the pop-up shows the card again, while the card's own Back button runs the
 * caller's callback.
 */
#include "menu/TutorialsPage.h"

#include <string>
#include <vector>

#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/present/device/VideoPlayer.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "menu/GameTutorialsUIItem.h"
#include "menu/TutorialClipPanal.h"
#include "menu/TututrialItemPopup.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using W = PanelWidgets;

namespace {

const PanelStyle::Palette& kColour = PanelStyle::palette;
constexpr float kPageWidth = 800;
// Sets the number of pages, the dots on each page and the strip's width. The longest row of
// Mechanics has three clips; a longer one would outnumber the pages, so raise this with it.
constexpr int kMostClips = 3;
constexpr engine::Color kScreen{0.10f, 0.12f, 0.18f, 1};

// The clips and texts of a row run in parallel: the second text explains the second clip, so add
// to both lists at once.
struct Mechanic {
  const char* name;   // title key
  const char* icon;
  std::vector<std::string> clips;
  std::vector<std::string> texts;
};

// The game's mechanics and their clips, in list order.
const std::vector<Mechanic>& Mechanics() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<Mechanic> kMechanics = {
      {"TutorialTitle_Link", "LinkDotCircle", {"tutorial_link"}, {"TutorialClip_Link"}},
      {"TutorialTitle_Square", "SquareDotCircle", {"tutorial_square", "tutorial_square_bomb"},
       {"TutorialClip_Square", "TutorialClip_SquareBomb"}},
      {"TutorialTitle_Boosters", "BoosterCircle", {"tutorial_rocket", "tutorial_bomb", "tutorial_colour_clear"},
       {"TutorialClip_Rocket", "TutorialClip_Bomb", "TutorialClip_ColourClear"}},
      {"TutorialTitle_Obstacles", "ObstacleBox", {"tutorial_ice", "tutorial_box"},
       {"TutorialClip_Ice", "TutorialClip_Box"}},
  };
  return kMechanics;
}

// With the anchors on the parent's corners, a size delta of 0 means exactly the parent's size, and
// it follows when the parent is resized. Returns its argument so that it can wrap a creating call.
GameObject* Stretch(GameObject* go) {
  RectTransform* rect = RectTransform::Of(go);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  return go;
}

TutorialClipPanal* BuildClipPage(GameObject* content, int index, engine::RectTransform* anchor) {
  GameObject* page = W::Box("Page" + std::to_string(index), content, {kPageWidth, 0});
  RectTransform* rect = RectTransform::Of(page);
  // Anchored to the left edge over the full height: the width is an absolute 800, while the height
  // of 0 means as tall as the content.
  rect->SetAnchors({0, 0}, {0, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({kPageWidth, 0});
  // The pivot is the page's centre, hence the half page: pages 0, 1 and 2 are centred at 400, 1200
  // and 2000 and fill the strip without gaps.
  rect->SetAnchoredPosition({kPageWidth * (static_cast<float>(index) + 0.5f), 0});
  auto* clipPage = page->AddComponent<TutorialClipPanal>();
  // The video stand-in draws no picture: a screen with the clip's name shows where it plays.
  GameObject* screen = W::Panel("Clip", page, {720, 560}, kScreen, {0, 130});
  W::LetTouchesThrough(screen);
  auto* player = screen->AddComponent<engine::VideoPlayer>();
  // TutorialClipPanal starts the clip over itself when its end is reported.
  player->SetLooping(false);
  W::Label("ClipName", screen, "\u25B6", {0, 0}, {700, 200}, 120, kColour.text);
  clipPage->clip = player;
  clipPage->infoText = W::Label("Info", page, "", {0, -260}, {760, 180}, 42, kColour.darkText);
  for (int d = 0; d < kMostClips; ++d) {
    // The dots stand at x -50, 0 and 50; the one whose number matches the page is highlighted, so
    // each page carries its own fixed row.
    GameObject* dot = W::Sprite("Dot" + std::to_string(d), page, {30, 30}, {-50.0f + 50.0f * d, -390}, "PageDotCircle", d == index ? kColour.button : kColour.tabIdle);
    W::LetTouchesThrough(dot);
    dot->SetActive(false);
    clipPage->countDots.push_back(dot);
  }
  clipPage->anchorPoint = anchor;
  return clipPage;
}

TututrialItemPopup* BuildPopup(GameObject* page, GameObject* list) {
  GameObject* root = Stretch(W::Fill("TutorialPopup", page, kColour.blocker));
  auto* popup = root->AddComponent<TututrialItemPopup>();
  GameObject* card = W::Panel("Box", root, {960, 1680}, kColour.popup);
  GameObject* icon = W::Panel("Icon", card, {110, 110}, kColour.button, {-360, 730});
  popup->icon = icon->GetComponent<engine::Image>();
  popup->name_Text = W::Label("Title", card, "", {60, 730}, {700, 110}, PanelStyle::spacing.titleFont, kColour.darkText);
  GameObject* view = W::Panel("Strip", card, {kPageWidth, 1000}, kColour.popup, {0, 60});
  // The strip is 2400 wide and the view 800, so the mask cuts off the neighbouring pages.
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetVertical(false);
  GameObject* content = GameObject::Create("Content", view);
  RectTransform* rect = RectTransform::Of(content);
  rect->SetAnchors({0, 0}, {0, 1});
  // The pivot on the left edge makes x 0 the resting place that shows page 0.
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta({kPageWidth * kMostClips, 0});
  rect->SetAnchoredPosition({0, 0});
  scroll->SetContent(rect);
  // A child of the view, not of the content, so it stands still while the pages scroll past. At
  // rest page 0 is at distance 0 and page 1 is 800 away, far over the limit at which a clip is
  // stopped.
  GameObject* anchor = W::Box("Anchor", view, {10, 10}, {0, 0});
  popup->anchorPoint = RectTransform::Of(anchor);
  popup->scrollContainer2 = scroll;
  for (int i = 0; i < kMostClips; ++i) popup->allItems.push_back(BuildClipPage(content, i, popup->anchorPoint.Get()));
  // The press may come long after this function returns, so the handler holds Refs and tests them
  // before use.
  engine::Ref<GameObject> rootRef = root, listRef = list;
  W::Button("CloseButton", card, "Back", {0, -760}, {380, 110}, kColour.button, [rootRef, listRef] {
    if (rootRef) rootRef->SetActive(false);
    if (listRef) listRef->SetActive(true);
  });
  root->SetActive(false);
  return popup;
}

}  // namespace

GameObject* TutorialsPage::Build(GameObject* parent, std::function<void()> onBack) {
  GameObject* page = W::Fill("TutorialsPanel", parent, kColour.blocker);
  GameObject* card = W::Panel("Box", page, {960, 1680}, kColour.popup);
  W::Label("Title", card, "Tutorials", {0, 750}, {900, 110}, PanelStyle::spacing.titleFont, kColour.darkText);
  // Made before the entries, which each keep a pointer to it. It is a sibling of the card, so
  // hiding the card does not hide the pop-up.
  TututrialItemPopup* popup = BuildPopup(page, card);
  const std::vector<Mechanic>& mechanics = Mechanics();
  for (size_t i = 0; i < mechanics.size(); ++i) {
    const Mechanic& m = mechanics[i];
    // Entries are 190 apart and 160 high, which leaves gaps of 30: the four rows are centred at
    // 520, 330, 140 and -50.
    engine::Button* entry = W::Button("Entry" + std::to_string(i), card, "", {0, 520.0f - 190.0f * static_cast<float>(i)},
                                      {820, 160}, kColour.button);
    auto* item = entry->gameObject()->AddComponent<GameTutorialsUIItem>();
    item->nameItem = m.name;
    item->icon = m.icon;
    item->tutClips = m.clips;
    item->tutTexts = m.texts;
    GameObject* icon = W::Panel("Icon", entry->gameObject(), {110, 110}, kColour.marker, {-330, 0});
    W::LetTouchesThrough(icon);
    item->icon_Img = icon->GetComponent<engine::Image>();
    item->name_Text = W::Label("Name", entry->gameObject(), "", {60, 0}, {640, 120}, 52, kColour.text);
    item->popup = popup;
    item->popupMain = card;
  }
  W::Button("BackButton", card, "Back", {0, -760}, {380, 110}, kColour.button, std::move(onBack));
  return page;
}
