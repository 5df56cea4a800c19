/*
 * Stores a player's quest progress and level, opens the menu, lets time run until the page has
 * settled and then checks widgets and pixels together. SetUp provides a level 20 player and an
 * open window; a test changes the stored values it cares about before it calls OpenMenu. Pixel
 * checks count a colour around a widget's centre, with the centre read at the moment the frame was
 * captured.
 */
#include <gtest/gtest.h>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "core/Localization.h"
#include "engine/present/ui/Text.h"
#include "events/panels/pass/LightsCompositionController.h"
#include "events/panels/pass/Quest.h"
#include "events/panels/pass/QuestController.h"
#include "menu/CollectionRewardVisualizer.h"
#include "events/panels/pass/QuestsManager.h"
#include "events/panels/pass/QuestsNotificationsManager.h"
#include "events/panels/pass/SpinningWheelManager.h"
#include "events/pass/QuestsUtils.h"
#include "menu/BotBanner.h"
#include "menu/EventsTab.h"
#include "menu/MenuFixture.h"
#include "menu/MenuStyle.h"
#include "shop/PiggyBankManager.h"

using namespace engine;

namespace {

// The weekly quests on the events page and the daily wheel, drawn off screen from the real menu.
class QuestsAndWheelWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;
  static constexpr Color kToast{0.16f, 0.68f, 0.32f, 1};

  void SetUp() override {
    MenuFixture::SetUp();
    GameObject* texts = GameObject::Create("Localization");
    // The translations have to outlive the scene that is current here, since OpenMenu comes later
    // in each test.
    Objects::DontDestroyOnLoad(texts);
    texts->AddComponent<Localization>();
    ASSERT_TRUE(window.Open("quests test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    StoreLives(5);
    game().Level = 20;
    PlayerNamed();
    // The piggy bank's unlock pop-up of this level is behind the player.
    Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
    Prefs::SetInt(PiggyBankManager::kPiggyBankFullPopupLevel, 100);
    Prefs::SetInt(PiggyBankManager::kPiggyBankRVPopupLevel, 100);
  }
  void TearDown() override {
    // The window closes while the fixture's objects still exist, in the reverse order of SetUp.
    window.Close();
    MenuFixture::TearDown();
  }
  static Vector2 CentreOf(GameObject* go) {
    Rect r = RectTransform::Of(go)->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Writes the stored number directly, without the game's own counting. Quest 0 is put at its
  // target this way and adds no toast: the test expects two, for the quests raised through
  // AddWeeklyQuestValue.
  static void SetProgress(int id, int value) { Prefs::SetInt(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, id), value); }
  // The quest's id is also its index in the weekly list, so it must lie within that list.
  static int Target(int id) { return Quest::WeeklyQuests()[static_cast<size_t>(id)].MaxProgress; }

  WindowBackend window;
};

TEST_F(QuestsAndWheelWindowTest, TheQuestRowsAndTwoStackedToastsAreLegible) {
  Prefs::SetInt(SpinningWheelManager::kFirstLunch, 0);  // a new player: no wheel today
  OpenMenu();
  SetProgress(0, Target(0));
  SetProgress(1, 4);
  // Quests 3 and 4 start one short of their targets, so adding 1 to each completes both at nearly
  // the same time and their toasts have to stack.
  SetProgress(3, Target(3) - 1);
  SetProgress(4, Target(4) - 1);
  BotBanner::Instance()->SetPage(BotBanner::Events + 1);
  StepSeconds(1.5);
  QuestsManager* quests = QuestsManager::Instance();
  ASSERT_NE(quests, nullptr);
  ASSERT_TRUE(quests->QuestsContainer->activeInHierarchy());
  QuestsUtils::AddWeeklyQuestValue(3, 1);
  QuestsUtils::AddWeeklyQuestValue(4, 1);
  // Long enough for the toasts to come up, and short enough that both are still there to be
  // counted.
  StepSeconds(0.2);
  QuestsNotificationsManager* toasts = QuestsNotificationsManager::Registered();
  ASSERT_EQ(toasts->Toasts().size(), 2u);
  // No time passes between this capture and the reading of the centres below, so the positions fit
  // the picture.
  PixelImage shot = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("quests_rows_and_toasts")));
  const Vector2 first = CentreOf(toasts->Toasts()[0]), second = CentreOf(toasts->Toasts()[1]);
  // Screen y grows upwards, so the lower toast has the smaller y.
  EXPECT_GT(first.y - second.y, 40) << "the second toast sits below the first";
  for (Vector2 toast : {first, second}) {
    EXPECT_GT(CountNear(shot, toast, 100, 10, kToast, 0.08f), 800) << "a toast's green card";
    EXPECT_GT(CountNear(shot, toast, 150, 15, MenuStyle::palette.text, 0.2f), 20) << "its text is written";
  }
  // The rows: the first quest's checkmark, the second half-filled bar.
  GameObject* firstRow = quests->QuestsControllers[0]->gameObject();
  // The two sizes are reaches to either side of the centre: a box of 6 by 6 would hold only 36
  // pixels, fewer than the 60 asked for.
  EXPECT_GT(CountNear(shot, CentreOf(firstRow->transform().Find("Checkmark")->gameObject()), 6, 6, MenuStyle::palette.play, 0.1f),
            60);
  EXPECT_GT(CountNear(shot, CentreOf(quests->QuestsControllers[2]->gameObject()), 150, 10, MenuStyle::palette.text, 0.2f), 20);
  EXPECT_EQ(quests->QuestsControllers[1]->QuestProgressText->text(), "4/" + std::to_string(Target(1)));
}

