/*
 * Checks how the digging counter picks the next template and moves on after a win, and that a
 * random draw reaches each template from 2 to 20.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/util/Random.h"
#include "minigames/dig/DigGameGoal.h"

namespace {

TEST(DigGameGoal, TheTemplateAndTheCountAfterAWin) {
  struct Row {
    int n, index;  // index 0: random 2..20
    int after;
  };
  // Counter 19 plays template 20 and becomes 20; from 20 the template is random and a win sets 10.
  for (const Row& row : {Row{0, 1, 1}, Row{1, 2, 2}, Row{19, 20, 20}, Row{20, 0, 10}, Row{10, 11, 11}, Row{-1, 0, 0}}) {
    EXPECT_EQ(DigGameGoal::ChooseLevel(row.n), row.index) << "n = " << row.n;
    EXPECT_EQ(DigGameGoal::CounterAfterWin(row.n), row.after) << "n = " << row.n;
  }
}

TEST(DigGameGoal, ARandomTemplateIsOneOfTwoToTwenty) {
  engine::Random::InitState(5);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(DigGameGoal::Draw(DigGameGoal::ChooseLevel(20)));
  EXPECT_EQ(*seen.begin(), 2);
  EXPECT_EQ(*seen.rbegin(), 20);
  EXPECT_EQ(seen.size(), 19u);
  EXPECT_EQ(DigGameGoal::Draw(7), 7);
}

}  // namespace
