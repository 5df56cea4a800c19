#pragma once

#include <functional>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/ProcessContext.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "events/competitive/EpisodeRaceUtils.h"
#include "events/competitive/PseudoPool.h"
#include "events/panels/competitive/ContestRewardsBubble.h"
#include "events/panels/competitive/ContestWidgets.h"
#include "events/panels/competitive/LiveEvent.h"
#include "menu/MenuEvents.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ContestantProgressSliderController;
class SkipItButton;
class SeededAvatarController;

// The episode race in the menu, on the live-event machinery: the player starts a race over the
// next DistanceRun levels against four bots; the player's arrival (the finish level cleared) is
// recorded at the next menu start and freezes the bots; closing the progress panel once three
// bots have arrived by the clock ends the race and queues the chest of places 1 to 3. The end
// panel then offers the coins of the place (EpisodeRacePrize_1..5), owed from the end until
// collected (once, or twice with a video); a place that pays no coins gets the lost panel. The
// next race is offered on a later day. Never on the weekend.
class EpisodeRaceManagerNew : public SingletonMB<EpisodeRaceManagerNew>, public LiveEvent::Host {
 public:
  static inline engine::ProcessStatic<bool> NotificationsCreated{false};
  static constexpr double kReminderHours = 2;
  static constexpr int kNextOfferAfterRace = 10000;
  static constexpr int kPlayers = 5;

  int Level = 0;
  bool IsRacePlayerArrived = false;
  int RaceStartingLevel = 0;
  int RACE_COOLDOWN_LEVELS = 1, RACE_LENGTH_LEVELS = 14;
  int LastEpisodeRaceDay = 0;
  bool EpisodeRaceCongratulationsShown = false;
  int CurrentBundleSkinIndex = 0;
  int EndRewardValue = 0;  // coins the end panel still owes
  int EndPosition = 0;     // the final place the end panels show
  bool IsProgressPanelActive = false;
  PseudoPool Pool;

  std::vector<engine::Ref<engine::Text>> TimerTexts;
  ContestWidgets::Indicator Indicator;  // the HUD widget
  engine::Ref<engine::GameObject> EventTabButton;
  engine::Ref<engine::GameObject> StartPanel, ProgressPanel, EndPanel, EndLostPanel;
  engine::Ref<engine::Text> EndText, EndRewardText, EndLostText;
  engine::Ref<engine::Text> StartDescriptionText, ProgressDescriptionText, StartRewardText, ProgressTargetLevelText;
  std::vector<engine::Ref<engine::Text>> StartContestantNames;  // 1 to 4
  std::vector<engine::Ref<engine::GameObject>> StartAvatarsParent;  // 1 to 4
  std::vector<engine::Ref<SeededAvatarController>> StartSeededAvatars;  // opponents 1 to 4 at 0 to 3
  std::vector<engine::Ref<ContestantProgressSliderController>> ContestantProgressSliders;  // 0 the player's
  engine::Ref<engine::GameObject> SlidersParent;
  std::vector<engine::Ref<engine::GameObject>> LaurelAvatarsParents;
  std::vector<engine::Ref<engine::Text>> LaurelNames;
  engine::Ref<engine::GameObject> CongratulationsParent, CongratulationsMedal;
  ContestRewardsBubble RewardsBubble;

  // The menu events table's row.
  static void Build(const MenuEvents::Places& places);
  // The saga bot's press: closes a panel (ending the race when it may end).
  static bool Dismiss();

  LiveEvent& event() { return event_; }
  bool IsRaceStarted() const { return event_.state().started; }
  int FinishLevel() const { return RaceStartingLevel + RACE_LENGTH_LEVELS - 1; }
  double ElapsedSeconds() const;
  float PlayerProgress() const;
  int GetPlayerRank() const;
  bool IsWidgetShown() const;

  void OnStartButtonPressed();
  void OnIndicatorPressed();
  void StartRace();
  void EndRace();
  void TryClaimBundleReward(int PlayerRank);
  int GetRewardByRank(int Rank) const;
  // The end panel's coins x Multiplier, its owed mark cleared in the same journal entry.
  void ClaimRaceReward(int Multiplier);
  void TryClaimDoubleRaceReward(SkipItButton* skipItButton = nullptr);
  void ClaimRaceRewardWithAd(bool IsCompleted);
  void ShowStartPanel() override { ToggleStartPanel(true); }
  void ToggleStartPanel(bool active);
  void SetupStartPanel(int TargetLevel);
  void ShowProgressPanel() { ToggleProgressPanel(true); }
  void ToggleProgressPanel(bool active);
  void UpdateProgressPanel(float PlayerProgress, double ElapsedSeconds);
  void ShowEndPanel() { ToggleEndPanel(true); }
  void ToggleEndPanel(bool active);
  void ShowEndLostPanel() { ToggleEndLostPanel(true); }
  void ToggleEndLostPanel(bool active);
  void ShowBubbleParent(int place);
  void UpdateRaceFlags();
  void UpdateRaceFlags(float delay);

  // LiveEvent::Host
  bool PassesGate() const override;
  bool IsWindowRunning() const override { return false; }  // the player starts each race
  int GetPlayerProgress() const override { return Level; }
  void SetPlayerProgress(int) override {}
  void OnFirstStep() override;
  void OnTimerStep() override;
  void ShowClaimPopup(const LiveEvent::Cells& cells, int grantEntry, const std::function<void()>& done) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BuildWidgets(const MenuEvents::Places& places);
  void ShuffleAvatars(int opponent);
  void SetOfferLevel(int level);

  LiveEvent event_{{EpisodeRaceUtils::kStarted, EpisodeRaceUtils::kEnded, "", EpisodeRaceUtils::kHideBud, "",
                    EpisodeRaceUtils::kTutorialBubbleShown, EpisodeRaceUtils::kStartingTime, EpisodeRaceUtils::kEndingTime,
                    "", ""},
                   *this, *this, NotificationsCreated};
};
