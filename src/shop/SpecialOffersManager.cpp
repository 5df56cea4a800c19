/*
 * Runs the special-offer pop-up for one bundle at a time, taking its turn in the menu's pop-up
 * queue. ShowOffer with a product id stores it in Bundle and queues ShowOfferSeq, which looks up
 * the contents, applies the bundle's look and countdown, fills the labels and turns the card on.
 * HideOffer closes the card and takes the step off the queue; showing_ makes sure that happens
 * once per showing. Build creates the whole tree hidden, and the other methods skip parts whose
 * Ref is empty.
 */
#include "shop/SpecialOffersManager.h"

#include <iterator>

#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/VerticalLayoutGroup.h"
#include "engine/time/DeviceClock.h"
#include "menu/MenuSequence.h"
#include "shop/BuyFunction.h"
#include "shop/GetPriceTextShop.h"
#include "shop/ShopManager.h"
#include "shop/ShopProductTable.h"
#include "shop/ShopScreen.h"

namespace {
constexpr engine::LogTag kLogTag{"Offers"};
}  // namespace

using engine::GameObject;
using W = PanelWidgets;

namespace {

const PanelStyle::Palette& kColour = PanelStyle::palette;
const PanelStyle::Spacing& kSize = PanelStyle::spacing;
// The countdown is scheduled and cancelled under this name, so the two must use the same one.
constexpr const char* kTimerStep = "OfferTimer";
constexpr float kCardWidth = 920;
constexpr float kGemSpacing = 64;

// Each bundle's banner colour and picture, rising in richness with the tier.
struct Look {
  std::string_view name;
  engine::Color banner;
  const char* art;
};
// The position in this array is the bundle's rank: it sets how many gems are lit, and Build makes
// one gem per entry. ContentsOf also uses the list as its gate, so a bundle without an entry
// cannot be offered.
constexpr Look kLooks[] = {
    {"mega", {0.20f, 0.45f, 0.90f, 1}, "MegaChestBlueBox"},
    {"legendary", {0.60f, 0.30f, 0.80f, 1}, "LegendaryChestPurpleBox"},
    {"giant", {0.95f, 0.50f, 0.12f, 1}, "GiantChestOrangeBox"},
    {"champion", {0.85f, 0.62f, 0.05f, 1}, "ChampionChestYellowBox"},
};

// A dark block with an icon and a value label.
engine::Text* Chip(GameObject* parent, const std::string& name, const char* icon, engine::Vector2 at,
                   engine::Vector2 size, engine::Color valueColour) {
  GameObject* chip = W::Panel(name, parent, size, kColour.block, at);
  W::LetTouchesThrough(chip);
  // For a chip of 190 x 100 the icon is 70 square and centred at -95 + 50 = -45, ending at -10.
  // The value is 90 wide, centred at 44, so it starts at -1, just right of the icon.
  W::Picture("Icon", chip, {size.y - 30, size.y - 30}, {-size.x / 2 + size.y / 2, 0}, icon);
  engine::Text* value = W::Label("Value", chip, "", {size.y / 2 - 6, 0}, {size.x - size.y, size.y - 10},
                                 kSize.smallFont, valueColour);
  value->SetRaycastTarget(false);
  return value;
}

}  // namespace

// Takes a full identifier or a bare short name, since ShortName passes the latter through. A
// product outside kLooks returns false and leaves *out untouched; "super" fails this way although
// the shop sells it.
bool SpecialOffersManager::ContentsOf(const std::string& productId, Contents* out) {
  const std::string_view name = ShopProductTable::ShortName(productId);
  bool offered = false;
  for (const Look& look : kLooks) offered = offered || look.name == name;
  if (!offered) return false;
  // What the purchase grants, read from the one table of product grants.
  const ShopProductTable::Product p = ShopProductTable::Find(productId);
  *out = {ShopProductTable::ConfiguredCoins(productId).value_or(0), p.boosters, p.paint, p.preGameMinutes};
  return true;
}

