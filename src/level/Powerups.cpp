/*
 * Runs the booster bar from widgets to accounting. BuildBar creates the slots and stores them in
 * the display references; Start then reads the level and the running timers and draws the bar. A
 * press goes through Arm, which refuses, disarms, buys or arms; after a placement an Add method
 * settles the cost and ends in AllOff. The ledger in EconomyManager owns the stock, and the
 * counters here are copies that UpdateText refreshes, so it has to follow each change of stock or
 * free use.
 */
#include "level/Powerups.h"

#include "data/EconomyManager.h"
#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/pass/QuestsUtils.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"
#include "level/LevelPanel.h"

using engine::Prefs;

using W = PanelWidgets;

namespace {

constexpr engine::LogTag kLogTag{"Powerups"};

// Indexed by Kind, so the order has to stay bomb, rocket, shuffle. The ledger receives these names
// with each purchase and each use.
constexpr const char* kPlacement[] = {"BoosterBoom", "BoosterRocket", "BoosterShuffle"};
constexpr float kBarHeight = 230;
constexpr engine::Vector2 kNoticePlate{760, 90};  // "tap a piece" over the board
constexpr engine::Color kRocketSlot{0.72f, 0.30f, 0.02f, 1};  // the rockets' orange, dark enough for white text

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// Price and timer texts sit inside a small panel of their own. Going through the text's parent
// lets the whole panel be switched with just the text stored; a missing text or parent gives null.
engine::GameObject* Parent(const engine::Ref<engine::Text>& text) {
  engine::Transform* parent = text ? text->transform().parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

void ShowParent(const engine::Ref<engine::Text>& text, bool shown) {
  if (engine::GameObject* go = Parent(text)) go->SetActive(shown);
}

// Adds one step to the quest, or nothing when the configuration has daily quests switched off.
void DailyQuest(int id) {
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(id, 1);
}

void WeeklyQuest(int id) {
  if (ABTestManager::QuestsConfig.WeeklyQuests) QuestsUtils::AddWeeklyQuestValue(id, 1);
}

FMODAudioManager* Audio() { return FMODAudioManager::Instance(); }

const PanelStyle::Palette& kColour = PanelStyle::palette;
constexpr engine::Color kBubble{0.98f, 0.98f, 1, 1};
constexpr engine::Color kBombGlow{1.0f, 0.62f, 0.15f, 0.9f};  // the blast's orange
constexpr int kBombEffectOrder = 40;  // over the pieces

}  // namespace

// ---------------------------------------------------------------- the bar's widgets

void Powerups::BuildBar(engine::GameObject* canvas) {
  // Done before any slot exists, so the default burst can be found by the time the first bomb is
  // placed.
  RegisterBombEffect();
  engine::GameObject* bar = engine::GameObject::Create(kBar, canvas);
  W::DockVertically(bar, -1, kBarHeight);
  bar->AddComponent<engine::Image>()->SetColor(kColour.hudBar);

  // The rows follow the order of Kind: the loop casts i to Kind for the unlock level, and the
  // switch below assigns fields by the same index. Reordering them would put one booster's level
  // and counters on another's button.
  struct Slot {
    const char* button;
    const char* label;
    engine::Color color;
    void (Powerups::*arm)();
    void (Powerups::*buy)();
  } slots[] = {{kBombButton, "Bomb", {0.20f, 0.20f, 0.24f, 1}, &Powerups::BombOn, &Powerups::BuyBombButton},
               {kRocketButton, "Rocket", kRocketSlot, &Powerups::RocketsOn, &Powerups::BuyRocketButton},
               {kShuffleButton, "Shuffle", {0.55f, 0.30f, 0.85f, 1}, &Powerups::SColorOn, &Powerups::BuyColorButton}};
  // The listeners hold this reference and test it before calling, instead of keeping a bare
  // pointer to the component.
  engine::Ref<Powerups> self = this;
  for (int i = 0; i < 3; ++i) {
    const Slot& slot = slots[i];
    // Centres the three slots at -320, 0 and 320.
    float x = (i - 1) * 320.f;
    // Made before the button at the same spot and 20 units larger each way, so 10 units show round
    // every side as a rim when the booster is armed.
    engine::GameObject* marker =
        W::Panel(std::string(slot.label) + "Armed", bar, {270, 210}, kColour.armed, {x, 0});
    marker->SetActive(false);
    engine::GameObject* button = W::Panel(slot.button, bar, {250, 190}, slot.color, {x, 0});
    button->AddComponent<engine::Button>()->onClick.AddListener([self, arm = slot.arm] {
      if (self) (self.Get()->*arm)();
    });
    engine::GameObject* unlocked = engine::GameObject::Create("Unlocked", button);
    engine::RectTransform::Of(unlocked)->SetSizeDelta({250, 190});
    LevelPanel::MakeText(unlocked, "Label", slot.label, 0, 30, 250, 80, 52);
    engine::GameObject* locked = W::Panel("Locked", button, {250, 190}, {0.35f, 0.35f, 0.4f, 1}, {0, 0});
    LevelPanel::MakeText(locked, "Label", "Level " + std::to_string(Threshold(static_cast<Kind>(i))), 0, 0, 250, 80,
                         44);
    engine::GameObject* stock = W::Panel("Stock", button, {100, 70}, kColour.badge, {60, -55});
    engine::Text* stockText = LevelPanel::MakeText(stock, "Count", "0", 0, 0, 100, 70, 48);
    // A button inside the slot's button, so a press on the price buys directly without passing
    // through Arm. It shares its position with the timer panel; Start hides the price of a kind
    // whose timer runs.
    engine::GameObject* price = W::Panel("Price", button, {220, 70}, kColour.gold, {0, -55});
    price->AddComponent<engine::Button>()->onClick.AddListener([self, buy = slot.buy] {
      if (self) (self.Get()->*buy)();
    });
    engine::Text* priceText = LevelPanel::MakeText(price, "Price", "100", 0, 0, 220, 70, 44, kColour.cardButtonText);
    price->SetActive(false);
    engine::GameObject* timer = W::Panel("Unlimited", button, {220, 70}, kColour.video, {0, -55});
    engine::Text* timerText = LevelPanel::MakeText(timer, "Timer", "", 0, 0, 220, 70, 40);
    timer->SetActive(false);
    // Hands the new widgets to the named references, which is how the other methods reach them.
    // The bar's objects aren't looked up by name afterwards.
    switch (i) {
      case 0:
        bomb_n = marker, bomb_unlocked = unlocked, bomb_locked = locked, bomb_BGImage = stock;
        bomb_text = stockText, B1_Price_Text = priceText, TimerBoom = timerText;
        break;
      case 1:
        rocket_n = marker, rocket_unlocked = unlocked, rocket_locked = locked, rocket_BGImage = stock;
        rocket_text = stockText, B2_Price_Text = priceText, TimerRocket = timerText;
        break;
      default:
        swiColor_n = marker, swiColor_unlocked = unlocked, swiColor_locked = locked, swiColor_BGImage = stock;
        swiColor_text = stockText, B3_Price_Text = priceText, TimerShuffl = timerText;
        break;
    }
  }
  // Over the board, whatever its colours: yellow on the bar's dark plate.
  engine::GameObject* notice = W::Panel("ArmedNotice", bar, kNoticePlate, kColour.hudBar, {0, kBarHeight + 30});
  // The notice hangs above the bar, over the board, and would otherwise take the very tap it asks
  // for.
  W::LetTouchesThrough(notice);
  LevelPanel::MakeText(notice, "Text", "Tap a piece to place it", 0, 0, kNoticePlate.x - 20, kNoticePlate.y, 48,
                       kColour.armed);
  notice->SetActive(false);
  notf = notice;
  engine::GameObject* bubble =
      W::Panel("UnlimitedBoosterTutorial", bar, {760, 130}, kBubble, {0, kBarHeight + 120});
  LevelPanel::MakeText(bubble, "Text", "Unlimited boosters: one free use this level!", 0, 0, 740, 110, 40,
                       {0.1f, 0.1f, 0.2f, 1});
  // Kept separately because ToggleUnlimitedTutorial slides it sideways towards the booster
  // concerned.
  TutorialBubbleTip = W::Panel("Tip", bubble, {40, 40}, kBubble, {0, -80});
  bubble->SetActive(false);
  UnlimitedBoosterTutorial = bubble;
}

// ---------------------------------------------------------------- start

int Powerups::Threshold(Kind kind) {
  switch (kind) {
    case Kind::Bomb: return kBombLevel;
    case Kind::Rocket: return kRocketLevel;
    default: return kShuffleLevel;
  }
}

// Returns the field itself, so callers can change it too. True means no free use is left; the
// fields begin true, and Start clears those whose unlimited timer is running.
bool& Powerups::UsedLimit(Kind kind) {
  switch (kind) {
    case Kind::Bomb: return boomUsedLimit;
    case Kind::Rocket: return rocketUsedLimit;
    default: return shuffleUsedLimit;
  }
}

// Reads the copied counters, not the ledger, so the answer is as fresh as the last UpdateText.
int Powerups::Stock(Kind kind) const {
  switch (kind) {
    case Kind::Bomb: return bombCounter;
    case Kind::Rocket: return rocketCounter;
    default: return colorCounter;
  }
}

// The order matters: levelNumber and the free uses have to be set before the closing UpdateText,
// which picks locked, open or priced from them.
void Powerups::Start() {
  if (ABTestManager::DotsConfig.Boom1Ball) {
    Show(boomDiscSmall, true);
    Show(boomDiscBig, false);
  }
  // Creates a missing preference as 0, then reports whether it is exactly 1.
  auto flag = [](const char* key) {
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 0);
    return Prefs::GetInt(key, 0) == 1;
  };
  BombsTutorialShown = flag(kBombsTutorialShown);
  RocketsTutorialShown = flag(kRocketsTutorialShown);
  ShufflesTutorialShown = flag(kShufflesTutorialShown);
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  // Holds the cleared level. Without save data it is 0, below all three thresholds, so each
  // booster shows as locked.
  levelNumber = game ? game->Level : 0;
  AllOff();
  EconomyManager* economy = EconomyManager::Instance();
  // The timers are skipped altogether when none runs; the free uses then stay spent and the stock
  // counters stay visible.
  if (economy && (economy->GetInfinitBoom() || economy->GetInfinitRocket() || economy->GetInfinitSuffl())) {
    UpdateTimer();
    struct Running {
      Kind kind;
      bool on;
      engine::Ref<engine::Text> timer;
      engine::Ref<engine::GameObject> stock;
      engine::Ref<engine::Text> price;
      bool* shown;
      const char* key;
      int tip;
    } kinds[] = {
        {Kind::Bomb, economy->GetInfinitBoom(), TimerBoom, bomb_BGImage, B1_Price_Text, &BombsTutorialShown,
         kBombsTutorialShown, -1},
        {Kind::Rocket, economy->GetInfinitRocket(), TimerRocket, rocket_BGImage, B2_Price_Text, &RocketsTutorialShown,
         kRocketsTutorialShown, 0},
        {Kind::Shuffle, economy->GetInfinitSuffl(), TimerShuffl, swiColor_BGImage, B3_Price_Text,
         &ShufflesTutorialShown, kShufflesTutorialShown, 1},
    };
    for (Running& k : kinds) {
      if (!k.on) continue;
      // A running timer grants one free use per level, not endless ones: SpendFreeUse sets this
      // back to true at the first placement that takes it.
      UsedLimit(k.kind) = false;
      Show(k.stock, false);
      ShowParent(k.price, false);
      ShowParent(k.timer, true);
      // The hint appears once per booster and waits until the booster is open. With rockets
      // opening at 20, a timer running at level 12 shows no rocket hint and leaves the preference
      // at 0.
      if (levelNumber >= Threshold(k.kind) && !*k.shown) {
        ToggleUnlimitedTutorialDelayed(true, k.tip, kHintDelay);
        *k.shown = true;
        Prefs::SetInt(k.key, 1);
      }
    }
  }
  UpdateText();
}

