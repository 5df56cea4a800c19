#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

// The player's experience level (1 to 50) and the league look-ups every league view uses. One
// manager sits in the menu and one in the level scene (IsGameScene); experience is gained only
// through AddExperiencePoints. A level-up is owed coins until the level-up panel pays them: the
// debt is a preference entry, so a quit before the collect keeps it for the next menu. The
// panels sit on a higher floor and register themselves as the manager's View.
class LeaguesManager : public SingletonMB<LeaguesManager> {
 public:
  // What the menu's league panels do for the manager (null in the level scene).
  class View {
   public:
    virtual ~View() = default;
    virtual void ToggleLevelUpPanel(bool active) = 0;
    virtual void ShowXPNotification(int points) = 0;
    // Without the V2 rules a level that is a multiple of 10 opens the league-up panel instead.
    virtual void ToggleLeagueUpPanel(bool /*active*/) {}
  };

  static constexpr int kMaxLevel = 50;
  static constexpr int kLeagues = 6;
  static constexpr int kLevelUpCoins = 50;
  static constexpr const char* kInGameExperiencePoints = "InGameExperiencePoints";
  static constexpr const char* kLeaguesV2Initialized = "LeaguesV2Initialized";
  static constexpr const char* kLeagueGiftClaimed = "LEAGUE_GIFT_CLAIMED_{0}";
  static constexpr const char* kLeaguesNotificationBudOn = "LeaguesNotificationBudOn";
  static constexpr const char* kLeaderboardAnimationThreshold = "LeaderboardAnimationThreshold";
  static constexpr const char* kWeeklyLBTime = "WeeklyLBTime";
  // Level-ups whose coins are not collected yet.
  static constexpr const char* kLevelUpRewardsOwed = "LevelUpRewardsOwed";

  static const std::array<const char*, kLeagues> LeaguesNames;
  static const std::array<int, kMaxLevel> LevelsCompletionXP;
  static const std::array<int, kMaxLevel> PlayersPerLevel;
  static constexpr std::array<int, kLeagues> LeaguesDurationsHours{48, 48, 72, 96, 72, 48};
  static constexpr std::array<int, kLeagues> LeaguesPlayersCount{1000, 1000, 1000, 1000, 1000, 1000};
  static constexpr std::array<int, kLeagues> PromoteCap{100, 50, 50, 50, 50, 50};
  static constexpr std::array<int, kLeagues> RemainCap{500, 500, 500, 500, 500, 500};
  static constexpr std::array<int, kLeagues> TopPlayersPercentages{90, 80, 75, 50, 25, 10};
  // The league gifts as three lists: the item (0 bombs, 1 rockets, 2 shuffles, 3 skip-its), its
  // amount and the coins.
  static constexpr std::array<int, kLeagues> LeaguesRewardTypes{0, 1, 2, 3, 0, 3};
  static constexpr std::array<int, kLeagues> LeaguesRewardValues{0, 2, 2, 2, 3, 2};
  static constexpr std::array<int, kLeagues> LeaguesCoins{0, 50, 100, 0, 50, 200};

  bool IsGameScene = false;
  // Art set on the scene object: seven entries each (the six leagues and one past the top).
  std::vector<std::string> LeaguesIcons{"LeagueBronze", "LeagueSilver", "LeagueGold",   "LeagueEmerald",
                                        "LeagueRuby",   "LeagueDiamond", "LeagueDiamond"};
  std::vector<std::string> LeaguesBanners, LeaguesTextMaterials;
  std::vector<engine::Color> LeaguesColors{{0.80f, 0.50f, 0.25f, 1}, {0.78f, 0.80f, 0.85f, 1}, {1.0f, 0.84f, 0.20f, 1},
                                           {0.25f, 0.78f, 0.45f, 1}, {0.90f, 0.20f, 0.35f, 1}, {0.55f, 0.85f, 1.0f, 1},
                                           {0.55f, 0.85f, 1.0f, 1}};
  std::vector<engine::Color> LeaguesTextColors;  // 2i top, 2i + 1 bottom of league i's title

  // The menu's world page, refreshed after every gain (true at a level-up); it dies with its owner.
  engine::Callback<bool> experienceGained;

  void AddExperiencePoints(int points, bool noEffect = false);
  void ForceExperienceLevelUp();

  int GetCurrentLeague() const;
  std::string GetLeagueName(int league, bool withSuffix) const;
  std::string GetLeagueIcon(int league) const;
  std::string GetLeagueBanner(int league) const;
  engine::Color GetLeagueColor(int league) const;
  struct TextStyle {
    engine::Color top, bottom;
    std::string material;
  };
  TextStyle GetLeagueTextStyle(int league) const;
  // Every league title is drawn so: the name with its suffix, the style's top colour on both top
  // corners and its bottom colour on both bottom ones, its material as the font material.
  void ApplyLeagueTitle(engine::Text& label, int league) const;
  static int GetCoinsLeagueReward(int rank);

  static int GetExperienceByLevel(int level);
  static int GetTotalExperienceByLevel(int level);
  static int GetLevelByTotalExperience(int total);
  static int GetPlayersPerLevel(int level);
  static int GetTotalPlayersPerLevel(int level);
  float GetLevelProgress() const;

  // The panels register here; what waited for them (a flight, owed level-ups) reaches them then.
  void SetView(View* view, engine::Object* owner);
  static int LevelUpRewardsOwed();

 protected:
  void OnEnable() override;

 private:
  void InitializeLeaguesV2(int league);
  void ShowXPNotification(int points);
  View* view() const { return viewOwner_ ? view_ : nullptr; }

  View* view_ = nullptr;
  engine::Ref<engine::Object> viewOwner_;
  int flightWaiting_ = 0;
};
