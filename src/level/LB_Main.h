#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/present/tween/KeyframeCurve.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/competitive/PseudoPool.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine
class LeaguesInfoPanel;
class RankUpPanelController;
#include "level/LB_Slote.h"

// The level-won screen's league leaderboard: adds the level's stars to the period, moves the
// simulated rank, and animates the climb past generated rows (3 s after the screen starts, 4.5 to
// 6 s long, on the easing curve held as data). It also keeps the period's clock: when the period
// is over it shows "Ended" and settles it 4 s later, with the league-up panel (a first arrival's
// gift) or the ended panel (coins by rank, owed from the settling until collected).
class LB_Main : public engine::Component {
 public:
  static constexpr double kInitDelay = 0.01, kClimbDelay = 3, kSettleDelay = 4, kCheckEvery = 1;
  static constexpr double kMoveIfNumber1Delay = 0.2, kRetryDelay = 0.1, kX2Delay = 0.5;
  static constexpr float kScrollThreshold = 128;
  static constexpr int kRowsBelow = 5, kRowsAboveExtra = 65, kNamesExtra = 70;
  static constexpr float kBackgroundSpeed = 0.0625f;  // a full tile every 16 s
  static constexpr const char* kPoolAsset = "Names/PseudoPool.json";

  // Scene parts.
  engine::Ref<LB_Slote> m_PlayerSlotObject;      // the row template, inside the scrolling container
  engine::Ref<engine::GameObject> ItemsParent;    // the list area; holds the player's row
  engine::Ref<engine::GameObject> m_N1;           // the scrolling container
  float m_SlotOffset = 76;
  float listHeight = 235, listHeightWithPodium = 185;
  engine::KeyframeCurve m_BotsAnimationEasing;
  PseudoPool pseudoPool;
  engine::Ref<engine::GameObject> confit;
  engine::Ref<engine::GameObject> PodiumParent;
  std::vector<engine::Ref<LB_Slote>> PodiumSlots;
  engine::Ref<engine::Text> LeagueText;
  engine::Ref<engine::Image> LeagueIcon;
  engine::Ref<engine::GameObject> PromotionBubbleParent;
  engine::Ref<engine::Text> BubbleText;
  engine::Ref<engine::Image> BubbleIcon;
  std::vector<engine::Ref<engine::Text>> TimerTexts;

  // The period's end panels (on the level canvas).
  engine::Ref<engine::GameObject> LeagueEndedPanel, LeagueEndedRewardParent, LeagueEndedRankMedal;
  engine::Ref<engine::Text> LeagueEndedBannerText, LeagueEndedRankText, LeagueEndedStarsText, LeagueEndedRewardText,
      LeagueEndedBubbleText;
  engine::Ref<engine::GameObject> LeagueUpPanel, LeagueUpGiftParent;
  engine::Ref<engine::Text> LeagueUpLeagueText, LeagueUpPercentageText;
  engine::Ref<engine::RawImage> LeagueUpBackground;
  engine::Ref<RankUpPanelController> RankUp;
  engine::Ref<LeaguesInfoPanel> InfoPanel;

  // The leaderboard on the screen's card, the panels on the canvas.
  static LB_Main* Make(engine::GameObject* card, engine::GameObject* canvas, engine::Vector2 position,
                       engine::Vector2 size);
  // The climb's curve: a slow start, a long glide and a soft stop.
  static engine::KeyframeCurve DefaultEasing();

  void InitLeaderData();
  // The level-won screen's doubling video: the stars again and a better rank.
  void InitLeaderDataX2();
  // The rows for a move from `pastRank` to `newRank` (the climb's set-up; built anew each call).
  void Create(int rank, int score, int below, int above, const std::vector<std::string>& names);
  void UpdateBotRank(int newRank, int pastRank, bool onInit);
  void StartAnim();
  void StartAnim(int from, int to, float duration);
  void UpdateText();
  void MoveIfNumber1();
  void ProcessLeagueEnd();
  void OnNextButtonPressed();
  void ClaimLeagueUpGift();
  void ToggleLeagueUpPanel(bool active);
  void ShowLeagueEndedPanel();

  // What the screen did, for tests and the features that follow it.
  const LeagueLeaderboardUtils::RankData& move() const { return move_; }
  const LeagueLeaderboardUtils::Settlement& settlement() const { return settlement_; }
  bool settled() const { return settled_; }
  bool climbing() const { return climbing_; }
  int climbs() const { return climbs_; }
  double lastClimbSeconds() const { return lastClimb_; }
  int stars() const { return stars_; }
  const std::vector<engine::Ref<LB_Slote>>& rows() const { return m_BotSlotList; }
  LB_Slote* playerRow() const { return m_PlayerSlot.Get(); }
  int shownRank() const { return RankToShowed; }
  float leagueUpBackgroundOffset() const { return LeagueUpBackgroundOffset; }

 protected:
  void Start() override;
  void Update() override;

 private:
  int League() const;
  bool CheckPeriod();
  void UpdateLeaguesParent();
  void UpdatePodium();
  void ShowBubble(bool show);
  void ClearRows();

  int stars_ = 0;
  int RankInitialValue = 1000;
  LeagueLeaderboardUtils::RankData move_;
  int m_ScoreShowed = 0, RankToShowed = 0;
  float PreviousScrollingPosition = 0;
  bool isRunning = false, whatchedRV = false, CurrentLeagueEnded = false, settled_ = false, climbing_ = false;
  bool LeagueUpPanelActive = false;
  float LeagueUpBackgroundOffset = 0;
  int climbs_ = 0;
  double lastClimb_ = 0;
  std::vector<engine::Ref<LB_Slote>> m_BotSlotList;
  engine::Ref<LB_Slote> m_PlayerSlot;
  LeagueLeaderboardUtils::Settlement settlement_;
};