// ---------------------------------------------------------------- texts

void Powerups::UpdateText() {
  // Without the ledger the counters keep their previous values and the rows are still redrawn.
  const EconomyManager* economy = EconomyManager::Instance();
  if (economy) {
    bombCounter = economy->GetBoom();
    rocketCounter = economy->GetRocket();
    colorCounter = economy->GetShuffle();
  }
  struct Row {
    Kind kind;
    engine::Ref<engine::GameObject> locked, unlocked;
    engine::Ref<engine::Text> price, stock;
  } rows[] = {{Kind::Bomb, bomb_locked, bomb_unlocked, B1_Price_Text, bomb_text},
              {Kind::Rocket, rocket_locked, rocket_unlocked, B2_Price_Text, rocket_text},
              {Kind::Shuffle, swiColor_locked, swiColor_unlocked, B3_Price_Text, swiColor_text}};
  // Each row is first reset to open without a price, then at most one exception is applied. At
  // level 15 with no bombs and no free use, the bomb shows its price, while the rocket and the
  // shuffle are locked.
  for (Row& row : rows) {
    Show(row.unlocked, true);
    Show(row.locked, false);
    ShowParent(row.price, false);
    if (row.stock) row.stock->SetText(std::to_string(Stock(row.kind)));  // owned, locked or not
    if (levelNumber < Threshold(row.kind)) {
      Show(row.locked, true);
      Show(row.unlocked, false);
    } else if (Stock(row.kind) == 0 && UsedLimit(row.kind)) {
      // An empty stock alone isn't enough for a price: while the free use is unspent the slot can
      // still be armed at no cost.
      ShowParent(row.price, true);
      if (row.price) row.price->SetText(std::to_string(ABTestManager::EconomyConfig.Booster));
    }
  }
}

