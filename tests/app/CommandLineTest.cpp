#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/storage/Prefs.h"
#include "engine/util/PngReader.h"
#include "support/BuiltProgram.h"
#include "support/ClosedPort.h"
#include "support/SilentPort.h"
#include "support/TempDir.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using BuiltProgram::ReadFile;

// The program started as a player would, on its own data folder, offline (its backend is a
// port nobody listens on).
class CommandLineTest : public BuiltProgramTest {
 protected:
  ClosedPort closedPort;
  void SetUp() override {
    BuiltProgramTest::SetUp();
    if (IsSkipped()) return;
    BuiltProgram::PointBackendAt(data, closedPort.port());
    out = dir.path() / "out.txt";
    err = dir.path() / "err.txt";
  }

  // Starts the program with args; its standard output and error go to files.
  pid_t Start(const std::vector<std::string>& args) {
    // Without the test switch of the log, so the program prints its ordinary lines; no display.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string v = *e;
      if (v.rfind("ORBILUNE_TEST=", 0) != 0 && v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0)
        env.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = BuiltProgram::Spawn(program.string(), args, out.string(), err.string(), envp.data());
    EXPECT_GT(pid, 0);
    return pid;
  }
  // The exit status (128 + n when killed by signal n); -1 when it runs on past the limit.
  static int Wait(pid_t pid, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  int Run(const std::vector<std::string>& args, double seconds = 30) {
    pid_t pid = Start(args);
    return pid < 0 ? -1 : Wait(pid, seconds);
  }
  // Until the error output holds the text (the program got that far).
  bool WaitForLine(const std::string& text, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (ReadFile(err).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  std::string Out() const { return ReadFile(out); }
  std::string Err() const { return ReadFile(err); }
  std::string Data() const { return data.string(); }

  fs::path out, err;
};

TEST_F(CommandLineTest, EachLineGivesItsResult) {
  struct Case {
    const char* name;
    std::vector<std::string> args;  // after --data DIR
    int status;
    const char* stream;  // "out" or "err"
    const char* says;
  };
  const std::vector<Case> cases = {
      {"a level that does not exist", {"--headless", "--level", "77"}, 2, "err", "there is no playable level 77"},
      {"level 0", {"--headless", "--level", "0", "--seconds", "1"}, 2, "err", "there is no playable level 0"},
      {"autoplay of a missing level", {"--headless", "--autoplay", "--level", "99"}, 2, "err", "no playable level 99"},
      {"autoplay without headless", {"--autoplay", "--level", "1"}, 2, "err", "--autoplay needs --headless and --level N"},
      {"autoplay without a level", {"--headless", "--autoplay"}, 2, "err", "--autoplay needs --headless and --level N"},
      {"endless seconds", {"--headless", "--seconds", "inf"}, 2, "err", "--seconds takes a number of seconds from 0 to"},
      {"seconds past the clock", {"--headless", "--seconds", "1e12"}, 2, "err", "--seconds takes a number"},
      {"not a number", {"--headless", "--seconds", "nan"}, 2, "err", "--seconds takes a number"},
      {"an empty screenshot name", {"--screenshot", ""}, 2, "err", "--screenshot needs a file name"},
      {"an unknown option", {"--fast"}, 2, "err", "unknown option --fast"},
      {"a level that exists", {"--headless", "--level", "2", "--seconds", "1"}, 0, "err", "Orbilune quit after 1"},
      {"autoplay of level 1", {"--headless", "--autoplay", "--level", "1", "--seed", "3"}, -2, "out", "\"level\":1"},
      // From 100 on the main track plays the profile's next definition: no classic file is asked for.
      {"a main-track level", {"--headless", "--autoplay", "--level", "130", "--seed", "3"}, -2, "out", "\"level\":130"},
      {"saga plays need autoplay", {"--headless", "--levels", "2"}, 2, "err", "--levels needs --headless --autoplay"},
      {"the drawing game at a count", {"--headless", "--draw", "20", "--seconds", "1"}, 0, "err",
       "drawing level 21: template 4 turned by 90 degrees"},
      {"the drawing game from the start", {"--headless", "--draw", "0", "--seconds", "1"}, 0, "err",
       "drawing level 1: template 1 turned by 0 degrees"},
      {"no count below 0", {"--headless", "--draw", "-1"}, 2, "err", "--draw takes 0 or more drawing levels won"},
      {"the drawing game or a level", {"--headless", "--draw", "1", "--level", "2"}, 2, "err",
       "--draw opens the drawing game: it takes neither --level nor --autoplay"},
      {"the digging game at a count", {"--headless", "--dig", "4", "--seconds", "1"}, 0, "err",
       "digging levels won 4: template 5"},
      {"no digging count below 0", {"--headless", "--dig", "-1"}, 2, "err", "--dig takes 0 or more digging levels won"},
      {"the digging game or the drawing game", {"--headless", "--dig", "1", "--draw", "2"}, 2, "err",
       "--dig opens the digging game: it takes neither --level, --draw nor --autoplay"},
      {"no plays", {"--headless", "--autoplay", "--levels", "0"}, 2, "err", "--levels takes 1 or more plays"},
      {"one level or the saga", {"--headless", "--autoplay", "--level", "1", "--levels", "2"}, 2, "err",
       "--level and --levels cannot go together"},
      {"purchases need the saga", {"--headless", "--autoplay", "--level", "1", "--buy", "coin200"}, 2, "err",
       "--buy needs --headless --autoplay --levels N"},
      {"a purchase needs a product", {"--headless", "--autoplay", "--levels", "1", "--buy", ""}, 2, "err",
       "--buy needs a product name"},
      // The desktop's way to open the game through a link: taken by the menu as the phone's is.
      {"a link", {"--headless", "--link", "vestadl://promotion1", "--seconds", "5"}, 0, "err",
       "taken vestadl://promotion1"},
      {"a link as a desktop hands it", {"vestadl://promotion2", "--headless", "--seconds", "5"}, 0, "err",
       "taken vestadl://promotion2"},
      {"a link needs an address", {"--headless", "--link", ""}, 2, "err", "--link needs an address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--data", Data()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    int status = Run(args);
    if (c.status == -2) {
      EXPECT_TRUE(status == 0 || status == 1) << status;  // won/lost/stuck, or the frame limit
    } else {
      EXPECT_EQ(status, c.status) << Err();
    }
    std::string text = std::string(c.stream) == "out" ? Out() : Err();
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
  }
}

// A player who quits in the first milliseconds ends the program while its first web request is
// still loading the web libraries or setting up TLS on its thread: the exit waits for it
// instead of tearing the libraries down under it (which crashed in about every other run).
TEST_F(CommandLineTest, QuittingInTheFirstMillisecondsEndsCleanly) {
  // The time server over TLS (still the closed local port).
  nlohmann::json settings = nlohmann::json::parse(ReadFile(data / "backend.json"));
  settings["timeServerScheme"] = "https";
  std::ofstream(data / "backend.json", std::ios::trunc) << settings.dump();
  for (int run = 0; run < 8; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(Run({"--data", Data(), "--headless", "--seconds", "0.02"}), 0) << Err();
    EXPECT_NE(Err().find("Orbilune quit after"), std::string::npos) << Err();
  }
}

// A request still waiting on a host that never answers is left after the short wait: the program
// ends at once, with its status and all it wrote, instead of tearing the web libraries down under
// a request that may wake at any moment.
TEST_F(CommandLineTest, ARequestToAHostThatNeverAnswersIsLeftAtTheEnd) {
  SilentPort silent;
  BuiltProgram::PointBackendAt(data, silent.port());
  nlohmann::json settings = nlohmann::json::parse(ReadFile(data / "backend.json"));
  settings["requestTimeoutSeconds"] = 600;
  std::ofstream(data / "backend.json", std::ios::trunc) << settings.dump();
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Run({"--data", Data(), "--headless", "--seconds", "0.02"}), 0) << Err();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_NE(Err().find("Orbilune quit after"), std::string::npos) << Err();
  EXPECT_NE(Err().find("A web request still waits on its host"), std::string::npos) << Err();
}

TEST_F(CommandLineTest, TheSagaIsPlayedFromTheFirstSceneThroughTheMenuOneLinePerPlay) {
  ASSERT_EQ(Run({"--data", Data(), "--headless", "--autoplay", "--levels", "3", "--seed", "3"}), 0) << Err();
  std::stringstream lines(Out());
  std::string line;
  int expected = 1;
  int plays = 0;
  while (std::getline(lines, line)) {
    nlohmann::json play = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(play.is_object()) << line;
    EXPECT_EQ(play["level"], expected) << line;
    if (play["result"] == "won") ++expected;
    EXPECT_GT(play["frames"].get<int>(), 0);
    ++plays;
  }
  EXPECT_EQ(plays, 3);
  EXPECT_NE(Err().find("3 plays"), std::string::npos) << Err();
}

TEST_F(CommandLineTest, AnEmptyDataFolderNameIsRefusedAndNothingIsWritten) {
  // Without the check the run would quietly use the player's own data folder.
  std::string home = (dir.path() / "home").string();
  fs::create_directories(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  int status = Run({"--data", "", "--headless", "--seconds", "1"});
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(status, 2);
  EXPECT_NE(Err().find("--data needs a folder name"), std::string::npos) << Err();
  EXPECT_TRUE(fs::is_empty(home));
}

// A data folder that exists but takes no files: the game plays on, says so once (in the log and
// on the screen), and its exit status tells that nothing was kept. Root writes anywhere, so as
// root the program runs as "nobody" on a folder of nobody's that even its owner cannot write.
TEST_F(CommandLineTest, ADataFolderThatTakesNoFilesIsSaidOnceAndTheStatusTellsIt) {
  constexpr uid_t kNobody = 65534;
  fs::path shots = dir.path() / "shots";
  fs::create_directories(shots);
  fs::path shot = shots / "notice.png";
  std::vector<std::string> asPlayer;
  if (geteuid() == 0) {
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const fs::path& p : {data, data / "backend.json", shots}) ASSERT_EQ(chown(p.c_str(), kNobody, kNobody), 0);
    asPlayer = {"--reuid", std::to_string(kNobody), "--regid", std::to_string(kNobody), "--clear-groups",
                program.string()};
    program = "/usr/bin/setpriv";
  }
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), asPlayer.begin(), asPlayer.end());
    return Run(args);
  };
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  int status = run({"--data", Data(), "--headless", "--seconds", "3"});
  std::string log = Out() + Err();
#ifdef ORBILUNE_HAVE_WINDOW
  int screenshotStatus = run({"--data", Data(), "--screenshot", shot.string(), "--frames", "60"});
#endif
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_EQ(status, 3) << log;
  auto count = [&log](const std::string& text) {
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("The data folder " + Data() + " cannot be written ("), 1) << log;
  EXPECT_EQ(count("nothing is kept"), 1) << log;
  EXPECT_NE(log.find("Orbilune quit after 3"), std::string::npos) << "it played on: " << log;
  for (const char* repeated : {"DataFolder: write", "DataFolder: create directory", "Failed to save to local",
                               "cannot append to"}) {
    EXPECT_EQ(count(repeated), 0) << repeated;
  }
  std::vector<std::string> entries;
  for (const fs::directory_entry& e : fs::directory_iterator(data)) entries.push_back(e.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"backend.json"}) << "nothing was written";

