#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "core/Localization.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/core/Scenes.h"
#include "engine/storage/SqlitePrefsBackend.h"
#include "level/EGP.h"
#include "level/GameMenuManager.h"
#include "menu/AddLiveButton.h"
#include "menu/NotificationsManager.h"
#include "menu/NotificationsUtils.h"

using engine::DeviceClock;
using engine::Prefs;
using engine::TimeSpan;

namespace {

// The preference file of the data folder, keeping a copy of the whole folder after each save:
// what a kill right after that write would leave.
class KeepEverySave : public engine::PrefsBackend {
 public:
  KeepEverySave(std::unique_ptr<engine::SqlitePrefsBackend> file, std::function<void()> saved)
      : file_(std::move(file)), saved_(std::move(saved)) {}
  std::map<std::string, engine::PrefValue> LoadAll() override { return file_->LoadAll(); }
  bool WriteBatch(const std::vector<engine::PrefChange>& changes) override {
    const bool ok = file_->WriteBatch(changes);
    if (ok) saved_();
    return ok;
  }

 private:
  std::unique_ptr<engine::SqlitePrefsBackend> file_;
  std::function<void()> saved_;
};

class LivesTest : public MenuFixture {
 protected:
  // Runs flow and keeps the data folder as a kill after each preference save would leave it,
  // and as a kill at its end would.
  std::vector<std::unique_ptr<TempDir>> KillAfterEverySave(const std::function<void()>& flow) {
    std::vector<std::unique_ptr<TempDir>> disks;
    Prefs::Use(std::make_unique<KeepEverySave>(engine::SqlitePrefsBackend::Open(dataDir().str()),
                                               [&] { disks.push_back(CopyOfData()); }));
    flow();
    disks.push_back(CopyOfData());
    Prefs::OpenFile(dataDir().str());
    return disks;
  }
  // A restart on a kept disk with the device clock going on.
  void RestartOn(const TempDir& disk) {
    const auto now = DeviceClock::UtcNow();
    RestartWith([&](const std::string& folder) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disk.path(), folder, std::filesystem::copy_options::recursive);
    });
    DeviceClock::SetVirtual(now);
    StartServices();
    OpenMenu();
  }
  LivesButton& lives() { return *LivesButton::Instance(); }
  // Lives stored below the maximum with their refill period due in `dueIn`.
  static void StoreLivesDue(int count, TimeSpan dueIn) {
    StoreLives(count);
    Prefs::SetString(LivesButton::kSysString, engine::PrefDate::ToText(DeviceClock::Now() + dueIn));
  }
  std::string Count() { return lives().numberText->text(); }
  std::string Stats() { return lives().statsText->text(); }
  // Time on the device clock while the menu stays open; the countdown ticks once after it.
  void Pass(double minutes) {
    DeviceClock::Advance(TimeSpan::FromMinutes(minutes).Ticks() * 100);
    StepSeconds(1.02);
  }
  // The game closed for a while: the widget is enabled again when the menu comes back.
  void Away(double minutes) {
    lives().gameObject()->SetActive(false);
    DeviceClock::SetVirtual(DeviceClock::UtcNow() + TimeSpan::FromMinutes(minutes));
    lives().gameObject()->SetActive(true);
  }
  void ClockBack(double minutes) {
    DeviceClock::SetVirtual(DeviceClock::UtcNow() - TimeSpan::FromMinutes(minutes));
    StepSeconds(1.02);
  }
  NotificationsManager* StartNotifications() {
    engine::GameObject* go = engine::GameObject::Create("Notifications");
    engine::Objects::DontDestroyOnLoad(go);
    auto* manager = go->AddComponent<NotificationsManager>();
    manager->GameNotificationsManager = go->AddComponent<GameNotificationsManager>();
    Step();
    manager->Initialize();
    manager->ToggleNotifications(true);
    Step(2);
    return manager;
  }
  // Seconds from now to the pending lives-full notice; -1 without one.
  static double NoticeIn(NotificationsManager* manager) {
    for (const PendingNotification& p : manager->GameNotificationsManager->PendingNotifications()) {
      if (p.notification.id == NotificationsUtils::LIVES_FULL_NOTIFICATION_ID) {
        return (*p.notification.deliveryTime - DeviceClock::Now()).TotalSeconds();
      }
    }
    return -1;
  }
};