// Redraws the countdowns and schedules itself again one second later while at least one timer
// runs. When the last one ends, the chain stops by itself.
void Powerups::UpdateTimer() {
  EconomyManager* economy = EconomyManager::Instance();
  if (!economy) return;
  struct Row {
    bool on;
    int seconds;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::GameObject> stock;
  } rows[] = {{economy->GetInfinitBoom(), economy->GetInfinitBoomSec(), TimerBoom, bomb_BGImage},
              {economy->GetInfinitRocket(), economy->GetInfinitRocketSec(), TimerRocket, rocket_BGImage},
              {economy->GetInfinitSuffl(), economy->GetInfinitSufflSec(), TimerShuffl, swiColor_BGImage}};
  bool any = false;
  for (Row& row : rows) {
    // A running row gets new text but its panel isn't switched on. This keeps a timer hidden after
    // SpendFreeUse took the free use, although the countdown goes on.
    if (row.on) {
      any = true;
      if (row.timer) row.timer->SetText(TimerUtils::GetTimerString(engine::TimeSpan::FromSeconds(row.seconds)));
    } else {
      // The timer has run out, so the stock counter takes its place again. An unspent free use
      // isn't withdrawn here and lasts for the rest of the level.
      ShowParent(row.timer, false);
      Show(row.stock, true);
    }
  }
  if (any) engine::Scheduler::After(1.0, [this] { UpdateTimer(); }, this, {.name = "UpdateTimer"});
}

