/*
 * Runs the weekly quests in the menu with a settable device date and follows them from the first
 * enabling through week changes to the claims of the two reward bundles. Tests write quest
 * progress straight into the prefs with Complete, call UpdateQuests to refresh the panel, and then
 * claim by button or by method. The stored start time is the base of all week arithmetic, so
 * moving the clock with AtDay decides which list is current. Claims are also tried after restarts
 * and from kill points, where a bundle must be paid exactly once.
 */
#include <gtest/gtest.h>

#include <set>

#include "QuestsFixture.h"
#include "data/TimerUtils.h"
#include "engine/util/Random.h"
#include "menu/BotBanner.h"
#include "menu/CollectionRewardVisualizer.h"
#include "engine/present/ui/RectTransform.h"

namespace {

using engine::Prefs;

class QuestsManagerTest : public QuestsFixture {};

TEST_F(QuestsManagerTest, FirstEnablingAtLevelFourStartsWeekZero) {
  AtLevel(4);
  OpenQuests();
  ASSERT_NE(quests(), nullptr);
  EXPECT_TRUE(quests()->IsFeatureActive);
  // The default of -5 cannot pass for a real week here, so a missing key would fail the check as
  // well.
  EXPECT_EQ(Prefs::GetInt(QuestsManager::kCurrentWeekIndex, -5), 0);
  // Normalised by the replacement pass.
  EXPECT_EQ(Prefs::GetString(QuestsUtils::CURRENT_QUESTS), "0-1-2-3-4-5-");
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(rows[static_cast<size_t>(k)], Quest::WeeklyText(k) + " 0/" + std::to_string(Target(k)));
  }
  EXPECT_EQ(quests()->ProgressSlider->value(), 0);
  EXPECT_TRUE(Shown(quests()->NotificationBud));
  EXPECT_FALSE(Shown(quests()->UnclaimedQuestsBud));
  EXPECT_FALSE(Shown(quests()->LockedParent));
  // The start is stored at the moment of enabling, a few frames after kStart, hence a limit
  // instead of an exact match.
  EXPECT_LT(StartAfterKStart().TotalSeconds(), 1);
}

