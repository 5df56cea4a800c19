/*
 * Drives the popup canvas directly, without the account flow behind it. SetUp starts the game so
 * that the canvas and the player's records exist. A test then opens a popup with callbacks,
 * presses its buttons or calls the handlers behind them, and checks both what is visible and which
 * answers came back.
 */
#include <optional>
#include <string>
#include <vector>

#include "tests/data/auth/AuthTest.h"

namespace {

class AccountPopupTest : public AuthTest {
 protected:
  void SetUp() override {
    AuthTest::SetUp();
    StartAll();
  }
  // Only key and value vary between the tests; the dialog finds the level and coins records by
  // their key.
  static NakamaStorageObject Object(const std::string& key, const std::string& value) {
    return NakamaStorageObject{"PlayerData", key, "someone", value, "v1"};
  }
};

TEST_F(AccountPopupTest, TheCanvasStartsWithEveryPopupHidden) {
  NakamaClientPopupController& c = popups();
  EXPECT_EQ(c.gameObject()->name(), "NakamaClientPopupCanvas");
  EXPECT_EQ(c.transform().parent(), &NakamaManager::Instance()->transform());
  // Shown and hidden once before the loop, so the loading screen is also checked after use and not
  // just in its starting state.
  c.ShowLoading(true);
  EXPECT_TRUE(LoadingShown());
  c.ShowLoading(false);
  for (engine::GameObject* popup : {c._loadingScreen.Get(), c._singleButtonPopup->gameObject(),
                                    c._confirmationPopup->gameObject(), c._restartGamePopup.Get(), c._mergePopup.Get()}) {
    EXPECT_FALSE(popup->activeInHierarchy()) << popup->name();
  }
}

TEST_F(AccountPopupTest, ButtonsOfTheQuestionAndTheMessage) {
  NakamaClientPopupController& c = popups();
  std::vector<bool> answers;
  int deletes = 0;
  // The false hides the delete button, while the last callback is still kept for
  // DeleteAccoutAndLogOut.
  c.ShowConfirmationPopup("Confirm?", "Sure?", [&](bool ok) { answers.push_back(ok); }, false, [&] { ++deletes; });
  EXPECT_FALSE(c._deleteAccount->activeSelf());
  c._confirmationPopup->_okayButton->Click();
  EXPECT_TRUE(c._confirmationPopup->IsShown()) << "yes leaves the question up";
  // Since yes leaves the question open, a second answer can follow, and the callback receives true
  // and then false.
  c._confirmationPopup->_cancelButton->Click();
  EXPECT_FALSE(c._confirmationPopup->IsShown());
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  // Works after the question has closed, so the delete callback has to outlive the popup that it
  // came with.
  c.DeleteAccoutAndLogOut();
  EXPECT_EQ(deletes, 1);

  c.ShowSingleButtonPopup("Success!", "Done");
  EXPECT_EQ(Message(), (std::vector<std::string>{"Success!", "Done"}));
  c._singleButtonPopup->_okayButton->Click();
  EXPECT_FALSE(MessageShown());
  c.ShowSingleButtonPopup("Again", "Closed by the cross");
  c._singleButtonPopup->_closeButton->Click();
  EXPECT_FALSE(MessageShown());
}

TEST_F(AccountPopupTest, TheMergeDialogAnswersOnceAndForgetsAnEarlierAccountsFigures) {
  NakamaClientPopupController& c = popups();
  // This account's half of the dialog comes from the live records, so they are set before it
  // opens.
  DataManager::Get<Game::Scripts::Data::GameData>()->Level = 11;
  DataManager::Get<Game::Scripts::Data::EconomyData>()->Coins = 300;
  std::vector<AccountMergeOption> choices;
  c.ShowAccountMergePopup({Object("GameData", R"({"Level":20})"), Object("EconomyData", R"({"Coins":5})"),
                           Object("SkinsData", "{}")},
                          [&](AccountMergeOption o) { choices.push_back(o); });
  EXPECT_EQ(MergeFigures(), (std::vector<std::string>{"Level 11", "300", "Level 20", "5"}));
  c.KeepOther();
  // The first choice uses up the dialog: this call adds nothing, and the list keeps its single
  // entry.
  c.KeepCurrent();
  EXPECT_EQ(choices, (std::vector<AccountMergeOption>{AccountMergeOption::KeepOther}));
  EXPECT_FALSE(MergeShown());

  // A second account without records, one with a record that reads as nothing.
  c.ShowAccountMergePopup({}, [&](AccountMergeOption o) { choices.push_back(o); });
  // The 20 and 5 of the earlier account must not linger; without records both figures return to
  // "-".
  EXPECT_EQ(MergeFigures(), (std::vector<std::string>{"Level 11", "300", "Level -", "-"}));
  // Opened while the previous question is still unanswered; the new figures replace the old ones.
  c.ShowAccountMergePopup({Object("GameData", "not json")}, [&](AccountMergeOption o) { choices.push_back(o); });
  EXPECT_EQ(MergeFigures()[2], "Level 0") << "an unreadable record counts as a fresh one";
  c.KeepCurrent();
  EXPECT_EQ(choices.back(), AccountMergeOption::KeepCurrent);
}

}  // namespace
