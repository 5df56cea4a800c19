#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/time/DateTime.h"
#include "events/competitive/PiggyRaceUtils.h"
#include "events/competitive/PseudoPool.h"
#include "events/panels/competitive/ContestWidgets.h"
#include "events/panels/competitive/LiveEvent.h"
#include "menu/MenuEvents.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class ParticleEmitterController;
class PiggyRaceEntryController;

// The piggy race in the menu, on the live-event machinery: the indicator in the left HUD column
// (inside the weekend window or while a race is joined), the start panel with its drifting
// contestants, the progress panel with 50 rows, the pile of 64 coins that fills with the pool,
// the share bubble and, once the race is over, the footer with the collect control. The stars
// are written by the level scene; the menu shows them and pays the player's share of the pool.
class PiggyRaceManager : public SingletonMB<PiggyRaceManager>, public LiveEvent::Host {
 public:
  static inline engine::ProcessStatic<bool> NotificationsCreated{false};
  static constexpr int PROGRESS_PANEL_UPDATE_FREQUENCY = 10;
  static constexpr int COIN_PARTICLES_COUNT = 64;
  static constexpr float SCROLL_VIEW_HEIGHT = 864;
  static constexpr float SCROLL_VIEW_HEIGHT_ENDED = 512;
  static constexpr float SCROLL_VIEW_PLAYER_DELTA = 68;
  static constexpr int SCROLL_VIEW_VISIBLE_ENTRIES = 7;
  static constexpr float ENTRY_VISIBILITY_MINIMUM_POSITION = 256;
  static constexpr float ENTRY_VISIBILITY_MINIMUM_POSITION_ENDED = 720;
  static constexpr float ENTRY_VISIBILITY_MAXIMUM_POSITION = 1366;
  static constexpr float BUBBLE_PIVOT_TOP = 1.0f;
  static constexpr float BUBBLE_PIVOT_BOTTOM = 0.06f;
  static constexpr const char* kWeekIndexKey = "PiggyRaceWeekIndex";
  static constexpr const char* kLastAnimatedKey = "LastTimeProgressPanelAnimated";

  bool IsWeekend = false;
  bool IsActive = false;
  int PiggyRaceWeekIndex = -1;
  int PlayerEndPosition = 0;  // the final 1-based position, reported at the collect
  bool IsStartPanelActive = false, IsProgressPanelActive = false, IsProgressPanelAnimationPlayed = false;
  int ProgressPanelUpdateCooldown = 0;
  int CoinDropSoundPlayCount = 0;
  float ScreenHalfHeight = 0;
  float ScrollViewHeight = SCROLL_VIEW_HEIGHT;
  engine::DateTime LastTimeProgressPanelAnimated = engine::DateTime::MinValue;
  PseudoPool Pool;

  std::vector<engine::Ref<engine::Text>> TimerTexts;
  ContestWidgets::Indicator Indicator;
  engine::Ref<engine::GameObject> IndicatorCoinsIcon;
  std::vector<engine::Color> IndicatorCoinsSprites;  // the fill steps of the pool, emptiest first
  engine::Ref<ParticleEmitterController> IndicatorParticleEmitter, ProgressParticlesEmitter;
  engine::Ref<engine::GameObject> FloatingIcon;
  engine::Ref<engine::GameObject> StartPanel, StartCoinParticlesParent;
  std::vector<engine::Ref<engine::GameObject>> ContestantsAvatars;
  std::vector<engine::Ref<engine::Text>> ContestantsLabels;
  engine::Ref<engine::GameObject> CoinParticlesContainer, CoinParticle;
  std::vector<engine::Ref<engine::GameObject>> CoinParticles;
  engine::Ref<engine::GameObject> ProgressPanel, ProgressCoinParticlesParent, Content, InfoPanel;
  engine::Ref<engine::ScrollRect> ScrollView;
  engine::Ref<engine::Text> ProgressPanelCoinsText;
  std::vector<engine::Ref<PiggyRaceEntryController>> PiggyRaceEntries;
  engine::Ref<PiggyRaceEntryController> PlayerEntry, FooterPlayerEntry;
  engine::Ref<engine::GameObject> FooterParent, MedalIconParent, CollectButton;
  engine::Ref<engine::Text> RankText, FooterRewardText;
  engine::Ref<engine::GameObject> RewardsBubbleParent, RewardsBubble;
  std::vector<engine::Ref<engine::GameObject>> RewardsBubbleTips;
  engine::Ref<engine::Text> BubbleLabel, BubbleRewardText;

  // The menu events table's row.
  static void Build(const MenuEvents::Places& places);
  // The saga bot's press: closes a panel, or collects a finished race.
  static bool Dismiss();

  LiveEvent& event() { return event_; }
  bool IsJoined() const { return event_.state().started; }
  bool HasEnded() const;
  int GetCoinsPool() const { return PiggyRaceUtils::GetCoinsPool(); }
  int GetPlayerPrize(int position) const { return PiggyRaceUtils::GetPlayerPrize(position); }
  // The pile's fill for a pool: min(pool / (4 x InitialCoins), 1).
  static float FillFraction(int pool);
  // The coins a fill from `from` to `to` drops in: [first, last) of the pile (the rest keep their state).
  static std::pair<int, int> DroppedCoins(float from, float to);

  void OnIndicatorPressed();
  void OnStartButtonPressed();
  void Collect();
  void ToggleStartPanel(bool active);
  void ToggleProgressPanel(bool active);
  void ToggleInfoPanel(bool active);
  void UpdateScrollViewHeight();
  void UpdateScrollViewHeight(float delay);
  void ShowBubbleParent(engine::RectTransform* entry, engine::GameObject* button, bool footer);
  void PlayCoinDropSound();
  void UpdateIndicator();
  void UpdateContestantEntries();
  void UpdateFooter();
  void ShowFloatingLabels();
  void AnimateCoinParticles(float from, float to, float stepDuration, float stepDelay, bool countText);
  void TrackPiggyRaceStartedEvent();
  void TrackPiggyRaceEndedEvent(int playerRank);

  // LiveEvent::Host
  bool PassesGate() const override;
  bool IsWindowRunning() const override { return false; }  // the player joins from the indicator
  int GetPlayerProgress() const override { return PiggyRaceUtils::Stars(PiggyRaceUtils::GetPlayerProgress()); }
  void SetPlayerProgress(int) override {}  // the level scene writes the player's stars itself
  void ShowStartPanel() override { ToggleStartPanel(true); }
  void OnStateLoaded(const LiveEvent::State& state) override;
  void OnFirstStep() override;
  void OnTimerStep() override;
  engine::GameObject* FloatingIconTemplate() const override { return FloatingIcon.Get(); }
  engine::Transform* FloatingIconTarget() const override { return Indicator.FlightTarget(); }
  void ShowClaimPopup(const LiveEvent::Cells& cells, int grantEntry, const std::function<void()>& done) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void BuildWidgets(const MenuEvents::Places& places);
  void MakeCoinPile();
  void ShowCoins(float fraction);
  void RefreshWeekend();

  LiveEvent event_{{"PiggyRaceStarted", "", "", "HidePiggyRaceNotificationBud", "", "", "WeekendStartDate", "", "", ""},
                   *this, *this, NotificationsCreated};
};