// ---------------------------------------------------------------- arming and buying

void Powerups::Arm(Kind kind) {
  // A locked booster ends here with a message, before anything is armed, bought or sounded.
  if (levelNumber < Threshold(kind)) {
    if (GameMenuManager* menu = GameMenuManager::Instance()) {
      std::string text = Localization::GetTranslation("BOOSTERS_LOCKED_01", false);
      // A translation without the placeholder would hide the level, so an English text that has it
      // is used instead.
      if (text.find("{0}") == std::string::npos) text = "Opens at level {0}";
      const size_t at = text.find("{0}");
      // Replaces the three characters of the placeholder; for the rocket the fallback reads "Opens
      // at level 20".
      if (at != std::string::npos) text.replace(at, 3, std::to_string(Threshold(kind)));
      menu->AddLabelError(text);
    }
    return;
  }
  // A press on any open slot disarms whatever is armed, even a different booster, so switching
  // from bomb to rocket takes two presses.
  if (isOn) {
    AllOff();
    return;
  }
  // Selling needs all three: no unlimited mode, no free use and no stock. Buying doesn't arm the
  // booster; a further press does that.
  if (!unlimitedBoosters && UsedLimit(kind) && Stock(kind) <= 0) {
    Buy(kind);
  } else {
    // isOn goes up together with one kind flag. AllOff lowers them together, so at most one
    // booster is armed at a time.
    isOn = true;
    Show(notf, true);
    switch (kind) {
      case Kind::Bomb: isBoom = true, Show(bomb_n, true); break;
      case Kind::Rocket: isRocket = true, Show(rocket_n, true); break;
      default: isColor = true, Show(swiColor_n, true); break;
    }
  }
  // Reached after both arming and a purchase attempt, including one that ended in the shop for
  // lack of coins.
  if (FMODAudioManager* audio = Audio()) audio->PlayBoosterButtonClickEvent();
  ToggleUnlimitedTutorial(false, 0);
}