// Only stores the bundle and queues the step; the contents are looked up when the step runs.
// Bundle is set first so that it is in place whenever that happens, and a later call replaces it
// for steps still waiting.
void SpecialOffersManager::ShowOffer(const std::string& bundle) {
  Bundle = bundle;
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) {
    engine::Log::Warning(kLogTag, "no pop-up queue; the special offer is not shown");
    return;
  }
  queue->AddSequence(MenuSequence::Action::Method(this, &SpecialOffersManager::ShowOfferSeq));
}

void SpecialOffersManager::ShowOfferSeq() {
  Contents c;
  if (!ContentsOf(Bundle, &c)) {
    // Nothing to show: a hidden pop-up must not hold the queue, so it goes on at once.
    engine::Log::Warning(kLogTag, Bundle + " is not a special-offer bundle; nothing shown");
    if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
    return;
  }
  engine::Log::Info(kLogTag, "showing " + Bundle);
  // The look goes on before the card is switched on, so title, colours and countdown already match
  // the bundle when it appears.
  ShowLook();
  // The table holds one booster count that applies to bombs, rockets and shuffles alike, hence the
  // same value three times.
  ShowOffer(c.boosters, c.boosters, c.boosters, c.coins, c.pregameMinutes, c.paint);
  for (engine::Ref<engine::GameObject>& button : BuyButtons) {
    if (!button) continue;
    // The price label is found by its object name, which has to match the one given in Build. If
    // it does not, the button is skipped without a message and its price is not set.
    engine::Transform* label = button->transform().Find("Buy Text");
    GetPriceTextShop* price = label ? label->gameObject()->GetComponent<GetPriceTextShop>() : nullptr;
    if (!price) continue;
    // GetPrice takes no argument, so the product has to be set before the call.
    price->productId = Bundle;
    price->GetPrice();
  }
}

void SpecialOffersManager::ShowOffer(int Bombs, int Rockets, int Shuffles, int Coins, int pregameTime, int paint) {
  if (Background) Background->SetActive(true);
  auto set = [](engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
  };
  set(Offer_1_CoinsText, std::to_string(Coins));  // plain digits, no separators
  set(Offer_1_BombsText, "x" + std::to_string(Bombs));
  set(Offer_1_RocketsText, "x" + std::to_string(Rockets));
  set(Offer_1_ShufflesText, "x" + std::to_string(Shuffles));
  set(Paint_Text, "x" + std::to_string(paint));
  // Paint comes with a purchase only while the rooms run; the offer does not promise it otherwise.
  if (Paint_Text && Paint_Text->transform().parent()) {
    // The label's parent is the whole chip, so the icon goes together with the number.
    Paint_Text->transform().parent()->gameObject()->SetActive(ABTestManager::RRenConfigs.RRen);
  }
  if (Offer_1) Offer_1->SetActive(true);
  // From here on the pop-up owes the queue one removal, which HideOffer makes.
  showing_ = true;
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  // Without game data the level counts as 0, which keeps the start boosters off for any start
  // level above 0.
  const int level = game ? game->Level : 0;
  // The same test as the purchase's grant of these minutes, so the offer shows what it gives.
  if (ABTestManager::GlobalConfig2.PreBoostersv2 && level >= ABTestManager::GlobalConfig2.PreGameBoostersStartLevel) {
    // The list holds the surrounding panel as well as its three chips. All start inactive, and a
    // chip stays invisible until its panel is active too.
    for (engine::Ref<engine::GameObject>& entry : PregameBoosters) {
      if (entry) entry->SetActive(true);
    }
    const std::string minutes = TimerUtils::GetTimerStringSmallOnly(engine::TimeSpan::FromMinutes(pregameTime));
    set(PreGB_1Text, minutes);
    set(PreGB_2Text, minutes);
    set(PreGB_3Text, minutes);
  }
}

