/*
 * Runs the bot without a window and turns the outcome into JSON lines on the standard output and
 * an exit code. With --levels it plays the saga through the menu, otherwise a single level; both
 * share one App on the virtual clock, seeded before play starts.
 */
#include "Autoplay.h"

#include <cstdio>

#include "AppArgs.h"
#include "StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/QuitSignals.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "menu/GameScenes.h"
#include "menu/SagaAutoplay.h"

int RunAutoplay(const AppArgs& args, const std::string& dataFolder) {
  // Only the report goes to the standard output; the log stays quiet below warnings.
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = dataFolder, .realDeviceDate = true});
  if (args.seed) engine::Random::InitState(*args.seed);
  if (args.levels) {
    StartScene::RegisterScenes();  // the scenes a player meets, the mini-games among them
    SagaAutoplay::Result saga = SagaAutoplay::Play(app, *args.levels, [](const AutoplayReport& report) {
      std::printf("%s\n", report.ToJson().c_str());
      // Flushed per play, so a reader on a pipe gets each line as soon as it is reported.
      std::fflush(stdout);
    }, {.buy = args.buy, .waitForLives = true});
    app.Quit();
    std::fprintf(stderr, "orbilune: %d plays, %d won, in %.0f ms, %d lives waited for%s\n", saga.plays, saga.wins,
                 saga.wallMs, saga.livesWaitedFor, saga.refused ? "; a level could not be played" : "");
    // Lost plays do not count as failure: 0 wins still exits with 0.
    return saga.timedOut || saga.refused ? 1 : 0;
  }
  GameScenes::Register();
  AutoplayReport report = AutoplayBot::Play(app, args.level.value_or(1));
  std::printf("%s\n", report.ToJson().c_str());
  std::fflush(stdout);
  app.Quit();
  // SIGTERM, signal 15, gives 143.
  if (int signal = engine::QuitSignals::received()) return 128 + signal;
  return report.result == "timeout" || report.result == "refused" ? 1 : 0;
}
