/*
 * Keeps the program's and device's facts in one shared state behind static getters and setters.
 * App's constructor calls Reset, so values set earlier are lost and tests must set theirs once the
 * App exists.
 */
#include "engine/core/Application.h"

#include "engine/core/NeverDestroyed.h"
#include "engine/core/QuitSignals.h"

namespace engine {
namespace {
struct State {
  std::string version = "1.0.0";
  RuntimePlatform platform = RuntimePlatform::Desktop;
#ifdef ORBILUNE_DEBUG_BUILD
  bool debug = true;
#else
  bool debug = false;
#endif
  std::string language = "EN";
  std::string deviceId = "desktop-device";
  // True from the start of App::Quit, so quit hooks already see it; it stays true until the next
  // Reset.
  bool quitting = false;
  // Only a request: App::Run checks it between frames and then does the actual quitting.
  bool quitRequested = false;
};
// Read every frame (quitRequested): constant-initialised, so no first-use guard is tested on each
// use, and never destroyed.
ORBILUNE_CONSTINIT_STRING NeverDestroyed<State> state;
State& S() { return state.value; }
}  // namespace

// The reference points into the shared state, so a later SetVersion or Reset changes the text
// behind it; copy it to keep it.
const std::string& Application::version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }
RuntimePlatform Application::platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform platform) { S().platform = platform; }
bool Application::isDebugBuild() { return S().debug; }
void Application::SetDebugBuild(bool debug) { S().debug = debug; }
const std::string& Application::systemLanguage() { return S().language; }
void Application::SetSystemLanguage(std::string code) { S().language = std::move(code); }
const std::string& Application::deviceUniqueIdentifier() { return S().deviceId; }
int Application::graphicsMemorySize() { return 2048; }
bool Application::isQuitting() { return S().quitting; }
void Application::Quit() { S().quitRequested = true; }
// Reset clears the flag but doesn't touch the signal held by QuitSignals.
bool Application::quitRequested() { return S().quitRequested || QuitSignals::received() != 0; }
void Application::SetQuitting(bool quitting) { S().quitting = quitting; }
void Application::Reset() { S() = State{}; }

}  // namespace engine