void SpecialOffersManager::ShowLook() {
  const std::string_view name = ShopProductTable::ShortName(Bundle);
  for (size_t rank = 0; rank < std::size(kLooks); ++rank) {
    const Look& look = kLooks[rank];
    if (look.name != name) continue;
    if (TitleText) TitleText->SetText(ShopScreen::Title(name));
    if (Banner) Banner->SetColor(look.banner);
    if (Art) Art->SetSprite(look.art);
    // One gem per step up, in a row centred on the chest.
    for (size_t i = 0; i < ArtGems.size(); ++i) {
      if (!ArtGems[i]) continue;
      ArtGems[i]->SetActive(i <= rank);
      // Lit gems are 0 to rank, centred on x = 0. For "giant", rank 2, they stand at -64, 0 and
      // 64; for "legendary", rank 1, at -32 and 32. The casts come before the subtraction because
      // unsigned values would wrap below zero.
      const float x = (static_cast<float>(i) - static_cast<float>(rank) / 2) * kGemSpacing;
      engine::RectTransform::Of(ArtGems[i].Get())->SetAnchoredPosition({x, -20});
    }
  }
  // The countdown runs to the end of the window the offer came with.
  timed_ = BuyFunction::WindowEnd(&offerEnd_);
  if (TimerText) TimerText->gameObject()->SetActive(timed_);
  // An earlier showing may have left its countdown running; cancelling it first keeps a single
  // timer per pop-up.
  engine::Scheduler::CancelNamed(this, kTimerStep);
  if (!timed_) return;
  // The scheduled call first fires after a second, so the label is filled once by hand to avoid
  // showing old text until then.
  UpdateTimer();
  engine::Scheduler::After(1.0, [this] { UpdateTimer(); }, this, {.name = kTimerStep, .repeatEvery = 1.0});
}

void SpecialOffersManager::UpdateTimer() {
  if (!TimerText || !timed_) return;
  engine::TimeSpan left = offerEnd_ - engine::DeviceClock::Now();
  // Past the end the label stays at zero instead of going negative. Reaching zero does not close
  // the pop-up or stop the timer; HideOffer or the next ShowLook cancels it.
  if (left.TotalSeconds() < 0) left = engine::TimeSpan();
  TimerText->SetText("Ends in " + TimerUtils::GetTimerStringSmallOnly(left));
}

void SpecialOffersManager::HideOffer() {
  engine::Scheduler::CancelNamed(this, kTimerStep);
  if (Background) Background->SetActive(false);
  if (Offer_1) Offer_1->SetActive(false);
  const bool wasShowing = showing_;
  // Cleared before the queue moves on: if the next step showed this pop-up again straight away,
  // clearing afterwards would wipe the flag that step had just set.
  showing_ = false;
  if (!wasShowing) return;  // a second tap must not take the next pop-up off the queue
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
}

// Passes the stored bundle to the shop manager and leaves the pop-up open; nothing here waits for
// the purchase to end.
void SpecialOffersManager::OnBuyButtonClick() {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::Log::Error(kLogTag, "no shop manager; " + Bundle + " not bought");
    return;
  }
  shop->Purchase(Bundle);
}

