/*
 * Runs a prize wheel with five spins a day: the first free, the next three for a video, the last
 * bought. Build makes the widgets and activates the object; OnEnable then restores or refills the
 * day's spins, and a countdown refills them after midnight. Every spin goes through StartSpin,
 * which draws the prize and notes it in the grant journal before the wheel turns, so the animation
 * only reveals a settled result. EndOfSpin, reached by the tween or by Skip, has
 * GrantCurrentReward pay it. SpinsAvailable decides what the panel offers, and spinning_ keeps two
 * spins from overlapping.
 */
#include "events/panels/pass/SpinningWheelManager.h"

#include <cmath>
#include <optional>

#include "core/FMODAudioManager.h"
#include "core/HapticTypes.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "events/panels/pass/EventRewardCell.h"
#include "events/panels/pass/LightsCompositionController.h"
#include "events/pass/QuestsUtils.h"
#include "menu/AdsGameManager.h"
#include "menu/CollectionReward.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "menu/RewardLayer.h"
#include "menu/RewardSystem.h"
#include "meta/skipit/SkipItButton.h"
#include "shop/ShopManager.h"

using engine::GameObject;
using engine::Prefs;
using engine::Vector2;
using Game::Scripts::Data::PendingPurchase;
using Kind = CollectionRewardItem::CollectionRewardType;
using W = MenuWidgets;

namespace {

const MenuStyle::Palette& kColour = MenuStyle::palette;
const MenuStyle::Spacing& kSize = MenuStyle::spacing;
constexpr float kWheelSize = 720;
constexpr float kSliceDistance = 250;
constexpr float kSliceCell = 110;
constexpr Vector2 kCard{960, 1500};
constexpr engine::Color kGold{0.95f, 0.75f, 0.2f, 1};
constexpr int kDailyWheelQuest = 4;
constexpr const char* kCountdown = "SpinningWheelManager.Countdown";
constexpr const char* kIndicatorStep = "SpinningWheelManager.Indicator";
const std::vector<std::string> kLightFrames = {"WheelLightsWhiteRing", "WheelLightsYellowRing", "WheelLightsOrangeRing"};

int CurrentLevel() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return (game ? game->Level : 0) + 1;
}

engine::DateTime Today() { return engine::DeviceClock::Now().Date(); }

std::optional<engine::DateTime> StoredDate(const char* key) { return engine::PrefDate::FromText(Prefs::GetString(key)); }

