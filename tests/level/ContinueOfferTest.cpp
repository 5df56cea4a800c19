/*
 * Plays out what follows when a level runs out of moves: the banner, the offer to continue for
 * coins or a video, and the moves, bomb and rocket that a continue brings. Most tests call Open to
 * build fresh session managers, then LoseAt to fail the level at a chosen continue stage and wait
 * for the pop-up. They then pay or watch, and read the result from the goal counters, the ledger
 * and the session state. The last test runs the whole chain in a real level scene with the bot as
 * the player.
 */
#include <gtest/gtest.h>

#include "data/EconomyManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "level/AutoplayBot.h"
#include "level/EGP.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "SessionFixture.h"

using engine::Prefs;

namespace {

// A level's session managers without a board, a coin ledger, and the end-of-game pop-up the
// loss opens.
class ContinueOfferTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // Install takes ownership of the fake and hands back a plain pointer, through which tests
    // decide whether a video completes or an interstitial is available.
    sdk = engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
    economy = engine::GameObject::Create("EconomyManager")->AddComponent<EconomyManager>();
  }
  void Open(int lastCleared, int coins) {
    // Tables call Open once per row, so the managers of the row before are removed first. On the
    // first call all three pointers are null and are skipped.
    for (auto* go : {state ? state->gameObject() : nullptr, goal ? goal->gameObject() : nullptr,
                     menu ? menu->gameObject() : nullptr}) {
      if (go) engine::Objects::DestroyImmediate(go);
    }
    Game().Level = lastCleared;
    goal = engine::GameObject::Create("LevelGoal")->AddComponent<LevelGoal>();
    // Level holds the last level cleared; the one being played is the next.
    goal->levelNumber = lastCleared + 1;
    goal->levelInfo = Definition(0);
    state = engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    engine::GameObject* menuGo = engine::GameObject::Create("GameMenuManager");
    menu = menuGo->AddComponent<GameMenuManager>();
    menu->menuCanvas = engine::GameObject::Create("Canvas");
    Step();
    // SetCoinsNoTrack adds its argument, so the difference brings the ledger to exactly the given
    // sum, whatever the last row left.
    economy->SetCoinsNoTrack(coins - economy->GetCoins());
  }
  // Out of moves at the stage; the offer once its banner has gone.
  EGP* LoseAt(int stage) {
    // The stage has to be in place before the loss, because changing the state is what opens the
    // offer.
    state->stageEGP = stage;
    state->SetGameState(GameState::LevelFailed);
    EGP* offer = Offer();
    // The pop-up object exists right after the state change; its contents come only after the
    // banners, hence the wait below. Null tells the caller that no offer opened.
    if (!offer) return nullptr;
    StepSeconds(EGP::kBannerTime + EGP::kHurryDelay + EGP::kBannerTime + 0.1);
    return offer;
  }
  EGP* Offer() const { return menu->ActiveEGP ? menu->ActiveEGP->GetComponent<EGP>() : nullptr; }

  engine::FakePublisherSdk* sdk = nullptr;
  EconomyManager* economy = nullptr;
  LevelGoal* goal = nullptr;
  GameStateManager* state = nullptr;
  GameMenuManager* menu = nullptr;
};