// One player's lives over three days; each row acts and then checks the count and the texts
// (an empty text is not checked).
TEST_F(LivesTest, LivesOverHoursAndDays) {
  enum Op { Open, Spend, PassMin, AwayMin, Unlimited, ClockBackMin };
  struct Row {
    const char* what;
    Op op;
    double minutes;
    int lives;
    const char* count;
    const char* stats;
  };
  const Row rows[] = {
      {"first run fills the lives", Open, 0, 5, "5", "Full"},
      {"a level at the maximum starts the period", Spend, 0, 4, "4", "30:00"},
      {"a second level keeps the period", Spend, 0, 3, "3", "30:00"},
      {"ten minutes in the menu", PassMin, 10, 3, "3", "19:59"},
      {"the period ends: one life, a new period", PassMin, 20, 4, "4", "30:00"},
      {"four levels", Spend, 0, 3, "3", ""},
      {"", Spend, 0, 2, "2", ""},
      {"", Spend, 0, 1, "1", ""},
      {"", Spend, 0, 0, "0", ""},
      {"no life left: nothing is spent", Spend, 0, 0, "0", ""},
      // Period started ~1 s ago; away 100 minutes: thresholds 30, 60, 90 passed, and the first
      // step finds the period over: a fourth life and a new period.
      {"100 minutes away", AwayMin, 100, 4, "4", "30:00"},
      {"two days away: full", AwayMin, 2 * 24 * 60, 5, "5", "Full"},
      {"spend one", Spend, 0, 4, "4", "30:00"},
      {"the clock set back five hours: no negative or endless timer", ClockBackMin, 300, 4, "4", "30:00"},
      {"and forward: one life per period, not hours of them", PassMin, 30, 5, "5", "Full"},
      {"spend two", Spend, 0, 4, "4", ""},
      {"", Spend, 0, 3, "3", "30:00"},
      {"away with the clock three days back: no lives from nothing", AwayMin, -3 * 24 * 60, 3, "3", "30:00"},
      {"a day away: full", AwayMin, 24 * 60, 5, "5", "Full"},
      {"unlimited lives for 45 minutes", Unlimited, 45, 5, "\u221E", "45m 00s"},
      {"no life spent while unlimited", Spend, 0, 5, "\u221E", "45m 00s"},
      {"44 minutes later", PassMin, 44, 5, "\u221E", ""},
      {"the period is over: full again", PassMin, 2, 5, "5", "Full"},
  };
  StoreLives(0);
  Prefs::SetInt(LivesButton::kFirstRunLives, 0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    switch (row.op) {
      case Open:
        OpenMenu();
        break;
      case Spend:
        lives().LessLive();
        break;
      case PassMin:
        Pass(row.minutes);
        break;
      case AwayMin:
        Away(row.minutes);
        break;
      case Unlimited:
        economy->SetInfinitLives(static_cast<int>(row.minutes));
        lives().UpdateStats();
        break;
      case ClockBackMin:
        ClockBack(row.minutes);
        break;
    }
    EXPECT_EQ(lives().Lives, row.lives);
    EXPECT_EQ(LivesButton::StoredLives(), row.lives) << "the count is saved";
    EXPECT_EQ(Count(), row.count);
    if (*row.stats) {
      EXPECT_EQ(Stats(), row.stats);
    }
    const std::string stats = Stats();
    EXPECT_EQ(stats.find('-'), std::string::npos) << "never a negative timer: " << stats;
  }
}

TEST_F(LivesTest, TheCatchUpAndItsFirstStep) {
  struct Row {
    int stored, maximum;
    double minutesSincePeriodStart;
    int lives;
    bool countdown;
  } rows[] = {
      {0, 5, 119.9, 4, true},  // 3 from the catch-up, the fourth from the first step
      {0, 5, 151, 5, false},  // all five; no countdown
      {0, 8, 151, 6, true},   // the collectors pass maximum: 5, then a sixth
      {2, 5, 20, 2, true},    // due in 10 minutes: nothing yet
      {7, 5, 0, 5, false},    // above the maximum: cut to it
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.stored) + " lives, " + std::to_string(row.minutesSincePeriodStart) + " min");
    ABTestManager::CollectorsPassConfig.CollectorsPass = row.maximum == 8;
    StoreLivesDue(row.stored, TimeSpan::FromMinutes(30 - row.minutesSincePeriodStart));
    OpenMenu();
    ASSERT_EQ(lives().MaximumLives, row.maximum);
    EXPECT_EQ(lives().Lives, row.lives);
    EXPECT_EQ(Stats() == "Full", !row.countdown) << Stats();
    if (row.stored == 2) {
      EXPECT_EQ(Stats(), "9:59") << "a frame or two after the menu opened";
    }
  }
}

