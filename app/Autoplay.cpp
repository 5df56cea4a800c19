#include "Autoplay.h"

#include <cstdio>

#include "AppArgs.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"

int RunAutoplay(const AppArgs& args, const std::string& dataFolder) {
  // Only the report goes to the standard output; the log stays quiet below warnings.
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = dataFolder, .realDeviceDate = true});
  if (args.seed) engine::Random::InitState(*args.seed);
  AutoplayReport report = AutoplayBot::Play(app, args.level.value_or(1));
  std::printf("%s\n", report.ToJson().c_str());
  std::fflush(stdout);
  app.Quit();
  return report.result == "timeout" ? 1 : 0;
}
