/*
 * Tests the shared machinery of timed contests through a probe manager that keeps its progress in
 * the preferences and counts the callbacks it gets. The machinery asks the probe about its gate,
 * window and progress and tells it when to show panels, while the tests flip those switches and
 * move the device clock. SetUp installs a table with the probe as its only row, so opening a menu
 * builds a new probe, and what must last is kept under the preference keys. A contest is joined,
 * runs to its end date and is then claimed, which lets the next one be offered.
 */
#include "events/panels/competitive/LiveEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/GameObject.h"
#include "engine/time/DeviceClock.h"
#include "menu/MenuEvents.h"
#include "menu/MenuFixture.h"
#include "menu/MenuSequence.h"

namespace {

// A contest of its own kind, on the shared machinery: what a real event's manager adds is only
// its store and its panels.
class ProbeEventManager : public SingletonMB<ProbeEventManager>, public LiveEvent::Host {
 public:
  // Starts afresh with each simulated run, while the plain statics below keep their values across
  // a Restart. The test of one request per run needs both: the flag allows a new request, and the
  // counter goes from 1 to 2.
  static inline engine::ProcessStatic<bool> NotificationsCreated{false};
  static inline bool gate = true;
  static inline bool window = true;
  static inline int notifications = 0;  // in every run
  static inline int startPanels = 0;
  static inline int claimPopups = 0;

  // Filled by position, so the order has to follow the fields of LiveEvent::Keys. The tests read
  // the same names as plain strings.
  static LiveEvent::Keys Keys() {
    return {"ProbeStarted",   "ProbeEnded",     "ProbeStartPanelFirstShown", "HideProbeNotificationBud",
            "ProbeFinished",  "ProbeBubble",    "ProbeStartDate",            "ProbeEndDate",
            "ProbeDeltaHours", "PROBE_ACCUMULATED_PROGRESS"};
  }

  // Created with its manager, so a new menu starts with a step count of 0 and learns of a joined
  // contest from the preferences.
  LiveEvent event{Keys(), *this, *this, NotificationsCreated};
  int flights = 0;

  bool PassesGate() const override { return gate; }
  bool IsWindowRunning() const override { return window; }
  int GetPlayerProgress() const override { return engine::Prefs::GetInt("PROBE_PROGRESS_0", 0); }
  void SetPlayerProgress(int progress) override { engine::Prefs::SetInt("PROBE_PROGRESS_0", progress); }
  void ShowStartPanel() override { ++startPanels; }
  void ScheduleNotifications() override { ++notifications; }
  void ShowClaimPopup(const LiveEvent::Cells& cells, int grantEntry, const std::function<void()>& done) override {
    ++claimPopups;
    // The base version still has to run, because it is the one that receives done; counting alone
    // would drop the callback.
    LiveEvent::Host::ShowClaimPopup(cells, grantEntry, done);
  }

 protected:
  // Runs again whenever the object is switched back on, so Enable must cope with repeated calls
  // without starting a second chain of steps.
  void OnEnable() override { event.Enable(); }
};

void BuildProbe(const MenuEvents::Places& places) {
  engine::GameObject::Create("ProbeEvent", places.canvas)->AddComponent<ProbeEventManager>();
}

class LiveEventTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Static, so the rows are still there for menus opened after SetUp has returned.
    static const MenuEvents::Row rows[] = {{"ProbeEventManager", BuildProbe}};
    MenuEvents::SetTable(rows);
    ProbeEventManager::gate = true;
    ProbeEventManager::window = true;
    // These are statics, and without the reset they would carry counts over from the test before.
    ProbeEventManager::notifications = ProbeEventManager::startPanels = ProbeEventManager::claimPopups = 0;
    engine::DeviceClock::SetLocalNow(kMonday);
  }
  void TearDown() override {
    // Emptied so that the probe is not built in the menus of later tests.
    MenuEvents::SetTable({});
    MenuFixture::TearDown();
  }
  ProbeEventManager* probe() { return ProbeEventManager::Instance(); }
  // Joins a contest that began an hour ago and ends in 23 hours, so it is running at kMonday and
  // over two days later.
  void JoinForADay() { GrantJournal::Close(probe()->event.Join(kMonday.AddHours(-1), kMonday.AddHours(23))); }

  static inline const engine::DateTime kMonday{2026, 1, 12, 10, 0, 0, 0, engine::DateTimeKind::Local};
};

