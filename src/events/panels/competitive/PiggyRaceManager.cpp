/*
 * Runs the menu side of a weekend coin race: a HUD indicator, a start panel for joining, and a
 * progress panel that ranks the contestants and pays the player. The event object handles joining
 * and claiming, while PiggyRaceUtils supplies ranks, stars, pool and prizes. OnEnable restores the
 * saved fields, and OnTimerStep then keeps timers, rows and indicator current. Pressing the
 * indicator opens one panel or the other depending on whether the player has joined, and Collect
 * claims the prize. One coin pile serves both panels, so it has to be moved under a panel before
 * its coins are shown there.
 */
#include "events/panels/competitive/PiggyRaceManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CollectionRewardType.h"
#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "engine/util/TextFormat.h"
#include "events/competitive/LiveEventFields.h"
#include "events/competitive/RandomizePseudo.h"
#include "events/panels/competitive/ContestWidgets.h"
#include "events/panels/competitive/PiggyRaceEntryController.h"
#include "events/panels/competitive/TrophyTournamentManager.h"
#include "menu/CollectionRewardItem.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "menu/ParticleController.h"
#include "menu/ParticleEmitterController.h"
#include "menu/RewardLayer.h"
#include "menu/RewardSystem.h"
#include "meta/panels/PlayerAvatarController.h"
#include "meta/panels/SeededAvatarController.h"

namespace {

using W = MenuWidgets;
using engine::DateTime;
using Utils = PiggyRaceUtils;

constexpr engine::Vector2 kPanelSize{900, 1400};
constexpr float kRowWidth = 840;
constexpr float kPileRadius = 128;
// The spacing is well below the coin's width of 40, so neighbouring coins may overlap, but their
// centres stay apart as far as the redraw limit allows.
constexpr float kCoinSpacing = 12;
constexpr int kCoinRedraws = 1000;
constexpr float kCoinSize = 40;
constexpr float kCoinDropHeight = 256;
constexpr float kStepSeconds = 0.1f;
constexpr float kAvatarTravelEnd = 272;
// Equals four gaps of 144, the distance between the avatars on the start panel. An avatar that
// wraps round therefore lands one gap behind the last one, and the spacing stays even.
constexpr float kAvatarTravelBack = 576;
constexpr float kBubbleOffset = 128;
constexpr double kAnimationDueHours = 0.05;  // x 0.125 per hour: 24 minutes
constexpr float kAnimationScale = 0.125f;
constexpr float kAnimationCap = 0.5f;
constexpr int kProgressBurst = 16;
constexpr engine::Color kPiggyPink{0.95f, 0.45f, 0.62f, 1};
constexpr engine::Color kCoin{1.0f, 0.78f, 0.18f, 1};
constexpr engine::Color kBubble{1, 1, 1, 0.96f};

}  // namespace

void PiggyRaceManager::Build(const MenuEvents::Places& places) {
  ContestWidgets::AddManager(places, "PiggyRaceManager", &PiggyRaceManager::BuildWidgets);
}

// Handles a dismiss request by offering the open layers in order, the bubble ahead of the panels.
// The ended race must stand before the plain close, because both conditions hold then and an ended
// race is to be collected, not just hidden.
bool PiggyRaceManager::Dismiss() {
  PiggyRaceManager* manager = Instance();
  if (!manager || !manager->event_.IsFeatureActive()) return false;
  return ContestWidgets::PressFirst(
      {{manager->RewardsBubbleParent && manager->RewardsBubbleParent->activeSelf(),
        [manager] { manager->RewardsBubbleParent->SetActive(false); }},
       {manager->IsStartPanelActive, [manager] { manager->ToggleStartPanel(false); }},
       {manager->IsProgressPanelActive && manager->HasEnded(), [manager] { manager->Collect(); }},
       {manager->IsProgressPanelActive, [manager] { manager->ToggleProgressPanel(false); }}});
}

bool PiggyRaceManager::PassesGate() const {
  const PiggyRaceConfig& config = ABTestManager::PiggyRaceConfig;
  return ContestWidgets::Reached(config.PiggyRace, config.FeatureStartLevel);
}

void PiggyRaceManager::OnEnable() {
  Pool.LoadAsset(TrophyTournamentManager::kPoolAsset);
  if (!PassesGate()) return;
  ScreenHalfHeight = static_cast<float>(engine::Screen::height()) / 2;
  // The weekend dates are refreshed first because RefreshWeekend below asks the clock whether
  // today falls inside them.
  if (TimeManager* clock = TimeManager::Instance()) clock->RefreshWeekendDates();
  // The default of -1 stands for no stored week. HasEnded later compares this value with the
  // clock's current week.
  PiggyRaceWeekIndex = LiveEventFields::ReadInt(kWeekIndexKey, -1);
  LastTimeProgressPanelAnimated = LiveEventFields::ReadDate(kLastAnimatedKey);
  if (!event_.Enable()) return;
  RefreshWeekend();
  // The stars are the player's already; what was earned since the last menu is only shown.
  const float accumulated = Utils::GetPlayerAccumulatedProgress();
  if (accumulated > 0) {
    if (IsJoined()) event_.FlyProgress(Utils::Stars(accumulated));
    // Cleared whether or not the player has joined, so stars shown once, or earned outside a race,
    // do not fly in on a later visit.
    Utils::SetPlayerAccumulatedProgress(0);
  }
}

void PiggyRaceManager::OnStateLoaded(const LiveEvent::State& state) { Utils::WeekendStartDate = state.startDate; }

