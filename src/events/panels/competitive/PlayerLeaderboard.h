#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "events/panels/competitive/LeaderboardBanner.h"
#include "events/competitive/PseudoPool.h"
#include "menu/MenuEvents.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine


// The menu's world leaderboard page: generated rows around the player, with leagues on by
// experience among an imaginary world population, with leagues off by stars around the league
// rank. After experience was gained the page replays the player's rise once, the rank counting
// down as the list scrolls under the player's row. The rows are drawn anew at every showing and
// every gain.
class PlayerLeaderboard : public SingletonMB<PlayerLeaderboard> {
 public:
  static constexpr float CONTENT_ABSOLUTE_TOP = 640;  // the list's resting position
  static constexpr float BANNER_SPAN = 158;           // row spacing
  static constexpr int LEAGUES_LEADERBOARD_SCOPE = 9;
  static constexpr int kNames = 96;
  static constexpr double kStartDelay = 0.1;
  static constexpr float kRiseScale = 1.05f, kScaleTime = 0.25f;

  // The menu events table's row: the page under the Ranks page's "World" tab.
  static void Build(const MenuEvents::Places& places);

  // Scene parts.
  engine::Ref<LeaderboardBanner> Banner;  // the row template, in the list
  engine::Ref<engine::GameObject> PlayerBannerParent;  // the template of the player's place in the list
  engine::Ref<engine::GameObject> AnimatedBannerParent;  // where the player's row rises
  engine::Ref<engine::GameObject> NotificationBud;
  engine::Ref<engine::ScrollRect> ScrollRect;
  engine::Ref<engine::RectTransform> Content;
  engine::Ref<engine::Image> LeagueIcon;
  engine::Ref<engine::Text> LeagueText;
  PseudoPool pseudoPool;

  // After every experience gain: the rows drawn anew (nothing while the page is not shown).
  void RefreshWorld();
  // A level-up shows the dot and clears the entry at once.
  void ToggleNotificationBud(bool active);
  // The rise, when one is pending.
  void TryAnimateLeaderboard();

  // What the page shows, for tests: the list's rows from the top (the player's place holds the
  // player's row once a rise has run or when none was pending).
  std::vector<LeaderboardBanner*> Rows() const;
  LeaderboardBanner* playerEntry() const { return PlayerEntry.Get(); }
  bool risePending() const { return AnimateLeaderboard; }
  bool rising() const { return rising_; }
  bool started() const { return started_; }
  // The list's scroll position in the page's units (CONTENT_ABSOLUTE_TOP at rest).
  float ContentY() const;
  int animatedRank() const { return AnimatedRank; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void StartStep();
  void DeleteWorld();
  void CreateWorld();
  void UpdateLeaguesHeader();
  void CleanExcessLeaderboard();
  void PlaceRows();
  void SetContentY(float y);
  void OnExperienceGained(bool levelUp);
  void FinishRise();

  std::vector<std::string> m_BotsNames;
  std::vector<engine::Ref<engine::GameObject>> LeaderboardEntries;
  engine::Ref<LeaderboardBanner> PlayerEntry;
  engine::Ref<engine::GameObject> PlayerBannerParentInstance;
  bool AnimateLeaderboard = false;
  int AnimationPadding = 0, AnimationScope = 0, AnimatedRank = 0;
  float AnimationDuration = 0;
  float AnimatedBannerInitialPosition = 0;
  float lastTick_ = 0;
  bool started_ = false, rising_ = false;
};
