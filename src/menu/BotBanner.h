#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/present/ui/RectTransform.h"

namespace engine {
class GameObject;
class PagedScrollView;
class Transform;
}  // namespace engine

// The bottom bar of five tabs over the paged view of the menu's pages (0 shop, 1 rooms,
// 2 home, 3 leaderboard, 4 events). It follows the page the player scrolled or tapped to,
// reports it, fills a page the first time it opens and animates the tabs, the page titles and
// the selection marker.
class BotBanner : public SingletonMB<BotBanner> {
 public:
  enum Page { Shop = 0, Rooms = 1, Home = 2, Leaderboard = 3, Events = 4 };
  static constexpr float kTabHeight = 110;
  static constexpr float kTitleRise = 74;
  static constexpr float kMoveTime = 0.5f;
  static constexpr float kTitleFade = 0.1f;

  std::vector<engine::Ref<engine::GameObject>> titles;  // each title's parent is its header
  std::vector<engine::Ref<engine::RectTransform>> trans;  // the tab buttons
  engine::Ref<engine::PagedScrollView> scroll;
  int currentPage = 0;
  engine::Ref<engine::RectTransform> select_;
  engine::Ref<engine::GameObject> shopF;
  float wSelectValue_S = 148;
  float wSelectValue = 250;
  engine::Ref<engine::GameObject> RoomsScrollItems, page3Items, page4Items;
  bool roomActive = false, page3Active = false, page4Active = false;
  // Runs the first time in a menu visit that the events page becomes the current page (the
  // weekly quests set it; it dies with its owner).
  static inline engine::Callback<> eventsPageFocused;
  // Runs every time the leaderboard page becomes the current page (the leagues tab replays the
  // climb there; it dies with its owner).
  static inline engine::Callback<> leaderboardPageFocused;

  // Bound to the tab buttons, counted from 1: glides the view to page value - 1.
  void SetPage(int value);

 protected:
  void Update() override;

 private:
  bool shopShown_ = false;
  void OpenPage(int page);
  void AnimateTitles(int page);
  void AnimateTabs(int page);
};