void Powerups::BombOn() { Arm(Kind::Bomb); }
void Powerups::RocketsOn() { Arm(Kind::Rocket); }
void Powerups::SColorOn() { Arm(Kind::Shuffle); }

// A mode of its own that skips the level and stock checks of Arm and has no price. It is cancelled
// by a second press, and AddRocketFill ends it without charging.
void Powerups::BoosterFill() {
  if (isOn) {
    AllOff();
    return;
  }
  isBoosterFill = isOn = true;
  Show(notf, true);
  Show(BoosterFillNotf, true);
  if (FMODAudioManager* audio = Audio()) audio->PlayBoosterButtonClickEvent();
  ToggleUnlimitedTutorial(false, 0);
}

void Powerups::Buy(Kind kind) {
  EconomyManager* economy = EconomyManager::Instance();
  const int price = ABTestManager::EconomyConfig.Booster;
  GameMenuManager* menu = GameMenuManager::Instance();
  // Nothing has been taken yet, so a missing ledger or too few coins leaves coins, stock and
  // coinsUsed as they were. The player gets the shop and a message.
  if (!economy || economy->GetCoins() < price) {
    if (menu) {
      menu->ShowShop(false);
      menu->AddLabelError(Localization::GetTranslation("Need_coins"));
    }
    return;
  }
  const char* sub = kPlacement[static_cast<int>(kind)];
  coinsUsed += price;
  EconomyManager::SaveBatch batch;  // the coins and the booster in one write
  // The batch above stays open until the function returns, so this withdrawal and the booster
  // added below both fall inside it.
  economy->SetCoins(-price, 0, CurrencyUsed::Non, "", PlacementType::Booster, "", sub, 0);
  switch (kind) {
    case Kind::Bomb:
      economy->SetBoom(1, static_cast<float>(price), CurrencyUsed::Coin, "", PlacementType::Booster, "", sub);
      break;
    case Kind::Rocket:
      economy->SetRocket(1, static_cast<float>(price), CurrencyUsed::Coin, "", PlacementType::Booster, "", sub);
      break;
    default:
      // The same price buys three shuffles, so the ledger is told the cost of one: at 100 coins,
      // 33.3 each. The cast keeps the fraction that an integer division would drop.
      economy->SetShuffle(kShufflesPerPurchase, price / static_cast<float>(kShufflesPerPurchase), CurrencyUsed::Coin,
                          "", PlacementType::Booster, "", sub);
      break;
  }
  // Rereads the stock, which removes the price tag now that the counter is above zero.
  UpdateText();
}

