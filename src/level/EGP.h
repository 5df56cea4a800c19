#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class SkipItButton;

// The end-of-game pop-up: the out-of-moves banner, the continue offer by stage (coins, or a
// video at the first stage), the loss panels shown on declining, the failure view with retry
// and lives refill, and the quit confirmation of the in-level settings.
class LadderProgress;

class EGP : public engine::Component {
 public:
  static constexpr int RED_CROSS_PADDING = 112;
  static constexpr float kBannerDrop = 1500, kBannerOut = -500, kPopUpOut = -800;
  static constexpr double kBannerTime = 0.5, kHurryDelay = 1.0, kAddOneDelay = 2.1;
  static constexpr int kMaxBonusShown = 12, kMaxMovesShown = 15;
  // Buttons (tests and the autoplay find them by these names).
  static constexpr const char* kCoinButton = "ContinueCoinsButton";
  static constexpr const char* kCoinButton2 = "ContinueCoinsButton2";
  static constexpr const char* kVideoButton = "ContinueVideoButton";
  static constexpr const char* kRefillButton = "RefillLivesButton";

  engine::Ref<engine::GameObject> outOfMovies;
  engine::Ref<engine::GameObject> OFMButton;
  engine::Ref<engine::GameObject> streak;
  engine::Ref<engine::GameObject> Dim;
  engine::Ref<engine::GameObject> popUp;
  engine::Ref<engine::GameObject> coinsBar;
  std::array<engine::Ref<engine::Text>, 2> PlayButtonText;
  engine::Ref<engine::Text> MovesText, MovesTextInf;
  int Stages = 0;
  int EGPStage = 0;
  engine::Ref<engine::GameObject> Buttons1, Buttons2;
  engine::Ref<engine::GameObject> Boom, Rocket;
  engine::Ref<engine::GameObject> AddOne;
  engine::Ref<engine::Text> egpExtra;
  engine::Ref<engine::GameObject> LevelFailed;
  bool doneRockets = false, doneGreenBalls = false, doneCloud = false, doneSquareFevers = false, doneVuzaZid = false,
       doneCollectorsPass = false;
  engine::Ref<engine::Text> rocketCounter, GreenBallCounter, CloudCounter, SquareFeversCounter;
  std::array<engine::Ref<engine::GameObject>, 9> LayersLoss;
  engine::Ref<engine::Text> VovoriVizaSliderText, RurorOrozudSliderText;
  engine::Ref<engine::Text> VovoriVizaRewardVisualizer, RurorOrozudRewardVisualizer;
  std::array<engine::Ref<engine::GameObject>, 3> CoffeeCups;
  engine::Ref<engine::GameObject> RedCross;
  engine::Ref<engine::Text> VuzaZidText;
  engine::Ref<engine::Text> CollectorsPassProgressText, CollectorsPassRewardVisualizer;
  engine::Ref<engine::GameObject> List, ListQuit;
  engine::Ref<engine::GameObject> LoseLife, LoseLifeInf;
  engine::Ref<engine::GameObject> QuitGame;
  engine::Ref<engine::GameObject> LevelFailInf, LevelFailNorLive;
  engine::Ref<engine::GameObject> RefillLivesPopup;
  engine::Ref<engine::GameObject> GoalBanner;
  engine::Ref<engine::Text> coinsText;
  bool FasterOFMClicked = false;

  // The pop-up with all its parts hidden, under parent (full screen).
  static EGP* Build(engine::GameObject* parent, const std::string& name);
  // The coin price of the continue at a stage.
  static int Price(int stage);
  // The first continue offers no video (and MovesNoRV moves) on this level.
  static bool NoVideoAtFirstStage();

  // The offer.
  void UpdateValues(int stageEGP);
  void AddMovesCoins();
  void AddMoviesVideo(SkipItButton* skipItButton);
  void FasterOFM();
  void OFMFinish();
  void AddOneMove();
  // The coin button of the offer on screen, or null while the offer is not shown.
  engine::GameObject* CoinButton() const;
  // The moves the offer shows ("+n").
  int ShownMoves() const { return shownMoves_; }

  // Declining, giving up, quitting, retrying.
  void ExitButton();
  bool YouWillLose();
  void ActivateLayer(int LayerIndex);
  // Whether a ladder's amount from this level would reach a new step (fills that panel's texts).
  static bool LadderStepAtStake(const LadderProgress& ladder, int amount, engine::Text* slider, engine::Text* reward);
  void ExitEGP();
  void ShowLevelFail();
  // The failure view in place of the offer (after the give-up's bookkeeping).
  void ShowFailureView();
  void OpenQuit();
  void DestroyQuit();
  void QuitGameButton();
  void ExitGamePlay();
  void TryAgain();
  void ReFillLives();

 private:
  // The give-up goes to whichever session plays: the level's, or a mini-game's.
  void GiveUp();
  // The parts of the screen Build puts together.
  static engine::GameObject* BuildOffer(EGP* egp, engine::GameObject* root);
  static void BuildLossList(EGP* egp, engine::GameObject* card);
  static void BuildBanners(EGP* egp, engine::GameObject* root);
  static void BuildFailure(EGP* egp, engine::GameObject* root);
  void SetMoves(int moves);
  void RefreshCoins();
  engine::Ref<engine::GameObject> declineButton_;
  int shownMoves_ = 0;
  bool exiting_ = false;
  uint64_t hurryCall_ = 0;
};
