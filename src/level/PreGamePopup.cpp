/*
 * Builds the pop-up shown before a level and manages its life. Build assembles the whole tree in
 * code and fills the fields of a PreGameSelecter, which then decides what is shown and handles the
 * buttons. OpenPopup makes an instance from the registered template, lets the selecter initialise
 * it and keeps the caller's start callback. PlayGame closes the pop-up and runs that callback,
 * while ExitPopup closes it without starting.
 */
#include "level/PreGamePopup.h"

#include <iterator>
#include <string>
#include <utility>

#include "core/ui/ExitBackAndroid.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "level/PreGameSelecter.h"

namespace {
constexpr engine::LogTag kLogTag{"PreGame"};
}  // namespace

using engine::GameObject;
using W = PanelWidgets;

namespace {

const PanelStyle::Palette& kColour = PanelStyle::palette;
const PanelStyle::Spacing& kSize = PanelStyle::spacing;
constexpr float kBadge = 72;
constexpr float kBadgeStep = 92;  // the event badges along the info bubble
constexpr engine::Vector2 kCard{920, 1180};

struct BoosterLook {
  const char* name;
  const char* icon;
  engine::Color colour;
};
// The index is the booster number passed to BoosterClicked, BuyBooster and ExitBuyBooster. The
// order here is rocket, bomb, colour clear, which differs from the bomb-first order of Powerups,
// so the two can't share an index.
constexpr BoosterLook kLooks[PreGameSelecter::kBoosters] = {
    {"Rocket", "RocketOrangeCross", {0.98f, 0.55f, 0.12f, 1}},
    {"Bomb", "BombBlackCircle", {0.2f, 0.2f, 0.25f, 1}},
    {"Colour clear", "ColorClearPinkCircle", {0.95f, 0.45f, 0.70f, 1}},
};

// A variant of the card: the whole card in its colour, the header with the level's number.
GameObject* Variant(PreGameSelecter* s, GameObject* root, const char* name, engine::Color header, const char* label) {
  GameObject* card = W::Panel(name, root, kCard, kColour.popup);
  // The card reaches 590 above its centre; a 170-high header centred at 505 ends flush with that
  // edge.
  W::Panel("Header", card, {kCard.x, 170}, header, {0, kCard.y / 2 - 85});
  // The text starts empty and is collected in levelTexts, so the selecter can write the number
  // without knowing which variant holds it.
  s->levelTexts.push_back(W::Label("Level", card, "", {0, kCard.y / 2 - 70}, {800, 100}, kSize.titleFont, kColour.text));
  if (*label) W::Label("Kind", card, label, {0, kCard.y / 2 - 140}, {800, 50}, kSize.smallFont, kColour.text);
  // Each variant starts hidden, so none shows until one is chosen.
  card->SetActive(false);
  return card;
}

// The multiplier tag of a hard variant and the info button that opens the bubble.
engine::Text* Tag(PreGameSelecter* s, GameObject* variant, engine::Ref<GameObject>& tagObject) {
  GameObject* tag = W::Panel("Tag", variant, {150, 90}, kColour.marker, {340, kCard.y / 2 - 85});
  // Handed back through the parameter because the return value is already taken by the text inside
  // the tag.
  tagObject = tag;
  engine::Text* text = W::Label("Value", tag, "", {0, 0}, {150, 90}, kSize.labelFont, kColour.darkText);
  engine::Ref<PreGameSelecter> ref = s;
  W::Button("Info", variant, "i", {-360, kCard.y / 2 - 85}, {90, 90}, kColour.button, [ref] {
    if (ref) ref->OpenTagBubble();
  }, kSize.labelFont);
  return text;
}

// Builds one booster's place in the row at x = -290, 0 or 290: the button itself, a locked plate
// of the same size over the same spot and an unlimited-time tag below. The last two start hidden,
// and all are stored under index i.
void BoosterSlot(PreGameSelecter* s, GameObject* row, int i) {
  const float x = -290.0f + 290.0f * i;
  engine::Ref<PreGameSelecter> ref = s;
  engine::Button* slot = W::Button(std::string("Booster") + std::to_string(i), row, "", {x, 20}, {250, 250},
                                   engine::Color::White(), [ref, i] {
                                     if (ref) ref->BoosterClicked(i);
                                   });
  GameObject* go = slot->gameObject();
  go->GetComponent<engine::Image>()->SetSprite(s->BoostersNotSelected);
  GameObject* icon = W::Panel("Icon", go, {130, 130}, engine::Color::White(), {0, 20});
  icon->GetComponent<engine::Image>()->SetSprite(kLooks[i].icon);
  // The icon covers the middle of the slot and would otherwise catch the taps meant for the button
  // beneath it.
  W::LetTouchesThrough(icon);
  W::Label("Name", go, kLooks[i].name, {0, -85}, {240, 50}, kSize.smallFont * 0.8f, kColour.darkText);
  // The check mark, the plus and the count share one corner of the slot. None is hidden here, so
  // choosing between them is left to the selecter.
  GameObject* selected = W::Sprite("Selected", go, {80, 80}, {95, 95}, "CheckCircle", kColour.play);
  W::Label("Mark", selected, "\u2713", {0, 0}, {80, 80}, kSize.labelFont, kColour.text);
  GameObject* plus = W::Sprite("Plu", go, {80, 80}, {95, 95}, "PlusCircle", kColour.play);
  W::Label("Mark", plus, "+", {0, 0}, {80, 80}, kSize.titleFont, kColour.text);
  GameObject* count = W::Sprite("Not", go, {80, 80}, {95, 95}, "CountCircle", kColour.red);
  W::Label("Count", count, "", {0, 0}, {80, 80}, kSize.smallFont, kColour.text);
  s->Boosters[i] = go;

  GameObject* locked = W::Panel(std::string("Locked") + std::to_string(i), row, {250, 250}, {0.6f, 0.6f, 0.6f, 1},
                                {x, 20});
  W::Label("Lock", locked, "Locked", {0, 0}, {240, 60}, kSize.smallFont, kColour.text);
  locked->SetActive(false);
  s->BoostersLocked[i] = locked;

  GameObject* unlimited = W::Panel(std::string("Unlimited") + std::to_string(i), row, {200, 70}, kColour.button,
                                   {x, -135});
  s->Boosters_inf_text[i] = W::Label("Time", unlimited, "", {0, 0}, {200, 70}, kSize.smallFont, kColour.text);
  unlimited->SetActive(false);
  s->Boosters_inf[i] = unlimited;
}

// The purchase panel of one booster: 3 for 1000 coins, or back.
void BuyPanel(PreGameSelecter* s, GameObject* root, int i) {
  // As large as the card itself, so an open purchase panel covers it. It stays hidden until the
  // selecter asks for it.
  GameObject* panel = W::Panel(std::string("Buy") + std::to_string(i), root, kCard, kColour.popup);
  W::Label("Title", panel, std::string("3 x ") + kLooks[i].name, {0, 320}, {800, 110}, kSize.titleFont,
           kColour.darkText);
  GameObject* icon = W::Panel("Icon", panel, {220, 220}, engine::Color::White(), {0, 100});
  icon->GetComponent<engine::Image>()->SetSprite(kLooks[i].icon);
  engine::Ref<PreGameSelecter> ref = s;
  W::Button("BuyButton", panel, std::to_string(PreGameSelecter::kPackPrice) + " coins", {0, -150}, kSize.button,
            kColour.play, [ref, i] {
              if (ref) ref->BuyBooster(i);
            });
  W::Button("BackButton", panel, "Back", {0, -330}, kSize.button, kColour.button, [ref, i] {
    if (ref) ref->ExitBuyBooster(i);
  });
  panel->SetActive(false);
  s->buyBoosters[i] = panel;
}

// The template's builder: it runs for an instance and returns the finished root, still inactive.
GameObject* Build(GameObject* parent) {
  GameObject* root = W::Fill("PreGamePopup", parent, kColour.blocker);
  // Added before any child, since the helpers below store their widgets in its fields and bind
  // their buttons to it.
  auto* s = root->AddComponent<PreGameSelecter>();
  s->Draw_Poupup = Variant(s, root, "Draw", kColour.play, "");
  s->Normal_Poupup = Variant(s, root, "Normal", kColour.button, "");
  s->Hard_Poupup = Variant(s, root, "Hard", {0.95f, 0.45f, 0.15f, 1}, "HARD LEVEL");
  s->S_Hard_Poupup = Variant(s, root, "SuperHard", {0.55f, 0.25f, 0.75f, 1}, "SUPER HARD LEVEL");
  // Has to follow the variants, because the tags are attached to the two hard cards. The ordinary
  // and drawing cards get none.
  s->Hard_xTagText = Tag(s, s->Hard_Poupup.Get(), s->tagDuble);
  s->SHard_xTagText = Tag(s, s->S_Hard_Poupup.Get(), s->tagDuble2);
  // The same two texts again as a list, so both tags can be written in one pass.
  s->Blubble_TagText = {s->Hard_xTagText, s->SHard_xTagText};
  s->Hard_Container = W::Box("Container", s->Hard_Poupup.Get(), kCard);
  s->S_Hard_Container = W::Box("Container", s->S_Hard_Poupup.Get(), kCard);

  // The rows every variant shows; InitPopup moves them into the chosen one.
  GameObject* goals = W::Box("GoalsCont", root, {860, 120}, {0, 300});
  s->Boosters_StartText.push_back(
      W::Label("StartText", goals, "", {0, 0}, {860, 110}, kSize.labelFont, kColour.darkText));
  s->GoalsCont = goals;
  GameObject* row = W::Box("BoostersCont", root, {880, 420}, {0, 20});
  for (int i = 0; i < PreGameSelecter::kBoosters; ++i) BoosterSlot(s, row, i);
  engine::Ref<PreGameSelecter> ref = s;
  engine::Button* play = W::Button(PreGamePopup::kPlayButton, row, "", {0, -310}, kSize.playButton, kColour.play, [ref] {
    if (ref) ref->PlayButton();
  }, kSize.titleFont);
  // The button is made with an empty caption; its label is kept so the selecter can fill it in.
  s->playText.push_back(W::LabelOf(play->gameObject()));
  W::Button(PreGamePopup::kCloseButton, row, "X", {400, 500}, {100, 100}, kColour.red, [ref] {
    if (ref) ref->ExitPoup();
  }, kSize.labelFont);
  s->BoostersCont = row;

  GameObject* confetti = W::Sprite("Confetti", row, {200, 200}, {}, "ConfettiYellowRing", kColour.marker);
  W::LetTouchesThrough(confetti);
  confetti->SetActive(false);
  s->conf = confetti;

  for (int i = 0; i < PreGameSelecter::kBoosters; ++i) BuyPanel(s, root, i);

  GameObject* bubble = W::Panel("Bubble", root, {760, 300}, kColour.bar, {0, -510});
  s->Blubble_info = W::Label("Info", bubble, "", {0, -40}, {740, 200}, kSize.smallFont, kColour.text);
  // One badge per event a win feeds, in a row along the bubble's top.
  const std::pair<engine::Ref<GameObject> PreGameSelecter::*, const char*> badges[] = {
      {&PreGameSelecter::Blubble_Green, "BadgeGreenCircle"},   {&PreGameSelecter::Blubble_Rocket, "BadgeRocketBlueCircle"},
      {&PreGameSelecter::Blubble_Blitz, "BadgeBlitzCyanCircle"}, {&PreGameSelecter::Blubble_Collector, "BadgeCollectorPurpleCircle"},
      {&PreGameSelecter::Blubble_Trophy, "BadgeTrophyYellowCircle"}, {&PreGameSelecter::Blubble_GoGold, "BadgeGoldOrangeCircle"},
      {&PreGameSelecter::Blubble_Treasure, "BadgeTreasureBrownCircle"}};
  // The table pairs a member of the selecter with its picture, so a new event needs one more row
  // and the spacing adjusts itself.
  for (size_t i = 0; i < std::size(badges); ++i) {
    // Centres the row on the bubble: with seven badges the first is at -3 x 92 = -276, the fourth
    // at 0 and the last at 276.
    const float x = (static_cast<float>(i) - (std::size(badges) - 1) / 2.0f) * kBadgeStep;
    GameObject* badge = W::Picture(std::string("Blubble_") + std::to_string(i), bubble, {kBadge, kBadge}, {x, 100},
                                   badges[i].second)->gameObject();
    badge->SetActive(false);
    // Writes through the member pointer, storing the hidden badge in the field named by its row.
    s->*badges[i].first = badge;
  }
  bubble->SetActive(false);
  root->AddComponent<ExitBackAndroid>();
  // Left inactive so nothing appears half prepared; OpenPopup switches it on.
  root->SetActive(false);
  return root;
}

}  // namespace

