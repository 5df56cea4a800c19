#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScreenCheck.h"
#include "WindowTest.h"
#include "board/BallManager.h"
#include "board/GameBoardManager.h"
#include "data/EconomyManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/TimeManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "level/CreatRandomLevel.h"
#include "level/EGP.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "level/LevelScene.h"
#include "level/Powerups.h"
#include "menu/GameScenes.h"
#include "shop/InLevelShop.h"

using namespace engine;

namespace {

// The level scene of saga level 3 with the records loaded and a coin ledger, drawn off screen
// and played with the mouse.
class BoosterBarWindowTest : public WindowTest {
 protected:
  virtual bool DarkMode() const { return false; }
  void SetUp() override {
    WindowTest::SetUp();
    ABTestManager::ResetConfigs();
    Prefs::SetInt("DARKMODE_ON", DarkMode() ? 1 : 0);
    Random::InitState(4);
    GameObject* kept = GameObject::Create("Services");
    Objects::DontDestroyOnLoad(kept);
    data = kept->AddComponent<DataManager>();
    kept->AddComponent<TimeManager>();
    kept->AddComponent<CreatRandomLevel>();
    economy = kept->AddComponent<EconomyManager>();
    Step();
    data->Init();
    ASSERT_TRUE(app().StepUntil([] { return DataManager::IsInitComplete(); }, 5));
    GameScenes::Register();
    InLevelShop::Listen();
    Scenes::LoadWith(GameScenes::kLevelScene, LevelScene::Opening(3));
    ASSERT_TRUE(app().StepUntil([] { return GameBoardManager::Instance() && Powerups::Instance(); }, 5));
    StepSeconds(2);
    bar = Powerups::Instance();
    board = GameBoardManager::Instance();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    WindowTest::TearDown();
  }
  // A click of the mouse at a point of the screen (origin at the bottom left).
  void Click(Vector2 at) {
    int x = static_cast<int>(at.x), y = window.height() - 1 - static_cast<int>(at.y);
    PushMouseMotion(x, y);
    PushMouseButton(true, x, y);
    PumpAndStep();
    app().StepFrames(3);
    PushMouseButton(false, x, y);
    PumpAndStep();
    app().StepFrames(3);
  }
  // The window's picture in the test's folder, and kept in ORBILUNE_SHOTS when that is set.
  void Shot(const std::string& name) {
    ASSERT_TRUE(window.Screenshot(dataDir().str() + "/" + name));
    if (const char* keep = std::getenv("ORBILUNE_SHOTS")) window.Screenshot(std::string(keep) + "/" + name);
  }
  static Vector2 Centre(GameObject* go) { return RectTransform::Of(go)->ScreenRect().center(); }
  GameObject* Named(const char* name) { return Objects::Find(name); }

