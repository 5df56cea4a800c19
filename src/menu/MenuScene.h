#pragma once

// The menu scene "Menu", built in code from the menu's widgets and style: the top bar with the
// lives and coins, five pages in a paged view (shop, rooms, home with the play button,
// leaderboard, events) under the bottom bar of tabs, the effect layer with the flight
// templates and red messages, and the menu's pop-ups.
class MenuScene {
 public:
  static constexpr const char* kCanvas = "MenuCanvas";
  static constexpr const char* kPlayButton = "MenuCanvas/Pages/Content/HomePage/PlayHolder/PlayButton";
  static constexpr const char* kTabBar = "MenuCanvas/BottomBar";
  static constexpr const char* kPageContent = "MenuCanvas/Pages/Content";
  static constexpr const char* kLivesText = "MenuCanvas/TopBar/LivesLabel/Count";
  static constexpr const char* kCoinsText = "MenuCanvas/TopBar/CoinsLabel/Count";
  static constexpr const char* kSettingsPopup = "MenuSettings";
  static constexpr const char* kChestBurst = "ChestOpenBurst";  // the particle template of a chest opening
  static constexpr const char* kSettingsButton = "MenuCanvas/TopBar/SettingsButton";
  static constexpr const char* kDeveloperPanel = "MenuCanvas/DeveloperPanel";
  static constexpr const char* kDeveloperButton = "MenuCanvas/Pages/Content/HomePage/DeveloperButton";
  static constexpr int kStartPage = 2;  // home

  // The path of the tab button of page (0..4).
  static const char* TabPath(int page);
  // The object of page (0..4) in the paged view.
  static const char* PageName(int page);

  static void Build();
};