SpecialOffersManager* SpecialOffersManager::Build(GameObject* canvas) {
  // Over the whole canvas, so that the backdrop covers the screen; the holder takes no clicks.
  GameObject* holder = W::Fill(kPopup, canvas, engine::Color::Clear());
  W::LetTouchesThrough(holder);
  // The component sits on the holder, which Build leaves active; hiding the offer switches off
  // only the backdrop and the card beneath it.
  auto* offers = holder->AddComponent<SpecialOffersManager>();
  engine::Ref<SpecialOffersManager> self = offers;

  offers->Background = W::Fill("Background", holder, kColour.blocker);
  // The card stacks its parts and fits their height, so it closes up when the start boosters
  // or the countdown are hidden.
  GameObject* card = W::Panel("Offer_1", holder, {kCardWidth, 0}, kColour.popup);
  W::Stack(card, 24)->SetPadding({0, 0, 0, 44});
  offers->Offer_1 = card;

  // The first look's colour and picture only fill in until ShowLook sets those of the actual
  // bundle.
  GameObject* banner = W::Panel("Banner", card, {kCardWidth, 200}, kLooks[0].banner);
  offers->Banner = banner->GetComponent<engine::Image>();
  offers->TitleText = W::Label("Title", banner, "", {-40, 0}, {700, 120}, kSize.titleFont, kColour.text);
  W::Button("CloseButton", banner, "X", {380, 0}, {120, 120}, kColour.red, [self] {
    if (self) self->HideOffer();
  }, kSize.labelFont);
  W::Label("Offer", card, "Special offer", {}, {800, 70}, kSize.labelFont, kColour.darkText);
  offers->Art = W::Picture("Art", card, {320, 200}, {}, kLooks[0].art);
  W::Picture("Lid", offers->Art->gameObject(), {350, 56}, {0, 86}, "ChestLidBrownBar");
  // One gem per look, all hidden, stacked on the same spot; ShowLook lights and spreads them.
  for (int i = 0; i < static_cast<int>(std::size(kLooks)); ++i) {
    GameObject* gem = W::Picture("Gem" + std::to_string(i), offers->Art->gameObject(), {50, 50},
                                 {0, -20}, "GemWhiteDiamond")
                          ->gameObject();
    gem->SetActive(false);
    offers->ArtGems.push_back(gem);
  }
  offers->TimerText = W::Label("Timer", card, "", {}, {800, 56}, kSize.smallFont, kColour.red);

  // The contents: coins, the three boosters and paint.
  GameObject* contents = W::Panel("Contents", card, {840, 290}, kColour.page);
  W::LetTouchesThrough(contents);
  offers->Offer_1_CoinsText = Chip(contents, "Coins", "CoinYellowCircle", {0, 70}, {440, 120}, kColour.coin);
  // Chip uses the small font, so the coin amount is enlarged afterwards to stand out.
  offers->Offer_1_CoinsText->SetFontSize(kSize.labelFont);
  offers->Offer_1_BombsText = Chip(contents, "Bombs", "BombBlackCircle", {-300, -75}, {190, 100}, kColour.text);
  offers->Offer_1_RocketsText = Chip(contents, "Rockets", "RocketOrangeCross", {-100, -75}, {190, 100}, kColour.text);
  offers->Offer_1_ShufflesText =
      Chip(contents, "Shuffles", "ShuffleCyanDiamond", {100, -75}, {190, 100}, kColour.text);
  offers->Paint_Text = Chip(contents, "Paint", "PaintCyanCircle", {300, -75}, {190, 100}, kColour.text);

  // The unlimited start boosters, from their start level.
  GameObject* preGame = W::Panel("PreGame", card, {840, 200}, kColour.page);
  W::LetTouchesThrough(preGame);
  W::Label("Title", preGame, "Unlimited start boosters", {0, 60}, {800, 56}, kSize.smallFont, kColour.text);
  offers->PregameBoosters.push_back(preGame);
  // Pointers to the three fields let one loop create the chips and store each label in its own
  // field. The chips stand at -270, 0 and 270, and at 250 wide they leave 20 units between them.
  engine::Ref<engine::Text>* durations[] = {&offers->PreGB_1Text, &offers->PreGB_2Text, &offers->PreGB_3Text};
  static constexpr const char* kPreGame[3][2] = {
      {"PreGameRocket", "RocketOrangeCross"}, {"PreGameBomb", "BombBlackCircle"}, {"PreGameClear", "ColorClearPurpleDiamond"}};
  for (int i = 0; i < 3; ++i) {
    *durations[i] = Chip(preGame, kPreGame[i][0], kPreGame[i][1], {-270.0f + 270.0f * i, -35}, {250, 100},
                         kColour.marker);
    GameObject* entry = (*durations[i])->transform().parent()->gameObject();
    entry->SetActive(false);
    offers->PregameBoosters.push_back(entry);
  }
  preGame->SetActive(false);

  engine::Button* buy = W::Button("BuyButton", card, "", {}, {560, 170}, kColour.play, [self] {
    if (self) self->OnBuyButtonClick();
  });
  // ShowOfferSeq searches for this exact object name to set the price, so renaming it here means
  // changing it there too.
  engine::Text* price = W::Label("Buy Text", buy->gameObject(), "", {0, 0}, {540, 150}, kSize.titleFont, kColour.text);
  price->SetRaycastTarget(false);
  price->gameObject()->AddComponent<GetPriceTextShop>();
  offers->BuyButtons.push_back(buy->gameObject());

  offers->Background->SetActive(false);
  card->SetActive(false);
  return offers;
}