void Show(const engine::Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void Track(const std::string& name, const Nimbrel::Properties& properties) {
  Nimbrel::TrackCustomEvent(name, properties, "", {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

bool IsGoldSpin(const PendingPurchase& p) { return p.ProductId == SpinningWheelUtils::GOLD_SPIN_BUNDLE_ID; }

// The smallest angle past `from` that sits `mark` degrees into a slice.
float NextMark(float from, float mark) {
  // The added 1 makes the result strictly greater than `from`. With 45-degree slices and a mark of
  // 10, from 50 gives floor(40 / 45) + 1 = 1 and so 55; from 55 gives 2 and so 100.
  const float k = std::floor((from - mark) / SpinningWheelUtils::SEGMENT_ANGLE) + 1;
  return k * SpinningWheelUtils::SEGMENT_ANGLE + mark;
}

}  // namespace

// --- building ---

void SpinningWheelManager::BuildInMenu(const MenuEvents::Places& places) {
  if (!places.canvas || !places.menu || !places.menu->RightHud) return;
  Build(places.canvas, places.menu->RightHud->gameObject());
}

// The panel hangs on the canvas, while the component and its indicator sit under an empty root;
// rightHud is only remembered here, as the indicator moves there later. Handlers capture a Ref and
// test it, so a press after the wheel is gone does nothing.
SpinningWheelManager* SpinningWheelManager::Build(GameObject* canvas, GameObject* rightHud) {
  GameObject* root = W::Box("SpinningWheel", canvas, {0, 0});
  root->SetActive(false);  // enabled once it is wired
  auto* wheel = root->AddComponent<SpinningWheelManager>();
  engine::Ref<SpinningWheelManager> self = wheel;
  auto press = [self](void (SpinningWheelManager::*op)()) {
    return [self, op] {
      if (self) (self.Get()->*op)();
    };
  };

  GameObject* panel = W::Fill("SpinningWheelPanel", canvas, kColour.blocker);
  wheel->SpinningWheelPanel = panel;
  GameObject* card = W::Panel("Card", panel, kCard, kColour.page);
  W::Label("Title", card, Localization::GetTranslation("SpinningWheel_Title"), {0, 680}, {800, 100}, kSize.titleFont,
           kColour.text);
  wheel->AllButtons.push_back(W::Button("CloseButton", card, "X", {400, 680}, {100, 100}, kColour.red, [self] {
    if (self) self->ToggleSpinningWheelPanel(false);
  }));

  GameObject* lights = W::Panel("LightsComposition", card, {kWheelSize + 60, kWheelSize + 60}, engine::Color::White(), {0, 200});
  auto* lightsController = lights->AddComponent<LightsCompositionController>();
  lightsController->LightsCompositions = kLightFrames;
  lightsController->StopLightsComposition();
  wheel->LightsComposition = lightsController;

  GameObject* turning = W::Box("Wheel", card, {kWheelSize, kWheelSize}, {0, 200});
  wheel->Wheel = turning;
  for (int i = 0; i < Utils::REWARDS_COUNT; ++i) {
    // Slice i comes under the pointer at 22.5 + 45 x i degrees of turn.
    const float at = (Utils::SEGMENT_ANGLE / 2 + Utils::SEGMENT_ANGLE * static_cast<float>(i)) * 3.14159265f / 180;
    // Sine on x and cosine on y make the angles run clockwise from the top. Slice 0, at 22.5
    // degrees, lands near (96, 231), and slice 2, at 112.5 degrees, near (231, -96).
    const Vector2 place{kSliceDistance * std::sin(at), kSliceDistance * std::cos(at)};
    engine::Image* part = W::Picture("Slice" + std::to_string(i), turning, {170, 170}, place, wheel->WheelSprites[0]);
    wheel->WheelParts.push_back(part);
    wheel->RewardsVisualizers.push_back(EventRewardCell::Build(turning, "Reward" + std::to_string(i), place, kSliceCell));
  }
  W::Panel("Hub", card, {120, 120}, kGold, {0, 200});
  GameObject* flipper = W::Panel("WheelFlipper", card, {60, 110}, kColour.red, {0, 200 + kWheelSize / 2 + 30});
  engine::RectTransform::Of(flipper)->SetPivot({0.5f, 1});
  wheel->WheelFlipper = flipper;
  wheel->GoldSpinWheelPin = W::Panel("GoldSpinWheelPin", card, {90, 90}, kGold, {0, 200 + kWheelSize / 2 + 70});

  const Vector2 buttonAt{0, -330};
  // Wraps each spin button in a parent so that the panel can show one of the three at a time in
  // the same spot. Adding the button to AllButtons also locks it during a spin.
  auto group = [&](const char* name, const std::string& label, engine::Color colour, std::function<void()> onClick) {
    GameObject* parent = W::Box(name, card, kSize.button, buttonAt);
    wheel->AllButtons.push_back(W::Button("Button", parent, label, {}, {kSize.button.x + 80, kSize.button.y}, colour,
                                          std::move(onClick), kSize.labelFont));
    return parent;
  };
  wheel->SpinButtonParent = group("SpinButtonParent", Localization::GetTranslation("SpinningWheel_Free"), kColour.play,
                                  press(&SpinningWheelManager::Spin));
  // The handler is added afterwards because it needs a Ref to this very parent, which exists only
  // once group has returned; TrySpin looks on it for a SkipItButton.
  GameObject* video = group("RVSpinButtonParent", Localization::GetTranslation("SpinningWheel_Video"), kColour.button, {});
  engine::Ref<GameObject> videoRef = video;
  video->transform().Find("Button")->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([self, videoRef] {
    if (self) self->TrySpin(videoRef.Get());
  });
  wheel->RVSpinButtonParent = video;
  wheel->GoldSpinButtonParent = group("GoldSpinButtonParent", Localization::GetTranslation("SpinningWheel_Gold"), kGold,
                                      press(&SpinningWheelManager::BuyGoldSpin));
  wheel->NoSpinsLabel = W::Label("NoSpinsLabel", card, Localization::GetTranslation("SpinningWheel_NoSpins"), buttonAt,
                                 {700, 100}, kSize.labelFont, kColour.text)->gameObject();
  // The skip button covers the wheel while it turns.
  GameObject* skip = W::Button("SkipButton", card, "", {0, 200}, {kWheelSize, kWheelSize}, {0, 0, 0, 0},
                               press(&SpinningWheelManager::Skip))->gameObject();
  // It is not in AllButtons, so it still takes presses when StartSpin locks the others.
  wheel->SkipButton = skip;

  // Bud and checkmark k share a place, from x -220 to 220 in steps of 110, and UpdateSpinBuds
  // shows one of the two.
  for (int k = 0; k < Utils::MAXIMUM_SPINS_COUNT; ++k) {
    const Vector2 at{(static_cast<float>(k) - 2) * 110, -480};
    wheel->SpinBuds.push_back(W::Panel("SpinBud" + std::to_string(k), card, {70, 70}, kColour.marker, at));
    wheel->Checkmarks.push_back(W::Panel("Checkmark" + std::to_string(k), card, {70, 70}, kColour.play, at));
  }
  for (int k = 0; k < 3; ++k) {
    wheel->FooterTexts.push_back(W::Label("Footer" + std::to_string(k), card,
                                          Localization::GetTranslation("SpinningWheel_Footer_" + std::to_string(k)),
                                          {0, -600}, {860, 80}, kSize.smallFont, kColour.text)->gameObject());
  }
  // As a child of the third footer, the timer is visible only while no spins are left.
  wheel->TimerTexts.push_back(W::Label("Timer", wheel->FooterTexts[2].Get(), "", {0, -70}, {400, 70}, kSize.labelFont,
                                       kColour.marker));
  panel->SetActive(false);

  // The indicator waits off the HUD until the wheel shows today.
  GameObject* indicator = W::Box("SpinningWheelIndicator", root, {150, 150});
  engine::Button* open = W::Button("IndicatorButton", indicator, "", {}, {140, 140}, engine::Color::White(), [self] {
    if (self) self->ToggleSpinningWheelPanel(true);
  });
  wheel->IndicatorButton = open->gameObject()->GetComponent<engine::Image>();
  wheel->SpinText = W::Label("SpinText", indicator, Localization::GetTranslation("SpinningWheel_Free"), {0, -60},
                             {160, 40}, kSize.smallFont * 0.7f, kColour.text)->gameObject();
  wheel->IndicatorTimerText = W::Label("IndicatorTimerText", indicator, "", {0, -60}, {160, 40}, kSize.smallFont * 0.7f,
                                       kColour.text);
  GameObject* bud = W::Panel("IndicatorNotificationBud", indicator, {50, 50}, kColour.red, {55, 55});
  wheel->NotificationTexts.push_back(W::Label("Count", bud, "", {}, {50, 50}, kSize.smallFont * 0.8f, kColour.text));
  wheel->IndicatorNotificationBud = bud;
  indicator->SetActive(false);
  wheel->SpinningWheelIndicator = indicator;
  wheel->indicatorHome_ = rightHud;
  root->SetActive(true);
  return wheel;
}

// Returns true if there was an open panel to act on. A turning wheel is brought to its end rather
// than closed, so the panel then needs a second call to go away.
bool SpinningWheelManager::Dismiss() {
  SpinningWheelManager* wheel = Instance();
  if (!wheel || !wheel->SpinningWheelPanel || !wheel->SpinningWheelPanel->activeSelf()) return false;
  if (wheel->spinning_) {
    wheel->Skip();
  } else {
    wheel->ToggleSpinningWheelPanel(false);
  }
  return true;
}

// --- enabling ---

void SpinningWheelManager::OnEnable() {
  // The answer is settled at the first enabling and stored, so a player counted as new then is
  // still counted as new on later visits.
  if (Prefs::HasKey(kIsNewUser)) {
    IsNewUser = Prefs::GetInt(kIsNewUser, 0) == 1;
  } else {
    IsNewUser = Prefs::GetInt(kFirstLunch, 0) == 0;
    Prefs::SetInt(kIsNewUser, IsNewUser ? 1 : 0);
  }
  Level = CurrentLevel();
  const SpinningWheelConfig& config = ABTestManager::SpinningWheelConfig;
  IsFeatureActive = config.SpinningWheel && Level >= config.FeatureStartsAtLevel;
  if (!IsFeatureActive) return;
  const engine::DateTime today = Today();
  std::optional<engine::DateTime> start = StoredDate(kStartDate);
  if (!start) {
    if (Prefs::HasKey(kStartDate)) engine::Log::Warning("[Wheel] the stored first day cannot be read; it is set again");
    // A player who is not new gets yesterday as the first day, which passes the test below at
    // once; a new one gets today and stops there until the date changes.
    start = IsNewUser ? today : today.AddDays(-1);
    Prefs::SetString(kStartDate, engine::PrefDate::ToText(*start));
  }
  SpinningWheelStartDate = *start;
  // A new player's wheel waits for the next day.
  if (SpinningWheelStartDate.Date() == today) return;
  // RunPendingGoldSpin refuses while this is unset, so no bought spin can play on a day when the
  // wheel is not offered.
  shownToday_ = true;
  std::optional<engine::DateTime> last = StoredDate(kLastSpinDate);
  // Today's count is restored, held within 0 to 5; a missing, unreadable or different date counts
  // as a new day and refills the spins.
  if (last && last->Date() == today) {
    LastSpinDate = *last;
    SpinsAvailable = std::clamp(Prefs::GetInt(kSpinsAvailable, 0), 0, Utils::MAXIMUM_SPINS_COUNT);
  } else {
    ResetSpins();
  }
  // A spin bought while the wheel was not there is played at this visit.
  if (PendingGoldSpins() > 0 && !AddedToMenuSequence) {
    if (MenuSequence* queue = MenuSequence::Instance()) {
      queue->AddSequence(engine::Callback<>::Method(this, &SpinningWheelManager::ShowSpinningWheelPanel));
      AddedToMenuSequence = true;
    }
  }
  UpdateSpinBuds();
  UpdateSpinningWheelPanel();
  StartCoroutine(Countdown(), kCountdown);
  engine::Ref<SpinningWheelManager> self = this;
  engine::Scheduler::After(kIndicatorDelay, [self] {
    SpinningWheelManager* wheel = self.Get();
    GameObject* home = wheel ? wheel->indicatorHome_.Get() : nullptr;
    if (!home || !wheel->SpinningWheelIndicator) return;
    engine::Transform& t = wheel->SpinningWheelIndicator->transform();
    t.SetParent(&home->transform(), false);
    // The count already includes the indicator, so with 5 children it goes to index 3, just before
    // the last; max keeps a lone indicator at 0.
    t.SetSiblingIndex(std::max(home->transform().childCount() - 2, 0));
    wheel->SpinningWheelIndicator->SetActive(true);
  }, this, {.name = kIndicatorStep});
}

void SpinningWheelManager::OnDisable() { StopCoroutine(kCountdown); }

// Count and date are stored together, because OnEnable uses the stored count only when the date is
// today's. The new date also moves TimeToRefill on to the next midnight.
void SpinningWheelManager::ResetSpins() {
  SpinsAvailable = Utils::MAXIMUM_SPINS_COUNT;
  Prefs::SetInt(kSpinsAvailable, SpinsAvailable);
  LastSpinDate = Today();
  Prefs::SetString(kLastSpinDate, engine::PrefDate::ToText(LastSpinDate));
  if (AddedToMenuSequence) return;  // already waiting in the queue
  if (MenuSequence* queue = MenuSequence::Instance()) {
    queue->AddSequence(engine::Callback<>::Method(this, &SpinningWheelManager::ShowSpinningWheelPanel));
    AddedToMenuSequence = true;
  }
}

// Time left until the midnight that ends the day of LastSpinDate: 2 hours 30 minutes at 21:30 on
// that day, and zero or less once the day has passed.
engine::TimeSpan SpinningWheelManager::TimeToRefill() const {
  return LastSpinDate.Date().AddDays(1) - engine::DeviceClock::Now();
}

// The refill comes first, so a day that has just turned ends with spins available and returns
// before any timer text is written.
void SpinningWheelManager::RefreshCountdown() {
  if (TimeToRefill() <= engine::TimeSpan()) {
    ResetSpins();
    UpdateSpinBuds();
    UpdateSpinningWheelPanel();
  }
  if (SpinsAvailable > 0) return;
  const std::string text = TimerUtils::GetTimerString(TimeToRefill());
  for (auto& timer : TimerTexts) {
    if (timer) timer->SetText(text);
  }
  if (IndicatorTimerText) IndicatorTimerText->SetText(text);
}

engine::Routine SpinningWheelManager::Countdown() {
  while (true) {
    RefreshCountdown();
    co_await engine::WaitForSeconds{1};
  }
}

// --- panel ---

void SpinningWheelManager::UpdateSpinBuds() {
  // With 3 spins left, used is 2: checkmarks show at places 0 and 1, buds at 2 to 4.
  const int used = Utils::MAXIMUM_SPINS_COUNT - SpinsAvailable;
  for (int k = 0; k < Utils::MAXIMUM_SPINS_COUNT; ++k) {
    if (k < static_cast<int>(SpinBuds.size())) Show(SpinBuds[static_cast<size_t>(k)], k >= used);
    if (k < static_cast<int>(Checkmarks.size())) Show(Checkmarks[static_cast<size_t>(k)], k < used);
  }
}

// Derives the whole display from SpinsAvailable: 5 offers the free spin, 4 to 2 the video, 1 the
// gold spin with its own slice sprites and pin, and 0 the timer. It does not follow the count by
// itself and has to be called after a change.
void SpinningWheelManager::UpdateSpinningWheelPanel() {
  const int s = SpinsAvailable;
  const auto& table = Utils::CurrentRewards();
  for (size_t i = 0; i < RewardsVisualizers.size() && i < table.size(); ++i) {
    if (RewardsVisualizers[i]) {
      // The same replacement as in StartSpin, so the cell shows the prize that would be paid.
      RewardsVisualizers[i]->VisualizeReward(CheckAndReplaceWithCoins(std::make_shared<CollectionReward>(table[i])));
    }
  }
  Show(SkipButton, false);
  Show(SpinButtonParent, s == 5);
  Show(RVSpinButtonParent, s >= 2 && s <= 4);
  Show(GoldSpinButtonParent, s == 1);
  Show(GoldSpinWheelPin, s == 1);
  Show(NoSpinsLabel, s == 0);
  for (size_t k = 0; k < FooterTexts.size(); ++k) Show(FooterTexts[k], (k == 0 && s > 1) || (k == 1 && s == 1) || (k == 2 && s == 0));
  for (auto& part : WheelParts) {
    if (part) part->SetSprite(WheelSprites[s == 1 ? 1 : 0]);
  }
  Show(IndicatorNotificationBud, s > 0);
  Show(SpinText, s > 0);
  if (IndicatorTimerText) IndicatorTimerText->gameObject()->SetActive(s <= 0);
  if (IndicatorButton) IndicatorButton->SetSprite(IndicatorButtonSprites[s > 0 ? 1 : 0]);
  if (s > 0) {
    for (auto& text : NotificationTexts) {
      if (text) text->SetText(std::to_string(s));
    }
  }
}

void SpinningWheelManager::ToggleSpinningWheelPanel(bool IsActive) {
  if (IsActive) {
    Track("spinning_wheel_panel_opened", Nimbrel::Properties::object());
  } else if (AddedToMenuSequence) {
    // With the flag cleared, a later close leaves the queue alone unless the wheel has queued
    // itself again.
    AddedToMenuSequence = false;
    if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
  }
  Show(SpinningWheelPanel, IsActive);
  if (IsActive) RunPendingGoldSpin();
}

// Called by the menu queue. AddedToMenuSequence stays set, and the later close uses it to take the
// entry off the queue.
void SpinningWheelManager::ShowSpinningWheelPanel() {
  Track("spinning_wheel_panel_opened", Nimbrel::Properties::object());
  Show(SpinningWheelPanel, true);
  RunPendingGoldSpin();
}

void SpinningWheelManager::ToggleAllButtons(bool IsActive) {
  for (auto& button : AllButtons) {
    if (button) button->SetInteractable(IsActive);
  }
}

// --- prizes ---

std::shared_ptr<CollectionReward> SpinningWheelManager::CheckAndReplaceWithCoins(
    const std::shared_ptr<CollectionReward>& reward) const {
  if (!reward) return reward;
  const std::optional<CollectionRewardItem> item = reward->GetRewardItem();
  if (!item) return reward;
  const int level = CurrentLevel();
  const Kind kind = item->RewardType;
  // The level is read afresh. A bomb becomes coins up to level 9 and stays a bomb from 10; rockets
  // stay from 20 and shuffles from 30.
  if ((kind == Kind::Bomb && level <= 9) || (kind == Kind::Rocket && level < 20) || (kind == Kind::Shuffle && level < 30)) {
    return std::make_shared<CollectionReward>(CollectionRewardItem(Kind::Coins, kCoinsInstead));
  }
  return reward;
}

// --- spins ---

void SpinningWheelManager::Spin() {
  if (SpinsAvailable != Utils::MAXIMUM_SPINS_COUNT) {
    engine::Log::Warning("[Wheel] a free spin is refused: it is not the day's first (" + std::to_string(SpinsAvailable) +
                         " left)");
    return;
  }
  StartSpin(SpinKind::Free);
}

void SpinningWheelManager::SpinWithAd(bool IsCompleted) {
  if (!IsCompleted) return;  // a video closed early pays nothing
  // The count is tested when the video ends, since it can have changed since the press, for
  // example by a refill to 5. KeepTicket is called because no StartSpin follows that would take
  // the ticket.
  if (SpinsAvailable < 2 || SpinsAvailable > 4) {
    engine::Log::Warning("[Wheel] a video spin is refused: none is due (" + std::to_string(SpinsAvailable) + " left)");
    AdsGameManager::KeepTicket();
    return;
  }
  StartSpin(SpinKind::Video);
}

// Asks for the video and passes along the skip ticket if the object carries one; a null object or
// one without the component gives a null ticket. The spin itself starts in SpinWithAd.
void SpinningWheelManager::TrySpin(GameObject* skipItButton) {
  if (spinning_) return;
  SkipItButton* ticket = skipItButton ? skipItButton->GetComponent<SkipItButton>() : nullptr;
  AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &SpinningWheelManager::SpinWithAd),
                                    kVideoPlacement, ticket);
}

void SpinningWheelManager::BuyGoldSpin() {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::Log::Error("[Wheel] no shop to buy the gold spin from");
    return;
  }
  engine::Ref<SpinningWheelManager> self = this;
  // The callback ignores its arguments and looks for a kept purchase instead. If the panel is
  // closed by then, the purchase stays kept and can be played when it next opens.
  shop->Purchase(Utils::GOLD_SPIN_BUNDLE_ID,
                 ShopManager::PurchaseCallback::Closure(
                     [self](const ProductReceivedInfo&, const PurchaseValidation&) {
                       if (self) self->RunPendingGoldSpin();
                     },
                     this));
}