#ifdef ORBILUNE_HAVE_WINDOW
  // On the screen: a red strip across the top with white words on it.
  EXPECT_EQ(screenshotStatus, 3) << Err();
  std::optional<engine::PixelImage> picture = engine::PngReader::Read(shot.string());
  ASSERT_TRUE(picture);
  engine::Color corner = picture->At(4, 4);
  EXPECT_GT(corner.r, 0.6f);
  EXPECT_LT(corner.g, 0.2f);
  int white = 0;
  for (int y = 0; y < picture->height / 20; ++y) {
    for (int x = 0; x < picture->width; ++x) white += picture->At(x, y).g > 0.9f;
  }
  EXPECT_GT(white, 200) << "the words are drawn on the strip";
#endif
}

// The folder's permissions as found at start: the player's own folder that others may read is
// made owner-only; one others may write, or a backend.json of another user, is left as found
// and backend.json is not used.
TEST_F(CommandLineTest, TheDataFolderIsTightenedOrItsBackendFileNotTrusted) {
  using fs::perms;
  const perms folder755 = perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                          perms::others_exec;
  const perms file644 = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
  struct Case {
    const char* name;
    perms folder;
    perms backendFile;
    bool otherOwner;  // backend.json belongs to another user (root only)
    const char* says;
    perms folderAfter;
    perms fileAfter;
  } cases[] = {
      {"readable by others", folder755, file644, false, "entries made the owner's alone", perms::owner_all,
       perms::owner_read | perms::owner_write},
      {"writable by others", perms::all, file644, false, "may be written by other users", perms::all,
       perms::owner_read | perms::owner_write},
      {"a backend file others may write", perms::owner_all, perms::owner_read | perms::owner_write | perms::others_write,
       false, "may be written by other users", perms::owner_all,
       perms::owner_read | perms::owner_write | perms::others_write},
      {"a backend file of another user", perms::owner_all, file644, true, "belongs to user 65534", perms::owner_all,
       file644},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.otherOwner && geteuid() != 0) continue;  // only root can give a file away
    fs::path backend = data / "backend.json";
    fs::permissions(backend, c.backendFile);
    ASSERT_EQ(chown(backend.c_str(), c.otherOwner ? 65534 : geteuid(), c.otherOwner ? 65534 : getegid()), 0);
    fs::permissions(data, c.folder);
    EXPECT_EQ(Run({"--data", Data(), "--headless", "--seconds", "1"}), 0) << Err();
    std::string log = Out() + Err();
    EXPECT_NE(log.find(c.says), std::string::npos) << log;
    bool trusted = log.find("Backend settings file \"backend.json\" is not used") == std::string::npos;
    EXPECT_EQ(trusted, std::string(c.name) == "readable by others") << log;
    EXPECT_EQ(fs::status(data).permissions(), c.folderAfter);
    EXPECT_EQ(fs::status(backend).permissions(), c.fileAfter);
    ASSERT_EQ(chown(backend.c_str(), geteuid(), getegid()), 0);
  }
}

