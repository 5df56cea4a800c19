/*
 * Runs the screen shown when a level is out of moves: the banner, the offer of more moves for
 * coins or a video, the warnings before giving up, and the failure, refill and quit views. Build
 * makes the views hidden; UpdateValues fills the offer and drops the banner, FasterOFM sends it
 * away and OFMFinish opens the offer. Declining shows one warning per press through YouWillLose
 * and then ends in ExitEGP. The flag exiting_ marks a screen that is closing, and popUp is null
 * once the offer is destroyed. Purchases and give-ups are passed on to GameStateManager or, in a
 * drawing level, to the mini-game hooks.
 */
#include "level/EGP.h"

#include <algorithm>

#include "data/EconomyManager.h"
#include "data/ElevatixManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/NumberText.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/collection/RurorOrozudUtils.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/collection/VovoriVizaUtils.h"
#include "events/collection/VuzaZidUtils.h"
#include "events/pass/CollectorsPassUtils.h"
#include "level/DeradovuviZireController.h"
#include "level/GameMenuManager.h"
#include "level/LevelScene.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "level/LevelPanel.h"
#include "level/PreGamePopup.h"

using engine::Prefs;
using W = PanelWidgets;

namespace {

int ClearedLevels() {
  // Without game data the count is 0, so callers that add 1 treat the level being played as level
  // 1.
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return game ? game->Level : 0;
}

bool InfiniteLives() {
  EconomyManager* economy = EconomyManager::Instance();
  return economy && economy->GetInfinitLives();
}

bool DrawingLevel() {
  const GameMenuManager* menu = GameMenuManager::Instance();
  return menu && menu->IsLevelDraw;
}

// The translation of key with {0} replaced; the English text when no translation has the slot.
std::string Formatted(const std::string& key, const std::string& value, const std::string& english) {
  // "Get {0} more moves" with the value 5 becomes "Get 5 more moves". Only the first slot is
  // replaced, and the search is repeated because the text may have been swapped for the English
  // one in between.
  std::string text = Localization::GetTranslation(key, false);
  if (text.find("{0}") == std::string::npos) text = english;
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// The looks of the texts on the loss panels.
struct TextLook {
  float y;
  engine::Vector2 size;
  float fontSize;
  engine::Color color;
};
constexpr TextLook kCounter{-35, {400, 100}, 80, PanelStyle::palette.gold};
constexpr TextLook kSlider{-20, {400, 70}, 50, PanelStyle::palette.text};
constexpr TextLook kReward{-90, {600, 60}, 40, PanelStyle::palette.text};

// The texts an event's loss panel fills in, in the order they are built on their panels.
struct LossText {
  size_t layer;
  const char* name;
  // A reference, so the look must outlive the table; the three looks above are constants of the
  // whole file.
  const TextLook& look;
  engine::Ref<engine::Text> EGP::*text;
};
// The layer number is the index into LayersLoss, the same one that kLossTitles and ActivateLayer
// use, so the three have to be changed together. Layer 0 needs only its title, and layer 7 is
// missing because BuildLossList makes its cups and text by hand.
const LossText kLossTexts[] = {
    {1, "rocketCounter", kCounter, &EGP::rocketCounter},
    {2, "GreenBallCounter", kCounter, &EGP::GreenBallCounter},
    {3, "Slider", kSlider, &EGP::VovoriVizaSliderText},
    {3, "Reward", kReward, &EGP::VovoriVizaRewardVisualizer},
    {4, "Slider", kSlider, &EGP::RurorOrozudSliderText},
    {4, "Reward", kReward, &EGP::RurorOrozudRewardVisualizer},
    {5, "CloudCounter", kCounter, &EGP::CloudCounter},
    {6, "SquareFeversCounter", kCounter, &EGP::SquareFeversCounter},
    {8, "Progress", kSlider, &EGP::CollectorsPassProgressText},
    {8, "Reward", kReward, &EGP::CollectorsPassRewardVisualizer},
};
// One title per entry of LayersLoss, in the same order. BuildLossList loops over that array's size
// and reads this table without a bounds check, so a new layer needs a title here too.
constexpr const char* kLossTitles[] = {"You will lose a life",           "You will lose your rockets",
                                       "You will lose your green balls", "You will lose your rocket reward",
                                       "You will lose your ball reward", "You will lose your mission streak",
                                       "You will lose your fevers",      "Your coffees of the day",
                                       "You will lose your pass key"};

const PanelStyle::Palette& kColour = PanelStyle::palette;
// The decline button: under the video row, or in its place when the offer has no video.
constexpr float kDeclineY = -425, kDeclineNoVideoY = -290;
constexpr float kOfferY = 640;  // between the coin balance and the card

engine::Text* Write(engine::GameObject* parent, const std::string& name, const std::string& text, const TextLook& look) {
  return LevelPanel::MakeText(parent, name, text, 0, look.y, look.size.x, look.size.y, look.fontSize, look.color);
}

}  // namespace

// ---------------------------------------------------------------- building

int EGP::Price(int stage) {
  // Any stage outside 1 to 4 takes the last price, so a sixth or later offer costs the same as the
  // fifth.
  const auto& c = ABTestManager::EGPConfig;
  switch (stage) {
    case 1: return c.EGP_1;
    case 2: return c.EGP_2;
    case 3: return c.EGP_3;
    case 4: return c.EGP_4;
    default: return c.EGP_5;
  }
}

bool EGP::NoVideoAtFirstStage() {
  // ClearedLevels() + 1 is the level being played, and the comparison is strict: with EPGNoRVStart
  // at 10, level 10 still has the video and level 11 is the first without it.
  return ABTestManager::EGPConfig.EPGNoRV && ClearedLevels() + 1 > ABTestManager::EGPConfig.EPGNoRVStart;
}

EGP* EGP::Build(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* root = W::Group(name, parent);
  auto* egp = root->AddComponent<EGP>();
  engine::GameObject* dim = W::Group("Dim", root);
  dim->AddComponent<engine::Image>()->SetColor(kColour.blocker);
  dim->SetActive(false);
  egp->Dim = dim;

  // The coin balance along the top.
  engine::GameObject* bar = W::Panel("CoinsBar", root, {520, 110}, kColour.coinBar, {0, 860});
  W::Panel("Coin", bar, {80, 80}, kColour.gold, {-190, 0});
  egp->coinsText = LevelPanel::MakeText(bar, "Coins", "0", 40, 0, 360, 100, 64, kColour.gold);
  bar->SetActive(false);
  egp->coinsBar = bar;

  // The offer comes first, because the loss list and the quit buttons are placed on its card and
  // the goal clone further down needs the GoalBanner it creates.
  engine::GameObject* popUp = BuildOffer(egp, root);
  engine::GameObject* card = LevelPanel::Card(popUp);
  BuildLossList(egp, card);
  BuildBanners(egp, root);
  BuildFailure(egp, root);

  // The quit confirmation.
  engine::Ref<EGP> self = egp;
  engine::GameObject* quit = W::Group("QuitGame", card);
  LevelPanel::AddButton(quit, GameMenuManager::kQuitButton, "Quit", -230, [self] {
    if (self) self->QuitGameButton();
  });
  LevelPanel::AddButton(quit, GameMenuManager::kResumeButton, "Keep playing", -400, [self] {
    if (self) self->DestroyQuit();
  });
  quit->SetActive(false);
  egp->QuitGame = quit;
  // Stays empty until OpenQuit moves the loss list into it.
  egp->ListQuit = W::Group("ListQuit", card);
  // The level's goal panel is shown with the offer.
  const GameMenuManager* menu = GameMenuManager::Instance();
  if (menu && menu->Goals) {
    // A clone, so the level's own goal panel stays where it is.
    engine::GameObject* goals = engine::Objects::Clone(menu->Goals.Get(), egp->GoalBanner.Get());
    engine::RectTransform::Of(goals)->SetAnchoredPosition({0, 0});
  }
  return egp;
}

// The offer: the moves it gives, its buttons and the decline.
engine::GameObject* EGP::BuildOffer(EGP* egp, engine::GameObject* root) {
  // The button callbacks hold this Ref and test it, so a press that arrives after the screen is
  // destroyed does nothing.
  engine::Ref<EGP> self = egp;
  engine::GameObject* popUp = LevelPanel::Make(root, "PopUp", "Out of moves");
  if (auto* image = popUp->GetComponent<engine::Image>()) image->SetEnabled(false);  // Dim darkens
  popUp->SetActive(false);
  egp->popUp = popUp;
  engine::GameObject* card = LevelPanel::Card(popUp);
  // Title, goals, moves and their line stacked without overlap down to the buttons.
  egp->GoalBanner = W::Panel("GoalBanner", card, {760, 10}, kColour.clear, {0, 235});
  // The goal panel cloned into this banner takes on its scale and so shows at 60 percent.
  egp->GoalBanner->transform().SetLocalScale({0.6f, 0.6f, 1});
  egp->MovesText = LevelPanel::MakeText(card, "MovesText", "+3", 0, 105, 400, 120, 120, kColour.gold);
  egp->MovesTextInf = LevelPanel::AddLine(popUp, "MovesTextInf", "", 0, 44);
  engine::GameObject* addOne = W::Panel("AddOne", card, {150, 110}, kColour.badge, {300, 110});
  egp->egpExtra = LevelPanel::MakeText(addOne, "egpExtra", "+1", 0, 0, 150, 110, 60);
  addOne->SetActive(false);
  egp->AddOne = addOne;
  egp->Boom = W::Panel("Boom", card, {130, 110}, {0.15f, 0.15f, 0.15f, 1}, {-330, 110});
  LevelPanel::MakeText(egp->Boom.Get(), "Label", "Bomb", 0, 0, 130, 50, 34);
  egp->Boom->SetActive(false);
  egp->Rocket = W::Panel("Rocket", card, {130, 110}, {0.9f, 0.45f, 0.1f, 1}, {330, 110});
  LevelPanel::MakeText(egp->Rocket.Get(), "Label", "Rocket", 0, 0, 130, 50, 30, kColour.cardButtonText);  // dark on orange
  egp->Rocket->SetActive(false);

  // Shared by the coin buttons of both rows; UpdateValues decides which row is shown.
  auto buy = [self] {
    if (self) self->AddMovesCoins();
  };
  engine::GameObject* row1 = W::Group("Buttons1", card);
  egp->Buttons1 = row1;
  // The label stays empty until UpdateValues writes the stage's price into it.
  egp->PlayButtonText[0] = W::LabelOf(LevelPanel::AddButton(row1, kCoinButton, "", -120, buy));
  engine::GameObject* video = LevelPanel::AddButton(row1, kVideoButton, "Watch a video", -275, [self] {
    if (self) self->AddMoviesVideo(nullptr);
  });
  video->GetComponent<engine::Image>()->SetColor(kColour.video);
  row1->SetActive(false);
  engine::GameObject* row2 = W::Group("Buttons2", card);
  egp->Buttons2 = row2;
  egp->PlayButtonText[1] = W::LabelOf(LevelPanel::AddButton(row2, kCoinButton2, "", -120, buy));
  row2->SetActive(false);
  engine::GameObject* decline = LevelPanel::AddButton(popUp, GameMenuManager::kGiveUpButton, "Give up", kDeclineY, [self] {
    if (self) self->ExitButton();
  });
  decline->GetComponent<engine::Image>()->SetColor(kColour.decline);
  // Kept because UpdateValues moves this button to suit the visible row and OpenQuit hides it.
  egp->declineButton_ = decline;
  // Above the card: the pass's offer once its bank is full.
  DeradovuviZireController::Build(popUp, kOfferY);

  return popUp;
}

// The loss list: one panel at a time over the offer's moves.
void EGP::BuildLossList(EGP* egp, engine::GameObject* card) {
  engine::GameObject* list = W::Panel("List", card, {800, 200}, kColour.lossList, {0, 60});
  egp->List = list;
  const TextLook title{55, {780, 70}, 44, kColour.text};
  for (size_t i = 0; i < egp->LayersLoss.size(); ++i) {
    engine::GameObject* layer = W::Group("Loss" + std::to_string(i), list);
    Write(layer, "Title", kLossTitles[i], title);
    layer->SetActive(false);
    egp->LayersLoss[i] = layer;
  }
  // The same object as layer 0, not a copy: ActivateLayer switches it along with the others, and
  // OpenQuit can turn it on by itself.
  egp->LoseLife = egp->LayersLoss[0];
  // Not part of LayersLoss, so ActivateLayer has to hide it separately.
  egp->LoseLifeInf = W::Group("LoseLifeInf", list);
  Write(egp->LoseLifeInf.Get(), "Title", "Unlimited lives: no life lost", title);
  egp->LoseLifeInf->SetActive(false);
  for (const LossText& loss : kLossTexts) {
    // The member pointer says which field of the screen receives the text. The layers must already
    // exist, which is why this loop follows the one that makes them.
    egp->*loss.text = Write(egp->LayersLoss[loss.layer].Get(), loss.name, "", loss.look);
  }
  engine::GameObject* coffee = egp->LayersLoss[7].Get();
  for (int i = 0; i < 3; ++i) {
    // The three cups stand at minus one padding, 0 and plus one padding, centred on the panel. The
    // cross in YouWillLose is placed by the same spacing.
    egp->CoffeeCups[static_cast<size_t>(i)] =
        W::Panel("Cup" + std::to_string(i), coffee, {70, 70}, {0.45f, 0.28f, 0.15f, 1},
                 {static_cast<float>(i * RED_CROSS_PADDING - RED_CROSS_PADDING), -10});
  }
  egp->RedCross = W::Panel("RedCross", coffee, {50, 50}, {0.9f, 0.1f, 0.1f, 1}, {0, -10});
  egp->VuzaZidText = Write(coffee, "VuzaZidText", "", {-72, {760, 50}, 34, kColour.text});
  list->SetActive(false);

}

// The out-of-moves banner that drops in first, and the streak badge.
void EGP::BuildBanners(EGP* egp, engine::GameObject* root) {
  engine::Ref<EGP> self = egp;
  engine::GameObject* banner = W::Panel("OutOfMoves", root, {900, 260}, kColour.alarm, {0, 200});
  LevelPanel::MakeText(banner, "Label", "Out of moves!", 0, 0, 880, 200, 110);
  engine::GameObject* hurry = W::Group("OFMButton", banner);
  hurry->AddComponent<engine::Image>()->SetColor(kColour.clear);
  hurry->AddComponent<engine::Button>()->onClick.AddListener([self] {
    if (self) self->FasterOFM();
  });
  // Hidden until the banner has finished its drop, so a tap cannot send it away halfway down.
  hurry->SetActive(false);
  egp->OFMButton = hurry;
  banner->SetActive(false);
  egp->outOfMovies = banner;

  egp->streak = W::Panel("Streak", root, {200, 90}, kColour.badge, {380, 560});
  LevelPanel::MakeText(egp->streak.Get(), "Label", "Streak", 0, 0, 200, 90, 40);
  egp->streak->SetActive(false);

}

// The failure view, and the lives refill offer of a retry without lives.
void EGP::BuildFailure(EGP* egp, engine::GameObject* root) {
  engine::Ref<EGP> self = egp;
  engine::GameObject* failed = LevelPanel::Make(root, "LevelFailed", "Level failed");
  LevelPanel::AddLine(failed, "Level", "Level " + std::to_string(LevelGoal::PlayedLevel()), 250, 56);
  const TextLook lifeNote{120, {760, 80}, 52, kColour.text};
  egp->LevelFailNorLive = W::Group("LevelFailNorLive", LevelPanel::Card(failed));
  Write(egp->LevelFailNorLive.Get(), "Text", "You lost a life", lifeNote);
  egp->LevelFailInf = W::Group("LevelFailInf", LevelPanel::Card(failed));
  Write(egp->LevelFailInf.Get(), "Text", "Unlimited lives", lifeNote);
  // The normal life note is the default. ExitEGP picks between the two notes each time, while
  // OpenQuit switches them only for unlimited lives.
  egp->LevelFailInf->SetActive(false);
  auto leave = [self] {
    if (self) self->ExitGamePlay();
  };
  // A mini-game level is not played again from here: a retry would open the mini-game once more,
  // and its only way on is back to the menu.
  if (DrawingLevel()) {
    LevelPanel::AddButton(failed, GameMenuManager::kMenuButton, "Menu", -60, leave);
  } else {
    LevelPanel::AddButton(failed, GameMenuManager::kRetryButton, "Retry", -60, [self] {
      if (self) self->TryAgain();
    });
    LevelPanel::AddButton(failed, GameMenuManager::kMenuButton, "Menu", -260, leave);
  }
  failed->SetActive(false);
  egp->LevelFailed = failed;

  // The lives refill offer of a retry without lives.
  engine::GameObject* refill = LevelPanel::Make(root, "RefillLivesPopup", "No lives left");
  LevelPanel::AddLine(refill, "Text", "Refill your lives for " + NumberText::N0(ABTestManager::EconomyConfig.Lives) +
                                          " coins", 100, 48);
  LevelPanel::AddButton(refill, kRefillButton, "Refill", -100, [self] {
    if (self) self->ReFillLives();
  });
  LevelPanel::AddButton(refill, "RefillMenuButton", "Menu", -300, leave);
  refill->SetActive(false);
  egp->RefillLivesPopup = refill;

}

void EGP::RefreshCoins() {
  EconomyManager* economy = EconomyManager::Instance();
  if (coinsText) coinsText->SetText(NumberText::N0(economy ? economy->GetCoins() : 0));
}

void EGP::SetMoves(int moves) {
  // The stored number and both texts are set together here, so that they do not drift apart.
  shownMoves_ = moves;
  if (MovesText) MovesText->SetText("+" + std::to_string(moves));
  if (MovesTextInf) MovesTextInf->SetText(Formatted("EGP_Add_Moves", std::to_string(moves), "Get {0} more moves"));
}

// ---------------------------------------------------------------- the offer

void EGP::UpdateValues(int stageEGP) {
  // A drawing level gets a single offer and no stored bonus. From stage 2 on it goes straight to
  // the failure view: the pop-up is not open yet, so ExitEGP skips its slide.
  if (DrawingLevel()) {
    Prefs::SetInt(GameStateManager::kEGPPlus1, 0);
    if (stageEGP >= 2) {
      ExitEGP();
      return;
    }
  }
  EGPStage = stageEGP;
  outOfMovies->SetActive(true);
  engine::RectTransform* banner = engine::RectTransform::Of(outOfMovies.Get());
  engine::Vector2 home = banner->anchoredPosition();
  // The banner's built position is remembered as the goal, then the banner is shifted by
  // kBannerDrop so that the tween brings it back.
  banner->SetAnchoredPosition({home.x, home.y + kBannerDrop});
  engine::Ref<engine::RectTransform> moving = banner;
  engine::Ref<EGP> self = this;
  // The tween is registered under the banner as its target, which lets FasterOFM stop it before
  // starting the way out.
  engine::Tweens::To([moving] { return moving ? moving->anchoredPosition().y : 0.f; },
                     [moving](float y) {
                       if (moving) moving->SetAnchoredPosition({moving->anchoredPosition().x, y});
                     },
                     home.y, static_cast<float>(kBannerTime))
      ->SetEase(engine::Ease::OutBack)
      ->SetTarget(banner)
      ->SetLink(outOfMovies.Get())
      ->OnComplete([self] {
        if (self && self->OFMButton) self->OFMButton->SetActive(true);
      });
  // Sends the banner away without a tap. The handle is kept so that an earlier tap can cancel this
  // call.
  hurryCall_ = engine::Scheduler::After(kBannerTime + kHurryDelay, [this] { FasterOFM(); }, this, {.name = "FasterOFM"});

  const std::string price = NumberText::N0(Price(stageEGP));
  for (auto& text : PlayButtonText) {
    if (text) text->SetText(price + " coins");
  }
  const auto& c = ABTestManager::EGPConfig;
  int moves = c.Moves1;
  // Stage 1 shows either the video row with Moves1 or the coin row alone with MovesNoRV. Later
  // stages use the coin row with Moves2 and add the bomb, and from stage 4 also the rocket.
  if (stageEGP == 1) {
    bool noVideo = NoVideoAtFirstStage();
    if (noVideo) moves = c.MovesNoRV;
    Buttons1->SetActive(!noVideo);
    Buttons2->SetActive(noVideo);
  } else {
    Boom->SetActive(true);
    Rocket->SetActive(stageEGP >= 4);
    Buttons2->SetActive(true);
    moves = c.Moves2;
  }
  // Without the video row the decline button moves up under the coin button: no empty band.
  if (declineButton_) {
    engine::RectTransform* decline = engine::RectTransform::Of(declineButton_.Get());
    // Asks for activeSelf because the pop-up around the row is still hidden here, so
    // activeInHierarchy would be false even for a chosen row. For the same reason as the position
    // itself, this has to follow the choice of rows above.
    decline->SetAnchoredPosition({decline->anchoredPosition().x, Buttons1->activeSelf() ? kDeclineY : kDeclineNoVideoY});
  }
  SetMoves(moves);
}

void EGP::FasterOFM() {
  // Both the tap and the delayed call lead here, and only the first one may start the way out.
  if (FasterOFMClicked || !outOfMovies) return;
  FasterOFMClicked = true;
  engine::Scheduler::Cancel(hurryCall_);
  engine::RectTransform* banner = engine::RectTransform::Of(outOfMovies.Get());
  // A drop still running would go on writing the same y as the new tween.
  engine::Tweens::Kill(static_cast<engine::Object*>(banner));
  engine::Ref<engine::RectTransform> moving = banner;
  engine::Ref<EGP> self = this;
  engine::Tweens::To([moving] { return moving ? moving->anchoredPosition().y : 0.f; },
                     [moving](float y) {
                       if (moving) moving->SetAnchoredPosition({moving->anchoredPosition().x, y});
                     },
                     kBannerOut, static_cast<float>(kBannerTime))
      ->SetEase(engine::Ease::InBack)
      ->SetTarget(banner)
      ->SetLink(outOfMovies.Get())
      ->OnComplete([self] {
        if (self) self->OFMFinish();
      });
}

void EGP::OFMFinish() {
  // Stages lets this run once, so the offer cannot be opened a second time by the same banner.
  if (Stages > 0) return;
  Stages = 1;
  if (outOfMovies) engine::Objects::Destroy(outOfMovies.Get());
  outOfMovies = nullptr;
  OFMButton = nullptr;
  if (!popUp) return;  // given up before the banner finished: the offer is gone
  popUp->SetActive(true);
  Dim->SetActive(true);
  coinsBar->SetActive(true);
  RefreshCoins();
  int bonus = Prefs::GetInt(GameStateManager::kEGPPlus1, 0);
  if (EGPStage == 1 && ABTestManager::EGPConfig.EPGPlus1 && bonus > 0) {
    AddOne->SetActive(true);
    // The cap applies to the badge only. AddOneMove reads the stored bonus again and limits the
    // sum instead.
    egpExtra->SetText("+" + std::to_string(std::min(bonus, kMaxBonusShown)));
    engine::Scheduler::After(kAddOneDelay, [this] { AddOneMove(); }, this, {.name = "AddOneMove"});
  }
  const auto& dots = ABTestManager::DotsConfig;
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  // The badge needs both settings and more than 6 in DotsLevels, so 7 is the first value that
  // shows it.
  streak->SetActive(dots.DotsLevels && dots.WinStreak && game && game->DotsLevels > 6);
}

void EGP::AddOneMove() {
  // The offer may have been given up during the delay before this call.
  if (!popUp) return;
  const auto& c = ABTestManager::EGPConfig;
  // The base is worked out again as in UpdateValues for stage 1, not taken from the number on
  // show, so a repeated call does not add the bonus twice. Base 3 and a bonus of 2 give +5, unless
  // kMaxMovesShown is lower.
  int base = NoVideoAtFirstStage() ? c.MovesNoRV : c.Moves1;
  if (MovesText) {
    engine::Transform& t = MovesText->transform();
    engine::Tweens::Scale(t, 1.2f, 0.2f);
    // Delayed by the length of the first tween, so the text grows and then shrinks instead of
    // doing both at once.
    engine::Tweens::Scale(t, 1.f, 0.2f)->SetDelay(0.2f);
  }
  SetMoves(std::min(base + Prefs::GetInt(GameStateManager::kEGPPlus1, 0), kMaxMovesShown));
}

engine::GameObject* EGP::CoinButton() const {
  // While the card slides out the pop-up is still active, so exiting_ is tested as well; otherwise
  // a button on its way out would be returned.
  if (exiting_ || !popUp || !popUp->activeInHierarchy()) return nullptr;
  for (const auto& row : {Buttons1, Buttons2}) {
    if (!row || !row->activeInHierarchy()) continue;
    // The two rows name their coin button differently, so the name searched for has to match the
    // row.
    engine::Transform* button = row->transform().Find(row == Buttons1 ? kCoinButton : kCoinButton2);
    if (button) return button->gameObject();
  }
  return nullptr;
}

// A GameStateManager takes precedence and the hook is used only without one. The hook is given the
// stage, and the balance is redrawn after either path.
void EGP::AddMovesCoins() {
  if (GameStateManager* state = GameStateManager::Instance()) {
    state->AddMoviesCoins();
  } else if (DrawingLevel()) {
    GameMenuManager::miniGameHooks.addMoviesCoins(EGPStage);
  }
  RefreshCoins();
}

void EGP::AddMoviesVideo(SkipItButton* skipItButton) {
  // Same choice of receiver as in AddMovesCoins. The offer's own video button passes null for
  // skipItButton.
  if (GameStateManager* state = GameStateManager::Instance()) {
    state->AddMoviesVideo(skipItButton);
  } else if (DrawingLevel()) {
    GameMenuManager::miniGameHooks.addMoviesVideo(skipItButton);
  }
}

// ---------------------------------------------------------------- declining and giving up

void EGP::ExitButton() {
  if (exiting_) return;
  // Each press shows the next warning that applies, and the press that finds none leaves. With
  // only rockets and a coffee at stake, the first press shows the rockets, the second the coffee,
  // and the third gives up.
  if (!YouWillLose()) ExitEGP();
}

namespace {

// A reward of a ladder as the give-up panel names it ("100 Coins", "Gift").
std::string DescribeReward(const CollectionRewardData& reward) {
  // Indexed by the numeric value of the reward type, so the order of the names has to follow that
  // enum.
  static const char* kNames[kCollectionRewardTypeCount] = {
      "Coins",          "Bombs",            "Rockets",           "Shuffles",          "XP",
      "Paint",          "min of lives",     "Skip-its",          "min of bombs",      "min of rockets",
      "min of shuffles", "Piggy coins",     "min of x2",         "Pre-game rockets",  "Pre-game bombs",
      "Colour clears",  "min of pre-game rockets", "min of pre-game bombs", "min of colour clears"};
  if (reward.IsBundle() || reward.Items.empty()) return "Gift";
  const auto& item = reward.Items.front();
  const int kind = static_cast<int>(item.RewardType);
  // Only the first item is named. A type outside the table still gives its amount, with no name
  // after it.
  return std::to_string(item.RewardValue) + " " + (kind >= 0 && kind < kCollectionRewardTypeCount ? kNames[kind] : "");
}

}  // namespace

// Whether this level's amount would have reached a new step of the ladder; if so the slider
// shows that step full and the reward names what the current step pays.
bool EGP::LadderStepAtStake(const LadderProgress& ladder, int amount, engine::Text* slider, engine::Text* reward) {
  // Compares the ladder's index for an offset of 0 with the one for minus this level's amount.
  // Equal indexes mean nothing is at stake, and both texts are left alone. Otherwise a step size
  // of 20 is written as "20/20".
  const int now = ladder.GetCurrentRewardData(0).first;
  const int reached = ladder.GetCurrentRewardData(-amount).first;
  if (now == reached) return false;
  const int size = ladder.GetProgressPerReward(reached);
  if (slider) slider->SetText(std::to_string(size) + "/" + std::to_string(size));
  const auto& rewards = ladder.GetRewards();
  // An index past the end of the rewards leaves the reward text as it was, yet the method still
  // returns true.
  if (reward && now >= 0 && static_cast<size_t>(now) < rewards.size()) {
    reward->SetText(DescribeReward(rewards[static_cast<size_t>(now)]));
  }
  return true;
}

void EGP::ActivateLayer(int LayerIndex) {
  if (List) List->SetActive(true);
  // The list lies over the moves, so their texts are hidden while a loss is shown.
  if (MovesText) MovesText->gameObject()->SetActive(false);
  if (MovesTextInf) MovesTextInf->gameObject()->SetActive(false);
  for (size_t i = 0; i < LayersLoss.size(); ++i) {
    // Turns one layer on and the rest off in the same pass, so the previous warning disappears
    // with it.
    if (LayersLoss[i]) LayersLoss[i]->SetActive(static_cast<int>(i) == LayerIndex);
  }
  if (LoseLifeInf) LoseLifeInf->SetActive(false);
}

// Goes through the possible losses in a fixed order and shows the first one that applies; true
// means a panel was shown and the caller must not leave yet. Each done flag is set before its
// test, so a loss is considered once per screen whether it applied or not. After the last one the
// answer stays false. The give-up and quit buttons share these flags.
bool EGP::YouWillLose() {
  const GameStateManager* state = GameStateManager::Instance();
  const bool draw = DrawingLevel();
  if (!doneRockets) {
    doneRockets = true;
    // The null test of state comes before its counter is read, since mini-games may run without a
    // GameStateManager.
    if (ABTestManager::VovoriVizaConfig.VovoriViza && !draw && state && state->RocketsTriggered > 0) {
      rocketCounter->SetText("+" + std::to_string(state->RocketsTriggered));
      const bool step = LadderStepAtStake(VovoriVizaUtils::Ladder(), state->RocketsTriggered, VovoriVizaSliderText.Get(),
                                          VovoriVizaRewardVisualizer.Get());
      // Layer 3 shows the ladder step at stake, layer 1 only the count. The counter is filled in
      // either case but is visible on layer 1 alone.
      ActivateLayer(step ? 3 : 1);
      return true;
    }
  }
  if (!doneGreenBalls) {
    doneGreenBalls = true;
    if (ABTestManager::RurorOrozudConfig.RurorOrozud && !draw && state && state->GreenBallsDestroyed > 0) {
      GreenBallCounter->SetText("+" + std::to_string(state->GreenBallsDestroyed));
      const bool step = LadderStepAtStake(RurorOrozudUtils::Ladder(), state->GreenBallsDestroyed,
                                          RurorOrozudSliderText.Get(), RurorOrozudRewardVisualizer.Get());
      // The same pairing as for the rockets: 4 with a ladder step at stake, 2 with the count
      // alone.
      ActivateLayer(step ? 4 : 2);
      return true;
    }
  }
  if (!doneCloud) {
    doneCloud = true;
    // The streak a give-up would cost, out of the running phase's target.
    const int progress = SpaceMissionUtils::GetPlayerProgress();
    const int target = SpaceMissionUtils::GetCurrentPhaseStreak();
    // Uses the event's own progress rather than the session's counters, so state is not needed. A
    // target of 0 shows no panel, which avoids a text such as "3/0".
    if (ABTestManager::SpaceMissionConfig.SpaceMission && !draw && progress > 0 && target > 0) {
      CloudCounter->SetText(std::to_string(progress) + "/" + std::to_string(target));
      ActivateLayer(5);
      return true;
    }
  }
  if (!doneSquareFevers) {
    doneSquareFevers = true;
    if (ABTestManager::BlitzBattleConfig.BlitzBattle && !draw && state && state->SquareFeversTriggered > 0) {
      SquareFeversCounter->SetText("+" + std::to_string(state->SquareFeversTriggered));
      ActivateLayer(6);
      return true;
    }
  }
  if (!doneVuzaZid) {
    // Unlike the losses before it, this one and the pass below are also shown in drawing levels.
    doneVuzaZid = true;
    // Only a running, unfinished event has a coffee at stake.
    if (ABTestManager::VuzaZidConfig.VuzaZid && VuzaZidUtils::VuzaZidStarted && !VuzaZidUtils::IsFinished &&
        VuzaZidUtils::GetProgress() != VuzaZidUtils::GetFixedProgress()) {
      int coffees = VuzaZidUtils::GetCoffees();
      for (int i = 0; i < 3; ++i) CoffeeCups[i]->SetActive(coffees > i);
      engine::RectTransform* cross = engine::RectTransform::Of(RedCross.Get());
      // Puts the cross over the last cup held: with 2 coffees the first two cups show and x is 0,
      // the place of the second; with 3 it is one padding to the right.
      cross->SetAnchoredPosition({static_cast<float>(coffees * RED_CROSS_PADDING - 2 * RED_CROSS_PADDING),
                                  cross->anchoredPosition().y});
      VuzaZidText->SetText(Localization::GetTranslation(std::string("Farm_Day_EGP_") + (coffees < 2 ? "1" : "0")));
      ActivateLayer(7);
      return true;
    }
  }
  if (!doneCollectorsPass) {
    doneCollectorsPass = true;
    // One more key that would reach a new tier: the tier's free reward is at stake.
    if (ABTestManager::CollectorsPassConfig.CollectorsPass) {
      const CollectorsPassUtils::TierInfo now = CollectorsPassUtils::GetTierInfo(-1);
      // Asking for the present progress plus one key shows whether that key would change the tier.
      // If the present tier takes 10 keys, the panel reads "10/10" and names the free reward of
      // the tier that follows.
      const CollectorsPassUtils::TierInfo next =
          CollectorsPassUtils::GetTierInfo(static_cast<float>(CollectorsPassUtils::GetProgress() + 1));
      if (next.CurrentTier != now.CurrentTier) {
        const std::string size = std::to_string(now.KeysOfTier);
        if (CollectorsPassProgressText) CollectorsPassProgressText->SetText(size + "/" + size);
        if (CollectorsPassRewardVisualizer) {
          CollectorsPassRewardVisualizer->SetText(DescribeReward(*CollectorsPassUtils::GetTier(next.CurrentTier).Freemium));
        }
        ActivateLayer(8);
        return true;
      }
    }
  }
  return false;
}

void EGP::ExitEGP() {
  if (exiting_) return;
  // Set before anything else, so a second press during the slide cannot report the failure or give
  // up twice.
  exiting_ = true;
  // Reports the level being played, which is one more than the cleared ones.
  if (ElevatixManager* elevatix = ElevatixManager::Instance()) elevatix->TrackLevelFail(ClearedLevels() + 1);
  bool unlimited = InfiniteLives();
  LevelFailInf->SetActive(unlimited);
  LevelFailNorLive->SetActive(!unlimited);
  Dim->SetActive(true);
  if (outOfMovies) outOfMovies->SetActive(false);
  engine::Ref<EGP> self = this;
  // The end of the exit, shared by both ways out: called at once when no offer is open, otherwise
  // when the slide completes. The Ref is tested because the screen may be destroyed in the
  // meantime.
  auto arrive = [self] {
    if (!self) return;
    self->coinsBar->SetActive(false);
    self->LevelFailed->SetActive(true);
    if (self->popUp) engine::Objects::Destroy(self->popUp.Get());
    // The other methods take a null popUp as the sign that the offer is gone.
    self->popUp = nullptr;
    self->GiveUp();
    bool preGame = ABTestManager::GlobalConfig2.PreBoostersv2 &&
                   ClearedLevels() >= ABTestManager::GlobalConfig2.PreGameBoostersStartLevel && !DrawingLevel();
    // The pre-level booster pop-up of the failure replaces the view (its start retries).
    if (preGame && PreGamePopup::Instance()) {
      // Both are switched off, so activating the screen's object again does not by itself bring
      // back the failure view.
      self->LevelFailed->SetActive(false);
      self->gameObject()->SetActive(false);
    }
  };
  // No slide when the offer was never opened, for instance when giving up while the banner is
  // still showing.
  if (!popUp || !popUp->activeSelf()) {
    arrive();
    return;
  }
  engine::GameObject* card = LevelPanel::Card(popUp.Get());
  engine::Ref<engine::RectTransform> moving = engine::RectTransform::Of(card);
  engine::Tweens::To([moving] { return moving ? moving->anchoredPosition().y : 0.f; },
                     [moving](float y) {
                       if (moving) moving->SetAnchoredPosition({moving->anchoredPosition().x, y});
                     },
                     kPopUpOut, static_cast<float>(kBannerTime))
      ->SetEase(engine::Ease::InBack)
      ->SetTarget(moving.Get())
      ->SetLink(card)
      ->OnComplete(arrive);
}

void EGP::GiveUp() {
  // Tells the running level that no more moves will be asked for. Without a GameStateManager and
  // outside a drawing level it does nothing.
  if (GameStateManager* state = GameStateManager::Instance()) {
    state->StopAskingForMovies();
  } else if (DrawingLevel()) {
    GameMenuManager::miniGameHooks.stopAskingForMovies();
  }
}

void EGP::ShowLevelFail() {
  // Goes to the failure view at once, without the slide, the failure report and the check for the
  // booster pop-up that ExitEGP makes. The level is still told of the give-up.
  exiting_ = true;
  Dim->SetActive(true);
  if (outOfMovies) outOfMovies->SetActive(false);
  coinsBar->SetActive(false);
  LevelFailed->SetActive(true);
  GiveUp();
  if (popUp) engine::Objects::Destroy(popUp.Get());
  popUp = nullptr;
}

void EGP::ShowFailureView() {
  // Changes only what is visible: the level is not told again, and the pop-up is hidden instead of
  // destroyed. It also closes the refill offer, so it can be used to come back from there.
  exiting_ = true;
  Dim->SetActive(true);
  if (outOfMovies) outOfMovies->SetActive(false);
  if (popUp) popUp->SetActive(false);
  coinsBar->SetActive(false);
  RefillLivesPopup->SetActive(false);
  LevelFailed->SetActive(true);
}

void EGP::OpenQuit() {
  // Marks the menu as having a view open; DestroyQuit takes the mark back when the player keeps
  // playing.
  if (GameMenuManager* menu = GameMenuManager::Instance()) menu->isOpenUI = true;
  Dim->SetActive(true);
  if (outOfMovies) outOfMovies->SetActive(false);
  // The offer's pop-up is reused as the quit question, with its title changed and its moves and
  // decline button hidden. It must still exist here, so this cannot follow an exit that destroyed
  // it.
  popUp->SetActive(true);
  if (engine::Transform* title = LevelPanel::Card(popUp.Get())->transform().Find("Title")) {
    if (auto* text = title->gameObject()->GetComponent<engine::Text>()) text->SetText("Quit level?");
  }
  for (auto* go : {MovesText ? MovesText->gameObject() : nullptr, MovesTextInf ? MovesTextInf->gameObject() : nullptr}) {
    if (go) go->SetActive(false);
  }
  if (declineButton_) declineButton_->SetActive(false);
  // The list moves out of the offer's layout into the quit group, and its position and scale are
  // then set for the new parent.
  List->transform().SetParent(&ListQuit->transform(), false);
  engine::RectTransform::Of(List.Get())->SetAnchoredPosition({0, 0});
  List->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
  List->SetActive(true);
  // Layer 0 and LoseLife are the same object, so it is cleared first and turned on again only when
  // a life is really at stake.
  LayersLoss[0]->SetActive(false);
  if (InfiniteLives()) {
    LoseLifeInf->SetActive(true);
    LevelFailInf->SetActive(true);
    LevelFailNorLive->SetActive(false);
  } else {
    LoseLife->SetActive(true);
  }
  QuitGame->SetActive(true);
}

void EGP::DestroyQuit() {
  GameMenuManager* menu = GameMenuManager::Instance();
  if (menu) {
    menu->isOpenUI = false;
    // Cleared only if it points to this screen, so another one registered since then stays known
    // to the menu.
    if (menu->ActiveEGP.Get() == gameObject()) menu->ActiveEGP = nullptr;
  }
  engine::Objects::Destroy(gameObject());
}

void EGP::QuitGameButton() {
  // Warnings come first here too: each press may show one more loss, and streaks and collectibles
  // are reset only by the press that finds none left.
  if (YouWillLose()) return;
  if (GameStateManager* state = GameStateManager::Instance()) {
    state->ResetStreaks();
    state->ResetCollectibles();
  } else if (DrawingLevel()) {
    GameMenuManager::miniGameHooks.quit();
  }
  ExitGamePlay();
}

void EGP::ExitGamePlay() {
  if (GameMenuManager* menu = GameMenuManager::Instance()) menu->ReplaceScene(LevelScene::kMenuScene);
}

void EGP::TryAgain() {
  // A retry needs a life or unlimited lives but takes none here. Without either, the refill offer
  // replaces the failure view.
  if (Prefs::GetInt(GameStateManager::kLives, 0) > 0 || InfiniteLives()) {
    if (GameMenuManager* menu = GameMenuManager::Instance()) menu->GoToGameScene();
    return;
  }
  RefillLivesPopup->SetActive(true);
  LevelFailed->SetActive(false);
}

void EGP::ReFillLives() {
  EconomyManager* economy = EconomyManager::Instance();
  const int price = ABTestManager::EconomyConfig.Lives;
  // Coins equal to the price are enough. With too few, or without an economy, the shop opens and
  // nothing is changed.
  if (!economy || economy->GetCoins() < price) {
    if (GameMenuManager* menu = GameMenuManager::Instance()) menu->ShowShop(true);
    return;
  }
  // The lives are on disk before the coins are taken, so a kill between the two writes cannot
  // leave the refill paid for and no lives.
  GameMenuManager::menuHooks.setLives(CollectorsPassUtils::GetMaximumLives());
  economy->SetCoins(-price, 0, CurrencyUsed::Non, "", PlacementType::ExtraLives, "", "", 0);
  // Reads the lives from Prefs again and now finds the refilled ones, so the level starts without
  // another press.
  TryAgain();
}