TEST_F(LivesTest, TheTimerTextsAndTheUnlimitedTexts) {
  EXPECT_EQ(LivesButton::CountdownText(TimeSpan(0, 0, 29, 5)), "29:05");
  EXPECT_EQ(LivesButton::CountdownText(TimeSpan(0, 0, 0, 40)), "0:40");
  EXPECT_EQ(LivesButton::CountdownText(TimeSpan(0, 0, 9, 10)), "9:10");
  EXPECT_EQ(LivesButton::CountdownText(-TimeSpan(0, 0, 0, 3)), "0:00");
  EXPECT_EQ(LivesButton::UnlimitedText(((24 + 4) * 60 + 7) * 60), "1d 04h");
  EXPECT_EQ(LivesButton::UnlimitedText(3 * 60 + 5), "03m 05s");
  EXPECT_EQ(LivesButton::UnlimitedText((2 * 60 + 7) * 60), "02h 07m");
}

TEST_F(LivesTest, QuittingBelowTheMaximumSchedulesTheLivesFullNotice) {
  NotificationsManager* notices = StartNotifications();
  StoreLivesDue(2, TimeSpan(0, 0, 12, 30));
  OpenMenu();
  ASSERT_EQ(lives().Lives, 2);
  app().Quit();
  EXPECT_NEAR(NoticeIn(notices), 72 * 60 + 30, 2.0) << "the third missing life is back in 72:30";
}

TEST_F(LivesTest, QuittingFullOrWithoutAPeriodSchedulesNothing) {
  NotificationsManager* notices = StartNotifications();
  StoreLivesDue(5, TimeSpan::FromMinutes(-40));
  OpenMenu();
  app().Quit();
  EXPECT_EQ(NoticeIn(notices), -1) << "full";
  Restart();
  StartServices();
  notices = StartNotifications();
  StoreLives(3);
  Prefs::DeleteKey(LivesButton::kSysString);
  OpenMenu();
  app().Quit();
  EXPECT_EQ(NoticeIn(notices), -1) << "no refill period stored";
}

TEST_F(LivesTest, TheRefillCostsThePriceAndFliesEveryLifeUpToTheMaximum) {
  StoreLivesDue(4, TimeSpan::FromMinutes(20));
  OpenMenu();
  economy->SetCoinsNoTrack(500 - economy->GetCoins());
  MenuManager::Instance()->ShowNoLives();
  Step();
  ASSERT_TRUE(MenuManager::Instance()->ActiveNoLives);
  lives().AddFullLives(MenuManager::Instance()->ActiveNoLives->GetComponentInChildren<AddLiveButton>());
  EXPECT_EQ(economy->GetCoins(), 400) << "the full price at 4 of 5";
  StepSeconds(3);
  EXPECT_EQ(lives().Lives, 5);
  EXPECT_EQ(Stats(), "Full");
  EXPECT_FALSE(MenuManager::Instance()->ActiveNoLives) << "the pop-up is gone";

  // Too few coins: nothing spent, nothing added.
  lives().LessLive();
  economy->SetCoinsNoTrack(50 - economy->GetCoins());
  MenuManager::Instance()->ShowNoLives();
  Step();
  lives().AddFullLives(MenuManager::Instance()->ActiveNoLives->GetComponentInChildren<AddLiveButton>());
  StepSeconds(3);
  EXPECT_EQ(economy->GetCoins(), 50);
  EXPECT_EQ(lives().Lives, 4);
}

TEST_F(LivesTest, AVideoGivesOneLifeAndARefusedOneNothing) {
  StoreLivesDue(1, TimeSpan::FromMinutes(20));
  OpenMenu();
  engine::GameObject* holder = engine::GameObject::Create("VideoHolder");
  auto* button = holder->AddComponent<AddLiveButton>();
  Step();
  button->AddNewLiveRV(false);
  StepSeconds(2);
  EXPECT_EQ(lives().Lives, 1);
  button->AddNewLiveRV(true);
  StepSeconds(2);
  EXPECT_EQ(lives().Lives, 2);
}