TEST_F(QuestsManagerTest, BelowTheStartLevelOnlyTheLockedTextShowsAndNothingIsStored) {
  AtLevel(3);
  OpenQuests();
  ASSERT_NE(quests(), nullptr);
  EXPECT_FALSE(quests()->IsFeatureActive);
  EXPECT_TRUE(Shown(quests()->LockedParent));
  EXPECT_FALSE(Shown(quests()->ContentParent));
  EXPECT_EQ(quests()->LockedBubbleText->text(), "Quests open at level 4");
  // Had a start time been stored already, the weeks would run on while the player is still locked
  // out, and week 0 could be over before level 4.
  for (const char* key : {QuestsManager::kQuestsStartTime, QuestsManager::kCurrentWeekIndex, QuestsManager::kRewardsClaimed,
                          QuestsUtils::CURRENT_QUESTS, "QUEST_PROGRESS_0"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
}

TEST_F(QuestsManagerTest, DaySevenStartsWeekOneWithProgressAndClaimsCleared) {
  AtLevel(10);
  OpenQuests();
  for (int id : {0, 1, 2}) Complete(id);
  quests()->ClaimRewards();
  ASSERT_EQ(Prefs::GetInt(QuestsManager::kRewardsClaimed), 1);
  // Marks quest 0 as notified, to show that a new week clears this flag together with the
  // progress.
  Prefs::SetInt(QuestsUtils::Key(QuestsUtils::QUEST_NOTIFICATION, 0), 1);
  // The extra hundredth of a day, about 14 minutes, covers the few frames between kStart and the
  // stored start.
  AtDay(7.01);
  OpenQuests();
  EXPECT_EQ(Prefs::GetInt(QuestsManager::kCurrentWeekIndex), 1);
  EXPECT_EQ(Prefs::GetString(QuestsUtils::CURRENT_QUESTS), "6-7-8-9-10-11-");
  for (int id = 0; id < 15; ++id) {
    EXPECT_EQ(Progress(id), 0) << id;
    // The default of 9 tells a stored 0 from a missing key: the new week must write the zeros.
    EXPECT_EQ(Prefs::GetInt(QuestsUtils::Key(QuestsUtils::QUEST_NOTIFICATION, id), 9), 0) << id;
  }
  EXPECT_EQ(Prefs::GetInt(QuestsManager::kRewardsClaimed, 9), 0);
  EXPECT_EQ(Prefs::GetInt(QuestsManager::kRewardsGoldClaimed, 9), 0);
  EXPECT_TRUE(Shown(quests()->RewardsGiftTop));
}

TEST_F(QuestsManagerTest, LaterWeeksDrawSixDistinctQuestsAndNeverTheExcludedOnes) {
  AtLevel(10);
  OpenQuests();
  // 14.5 days are two full weeks and a half day, which is week 2, the first week after the two
  // fixed lists.
  AtDay(14.5);
  std::set<int> seen;
  for (int seed = 1; seed <= 200; ++seed) {
    engine::Random::InitState(seed);
    // A week index that differs from the date's makes the next call treat the week as new and draw
    // again, so one menu serves all 200 seeds.
    quests()->CurrentWeekIndex = -1;
    quests()->CheckAndGenerateWeeklyQuests();
    EXPECT_EQ(quests()->CurrentWeekIndex, 2);
    const std::vector<int> ids = QuestsUtils::GetCurrentWeeklyQuests();
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 6u);
    for (int id : ids) {
      EXPECT_GE(id, 0);
      // Ids 12 to 14 exist in the list of fifteen but must not be drawn, which leaves twelve
      // candidates for six places.
      EXPECT_LE(id, 11);
      seen.insert(id);
    }
  }
  EXPECT_EQ(seen.size(), 12u);  // every allowed quest comes up
}

TEST_F(QuestsManagerTest, AClockSetBackBeforeTheStartFollowsTheWeekRule) {
  AtLevel(10);
  OpenQuests();
  Prefs::SetInt(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, 0), 2);
  // Three days back is still week 0 (whole days counted toward zero): nothing changes.
  AtDay(-3);
  OpenQuests();
  EXPECT_EQ(Prefs::GetInt(QuestsManager::kCurrentWeekIndex), 0);
  EXPECT_EQ(Progress(0), 2);
  // Eight days back is week -1: a drawn list, the progress cleared, the start kept.
  AtDay(-8);
  OpenQuests();
  EXPECT_EQ(Prefs::GetInt(QuestsManager::kCurrentWeekIndex), -1);
  EXPECT_EQ(QuestsUtils::GetCurrentWeeklyQuests().size(), 6u);
  EXPECT_EQ(Progress(0), 0);
  // Resetting the start to the wrong clock would shift all later weeks, so it must still be the
  // first one when the date returns.
  EXPECT_LT(StartAfterKStart().TotalSeconds(), 1);
  // Back to the real date: week 0 again, its fixed list.
  AtDay(1);
  OpenQuests();
  EXPECT_EQ(Prefs::GetString(QuestsUtils::CURRENT_QUESTS), "0-1-2-3-4-5-");
}

TEST_F(QuestsManagerTest, AWeekThatTurnsWhileTheMenuIsOpenShowsTheNewList) {
  AtLevel(10);
  AtDay(-7);  // nothing stored yet: the weeks start a week before kStart
  OpenQuests();
  ASSERT_EQ(quests()->CurrentWeekIndex, 0);
  Prefs::SetInt(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, 0), 3);
  // About 86 seconds past the full week, enough to cover the frames between setting the clock and
  // storing the start. The menu is not opened again, so the running manager has to notice the
  // change itself.
  AtDay(0.001);  // the seventh day has begun
  StepSeconds(1.5);
  EXPECT_EQ(quests()->CurrentWeekIndex, 1);
  EXPECT_EQ(Progress(0), 0);
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], Quest::WeeklyText(6) + " 0/" + std::to_string(Target(6)));
}

