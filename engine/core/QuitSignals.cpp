#include "engine/core/QuitSignals.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t g_received = 0;

extern "C" void OnQuitSignal(int signal) { g_received = signal; }

}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Blocking calls return early, so a wait (web request, frame pacing) does not hold the quit.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int QuitSignals::received() { return g_received; }
void QuitSignals::Clear() { g_received = 0; }

}  // namespace engine
