#include "menu/SagaAutoplay.h"

#include <chrono>
#include <initializer_list>

#include "board/GameBoardManager.h"
#include "data/EconomyManager.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/UIEvents.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/TimeSpan.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "level/PreGamePopup.h"
#include "menu/LivesButton.h"
#include "menu/MenuManager.h"
#include "menu/ChestManager.h"
#include "menu/MenuScene.h"
#include "menu/MenuEvents.h"
#include "menu/MenuSequence.h"
#include "menu/RewardPopup.h"

namespace {
constexpr engine::LogTag kLogTag{"Saga"};
}  // namespace

namespace {

// A press on the button the way the pointer gives it: at the centre of its box on screen.
bool Press(engine::GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  engine::Rect box = engine::RectTransform::Of(go)->ScreenRect();
  if (engine::UIEvents::Click(box.center())) return true;
  auto* button = go->GetComponent<engine::Button>();
  return button && button->Click();
}

// The first end-of-level button on screen: the won screen's way on, the offer's give-up, the
// failure view's way back to the menu.
engine::GameObject* EndButton() {
  for (const char* name : {GameMenuManager::kContinueButton, GameMenuManager::kGiveUpButton,
                           GameMenuManager::kMenuButton, PreGamePopup::kCloseButton}) {
    if (engine::GameObject* go = engine::Objects::Find(name)) return go;
  }
  return nullptr;
}

// The menu's reward pop-ups stand between the player and the play button: open them, then
// collect or close them, one press at a time. False when none shows.
bool ClearRewardPopup() {
  if (ChestManager* chest = ChestManager::Instance(); chest && chest->chestLayer && chest->chestLayer->activeInHierarchy()) {
    for (engine::GameObject* button : {chest->openButton.Get(), chest->exitButton.Get(), chest->exitButtn.Get()}) {
      if (!button || !button->activeInHierarchy()) continue;
      Press(button);
      return true;
    }
    return true;  // the cards are being dealt
  }
  if (MenuManager::shopHooks.dismissOne(&Press)) return true;
  if (MenuEvents::DismissOne()) return true;
  if (RewardPopup* popup = engine::Objects::FindObjectOfType<RewardPopup>()) {
    for (engine::GameObject* button : {popup->openNow.Get(), popup->collectNow.Get()}) {
      if (!button || !button->activeInHierarchy()) continue;
      Press(button);
      return true;
    }
    return true;
  }
  return false;
}

// The scene is still covered by the fader that opened it.
bool Covered() {
  for (BlackoutFader* fader : engine::Objects::FindObjectsOfType<BlackoutFader>()) {
    if (fader->image && fader->image->enabled()) return true;
  }
  return false;
}

bool MenuLocked() {
  MenuSequence* queue = MenuSequence::Instance();
  return queue && !queue->IsSequenceEmpty();
}

bool OutOfLives() {
  EconomyManager* economy = EconomyManager::Instance();
  return LivesButton::StoredLives() <= 0 && !(economy && economy->GetInfinitLives());
}

}  // namespace

SagaAutoplay::Result SagaAutoplay::Play(engine::App& app, int plays,
                                        const std::function<void(const AutoplayReport&)>& onPlay) {
  return Play(app, plays, onPlay, Options{});
}