// Recomputes the two cached flags. The window is the weekend widened by the padding days on both
// sides, and without a clock it counts as closed.
void PiggyRaceManager::RefreshWeekend() {
  TimeManager* clock = TimeManager::Instance();
  IsWeekend = clock && clock->IsWeekend(Utils::FEATURE_PADDING_DAYS_BEFORE, Utils::FEATURE_PADDING_DAYS_AFTER);
  IsActive = IsWeekend && IsJoined();
}

// A joined race is over when the clock's week differs from the one stored at joining, or when the
// padded weekend window has closed. Either test is enough: a player who returns the following
// weekend is inside a window again, but the week index no longer matches. Without a clock the
// window counts as closed, so a joined race reads as ended. A player who has not joined gets
// false.
bool PiggyRaceManager::HasEnded() const {
  if (!IsJoined()) return false;
  TimeManager* clock = TimeManager::Instance();
  const int week = clock ? clock->GetCurrentWeekIndex() : PiggyRaceWeekIndex;
  const bool inWindow = clock && clock->IsWeekend(Utils::FEATURE_PADDING_DAYS_BEFORE, Utils::FEATURE_PADDING_DAYS_AFTER);
  return week != PiggyRaceWeekIndex || !inWindow;
}

// The pile counts as full at four times the initial coins. With InitialCoins at 100, a pool of 200
// gives 0.5, and 400 or more gives 1. The floor of 1 on the setting prevents a division by zero.
float PiggyRaceManager::FillFraction(int pool) {
  const float full = 4.f * static_cast<float>(std::max(ABTestManager::PiggyRaceConfig.InitialCoins, 1));
  return std::min(static_cast<float>(pool) / full, 1.f);
}

// Turns two fill fractions into a half-open range of coin indices, rounding down and clamping to
// the pile's size. For a pile of 100, the fractions 0.25 and 0.5 give 25 and 50, so coins 25 to 49
// drop.
std::pair<int, int> PiggyRaceManager::DroppedCoins(float from, float to) {
  auto coin = [](float f) {
    return std::clamp(static_cast<int>(std::floor(f * COIN_PARTICLES_COUNT)), 0, COIN_PARTICLES_COUNT);
  };
  return {coin(from), coin(to)};
}

void PiggyRaceManager::OnFirstStep() {
  if (TimeManager* clock = TimeManager::Instance()) clock->RefreshWeekendDates();
  if (Indicator.root) Indicator.root->transform().SetAsLastSibling();
}

void PiggyRaceManager::OnTimerStep() {
  // Runs before the indicator is updated, since UpdateIndicator reads IsWeekend to decide whether
  // to appear.
  RefreshWeekend();
  TimeManager* clock = TimeManager::Instance();
  const bool ended = HasEnded();
  const std::string timer = ended ? Localization::GetTranslation("Finished")
                                  : TimerUtils::GetTimerString(clock ? clock->GetTimeToWeekendEnd(0) : engine::TimeSpan{});
  for (auto& text : TimerTexts) {
    if (text) text->SetText(timer);
  }
  // The rows are rebuilt only on every PROGRESS_PANEL_UPDATE_FREQUENCY-th step while the panel is
  // open. The increment comes last in the condition, so steps with the panel closed or the race
  // ended do not count.
  if (!ended && IsProgressPanelActive && ++ProgressPanelUpdateCooldown >= PROGRESS_PANEL_UPDATE_FREQUENCY) {
    UpdateContestantEntries();
    UpdateFooter();
    ProgressPanelUpdateCooldown = 0;
  }
  UpdateIndicator();
  if (clock) clock->RefreshWeekendDates();
}

void PiggyRaceManager::UpdateIndicator() {
  if (!Indicator.root) return;
  const bool joined = IsJoined();
  // A joined player keeps the indicator after the weekend too, because it is the way to the
  // progress panel and its collect button.
  const bool shown = IsWeekend || joined;
  Indicator.root->SetActive(shown);
  Indicator.ShowBud(!event_.state().hideNotificationBud);
  if (!shown) return;
  Indicator.ShowPlace(joined, joined ? Utils::GetPlayerRank() + 1 : 0);
  Indicator.SetRibbon(Localization::GetTranslation(HasEnded() ? "Finished" : "PR_Indicator_Label"));
  if (IndicatorCoinsIcon) IndicatorCoinsIcon->SetActive(joined);
  if (IndicatorParticleEmitter) {
    // Setup is called only while the emitter is not yet passive, so the timer does not set it up
    // again on each step. Clearing the flag when the player is not joined lets the next race start
    // the stream anew.
    if (joined && !IndicatorParticleEmitter->IsPassiveEmitter) {
      IndicatorParticleEmitter->Setup(true, 0);
    } else if (!joined) {
      IndicatorParticleEmitter->IsPassiveEmitter = false;
    }
  }
  if (joined && IndicatorCoinsIcon && !IndicatorCoinsSprites.empty()) {
    const int n = static_cast<int>(IndicatorCoinsSprites.size());
    // Picks a colour by fill. With four colours, a fraction of 0.5 gives step 2, the third colour;
    // a full pile would give 4, which the clamp brings back to the last index, 3.
    const int step = std::clamp(static_cast<int>(std::floor(FillFraction(GetCoinsPool()) * static_cast<float>(n))), 0, n - 1);
    IndicatorCoinsIcon->GetComponent<engine::Image>()->SetColor(IndicatorCoinsSprites[static_cast<size_t>(step)]);
  }
}

void PiggyRaceManager::OnIndicatorPressed() {
  if (!event_.state().hideNotificationBud) event_.HideBud();
  Indicator.ShowBud(false);
  if (IsJoined()) {
    ToggleProgressPanel(true);
  } else {
    ToggleStartPanel(true);
  }
}

