#pragma once

namespace engine {

// The operating system's requests to stop (Ctrl+C, SIGTERM from a session manager or `kill`).
// Once installed, such a signal does not end the program on the spot: it asks the running App
// to quit (Application::quitRequested), so the game quits the way it does when the player
// closes it, with its quit hooks and preferences saved.
class QuitSignals {
 public:
  // Handles SIGINT and SIGTERM from now on.
  static void Install();
  // The signal number received since the start (0: none).
  static int received();
  // Forgets a received signal (tests).
  static void Clear();
};

}  // namespace engine
