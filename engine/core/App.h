#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct AppOptions {
  // Virtual: every frame lasts exactly 1/fps of a second on the frame clock and the device
  // clock, whatever the wall clock says (tests, headless runs). Real: measured time.
  bool virtualTime = true;
  int fps = 60;
  // Folder of the preference store and the data folder; empty keeps preferences in memory.
  std::string dataFolder;
  // With virtual time: start the device clock at the real date and zone instead of the fixed
  // test date (the headless game).
  bool realDeviceDate = false;
};

// The running program: resets every engine service when it starts and drives the frames.
// One App exists at a time.
class App {
 public:
  explicit App(AppOptions options = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App* Current();

  void Step();
  void StepFrames(int frames);
  void StepSeconds(double seconds);
  // Steps until done() holds or maxSeconds of frame time pass; returns whether done() held.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds);
  // Runs frames until the game asks to quit or maxSeconds of frame time pass (< 0: no limit).
  void Run(double maxSeconds = -1);

  // The application's quit: quit hooks run, preferences are saved.
  void Quit();
  bool hasQuit() const { return quit_; }
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  const AppOptions& options() const { return options_; }

 private:
  int64_t NextFrameDelta();
  void ResetDeviceClock();

  AppOptions options_;
  int64_t fixedAccumulatorNs_ = 0;
  int64_t lastWallNs_ = 0;
  bool quit_ = false;
};

}  // namespace engine