// The window is open, so the gate alone holds things back. Not even the default fields are
// written, and the 4 points of pending progress stay as they were.
TEST_F(LiveEventTest, AClosedGateTouchesNothing) {
  ProbeEventManager::gate = false;
  engine::Prefs::SetInt("PROBE_ACCUMULATED_PROGRESS", 4);
  OpenMenu();
  StepSeconds(3);
  ASSERT_NE(probe(), nullptr);
  EXPECT_FALSE(probe()->event.IsFeatureActive());
  EXPECT_EQ(probe()->event.Steps(), 0);
  EXPECT_EQ(ProbeEventManager::notifications, 0);
  EXPECT_FALSE(engine::Prefs::HasKey("ProbeEnded"));
  EXPECT_EQ(engine::Prefs::GetInt("PROBE_ACCUMULATED_PROGRESS"), 4);
}

TEST_F(LiveEventTest, TheFirstStepComesAfterATenthAndThenOneEverySecond) {
  ProbeEventManager::window = false;
  OpenMenu();
  // Every field is on the store with its default once the manager is enabled.
  EXPECT_EQ(engine::Prefs::GetInt("ProbeEnded", -1), 1);
  EXPECT_EQ(engine::Prefs::GetInt("ProbeStarted", -1), 0);
  EXPECT_EQ(engine::Prefs::GetString("ProbeEndDate"), "0");
  EXPECT_EQ(probe()->event.Steps(), 0);
  StepSeconds(0.15);
  EXPECT_EQ(probe()->event.Steps(), 1);
  StepSeconds(5);
  // Steps at 0.1, 1.1, 2.1, 3.1, 4.1 and 5.1 seconds make six in the 5.15 seconds so far. The
  // closed window does not stop them.
  EXPECT_EQ(probe()->event.Steps(), 6);
  // Switched off and on, the manager keeps one chain of steps.
  probe()->gameObject()->SetActive(false);
  probe()->gameObject()->SetActive(true);
  const int before = probe()->event.Steps();
  StepSeconds(5.05);
  // A second chain running beside the first would give about ten here.
  EXPECT_EQ(probe()->event.Steps() - before, 5);
}

TEST_F(LiveEventTest, NotificationsAreAskedForOncePerRun) {
  OpenMenu();
  StepSeconds(1);
  OpenMenu();
  StepSeconds(1);
  // The second menu has a new manager but belongs to the same run, so it does not ask again.
  EXPECT_EQ(ProbeEventManager::notifications, 1);
  Restart();
  StartServices();
  static const MenuEvents::Row rows[] = {{"ProbeEventManager", BuildProbe}};
  // The table and the clock are set again after the restart, before the menu that needs them
  // opens.
  MenuEvents::SetTable(rows);
  engine::DeviceClock::SetLocalNow(kMonday);
  OpenMenu();
  StepSeconds(1);
  EXPECT_EQ(ProbeEventManager::notifications, 2);
}

TEST_F(LiveEventTest, PendingProgressWaitsForARunningContestAndIsDoubledWhenApplied) {
  engine::Prefs::SetInt("PROBE_ACCUMULATED_PROGRESS", 3);
  OpenMenu();
  EXPECT_EQ(engine::Prefs::GetInt("PROBE_ACCUMULATED_PROGRESS"), 3);  // not joined: kept
  EXPECT_EQ(probe()->GetPlayerProgress(), 0);
  JoinForADay();
  // The double-rewards period counts when the menu applies the win, not when it was won.
  economy->SetX2Rewards(30);
  // Pending progress is applied as a menu opens, so it takes a new one after joining: 3 doubled is
  // 6, and the store goes back to 0.
  OpenMenu();
  EXPECT_EQ(probe()->GetPlayerProgress(), 6);
  EXPECT_EQ(engine::Prefs::GetInt("PROBE_ACCUMULATED_PROGRESS"), 0);
  // Past the contest's end a later win waits again.
  engine::Prefs::SetInt("PROBE_ACCUMULATED_PROGRESS", 5);
  engine::DeviceClock::SetLocalNow(kMonday.AddDays(2));
  OpenMenu();
  EXPECT_EQ(engine::Prefs::GetInt("PROBE_ACCUMULATED_PROGRESS"), 5);
  EXPECT_TRUE(probe()->event.HasEnded());
}