  DataManager* data = nullptr;
  EconomyManager* economy = nullptr;
  Powerups* bar = nullptr;
  GameBoardManager* board = nullptr;
};

TEST_F(BoosterBarWindowTest, BuyingABombWithTheMouseThenPlacingItClearsThePieceUnderIt) {
  bar->levelNumber = 30;  // every booster open
  economy->SetCoinsNoTrack(500 - economy->GetCoins());
  bar->UpdateText();
  Step();
  Shot("booster_bar.png");
  PixelImage shot = window.ReadPixels();
  GameObject* bomb = Named(Powerups::kBombButton);
  ASSERT_TRUE(bomb);
  // The bar lies under the board, each slot in its own colour, with its price badge.
  Vector2 at = Centre(bomb);
  EXPECT_LT(at.y, kHeight * 0.15f);
  EXPECT_TRUE(ColorNear(shot.AtScreenPoint(at + Vector2{-36, 5}), {0.20f, 0.20f, 0.24f, 1}, 0.05f));
  EXPECT_TRUE(ColorNear(shot.AtScreenPoint(Centre(Named(Powerups::kRocketButton)) + Vector2{-36, 5}),
                        {0.72f, 0.30f, 0.02f, 1}, 0.05f));
  EXPECT_TRUE(bar->B1_Price_Text->gameObject()->activeInHierarchy());
  EXPECT_EQ(bar->B1_Price_Text->text(), "100");

  // Empty stock: the press buys one and does not arm.
  Click(at);
  EXPECT_EQ(economy->GetCoins(), 400);
  EXPECT_EQ(economy->GetBoom(), 1);
  EXPECT_FALSE(bar->isOn);
  EXPECT_EQ(bar->bomb_text->text(), "1");
  EXPECT_EQ(bar->coinsUsed, 100);
  // The next press arms it; the marker shows.
  Click(at);
  ASSERT_TRUE(bar->isOn && bar->isBoom);
  EXPECT_TRUE(bar->bomb_n->activeSelf());
  Step();
  Shot("booster_armed.png");

  // The touch on the board places it there: the piece goes, the stock is charged.
  BallManager* target = board->BallMgrsArr().at(2, 2).Get();
  ASSERT_TRUE(target);
  Ref<BallManager> before = target;
  Vector3 s = Camera::main()->WorldToScreenPoint(board->CellCenter(2, 2));
  Click({s.x, s.y});
  EXPECT_FALSE(bar->isOn) << "placed and disarmed";
  EXPECT_EQ(economy->GetBoom(), 0);
  StepSeconds(3);
  EXPECT_FALSE(before) << "the bomb cleared the piece it was placed on";
  EXPECT_EQ(LevelGoal::Instance()->bombs_used, 1);
  EXPECT_EQ(bar->B1_Price_Text->text(), "100");
  Shot("booster_placed.png");
}

TEST_F(BoosterBarWindowTest, TheContinueOfferAndTheFailureViewAreDrawnAndWorkWithTheMouse) {
  economy->SetCoinsNoTrack(300 - economy->GetCoins());
  GameStateManager* state = GameStateManager::Instance();
  GameMenuManager* menu = GameMenuManager::Instance();
  LevelGoal::Instance()->levelData.moves = 0;
  state->SetGameState(GameState::LevelFailed);
  StepSeconds(EGP::kBannerTime);
  Shot("out_of_moves.png");
  StepSeconds(EGP::kHurryDelay + EGP::kBannerTime + 0.2);
  EGP* offer = menu->ActiveEGP->GetComponent<EGP>();
  ASSERT_TRUE(offer->popUp->activeInHierarchy());
  Step();
  Shot("continue_offer.png");
  PixelImage shot = window.ReadPixels();
  GameObject* coins = offer->CoinButton();
  ASSERT_TRUE(coins);
  EXPECT_TRUE(ColorNear(shot.AtScreenPoint(Centre(coins) + Vector2{-80, 0}), {0.98f, 0.67f, 0.15f, 1}, 0.06f));
  Click(Centre(coins));
  EXPECT_EQ(LevelGoal::Instance()->levelData.moves, 3);
  EXPECT_EQ(economy->GetCoins(), 50);
  EXPECT_EQ(state->CurGameState, GameState::InGame);

  // Out of moves again, 50 coins: give up and see the failure view.
  LevelGoal::Instance()->levelData.moves = 0;
  state->SetGameState(GameState::LevelFailed);
  StepSeconds(EGP::kBannerTime * 2 + EGP::kHurryDelay + 0.2);
  offer = menu->ActiveEGP->GetComponent<EGP>();
  Click(Centre(Named(GameMenuManager::kGiveUpButton)));
  StepSeconds(EGP::kBannerTime + 0.2);
  ASSERT_TRUE(offer->LevelFailed->activeInHierarchy());
  Step();
  Shot("level_failed.png");
  shot = window.ReadPixels();
  GameObject* retry = Named(GameMenuManager::kRetryButton);
  ASSERT_TRUE(retry);
  EXPECT_TRUE(ColorNear(shot.AtScreenPoint(Centre(retry) + Vector2{-80, 0}), {0.98f, 0.67f, 0.15f, 1}, 0.06f));
}

// The bar, its messages and the two continue offers, read as a player would, on the light and
// the dark board: no button, icon or label covers another, texts stay on their card and stand
// out from what is drawn behind them.
class LevelScreensReadTest : public BoosterBarWindowTest, public testing::WithParamInterface<bool> {
 protected:
  bool DarkMode() const override { return GetParam(); }
  void ExpectReadable(GameObject* root, GameObject* panel, const std::string& shot) {
    ASSERT_NE(root, nullptr) << shot;
    Step(2);
    PixelImage image = window.ReadPixels();
    Shot(shot + (GetParam() ? "_dark" : "") + ".png");
    EXPECT_EQ(screen_check::Faults(root, panel, image), "") << shot;
  }
};

TEST_P(LevelScreensReadTest, TheBarItsMessagesAndBothOffers) {
  // Level 3: every booster still locked, three of each owned.
  economy->SetBoomNoTracking(3 - economy->GetBoom());
  economy->SetRocketNoTracking(3 - economy->GetRocket());
  economy->SetShuffleNoTracking(3 - economy->GetShuffle());
  bar->UpdateText();
  ExpectReadable(Named(Powerups::kBar), nullptr, "read_bar_locked");
  EXPECT_EQ(bar->bomb_text->text(), "3") << "the stock owned, locked or not";
  // A press on a locked slot: the refusal over the board.
  Click(Centre(Named(Powerups::kBombButton)));
  GameObject* refusal = nullptr;
  for (RectTransform* rect : Objects::FindObjectsOfType<RectTransform>()) {
    if (rect->gameObject()->name() == "ErrorPlate" && rect->gameObject()->activeInHierarchy()) refusal = rect->gameObject();
  }
  ExpectReadable(refusal, refusal, "read_locked_refusal");

  bar->levelNumber = 30;  // every booster open
  bar->UpdateText();
  ExpectReadable(Named(Powerups::kBar), nullptr, "read_bar_open");
  Click(Centre(Named(Powerups::kBombButton)));
  ASSERT_TRUE(bar->isOn);
  ExpectReadable(bar->notf.Get(), bar->notf.Get(), "read_bar_armed");
  Click(Centre(Named(Powerups::kBombButton)));

  economy->SetCoinsNoTrack(2000 - economy->GetCoins());
  GameStateManager* state = GameStateManager::Instance();
  GameMenuManager* menu = GameMenuManager::Instance();
  for (const char* stage : {"read_first_offer", "read_second_offer"}) {
    LevelGoal::Instance()->levelData.moves = 0;
    state->SetGameState(GameState::LevelFailed);
    StepSeconds(EGP::kBannerTime * 2 + EGP::kHurryDelay + 0.2);
    EGP* offer = menu->ActiveEGP->GetComponent<EGP>();
    ASSERT_TRUE(offer->popUp->activeInHierarchy()) << stage;
    GameObject* card = offer->popUp->transform().Find("Card")->gameObject();
    ExpectReadable(offer->popUp.Get(), card, stage);
    Click(Centre(offer->CoinButton()));
    ASSERT_EQ(state->CurGameState, GameState::InGame) << stage;
  }
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, LevelScreensReadTest, testing::Bool());

}  // namespace
