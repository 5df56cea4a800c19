#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line of the orbilune executable.
struct AppArgs {
  static constexpr double kMaxSeconds = 1'000'000;
  static constexpr const char* kLinkScheme = "vestadl:";

  std::string dataFolder;  // empty: the user's data directory
  bool headless = false;
  std::optional<double> seconds;  // virtual seconds to run headless
  std::optional<int> level;
  std::optional<int> drawLevels;  // --draw: the drawing game with this many drawing levels won
  std::optional<int> digLevels;   // --dig: the digging game with this many digging levels won
  std::optional<int> seed;
  bool autoplay = false;
  std::optional<int> levels;  // with --autoplay: plays of the saga through the menu
  std::string buy;            // with --levels: a store product bought in the menu before each play
  std::string link;           // the address the game is opened with (the platform's deep link)
  std::string screenshot;
  int frames = 60;
  bool help = false;
  std::string error;  // set when the line could not be read

  static AppArgs Parse(const std::vector<std::string>& args);
  static std::string Usage();
  // $XDG_DATA_HOME/orbilune, else ~/.local/share/orbilune.
  static std::string DefaultDataFolder();
};