TEST_F(LivesTest, TheLivesAndTheirPeriodSurviveARestart) {
  StoreLives(5);
  OpenMenu();
  lives().LessLive();
  lives().LessLive();
  Pass(10);
  const auto now = DeviceClock::UtcNow();
  Restart();
  DeviceClock::SetVirtual(now);
  StartServices();
  OpenMenu();
  EXPECT_EQ(lives().Lives, 3);
  EXPECT_EQ(Stats().substr(0, 3), "19:") << Stats();
  Pass(20);
  EXPECT_EQ(lives().Lives, 4);
}

// The real flow: the menu's play button, the level scene, a retry inside it; the game is
// killed while the level runs and started again.
TEST_F(LivesTest, ALifeSpentStaysSpentWhenTheGameIsKilledInsideTheLevel) {
  struct Row {
    const char* what;
    int stored;
    bool retry;      // the level's retry spends another one
    int unlimited;   // minutes of unlimited lives running
    int livesAfter;
    bool countdown;  // a refill period is running after the restart
  } rows[] = {
      {"from full: the life and its refill period", 5, false, 0, 4, true},
      {"from three", 3, false, 0, 2, true},
      {"a retry inside the level spends one more", 3, true, 0, 1, true},
      {"unlimited lives spend nothing", 2, true, 30, 5, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    StartServices();
    StoreLives(row.stored);
    if (row.stored == 5) Prefs::SetString(LivesButton::kSysString, engine::PrefDate::ToText(DeviceClock::Now().AddHours(-5)));
    if (row.unlimited) economy->SetInfinitLives(row.unlimited);
    Prefs::Save();
    OpenMenu();
    ASSERT_TRUE(PlayButton()->Click());
    ASSERT_TRUE(app().StepUntil([this] { return InLevel(); }, 2));
    if (row.retry) {
      GameMenuManager::Instance()->GoToGameScene();
      StepSeconds(1);
      ASSERT_TRUE(app().StepUntil([this] { return InLevel(); }, 2));
    }
    StepSeconds(2);  // the level plays
    std::unique_ptr<TempDir> killed = CopyOfData();
    RestartOn(*killed);
    EXPECT_EQ(LivesButton::StoredLives(), row.livesAfter);
    EXPECT_EQ(lives().Lives, row.livesAfter);
    if (row.countdown) {
      EXPECT_EQ(Stats().substr(0, 3), "29:") << "the period started at the spend, saved with it: " << Stats();
    } else {
      EXPECT_EQ(Stats().substr(0, 3), "29m") << Stats();
    }
  }
}

// Lives bought for coins or earned by a video are stored when they are paid or earned; their
// flight to the widget only shows them. A kill after any write never leaves coins paid and
// lives missing, nor an earned life lost.
TEST_F(LivesTest, LivesPaidForOrEarnedAreOnDiskBeforeTheyLand) {
  enum Act { RefillForCoins, Video, RefillInTheLevel };
  struct Row {
    const char* what;
    int stored;
    Act act;
    int livesAfter;
    int coinsAfter;
  } rows[] = {
      {"a refill for coins at 2 of 5", 2, RefillForCoins, 5, 400},
      {"a life for a video at 1 of 5", 1, Video, 2, 500},
      {"a refill in the level, and the retry it starts spends one", 0, RefillInTheLevel, 4, 400},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    StartServices();
    StoreLives(row.stored);
    if (row.stored == 0) economy->SetInfinitLives(1);  // lets the level open with none
    OpenMenu();
    economy->SetCoinsNoTrack(500 - economy->GetCoins());
    if (row.act == RefillInTheLevel) {
      ASSERT_TRUE(PlayButton()->Click());
      ASSERT_TRUE(app().StepUntil([this] { return InLevel(); }, 2));
      DeviceClock::Advance(TimeSpan::FromMinutes(2).Ticks() * 100);  // unlimited lives are over
    }
    std::vector<std::unique_ptr<TempDir>> disks = KillAfterEverySave([&] {
      switch (row.act) {
        case RefillForCoins:
          MenuManager::Instance()->ShowNoLives();
          Step();
          lives().AddFullLives(MenuManager::Instance()->ActiveNoLives->GetComponentInChildren<AddLiveButton>());
          break;
        case Video:
          engine::GameObject::Create("VideoHolder")->AddComponent<AddLiveButton>()->AddNewLiveRV(true);
          break;
        case RefillInTheLevel: {
          GameMenuManager* level = GameMenuManager::Instance();
          level->ShowQuitEGP();
          ASSERT_TRUE(level->ActiveEGP);
          level->ActiveEGP->GetComponent<EGP>()->ReFillLives();
          break;
        }
      }
      StepSeconds(0.3);  // the lives are still flying
    });
    ASSERT_GE(disks.size(), 2u);
    for (size_t i = 0; i < disks.size(); ++i) {
      SCOPED_TRACE("killed after write " + std::to_string(i));
      RestartOn(*disks[i]);
      const int lives = LivesButton::StoredLives(), coins = economy->GetCoins();
      EXPECT_FALSE(coins < 500 && lives < row.livesAfter) << coins << " coins, " << lives << " lives: paid, not given";
      if (i + 1 == disks.size()) {
        EXPECT_EQ(lives, row.livesAfter);
        EXPECT_EQ(coins, row.coinsAfter);
      }
    }
  }
}

// The countdown while the menu stays open and the device clock jumps (the game in the background,
// or the player moving the clock); the count is saved and read back after a restart.
TEST_F(LivesTest, TheCountdownFollowsTheClockMovedWhileTheMenuIsOpen) {
  struct Row {
    const char* what;
    int stored;
    double dueInMinutes;
    double clockMinutes;  // the jump, either way
    int lives;
    const char* stats;    // prefix
  } rows[] = {
      {"five minutes on", 1, 10, 5, 1, "4:5"},
      {"past the due time: its life", 1, 10, 11, 2, "30:00"},
      {"75 minutes on: the due life and two whole periods after it", 1, 10, 75, 4, "30:00"},
      {"a day on: full", 1, 10, 24 * 60, 5, "Full"},
      {"two hours back: the period restarts, no life", 1, 10, -120, 1, "30:00"},
      {"a minute back inside the period: no life", 1, 10, -1, 1, "10:"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    StoreLivesDue(row.stored, TimeSpan::FromMinutes(row.dueInMinutes));
    OpenMenu();
    StepSeconds(0.5);
    if (row.clockMinutes > 0) {
      Pass(row.clockMinutes);
    } else {
      ClockBack(-row.clockMinutes);
    }
    EXPECT_EQ(lives().Lives, row.lives);
    EXPECT_EQ(Stats().substr(0, std::string(row.stats).size()), row.stats) << Stats();
    std::unique_ptr<TempDir> killed = CopyOfData();
    RestartOn(*killed);
    EXPECT_EQ(LivesButton::StoredLives(), row.lives) << "on disk";
  }
}

}  // namespace

// A tap on the lives box: the refill pop-up only while lives are missing and no unlimited period
// runs (during one the stored count is left below the maximum, and a refill would take the coins
// for nothing); otherwise the red "full" message.
TEST_F(LivesTest, ATapOnTheLivesBoxOffersARefillOnlyWhenOneWouldGiveSomething) {
  struct Row {
    int stored;
    int unlimitedMinutes;
    bool offersRefill;
  } rows[] = {{4, 0, true}, {5, 0, false}, {1, 0, true}, {4, 30, false}, {0, 30, false}};  // the period runs on
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.stored << " lives, " << row.unlimitedMinutes << " unlimited minutes");
    StoreLivesDue(row.stored, TimeSpan::FromMinutes(20));
    if (row.unlimitedMinutes && !economy->GetInfinitLives()) economy->SetInfinitLives(row.unlimitedMinutes);
    OpenMenu();
    economy->SetCoinsNoTrack(500 - economy->GetCoins());
    lives().GetLives();
    Step();
    EXPECT_EQ(static_cast<bool>(MenuManager::Instance()->ActiveNoLives), row.offersRefill);
    int redMessages = 0;
    for (engine::RectTransform* rect : engine::Objects::FindObjectsOfType<engine::RectTransform>()) {
      engine::Text* text = rect->gameObject()->GetComponentInChildren<engine::Text>();
      redMessages += rect->gameObject()->name() == "RedMessage" && rect->gameObject()->activeInHierarchy() && text &&
                     text->text() == Localization::GetTranslation("M_Lives_Full", false);
    }
    EXPECT_EQ(redMessages, row.offersRefill ? 0 : 1);
    if (MenuManager::Instance()->ActiveNoLives) {
      lives().AddFullLives(MenuManager::Instance()->ActiveNoLives->GetComponentInChildren<AddLiveButton>());
    }
    StepSeconds(3);
    EXPECT_EQ(economy->GetCoins(), row.offersRefill ? 400 : 500) << "coins go only for lives given";
  }
}