void PreGamePopup::RegisterTemplate() {
  // Registering once is enough, as each OpenPopup calls this again.
  if (!engine::Objects::HasTemplate(kTemplate)) engine::Objects::RegisterTemplate(kTemplate, Build);
}

void PreGamePopup::OpenPopup(engine::Callback<> start) {
  // A pop-up still open is removed at once, so two are not up together when the new one is made.
  if (selectedPopup) engine::Objects::DestroyImmediate(selectedPopup.Get());
  RegisterTemplate();
  GameObject* popup = engine::Objects::Instantiate(popupPrefab, gameObject());
  if (!popup) {
    engine::Log::Warning(kLogTag, "no pop-up template \"" + popupPrefab + "\"; the level starts without it");
    // A missing template must not block play: the callback runs immediately, and nothing is stored
    // for PlayGame.
    start.Invoke();
    return;
  }
  selectedPopup = popup;
  // The root was built inactive, so it is switched on before InitPopup fills it. The selecter
  // receives this object as its way back to PlayGame and ExitPopup.
  popup->SetActive(true);
  if (auto* selecter = popup->GetComponent<PreGameSelecter>()) selecter->InitPopup(this);
  onStart = start;
}

void PreGamePopup::PlayGame() {
  // The callback is copied and cleared, and the pop-up released, before it runs. It therefore
  // can't run twice from a second press, and a callback that opens another pop-up doesn't have its
  // new state wiped afterwards.
  engine::Callback<> start = onStart;
  onStart = {};
  if (selectedPopup) engine::Objects::Destroy(selectedPopup.Get());
  selectedPopup.Reset();
  start.Invoke();
}

// Leaves without running the start callback; the next OpenPopup that finds its template replaces
// the stored one. With no pop-up open it does nothing.
void PreGamePopup::ExitPopup() {
  if (selectedPopup) engine::Objects::Destroy(selectedPopup.Get());
  selectedPopup.Reset();
}
