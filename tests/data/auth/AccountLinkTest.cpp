/*
 * Runs linking, merging, logging out and deleting for a Google identity, from the button click to
 * the records on a fake server. A test starts the game with known progress, clicks, and then
 * compares the dialogs, the server's identities and objects, and the local session, prefs and
 * records. When another account already owns the identity, the same click leads to the merge
 * dialog instead of a plain link. Server failure modes are switched on after the start, so that
 * login and loading still succeed and the failure hits the step under test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/NakamaTimer.h"
#include "data/NakamaStorage.h"
#include "engine/core/Network.h"
#include "engine/storage/Prefs.h"
#include "tests/data/auth/AuthTest.h"

using Game::Scripts::Data::EconomyData;
using Game::Scripts::Data::GameData;
using engine::Log;
using engine::Prefs;
using Route = FakeNakamaServer::Route;
using Mode = FakeNakamaServer::Mode;

namespace {

const std::string kGoogleToken = "google-id-token-of-the-player";
const std::vector<std::string> kSignIn = {"Sign in with Google Play Games"};

class AccountLinkTest : public AuthTest {
 protected:
  void SetUp() override {
    AuthTest::SetUp();
    // The fake provider hands out this token on sign-in; the tests look it up on the server to see
    // which account owns the identity.
    google->idToken = kGoogleToken;
  }
  // Reads the live session, so the answer changes once the other account is kept. Tests that need
  // the starting account copy it first.
  std::string Me() { return session().UserId(); }
  // Gives -1 both for a missing object and for an object without the member, so an absent record
  // cannot pass for a real level.
  int GameLevelOnServer(const std::string& user) {
    auto object = server().GetObject(user, "GameData");
    return object ? nlohmann::json::parse(object->value).value("Level", -1) : -1;
  }
  int CoinsOnServer(const std::string& user) {
    auto object = server().GetObject(user, "EconomyData");
    return object ? nlohmann::json::parse(object->value).value("Coins", -1) : -1;
  }
  // Dereferences without a check, so it may be called only once the records exist, after the game
  // has started.
  GameData& Game() { return *DataManager::Get<GameData>(); }
  EconomyData& Economy() { return *DataManager::Get<EconomyData>(); }
  // Clicks the button of an unlinked identity that another account owns; the merge dialog
  // is left waiting.
  std::string ClickIntoMerge(int otherLevel, int otherCoins) {
    // The other account has to own the identity before the click, because that is what turns the
    // link into a merge.
    std::string other = OtherAccount("google", kGoogleToken, otherLevel, otherCoins);
    Click();
    // ASSERT macros need a function that returns void, so a missing dialog is only recorded here
    // and the caller goes on.
    EXPECT_TRUE(MergeShown());
    return other;
  }
  void ExpectNoSecretShownOrLogged() {
    ExpectNeverLogged(kGoogleToken);
    // The stored token is read at the time of the call, so after a switch of accounts this checks
    // the kept account's token.
    ExpectNeverLogged(Prefs::GetString("nakama.token"));
    for (const std::string& line : Message()) EXPECT_EQ(line.find(kGoogleToken), std::string::npos);
  }
};

TEST_F(AccountLinkTest, AnOfflineClickShowsOnlyTheNoInternetNotice) {
  StartWithProgress(3, 50);
  std::string label = Label();
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  // The start itself signs in, so the requests are counted from here; the click must add none.
  int requests = server().Count(Route::Link) + server().Count(Route::Authenticate);
  Click();
  EXPECT_EQ(noInternetShown, 1);
  EXPECT_EQ(google->CountOf("Authenticate"), 0);
  EXPECT_FALSE(LoadingShown());
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(Label(), label);
  EXPECT_EQ(server().Count(Route::Link) + server().Count(Route::Authenticate), requests);
  // Reachability is set through a static call, so it is restored for the tests that follow.
  engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(AccountLinkTest, ANewIdentityLinksWithoutAMergeAndTheLabelSaysConnected) {
  StartWithProgress(3, 50);
  EXPECT_EQ(Label(), kSignIn[0]);
  EXPECT_FALSE(panel()._appleButton->gameObject()->activeSelf()) << "this build offers Google Play Games only";
  // Pressed directly, with Pump as a separate step, so that the loading screen can be observed
  // before the answer arrives.
  GoogleButton()._button->Click();
  EXPECT_TRUE(LoadingShown()) << "busy while the backend answers";
  Pump();
  EXPECT_FALSE(LoadingShown());
  EXPECT_FALSE(MergeShown());
  EXPECT_EQ(Message(), (std::vector<std::string>{"Success!", "You have logged in to Google Play Games"}));
  EXPECT_EQ(Label(), "Connected");
  EXPECT_EQ(Prefs::GetInt("LinkProvider"), 1);
  EXPECT_EQ(server().UserIdForIdentity("google", kGoogleToken), Me());
  ExpectNoSecretShownOrLogged();
}

TEST_F(AccountLinkTest, FailedAndCancelledLinksEndInFailure) {
  struct Row {
    const char* what;
    bool cancel;
    int unlinkRequests;  // a failed link is undone; a cancelled one never reached the backend
  };
  for (const Row& row : {Row{"backend refuses", false, 1}, Row{"player cancels", true, 0}}) {
    SCOPED_TRACE(row.what);
    // Each row plays in a fresh game. The services are installed again, so the token given in
    // SetUp has to be given again too.
    RestartGame();
    InstallServices();
    google->idToken = kGoogleToken;
    StartWithProgress(3, 50);
    if (row.cancel) {
      google->signInStatus = engine::PlayGamesSdk::SignInStatus::Canceled;
    } else {
      server().SetMode(Route::Link, Mode::Fail);
    }
    // The server and its counters outlive the restart. Only the difference tells the rows apart:
    // the refused link adds 1, the cancelled one 0.
    int unlinks = server().Count(Route::Unlink);
    Click();
    EXPECT_EQ(Message(), (std::vector<std::string>{"Failure!", "Failed to login Google Play Games"}));
    EXPECT_EQ(Label(), kSignIn[0]);
    EXPECT_FALSE(LoadingShown());
    EXPECT_NE(Prefs::GetInt("LinkProvider"), 1);
    EXPECT_EQ(server().Count(Route::Unlink) - unlinks, row.unlinkRequests);
    // The server keeps its mode across a restart, so without this the refusal would carry over
    // into the next row.
    server().SetMode(Route::Link, Mode::Normal);
  }
}

TEST_F(AccountLinkTest, TheMergeDialogShowsBothAccountsLevelAndCoins) {
  StartWithProgress(7, 120);
  ClickIntoMerge(42, 9000);
  EXPECT_FALSE(LoadingShown()) << "the dialog waits for the player, not the loading screen";
  // The order is this account's level and coins, then the other account's level and coins.
  EXPECT_EQ(MergeFigures(), (std::vector<std::string>{"Level 7", "120", "Level 42", "9000"}));
  EXPECT_TRUE(Log::Contains("[Nakama] MERGE Accounts!"));
  ExpectNoSecretShownOrLogged();
}

TEST_F(AccountLinkTest, AnOtherAccountWithoutCoinsShowsTheTemplateText) {
  StartWithProgress(7, 120);
  // With -1 the other account gets no coins, and the last figure stays at "-" instead of showing a
  // number.
  ClickIntoMerge(42, -1);
  EXPECT_EQ(MergeFigures(), (std::vector<std::string>{"Level 7", "120", "Level 42", "-"}));
}

TEST_F(AccountLinkTest, KeepCurrentTakesInTheOtherAccountAndGoesOnWithThisOne) {
  StartWithProgress(7, 120);
  std::string me = Me();
  // Taken before the merge, to show at the end that the session in use was not replaced.
  std::string token = Prefs::GetString("nakama.token");
  std::string other = ClickIntoMerge(42, 9000);
  Press("KeepCurrentButton");
  EXPECT_FALSE(MergeShown());
  EXPECT_EQ(Message(), (std::vector<std::string>{"Success!", "You have logged in to Google Play Games"}));
  EXPECT_FALSE(RestartShown());
  EXPECT_EQ(Label(), "Connected");
  // This account now carries the identity; the other one is gone with its records.
  EXPECT_EQ(server().UserIdForIdentity("google", kGoogleToken), me);
  EXPECT_TRUE(server().IdentitiesOf(other).empty());
  EXPECT_TRUE(server().KeysOf(other).empty());
  // The kept account's figures win even though the other's are higher: 7 and 120 stay, neither
  // raised to 42 and 9000 nor added up.
  EXPECT_EQ(GameLevelOnServer(me), 7);
  EXPECT_EQ(CoinsOnServer(me), 120);
  EXPECT_EQ(Game().Level, 7);
  EXPECT_EQ(Economy().Coins, 120);
  EXPECT_EQ(Me(), me);
  EXPECT_EQ(Prefs::GetString("nakama.token"), token);
  ExpectNoSecretShownOrLogged();
}

TEST_F(AccountLinkTest, KeepOtherSwitchesClientSessionAndRecordsTogether) {
  StartWithProgress(7, 120);
  std::string me = Me();
  // The address is kept, not a copy, because code that holds the record must see the new values
  // after the switch without fetching it again.
  GameData* gameInUse = &Game();
  std::string other = ClickIntoMerge(42, 9000);
  Press("KeepOtherButton");
  EXPECT_EQ(Message(), (std::vector<std::string>{"Success!", "You have logged in to Google Play Games"}));
  EXPECT_TRUE(RestartShown());
  // The other account took this device in; this one is gone.
  EXPECT_EQ(server().UserIdForDevice(session().DeviceId()), other);
  EXPECT_EQ(server().UserIdForIdentity("google", kGoogleToken), other);
  EXPECT_TRUE(server().IdentitiesOf(me).empty());
  // Session, stored token and records follow the kept account at once.
  EXPECT_EQ(Me(), other);
  EXPECT_TRUE(session().IsUserAuthenticated());
  // Rebuilds a session from the stored token, to show that what a later start will read already
  // names the kept account.
  EXPECT_EQ(NakamaSession::Restore(Prefs::GetString("nakama.token"))->UserId(), other);
  EXPECT_EQ(&Game(), gameInUse) << "the record object in use is overwritten in place";
  EXPECT_EQ(Game().Level, 42);
  EXPECT_EQ(Economy().Coins, 9000);

  // Playing on before the restart saves into the kept account, and nothing is blended in.
  StepSeconds(16);
  // 43 is a level neither account had, so finding it on the server proves that this save arrived.
  // Coins must still be 9000, not the earlier 120.
  Game().Level = 43;
  Game().Save();
  Pump();
  EXPECT_EQ(GameLevelOnServer(other), 43);
  EXPECT_EQ(CoinsOnServer(other), 9000);
  EXPECT_FALSE(Log::Contains("Version Mismatch!"));
  ExpectNoSecretShownOrLogged();

  // The next start restores the kept account and its records.
  RestartGame();
  InstallServices();
  StartAll();
  EXPECT_EQ(Me(), other);
  EXPECT_EQ(Game().Level, 43);
  EXPECT_EQ(Economy().Coins, 9000);
  // The counter runs on across the restart, so 2 also means that the second start used the stored
  // token instead of signing in again.
  EXPECT_EQ(server().Count(Route::Authenticate), 2) << "the device and the other account's sign-in: no more";
}

TEST_F(AccountLinkTest, TheRestartNoticeQuitsTheGame) {
  StartWithProgress(7, 120);
  ClickIntoMerge(42, 9000);
  Press("KeepOtherButton");
  ASSERT_TRUE(RestartShown());
  // Looked up by its path below the popup, so renaming or moving the button in the hierarchy
  // breaks this test at the assertion.
  engine::Transform* button = popups()._restartGamePopup->transform().Find("Panel/RestartButton");
  ASSERT_NE(button, nullptr);
  button->gameObject()->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(AccountLinkTest, AFailedMergeLeavesBothAccountsAsTheyWere) {
  StartWithProgress(7, 120);
  std::string me = Me();
  std::string other = ClickIntoMerge(42, 9000);
  // Set only once the dialog is open: the link and the reading of the other account have to work,
  // and the merge call alone fails.
  server().SetMode(Route::Merge, Mode::Fail);
  int unlinks = server().Count(Route::Unlink);
  Press("KeepCurrentButton");
  EXPECT_TRUE(Log::Contains("[Nakama] Can't merge accounts. Decision was KeepCurrent Error: "));
  // The failed attempt is followed by one undo request, yet the identity must still belong to the
  // other account, as checked below.
  EXPECT_EQ(server().Count(Route::Unlink), unlinks + 1);
  EXPECT_EQ(Message(), (std::vector<std::string>{"Failure!", "Failed to login Google Play Games"}));
  EXPECT_EQ(Label(), kSignIn[0]);
  EXPECT_EQ(server().UserIdForIdentity("google", kGoogleToken), other);
  EXPECT_EQ(GameLevelOnServer(other), 42);
  EXPECT_EQ(Me(), me);
  EXPECT_FALSE(RestartShown());
}

// A deployment without the merge call: the player is told, nothing changes, and the next try
// does not ask a question that cannot be answered.
TEST_F(AccountLinkTest, WithoutTheMergeCallThePlayerIsToldAndNothingChanges) {
  // The client does not know this in advance. It finds out from the first merge attempt, which is
  // why the dialog still opens once.
  server().SetRpcDeployed(FakeNakamaServer::kAccountMerge, false);
  StartWithProgress(7, 120);
  std::string me = Me();
  std::string token = Prefs::GetString("nakama.token");
  const std::vector<std::string> told = {"Failure!",
                                         "This Google Play Games account belongs to another game account, and "
                                         "accounts cannot be merged on this server. Nothing was changed."};
  // Filters by id, so that other remote calls made by the game do not disturb the count. Each use
  // fetches the list again.
  auto merges = [&] {
    std::vector<std::string> ids = server().RpcIds();
    return std::count(ids.begin(), ids.end(), "account_merge");
  };
  // Used after both tries, so the second one is held to the same state: both accounts on the
  // server, the session, the token and the local records.
  auto expectNothingChanged = [&](const std::string& other) {
    EXPECT_EQ(Message(), told);
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(RestartShown());
    EXPECT_EQ(Label(), kSignIn[0]);
    EXPECT_EQ(server().UserIdForIdentity("google", kGoogleToken), other);
    EXPECT_EQ(GameLevelOnServer(other), 42);
    EXPECT_EQ(CoinsOnServer(other), 9000);
    EXPECT_EQ(GameLevelOnServer(me), 7);
    EXPECT_EQ(Me(), me);
    EXPECT_EQ(Prefs::GetString("nakama.token"), token);
    EXPECT_EQ(Game().Level, 7);
    EXPECT_EQ(Economy().Coins, 120);
  };
  std::string other = ClickIntoMerge(42, 9000);
  int unlinks = server().Count(Route::Unlink);
  Press("KeepOtherButton");
  expectNothingChanged(other);
  EXPECT_EQ(server().Count(Route::Unlink), unlinks) << "nothing was linked, so nothing is undone";
  // The server notes the attempt although the call is not deployed, so 1 stands for the single
  // try.
  EXPECT_EQ(merges(), 1);
  // A second try stops at the refused link: no other account opened, no question, no call.
  int logins = server().Count(Route::Authenticate);
  Click();
  EXPECT_FALSE(MergeShown());
  expectNothingChanged(other);
  EXPECT_EQ(server().Count(Route::Authenticate), logins);
  EXPECT_EQ(merges(), 1);
  // One line for two tries: the missing call is reported when it is first met and not repeated. It
  // is also kept apart from the message for a merge that failed.
  EXPECT_EQ(Log::Count("does not provide the call \"account_merge\""), 1);
  EXPECT_FALSE(Log::Contains("Can't merge accounts"));
  ExpectNoSecretShownOrLogged();
}

TEST_F(AccountLinkTest, AnUnreadableOtherAccountCancelsTheMerge) {
  StartWithProgress(7, 120);
  // Set up directly instead of through ClickIntoMerge, because that helper expects the dialog to
  // open and here it must not.
  std::string other = OtherAccount("google", kGoogleToken, 42, 9000);
  // Comes after the start and after the other account is stored, so the reading that fails is the
  // one needed for the dialog's figures.
  server().SetMode(Route::StorageRead, Mode::Fail);
  Click();
  EXPECT_FALSE(MergeShown());
  EXPECT_TRUE(Log::Contains("[Nakama] Failed to read storages when merging accounts. "));
  EXPECT_EQ(Message(), (std::vector<std::string>{"Failure!", "Failed to login Google Play Games"}));
  EXPECT_EQ(server().Count(Route::Merge), 0);
  EXPECT_EQ(server().UserIdForIdentity("google", kGoogleToken), other);
}

TEST_F(AccountLinkTest, LoggingOutUnlinksAndTheLabelReturns) {
  StartWithProgress(3, 50);
  Click();
  ASSERT_EQ(Label(), "Connected");
  // The same button on a linked identity does not link again but asks whether to log out.
  Click();
  ConfirmationPopup& confirm = *popups()._confirmationPopup;
  ASSERT_TRUE(confirm.IsShown());
  EXPECT_EQ(confirm._title->text(), "Confirm?");
  EXPECT_EQ(confirm._text->text(), "Do you want to logout from Google Play Games?");
  EXPECT_TRUE(popups()._deleteAccount->activeSelf());
  confirm._okayButton->Click();
  Pump();
  EXPECT_EQ(Message(), (std::vector<std::string>{"Success!", "You have Logout to Google Play Games"}));
  EXPECT_EQ(Label(), kSignIn[0]);
  EXPECT_EQ(server().UserIdForIdentity("google", kGoogleToken), "");
  EXPECT_EQ(google->CountOf("SignOut"), 1);
  EXPECT_TRUE(session().IsUserAuthenticated()) << "the account itself stays";
}

TEST_F(AccountLinkTest, AFailedLogoutKeepsTheLabel) {
  StartWithProgress(3, 50);
  Click();
  // Switched on after the first click, which has to link normally. The identity then stays linked,
  // and the label has to go on saying so.
  server().SetMode(Route::Unlink, Mode::Fail);
  Click();
  popups()._confirmationPopup->_okayButton->Click();
  Pump();
  EXPECT_EQ(Message(), (std::vector<std::string>{"Failure!", "Failed to Logout Google Play Games"}));
  EXPECT_EQ(Label(), "Connected");
}

TEST_F(AccountLinkTest, DeletingTheAccountLeavesNoStoredTokenAndTheNextStartIsANewAccount) {
  StartWithProgress(3, 50);
  std::string me = Me();
  // The first click links the identity, the second opens the logout question, which is where
  // deletion is offered.
  Click();
  Click();
  popups().DeleteAccoutAndLogOut();
  Pump();
  EXPECT_EQ(Message(), (std::vector<std::string>{"Success!", "You have Deleted your Account"}));
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(Label(), kSignIn[0]);
  EXPECT_FALSE(Prefs::HasKey("nakama.token"));
  EXPECT_FALSE(session().IsUserAuthenticated());
  EXPECT_EQ(session().Timer()->Pending(&session(), "ReAuthenticate"), 0) << "no login until the next start";
  EXPECT_EQ(server().Count(Route::DeleteAccount), 1);
  EXPECT_TRUE(server().IdentitiesOf(me).empty());
  EXPECT_TRUE(server().KeysOf(me).empty());
  // Saves stay on the device for the rest of the run.
  StepSeconds(16);
  // The game plays on without a session. The save must neither fail the run nor bring back records
  // under the deleted account.
  Game().Level = 4;
  Game().Save();
  Pump();
  EXPECT_TRUE(server().KeysOf(me).empty());

  RestartGame();
  InstallServices();
  // No token is stored any more, so this start has to sign in afresh and ends up with another user
  // id.
  StartAll();
  std::string fresh = Me();
  EXPECT_NE(fresh, me);
  EXPECT_EQ(Game().Level, 4) << "the progress on the device stays";
  // A further save after the restart checks more than the local copy: level 4 came from the
  // device, level 5 has to reach the new account.
  StepSeconds(16);
  Game().Level = 5;
  Game().Save();
  Pump();
  EXPECT_EQ(GameLevelOnServer(fresh), 5) << "the new account's first save is not refused by an old version";
}

TEST_F(AccountLinkTest, AFailedDeletionKeepsTheSession) {
  StartWithProgress(3, 50);
  Click();
  Click();
  // Set after the clicks, so the deletion alone is refused. Token and session must then survive,
  // since the account still exists.
  server().SetMode(Route::DeleteAccount, Mode::Fail);
  popups().DeleteAccoutAndLogOut();
  Pump();
  EXPECT_EQ(Message(), (std::vector<std::string>{"Failure!", "Failed to Delete"}));
  EXPECT_TRUE(Prefs::HasKey("nakama.token"));
  EXPECT_TRUE(session().IsUserAuthenticated());
}

}  // namespace
