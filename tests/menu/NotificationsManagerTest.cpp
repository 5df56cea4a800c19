/*
 * Follows notification requests from the manager to the layer that schedules them, within one
 * launch and across two. The manager holds requests until the layer is ready and then hands them
 * over in the order they came. Nothing is scheduled unless the stored switch is 1, and an id that
 * is still pending is not scheduled again. Tests put preferences and files in place first, then
 * make the manager, call Initialize and step until the layer reports ready.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "menu/NotificationsManager.h"
#include "menu/NotificationsUtils.h"
#include "support/EngineTest.h"

using engine::DateTime;
using engine::GameObject;
using engine::TimeSpan;

namespace {

class NotificationsManagerTest : public EngineTest {
 protected:
  NotificationsManager* Make() {
    GameObject* go = GameObject::Create("NotificationsManager");
    auto* manager = go->AddComponent<NotificationsManager>();
    manager->GameNotificationsManager = go->AddComponent<GameNotificationsManager>();
    Step();
    return manager;
  }
  // A launch as the start-up makes it: the manager, then the layer started after the configuration.
  NotificationsManager* Launch() {
    NotificationsManager* manager = Make();
    manager->Initialize();
    // The layer is not yet ready when Initialize returns; after these two frames requests go
    // straight through to it.
    Step(2);
    return manager;
  }
  void SwitchOn() { engine::Prefs::SetInt(NotificationsManager::kNotificationsEnabled, 1); }
  static std::vector<int> Ids(const std::vector<GameNotification>& list) {
    std::vector<int> ids;
    for (const GameNotification& n : list) ids.push_back(n.id.value_or(-1));
    return ids;
  }
  static double HoursFrom(DateTime start, const GameNotification& n) {
    // The cast comes before the division so that parts of an hour survive: 90 minutes give 1.5.
    // The notification must have a delivery time.
    return static_cast<double>(n.deliveryTime->Ticks() - start.Ticks()) / TimeSpan::TicksPerHour;
  }
};

TEST_F(NotificationsManagerTest, InitializeMakesTheBufferAndStartsTheLayerWithTheOneChannel) {
  NotificationsManager* manager = Make();
  EXPECT_FALSE(manager->NotificationsBuffer.has_value());
  GameNotificationsManager& layer = *manager->GameNotificationsManager;
  EXPECT_FALSE(layer.InitializeStarted());

  manager->Initialize();
  ASSERT_TRUE(manager->NotificationsBuffer.has_value());
  EXPECT_TRUE(manager->NotificationsBuffer->empty());
  ASSERT_EQ(layer.Channels().size(), 1u);
  EXPECT_EQ(layer.Channels()[0].id, "main_channel");
  EXPECT_EQ(layer.Channels()[0].name, "Default Game Channel");
  EXPECT_EQ(layer.Channels()[0].description, "Generic notifications");
  EXPECT_FALSE(layer.Initialized());  // the layer reports readiness later
  Step(2);
  EXPECT_TRUE(layer.Initialized());
}

TEST_F(NotificationsManagerTest, TheSwitchIsReadFromThePreferencesAndOnlyOneMeansOn) {
  struct Row {
    const char* name;
    int stored;  // -1: missing
    bool on;
  } rows[] = {{"missing", -1, false}, {"one", 1, true}, {"zero", 0, false}, {"two", 2, false}};
  // The row without a stored value has to come first: preferences outlast Restart, so once another
  // row has written the key it is no longer missing.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Restart();
    if (row.stored >= 0) engine::Prefs::SetInt(NotificationsManager::kNotificationsEnabled, row.stored);
    EXPECT_EQ(Make()->IsNotificationsEnabled(), row.on);
  }
}

TEST_F(NotificationsManagerTest, TheManagerIsKeptAcrossSceneLoads) {
  engine::Scenes::Register("NotificationsNext", [] {});
  // Held by a Ref because a plain pointer would still be non-null after its object was destroyed
  // and would prove nothing after the load.
  engine::Ref<NotificationsManager> manager = Make();
  engine::Scenes::LoadAsync("NotificationsNext");
  Step(2);
  ASSERT_EQ(engine::Scenes::ActiveName(), "NotificationsNext");
  EXPECT_TRUE(manager);
}

TEST_F(NotificationsManagerTest, WithoutALayerInitializeIsLogged) {
  auto* manager = GameObject::Create("NotificationsManager")->AddComponent<NotificationsManager>();
  Step();
  manager->Initialize();
  EXPECT_TRUE(manager->NotificationsBuffer.has_value());
  EXPECT_TRUE(engine::Log::Contains("no notification layer"));
}

TEST_F(NotificationsManagerTest, AFreshInstallSchedulesNothingAtAll) {
  NotificationsManager* manager = Launch();
  // Runs past the 0.1 s at which the periodic notices are requested, so the empty log covers them
  // too.
  StepSeconds(0.5);
  manager->CreateNotification(NotificationsUtils::BLITZ_BATTLE_START_NOTIFICATION_ID, "t", "b", TimeSpan::FromHours(1));
  manager->AskAuthorization();
  Step(3);
  EXPECT_TRUE(manager->GameNotificationsManager->ScheduledLog().empty());
  EXPECT_FALSE(manager->IsNotificationsEnabled()) << "asking for permission does not switch them on";
  EXPECT_FALSE(engine::Prefs::HasKey(NotificationsManager::kNotificationsEnabled));
}

TEST_F(NotificationsManagerTest, SwitchedOnTheFourReengagementNoticesKeepTheirFirstTimes) {
  SwitchOn();
  const DateTime day0 = engine::DeviceClock::Now();
  NotificationsManager* manager = Launch();
  StepSeconds(0.2);  // requested 0.1 s after the manager starts
  const auto& first = manager->GameNotificationsManager->ScheduledLog();
  ASSERT_EQ(Ids(first), (std::vector<int>{0, 1, 2, 3}));
  // One, three, seven and fourteen days after the launch, for ids 0 to 3 in turn.
  const double hours[] = {24, 72, 168, 336};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(HoursFrom(day0, first[i]), hours[i], 0.01) << i;
  for (const PendingNotification& p : manager->GameNotificationsManager->PendingNotifications()) {
    EXPECT_TRUE(p.reschedule);
  }

  // Day 2: the 24 h notice has been delivered; the others are still pending and stay put.
  Restart();
  // Advance counts in units a hundred times finer than a tick, hence the factor. The clock then
  // stands 48 h after day0, past the 24 h notice and short of the 72 h one.
  engine::DeviceClock::Advance(TimeSpan::FromDays(2).Ticks() * 100);
  manager = Launch();
  StepSeconds(0.2);
  // The switch and the pending list outlast the restart. Ids 1, 2 and 3 are still pending, so
  // their new requests are dropped and just 0 is scheduled.
  EXPECT_EQ(Ids(manager->GameNotificationsManager->ScheduledLog()), (std::vector<int>{0}));
  std::vector<double> pendingHours;
  for (const PendingNotification& p : manager->GameNotificationsManager->PendingNotifications()) {
    pendingHours.push_back(HoursFrom(day0, p.notification));
  }
  // Three kept and one new. The renewed notice stands last because it is added after those read
  // back, though at 72 h it is due together with the first.
  ASSERT_EQ(pendingHours.size(), 4u);
  EXPECT_NEAR(pendingHours[0], 72, 0.01);
  EXPECT_NEAR(pendingHours[1], 168, 0.01);
  EXPECT_NEAR(pendingHours[2], 336, 0.01);
  EXPECT_NEAR(pendingHours[3], 48 + 24, 0.01) << "the delivered one is scheduled again";
}

TEST_F(NotificationsManagerTest, RequestsInOneFrameReachTheLayerInOrderAndAPendingIdIsDropped) {
  SwitchOn();
  NotificationsManager* manager = Launch();
  StepSeconds(0.2);
  // A reference, so it grows as the layer schedules; the size taken next marks where this test's
  // own entries begin.
  const auto& log = manager->GameNotificationsManager->ScheduledLog();
  const size_t periodic = log.size();
  for (int id : {11, 13, 4, 16, 18}) manager->CreateNotification(id, "t", "b", TimeSpan::FromHours(2));
  EXPECT_EQ(log.size(), periodic + 5) << "handed over in the same frame";
  EXPECT_EQ(Ids({log.begin() + static_cast<long>(periodic), log.end()}), (std::vector<int>{11, 13, 4, 16, 18}));
  // Id 13 is still pending from the loop, so this request adds nothing, and the buffer must not
  // keep it for later either.
  manager->CreateNotification(13, "other", "other", TimeSpan::FromHours(5));
  Step(2);
  EXPECT_EQ(log.size(), periodic + 5);
  EXPECT_TRUE(manager->NotificationsBuffer->empty());
}

TEST_F(NotificationsManagerTest, TwoFeaturesAskingForIdSevenOnlyTheFirstReachesTheDevice) {
  SwitchOn();
  NotificationsManager* manager = Launch();
  manager->CreateNotification(NotificationsUtils::ROCKET_RUSH_REMINDER_NOTIFICATION_ID, "RR", "RR body",
                              TimeSpan::FromHours(3));
  // Asks for an earlier time than the first request, 1 h against 3 h, and still loses: the order
  // of asking decides.
  manager->CreateNotification(NotificationsUtils::ROCKET_RUSH_REMINDER_NOTIFICATION_ID, "Leagues", "Leagues body",
                              TimeSpan::FromHours(1));
  Step(2);
  int sevens = 0;
  for (const GameNotification& n : manager->GameNotificationsManager->ScheduledLog()) {
    if (n.id == 7) {
      ++sevens;
      EXPECT_EQ(n.title, "RR");
    }
  }
  EXPECT_EQ(sevens, 1);
}

TEST_F(NotificationsManagerTest, ARequestBeforeTheLayerIsReadyKeepsItsDeliveryTime) {
  SwitchOn();
  NotificationsManager* manager = Make();
  // Delivery is measured from this moment. If it were worked out at the handover, the 1 s wait
  // alone would add 1/3600 = 0.00028 h, far beyond the tolerance of 1e-6 h.
  const DateTime asked = engine::DeviceClock::Now();
  manager->CreateNotification(NotificationsUtils::LIVES_FULL_NOTIFICATION_ID, "Lives", "Full", TimeSpan::FromHours(2));
  StepSeconds(1);
  EXPECT_TRUE(manager->GameNotificationsManager->ScheduledLog().empty()) << "waits for the layer";
  manager->Initialize();
  Step(3);
  const auto& log = manager->GameNotificationsManager->ScheduledLog();
  ASSERT_FALSE(log.empty());
  // Stands ahead of the periodic notices, which were requested during the wait, so the handover
  // keeps the order of asking.
  EXPECT_EQ(log[0].id, NotificationsUtils::LIVES_FULL_NOTIFICATION_ID);
  EXPECT_NEAR(HoursFrom(asked, log[0]), 2, 1e-6);
}

TEST_F(NotificationsManagerTest, TheSwitchIsStoredAndSchedulesNothingByItself) {
  NotificationsManager* manager = Launch();
  StepSeconds(0.2);  // past the launch's periodic notices
  // The switch was off when the periodic notices were due, and turning it on afterwards does not
  // bring them back.
  manager->ToggleNotifications(true);
  EXPECT_EQ(engine::Prefs::GetInt(NotificationsManager::kNotificationsEnabled), 1);
  Step(3);
  EXPECT_TRUE(manager->GameNotificationsManager->ScheduledLog().empty());
  manager->ToggleNotifications(false);
  EXPECT_EQ(engine::Prefs::GetInt(NotificationsManager::kNotificationsEnabled), 0);
}

TEST_F(NotificationsManagerTest, ADamagedPendingFileStartsEmptyWithALogLine) {
  // Written before the launch, so that the layer meets the damaged file when it starts.
  engine::DataFolder::WriteAllText(GameNotificationsManager::kPendingFile, "{not json");
  NotificationsManager* manager = Launch();
  EXPECT_TRUE(manager->GameNotificationsManager->PendingNotifications().empty());
  EXPECT_TRUE(engine::Log::Contains("could not be read"));
}

}  // namespace
