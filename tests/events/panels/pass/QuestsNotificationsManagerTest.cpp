/*
 * Drives the weekly quest toasts and the in-level reminder through real scenes and stored
 * preferences. Each test opens the quests menu first, so the week's quests exist, and may then
 * load a level, where another manager registers itself. Progress is usually written just short of
 * a target and then raised through QuestsUtils::AddWeeklyQuestValue, whose crossing of the target
 * is what the manager reacts to. Whether a quest has had its toast is kept in preferences, so that
 * state outlives the scene.
 */
#include <gtest/gtest.h>

#include "QuestsFixture.h"
#include "engine/present/ui/RectTransform.h"
#include "events/panels/pass/QuestNotificationController.h"

namespace {

using engine::Prefs;

class QuestsNotificationsManagerTest : public QuestsFixture {
 protected:
  // The weeks started in the menu at `level`, then the player on `playing`.
  void StartWeeks(int level = 10) {
    AtLevel(level);
    OpenQuests();
  }
  // Call StartWeeks first, as this only changes the level and the scene. The recorded SDK calls
  // are cleared last, so event counts taken afterwards cover the level alone.
  void OpenLevel(int playing) {
    AtLevel(playing);
    engine::Scenes::LoadAsync(GameScenes::kLevelScene);
    Step(3);
    ASSERT_TRUE(InLevel());
    sdk->ClearCalls();
  }
  static QuestsNotificationsManager* toasts() { return QuestsNotificationsManager::Registered(); }
  // Writes the stored progress directly, without AddWeeklyQuestValue, so preparing a quest raises
  // no toast or event of its own.
  static void SetProgress(int id, int value) { Prefs::SetInt(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, id), value); }
  static bool Toasted(int id) { return Prefs::GetInt(QuestsUtils::Key(QuestsUtils::QUEST_NOTIFICATION, id), 0) == 1; }
  static std::string ToastLabel(engine::GameObject* toast) {
    return toast->GetComponent<QuestNotificationController>()->QuestProgressText->text();
  }
  static float Y(engine::GameObject* go) { return engine::RectTransform::Of(go)->anchoredPosition().y; }
};

TEST_F(QuestsNotificationsManagerTest, ReachingTheTargetShowsOneToastAndPassingItNone) {
  StartWeeks();
  ASSERT_NE(toasts(), nullptr);
  EXPECT_TRUE(toasts()->IsMenuScene);
  ASSERT_EQ(Target(1), 10);
  // At 9 of 10, the next single point lands exactly on the target.
  SetProgress(1, 9);
  sdk->ClearCalls();
  QuestsUtils::AddWeeklyQuestValue(1, 1);
  ASSERT_EQ(toasts()->Toasts().size(), 1u);
  EXPECT_EQ(ToastLabel(toasts()->Toasts()[0]), "10/10");
  EXPECT_TRUE(Toasted(1));
  // A completion in the menu is reported.
  ASSERT_EQ(Events("weekly_quest_completed"), 1);
  EXPECT_EQ(EventProperties("weekly_quest_completed")[0].value("quest_id", -1), 1);
  EXPECT_EQ(EventProperties("weekly_quest_completed")[0].value("current_level", -1), 10);
  // This takes the quest past its target, to 11 of 10. The toast and the event belong to the
  // crossing, so both counts must stay at one.
  QuestsUtils::AddWeeklyQuestValue(1, 1);
  EXPECT_EQ(toasts()->Toasts().size(), 1u);
  EXPECT_EQ(Events("weekly_quest_completed"), 1);
  // The toast goes by itself.
  StepSeconds(QuestNotificationController::kShowTime + 0.1);
  EXPECT_TRUE(toasts()->Toasts().empty());
  EXPECT_EQ(toasts()->NotificationCount, 0);
}