TEST_F(CommandLineTest, QuitSignalsEndARunTheWayAPlayersQuitDoes) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int signal;
  };
  std::vector<Case> cases = {
      {"SIGTERM headless", {"--headless", "--seconds", "100000"}, SIGTERM},
      {"SIGINT headless", {"--headless", "--seconds", "100000"}, SIGINT},
  };
#ifdef ORBILUNE_HAVE_WINDOW
  const std::string shot = (dir.path() / "shot.png").string();
  cases.push_back({"SIGINT while taking a screenshot", {"--screenshot", shot, "--frames", "2000000000"}, SIGINT});
  cases.push_back({"SIGTERM while taking a screenshot", {"--screenshot", shot, "--frames", "2000000000"}, SIGTERM});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(data / "prefs.sqlite");
    std::vector<std::string> args = {"--data", Data()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    pid_t pid = Start(args);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitForLine("[Fader] scene 'Menu' is open", 30)) << Err();
    kill(pid, c.signal);
    EXPECT_EQ(Wait(pid, 10), 128 + c.signal) << Err();
    EXPECT_NE(Err().find("Orbilune quit on signal " + std::to_string(c.signal)), std::string::npos) << Err();
    EXPECT_FALSE(fs::exists(dir.path() / "shot.png"));
    // The preferences of the run were saved by the quit.
    engine::App app({.virtualTime = true, .fps = 60, .dataFolder = Data()});
    EXPECT_EQ(engine::Prefs::GetInt("SplashScene"), 1);
  }
}

// A headless run loads no window libraries: the window backend is a module opened only for a
// window or a screenshot, and the screenshot drawn through it comes out whole.
TEST_F(CommandLineTest, OnlyAWindowOrAScreenshotLoadsTheWindowBackend) {
  pid_t pid = Start({"--data", Data(), "--headless", "--seconds", "100000"});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForLine("[Fader] scene 'Menu' is open", 30)) << Err();
  std::string maps = ReadFile("/proc/" + std::to_string(pid) + "/maps");
  kill(pid, SIGTERM);
  EXPECT_EQ(Wait(pid, 10), 128 + SIGTERM);
  EXPECT_EQ(maps.find("libSDL2"), std::string::npos);
  EXPECT_EQ(maps.find("liborbilune_window"), std::string::npos);
#ifdef ORBILUNE_HAVE_WINDOW
  const fs::path shot = dir.path() / "shot.png";
  ASSERT_EQ(Run({"--data", Data(), "--screenshot", shot.string(), "--frames", "30"}), 0) << Err();
  const std::string png = ReadFile(shot);
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x1c\0\0\x03\xc0", 8));  // 540 x 960
#endif
}

}  // namespace
