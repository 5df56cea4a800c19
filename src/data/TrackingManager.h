#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/CurrencyUsed.h"
#include "core/GameItemType.h"
#include "core/ItemType.h"
#include "core/LevelSessionFacts.h"
#include "core/NimbrelInitCallbackResult.h"
#include "core/PlacementType.h"
#include "core/SingletonMB.h"
#include "core/TransactionType.h"

// Turns game facts into analytics reports through Nimbrel: the level start and finish records,
// one item transaction per tracked economy change, a few custom events, the attribution
// milestones and the one-time player-quality score. Every report is fire-and-forget.
class TrackingManager : public SingletonMB<TrackingManager> {
 public:
  // What the ad mediation reports of one impression.
  struct ImpressionInfo {
    std::optional<double> revenue;
    std::optional<int> adFormat;  // 0 rewarded, 1 interstitial, 2 banner
  };

  static constexpr int kMilestoneLevels[] = {20, 40, 60, 80, 100, 150, 200};
  // Where the attribution event tokens are configured.
  static constexpr const char* kTokensAsset = "Analytics/AttributionTokens.json";

  // Player-quality counters (mirrored in the "PQ_" preferences); frozen once the score is sent.
  bool PlayerQualityTracked = false;
  double nb_fs = 0;
  double nb_rv = 0;
  double nb_games = 0;
  double playtime = 0;
  double used_coins = 0;
  double used_boosters = 0;
  double ltv = 0;
  double fs_banner_share = 0;
  double rv_share = 0;
  double iap_share = 0;
  double tracking_status = 1.0;

  // Attribution event tokens: one per milestone level, and the player-quality one.
  std::map<int, std::string> milestoneTokens;
  std::string playerQualityToken;

  // The level session's managers as the level reports read them; the level session points this
  // at itself (LevelSessionReport) when the scenes are registered. Nothing without it.
  static inline std::function<LevelSessionFacts()> levelSession = [] { return LevelSessionFacts{}; };

  void TrackLevelStart(int levelNumber, int additionalMovesGranted);
  void TrackLevelFinish(int levelNumber, bool didWon, int nbStars);
  void TrackItemTransaction(GameItemType gameItemType, ItemType ItemType, int nbUnits, float unitCost,
                            TransactionType TransactionType, CurrencyUsed CurrencyUsed,
                            const std::string& iapLocalCurrency, int balance, PlacementType PlacementType,
                            const std::string& placementId, const std::string& subPlacement);
  void TrackLevelEndBalanceEvent(bool IsWon);
  void TrackNearWin(int GoalsLeft);
  void TrackNearMiss(int MovesLeft);
  void TrackAutoShuffle();
  void TrackSkins(int CurType);
  void TrackSkinsBuy(int skin);
  void TrackLevelAdjustEvent(int levelNumber, bool didWon);

  void Add_nb_fs();
  void Add_nb_games();
  void AddIAPShare(const std::string& b);
  void Add_used_coins(int v);
  void Add_used_boosters(int v);
  // Start-up hook; deliberately empty, so the counters start from 0 every run.
  void LoadTrackPlayerQuality() {}
  void TrackPlayerQuality();
  bool TimeDone() const;

  // Not subscribed by the game: kept for the day the mediation reports revenue.
  void OnImpressionTracked(const ImpressionInfo& impressionInfo);
  void OnInitFinishedEvent(const NimbrelInitCallbackResult& result);

  // Store price of a product id in whole currency units; 0 for an unknown id.
  static float StorePrice(const std::string& productId);
  // Reads the tokens from the assets; absent or malformed: no attribution events (logged).
  void LoadTokens();
  // The same from the asset's text (none: the asset is missing). A token that is not text is
  // logged and its event not sent; the other tokens are kept.
  void LoadTokensFrom(std::optional<std::string_view> text);

 protected:
  void Awake() override { LoadTokens(); }
  void Start() override;

 private:
  // (current level, level definition id) texts of the level pair.
  std::pair<std::string, std::string> GetLevel() const;
  void TrackAdjustEvent(const std::string& eventToken);
  void PlayerQuality();
  void Add_nb_rv();
  void Add_playtime();
  // Adds to a counter and rewrites its mirror preference.
  static void Bump(double& counter, const char* key, double by);
};