TEST_F(LiveEventTest, TheStartPanelIsQueuedOncePerClaim) {
  OpenMenu();
  StepSeconds(3);
  EXPECT_EQ(ProbeEventManager::startPanels, 1);
  EXPECT_TRUE(probe()->event.AddedToMenuSequence());
  probe()->event.ReleaseQueue();  // closed without joining
  OpenMenu();
  StepSeconds(3);
  // Closing the panel without joining does not bring it back in a later menu; the claim below
  // does.
  EXPECT_EQ(ProbeEventManager::startPanels, 1);
  JoinForADay();
  engine::DeviceClock::SetLocalNow(kMonday.AddDays(2));
  // No bundle is given, so there is nothing to pay and no pop-up, yet the claim still closes the
  // contest and the next start panel is queued.
  probe()->event.Claim(7, nullptr, PlacementType::TrophyTournament);
  StepSeconds(3);
  EXPECT_EQ(ProbeEventManager::startPanels, 2);
  EXPECT_EQ(ProbeEventManager::claimPopups, 0);  // nothing won, nothing shown
}

TEST_F(LiveEventTest, AStartPanelClosedBeforeItsTurnLeavesTheOtherPopUpsInPlace) {
  OpenMenu();
  static int otherShown = 0;
  otherShown = 0;
  // Added before any time has passed, and so ahead of the start panel, which is queued only once
  // the steps begin.
  MenuSequence::Instance()->AddSequence(MenuSequence::Action::Closure([] { ++otherShown; }));
  StepSeconds(3);  // the other pop-up shows; the start panel waits behind it
  ASSERT_EQ(otherShown, 1);
  ASSERT_TRUE(probe()->event.AddedToMenuSequence());
  EXPECT_EQ(ProbeEventManager::startPanels, 0);
  probe()->event.ReleaseQueue();  // opened from the indicator and closed meanwhile
  // The released entry stays in the queue behind the pop-up on screen. When its turn comes it
  // passes without opening the panel, and the queue ends up empty.
  EXPECT_EQ(MenuSequence::Instance()->ActionsPop.size(), 2u);
  MenuSequence::Instance()->RemoveSequence();  // the other pop-up closes
  StepSeconds(3);
  EXPECT_EQ(ProbeEventManager::startPanels, 0);
  EXPECT_TRUE(MenuSequence::Instance()->ActionsPop.empty());
}

TEST_F(LiveEventTest, AClaimIsPaidOnceWhereverARunIsKilled) {
  // Handed to Claim by pointer, so it is kept here for the whole test.
  const CollectionRewardData bundle = CollectionRewardData::Gift({{CollectionRewardType::Coins, 150}});
  OpenMenu();
  JoinForADay();
  engine::DeviceClock::SetLocalNow(kMonday.AddDays(2));
  const int before = economy->GetCoins();
  auto disks = KillPoints([&] { probe()->event.Claim(0, &bundle, PlacementType::TrophyTournament); });
  // Paid by the time Claim returns, before the queue has had any time to show the pop-up.
  EXPECT_EQ(economy->GetCoins(), before + 150);
  StepSeconds(2);
  EXPECT_EQ(ProbeEventManager::claimPopups, 1);
  ASSERT_FALSE(disks.empty());
  for (const auto& disk : disks) {
    RestartFrom(*disk);
    EXPECT_EQ(economy->GetCoins(), before + 150);
    // Each restart must find the contest closed as well as the coins paid; one still open could be
    // claimed a second time.
    EXPECT_EQ(engine::Prefs::GetInt("ProbeEnded"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("ProbeStarted"), 0);
  }
}

TEST_F(LiveEventTest, TheRewardFillsNineCellsInOrder) {
  const auto cells = LiveEvent::DisplayCells({{CollectionRewardType::Coins, 5}, {CollectionRewardType::Bomb, 1}});
  EXPECT_EQ(cells[0].Value, 5);
  EXPECT_EQ(cells[1].Value, 1);
  // Unused cells hold 0, so a reader can tell them from cells with a reward.
  for (size_t i = 2; i < cells.size(); ++i) EXPECT_EQ(cells[i].Value, 0) << i;
}

}  // namespace