int SpinningWheelManager::PendingGoldSpins() {
  int n = 0;
  for (const PendingPurchase& p : ShopManager::KeptPurchases()) n += IsGoldSpin(p) ? 1 : 0;
  return n;
}

// Plays at most one bought spin per call; the end of each grant calls it again, so several play
// one after another.
bool SpinningWheelManager::RunPendingGoldSpin() {
  if (!shownToday_ || spinning_ || !SpinningWheelPanel || !SpinningWheelPanel->activeSelf()) return false;
  if (PendingGoldSpins() == 0) return false;
  return StartSpin(SpinKind::Gold);
}

// Draws the prize, records it with the cost of the spin, and only then turns the wheel. Returns
// false, with no spin spent, when the wheel is turning, the slice holds no prize or no bought spin
// can be claimed.
bool SpinningWheelManager::StartSpin(SpinKind kind) {
  if (spinning_) {
    engine::Log::Warning("[Wheel] a spin is refused: the wheel is turning");
    return false;
  }
  // The slice, its prize and where the wheel stops.
  RewardIndex = Utils::DrawSlice(engine::Random::Value(), RewardIndex);
  const float offset = engine::Random::Range(-Utils::kLandingSpread, Utils::kLandingSpread);
  std::shared_ptr<CollectionReward> prize = CheckAndReplaceWithCoins(
      std::make_shared<CollectionReward>(Utils::CurrentRewards()[static_cast<size_t>(RewardIndex)]));
  const std::optional<CollectionRewardItem> item = prize->GetRewardItem();
  if (!item) {
    engine::Log::Error("[Wheel] slice " + std::to_string(RewardIndex) + " holds no prize; the spin is not made");
    return false;
  }
  std::vector<GrantJournal::Line> lines = {GrantJournal::BaseLine(static_cast<int>(item->RewardType), item->RewardValue, 0)};
  lines[0].Placement = static_cast<int>(PlacementType::SpinningWheel);
  int entry = 0;
  if (kind == SpinKind::Gold) {
    // The kept purchase is spent in the same write that notes its prize (paid four times).
    lines.push_back(GrantJournal::BadgeLine(static_cast<int>(item->RewardType), 0, 4));
    bool taken = false;
    // Accepts the first gold spin and turns down the rest, which are left for later spins.
    ShopManager::ClaimKeptPurchases(
        [&taken](const PendingPurchase& p) {
          if (taken || !IsGoldSpin(p)) return false;
          taken = true;
          return true;
        },
        [&](const PendingPurchase&) { entry = GrantJournal::Note(lines, {}); });
    if (!taken) return false;
    // The fifth spin of the day was the one bought; any other takes none of the day's spins.
    if (SpinsAvailable == 1) SpinsAvailable = 0;
  } else {
    --SpinsAvailable;
    // A ticket that stood in for the video is spent with the prize (credited when it closes).
    if (std::optional<GrantJournal::Line> ticket = AdsGameManager::TakeTicket()) lines.push_back(*ticket);
  }
  if (kind == SpinKind::Gold) {
    Prefs::SetInt(kSpinsAvailable, SpinsAvailable);
    Prefs::Save();
  } else {
    // The spin spent goes with its prize: a kill after the note finishes both at the next menu.
    entry = GrantJournal::Open(lines, {{kSpinsAvailable, SpinsAvailable}});
  }
  prizeEntry_ = entry;
  prize_ = prize;
  goldSpin_ = kind == SpinKind::Gold;
  spinning_ = true;

  Show(SkipButton, true);
  Show(SpinButtonParent, false);
  Show(RVSpinButtonParent, false);
  // This locks the close button too, so the panel cannot be closed that way during a spin; Dismiss
  // skips to the end instead.
  ToggleAllButtons(false);
  if (LightsComposition) LightsComposition->StartLightsComposition();
  UpdateSpinBuds();
  if (WheelSpinTween) WheelSpinTween->Kill();
  bent_ = false;
  // Half a slice, 22.5 degrees, puts slice 0 under the pointer at the start of each spin.
  SetAngle(Utils::SEGMENT_ANGLE / 2);
  SpinAngle = Utils::FinalAngle(RewardIndex, offset);
  engine::Ref<SpinningWheelManager> self = this;
  // The setter passes the old and new angle to Tick, which needs both to find the slice marks
  // crossed in between. The closures test self, as the wheel may be gone before the tween ends.
  WheelSpinTween = engine::Tweens::To([self] { return self ? self->angle_ : 0.f; },
                                      [self](float to) {
                                        if (!self) return;
                                        const float from = self->angle_;
                                        self->SetAngle(to);
                                        self->Tick(from, to);
                                      },
                                      SpinAngle, Utils::Duration(SpinAngle))
                       ->SetTarget(&Wheel->transform())
                       ->OnComplete([self] {
                         if (self) self->EndOfSpin();
                       });
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(kDailyWheelQuest, 1);
  // The free spin reports 5 - 4 = 1, the videos 2 to 4, and a gold spin 5 even when it was an
  // extra one.
  Track("spinning_wheel_spinned", {{"spin_index", goldSpin_ ? Utils::MAXIMUM_SPINS_COUNT : Utils::MAXIMUM_SPINS_COUNT - SpinsAvailable}});
  return true;
}

