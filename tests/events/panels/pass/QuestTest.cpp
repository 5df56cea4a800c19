/*
 * Checks that the shipped weekly quests have ids equal to their positions, which lets other code
 * index the list by id, and that unreadable lists come back empty.
 */
#include <gtest/gtest.h>

#include "events/panels/pass/Quest.h"

namespace {

TEST(Quest, TheShippedWeeklyListHoldsFifteenQuestsWithTargets) {
  const std::vector<Quest>& list = Quest::WeeklyQuests();
  ASSERT_EQ(list.size(), 15u);
  for (size_t id = 0; id < list.size(); ++id) {
    EXPECT_EQ(list[id].Id, static_cast<int>(id));
    EXPECT_GE(list[id].MaxProgress, 1) << id;
  }
  // A loss spares a streak of 10 or more: exactly the completed quest survives it.
  EXPECT_EQ(list[6].MaxProgress, 10);
}

TEST(Quest, AListThatCannotBeReadIsEmptyAndATargetBelowOneIsRaised) {
  EXPECT_TRUE(Quest::ReadList("not json", "broken").empty());
  EXPECT_TRUE(Quest::ReadList("{\"quests\": 3}", "wrong shape").empty());
  // The second quest has no target at all, and it is raised to 1 just like the zero.
  const std::vector<Quest> list = Quest::ReadList("{\"quests\": [{\"Id\": 0, \"MaxProgress\": 0}, {\"Id\": 1}]}", "test");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].MaxProgress, 1);
  EXPECT_EQ(list[1].MaxProgress, 1);
}

}  // namespace
