/*
 * Turns the argument list into one AppArgs value and refuses combinations that cannot run
 * together. Parse walks the arguments once, stops at the first error, then checks the options
 * against each other. A failure is reported only through the error field, so a caller must look at
 * it before using the rest. The caller in main tests help first, then error, and asks
 * DefaultDataFolder for a path only when no folder was named.
 */
#include "AppArgs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Succeeds only when the whole text is one number: from_chars stops at the first character it
// cannot use, so "12x" and, for an int, "3.5" leave ptr short of end. Empty text, leading spaces,
// a plus sign and values out of range fail too, and out then keeps what it held.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

AppArgs AppArgs::Parse(const std::vector<std::string>& args) {
  AppArgs a;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it again as an option. The text is taken whatever it looks like, which lets "--seed -5"
    // work.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        a.error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      a.help = true;
    } else if (arg == "--headless") {
      a.headless = true;
    } else if (arg == "--autoplay") {
      a.autoplay = true;
    } else if (arg == "--data") {
      // An empty name would silently mean the user's own data folder.
      if (value(v)) a.dataFolder = v;
      // When nothing follows the option, value() has already set its own message, so this one is
      // left for an empty argument.
      if (a.error.empty() && v.empty()) a.error = "--data needs a folder name";
    } else if (arg == "--buy") {
      if (value(v)) a.buy = v;
      if (a.error.empty() && v.empty()) a.error = "--buy needs a product name";
    } else if (arg == "--link") {
      value(v);
      a.link = v;
      if (a.error.empty() && v.empty()) a.error = "--link needs an address such as vestadl://promotion1";
    } else if (arg.rfind(kLinkScheme, 0) == 0) {
      a.link = arg;  // a desktop hands the program its link as a bare argument
    } else if (arg == "--screenshot") {
      if (value(v)) a.screenshot = v;
      if (a.error.empty() && v.empty()) a.error = "--screenshot needs a file name";
    } else if (arg == "--seconds") {
      double s = 0;
      // The clock counts nanoseconds: "inf" or 1e12 would overflow it and never end.
      if (value(v) && !(ParseNumber(v, s) && std::isfinite(s) && s >= 0 && s <= kMaxSeconds)) {
        a.error = "--seconds takes a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds));
      }
      a.seconds = s;
    } else if (arg == "--level" || arg == "--seed" || arg == "--frames" || arg == "--levels" || arg == "--draw" ||
               arg == "--dig") {
      // A value that is missing or is no number leaves n at 0; the error then ends the loop, and
      // main does not start a run with it.
      int n = 0;
      if (value(v) && !ParseNumber(v, n)) a.error = arg + " takes a whole number";
      if (arg == "--level") a.level = n;
      if (arg == "--draw") a.drawLevels = n;
      if (arg == "--draw" && n < 0) a.error = "--draw takes 0 or more drawing levels won";
      if (arg == "--dig") a.digLevels = n;
      if (arg == "--dig" && n < 0) a.error = "--dig takes 0 or more digging levels won";
      if (arg == "--levels") a.levels = n;
      if (arg == "--levels" && n < 1) a.error = "--levels takes 1 or more plays";
      if (arg == "--seed") a.seed = n;
      if (arg == "--frames") a.frames = n;
      if (arg == "--frames" && n < 0) a.error = "--frames takes 0 or more frames";
    } else {
      a.error = "unknown option " + arg;
    }
    if (!a.error.empty()) break;
  }
  // The numbers are optionals, so these checks ask whether an option was given, not what it holds:
  // "--draw 0" still conflicts with --level.
  if (a.error.empty() && a.drawLevels && (a.level || a.autoplay)) {
    a.error = "--draw opens the drawing game: it takes neither --level nor --autoplay";
  }
  if (a.error.empty() && a.digLevels && (a.level || a.autoplay || a.drawLevels)) {
    a.error = "--dig opens the digging game: it takes neither --level, --draw nor --autoplay";
  }
  if (a.error.empty() && a.autoplay && !(a.headless && (a.level || a.levels))) {
    a.error = "--autoplay needs --headless and --level N (one level) or --levels N (the saga)";
  }
  if (a.error.empty() && a.level && a.levels) a.error = "--level and --levels cannot go together";
  // An --autoplay that gets this far has --headless with it, so testing --autoplay alone is
  // enough. In the same way the --buy check below needs to ask only for --levels.
  if (a.error.empty() && a.levels && !a.autoplay) a.error = "--levels needs --headless --autoplay";
  if (a.error.empty() && !a.buy.empty() && !a.levels) a.error = "--buy needs --headless --autoplay --levels N";
  if (a.error.empty() && a.autoplay && !a.screenshot.empty()) a.error = "--autoplay and --screenshot cannot go together";
  return a;
}

// The limit of 1000000 seconds and the default of 60 frames are written out by hand here: they
// must change together with kMaxSeconds and frames.
std::string AppArgs::Usage() {
  return "usage: orbilune [options]   (without --headless or --screenshot: plays in a window)\n"
         "  --data DIR         keep records and preferences in DIR\n"
         "  --headless         no window; runs on the virtual clock as fast as the machine allows\n"
         "  --seconds S        run S seconds (virtual ones with --headless), then quit (at most 1000000)\n"
         "  --level N          open saga level N (below 100 its own definition must exist; from 100\n"
         "                     on, the main track's next level for the data folder's profile)\n"
         "  --draw N           open the drawing game as after N drawing levels won (0: the first\n"
         "                     template; 20 turns template 4 by 90 degrees; 80 to 99 draw one at random)\n"
         "  --dig N            open the digging game as after N digging levels won (0: the first\n"
         "                     template; 20 draws one of templates 2 to 20 at random)\n"
         "  --seed S           seed of the random source\n"
         "  --autoplay         with --headless --level: a bot plays the level, one JSON line is printed\n"
         "  --levels N         with --headless --autoplay: the bot plays the saga from the first scene\n"
         "                     through the menu, N plays, one JSON line per play\n"
         "  --buy NAME         with --levels: before each play the bot buys the store product NAME\n"
         "                     (a short name such as coin200) in the menu\n"
         "  --link ADDRESS     open the game through a link (vestadl://...), as the phone's deep link\n"
         "                     does; a bare vestadl:// argument, as a desktop hands it, is taken too\n"
         "  --screenshot FILE  render --frames N frames off screen and write a PNG\n"
         "  --frames N         frames to run before the screenshot (60)\n"
         "Ctrl+C or SIGTERM quits the game as closing it does (exit status 128 + the signal).\n"
         "Exit status: 0 done; 1 failed (a data folder that cannot be made, a screenshot not written);\n"
         "2 a command line that cannot be run; 3 played on a data folder it cannot write, so nothing\n"
         "was kept.\n";
}

// A variable that is set but empty counts as unset. With neither variable the path is relative, so
// the folder depends on the directory the program was started in.
std::string AppArgs::DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orbilune";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/orbilune";
  return "orbilune-data";
}