void Powerups::BuyBombButton() { Buy(Kind::Bomb); }
void Powerups::BuyRocketButton() { Buy(Kind::Rocket); }
void Powerups::BuyColorButton() { Buy(Kind::Shuffle); }

// ---------------------------------------------------------------- placements

bool Powerups::SpendFreeUse(Kind kind, bool markedFree) {
  // Bound by reference, so setting it below changes the member and the next placement sees the
  // free use as gone.
  bool& used = UsedLimit(kind);
  // A placement the board marked free is free anyway, and it leaves the level's own free use for
  // the player.
  if (used || markedFree) return markedFree;
  used = true;
  const engine::Ref<engine::Text>& timer = kind == Kind::Bomb ? TimerBoom : kind == Kind::Rocket ? TimerRocket : TimerShuffl;
  // With the free use gone the countdown no longer helps the player, so the stock counter returns
  // in its place.
  ShowParent(timer, false);
  Show(kind == Kind::Bomb ? bomb_BGImage : kind == Kind::Rocket ? rocket_BGImage : swiColor_BGImage, true);
  // Needed because the spent free use can change the slot's state: with an empty stock it turns
  // from open to priced.
  UpdateText();
  return true;
}

void Powerups::RegisterBombEffect() {
  // Makes repeated calls harmless, since BuildBar asks for the template each time a bar is built.
  if (engine::Objects::HasTemplate(kBombEffect)) return;
  engine::Objects::RegisterTemplate(kBombEffect, [](engine::GameObject* parent) {
    engine::GameObject* burst = engine::GameObject::Create(kBombEffect, parent);
    auto* glow = burst->AddComponent<engine::SpriteRenderer>("GlowCircle");
    glow->SetColor(kBombGlow);
    glow->SetSortingOrder(kBombEffectOrder);
    burst->transform().SetLocalScale({0.6f, 0.6f, 1});
    // The glow grows from 0.6 to 1.4 in 0.8 seconds while fading out over a full second. A
    // one-piece bomb's burst is destroyed at 0.8 seconds, so there the fade is cut short. The
    // links tie both tweens to the burst's lifetime.
    engine::Tweens::Scale(burst->transform(), 1.4f, static_cast<float>(kBombEffectLifeOneBall))->SetLink(burst);
    engine::Tweens::Fade(*glow, 0, static_cast<float>(kBombEffectLife))->SetLink(burst);
    return burst;
  });
}

void Powerups::ShowBombEffect(const std::string& look, engine::Vector3 pos) {
  // An unknown look costs just the picture: the warning is logged and AddBomb carries on to sound,
  // quest and disarming.
  if (!engine::Objects::HasTemplate(look)) {
    engine::Log::Warning(kLogTag, "no bomb effect '" + look + "' to show");
    return;
  }
  engine::GameObject* effect = engine::Objects::Instantiate(look, pos + kBombEffectRaise);
  engine::Objects::Destroy(effect, ABTestManager::DotsConfig.Boom1Ball ? kBombEffectLifeOneBall : kBombEffectLife);
}

void Powerups::AddBomb(engine::Vector3 pos, bool isFree, const std::string& pref) {
  // SpendFreeUse has to stand on the left: it has side effects, and the other order would skip
  // them whenever unlimitedBoosters is set.
  bool free = SpendFreeUse(Kind::Bomb, isFree) || unlimitedBoosters;
  EconomyManager* economy = EconomyManager::Instance();
  // A free bomb, whether from the board, the timer or unlimited mode, leaves the stock, the
  // level's booster counts and the daily quests untouched.
  if (!free) {
    if (LevelGoal* goal = LevelGoal::Instance()) {
      goal->boosters_used += 1;
      goal->bombs_used += 1;
    }
    // The ledger changes first and UpdateText reads it back, so bombCounter isn't decremented by
    // hand.
    if (economy) economy->SetBoom(-1, 0, CurrencyUsed::Non, "", PlacementType::Booster, "", kPlacement[0]);
    UpdateText();
    DailyQuest(12);
    DailyQuest(13);
  }
  ShowBombEffect(pref.empty() ? bomb_effect : pref, pos);
  if (FMODAudioManager* audio = Audio()) audio->PlayBombPlacementEvent();
  // Unlike the daily quests above, this one counts free bombs as well.
  WeeklyQuest(11);
  AllOff();
}

