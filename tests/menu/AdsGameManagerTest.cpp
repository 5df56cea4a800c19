#include <gtest/gtest.h>

#include <optional>

#include "MenuFixture.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "menu/AdsGameManager.h"
#include "meta/SkipItButton.h"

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
    asker = GameObject::Create("Asker")->AddComponent<Asker>();
    engine::Objects::DontDestroyOnLoad(asker->gameObject());
  }
  void Ask(SkipItButton* button = nullptr) {
    AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Method(asker, &Asker::Answer), "OpenChest", button);
  }
  void Player(int level, int tickets) {
    game().Level = level;
    game().SkipIt = tickets;
  }
  int Videos() const { return static_cast<int>(sdk->CallsTo("ShowRewardedVideo").size()); }

  Asker* asker = nullptr;
};

TEST_F(AdsGameManagerTest, ATicketStandsInForTheVideoFromTheStartLevel) {
  struct Row {
    int level;
    bool skipIt;
    bool ticket;
  } rows[] = {{97, true, true}, {96, true, false}, {200, true, true}, {150, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "level " << row.level << ", skip-it " << row.skipIt);
    ABTestManager::GlobalConfig.SkipIt = row.skipIt;
    Player(row.level, 3);
    asker->answers.clear();
    sdk->ClearCalls();
    Prefs::DeleteKey(AdsGameManager::kShowSkipItOffer);
    Ask();
    if (row.ticket) {
      EXPECT_EQ(game().SkipIt, 2);
      EXPECT_EQ(Videos(), 0);
      EXPECT_TRUE(asker->answers.empty());
      StepSeconds(0.95);
      EXPECT_TRUE(asker->answers.empty()) << "the answer comes 1 s later";
      StepSeconds(0.1);
      EXPECT_EQ(asker->answers, (std::vector<bool>{true}));
    } else {
      EXPECT_EQ(game().SkipIt, 3);
      EXPECT_EQ(Videos(), 1);
      EXPECT_EQ(sdk->CallsTo("OnRewardedVideoButtonShown").size(), 1u);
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
  EXPECT_EQ(game().SkipIt, 0);
  EXPECT_EQ(Prefs::GetInt(AdsGameManager::kShowSkipItOffer), 1);
  EXPECT_EQ(Prefs::GetInt(AdsGameManager::kShowSkipItOfferCoolDown), 132);
  EXPECT_TRUE(button->spent());
  EXPECT_FALSE(button->button->interactable());
  auto balance = liveOps->CallsTo("TrackBalanceUpdate");
  ASSERT_EQ(balance.size(), 1u);
  StepSeconds(1.05);
  EXPECT_EQ(asker->answers, (std::vector<bool>{true}));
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
  OpenMenu();
  sdk->rewardedVideoAvailable = false;
  Player(10, 0);
  Ask();
  StepSeconds(2);
  EXPECT_TRUE(asker->answers.empty());
  EXPECT_EQ(Videos(), 0);
  EXPECT_EQ(MenuManager::Instance()->errorLabel->text(), "No_Video_Ads");
}

TEST_F(AdsGameManagerTest, ACallerGoneBeforeTheAnswerGetsNone) {
  Player(120, 5);
  Ask();
  engine::Objects::DestroyImmediate(asker->gameObject());
  StepSeconds(1.5);
  EXPECT_EQ(game().SkipIt, 4) << "the ticket is spent all the same";
}

TEST_F(AdsGameManagerTest, AnInterstitialIsCountedWithOrWithoutACallback) {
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