// angle_ keeps the full turn without wrapping at 360, so Tick can compare angles directly.
void SpinningWheelManager::SetAngle(float angle) {
  angle_ = angle;
  if (Wheel) Wheel->transform().SetLocalEulerAngles({0, 0, angle});
}

void SpinningWheelManager::Tick(float from, float to) {
  // Every slice boundary passed since the last step bends the flipper and then ticks it, even
  // when one frame sweeps past a whole boundary.
  float at = from;
  // NextMark moves strictly forward, so each pass advances and the loop ends once the next mark
  // lies beyond `to`. bent_ makes the marks count in turn: a straighten with no bend before it
  // makes no sound.
  while (true) {
    const float bend = NextMark(at, TICK_THRESHOLD_ANGLE), straighten = NextMark(at, kStraightAngle);
    const float next = std::min(bend, straighten);
    if (next > to) break;
    if (next == bend && !bent_) {
      bent_ = true;
      ++BendCount;
    } else if (next == straighten && bent_) {
      bent_ = false;
      ++TickCount;
      if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLeaderboardScrollEvent();
      UtilsVibrate::Vibrate(HapticTypes::LightImpact);
    }
    at = next;
  }
  // The pose depends only on where the step ended: 3 degrees past the threshold tilts the flipper
  // by 3 x kBendPerDegree. At or below kStraightAngle the last pose is kept.
  const float a = std::fmod(to, Utils::SEGMENT_ANGLE);
  if (!WheelFlipper) return;
  if (a > TICK_THRESHOLD_ANGLE) {
    WheelFlipper->transform().SetLocalEulerAngles({0, 0, (a - TICK_THRESHOLD_ANGLE) * kBendPerDegree});
  } else if (a > kStraightAngle) {
    WheelFlipper->transform().SetLocalEulerAngles({0, 0, 0});
  }
}