TEST_F(QuestsNotificationsManagerTest, TwoCompletionsInALevelStackTheSecondToastSilently) {
  StartWeeks();
  OpenLevel(10);
  ASSERT_NE(toasts(), nullptr);
  EXPECT_FALSE(toasts()->IsMenuScene);
  SetProgress(0, Target(0) - 1);
  SetProgress(1, Target(1) - 1);
  // Pulses are compared with a baseline, because the counter may already have moved before this
  // point.
  const int pulses = engine::Haptics::PulseCount();
  QuestsUtils::AddWeeklyQuestValue(0, 1);
  QuestsUtils::AddWeeklyQuestValue(1, 1);
  const std::vector<engine::GameObject*> shown = toasts()->Toasts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[0]->activeInHierarchy());
  EXPECT_EQ(Y(shown[0]), QuestsNotificationsManager::kToastPlace.y);
  // The second toast hangs one stack span below the first, so the two don't cover each other.
  EXPECT_EQ(Y(shown[1]), QuestsNotificationsManager::kToastPlace.y - QuestsNotificationsManager::NOTIFICATION_STACK_SPAN);
  EXPECT_EQ(engine::Haptics::PulseCount(), pulses + 1);  // only the first
  EXPECT_EQ(Events("weekly_quest_completed"), 0);          // no quests manager in a level
}

TEST_F(QuestsNotificationsManagerTest, TheLevelsReminderNamesTheQuestClosestToDone) {
  StartWeeks();
  SetProgress(1, 3);          // 3/10
  // A finished quest has the highest share of all, yet the reminder must pass over it and name
  // quest 1 at 3/10.
  SetProgress(2, Target(2));  // done
  OpenLevel(10);
  ASSERT_NE(toasts(), nullptr);
  EXPECT_TRUE(toasts()->QuestReminder->activeSelf());
  EXPECT_EQ(toasts()->QuestReminderText->text(), Quest::WeeklyText(1));
  StepSeconds(QuestsNotificationsManager::kReminderTime + 0.1);
  EXPECT_FALSE(toasts()->QuestReminder->activeSelf());
}

TEST_F(QuestsNotificationsManagerTest, NoReminderOnceEveryQuestIsDoneNorInTheMenu) {
  StartWeeks();
  EXPECT_FALSE(toasts()->QuestReminder->activeSelf());  // the menu shows none
  for (int id = 0; id < 6; ++id) SetProgress(id, Target(id));
  OpenLevel(10);
  EXPECT_FALSE(toasts()->QuestReminder->activeSelf());
}

TEST_F(QuestsNotificationsManagerTest, OnAnExclusionLevelNothingShowsAndTheQuestGetsNoToastLater) {
  StartWeeks();
  SetProgress(1, 9);
  OpenLevel(12);
  QuestsNotificationsManager* hidden = toasts();
  // The manager still registers here although its object is inactive, so reports reach it and can
  // be marked as handled.
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->gameObject()->activeSelf());
  EXPECT_FALSE(hidden->QuestReminder->activeInHierarchy());
  const int pulses = engine::Haptics::PulseCount();
  QuestsUtils::AddWeeklyQuestValue(1, 1);
  // The quest is marked as toasted even though nothing was visible. That stored mark is what keeps
  // it quiet on level 13 below.
  EXPECT_TRUE(Toasted(1));
  // An empty list passes too: the rule is only that no toast is visible.
  for (engine::GameObject* toast : hidden->Toasts()) EXPECT_FALSE(toast->activeInHierarchy());
  EXPECT_EQ(hidden->NotificationCount, 0);
  EXPECT_EQ(engine::Haptics::PulseCount(), pulses);
  // Later that week, on another level, the quest stays quiet.
  AtLevel(13);
  OpenQuests();
  QuestsUtils::AddWeeklyQuestValue(1, 1);
  EXPECT_TRUE(toasts()->Toasts().empty());
}

TEST_F(QuestsNotificationsManagerTest, BelowTheStartLevelNoManagerTakesTheReports) {
  AtLevel(3);
  OpenQuests();
  // The quests menu was opened, but below the start level nothing registers, so callers of
  // Registered() must expect null.
  EXPECT_EQ(toasts(), nullptr);
}

}  // namespace
