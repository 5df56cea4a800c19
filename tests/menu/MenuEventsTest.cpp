/*
 * Checks the MenuEvents table, whose rows give a name, a builder and optionally a dismiss
 * function. Opening the menu runs the builders with the menu's places, and DismissOne goes through
 * the rows in order until one reports success. The probe builder records into a namespace-level
 * variable, cleared before each test.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "menu/MenuEvents.h"

namespace {

struct Seen {
  int builds = 0;
  MenuEvents::Places places;
};
Seen seen;

void BuildProbe(const MenuEvents::Places& places) {
  ++seen.builds;
  seen.places = places;
  engine::GameObject::Create("ProbeIndicator", places.menu->RightHud->gameObject());
}

class MenuEventsTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    seen = {};
  }
  void TearDown() override {
    // Emptied so that a later test's menu does not build these probe rows.
    MenuEvents::SetTable({});
    MenuFixture::TearDown();
  }
};

TEST_F(MenuEventsTest, EachRowIsBuiltOnceWithTheMenusPlaces) {
  // The row with a null builder must be passed over, so the count stays at 1.
  static const MenuEvents::Row rows[] = {{"Probe", BuildProbe}, {"NoBuilder", nullptr}};
  MenuEvents::SetTable(rows);
  OpenMenu();
  EXPECT_EQ(seen.builds, 1);
  ASSERT_NE(seen.places.menu, nullptr);
  EXPECT_NE(seen.places.canvas, nullptr);
  EXPECT_NE(seen.places.eventsPage, nullptr);
  EXPECT_NE(seen.places.ranksPage, nullptr);
  EXPECT_NE(seen.places.roomsPage, nullptr);
  EXPECT_NE(engine::Objects::Find("MenuCanvas/Pages/Content/HomePage/RightHud/ProbeIndicator"), nullptr);
}

TEST_F(MenuEventsTest, AMenuWithoutEventsStillBuilds) {
  MenuEvents::SetTable({});
  OpenMenu();
  EXPECT_EQ(seen.builds, 0);
}

TEST_F(MenuEventsTest, TheBotIsLedPastTheFirstEventThatStandsInTheWay) {
  static int pressedA = 0, pressedB = 0;
  pressedA = pressedB = 0;
  static bool aShows = false;
  // Static initialisers run once per process, so a repeated run needs these assignments.
  aShows = false;
  // While aShows is false, && stops before A's increment, so the first call ends at B; the second
  // ends at A and leaves B at 1.
  static const MenuEvents::Row rows[] = {
      {"A", BuildProbe, [] { return aShows && ++pressedA > 0; }},
      {"B", BuildProbe, [] { return ++pressedB > 0; }},
  };
  MenuEvents::SetTable(rows);
  EXPECT_TRUE(MenuEvents::DismissOne());
  EXPECT_EQ(pressedA, 0);
  EXPECT_EQ(pressedB, 1);
  aShows = true;
  EXPECT_TRUE(MenuEvents::DismissOne());
  EXPECT_EQ(pressedA, 1);
  EXPECT_EQ(pressedB, 1);
  MenuEvents::SetTable({});
  EXPECT_FALSE(MenuEvents::DismissOne());
}

}  // namespace
