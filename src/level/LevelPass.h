#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The level-won screen: the level's stars recorded and flown one by one to the leaderboard
// panel (with the piggy bank, a coin per star first), the paint or crowns the level earns, an
// interstitial, the one-time notification permission, the video that doubles stars and paint,
// and the only way off: back to the menu.
//
// Other features hang their part of the win on the screen: `AddShownHook` runs when a screen
// starts (a reward shown in `rewardSlot`, for instance), `piggyCoinLanded` takes each piggy coin.
class LB_Main;

class LevelPass : public SingletonMB<LevelPass> {
 public:
  static constexpr const char* kStarsForLevel = "StarsForLevel";
  static constexpr const char* kSavedLevel = "SavedLevel";
  static constexpr const char* kGameWon = "GameWon";
  static constexpr const char* k2xPaints = "2xPaints";
  static constexpr const char* kVideoPlacement = "LeaderboardMultiStars";
  // The star counter and, right of it, the star icon the flights leave from (so no flight
  // crosses the counter's text).
  static constexpr float kStarsTextX = -70, kStarIconX = 170;
  static constexpr double kFirstStar = 1.5, kStarSpacing = 0.12;
  static constexpr double kPiggyWait = 2.0, kInterstitialDelay = 2.0, kHideMenuDelay = 0.2;
  static constexpr float kFlightTime = 1.0f;

  engine::Ref<engine::Text> starsText;
  engine::Ref<engine::GameObject> starPart;
  engine::Ref<engine::GameObject> targetPos;
  engine::Ref<engine::GameObject> coinPart;
  engine::Ref<engine::GameObject> coinTargetPos;
  engine::Ref<engine::GameObject> RVButtonParent;
  engine::Ref<engine::GameObject> leader2;
  engine::Ref<LB_Main> leaderboard;
  engine::Ref<engine::GameObject> leaderPlayerSlot;  // the player's row of the leaderboard panel
  engine::Ref<engine::GameObject> gameMenu;
  engine::Ref<engine::GameObject> paint, RVPaint, RVStar;
  engine::Ref<engine::Text> PaintText;
  engine::Ref<engine::GameObject> paintPart;
  engine::Ref<engine::GameObject> rewardSlot;  // an empty box under the stars for a feature's reward

  // Counted for tests and for features that follow the flights.
  int recordedStars = 0;  // the stars the screen started with
  int starsFlown = 0;
  int coinsFlown = 0;
  bool doubled = false;

  // The piggy bank indicator's credit per landed coin (coins); none: the coin lands uncounted.
  static inline std::function<void(int)> piggyCoinLanded;
  // Reports the stars the doubling video added to the piggy bank's widget (its credited event).
  static inline std::function<void(int)> piggyCredited;
  // Runs for every screen when it starts; `name` replaces an earlier hook of that name.
  static void AddShownHook(const std::string& name, std::function<void(LevelPass&)> hook);
  static void RemoveShownHook(const std::string& name);

  // The screen under `parent` (the level canvas) with the given title.
  static engine::GameObject* Make(engine::GameObject* parent, const std::string& name, const std::string& title);

  void GoToSaga();
  void ShowRVLeader(engine::GameObject* button);
  void DidWatchRV(bool success);
  void GiveRVStarts();
  void AnimatedStar();
  void TrackStarsEarnedEvent(int NumberStars, const std::string& Source);
  // The stars this level counts (at least 1, except on drawing levels).
  static int LevelStars();

 protected:
  void Start() override;

 private:
  void CreatePart(engine::GameObject* from, engine::GameObject* to);
  void CreateCoinPart();
  static bool PiggyBankRule();
  void ShowStars(int value);
  int shownStars_ = 0;
  static std::vector<std::pair<std::string, std::function<void(LevelPass&)>>>& Hooks();
};
