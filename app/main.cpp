#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "AppArgs.h"
#include "Autoplay.h"
#include "DataFolderNotice.h"
#include "StartScene.h"
#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/QuitSignals.h"
#include "engine/present/device/DeepLinks.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataFolder.h"
#include "engine/util/Random.h"
#include "level/LevelLoader.h"
#ifdef ORBILUNE_HAVE_WINDOW
#include "engine/window/WindowModule.h"
#endif

namespace {

constexpr double kDefaultHeadlessSeconds = 5;
#ifdef ORBILUNE_HAVE_WINDOW
constexpr int kWindowWidth = 450, kWindowHeight = 800;
constexpr int kShotWidth = 540, kShotHeight = 960;
#endif
// How long the end of the program waits for web requests still at work (see EndWebRequests).
constexpr double kWebSettleSeconds = 0.5;
// The exit status of a run that played on a data folder it could not write: nothing was kept.
constexpr int kNothingKeptStatus = 3;

// Set at start when the data folder takes no files.
bool nothingKept = false;


// Says once why nothing will be kept, and from then on the failed writes are not logged one by one.
void CheckDataFolder(const std::string& data) {
  if (int tightened = engine::DataFolder::TightenPrivateFolder(data)) {
    engine::Log::Info("The data folder " + data + " was readable by other users: " + std::to_string(tightened) +
                      " entries made the owner's alone");
  }
  std::string problem = engine::DataFolder::WriteProblem(data);
  if (problem.empty()) return;
  nothingKept = true;
  engine::DataFolder::SetUnwritable(true);
  engine::Log::Error("The data folder " + data + " cannot be written (" + problem +
                     "): the game plays, but nothing is kept (progress, purchases, settings), and it exits with "
                     "status " + std::to_string(kNothingKeptStatus));
}

engine::AppOptions Options(const std::string& data, bool realTime) {
  // Without a window the game always runs on the virtual clock.
  return {.virtualTime = !realTime, .fps = 60, .dataFolder = data, .realDeviceDate = true};
}

void Start(const AppArgs& args) {
  if (args.seed) engine::Random::InitState(*args.seed);
  if (!args.link.empty()) engine::DeepLinks::SetLaunchURL(args.link);
  StartScene::RegisterScenes();
  StartScene::Open(args.level, args.drawLevels, args.digLevels);
  if (nothingKept) DataFolderNotice::Show();
}

// A quit signal ends the run the way the player's quit does; the status tells the caller why.
int ExitStatus(int status) {
  int signal = engine::QuitSignals::received();
  if (signal == 0) return status == 0 && nothingKept ? kNothingKeptStatus : status;
  engine::Log::Info("Orbilune quit on signal " + std::to_string(signal));
  return 128 + signal;
}

int RunHeadless(const AppArgs& args, const std::string& data) {
  engine::App app(Options(data, false));
  Start(args);
  double seconds = args.seconds.value_or(kDefaultHeadlessSeconds);
  engine::HeadlessRunner::Run(app, seconds);
  if (!engine::QuitSignals::received()) engine::Log::Info("Orbilune quit after " + std::to_string(seconds) + " s");
  return ExitStatus(0);
}

#ifdef ORBILUNE_HAVE_WINDOW
std::string WindowTitle() { return nothingKept ? std::string("Orbilune - ") + DataFolderNotice::kText : "Orbilune"; }

// Real time until the window closes or the game quits; headless when no window can be opened.
int RunWindow(const AppArgs& args, const std::string& data) {
  {
    engine::App app(Options(data, true));
    if (std::unique_ptr<engine::WindowSession> window =
            engine::WindowModule::Open(WindowTitle(), kWindowWidth, kWindowHeight, false)) {
      Start(args);
      window->Run(app, args.seconds.value_or(-1));
      engine::Log::Info("Orbilune window closed");
      return ExitStatus(0);
    }
  }
  engine::Log::Warning("No window could be opened: running headless");
  return RunHeadless(args, data);
}

// N frames on the virtual clock, drawn off screen, then the last one written as a PNG.
int RunScreenshot(const AppArgs& args, const std::string& data) {
  engine::App app(Options(data, false));
  std::unique_ptr<engine::WindowSession> window = engine::WindowModule::Open("Orbilune", kShotWidth, kShotHeight, true);
  if (!window) return 1;
  Start(args);
  for (int i = 0; i < args.frames && !engine::Application::quitRequested(); ++i) app.Step();
  if (engine::QuitSignals::received()) {
    app.Quit();
    return ExitStatus(0);  // interrupted: no picture of an unfinished run
  }
  bool written = window->Screenshot(args.screenshot);
  app.Quit();
  return written ? ExitStatus(0) : 1;
}
#endif

int Run(int argc, char** argv) {
  // The program always says what it does, also when a test suite starts it.
  engine::Log::SetPrintLevel(engine::LogLevel::Info);
  AppArgs args = AppArgs::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (args.help) {
    std::fputs(AppArgs::Usage().c_str(), stdout);
    return 0;
  }
  if (!args.error.empty()) {
    std::fprintf(stderr, "orbilune: %s\n%s", args.error.c_str(), AppArgs::Usage().c_str());
    return 2;
  }
  if (args.level && !LevelLoader::SagaLevelExists(*args.level)) {
    std::fprintf(stderr, "orbilune: there is no playable level %d\n", *args.level);
    return 2;
  }
  engine::QuitSignals::Install();
  std::string data = args.dataFolder.empty() ? AppArgs::DefaultDataFolder() : args.dataFolder;
  // The folder keeps tokens and the device id: a new one is its owner's alone.
  std::string reason;
  if (!engine::DataFolder::CreatePrivateFolder(data, &reason)) {
    std::fprintf(stderr, "orbilune: cannot create the data folder %s: %s\n", data.c_str(), reason.c_str());
    return 1;
  }
  CheckDataFolder(data);
  if (args.autoplay) return ExitStatus(RunAutoplay(args, data));
#ifdef ORBILUNE_HAVE_WINDOW
  if (!args.screenshot.empty()) return RunScreenshot(args, data);
  if (!args.headless) return RunWindow(args, data);
#else
  if (!args.screenshot.empty()) {
    std::fputs("orbilune: --screenshot needs the window backend, which this build does not have\n", stderr);
    return 1;
  }
  if (!args.headless) engine::Log::Info("No window backend in this build: running headless");
#endif
  return RunHeadless(args, data);
}

// Runs after every path of Run, before static objects go. A player may quit in the first
// milliseconds, while a request is still loading the web libraries or setting up TLS: ending the
// process then runs those libraries' clean-up under the request and crashed, so the end waits a
// little. A request still waiting on a slow host after that would meet the same clean-up when its
// answer comes: the process ends here instead, once what it wrote is out (the records and the
// preferences were closed with the App).
void EndWebRequests(int status) {
  if (engine::HttpClient::Settle(kWebSettleSeconds)) return;
  engine::Log::Warning("A web request still waits on its host: the program ends without waiting for it");
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
  int status = Run(argc, argv);
  EndWebRequests(status);
  return status;
}
