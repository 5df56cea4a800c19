#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "level/AutoplayBot.h"

namespace engine {
class App;
}

// Plays the saga the way a player does, from the first scene: the menu's play button, the
// level played by the bot, the level's end screen back to the menu, and on to the next play.
// A lost level is given up and played again from the menu; with no life left the run ends.
class SagaAutoplay {
 public:
  // Frames one play may take, from the menu's play button to the return to the menu.
  static constexpr int64_t kMaxFramesPerPlay = 60 * 600;
  // The menu is left alone this long before the play button is pressed.
  static constexpr double kMenuPause = 0.5;
  static constexpr double kPressAgain = 1.0;

  struct Result {
    int plays = 0;
    int wins = 0;
    bool timedOut = false;
    bool outOfLives = false;  // the menu had no life left to play with
    int livesWaitedFor = 0;   // lives the bot waited for, with none left
    bool refused = false;     // a level could not be played: the saga cannot go on
    double wallMs = 0;
  };
  struct Options {
    std::string buy;            // a store product's short name the bot buys before each play
    bool waitForLives = false;  // with no life left, wait for the next one instead of stopping
    bool quitDrawing = false;   // a mini-game level is quit (a loss) instead of skipped (a win)
  };
  // Starts the game at the first scene and makes `plays` plays; onPlay gets each play's report
  // once the level is decided.
  static Result Play(engine::App& app, int plays, const std::function<void(const AutoplayReport&)>& onPlay,
                     const Options& options);
  static Result Play(engine::App& app, int plays, const std::function<void(const AutoplayReport&)>& onPlay);
};
