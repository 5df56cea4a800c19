#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "events/panels/competitive/LeaderboardBanner.h"
#include "menu/MenuEvents.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine


// The team leaderboard of the Ranks page: a world page and a country page of ten placeholder
// rows each (no team data stands behind them yet), switched by two page buttons.
class TeamLeaderboard : public engine::Component {
 public:
  static constexpr int kRows = 10;
  static constexpr const char* kTeamName = "Team Name";

  // The menu events table's row: the leaderboard under the Ranks page's "Teams" tab.
  static void Build(const MenuEvents::Places& places);

  engine::Ref<engine::GameObject> worldPage, countryPage;
  engine::Ref<engine::Image> button1, button2;
  std::string buttonSelect = "ButtonSelectGreenBox", buttonDeSelect = "ButtonGreyBox";
  engine::Ref<LeaderboardBanner> tempLeaderW, tempLeaderTeam;

  // 1 the world page, 2 the country page; other values do nothing.
  void SwitchPage(int page);
  int page() const { return page_; }
  // The filled rows of a page (1 world, 2 country), from the top.
  const std::vector<engine::Ref<LeaderboardBanner>>& Rows(int page) const { return page == 1 ? world_ : country_; }

 protected:
  void Start() override;

 private:
  int page_ = 0;
  std::vector<engine::Ref<LeaderboardBanner>> world_, country_;
};
