#pragma once

#include <span>

namespace engine {
class GameObject;
}
class MenuManager;

// The menu's live events, one row each. The events' menu components and panels sit above the
// menu, so the menu does not know them: their floor hands the menu its table at start
// (`MenuEventsTable`), and the menu scene builds every row once its pages, bars and queue stand.
// A new event adds one row there; the menu scene is not edited.
class MenuEvents {
 public:
  // Where an event may put its parts: the HUD columns are `MenuManager::LeftHud`, `RightHud`
  // and `TopHud`; the Events and Ranks pages hold the event widgets that have a page of their own.
  struct Places {
    engine::GameObject* canvas = nullptr;  // pop-ups and panels go under it
    MenuManager* menu = nullptr;
    engine::GameObject* eventsPage = nullptr;  // content of the Events page
    engine::GameObject* ranksPage = nullptr;   // content of the Ranks (leaderboard) page
    engine::GameObject* roomsPage = nullptr;   // content of the Rooms page
  };
  struct Row {
    const char* name;                     // the event's component, for logs and tests
    void (*build)(const Places& places);  // adds the component, its indicator and its panels
    // The saga bot's way past the event's pop-ups: presses one button of what the event shows
    // (claim, close, continue) and says true, or false when nothing of it stands in the way.
    bool (*dismiss)() = nullptr;
  };

  // Replaces the table (the events' floor calls it at every start; a test may hand its own).
  static void SetTable(std::span<const Row> rows);
  static std::span<const Row> Table();
  // Builds every row, in table order (the menu scene does this).
  static void BuildAll(const Places& places);
  // One press past whichever event pop-up shows first, in table order (the saga bot does this);
  // false when no event stands in the way.
  static bool DismissOne();
};
