#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "AppArgs.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/util/Random.h"

namespace {

constexpr double kDefaultHeadlessSeconds = 5;

void RegisterScenes() {
  // The first scene; the start-up services move in here as they are built.
  engine::Scenes::Register("Splash", [] { engine::GameObject::Create("SplashSceneMaster"); });
}

}  // namespace

int main(int argc, char** argv) {
  AppArgs args = AppArgs::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (args.help) {
    std::fputs(AppArgs::Usage().c_str(), stdout);
    return 0;
  }
  if (!args.error.empty()) {
    std::fprintf(stderr, "orbilune: %s\n%s", args.error.c_str(), AppArgs::Usage().c_str());
    return 2;
  }
  std::string data = args.dataFolder.empty() ? AppArgs::DefaultDataFolder() : args.dataFolder;
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (ec) {
    std::fprintf(stderr, "orbilune: cannot create the data folder %s: %s\n", data.c_str(), ec.message().c_str());
    return 1;
  }

  // Without a window the game always runs on the virtual clock.
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = data, .realDeviceDate = true});
  if (args.seed) engine::Random::InitState(*args.seed);
  RegisterScenes();
  engine::Scenes::LoadAsync("Splash");
  double seconds = args.seconds.value_or(kDefaultHeadlessSeconds);
  if (!args.headless) engine::Log::Info("No window backend in this build: running headless");
  app.Run(seconds);
  engine::Log::Info("Orbilune quit after " + std::to_string(seconds) + " s");
  return 0;
}