void PiggyRaceManager::OnStartButtonPressed() {
  // A press while already joined only closes the panel, so the contestants are not generated again
  // and no second join is written.
  if (IsJoined()) {
    ToggleStartPanel(false);
    return;
  }
  TimeManager* clock = TimeManager::Instance();
  const DateTime weekend = clock ? clock->GetWeekendStartDate() : DateTime::MinValue;
  const int week = clock ? clock->GetCurrentWeekIndex() : -1;
  Utils::GenerateContestants(&Pool);
  // The join, its week and the coin animation due are one journal entry.
  const int entry = event_.Join(weekend, weekend.AddDays(2), {}, PlacementType::GoGold,
                                {GrantJournal::IntMark(kWeekIndexKey, week),
                                 GrantJournal::TextMark(kLastAnimatedKey, engine::PrefDate::ToText(DateTime::MinValue))});
  GrantJournal::Close(entry);
  // The fields repeat what was just journalled, so HasEnded sees the new week at once. MinValue as
  // the last animation date makes the coin animation due the first time the progress panel opens.
  PiggyRaceWeekIndex = week;
  LastTimeProgressPanelAnimated = DateTime::MinValue;
  RefreshWeekend();
  ToggleStartPanel(false);
  TrackPiggyRaceStartedEvent();
}

// Pays out the race. Position is zero-based for the prize and the claim, while PlayerEndPosition
// and the tracked rank count from one. Without a joined race it only logs, so a repeated press
// after the claim has ended the race pays nothing.
void PiggyRaceManager::Collect() {
  if (!IsJoined()) {
    engine::Log::Info("[PiggyRace] no race to collect");
    return;
  }
  const int position = Utils::GetPlayerRank();
  // Rank and prize are fixed before the claim, so the amount granted belongs to the race being
  // closed.
  const int prize = GetPlayerPrize(position);
  PlayerEndPosition = position + 1;
  const CollectionRewardData coins = CollectionRewardData::Single(CollectionRewardType::Coins, prize);
  ToggleProgressPanel(false);
  event_.Claim(position, &coins, PlacementType::GoGold);
  Indicator.ShowBud(true);
  RefreshWeekend();
  TrackPiggyRaceEndedEvent(PlayerEndPosition);
}

// Shows the prize on the reward layer, or falls back to the host's own popup when there is no
// reward system or layer.
void PiggyRaceManager::ShowClaimPopup(const LiveEvent::Cells& cells, int grantEntry, const std::function<void()>& done) {
  RewardSystem* rewards = RewardSystem::Instance();
  RewardLayer* layer = rewards ? rewards->InitRewardLayer() : nullptr;
  if (!layer) {
    LiveEvent::Host::ShowClaimPopup(cells, grantEntry, done);
    return;
  }
  // The layer is given the grant entry before the reward is shown, so the popup is tied to this
  // claim's journal entry.
  layer->UseGrantEntry(grantEntry);
  // Only the first cell is shown, which suits Collect because it claims a single coin reward. The
  // list must not be empty here.
  layer->ShowActiveReward(cells[0], nullptr, engine::Callback<>::Closure(done, this), 1.0f, nullptr, 1.0f, true, "", false);
}