TEST_F(QuestsManagerTest, ThreeCompletedQuestsPayTheFirstBundleOnce) {
  AtLevel(10);
  OpenQuests();
  Complete(0);
  Complete(1);
  quests()->UpdateQuests();
  EXPECT_FALSE(quests()->RewardsButton->interactable());
  const int coins = economy->GetCoins(), bombs = economy->GetBoom(), rockets = economy->GetRocket();
  // Called directly, past the disabled button, so the refusal has to come from the method's own
  // count of completed quests.
  quests()->ClaimRewards();  // two of three: refused
  EXPECT_EQ(economy->GetCoins(), coins);
  Complete(2);
  quests()->UpdateQuests();
  // Three of six quests bring the slider to 4, half of its full 8.
  EXPECT_EQ(quests()->ProgressSlider->value(), 4);
  EXPECT_TRUE(Shown(quests()->RewardsGlow));
  EXPECT_TRUE(Shown(quests()->RewardsClaimBubble));
  EXPECT_TRUE(Shown(quests()->UnclaimedQuestsBud));
  EXPECT_EQ(quests()->UnclaimedQuestsText->text(), "1");
  ASSERT_TRUE(quests()->RewardsButton->interactable());
  EXPECT_FALSE(quests()->RewardsGoldButton->interactable());
  // Earlier calls are dropped so that the event counts below belong to this claim alone.
  sdk->ClearCalls();
  quests()->RewardsButton->onClick.Invoke();
  StepSeconds(1);
  EXPECT_EQ(economy->GetCoins(), coins + 100);
  EXPECT_EQ(economy->GetBoom(), bombs + 1);
  EXPECT_EQ(economy->GetRocket(), rockets + 1);
  EXPECT_EQ(Prefs::GetInt(QuestsManager::kRewardsClaimed), 1);
  EXPECT_TRUE(Shown(quests()->RewardsCheckmark));
  EXPECT_FALSE(Shown(quests()->UnclaimedQuestsBud));
  EXPECT_FALSE(quests()->RewardsButton->interactable());
  EXPECT_EQ(Events("quests_reward_collected"), 1);
  EXPECT_EQ(EventProperties("quests_reward_collected")[0].value("current_level", 0), 10);
  // A second press pays nothing.
  quests()->RewardsButton->onClick.Invoke();
  // Tries the method as well as the button, since a disabled button proves nothing about a direct
  // call.
  quests()->ClaimRewards();
  StepSeconds(1);
  EXPECT_EQ(economy->GetCoins(), coins + 100);
  EXPECT_EQ(Events("quests_reward_collected"), 1);
}

TEST_F(QuestsManagerTest, SixCompletedQuestsFillTheSliderAndOweBothBundles) {
  AtLevel(10);
  OpenQuests();
  for (int id = 0; id < 6; ++id) Complete(id);
  quests()->UpdateQuests();
  EXPECT_EQ(quests()->ProgressSlider->value(), 8);
  EXPECT_EQ(quests()->UnclaimedQuestsText->text(), "2");
  const int coins = economy->GetCoins();
  // The gold bundle is claimed while the first is still open: the two do not depend on each other,
  // and the count of unclaimed bundles falls from 2 to 1.
  quests()->ClaimGoldRewards();
  EXPECT_EQ(economy->GetCoins(), coins + 300);
  EXPECT_EQ(Events("quests_gold_reward_collected"), 1);
  EXPECT_EQ(quests()->UnclaimedQuestsText->text(), "1");
  EXPECT_EQ(quests()->ProgressSlider->value(), 8);
}

TEST_F(QuestsManagerTest, AClaimStaysClaimedAcrossARestart) {
  AtLevel(10);
  OpenQuests();
  for (int id = 0; id < 3; ++id) Complete(id);
  quests()->ClaimRewards();
  const int coins = economy->GetCoins();
  engine::Prefs::Save();
  Restart();
  StartServices();
  OpenQuests();
  EXPECT_TRUE(quests()->RewardsClaimed);
  EXPECT_TRUE(Shown(quests()->RewardsCheckmark));
  // Quests 0 to 2 are still complete after the restart, so it is the stored claim alone that
  // refuses this second payment.
  quests()->ClaimRewards();
  EXPECT_EQ(economy->GetCoins(), coins);
}