// Ends the spin at once on the angle the tween was heading for. The tween is killed first so that
// it cannot move the wheel afterwards; the prize is the same as after a full turn.
void SpinningWheelManager::Skip() {
  if (!spinning_) return;
  if (WheelSpinTween) WheelSpinTween->Kill(false);
  WheelSpinTween.reset();
  bent_ = false;
  if (WheelFlipper) WheelFlipper->transform().SetLocalEulerAngles({0, 0, 0});
  SetAngle(SpinAngle);
  EndOfSpin();
}

void SpinningWheelManager::EndOfSpin() {
  if (!spinning_) return;
  // Cleared before the grant, because finishing a grant may start the next bought spin, which is
  // refused while this is set. The test above lets the ending run once per spin.
  spinning_ = false;
  WheelSpinTween.reset();
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayWinEvent();
  GrantCurrentReward();
  if (LightsComposition) LightsComposition->StopLightsComposition();
  ToggleAllButtons(true);
  UpdateSpinBuds();
  UpdateSpinningWheelPanel();
}

void SpinningWheelManager::GrantCurrentReward() {
  // Moved and copied into locals because the reward may finish later, when a new spin could have
  // overwritten the members.
  std::shared_ptr<CollectionReward> prize = std::move(prize_);
  const int entry = prizeEntry_;
  const bool gold = goldSpin_;
  const std::optional<CollectionRewardItem> item = prize ? prize->GetRewardItem() : std::nullopt;
  RewardSystem* system = RewardSystem::Instance();
  RewardLayer* layer = system && item ? system->InitRewardLayer() : nullptr;
  engine::Ref<SpinningWheelManager> self = this;
  auto finished = [self, entry] {
    if (!self) return;
    // Another spin may have stored its own entry by now; only this spin's number is cleared.
    if (self->prizeEntry_ == entry) self->prizeEntry_ = 0;
    self->RunPendingGoldSpin();  // another bought spin waits its turn
  };
  if (!layer) {
    // Nothing to show it on: the noted prize is credited as it stands.
    GrantJournal::CreditAll(entry, true);
    GrantJournal::Close(entry);
    finished();
    return;
  }
  ChestReward record = item->ToChestReward();
  // Matches the badge line of 4 that StartSpin noted for a gold spin.
  record.x4 = gold;
  layer->UseGrantEntry(entry);
  GameObject* from = RewardIndex < static_cast<int>(RewardsVisualizers.size()) && RewardsVisualizers[static_cast<size_t>(RewardIndex)]
                         ? RewardsVisualizers[static_cast<size_t>(RewardIndex)]->gameObject()
                         : nullptr;
  // The closure holds the prize by shared pointer, so it outlives this call; the grant comes
  // before finished, which may start the next spin.
  layer->ShowActiveReward(record, nullptr, engine::Callback<>::Closure([prize, finished] {
    prize->Grant(PlacementType::SpinningWheel, false);
    finished();
  }), 0, from, 0.5f, true, "", !gold);
}