TEST_F(ContinueOfferTest, TheStageTableOfPricesMovesShownAndMovesGranted) {
  struct Row {
    const char* what;
    bool plus1;
    // Earlier failures, which raise the first continue when the bonus is on: 3 moves plus the
    // failures, with at most 12 added. Three failures give 6 and twenty give 15.
    int failures;
    int stage;
    int price;
    int shownFirst, shownAfterBadge;
    // Kept apart from the shown numbers because they can differ: with the bonus off, stage 2 shows
    // 6 moves and grants 3.
    int granted;
    bool bomb, rocket;
  } rows[] = {
      {"stage 1, no failures", true, 0, 1, 250, 3, 3, 3, false, false},
      {"stage 1, three failures", true, 3, 1, 250, 3, 6, 6, false, false},
      {"stage 1, twenty failures", true, 20, 1, 250, 3, 15, 15, false, false},
      {"stage 2: the bonus is for the first continue", true, 3, 2, 400, 6, 6, 6, true, false},
      {"stage 3", true, 0, 3, 600, 6, 6, 6, true, false},
      {"stage 4 adds a rocket", true, 0, 4, 800, 6, 6, 6, true, true},
      {"stage 5", true, 0, 5, 1200, 6, 6, 6, true, true},
      {"stage 7 costs as stage 5", true, 0, 7, 1200, 6, 6, 6, true, true},
      {"bonus off, stage 1", false, 3, 1, 250, 3, 3, 3, false, false},
      {"bonus off, stage 2 shows 6 and grants 3", false, 0, 2, 400, 6, 6, 3, true, false},
      {"bonus off, stage 4 shows 6 and grants 3", false, 0, 4, 800, 6, 6, 3, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The setting and the failure count are stored before Open, so that the new managers meet them
    // from their first frame.
    ABTestManager::EGPConfig.EPGPlus1 = row.plus1;
    Prefs::SetInt(GameStateManager::kEGPPlus1, row.failures);
    Open(30, 5000);
    EGP* offer = LoseAt(row.stage);
    ASSERT_TRUE(offer);
    ASSERT_TRUE(offer->popUp && offer->popUp->activeInHierarchy()) << "the offer follows the banner";
    EXPECT_FALSE(offer->outOfMovies);
    // Prices from a thousand up carry a separator. 1200 is the only such price in the table, so it
    // is spelled out.
    EXPECT_EQ(offer->PlayButtonText[0]->text(), std::to_string(row.price) == "1200" ? "1,200 coins"
                                                                                     : std::to_string(row.price) + " coins");
    EXPECT_EQ(offer->ShownMoves(), row.shownFirst);
    EXPECT_EQ(offer->MovesText->text(), "+" + std::to_string(row.shownFirst));
    EXPECT_EQ(offer->Buttons1->activeSelf(), row.stage == 1) << "the video continue is for the first stage";
    EXPECT_EQ(offer->Boom->activeSelf(), row.bomb);
    EXPECT_EQ(offer->Rocket->activeSelf(), row.rocket);
    // The badge needs all three: the bonus on, at least one failure and the first stage. Three
    // failures at stage 2 show none.
    bool badge = row.plus1 && row.failures > 0 && row.stage == 1;
    EXPECT_EQ(offer->AddOne->activeSelf(), badge);
    if (badge) {
      EXPECT_EQ(offer->egpExtra->text(), "+" + std::to_string(std::min(row.failures, 12)));
    }
    // The number first appears without the bonus and rises when the badge's delay has passed, for
    // example from 3 to 6.
    StepSeconds(EGP::kAddOneDelay);
    EXPECT_EQ(offer->ShownMoves(), row.shownAfterBadge);
    EXPECT_EQ(state->GetExtraMoves(), row.granted);

    engine::GameObject* coinButton = offer->CoinButton();
    ASSERT_TRUE(coinButton);
    ASSERT_TRUE(coinButton->GetComponent<engine::Button>()->Click());
    // The level had no moves left, so the counter now equals the grant.
    EXPECT_EQ(goal->levelData.moves, row.granted);
    EXPECT_EQ(economy->GetCoins(), 5000 - row.price);
    EXPECT_EQ(state->stageEGP, row.stage + 1);
    EXPECT_EQ(state->CurGameState, GameState::InGame);
    EXPECT_FALSE(state->stopUI);
    EXPECT_EQ(menu->EGPUsed, 1);
    // No board stands here to receive the gifts, so the test looks for the scheduled calls that
    // would place them. It does so before the next Step.
    EXPECT_EQ(engine::Scheduler::IsPending(state, "ContinueBomb"), row.bomb);
    EXPECT_EQ(engine::Scheduler::IsPending(state, "ContinueRocket"), row.rocket);
    Step();
    EXPECT_FALSE(menu->ActiveEGP) << "the continue closes the pop-up";
    // The settings are shared by all rows, so they go back to their defaults before the next one.
    ABTestManager::ResetConfigs();
  }
}

TEST_F(ContinueOfferTest, TheNoVideoSwitchTakesTheVideoAwayFromTheLevelAfterItsStart) {
  ABTestManager::EGPConfig.EPGNoRV = true;
  ABTestManager::EGPConfig.MovesNoRV = 4;
  // The two sides of the limit: with 149 cleared, level 150 is played and still has the video;
  // with 150 cleared, level 151 has the coin button alone and 4 moves in place of 3.
  for (int cleared : {149, 150}) {
    SCOPED_TRACE(cleared);
    Prefs::SetInt(GameStateManager::kEGPPlus1, 0);
    Open(cleared, 5000);
    EGP* offer = LoseAt(1);
    ASSERT_TRUE(offer);
    bool noVideo = cleared + 1 > 150;
    EXPECT_EQ(offer->Buttons1->activeSelf(), !noVideo);
    EXPECT_EQ(offer->Buttons2->activeSelf(), noVideo);
    EXPECT_EQ(offer->ShownMoves(), noVideo ? 4 : 3);
    EXPECT_EQ(state->GetExtraMoves(), noVideo ? 4 : 3);
  }
}

TEST_F(ContinueOfferTest, AVideoContinueGrantsTheWholeBonusAndAnUnfinishedVideoNothing) {
  struct Row {
    const char* what;
    // With the bonus on, a video adds the failures without the cap that coins have: 3 + 20 = 23,
    // where the coin continue stops at 15. With it off, mainTrack doubles the 3 moves to 6.
    bool plus1, mainTrack;
    int failures;
    bool completes;
    int granted;
  } rows[] = {
      {"twenty failures: 3 + 20", true, false, 20, true, 23},
      {"bonus off", false, false, 20, true, 3},
      {"bonus off on the main track: twice", false, true, 0, true, 6},
      {"video not finished", true, false, 5, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ABTestManager::EGPConfig.EPGPlus1 = row.plus1;
    ABTestManager::DotsConfig.DotsLevels = row.mainTrack;
    sdk->rewardedVideoCompletes = row.completes;
    Prefs::SetInt(GameStateManager::kEGPPlus1, row.failures);
    Open(30, 0);
    EGP* offer = LoseAt(1);
    ASSERT_TRUE(offer);
    offer->AddMoviesVideo(nullptr);
    // Time for the video to end before its outcome is read.
    StepSeconds(1.5);
    EXPECT_EQ(goal->levelData.moves, row.granted);
    EXPECT_EQ(menu->egpsRvUsed, row.completes ? 1 : 0);
    // The stage, and with it the next price, moves on only when the moves were granted.
    EXPECT_EQ(state->stageEGP, row.completes ? 2 : 1);
    EXPECT_EQ(static_cast<bool>(menu->ActiveEGP), !row.completes) << "an unfinished video leaves the offer open";
    ABTestManager::ResetConfigs();
  }
}

TEST_F(ContinueOfferTest, TooFewCoinsOpenTheShopAndAPurchaseResumesTheContinue) {
  Prefs::SetInt(GameStateManager::kEGPPlus1, 0);
  Open(30, 100);
  EGP* offer = LoseAt(2);
  ASSERT_TRUE(offer);
  // Stage 2 costs 400 and only 100 coins are held. OnExtraMoves records that a continue is wanted,
  // and LookForExtraMove picks it up later.
  offer->AddMovesCoins();
  EXPECT_TRUE(state->OnExtraMoves);
  EXPECT_EQ(economy->GetCoins(), 100) << "nothing spent";
  EXPECT_EQ(state->stageEGP, 2);
  EXPECT_TRUE(menu->ActiveEGP) << "the offer stays";
  // Still short: the purchase's resumption tries again and spends nothing.
  state->LookForExtraMove();
  EXPECT_EQ(economy->GetCoins(), 100);
  // This adds 400 to the 100 held. The continue then takes 400 of the 500, which is why 100 remain
  // once more.
  economy->SetCoinsNoTrack(400);
  state->LookForExtraMove();
  EXPECT_EQ(economy->GetCoins(), 100);
  EXPECT_EQ(goal->levelData.moves, 6);
  EXPECT_EQ(state->stageEGP, 3);
  EXPECT_TRUE(state->OnExtraMoves) << "kept for the rest of the level";
}

TEST_F(ContinueOfferTest, ADrawingLevelOffersOneContinueThenGoesToTheFailureView) {
  // Makes this a drawing level. It is stored before Open, so the loss already follows the rules
  // for drawing levels.
  Prefs::SetInt(BlackoutFader::kDrawLevels, 1);
  Prefs::SetInt(GameStateManager::kEGPPlus1, 4);
  sdk->interstitialAvailable = false;
  Open(30, 5000);
  EGP* offer = LoseAt(1);
  ASSERT_TRUE(offer);
  // The 4 failures stored above have been wiped by the time the offer is up.
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kEGPPlus1), 0) << "no bonus in drawing levels";
  ASSERT_TRUE(offer->CoinButton());
  offer->CoinButton()->GetComponent<engine::Button>()->Click();
  Step();
  // Set directly and not through LoseAt: the first continue has already moved the stage to 2, and
  // the failure view is there after a single frame, with no banner to wait for.
  state->SetGameState(GameState::LevelFailed);
  Step();
  offer = Offer();
  ASSERT_TRUE(offer);
  EXPECT_TRUE(offer->LevelFailed->activeSelf()) << "stage 2 of a drawing level: straight to the failure view";
  EXPECT_FALSE(offer->popUp);
}

