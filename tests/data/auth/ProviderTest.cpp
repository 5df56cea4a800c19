/*
 * Exercises the sign-in providers for Apple, Google Play Games, Facebook and e-mail against a
 * loopback backend and scripted service SDKs, checking the result of linking, unlinking and
 * opening an account as well as the requests, logs and saved preferences behind it. A typical test
 * starts the session, scripts what the service will answer, then calls a fixture helper that pumps
 * frames until the provider's callback has run. Tests shared by the three services loop over a
 * table whose functions script the fakes and look up the provider. Those loops restart the game
 * for each row, and the fakes have to be installed again before the session starts, because the
 * session already talks to the SDKs while starting. The e-mail tests build a second session of
 * their own, since the usual one does not register that provider.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/NakamaTimer.h"
#include "data/TrustedTime.h"
#include "data/auth/AppleAuthProvider.h"
#include "data/auth/EmailPasswordAuthProvider.h"
#include "data/auth/FacebookAuthProvider.h"
#include "data/auth/GooglePlayAuthProvider.h"
#include "engine/core/Network.h"
#include "engine/sdk/DesktopAppleSignInSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "tests/data/auth/AuthTest.h"

using engine::Log;
using engine::Prefs;
using Route = FakeNakamaServer::Route;
using Mode = FakeNakamaServer::Mode;

namespace {

// Unix seconds of the device clock, the base for token expiry in these tests: DeviceNow() + 600 is
// a token with ten minutes left, DeviceNow() - 10 one that has already run out.
int64_t DeviceNow() { return engine::DeviceClock::UtcNow().ToUnixSeconds(); }

// Turns the providers' callback interface into plain return values, so that a test can compare an
// outcome in one line. An empty optional means that no callback came, which never compares equal
// to an expected result.
class ProviderTest : public AuthTest {
 protected:
  // Starts the session and lets the device login finish, since the providers link to the account
  // that is logged in. A failed ASSERT here leaves only this helper, not the test that called it.
  void StartSessionOnly() {
    StartSession();
    Pump();
    ASSERT_TRUE(session().IsUserAuthenticated());
  }
  // The callback writes into a local variable, so the answer has to arrive within this one Pump. A
  // test that expects a later answer must call provider.Link itself and keep the result in its own
  // scope, as the late Facebook test does.
  std::optional<LinkResult> Link(NakamaAuthProvider& provider) {
    std::optional<LinkResult> result;
    provider.Link([&](LinkResult r) { result = r; });
    Pump();
    return result;
  }
  // Kept as optional<bool> so that a refused unlink (false) differs from one that never answered
  // (empty). Comparing with false therefore also proves that an answer came.
  std::optional<bool> Unlink(NakamaAuthProvider& provider) {
    std::optional<bool> result;
    provider.Unlink([&](bool ok) { result = ok; });
    Pump();
    return result;
  }
  // The other account's client, or null; `answered` tells whether an answer came at all.
  std::unique_ptr<NakamaClient> Authenticate(NakamaAuthProvider& provider, bool* answered = nullptr) {
    std::unique_ptr<NakamaClient> client;
    // Tracked apart from the client because a null client is itself a valid answer: it is how a
    // provider reports that no account was opened.
    bool got = false;
    provider.Authenticate([&](std::unique_ptr<NakamaClient> c) {
      got = true;
      client = std::move(c);
    });
    Pump();
    if (answered) *answered = got;
    // Checked here for each caller, so a test that expects nullptr cannot pass merely because the
    // provider stayed silent.
    EXPECT_TRUE(got) << "every operation answers";
    return client;
  }
};

// One row per service: how to script it and what the backend sees.
struct Service {
  // Used only in trace and failure messages; the backend knows the service by the next field.
  const char* name;
  const char* backend;  // the identity's provider on the backend
  // The log text without its "[Nakama] " prefix, which the test adds.
  const char* linkedLog;
  const char* failWord;  // the service's word in "Failed To link <word>. -> "
  LinkResult cancelled;  // what a sign-in the player cancels gives
  // A lookup rather than a stored pointer, because the table outlives the sessions that its loops
  // restart. It is called again on the current session for each row.
  std::function<NakamaAuthProvider*(NakamaServer&)> provider;
  // Scripts a sign-in that succeeds with `token`, is cancelled, or fails at the service.
  std::function<void(const FakeServices&, const std::string& token)> succeed;
  // Like succeed, these take the fakes as an argument, so they script the ones installed now and
  // not those from before a restart.
  std::function<void(const FakeServices&)> cancel;
  std::function<void(const FakeServices&)> fail;
};

// The table behind the shared tests. Supporting another service in them means adding a row here, a
// fake in FakeServices and, if its tokens need a certain form, a case in TokenFor.
std::vector<Service> Services() {
  return {
      {"Apple", "apple", "Successfully linked Apple!", "Apple", LinkResult::Cancel,
       [](NakamaServer& s) { return s.GetAuthProvider<AppleAuthProvider>(); },
       [](const FakeServices& t, const std::string& token) {
         // The user id matches the subject that TokenFor puts into the Apple token. Only the full
         // sign-in is scripted, so the provider reaches this answer after its quick login.
         t.apple->signInAnswer = engine::FakeAppleSignInSdk::Success("apple-1", token);
       },
       [](const FakeServices& t) { t.apple->signInAnswer = engine::FakeAppleSignInSdk::Cancel(); },
       [](const FakeServices& t) {
         t.apple->signInAnswer = engine::FakeAppleSignInSdk::Failure();
       }},
      {"Google Play Games", "google", "Successfully linked Google Play Games!", "Google Play Games",
       LinkResult::Cancel,
       [](NakamaServer& s) { return s.GetAuthProvider<GooglePlayAuthProvider>(); },
       [](const FakeServices& t, const std::string& token) { t.google->idToken = token; },
       [](const FakeServices& t) {
         t.google->signInStatus = engine::PlayGamesSdk::SignInStatus::Canceled;
       },
       [](const FakeServices& t) {
         t.google->signInStatus = engine::PlayGamesSdk::SignInStatus::Failed;
       }},
      {"Facebook", "facebook", "Successfully linked facebook!", "facebook",
       LinkResult::Fail,  // Facebook only tells whether the player is logged in
       [](NakamaServer& s) { return s.GetAuthProvider<FacebookAuthProvider>(); },
       [](const FakeServices& t, const std::string& token) { t.facebook->accessToken = token; },
       [](const FakeServices& t) {
         t.facebook->loginOutcome = engine::FakeFacebookSdk::LoginOutcome::Cancel;
       },
       [](const FakeServices& t) {
         t.facebook->loginOutcome = engine::FakeFacebookSdk::LoginOutcome::Error;
       }},
  };
}

// Apple's token has to be a readable JWT with an expiry, here an hour ahead, because the provider
// parses the one it saves. For the others any text will do, for example "google-secret-token",
// which is distinctive enough to search the log for. The std::string around backend makes ==
// compare the text instead of two pointers.
std::string TokenFor(const Service& service) {
  return std::string(service.backend) == "apple" ? AppleToken("apple-1", DeviceNow() + 3600)
                                                 : std::string(service.backend) + "-secret-token";
}

TEST_F(ProviderTest, TheSessionRegistersFacebookAppleAndGooglePlayGames) {
  StartSessionOnly();
  for (const Service& service : Services()) {
    NakamaAuthProvider* provider = service.provider(session());
    ASSERT_NE(provider, nullptr) << service.name;
    EXPECT_FALSE(provider->IsLinked()) << service.name << ": never linked reads as not linked";
  }
  // Asking for a provider type that was not registered gives null instead of failing.
  EXPECT_EQ(session().GetAuthProvider<EmailPasswordAuthProvider>(), nullptr) << "the e-mail one is not registered";
  // These settings and calls are checked without any link having been made, so they must come from
  // the session start alone.
  EXPECT_TRUE(google->configuration().requestIdToken);
  EXPECT_FALSE(google->configuration().requestServerAuthCode);
  EXPECT_TRUE(google->debugLog());
  EXPECT_EQ(facebook->CountOf("ActivateApp"), 1) << "Facebook started and reported the activation";
  EXPECT_TRUE(apple->hasRevokedCallback());
}

TEST_F(ProviderTest, ANewIdentityLinksAndMarksTheProviderLinked) {
  for (const Service& service : Services()) {
    SCOPED_TRACE(service.name);
    // The restart brings back the desktop services, so the fakes must go in after it and before
    // the session starts. Otherwise the session would set itself up on the wrong SDKs.
    RestartGame();
    InstallServices();
    // Drops the linked flags and the Apple login that an earlier row may have saved, so that this
    // row really begins with an unlinked provider.
    Prefs::DeleteAll();
    StartSessionOnly();
    std::string token = TokenFor(service);
    service.succeed(fakes(), token);
    NakamaAuthProvider& provider = *service.provider(session());
    EXPECT_EQ(Link(provider), LinkResult::Success);
    EXPECT_TRUE(provider.IsLinked());
    // The linked state is kept in Prefs under the provider's type name: 1 after a link and -1
    // after an unlink. A provider that was never linked has neither and also reads as not linked.
    EXPECT_EQ(Prefs::GetInt(provider.TypeName()), 1);
    EXPECT_EQ(server().UserIdForIdentity(service.backend, token), session().UserId());
    EXPECT_TRUE(Log::Contains(std::string("[Nakama] ") + service.linkedLog));
    ExpectNeverLogged(token);

    EXPECT_EQ(Unlink(provider), true);
    EXPECT_FALSE(provider.IsLinked());
    EXPECT_EQ(Prefs::GetInt(provider.TypeName()), -1) << "an unlink stores -1";
    // The backend names no owner any more, so the unlink reached it and was not just a change of
    // the local flag.
    EXPECT_EQ(server().UserIdForIdentity(service.backend, token), "");
  }
}

TEST_F(ProviderTest, ARefusedOrCancelledSignInNeverReachesTheBackend) {
  struct Row {
    const char* what;
    bool cancel;
  };
  // Two outcomes for three services make six runs, each with a restarted game and new fakes.
  for (const Row& row : {Row{"cancelled", true}, Row{"refused", false}}) {
    for (const Service& service : Services()) {
      SCOPED_TRACE(std::string(service.name) + " " + row.what);
      RestartGame();
      InstallServices();
      StartSessionOnly();
      if (row.cancel) {
        service.cancel(fakes());
      } else {
        service.fail(fakes());
      }
      // Taken after the session has started, so the comparison below covers the link and the
      // account opening only.
      int linksBefore = server().Count(Route::Link);
      NakamaAuthProvider& provider = *service.provider(session());
      // The table supplies the expected result because a cancelled Facebook login gives Fail,
      // where the other two give Cancel.
      EXPECT_EQ(Link(provider), row.cancel ? service.cancelled : LinkResult::Fail);
      // The fake still holds the same scripted outcome, so this second attempt is turned down at
      // the service as well.
      EXPECT_EQ(Authenticate(provider), nullptr);
      EXPECT_EQ(server().Count(Route::Link), linksBefore) << "no link request";
      // The device login uses the same route. If the provider had sent a token to open an account,
      // the count would be 2.
      EXPECT_EQ(server().Count(Route::Authenticate), 1) << "only the device login";
      EXPECT_FALSE(provider.IsLinked());
    }
  }
}

TEST_F(ProviderTest, AnIdentityOfAnotherAccountAsksForAMergeAndOpensThatAccount) {
  for (const Service& service : Services()) {
    SCOPED_TRACE(service.name);
    RestartGame();
    InstallServices();
    StartSessionOnly();
    std::string token = TokenFor(service);
    // The identity gets its owner before the link is tried; that is what turns the same scripted
    // sign-in from Success into AnotherAccountAlreadyExists.
    std::string other = server().CreateAccount(service.backend, token);
    service.succeed(fakes(), token);
    NakamaAuthProvider& provider = *service.provider(session());
    // Cleared after the start, so the merge line and the secrecy checks below concern only what
    // linking and opening the account wrote.
    Log::Clear();
    EXPECT_EQ(Link(provider), LinkResult::AnotherAccountAlreadyExists);
    EXPECT_TRUE(Log::Contains("[Nakama] MERGE Accounts!"));
    EXPECT_FALSE(provider.IsLinked());
    // Opening the other account returns a separate client with its own session. Nothing switches
    // over by itself, so the caller can still decide which account to keep.
    std::unique_ptr<NakamaClient> client = Authenticate(provider);
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(client->Session());
    EXPECT_EQ(client->Session()->UserId(), other);
    EXPECT_NE(session().UserId(), other) << "the session keeps its own account";
    ExpectNeverLogged(token);
    // The session token of the opened account is as secret as the service's token and must stay
    // out of the log too.
    ExpectNeverLogged(client->Session()->AuthToken());
  }
}

TEST_F(ProviderTest, BackendRefusalsAreFailuresLoggedWithTheServiceWord) {
  for (const Service& service : Services()) {
    SCOPED_TRACE(service.name);
    RestartGame();
    InstallServices();
    StartSessionOnly();
    std::string token = TokenFor(service);
    service.succeed(fakes(), token);
    NakamaAuthProvider& provider = *service.provider(session());
    // Set only once the session is running. Authenticate is switched to failing further down,
    // because the device login needs that route during the start.
    server().SetMode(Route::Link, Mode::Fail);
    server().SetMode(Route::Unlink, Mode::Fail);
    EXPECT_EQ(Link(provider), LinkResult::Fail);
    EXPECT_TRUE(Log::Contains(std::string("[Nakama] Failed To link ") + service.failWord + ". -> "));
    // The identity was never linked here, but the false comes from the scripted refusal of the
    // route.
    EXPECT_EQ(Unlink(provider), false);
    EXPECT_FALSE(provider.IsLinked());
    // An account no longer there: no session for the identity.
    server().SetMode(Route::Authenticate, Mode::Fail);
    EXPECT_EQ(Authenticate(provider), nullptr);
    EXPECT_TRUE(Log::Contains(std::string("[Nakama] Failed to create session with ") + service.failWord + ".\n"));
    // Back to normal before the next row, whose device login would otherwise be refused through
    // the Authenticate route.
    server().SetMode(Route::Link, Mode::Normal);
    server().SetMode(Route::Unlink, Mode::Normal);
    server().SetMode(Route::Authenticate, Mode::Normal);
  }
}

TEST_F(ProviderTest, OfflineALinkFailsWithoutALog) {
  StartSessionOnly();
  google->idToken = "google-token";
  // Cut off after the login, so it is the link that meets the missing network and not the session
  // start.
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  Log::Clear();
  EXPECT_EQ(Link(*session().GetAuthProvider<GooglePlayAuthProvider>()), LinkResult::Fail);
  EXPECT_FALSE(Log::Contains("Failed To link")) << "a transport failure is not a backend refusal";
  // Reachability is set through a static call and not on an object this test owns, so the test
  // puts it back itself.
  engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ProviderTest, GoogleSignsInOnceSignsOutOnUnlinkAndTriesOtherStatusesAtTheBackend) {
  StartSessionOnly();
  auto& provider = *session().GetAuthProvider<GooglePlayAuthProvider>();
  // No token is scripted: the fake's own defaults are enough for a successful sign-in.
  EXPECT_EQ(Link(provider), LinkResult::Success);
  EXPECT_EQ(google->CountOf("Authenticate"), 1);
  EXPECT_EQ(google->lastInteractivity(), engine::PlayGamesSdk::SignInInteractivity::CanPromptAlways);
  // The provider reuses the sign-in made by the link, so the count of Authenticate calls at the
  // service stays at 1.
  EXPECT_NE(Authenticate(provider), nullptr);
  EXPECT_EQ(google->CountOf("Authenticate"), 1) << "already signed in: no new sign-in";

  EXPECT_EQ(Unlink(provider), true);
  EXPECT_TRUE(Log::Contains("[Nakama] Google Play Games unlinked"));
  EXPECT_EQ(google->CountOf("SignOut"), 1);
  // Only the backend refuses now. The sign-out at Google does not depend on its answer, so the
  // count still rises from 1 to 2.
  server().SetMode(Route::Unlink, Mode::Fail);
  EXPECT_EQ(Unlink(provider), false);
  EXPECT_TRUE(Log::Contains("[Nakama] Failed to unlink Google Play Games.\n"));
  EXPECT_EQ(google->CountOf("SignOut"), 2) << "signed out after a failed unlink too";

  // A network error at the service still goes to the backend, which refuses the missing token.
  google->signInStatus = engine::PlayGamesSdk::SignInStatus::NetworkError;
  // The player is signed out at this point, so the link has to sign in again and meets the
  // scripted status. Canceled and Failed end at the service, while this status lets one link
  // request through.
  int links = server().Count(Route::Link);
  EXPECT_EQ(Link(provider), LinkResult::Fail);
  EXPECT_EQ(server().Count(Route::Link), links + 1);
  EXPECT_TRUE(Log::Contains("[Nakama] Failed To link Google Play Games. -> "));
}

TEST_F(ProviderTest, GoogleRevokedAtTheServiceSignsInAgain) {
  StartSessionOnly();
  auto& provider = *session().GetAuthProvider<GooglePlayAuthProvider>();
  EXPECT_EQ(Link(provider), LinkResult::Success);
  // Ends the sign-in at the service behind the provider's back. The provider must ask the SDK
  // whether the player is still signed in and not rely on its earlier success.
  google->Revoke();
  google->signInStatus = engine::PlayGamesSdk::SignInStatus::Canceled;
  EXPECT_EQ(Authenticate(provider), nullptr) << "the player declined the new sign-in";
  // One sign-in for the link and one after the revocation.
  EXPECT_EQ(google->CountOf("Authenticate"), 2);
}

TEST_F(ProviderTest, FacebookAlreadyLoggedInLinksWithoutADialog) {
  // Set before the session starts, so the player counts as logged in from the first moment and the
  // link can use the existing access token.
  facebook->loggedIn = true;
  facebook->accessToken = "fb-token";
  StartSessionOnly();
  auto& provider = *session().GetAuthProvider<FacebookAuthProvider>();
  EXPECT_EQ(Link(provider), LinkResult::Success);
  EXPECT_EQ(facebook->CountOf("LogInWithReadPermissions"), 0);
  EXPECT_EQ(server().UserIdForIdentity("facebook", "fb-token"), session().UserId());
  EXPECT_EQ(Unlink(provider), true);
  EXPECT_TRUE(Log::Contains("[Nakama] Facebook unlinked"));
  EXPECT_EQ(facebook->CountOf("LogOut"), 1);
  // Logged out now: the next link asks with the game's read permissions.
  EXPECT_EQ(Link(provider), LinkResult::Success);
  EXPECT_EQ(facebook->lastPermissions(), (std::vector<std::string>{"public_profile", "email"}));
  // The player loses the login once more, so the next link has to open the dialog, which now ends
  // in the scripted error. The error's text goes to the log behind the usual prefix.
  facebook->Revoke();
  facebook->loginOutcome = engine::FakeFacebookSdk::LoginOutcome::Error;
  facebook->loginError = "access withdrawn";
  EXPECT_EQ(Link(provider), LinkResult::Fail);
  EXPECT_TRUE(Log::Contains("[Nakama] access withdrawn"));
}

TEST_F(ProviderTest, FacebookStartingLateLinksOnTheFirstFrameItRuns) {
  // Holds back the end of the SDK's initialisation until FinishInit is called, so the link below
  // begins while Facebook is not ready.
  facebook->holdInit = true;
  StartSessionOnly();
  EXPECT_EQ(facebook->CountOf("ActivateApp"), 0);
  auto& provider = *session().GetAuthProvider<FacebookAuthProvider>();
  std::optional<LinkResult> result;
  // Called directly instead of through the Link helper, because the answer comes several pumps
  // later and the helper's local result would be gone by then.
  provider.Link([&](LinkResult r) { result = r; });
  Pump();
  EXPECT_FALSE(result) << "waits for the service";
  // The waiting link is a timer entry, found by its owner, the provider's module, together with
  // its name.
  EXPECT_EQ(session().Timer()->Pending(&provider.module(), "DoWhenInitialised1"), 1);
  facebook->FinishInit();
  // The activation is reported from within FinishInit, before any further frame runs.
  EXPECT_EQ(facebook->CountOf("ActivateApp"), 1);
  // Two pumps leave frames for the wait to notice the service, for the login and for the backend's
  // answer.
  Pump();
  Pump();
  EXPECT_EQ(result, LinkResult::Success);
  EXPECT_EQ(session().Timer()->Pending(&provider.module(), "DoWhenInitialised1"), 0) << "the wait is gone";
}

TEST_F(ProviderTest, AFacebookThatCannotStartIsLogged) {
  facebook->holdInit = true;
  // Initialisation does finish here, but without success, so the activation must not be reported.
  facebook->initSucceeds = false;
  StartSessionOnly();
  facebook->FinishInit();
  EXPECT_TRUE(Log::Contains("[Nakama] Failed to Initialize the Facebook SDK"));
  EXPECT_EQ(facebook->CountOf("ActivateApp"), 0);
}

// --- Apple ---

TEST_F(ProviderTest, AppleOnThisPlatformIsNotSupported) {
  // Replaces the fake before the session starts, since the unsupported platform is logged during
  // the start. The fixture's apple pointer does not follow this install, so the test leaves it
  // alone.
  engine::AppleSignInSdk::Install(std::make_unique<engine::DesktopAppleSignInSdk>());
  StartSessionOnly();
  EXPECT_TRUE(Log::Contains("[Nakama] Apple sign-in is not supported on this platform"));
  auto& provider = *session().GetAuthProvider<AppleAuthProvider>();
  EXPECT_EQ(Link(provider), LinkResult::Fail);
  EXPECT_EQ(Authenticate(provider), nullptr);
  EXPECT_EQ(server().Count(Route::Link), 0);
}

TEST_F(ProviderTest, AppleAnswersArriveThroughTheTimerOncePerFrame) {
  StartSessionOnly();
  auto& provider = *session().GetAuthProvider<AppleAuthProvider>();
  // The Apple SDK hands out its answers only when it is asked to. The provider keeps one timer
  // entry for that from the session start on, whether or not a sign-in is running.
  EXPECT_EQ(session().Timer()->Pending(&provider, "AppleProcessAnswers"), 1);
  apple->signInAnswer = engine::FakeAppleSignInSdk::Success("apple-7", AppleToken("apple-7", DeviceNow() + 600));
  std::optional<LinkResult> result;
  provider.Link([&](LinkResult r) { result = r; });
  EXPECT_FALSE(result) << "nothing answers before a frame";
  // The request waits in the SDK until the timer entry collects it on the next frame.
  EXPECT_EQ(apple->pending(), 1);
  Pump();
  EXPECT_EQ(result, LinkResult::Success);
  EXPECT_EQ(apple->calls(), (std::vector<std::string>{"SetCredentialsRevokedCallback", "QuickLogin", "LoginWithAppleId"}))
      << "nothing saved: the quick login, then the full sign-in";
  EXPECT_EQ(Prefs::GetString("AppleUserId"), "apple-7");
  EXPECT_TRUE(Log::Contains("[Nakama] Apple token obtained for apple-7"));
  // The helper also asserts that the secret is not empty, so this line proves as well that the
  // token was saved.
  ExpectNeverLogged(Prefs::GetString("AppleTokenKey"));
  // Disposing must remove the timer entry, or the timer would go on calling a provider that is
  // finished.
  provider.Dispose();
  EXPECT_EQ(session().Timer()->Pending(&provider, "AppleProcessAnswers"), 0);
}

TEST_F(ProviderTest, AppleUsesTheSavedLoginWhileAuthorizedAndUnexpired) {
  StartSessionOnly();
  auto& provider = *session().GetAuthProvider<AppleAuthProvider>();
  std::string token = AppleToken("apple-7", DeviceNow() + 600);
  Prefs::SetString("AppleUserId", "apple-7");
  Prefs::SetString("AppleTokenKey", token);
  apple->credentialStates["apple-7"] = engine::AppleSignInSdk::CredentialState::Authorized;
  // All three conditions hold: a login is saved, its token has ten minutes left and Apple reports
  // the user as authorized. The saved token is then sent without a new sign-in.
  EXPECT_EQ(Link(provider), LinkResult::Success);
  EXPECT_EQ(apple->CountOf("QuickLogin") + apple->CountOf("LoginWithAppleId"), 0);
  EXPECT_EQ(server().UserIdForIdentity("apple", token), session().UserId());
}

TEST_F(ProviderTest, ASavedAppleLoginThatNoLongerHoldsSignsInAgain) {
  struct Row {
    const char* what;
    // Runs after a valid saved login has been set up and spoils a single condition of it, so each
    // row shows that this condition alone is enough to reject the login.
    std::function<void(ProviderTest&, engine::FakeAppleSignInSdk&)> arrange;
    const char* log;  // expected log line, or empty
  };
  std::vector<Row> rows = {
      {"expired", [](ProviderTest&, engine::FakeAppleSignInSdk&) {
         Prefs::SetString("AppleTokenKey", AppleToken("apple-7", DeviceNow() - 10));
       }, ""},
      {"revoked", [](ProviderTest&, engine::FakeAppleSignInSdk& a) {
         a.credentialStates["apple-7"] = engine::AppleSignInSdk::CredentialState::Revoked;
       }, ""},
      {"not found", [](ProviderTest&, engine::FakeAppleSignInSdk& a) { a.credentialStates.clear(); }, ""},
      {"transferred", [](ProviderTest&, engine::FakeAppleSignInSdk& a) {
         a.credentialStates["apple-7"] = engine::AppleSignInSdk::CredentialState::Transferred;
       }, ""},
      {"state error", [](ProviderTest&, engine::FakeAppleSignInSdk& a) {
         a.credentialStateError = engine::AppleSignInSdk::Error{1000, "Unknown", "no answer"};
       }, "[Nakama] Error while trying to get credential state for AppleID Unknown no answer"},
      {"unreadable", [](ProviderTest&, engine::FakeAppleSignInSdk&) { Prefs::SetString("AppleTokenKey", "garbage"); },
       "[Nakama] Failed to parse saved token"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RestartGame();
    InstallServices();
    StartSessionOnly();
    Prefs::SetString("AppleUserId", "apple-7");
    Prefs::SetString("AppleTokenKey", AppleToken("apple-7", DeviceNow() + 600));
    apple->credentialStates["apple-7"] = engine::AppleSignInSdk::CredentialState::Authorized;
    row.arrange(*this, *apple);
    // The scripted cancel tells the two paths apart: using the saved login would give Success,
    // while falling back to the full sign-in gives Cancel.
    apple->signInAnswer = engine::FakeAppleSignInSdk::Cancel();
    EXPECT_EQ(Link(*session().GetAuthProvider<AppleAuthProvider>()), LinkResult::Cancel);
    EXPECT_EQ(apple->CountOf("LoginWithAppleId"), 1) << "the saved login was not used";
    // The rejected login is deleted, and the cancelled sign-in stores nothing in its place.
    EXPECT_FALSE(Prefs::HasKey("AppleUserId"));
    EXPECT_FALSE(Prefs::HasKey("AppleTokenKey"));
    if (*row.log) {
      EXPECT_TRUE(Log::Contains(row.log));
    }
    EXPECT_TRUE(Log::Contains("[Nakama] Sign in with Apple failed Canceled "));
  }
}

TEST_F(ProviderTest, TheSavedAppleTokenExpiresByTheTrustedClock) {
  // The device clock says the token still holds; the time server says it ran out an hour ago.
  server().SetEpochSeconds(DeviceNow() + 7200);
  // The component that fetches the server's time has to exist and be given frames before the link.
  // The assertion further down makes sure the trusted time is really in use.
  engine::GameObject::Create("TrustedTime")->AddComponent<TrustedTime>();
  StartSessionOnly();
  Pump();
  ASSERT_TRUE(TrustedTime::Trusted());
  Prefs::SetString("AppleUserId", "apple-7");
  // With the device at time T, the token ends at T + 3600 and the server's clock shows T + 7200.
  // The device clock alone would accept it and the link would succeed.
  Prefs::SetString("AppleTokenKey", AppleToken("apple-7", DeviceNow() + 3600));
  apple->credentialStates["apple-7"] = engine::AppleSignInSdk::CredentialState::Authorized;
  apple->signInAnswer = engine::FakeAppleSignInSdk::Cancel();
  EXPECT_EQ(Link(*session().GetAuthProvider<AppleAuthProvider>()), LinkResult::Cancel);
  EXPECT_EQ(apple->CountOf("LoginWithAppleId"), 1);
  EXPECT_FALSE(Prefs::HasKey("AppleTokenKey"));
}

TEST_F(ProviderTest, AppleLoginAnswersMapToTheirOutcomes) {
  struct Row {
    const char* what;
    // The quick login is tried first; the full sign-in counts only when the quick one fails. In
    // the first row the full answer is a cancel, so its Success can only come from the quick
    // login.
    engine::AppleSignInSdk::LoginAnswer quick;
    engine::AppleSignInSdk::LoginAnswer full;
    LinkResult expected;
    const char* log;
  };
  std::string token = AppleToken("apple-7", DeviceNow() + 600);
  std::vector<Row> rows = {
      {"quick login", engine::FakeAppleSignInSdk::Success("apple-7", token), engine::FakeAppleSignInSdk::Cancel(),
       LinkResult::Success, "[Nakama] Successfully linked Apple!"},
      {"quick fails, sheet works", engine::FakeAppleSignInSdk::Cancel(),
       engine::FakeAppleSignInSdk::Success("apple-7", token), LinkResult::Success,
       "[Nakama] Quick Apple Login Failed Canceled "},
      {"sheet fails", engine::FakeAppleSignInSdk::Failure(), engine::FakeAppleSignInSdk::Failure(1004, "Failed"),
       LinkResult::Fail, "[Nakama] Sign in with Apple failed Failed "},
      {"not an Apple id", engine::FakeAppleSignInSdk::Failure(),
       engine::FakeAppleSignInSdk::OtherCredential("apple-7"), LinkResult::Fail,
       "[Nakama] Failed to retrieve Apple id credential"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RestartGame();
    InstallServices();
    StartSessionOnly();
    apple->quickLoginAnswer = row.quick;
    apple->signInAnswer = row.full;
    EXPECT_EQ(Link(*session().GetAuthProvider<AppleAuthProvider>()), row.expected);
    EXPECT_TRUE(Log::Contains(row.log));
  }
}

TEST_F(ProviderTest, RevokedAppleCredentialsForgetTheSavedLogin) {
  StartSessionOnly();
  Prefs::SetString("AppleUserId", "apple-7");
  Prefs::SetString("AppleTokenKey", AppleToken("apple-7", DeviceNow() + 600));
  // No link and no pump is needed: the callback registered at the session start runs inside this
  // call and removes both saved values at once.
  apple->Revoke("user withdrew");
  EXPECT_TRUE(Log::Contains("[Nakama] Apple credentials revoked! user withdrew"));
  EXPECT_FALSE(Prefs::HasKey("AppleUserId"));
  EXPECT_FALSE(Prefs::HasKey("AppleTokenKey"));
}

// --- e-mail and password (complete, not registered) ---

class EmailProviderTest : public ProviderTest {
 protected:
  // Builds a separate session with the e-mail provider as its only one. The environments are set
  // before StartServer, which needs them to reach the loopback backend, and the final Pump lets
  // the device login finish.
  void SetUp() override {
    ProviderTest::SetUp();
    session_ = std::make_unique<NakamaServer>();
    session_->environments = BackendSettings::Current().Environments();
    std::vector<std::unique_ptr<NakamaAuthProvider>> providers;
    // The provider gets a plain pointer to the session, which takes ownership of the provider in
    // the next call, so the session must stay in place for as long as the provider lives.
    providers.push_back(std::make_unique<EmailPasswordAuthProvider>(session_.get()));
    session_->StartServer("analytics-id", std::move(providers));
    Pump();
  }
  void TearDown() override {
    // This session goes first, while the backend and the engine set up by the base class still
    // exist.
    session_.reset();
    ProviderTest::TearDown();
  }
  EmailPasswordAuthProvider& email() { return *session_->GetAuthProvider<EmailPasswordAuthProvider>(); }
  std::unique_ptr<NakamaServer> session_;
};

TEST_F(EmailProviderTest, WithoutCredentialsNothingIsSent) {
  // Both routes are added up, so one comparison at the end covers the link and the unlink.
  int requests = server().Count(Route::Link) + server().Count(Route::Unlink);
  EXPECT_EQ(Link(email()), LinkResult::Fail);
  EXPECT_EQ(Unlink(email()), false);
  EXPECT_TRUE(Log::Contains("[Nakama] Email and password wasn't set correctly!"));
  EXPECT_EQ(server().Count(Route::Link) + server().Count(Route::Unlink), requests);
}

TEST_F(EmailProviderTest, LinksOpensTheAccountAndUnlinks) {
  email().SetEmailAndPassword("player@example.com", "hunter22");
  EXPECT_EQ(Link(email()), LinkResult::Success);
  EXPECT_TRUE(Log::Contains("[Nakama] Succesfully linked with email/password!"));
  // The backend finds the identity by the e-mail address alone; the password is only checked when
  // the account is opened.
  EXPECT_EQ(server().UserIdForIdentity("email", "player@example.com"), session_->UserId());
  std::unique_ptr<NakamaClient> client = Authenticate(email());
  ASSERT_NE(client, nullptr);
  // The identity belongs to this session's own account, so the new client is a second login to the
  // same user and not another player's.
  EXPECT_EQ(client->Session()->UserId(), session_->UserId());
  email().SetEmailAndPassword("player@example.com", "wrong");
  EXPECT_EQ(Authenticate(email()), nullptr);
  EXPECT_TRUE(Log::Contains("[Nakama] Failed to create session with email/password.\n"));
  // The password set last is still the wrong one, and the unlink is expected to succeed all the
  // same.
  EXPECT_EQ(Unlink(email()), true);
  EXPECT_TRUE(Log::Contains("[Nakama] Email unlinked"));
  EXPECT_FALSE(email().IsLinked());
  // The log was not cleared in this test, so the check covers linking, opening the account and
  // unlinking.
  ExpectNeverLogged("hunter22");
}

}  // namespace
