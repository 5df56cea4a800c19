/*
 * Checks how a request for a rewarded video is answered: by a skip-it ticket after a one second
 * wait, or by a video from the recorded SDK. Ask sends the request with the Asker component as the
 * receiver, and the tests then compare its answers, the tickets left in the game record and the
 * SDK calls. The offer for more tickets is tracked through two stored preferences, a flag and the
 * level at which it may next appear. Time must be stepped past the second before a ticket's answer
 * or its cost can be seen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "menu/AdsGameManager.h"
#include "menu/GrantJournal.h"
#include "meta/skipit/SkipItButton.h"

using engine::GameObject;
using engine::Prefs;

namespace {

// A feature asking for a video: keeps the answers it got.
struct Asker : engine::Component {
  std::vector<bool> answers;
  void Answer(bool earned) { answers.push_back(earned); }
};

class AdsGameManagerTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Kept across scene loads, because a test may open the menu scene before it asks, and an asker
    // destroyed by that load would get no answer.
    asker = GameObject::Create("Asker")->AddComponent<Asker>();
    engine::Objects::DontDestroyOnLoad(asker->gameObject());
  }
  // The callback is bound to the asker component, so destroying the component also cancels the
  // answer.
  void Ask(SkipItButton* button = nullptr) {
    AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Method(asker, &Asker::Answer), "OpenChest", button);
  }
  void Player(int level, int tickets) {
    game().Level = level;
    game().SkipIt = tickets;
  }
  // Counts recorded SDK calls, so it tells whether a video was requested, not whether it paid out.
  int Videos() const { return static_cast<int>(sdk->CallsTo("ShowRewardedVideo").size()); }

  Asker* asker = nullptr;
};

TEST_F(AdsGameManagerTest, ATicketStandsInForTheVideoFromTheStartLevel) {
  // Level 97 is the first at which a ticket replaces the video: 96 with the same three tickets
  // still plays one. With the switch off, level 150 plays a video despite its tickets.
  struct Row {
    int level;
    bool skipIt;
    bool ticket;
  } rows[] = {{97, true, true}, {96, true, false}, {200, true, true}, {150, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "level " << row.level << ", skip-it " << row.skipIt);
    ABTestManager::GlobalConfig.SkipIt = row.skipIt;
    Player(row.level, 3);
    // Answers, SDK calls and the offer key are cleared for each row, otherwise the counts and the
    // key check would pick up results from earlier rows.
    asker->answers.clear();
    sdk->ClearCalls();
    Prefs::DeleteKey(AdsGameManager::kShowSkipItOffer);
    Ask();
    if (row.ticket) {
      EXPECT_EQ(Videos(), 0);
      EXPECT_TRUE(asker->answers.empty());
      // The two waits of 0.95 s and 0.1 s fall on either side of the one second delay, so an early
      // answer and a late one both fail.
      StepSeconds(0.95);
      EXPECT_TRUE(asker->answers.empty()) << "the answer comes 1 s later";
      EXPECT_EQ(game().SkipIt, 3) << "the ticket is spent with the answer";
      StepSeconds(0.1);
      EXPECT_EQ(asker->answers, (std::vector<bool>{true}));
      EXPECT_EQ(game().SkipIt, 2);
    } else {
      EXPECT_EQ(game().SkipIt, 3);
      EXPECT_EQ(Videos(), 1);
      EXPECT_EQ(sdk->CallsTo("OnRewardedVideoButtonShown").size(), 1u);
      // The video path answers within the call itself, so no time is stepped here.
      EXPECT_EQ(asker->answers, (std::vector<bool>{true}));
      EXPECT_FALSE(Prefs::HasKey(AdsGameManager::kShowSkipItOffer)) << "tickets held: no offer";
    }
  }
}

TEST_F(AdsGameManagerTest, TheLastTicketRaisesTheOfferAndItsCoolDown) {
  Player(120, 1);
  elevatix->enabled = true;
  GameObject* buttonObject = GameObject::Create("SkipItButton");
  auto* button = buttonObject->AddComponent<SkipItButton>();
  button->button = buttonObject->AddComponent<engine::Button>();
  Ask(button);
  // The button is marked and disabled at once, while the ticket itself is still held until the
  // answer, which prevents a second press during the wait.
  EXPECT_TRUE(button->spent());
  EXPECT_FALSE(button->button->interactable());
  EXPECT_FALSE(Prefs::HasKey(AdsGameManager::kShowSkipItOffer)) << "nothing spent before the answer";
  StepSeconds(1.05);
  EXPECT_EQ(asker->answers, (std::vector<bool>{true}));
  EXPECT_EQ(game().SkipIt, 0);
  EXPECT_EQ(Prefs::GetInt(AdsGameManager::kShowSkipItOffer), 1);
  // The next offer waits twelve levels from the current one: 120 + 12 = 132.
  EXPECT_EQ(Prefs::GetInt(AdsGameManager::kShowSkipItOfferCoolDown), 132);
  auto balance = liveOps->CallsTo("TrackBalanceUpdate");
  ASSERT_EQ(balance.size(), 1u);
  Ask();  // no ticket left: a video
  EXPECT_EQ(Videos(), 1);
  EXPECT_EQ(game().SkipIt, 0) << "never below zero";
}

TEST_F(AdsGameManagerTest, WithoutTicketsTheOfferWaitsForItsCoolDown) {
  Prefs::SetInt(AdsGameManager::kShowSkipItOfferCoolDown, 132);
  struct Row {
    int level;
    bool raised;
    int coolDown;
  } rows[] = {{125, false, 132}, {131, false, 132}, {132, true, 144}};
  // The cool-down is carried from row to row, so their order matters: 125 and 131 are below 132
  // and raise nothing, then 132 reaches it, raises the offer and moves the cool-down to 132 + 12 =
  // 144.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    Prefs::SetInt(AdsGameManager::kShowSkipItOffer, 0);
    Player(row.level, 0);
    Ask();
    EXPECT_EQ(Prefs::GetInt(AdsGameManager::kShowSkipItOffer), row.raised ? 1 : 0);
    EXPECT_EQ(Prefs::GetInt(AdsGameManager::kShowSkipItOfferCoolDown), row.coolDown);
  }
}

TEST_F(AdsGameManagerTest, NoVideoShowsTheRedMessageAndAnswersNothing) {
  // The red message belongs to the menu, so the menu scene must be open to show it.
  OpenMenu();
  sdk->rewardedVideoAvailable = false;
  Player(10, 0);
  Ask();
  StepSeconds(2);
  // The caller gets no answer at all, not even a false one, so it must not wait for a reply to
  // carry on.
  EXPECT_TRUE(asker->answers.empty());
  EXPECT_EQ(Videos(), 0);
  EXPECT_EQ(MenuManager::Instance()->errorLabel->text(), "No_Video_Ads");
}

TEST_F(AdsGameManagerTest, ACallerGoneBeforeTheAnswerGetsNoneAndCostsNoTicket) {
  Player(120, 5);
  Ask();
  // Destroyed at once rather than at the end of the frame, so the asker is gone well before the
  // answer is due.
  engine::Objects::DestroyImmediate(asker->gameObject());
  StepSeconds(1.5);
  EXPECT_EQ(game().SkipIt, 5) << "nothing was paid for it";
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
}

// The ticket is spent with the answer, and only by a ticket still held at that moment.
TEST_F(AdsGameManagerTest, TwoAsksOnOneTicketAnswerOnce) {
  Player(120, 1);
  // Both requests see the one ticket and start their wait. The first answer spends it, and the
  // second then checks again, finds none and stays silent.
  Ask();
  Ask();
  StepSeconds(1.05);
  EXPECT_EQ(asker->answers, (std::vector<bool>{true}));
  EXPECT_EQ(game().SkipIt, 0);
  StepSeconds(1);
  EXPECT_EQ(asker->answers, (std::vector<bool>{true})) << "the second ask found no ticket left";
  EXPECT_EQ(game().SkipIt, 0);
}

// A caller whose offer ended before the answer keeps the ticket; a caller that knows nothing of
// tickets is answered and the ticket spent after it (the chest and the reward layer take it
// into their own grant: tested with them).
TEST_F(AdsGameManagerTest, ACallerKeepsTheTicketOrLeavesItToBeSpent) {
  struct Row {
    const char* name;
    std::function<void()> onAnswer;
    int ticketsAfter;
  };
  const std::vector<Row> rows = {
      {"kept", [] { AdsGameManager::KeepTicket(); }, 4},
      {"left", [] {}, 3},
  };
  Player(120, 4);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Refilled for each row so the results are independent: keeping the ticket leaves 4, and
    // ignoring it leaves 3.
    game().SkipIt = 4;
    int answered = 0;
    AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Closure([&](bool) {
                                        ++answered;
                                        row.onAnswer();
                                      }, asker),
                                      "OpenChest");
    StepSeconds(1.05);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(game().SkipIt, row.ticketsAfter);
  }
  // A ticket can be taken just while an answer is being delivered; afterwards the call reports
  // false.
  EXPECT_FALSE(AdsGameManager::TakeTicket()) << "outside an answer there is no ticket to take";
}

TEST_F(AdsGameManagerTest, AnInterstitialIsCountedWithOrWithoutACallback) {
  // The count goes up even with no callback given, so the second call brings it to 2 while the
  // callback has run once.
  AdsGameManager::ShowInterstitial();
  EXPECT_EQ(Prefs::GetFloat("PQ_nb_fs"), 1.0f);
  int done = 0;
  AdsGameManager::ShowInterstitial(engine::Callback<>::Closure([&done] { ++done; }));
  EXPECT_EQ(Prefs::GetFloat("PQ_nb_fs"), 2.0f);
  EXPECT_EQ(done, 1);
  auto calls = sdk->CallsTo("ShowInterstitial");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args["ignoreConditions"], false);
}

}  // namespace
