#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "events/competitive/PseudoPool.h"
#include "menu/MenuEvents.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine
namespace Game::Scripts::Data {
class RRenData;
}
class RankBar;
class RomesCollectionScreen;

// The champions league on the Rooms page once the last room is finished: the league button in
// place of the rooms button (rank and time left), the welcome window of a new league, the
// leaderboard of the player against 19 rivals and, after Friday 18:00, the claim of the coins by
// rank into a new league or, when new rooms came, the new-room window that leaves the league.
//
// The claim pays once: the coins and the mark naming the league they closed (its start) are one
// journal entry. A run killed after it and before the next league was saved finds the mark at
// the next start and moves on without paying again.
class EndLeague : public SingletonMB<EndLeague> {
 public:
  static constexpr const char* kPlayerOldRank = "PlayerOldRank";
  static constexpr const char* kClaimedLeague = "EndLeagueClaimedStart";
  static constexpr int kRows = 20;
  static constexpr int kUnseenRank = 20;  // the reference rank before the leaderboard ever opened
  static constexpr engine::Color kLeagueTint{1, 0.92156863f, 0.015686275f, 1};
  // Steps of the screens.
  static constexpr double kEnableDelay = 0.1, kTimerStep = 1, kBarsSettle = 1.5;
  static constexpr float kOpenFrom = 0.2f, kOpenTime = 0.5f;
  // The slide-in: rows come from 850 to the right, 0.2 s each, 0.05 s apart from ten places above
  // the player down; then the player's row pulses.
  static constexpr float kSlideOffset = 850, kSlideTime = 0.2f, kSlideStagger = 0.05f, kSlideFirst = 0.1f;
  static constexpr int kSlideTogetherAbove = 10;
  static constexpr float kPulse = 1.2f, kPulseTime = 0.3f;

  // Crowns a rival gains per second, drawn per rival when the league begins.
  float minGainRate = 0.00002f, maxGainRate = 0.0001f;
  PseudoPool pseudoPool;
  int DebugSetCrowns = 0;
  static constexpr int kDebugCrownsStep = 10;  // the developer panel's switch

  engine::Ref<RomesCollectionScreen> roomCollection;
  engine::Ref<engine::GameObject> roomsButton, leagueButton, Crown, leagueButtonNotification, treasureRoom;
  engine::Ref<engine::Text> leagueButtonRank, buttonTimer;
  engine::Ref<engine::GameObject> entrancWindow, leaderBoardWindow, leaderBoardParent, listParent;
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::Text> leaderboardTimer, endRewardText;
  engine::Ref<engine::GameObject> leagueNormalTop, leagueEndTop, leagueEndBottom;
  std::vector<engine::Ref<RankBar>> dummyRanks;
  engine::Ref<RankBar> playerRankBar;
  engine::Ref<engine::GameObject> newRoomWindow;
  engine::Ref<engine::Image> newRoomImage;
  engine::Ref<engine::Text> newRoomName;

  // The menu events table's row: the league's parts on the Rooms page, beside the renovation
  // screen (nothing with the renovation or the champions league off).
  static void Build(const MenuEvents::Places& places);
  // The saga bot's press past the league's windows.
  static bool Dismiss();

  void EnterLeague();
  void OnClickCloseEntranceWindow();
  void OnClickOpenLeagueLeaderboard();
  void OnClickCloseLeagueLeaderboard();
  void OnCLickClaimLeagueReward();
  void OnClickEnterNewRoom();
  void UpdateLeaderBoard();
  void ShowRankUpdateNotification();
#ifdef ORBILUNE_DEBUG_BUILD
  void CheatSetCrown();
#endif

  int playerRank() const { return rank_; }
  bool sliding() const { return sliding_; }
  bool running() const;  // in the league and before its end

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildWidgets(engine::GameObject* canvas, engine::GameObject* page);
  void PopulateRankings();
  void SnapTo(const RankBar* row);
  void SlideIn(const std::vector<RankBar*>& byRank);
  void GiveRankReward();
  // After the claim: a new league, or the new-room window when rooms were added.
  void MoveOn();
  void ExitLeague();
  void ShowHome(bool inLeague);
  engine::Routine Timers();

  Game::Scripts::Data::RRenData* rrendata = nullptr;
  engine::Color roomsButtonColour_{1, 1, 1, 1};
  bool noanimation = false;
  bool sliding_ = false;
  int rank_ = kUnseenRank;
};
