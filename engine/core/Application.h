#pragma once

#include <string>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

// Facts about the running program and the device it runs on. Tests set them.
class Application {
 public:
  static const std::string& version();
  static void SetVersion(std::string version);
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool isMobilePlatform() { return platform() != RuntimePlatform::Desktop; }
  static bool isDebugBuild();
  static void SetDebugBuild(bool debug);
  // Two-letter upper-case code of the device language ("EN", "FR", ...).
  static const std::string& systemLanguage();
  static void SetSystemLanguage(std::string code);
  static const std::string& deviceUniqueIdentifier();
  static int graphicsMemorySize();
  static bool isQuitting();
  // Asks the App to quit at the end of the current frame.
  static void Quit();

  static void Reset();
  static void SetQuitting(bool quitting);
  // Quit asked for, by the game or by a quit signal (QuitSignals).
  static bool quitRequested();
};

}  // namespace engine