SagaAutoplay::Result SagaAutoplay::Play(engine::App& app, int plays,
                                        const std::function<void(const AutoplayReport&)>& onPlay,
                                        const Options& options) {
  auto wallStart = std::chrono::steady_clock::now();
  Result result;
  GameScenes::Register();
  engine::Scenes::LoadAsync(GameScenes::kFirstScene);
  int64_t playStart = engine::Time::frameCount();
  double playStartTime = engine::Time::timeAsDouble();
  double menuSince = -1;
  bool pressedPlay = false;
  const std::string& buy = options.buy;
  bool bought = buy.empty();  // this play's purchase is made
  auto playWall = wallStart;
  engine::Ref<AutoplayBot> bot;
  engine::Ref<engine::GameObject> pressed;  // each end button is pressed once
  double pressedAt = 0;
  bool reported = false;
  bool skipped = false;  // a drawing level's skip button is pressed once
  while (result.plays < plays) {
    if (engine::Time::frameCount() - playStart > kMaxFramesPerPlay) {
      engine::Log::Warning(kLogTag, "play " + std::to_string(result.plays + 1) + " took too long");
      result.timedOut = true;
      break;
    }
    // The first scene waits on web answers, which come in real time: the runner keeps the
    // virtual clock from racing past them (and past the per-play limit) on a fast machine.
    engine::HeadlessRunner::Step(app);
    const std::string scene = engine::Scenes::ActiveName();
    if (scene == GameScenes::kMenuScene) {
      if (reported) {
        // Back in the menu: the play is over.
        reported = false;
        skipped = false;
        bot = nullptr;
        pressedPlay = false;
        bought = buy.empty();
        menuSince = -1;
        ++result.plays;
        playStart = engine::Time::frameCount();
        playStartTime = engine::Time::timeAsDouble();
        playWall = std::chrono::steady_clock::now();
        continue;
      }
      if (menuSince < 0) menuSince = engine::Time::timeAsDouble();
      if (!pressedPlay && engine::Time::timeAsDouble() - menuSince >= kMenuPause &&
          (ClearRewardPopup() || MenuLocked())) {
        menuSince = engine::Time::timeAsDouble();  // the next press waits as a player would
        continue;
      }
      if (!pressedPlay && engine::Time::timeAsDouble() - menuSince >= kMenuPause && OutOfLives()) {
        if (!options.waitForLives) {
          engine::Log::Warning(kLogTag, "no life left after " + std::to_string(result.plays) + " plays");
          result.outOfLives = true;
          break;
        }
        // A player puts the phone down until a life has come back: the device clock moves on by
        // one refill period, and the lives countdown brings it on its next step.
        engine::DeviceClock::SetVirtual(engine::DeviceClock::UtcNow() + engine::TimeSpan::FromMinutes(LivesButton::kRefillMinutes));
        ++result.livesWaitedFor;
        menuSince = engine::Time::timeAsDouble();
        continue;
      }
      if (!pressedPlay && !bought && engine::Time::timeAsDouble() - menuSince >= kMenuPause) {
        bought = true;
        if (!MenuManager::shopHooks.purchase(buy)) engine::Log::Warning(kLogTag, "no shop; " + buy + " is not bought");
        menuSince = engine::Time::timeAsDouble();  // its pop-ups and flights come first
        continue;
      }
      if (!pressedPlay && engine::Time::timeAsDouble() - menuSince >= kMenuPause) {
        pressedPlay = Press(engine::Objects::Find(MenuScene::kPlayButton));
      } else if (engine::GameObject* preGamePlay = engine::Objects::Find(PreGamePopup::kPlayButton)) {
        Press(preGamePlay);  // the pre-level pop-up's play button starts the level
      }
      continue;
    }
    const bool miniGame = scene == BlackoutFader::kDrawGameScene || scene == BlackoutFader::kDigGameScene;
    if (miniGame) {
      // A mini-game level: past its first-time tutorial, the bot wins it by its skip button (a
      // video stands in) and leaves by the level-won screen, or quits it from the level's menu.
      if (Covered()) continue;  // a press now would land on the fader
      const bool won = engine::Objects::Find(GameMenuManager::kLevelWon) != nullptr;
      if (Press(engine::Objects::Find(GameMenuManager::kTutorialButton))) continue;
      if (!reported) {
        if (won || options.quitDrawing) {
          AutoplayReport report;
          const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
          report.level = (game ? game->Level : 0) + (won ? 0 : 1);  // a win has saved its level
          report.result = won ? "won" : "lost";
          report.frames = engine::Time::frameCount() - playStart;
          report.virtualSeconds = engine::Time::timeAsDouble() - playStartTime;
          report.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - playWall).count();
          if (won) ++result.wins;
          if (onPlay) onPlay(report);
          reported = true;
          if (GameMenuManager* menu = GameMenuManager::Instance(); menu && !won) menu->ShowQuitEGP();
        } else if (!skipped) {
          skipped = Press(engine::Objects::Find(GameMenuManager::kSkipLevelButton));
        }
        continue;
      }
      if (!won) {
        // The quit pop-up first shows what the player would lose: one press per view.
        engine::GameObject* quit = engine::Objects::Find(GameMenuManager::kQuitButton);
        if (quit && engine::Time::timeAsDouble() - pressedAt >= kPressAgain && Press(quit)) {
          pressedAt = engine::Time::timeAsDouble();
        }
        continue;
      }
    }
    if (scene != GameScenes::kLevelScene && !miniGame) continue;
    if (const LevelGoal* goal = LevelGoal::Instance(); goal && !goal->Playable()) {
      AutoplayReport report;
      report.level = goal->levelNumber;
      report.result = "refused";
      report.frames = engine::Time::frameCount() - playStart;
      report.virtualSeconds = engine::Time::timeAsDouble() - playStartTime;
      if (onPlay) onPlay(report);
      ++result.plays;
      result.refused = true;
      break;
    }
    if (!bot && !reported) {
      if (GameBoardManager* board = engine::Objects::FindObjectOfType<GameBoardManager>()) {
        bot = board->gameObject()->AddComponent<AutoplayBot>();
      }
      continue;
    }
    if (bot && bot->finished() && !reported) {
      AutoplayReport report;
      const GameStateManager* state = GameStateManager::Instance();
      report.level = state ? state->Level : 0;
      report.result = bot->result();
      if (const LevelGoal* goal = LevelGoal::Instance()) report.movesUsed = goal->movesUsed;
      report.frames = engine::Time::frameCount() - playStart;
      report.virtualSeconds = engine::Time::timeAsDouble() - playStartTime;
      report.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - playWall).count();
      if (report.result == "won") ++result.wins;
      if (onPlay) onPlay(report);
      reported = true;
      bot = nullptr;
      if (report.result == "stuck") {
        engine::Log::Warning(kLogTag, "the bot is stuck; leaving the level");
        if (GameMenuManager* menu = GameMenuManager::Instance()) menu->ReplaceScene(GameScenes::kMenuScene);
      }
      continue;
    }
    engine::GameObject* end = reported ? EndButton() : nullptr;
    // The give-up shows one loss panel per press: the same button may be pressed again a moment later.
    bool again = end && end == pressed.Get() && end->name() == GameMenuManager::kGiveUpButton &&
                 engine::Time::timeAsDouble() - pressedAt >= kPressAgain;
    if (end && (end != pressed.Get() || again) && Press(end)) {
      pressed = end;
      pressedAt = engine::Time::timeAsDouble();
    }
  }
  result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  return result;
}