TEST_F(QuestsManagerTest, AKillAtAnyStepOfAClaimPaysItExactlyOnce) {
  AtLevel(10);
  OpenQuests();
  for (int id = 0; id < 3; ++id) Complete(id);
  engine::Prefs::Save();
  const int coins = economy->GetCoins(), bombs = economy->GetBoom();
  auto disks = KillPoints([&] { quests()->ClaimRewards(); });
  ASSERT_GE(disks.size(), 2u);
  for (size_t i = 0; i < disks.size(); ++i) {
    // No claim is pressed before the balance is checked. The restart itself has to complete the
    // payment from what the saved state holds.
    RestartFrom(*disks[i]);
    StepSeconds(0.5);
    EXPECT_EQ(economy->GetCoins(), coins + 100) << "kill " << i;
    EXPECT_EQ(economy->GetBoom(), bombs + 1) << "kill " << i;
    EXPECT_EQ(Prefs::GetInt(QuestsManager::kRewardsClaimed), 1) << "kill " << i;
    quests()->ClaimRewards();  // the menu after the kill offers it no more
    EXPECT_EQ(economy->GetCoins(), coins + 100) << "kill " << i;
  }
}

TEST_F(QuestsManagerTest, TheFirstVisitOfTheEventsPageHidesTheNewBud) {
  AtLevel(10);
  OpenQuests();
  EXPECT_TRUE(Shown(quests()->NotificationBud));
  BotBanner::Instance()->SetPage(BotBanner::Events + 1);
  StepSeconds(1);
  EXPECT_EQ(Prefs::GetInt(QuestsManager::kHideQuestsNotificationBud), 1);
  EXPECT_FALSE(Shown(quests()->NotificationBud));
}

TEST_F(QuestsManagerTest, ADamagedListShowsNoRowForAnUnknownQuest) {
  AtLevel(10);
  // The start time and week index are stored along with the list, so the manager finds week 0 in
  // progress and keeps the damaged list instead of making a new one.
  Prefs::SetString(QuestsManager::kQuestsStartTime, engine::PrefDate::ToText(kStart));
  Prefs::SetInt(QuestsManager::kCurrentWeekIndex, 0);
  // 99 lies outside the fifteen quests. Its row, the third, is hidden in place and the rows after
  // it do not move up.
  Prefs::SetString(QuestsUtils::CURRENT_QUESTS, "0-1-99-3-4-5");
  OpenQuests();
  EXPECT_EQ(Rows().size(), 5u);
  EXPECT_FALSE(quests()->QuestsControllers[2]->gameObject()->activeSelf());
}

TEST(QuestsBubble, SizeAndRangeFollowTheItemCount) {
  struct Row {
    int items;
    float width, height, range;
  };
  // Half the width plus the range is 416 in each case, such as 188 + 228 for three items and 240 +
  // 176 for four, so a wider bubble may move less and its edge stays within the same limit.
  for (const Row& row : {Row{3, 376, 168, 228}, Row{4, 480, 168, 176}, Row{5, 480, 272, 176}}) {
    EXPECT_EQ(QuestsManager::BubbleWidth(row.items), row.width) << row.items;
    EXPECT_EQ(QuestsManager::BubbleHeight(row.items), row.height) << row.items;
    EXPECT_EQ(QuestsManager::BubbleRange(row.items), row.range) << row.items;
  }
}

TEST_F(QuestsManagerTest, TheBubbleOfTheGoldBundleIsHeldInsideItsRange) {
  AtLevel(10);
  OpenQuests();
  quests()->ShowBubbleParent(1);
  EXPECT_TRUE(Shown(quests()->RewardsBubbleParent));
  EXPECT_EQ(quests()->RewardsBubble->anchoredPosition().x, 176);  // 4 items, the reward further right
  EXPECT_EQ(quests()->RewardsBubble->sizeDelta().x, 480);
  int shown = 0;
  for (auto& cell : quests()->ProgressRewardVisualizers) shown += cell->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 4);
  // The first bundle has three items and its reward sits at the centre, so the bubble stays at 0
  // and takes the narrower width.
  quests()->ShowBubbleParent(0);
  EXPECT_EQ(quests()->RewardsBubble->anchoredPosition().x, 0);
  EXPECT_EQ(quests()->RewardsBubble->sizeDelta().x, 376);
}

TEST_F(QuestsManagerTest, TheWeekTimerReadsDaysAndHours) {
  AtLevel(10);
  OpenQuests();
  // The spare half hour keeps the passing frames from tipping the text over to another hour, and
  // the single-digit hour shows the leading zero.
  AtDay(7 - 2 - 5.5 / 24);  // 2 days 5 hours and a half left
  StepSeconds(1.01);
  EXPECT_EQ(quests()->TimerTexts[0]->text(), "Ends in 2d 05h");
}

}  // namespace