TEST_F(QuestsAndWheelWindowTest, BelowItsLevelTheQuestsSectionSaysWhenItOpens) {
  // Replaces the level 20 of SetUp, and must do so before the menu opens.
  game().Level = 2;
  PlayerNamed();
  OpenMenu();
  BotBanner::Instance()->SetPage(BotBanner::Events + 1);
  StepSeconds(1.5);
  QuestsManager* quests = QuestsManager::Instance();
  ASSERT_TRUE(quests->LockedParent->activeInHierarchy());
  PixelImage shot = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("quests_locked")));
  EXPECT_GT(CountNear(shot, CentreOf(quests->LockedBubbleText->gameObject()), 150, 12, MenuStyle::palette.text, 0.2f), 40)
      << "the locked text is written";
  ASSERT_NE(EventsTab::Instance(), nullptr);
  EXPECT_FALSE(EventsTab::Instance()->ComingSoonLabel->activeSelf()) << "the section stands in for the coming-soon label";
}

TEST_F(QuestsAndWheelWindowTest, TheWheelTurnsWithItsLightsAndShowsItsPrizes) {
  // With this value the wheel's panel opens by itself; the test only waits and clicks nothing.
  Prefs::SetInt(SpinningWheelManager::kFirstLunch, 1);
  OpenMenu();
  StepSeconds(1.5);
  SpinningWheelManager* wheel = SpinningWheelManager::Instance();
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(wheel->SpinningWheelPanel->activeInHierarchy());
  // Taken before the spin, while the slices stand still and their centres match the picture.
  PixelImage still = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("wheel_panel")));
  for (auto& prize : wheel->RewardsVisualizers) {
    EXPECT_GT(CountNear(still, CentreOf(prize->gameObject()), 25, 25, MenuStyle::palette.text, 0.2f), 10)
        << "each slice's amount is written";
  }
  wheel->Spin();
  // A moment in the middle of the turn: the wheel has passed 200 degrees but must not have stopped
  // yet.
  StepSeconds(1.6);
  ASSERT_TRUE(wheel->IsSpinning());
  EXPECT_GT(wheel->WheelAngle(), 200);
  EXPECT_NE(wheel->LightsComposition->FrameIndex, 0);
  ASSERT_TRUE(window.Screenshot(MenuShotPath("wheel_turning")));
  // Cuts the turn short, so the last picture doesn't depend on how long a full spin takes.
  wheel->Skip();
  StepSeconds(0.5);
  ASSERT_TRUE(window.Screenshot(MenuShotPath("wheel_prize")));
}

}  // namespace