void PiggyRaceManager::TrackPiggyRaceStartedEvent() {
  Nimbrel::TrackCustomEvent("gold_rush_started", nlohmann::json::object(), "",
                            {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

void PiggyRaceManager::TrackPiggyRaceEndedEvent(int playerRank) {
  // The race reports its end under its start's name, as the dashboards expect.
  Nimbrel::TrackCustomEvent("gold_rush_started", {{"player_rank", playerRank}});
}

void PiggyRaceManager::ToggleInfoPanel(bool active) {
  if (InfoPanel) InfoPanel->SetActive(active);
}

// Builds the pile once; later calls return at once because the coins are kept and reused. Each
// coin is a clone of the hidden template, placed at a random point in the circle and turned by a
// multiple of 5 degrees.
void PiggyRaceManager::MakeCoinPile() {
  if (!CoinParticles.empty() || !CoinParticle || !CoinParticlesContainer) return;
  std::vector<engine::Vector2> placed;
  for (int i = 0; i < COIN_PARTICLES_COUNT; ++i) {
    engine::Vector2 offset = engine::Random::InsideUnitCircle() * kPileRadius;
    auto tooClose = [&](engine::Vector2 p) {
      return std::any_of(placed.begin(), placed.end(), [p](engine::Vector2 q) { return (p - q).Magnitude() < kCoinSpacing; });
    };
    // Draws again while the point lies within kCoinSpacing of a placed coin. The limit keeps a
    // crowded circle from looping forever: after kCoinRedraws tries the last point is accepted
    // even if it is too close.
    for (int redraw = 0; !placed.empty() && tooClose(offset) && redraw < kCoinRedraws; ++redraw) {
      offset = engine::Random::InsideUnitCircle() * kPileRadius;
    }
    placed.push_back(offset);
    engine::GameObject* coin = engine::Objects::Clone(CoinParticle.Get(), CoinParticlesContainer.Get());
    engine::RectTransform* rect = engine::RectTransform::Of(coin);
    rect->SetAnchoredPosition(rect->anchoredPosition() + offset);
    coin->transform().SetLocalEulerAngles({0, 0, 5.f * static_cast<float>(engine::Random::Range(0, 72))});
    coin->SetActive(true);
    CoinParticles.push_back(coin);
  }
  // Lowest first: coin k fills before coin k + 1.
  std::stable_sort(CoinParticles.begin(), CoinParticles.end(), [](const auto& a, const auto& b) {
    return engine::RectTransform::Of(a.Get())->anchoredPosition().y < engine::RectTransform::Of(b.Get())->anchoredPosition().y;
  });
}

// Sets the pile to a fill fraction without animation. Since the coins are sorted by height,
// showing the first ones fills the pile from the bottom up.
void PiggyRaceManager::ShowCoins(float fraction) {
  const int shown = DroppedCoins(0, fraction).second;
  for (size_t k = 0; k < CoinParticles.size(); ++k) {
    if (CoinParticles[k]) CoinParticles[k]->SetActive(static_cast<int>(k) < shown);
  }
}

// Drops the coins between two fill fractions one after another, and hides those above the target
// first. stepDelay separates the starts of consecutive coins, stepDuration is the length of each
// movement, and countText also runs the pool figure up.
void PiggyRaceManager::AnimateCoinParticles(float from, float to, float stepDuration, float stepDelay, bool countText) {
  MakeCoinPile();
  const auto [first, last] = DroppedCoins(from, to);
  for (int k = last; k < static_cast<int>(CoinParticles.size()); ++k) {
    if (CoinParticles[static_cast<size_t>(k)]) CoinParticles[static_cast<size_t>(k)]->SetActive(false);
  }
  float t = 0;
  for (int k = first; k < last; ++k) {
    engine::GameObject* coin = CoinParticles[static_cast<size_t>(k)].Get();
    if (!coin) continue;
    engine::RectTransform* rect = engine::RectTransform::Of(coin);
    // The resting place must be read before the coin is lifted to the drop height, because no
    // other record of it is kept.
    const engine::Vector2 home = rect->anchoredPosition();
    coin->SetActive(true);
    rect->SetAnchoredPosition({0, kCoinDropHeight});
    engine::Ref<engine::GameObject> ref = coin;
    engine::Scheduler::After(t, [ref, home, stepDuration] {
      if (!ref) return;
      engine::Transform& tr = ref->transform();
      engine::Tweens::MoveLocalY(tr, home.y, stepDuration);
      // The coin first falls straight down at x = 0, then jumps sideways to its place, rising
      // higher the farther out it belongs. With the callers' step of 0.1 seconds, the jump begins
      // just as the fall ends. The vibration marks the landing.
      engine::Tweens::JumpLocal(tr, {home.x, home.y, 0}, std::abs(home.x), 1, stepDuration)
          ->SetDelay(0.1f)
          ->OnComplete([] { UtilsVibrate::Vibrate(HapticTypes::LightImpact); });
    }, coin);
    t += stepDelay;
  }
  if (!countText || !ProgressPanelCoinsText) return;
  const int pool = GetCoinsPool();
  engine::Ref<engine::Text> text = ProgressPanelCoinsText;
  // Counts from the starting fraction of the pool to the whole pool within a second: a pool of 200
  // with a start of 0.25 runs from 50 to 200. The final step asks for the pool again, so the label
  // ends on the current amount if it changed meanwhile.
  engine::Tweens::Float(std::floor(static_cast<float>(pool) * from), static_cast<float>(pool), 1.0f, [text](float v) {
    if (text) text->SetText(std::to_string(static_cast<int>(v)));
  })->SetTarget(text.Get())->OnComplete([text, this] {
    if (text) text->SetText(std::to_string(GetCoinsPool()));
  });
}

// Plays one sound and schedules itself every quarter second until the counter falls below zero.
// The first call plays before counting, so a counter of 4 gives five sounds and 6 gives seven.
// Callers must set the counter first.
void PiggyRaceManager::PlayCoinDropSound() {
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayCoinDropEvent(engine::Random::Range(0.8f, 1.6f));
  --CoinDropSoundPlayCount;
  if (CoinDropSoundPlayCount >= 0) engine::Scheduler::After(0.25, [this] { PlayCoinDropSound(); }, this);
}

// Opening draws fresh names, takes over the coin pile and plays a fixed drop from a quarter to
// half full, which does not depend on the real pool. Closing hands the pile back if the progress
// panel is open.
void PiggyRaceManager::ToggleStartPanel(bool active) {
  if (!StartPanel) return;
  if (active) {
    const std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(&Pool, 4, false, 1, -1);
    for (size_t i = 0; i < ContestantsLabels.size(); ++i) {
      // Slots without a drawn name get an empty string, so a short list does not leave old names
      // on the labels.
      const std::string name = i < names.size() ? names[i] : std::string();
      if (ContestantsLabels[i]) ContestantsLabels[i]->SetText(name);
      if (i < ContestantsAvatars.size() && ContestantsAvatars[i]) {
        if (auto* badge = ContestantsAvatars[i]->GetComponentInChildren<SeededAvatarController>(true)) badge->UpdateAvatar(name);
      }
    }
    MakeCoinPile();
    if (CoinParticlesContainer && StartCoinParticlesParent) {
      CoinParticlesContainer->transform().SetParent(&StartCoinParticlesParent->transform(), false);
      engine::RectTransform::Of(CoinParticlesContainer.Get())->SetAnchoredPosition({});
    }
    CoinDropSoundPlayCount = 4;
    PlayCoinDropSound();
    AnimateCoinParticles(0.25f, 0.5f, kStepSeconds, kStepSeconds, false);
  } else if (IsProgressPanelActive && CoinParticlesContainer && ProgressCoinParticlesParent) {
    CoinParticlesContainer->transform().SetParent(&ProgressCoinParticlesParent->transform(), false);
    engine::RectTransform::Of(CoinParticlesContainer.Get())->SetAnchoredPosition({});
    // The start panel's drop left the pile at a fixed level, so the real fill has to be set again
    // here.
    ShowCoins(FillFraction(GetCoinsPool()));
  }
  StartPanel->SetActive(active);
  IsStartPanelActive = active;
}

void PiggyRaceManager::Update() {
  if (!IsStartPanelActive) return;
  // The contestants drift right, one unit a frame, and come back in from the left renamed.
  for (size_t i = 0; i < ContestantsAvatars.size(); ++i) {
    if (!ContestantsAvatars[i]) continue;
    engine::RectTransform* rect = engine::RectTransform::Of(ContestantsAvatars[i].Get());
    engine::Vector2 p = rect->anchoredPosition();
    p.x += 1;
    if (p.x >= kAvatarTravelEnd) {
      // Subtracting the travel instead of setting a fixed start keeps any overshoot. An avatar
      // reaching 272 continues at -304.
      p.x -= kAvatarTravelBack;
      const std::string name = RandomizePseudo::GetRandomPseudo(&Pool, 1, -1);
      if (i < ContestantsLabels.size() && ContestantsLabels[i]) ContestantsLabels[i]->SetText(name);
      if (auto* badge = ContestantsAvatars[i]->GetComponentInChildren<SeededAvatarController>(true)) badge->UpdateAvatar(name);
    }
    rect->SetAnchoredPosition(p);
  }
}

// Opening fills the rows first, then starts the entry animations, and finally either drops the
// coins or shows the pile at rest. Closing only hides the panel and clears the flag, which also
// stops the periodic row updates.
void PiggyRaceManager::ToggleProgressPanel(bool active) {
  if (!ProgressPanel) return;
  if (!active) {
    ProgressPanel->SetActive(false);
    IsProgressPanelActive = false;
    return;
  }
  ProgressPanel->SetActive(true);
  UpdateContestantEntries();
  UpdateFooter();
  // The wait gives the rows time to slide in before the gains appear over them. ShowFloatingLabels
  // checks the flag again, as the panel may have been closed by then.
  engine::Scheduler::After(1.0, [this] { ShowFloatingLabels(); }, this);
  // Only the rows visible at the top slide in, each starting a tenth of a second after the one
  // above it.
  for (int i = 0; i < SCROLL_VIEW_VISIBLE_ENTRIES && i < static_cast<int>(PiggyRaceEntries.size()); ++i) {
    if (PiggyRaceEntries[static_cast<size_t>(i)]) PiggyRaceEntries[static_cast<size_t>(i)]->AnimateEntry(0.1f * static_cast<float>(i));
  }
  if (ScrollView) ScrollView->SetVerticalNormalizedPosition(1);  // the top of the list
  UpdateScrollViewHeight(0.1f);
  const int pool = GetCoinsPool();
  const float f = FillFraction(pool);
  MakeCoinPile();
  const DateTime now = engine::DeviceClock::Now();
  // Scales the hours since the last animation and caps the result. One hour gives 0.125 and is
  // due, twelve minutes give 0.025 and are not. A race never animated takes the cap of 0.5, which
  // is always due.
  const double since = LastTimeProgressPanelAnimated == DateTime::MinValue
                           ? kAnimationCap
                           : std::min((now - LastTimeProgressPanelAnimated).TotalHours() * kAnimationScale,
                                      static_cast<double>(kAnimationCap));
  IsProgressPanelAnimationPlayed = since > kAnimationDueHours;
  if (IsProgressPanelAnimationPlayed) {
    LastTimeProgressPanelAnimated = now;
    // Saved under the key that OnEnable reads, so the waiting time also holds across a restart.
    LiveEventFields::WriteDate(kLastAnimatedKey, now);
  }
  if (CoinParticlesContainer && ProgressCoinParticlesParent) {
    CoinParticlesContainer->transform().SetParent(&ProgressCoinParticlesParent->transform(), false);
    engine::RectTransform::Of(CoinParticlesContainer.Get())->SetAnchoredPosition({});
  }
  if (!IsProgressPanelAnimationPlayed) {
    ShowCoins(f);
    if (ProgressPanelCoinsText) ProgressPanelCoinsText->SetText(std::to_string(pool));
  } else {
    if (ProgressParticlesEmitter) ProgressParticlesEmitter->Setup(false, kProgressBurst);
    CoinDropSoundPlayCount = 6;
    PlayCoinDropSound();
    // Only the last quarter of the fill drops. At a fill of 0.6 the coins from 0.35 upwards fall;
    // below 0.25 the start is held at zero and the whole pile falls.
    AnimateCoinParticles(std::max(f - 0.25f, 0.f), f, kStepSeconds, kStepSeconds, true);
  }
  // Starting from zero leaves a full interval before OnTimerStep rebuilds the rows that were
  // filled just now.
  ProgressPanelUpdateCooldown = 0;
  IsProgressPanelActive = true;
}

// Writes the sorted contestants into the fixed rows, so row i shows position i. The rows stay
// where they are and only their contents change, which is why a contestant who overtakes another
// appears in a different row.
void PiggyRaceManager::UpdateContestantEntries() {
  const std::vector<Utils::PiggyRaceContestant> sorted = Utils::GetContestants(true);
  // One pool for the whole rebuild: every row shows the same figures as if each had asked.
  const int pool = PiggyRaceUtils::GetCoinsPool();
  for (size_t i = 0; i < sorted.size() && i < PiggyRaceEntries.size(); ++i) {
    if (!PiggyRaceEntries[i]) continue;
    const int position = static_cast<int>(i);
    const int stars = Utils::Stars(sorted[i].Progress);
    const int reward = Utils::GetPlayerPrize(position, pool);
    PiggyRaceEntries[i]->UpdateEntry(position, sorted[i].Name, stars, reward);
    if (sorted[i].Name == Utils::PLAYER_HANDLER) {
      // Remembers the row that holds the player at the moment, since UpdateScrollViewHeight
      // compares its height with the sticky copy. That copy gets the same figures.
      PlayerEntry = PiggyRaceEntries[i];
      if (FooterPlayerEntry) FooterPlayerEntry->UpdateEntry(position, sorted[i].Name, stars, reward);
    }
  }
}

// Shows the result block with rank, medal and prize only once the race has ended. The view is
// resized here as well, because the ended state uses a different height.
void PiggyRaceManager::UpdateFooter() {
  if (!FooterParent) return;
  const bool ended = HasEnded();
  FooterParent->SetActive(ended);
  if (!ended) return;
  UpdateScrollViewHeight();
  const int position = Utils::GetPlayerRank();
  if (RankText) RankText->SetText(std::to_string(position + 1));
  if (MedalIconParent) MedalIconParent->SetActive(position < 3);
  if (FooterRewardText) FooterRewardText->SetText(std::to_string(GetPlayerPrize(position)));
}

// Shows the stars gained since the previous progress on rows that lie within the visible band. The
// lower limit of that band depends on whether the race has ended.
void PiggyRaceManager::ShowFloatingLabels() {
  auto [changed, current, previous] = Utils::PreviousProgressesChanged();
  if (!changed || !IsProgressPanelActive) return;
  const float minimum = HasEnded() ? ENTRY_VISIBILITY_MINIMUM_POSITION_ENDED : ENTRY_VISIBILITY_MINIMUM_POSITION;
  for (size_t i = 0; i < current.size() && i < previous.size() && i < PiggyRaceEntries.size(); ++i) {
    if (!PiggyRaceEntries[i]) continue;
    const float y = PiggyRaceEntries[i]->transform().position().y;
    // Progress is measured in ranks and converted to whole stars. At 10 stars per rank, a gain of
    // 0.25 gives 2.5, shown as +2. Gains below one star show no label.
    const int value = static_cast<int>(std::floor((current[i].Progress - previous[i].Progress) *
                                                  static_cast<float>(ABTestManager::PiggyRaceConfig.StarsPerRank)));
    if (minimum < y && y < ENTRY_VISIBILITY_MAXIMUM_POSITION && value > 0) PiggyRaceEntries[i]->ShowFloatingLabel(value);
  }
}

void PiggyRaceManager::UpdateScrollViewHeight(float delay) {
  engine::Scheduler::After(delay, [this] { UpdateScrollViewHeight(); }, this);
}

// Chooses between the sticky player row and a taller list. If the player's own row lies above the
// sticky one, the copy is hidden and the view grows by SCROLL_VIEW_PLAYER_DELTA into the space.
void PiggyRaceManager::UpdateScrollViewHeight() {
  if (!ScrollView || !FooterPlayerEntry || !PlayerEntry) return;
  const float a = FooterPlayerEntry->transform().position().y;
  const float b = PlayerEntry->transform().position().y;
  const bool above = a < b;
  ScrollViewHeight = (HasEnded() ? SCROLL_VIEW_HEIGHT_ENDED : SCROLL_VIEW_HEIGHT) + (above ? SCROLL_VIEW_PLAYER_DELTA : 0);
  engine::RectTransform* view = engine::RectTransform::Of(ScrollView->gameObject());
  // The view keeps its top edge; the sticky row sits under its bottom.
  const float top = view->anchoredPosition().y + view->sizeDelta().y / 2;
  view->SetSizeDeltaAndAnchoredPosition({view->sizeDelta().x, ScrollViewHeight}, {view->anchoredPosition().x, top - ScrollViewHeight / 2});
  engine::RectTransform* footer = FooterPlayerEntry->RectTransform.Get();
  // Adding the delta back cancels the extra height taken off just before, so the sticky row stays
  // at the same place in both cases. Otherwise hiding it would shift the very position that the
  // next comparison uses.
  footer->SetAnchoredPosition({0, top - ScrollViewHeight - PiggyRaceEntryController::kRowHeight / 2 + (above ? SCROLL_VIEW_PLAYER_DELTA : 0)});
  FooterPlayerEntry->gameObject()->SetActive(!above);
}

// Opens the share bubble next to the pressed button, on the side facing the middle of the screen.
// On the upper half it hangs 128 units below the button with the upward tip, and on the lower half
// it stands above with the other one.
void PiggyRaceManager::ShowBubbleParent(engine::RectTransform* entry, engine::GameObject* button, bool footer) {
  if (!entry || !button || !RewardsBubbleParent || !RewardsBubble) return;
  const bool upper = entry->transform().position().y - ScreenHalfHeight > 0;
  engine::RectTransform* bubble = engine::RectTransform::Of(RewardsBubble.Get());
  bubble->SetPivot({bubble->pivot().x, upper ? BUBBLE_PIVOT_TOP : BUBBLE_PIVOT_BOTTOM});
  if (RewardsBubbleTips.size() >= 2) {
    if (RewardsBubbleTips[0]) RewardsBubbleTips[0]->SetActive(upper);
    if (RewardsBubbleTips[1]) RewardsBubbleTips[1]->SetActive(!upper);
  }
  // The sticky row is not in the list, so its position comes from the player's rank. A list row is
  // found by its rect, and its index is its position.
  int index = Utils::GetPlayerRank();
  if (!footer) {
    index = 0;
    for (size_t i = 0; i < PiggyRaceEntries.size(); ++i) {
      if (PiggyRaceEntries[i] && PiggyRaceEntries[i]->RectTransform.Get() == entry) index = static_cast<int>(i);
    }
  }
  const std::string pattern = Localization::GetTranslation("Percentage_Of");
  const std::string share = Utils::ShareText(index);
  // If the translated pattern cannot be formatted, the plain share with a percent sign is shown
  // instead.
  if (BubbleLabel) BubbleLabel->SetText(engine::TextFormat::Format(pattern, {share}).value_or(share + "%"));
  if (BubbleRewardText) BubbleRewardText->SetText(std::to_string(GetCoinsPool()));
  const engine::Vector3 at = button->transform().position();
  RewardsBubble->transform().SetPosition({at.x, at.y + (upper ? -kBubbleOffset : kBubbleOffset), at.z});
  RewardsBubbleParent->SetActive(true);
}

// Creates the whole widget tree once and leaves both panels hidden until a toggle opens them. The
// coin container is made on the canvas first, as it belongs to neither panel permanently.
void PiggyRaceManager::BuildWidgets(const MenuEvents::Places& places) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  const engine::Vector2 half{sizes.button.x * 0.9f, sizes.button.y};

  // The indicator in the left HUD column, with its coin stream while joined.
  engine::GameObject* hud = places.menu->LeftHud ? places.menu->LeftHud->gameObject() : places.canvas;
  Indicator = ContestWidgets::MakeIndicator("PiggyRaceIndicator", hud, kPiggyPink,
                                            W::Calls(this, &PiggyRaceManager::OnIndicatorPressed));
  TimerTexts.push_back(Indicator.timer);
  IndicatorCoinsIcon = W::Panel("CoinsIcon", Indicator.root.Get(), {70, 70}, kCoin, {0, 10});
  // Ordered from an empty to a full pool, because UpdateIndicator uses the fill as an index.
  IndicatorCoinsSprites = {{0.75f, 0.65f, 0.45f, 1}, {0.90f, 0.72f, 0.30f, 1}, {1.0f, 0.78f, 0.18f, 1}, {1.0f, 0.86f, 0.10f, 1}};
  FloatingIcon = ContestWidgets::MakeFlight(Indicator.root.Get(), kCoin);
  auto emitter = [&](engine::GameObject* parent, std::vector<engine::Vector3> nodes) {
    engine::GameObject* go = W::Box("ParticleEmitter", parent, {10, 10});
    auto* e = go->AddComponent<ParticleEmitterController>();
    engine::GameObject* particle = W::Panel("CoinParticle", go, {24, 24}, kCoin);
    W::LetTouchesThrough(particle);
    particle->AddComponent<ParticleController>();
    particle->SetActive(false);
    e->Particle = particle;
    e->Nodes = std::move(nodes);
    return e;
  };
  IndicatorParticleEmitter = emitter(Indicator.root.Get(), {{-40, 60, 0}, {0, 10, 0}});

  // The coin pile, moved between the two panels.
  CoinParticlesContainer = W::Box("CoinParticlesContainer", places.canvas, {2 * kPileRadius, 2 * kPileRadius});
  CoinParticle = W::Panel("CoinParticle", CoinParticlesContainer.Get(), {kCoinSize, kCoinSize * 0.6f}, kCoin);
  W::LetTouchesThrough(CoinParticle.Get());
  // Serves only as the template for MakeCoinPile, which activates its clones and leaves this one
  // hidden.
  CoinParticle->SetActive(false);

  // The start panel.
  const ContestWidgets::Panel start = ContestWidgets::MakePanel("PiggyRaceStartPanel", places.canvas,
                                                                {sizes.popup.x, sizes.popup.y + 300}, "PR_Title", nullptr);
  StartPanel = start.fill;
  engine::GameObject* startBox = start.box;
  const float startTop = (sizes.popup.y + 300) / 2;
  engine::GameObject* lane = W::Box("Contestants", startBox, {kAvatarTravelBack, 130}, {0, startTop - 230});
  for (int i = 0; i < 4; ++i) {
    // The four holders start at -242, -98, 46 and 190, all left of the point where Update wraps
    // them round. Holders and labels are added in step, so one index addresses both.
    engine::GameObject* holder = W::Box("Avatar", lane, {120, 130}, {-kAvatarTravelEnd + 30 + 144.f * static_cast<float>(i), 0});
    SeededAvatarController::Create(holder, 90, 0);
    ContestantsAvatars.push_back(holder);
    ContestantsLabels.push_back(W::Label("Name", holder, "", {0, -60}, {140, 34}, sizes.smallFont - 12, colours.darkText));
  }
  StartCoinParticlesParent = W::Box("StartCoinParticlesParent", startBox, {2 * kPileRadius, 2 * kPileRadius}, {0, 0});
  W::Label("Text", startBox, Localization::GetTranslation("PR_Start_Description"), {0, -200}, {sizes.popup.x - 80, 160},
           sizes.labelFont, colours.darkText);
  TimerTexts.push_back(W::Label("Timer", startBox, "", {0, -300}, {sizes.popup.x - 80, 50}, sizes.smallFont, colours.darkText));
  const float startButtons = -startTop + 100;
  ContestWidgets::StartButtons(startBox, startButtons, "StartButton", "PR_Join",
                               W::Calls(this, &PiggyRaceManager::OnStartButtonPressed),
                               ContestWidgets::Closes(this, &PiggyRaceManager::ToggleStartPanel));
  StartPanel->SetActive(false);

  // The progress panel: the pile and pool on top, 50 rows, the sticky player row, the footer.
  const ContestWidgets::Panel progress =
      ContestWidgets::MakePanel("PiggyRaceProgressPanel", places.canvas, kPanelSize, "PR_Title", &TimerTexts);
  ProgressPanel = progress.fill;
  engine::GameObject* box = progress.box;
  const float top = kPanelSize.y / 2;
  ProgressCoinParticlesParent = W::Box("ProgressCoinParticlesParent", box, {2 * kPileRadius, 2 * kPileRadius}, {-220, top - 200});
  ProgressPanelCoinsText = W::Label("Coins", box, "0", {180, top - 200}, {360, 80}, sizes.titleFont, colours.darkText);
  ProgressParticlesEmitter = emitter(box, {{-220, top - 60, 0}, {-220, top - 200, 0}});
  W::Button("InfoButton", box, "?", {kPanelSize.x / 2 - 60, top - 60}, {70, 70}, colours.button,
            [self = engine::Ref<PiggyRaceManager>(this)] {
              if (self) self->ToggleInfoPanel(true);
            });
  const float listTop = top - 350;
  engine::GameObject* viewport = W::Box("ScrollView", box, {kRowWidth, SCROLL_VIEW_HEIGHT}, {0, listTop - SCROLL_VIEW_HEIGHT / 2});
  viewport->AddComponent<engine::RectMask2D>();
  ScrollView = viewport->AddComponent<engine::ScrollRect>();
  ScrollView->SetHorizontal(false);
  const int count = Utils::ContestantsCount();
  const float rowHeight = PiggyRaceEntryController::kRowHeight;
  const float contentHeight = rowHeight * static_cast<float>(count);
  // The offset lines up the top of the content with the top of the view, so the list begins at the
  // first row.
  Content = W::Box("Content", viewport, {kRowWidth, contentHeight}, {0, (SCROLL_VIEW_HEIGHT - contentHeight) / 2});
  ScrollView->SetContent(engine::RectTransform::Of(Content.Get()));
  for (int i = 0; i < count; ++i) {
    // Row centres run downwards from the top edge. With 50 rows the content is 3400 high, the
    // first row sits at 1666 and the last at -1666.
    const float y = contentHeight / 2 - rowHeight * (static_cast<float>(i) + 0.5f);
    PiggyRaceEntries.push_back(PiggyRaceEntryController::Create(Content.Get(), kRowWidth, y, false));
  }
  // Placed directly below the view, half a row under its bottom edge, which matches what
  // UpdateScrollViewHeight computes later.
  FooterPlayerEntry = PiggyRaceEntryController::Create(box, kRowWidth, listTop - SCROLL_VIEW_HEIGHT - rowHeight / 2, true);
  FooterParent = W::Box("FooterParent", box, {kPanelSize.x - 60, 300}, {0, -top + 300});
  W::Label("RankTitle", FooterParent.Get(), Localization::GetTranslation("PR_Your_Rank"), {-220, 90}, {360, 60},
           sizes.labelFont, colours.darkText);
  RankText = W::Label("RankText", FooterParent.Get(), "", {-220, 20}, {200, 80}, sizes.titleFont, colours.darkText);
  MedalIconParent = W::Panel("MedalIconParent", FooterParent.Get(), {80, 80}, kCoin, {-80, 20});
  FooterRewardText = W::Label("Prize", FooterParent.Get(), "", {200, 20}, {300, 80}, sizes.titleFont, colours.darkText);
  CollectButton = W::Button("CollectButton", FooterParent.Get(), Localization::GetTranslation("Collect"), {0, -90}, half,
                            colours.play, W::Calls(this, &PiggyRaceManager::Collect))->gameObject();
  FooterParent->SetActive(false);
  ContestWidgets::CloseButton(box, {kPanelSize.x / 2 - 150, -top + 60}, {220, 80},
                              ContestWidgets::Closes(this, &PiggyRaceManager::ToggleProgressPanel));
  // The share bubble: a tap anywhere closes it.
  RewardsBubbleParent = W::Group("RewardsBubbleParent", box);
  W::Button("Blocker", RewardsBubbleParent.Get(), "", {}, kPanelSize, {0, 0, 0, 0}, [self = engine::Ref<PiggyRaceManager>(this)] {
    if (self && self->RewardsBubbleParent) self->RewardsBubbleParent->SetActive(false);
  });
  RewardsBubble = W::Panel("RewardsBubble", RewardsBubbleParent.Get(), {420, 170}, kBubble);
  // The order matters: ShowBubbleParent treats index 0 as the tip for the upper half. The offset
  // of 95 is half the bubble's height, 85, plus half the tip's, 10, so the tip touches the edge.
  RewardsBubbleTips.push_back(W::Panel("TipUp", RewardsBubble.Get(), {30, 20}, kBubble, {0, 95}));
  RewardsBubbleTips.push_back(W::Panel("TipDown", RewardsBubble.Get(), {30, 20}, kBubble, {0, -95}));
  BubbleLabel = W::Label("Label", RewardsBubble.Get(), "", {0, 35}, {400, 60}, sizes.labelFont, colours.darkText);
  BubbleRewardText = W::Label("Pool", RewardsBubble.Get(), "", {0, -35}, {400, 60}, sizes.labelFont, colours.darkText);
  RewardsBubbleParent->SetActive(false);
  InfoPanel = W::Popup("PiggyRaceInfoPanel", box, Localization::GetTranslation("PR_Title"),
                       Localization::GetTranslation("PR_Info"), Localization::GetTranslation("Close"));
  ProgressPanel->SetActive(false);
}
