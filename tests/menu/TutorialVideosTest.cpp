/*
 * Opens the tutorials page through the settings' own buttons and checks its list, the pop-up with
 * its clip pages, and which clip plays as the strip moves. SetUp leaves the page showing; Open
 * then clicks an entry and hands back the pop-up, and Close returns to the list. The entries share
 * one pop-up and its pages, so what one entry showed can still be there for the next. The tests
 * use entries 0, 1 and 2, which have one, two and three clips.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/present/device/VideoPlayer.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "menu/GameTutorialsUIItem.h"
#include "menu/SettingsPanel.h"
#include "menu/SettingsUI.h"
#include "menu/TutorialClipPanal.h"
#include "menu/TutorialsPage.h"
#include "menu/TututrialItemPopup.h"

using engine::GameObject;
using engine::Objects;

namespace {

// The settings' tutorials page of the menu, its entries and their pop-up.
class TutorialVideosTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    StoreLives(5);
    OpenMenu();
    MenuManager::Instance()->ShowSettings();
    Step();
    ui = MenuManager::Instance()->ActiveSettings->GetComponent<SettingsUI>();
    ui->transform().Find(SettingsPanel::kTutorialsButton)->gameObject()->GetComponent<engine::Button>()->Click();
    Step();
  }
  // Gives null when the list has no child of that number, so a test can assert that an entry
  // exists before using it.
  GameTutorialsUIItem* Entry(int i) {
    engine::Transform* t = ui->TutorialsPanel->transform().Find("Box/Entry" + std::to_string(i));
    return t ? t->gameObject()->GetComponent<GameTutorialsUIItem>() : nullptr;
  }
  TututrialItemPopup* Open(int entry) {
    Entry(entry)->gameObject()->GetComponent<engine::Button>()->Click();
    Step();
    // The pop-up is read from the entry only after the click and one frame, when it has been
    // opened.
    return Entry(entry)->popup.Get();
  }
  // The pop-up's back button: the list shows again.
  void Close(TututrialItemPopup& popup) {
    popup.transform().Find("Box/CloseButton")->gameObject()->GetComponent<engine::Button>()->Click();
    Step();
    EXPECT_TRUE(Entry(0)->popupMain->activeSelf());
  }
  // Counts active pages rather than the size of allItems, because pages made for a longer entry
  // stay in the list, hidden.
  static int Shown(const TututrialItemPopup& popup) {
    int n = 0;
    for (const auto& page : popup.allItems) n += page->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  static int Dots(const TutorialClipPanal& page) {
    int n = 0;
    for (const auto& dot : page.countDots) n += dot->activeSelf() ? 1 : 0;
    return n;
  }
  SettingsUI* ui = nullptr;
};

TEST_F(TutorialVideosTest, TheTutorialsPageListsTheMechanicsAndLeadsBack) {
  EXPECT_TRUE(ui->TutorialsPanel->activeSelf());
  EXPECT_FALSE(ui->MainPanel->activeSelf());
  ASSERT_NE(Entry(0), nullptr);
  EXPECT_FALSE(Entry(0)->name_Text->text().empty());
  EXPECT_EQ(Entry(0)->icon_Img->sprite(), Entry(0)->icon);
  ui->TutorialsPanel->transform().Find(TutorialsPage::kBackButton)->gameObject()->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(ui->TutorialsPanel->activeSelf());
  EXPECT_TRUE(ui->MainPanel->activeSelf());
}

TEST_F(TutorialVideosTest, OneClipShowsOnePageWithoutDotsAndTheStripCannotBeDragged) {
  TututrialItemPopup* popup = Open(0);
  ASSERT_EQ(Entry(0)->tutClips.size(), 1u);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_FALSE(Entry(0)->popupMain->activeSelf()) << "the list hides behind the pop-up";
  EXPECT_EQ(Shown(*popup), 1);
  // A single clip leaves nothing to page through, so not even one dot shows.
  EXPECT_EQ(Dots(*popup->allItems[0]), 0);
  EXPECT_FALSE(popup->scrollContainer2->horizontal());
  EXPECT_EQ(popup->name_Text->text(), Entry(0)->name_Text->text());
  EXPECT_EQ(popup->allItems[0]->clip->clip(), Entry(0)->tutClips[0]);
  EXPECT_TRUE(popup->allItems[0]->clip->isPlaying());
}

TEST_F(TutorialVideosTest, ReopeningForAShorterEntryHidesTheLeftOverPages) {
  TututrialItemPopup* popup = Open(2);
  ASSERT_EQ(Entry(2)->tutClips.size(), 3u);
  EXPECT_EQ(Shown(*popup), 3);
  // Every page carries the full row of dots, one for each clip of the entry.
  for (const auto& page : popup->allItems) EXPECT_EQ(Dots(*page), 3);
  EXPECT_TRUE(popup->scrollContainer2->horizontal());
  Close(*popup);
  Open(1);
  ASSERT_EQ(Entry(1)->tutClips.size(), 2u);
  // The pointer from Open(2) is still used here: the same pop-up now shows entry 1, with two of
  // its three pages active.
  EXPECT_EQ(Shown(*popup), 2);
  EXPECT_FALSE(popup->allItems[2]->gameObject()->activeSelf());
  EXPECT_EQ(Dots(*popup->allItems[0]), 2);
  EXPECT_EQ(popup->allItems[1]->clip->clip(), Entry(1)->tutClips[1]);
}

TEST_F(TutorialVideosTest, AReleasedStripEasesToTheNearerPageAndOnlyTheCentredPagePlays) {
  TututrialItemPopup* popup = Open(2);
  StepSeconds(1);
  float offset = 0;
  EXPECT_EQ(popup->NearestPage(&offset), 0) << "the first page comes to the front";
  EXPECT_LE(std::fabs(offset), 1.5f);
  // Let go a little past the middle between pages 1 and 2 (0 and 1 counted from 0).
  popup->scrollContainer2->SetHorizontalNormalizedPosition(0.3f);
  Step();
  // With three pages at the normalized positions 0, 0.5 and 1, the middle between the first two is
  // 0.25, so 0.3 is nearer to page 1.
  EXPECT_EQ(popup->NearestPage(&offset), 1);
  // After one frame the page is still well off the centre, which shows that the strip eases there
  // and doesn't jump.
  EXPECT_GT(std::fabs(offset), 10);
  StepSeconds(3);
  EXPECT_EQ(popup->NearestPage(&offset), 1);
  EXPECT_LE(std::fabs(offset), 1.5f) << "eased into the centre";
  TutorialClipPanal* centred = popup->allItems[1].Get();
  TutorialClipPanal* left = popup->allItems[0].Get();
  EXPECT_TRUE(centred->clip->isPlaying());
  EXPECT_TRUE(left->stopped) << "the page that left the centre stood still after its reset";
  EXPECT_FALSE(left->clip->isPlaying());
  // Back to the first page: it plays again at once.
  popup->scrollContainer2->SetHorizontalNormalizedPosition(0);
  Step(2);
  EXPECT_TRUE(left->clip->isPlaying());
  EXPECT_FALSE(left->stopped);
}

TEST_F(TutorialVideosTest, AnOffCentrePageStopsAfterItsResetAndEveryClipLoops) {
  // A clip of one second makes the 1.5 s wait at the end run past its end, so only a looping clip
  // can still be playing, at a time below 1.0.
  engine::VideoPlayer::RegisterClipLength("tutorial_link", 1.0);
  TututrialItemPopup* popup = Open(2);
  StepSeconds(0.3);  // past the 0.25 s start
  TutorialClipPanal* second = popup->allItems[1].Get();
  ASSERT_TRUE(second->initialized);
  // The stop goes through stages: the clip halts with beingStopped set, plays again briefly to
  // draw a fresh frame, then halts for good with stopped set. The waits of 0.25 s each look into
  // one stage.
  Step();
  EXPECT_TRUE(second->beingStopped);
  EXPECT_FALSE(second->clip->isPlaying());
  StepSeconds(0.25);
  EXPECT_TRUE(second->clip->isPlaying()) << "it runs a moment for a fresh frame";
  StepSeconds(0.25);
  EXPECT_TRUE(second->stopped);
  EXPECT_FALSE(second->beingStopped);
  EXPECT_FALSE(second->clip->isPlaying());

  Close(*popup);
  TututrialItemPopup* single = Open(0);
  engine::VideoPlayer* clip = single->allItems[0]->clip.Get();
  StepSeconds(1.5);
  EXPECT_TRUE(clip->isPlaying()) << "restarted at its end";
  EXPECT_LT(clip->time(), 1.0);
}

}  // namespace
