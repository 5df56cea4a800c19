/*
 * Opens the real menu once for each combination of language and look, clears the pop-ups and
 * examines the win streak banner on the home page. It checks the banner's own drawing, its timer,
 * its place among the other widgets and its translated words. The clock, level and stored flags
 * are set before the menu opens, because they decide what the menu shows and what the timer reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LooksAndLanguages.h"
#include "MenuWindowTest.h"
#include "ScreenCheck.h"
#include "core/Localization.h"
#include "data/ABTestManager.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "events/panels/pass/WinStreakEvent.h"
#include "menu/MenuEvents.h"
#include "menu/MenuFixture.h"
#include "menu/MenuSequence.h"
#include "shop/PiggyBankManager.h"
#include "shop/Survey.h"

using namespace engine;

namespace {

// The weekend banner on the real menu's home page, a Saturday noon, drawn off screen in each
// language and look, with the events' pop-ups pressed away as the saga bot does.
class WinStreakWindowTest : public MenuFixture, public testing::WithParamInterface<Look> {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    MenuFixture::SetUp();
    SpeakTheLanguageOf(GetParam());
    ASSERT_TRUE(window.Open("win streak test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    Prefs::SetInt("DARKMODE_ON", GetParam().dark ? 1 : 0);
    DeviceClock::SetLocalNow(DateTime(2026, 1, 10, 12, 0, 0, 0, DateTimeKind::Local));
    StoreLives(5);
    game().Level = 120;
    Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
    Prefs::SetInt(PiggyBankManager::kPiggyBankFullPopupLevel, 1000);
    Prefs::SetInt(PiggyBankManager::kPiggyBankRVPopupLevel, 1000);
    Prefs::SetInt(Survey::kSurveyDone, 1);  // its invitation would cover the page
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  // Language and look go into the name, so that the runs do not overwrite each other's pictures: a
  // dark run ends in the language followed by "_dark".
  std::string Shot(const std::string& name) {
    return MenuShotPath(name + "_" + GetParam().language + (GetParam().dark ? "_dark" : ""));
  }

  WindowBackend window;
};

TEST_P(WinStreakWindowTest, TheBannerOnTheHomePageReadsWell) {
  OpenMenu();
  StepSeconds(1.5);
  // Presses away one pop-up at a time, with a second for the next to appear, and stops early when
  // none is left. The cap of 30 keeps a pop-up that returns each time from hanging the test.
  for (int i = 0; i < 30 && MenuEvents::DismissOne(); ++i) StepSeconds(1);
  StepSeconds(1);
  GameObject* banner = Objects::Find(WinStreakEvent::kBanner);
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->activeInHierarchy());
  Step(2);
  PixelImage image = window.ReadPixels();
  window.Screenshot(Shot("win_streak_banner"));
  EXPECT_EQ(screen_check::Faults(banner, banner, image), "");
  // From Saturday noon to the end of Sunday is 36 hours. A few seconds less is 1 day, 11 hours and
  // 59 minutes, and the text leaves out the minutes.
  EXPECT_EQ(WinStreakEvent::Instance()->TimerText->PlainText(), "01d 11h") << "Saturday noon, the menu's first seconds gone";

  // Nothing else on the home page lies under the banner.
  Rect box = RectTransform::Of(banner)->ScreenRect();
  EXPECT_GT(box.y, 0);
  EXPECT_LT(box.y + box.height, kHeight);
  GameObject* home = banner->transform().parent()->gameObject();
  std::vector<std::string> under;
  for (GameObject* widget : screen_check::Widgets(home)) {
    // The banner and its own children naturally overlap its box, so they are left out.
    if (widget == banner || screen_check::IsAncestor(banner, widget)) continue;
    // An overlap of up to 1 is let through, so that edges which merely touch or round into each
    // other do not count.
    if (screen_check::OverlapArea(RectTransform::Of(widget)->ScreenRect(), box) > 1) {
      under.push_back(screen_check::PathOf(widget, home));
    }
  }
  // Comparing the joined paths with an empty string makes a failure print which widgets overlap.
  EXPECT_EQ(screen_check::Lines(under), "");
  // The banner's words come from the player's language.
  for (const char* key : {"WinStreak_Title", "WinStreak_Info"}) {
    // Getting the key itself back means that no translation was found.
    EXPECT_NE(Localization::GetTranslation(key), key) << key;
  }
  EXPECT_EQ(banner->transform().Find("Title")->gameObject()->GetComponent<Text>()->PlainText(),
            Localization::GetTranslation("WinStreak_Title"));
}

INSTANTIATE_TEST_SUITE_P(LooksAndLanguages, WinStreakWindowTest,
                         LooksAndLanguages(), LookName);

}  // namespace