// The bot buys three continues in a real level scene and plays every move they grant. Every
// piece is red, so each link is a long loop: still being drawn when a continue's bomb lands
// 0.2 s after the offer closes, had the bot begun it at once.
TEST_F(ContinueOfferTest, TheBotPlaysEveryMoveOfItsCoinContinuesTheBombsIncluded) {
  UseOwnAssets();
  // One move only, so the first loss comes at once and the rest of the play runs on bought moves.
  LevelInfo info = Definition(1);
  info.Grid_Width = info.Grid_Height = 5;
  info.AvailableColors = {PlayerType::PlayerRed};
  info.r_Balls = 5000;  // never reached
  // One entry for each cell of the 5 by 5 grid. The random colour can only be red, as no other is
  // available.
  info.Tiles.assign(25, TileData{TileType::RandomColor, PlayerType::Random, {}, {}, 0, 0});
  // The file number has to be one above Level, which counts cleared levels.
  Write("Levels/31", info);
  Game().Level = 30;
  Prefs::SetInt(GameStateManager::kEGPPlus1, 0);
  // Play loads a level scene, and without this the ledger and its 5000 coins would go with the old
  // one.
  engine::Objects::DontDestroyOnLoad(economy->gameObject());
  economy->SetCoinsNoTrack(5000 - economy->GetCoins());
  GameScenes::Register();
  // The last argument leaves room for 600 virtual seconds at 60 frames each.
  AutoplayReport report = AutoplayBot::Play(app(), 31, 60 * 600);
  EXPECT_EQ(report.result, "lost") << report.ToJson();
  EXPECT_EQ(report.movesUsed, 1 + 3 + 6 + 6) << "the level's move and the three continues' moves";
  // 3750 coins remain, enough for the fourth continue at 800, so it is not a lack of coins that
  // ends the bot's buying after three.
  EXPECT_EQ(economy->GetCoins(), 5000 - 250 - 400 - 600);
}

}  // namespace