void Powerups::AddRocket(engine::Vector3 /*position*/, bool isFree) {
  bool free = SpendFreeUse(Kind::Rocket, isFree) || unlimitedBoosters;
  FMODAudioManager* audio = Audio();
  // Free and paid rockets feed different quests and sounds. The free side also covers the level's
  // free use and unlimited mode, not just rockets placed by the board.
  if (free) {
    DailyQuest(kFreeRocketQuest);
    WeeklyQuest(1);
    if (audio) audio->PlayRocketFeverEvent();
  } else {
    if (LevelGoal* goal = LevelGoal::Instance()) {
      goal->boosters_used += 1;
      goal->rockets_used += 1;
    }
    if (EconomyManager* economy = EconomyManager::Instance()) {
      economy->SetRocket(-1, 0, CurrencyUsed::Non, "", PlacementType::Booster, "", kPlacement[1]);
    }
    UpdateText();
    DailyQuest(12);
    DailyQuest(14);
    if (audio) audio->PlayRocketPlacementEvent();
  }
  AllOff();
}

void Powerups::AddColor() {
  // Passes false because the board has no free shuffle to mark; a free one comes from the timer or
  // unlimited mode.
  bool free = SpendFreeUse(Kind::Shuffle, false) || unlimitedBoosters;
  // A free shuffle counts in the level's figures and in the daily quests too, unlike a free bomb
  // or rocket. Just the stock is spared.
  if (LevelGoal* goal = LevelGoal::Instance()) {
    goal->boosters_used += 1;
    goal->shuffles_used += 1;
  }
  if (!free) {
    if (EconomyManager* economy = EconomyManager::Instance()) {
      economy->SetShuffle(-1, 0, CurrencyUsed::Non, "", PlacementType::Booster, "", kPlacement[2]);
    }
  }
  UpdateText();
  DailyQuest(12);
  DailyQuest(15);
  AllOff();
}

void Powerups::AddRocketFill() {
  if (FMODAudioManager* audio = Audio()) audio->PlayRocketPlacementEvent();
  AllOff();
}

// Clears the whole armed state in one place, so disarming when nothing is armed changes nothing.
// Start uses it for a known beginning, and each Add method ends with it.
void Powerups::AllOff() {
  isOn = isBoom = isRocket = isColor = isBoosterFill = false;
  for (auto* marker : {&notf, &bomb_n, &rocket_n, &swiColor_n, &BoosterFillNotf}) Show(*marker, false);
}

// ---------------------------------------------------------------- hint bubble

void Powerups::ToggleUnlimitedTutorial(bool IsActive, int BubbleTipPosition) {
  if (!UnlimitedBoosterTutorial) return;
  // The tip moves just when the bubble is shown. Positions -1, 0 and 1 stand for bomb, rocket and
  // shuffle, giving x = -200, 0 and 200; y is kept.
  if (IsActive && TutorialBubbleTip) {
    engine::RectTransform* tip = engine::RectTransform::Of(TutorialBubbleTip.Get());
    tip->SetAnchoredPosition({BubbleTipPosition * kTipStep, tip->anchoredPosition().y});
  }
  UnlimitedBoosterTutorial->SetActive(IsActive);
}

void Powerups::ToggleUnlimitedTutorialDelayed(bool IsActive, int BubbleTipPosition, double Delay) {
  // The arguments are copied into the step, which runs Delay seconds later; Start waits three
  // seconds so the hint doesn't open with the level.
  engine::Scheduler::After(
      Delay, [this, IsActive, BubbleTipPosition] { ToggleUnlimitedTutorial(IsActive, BubbleTipPosition); }, this,
      {.name = "UnlimitedTutorial"});
}
