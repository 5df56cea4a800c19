// orbilune_levelgen: lays out the main track's definitions and pictures the track.
//   orbilune_levelgen [--out DIR] [--from A] [--to B] [--picture FILE] [--seed S]
// writes DIR/{n}.json for n from A to B (default: assets/DOTS, 1 .. 1135) and, with --picture,
// a PNG of every definition in DIR from 1 up (its difficulty, the bot's win rate and moves share).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "MainTrackGenerator.h"
#include "TrackPicture.h"
#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "level/LevelLoader.h"

namespace {

bool ReadNumber(const char* text, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text, &end, 10);
  return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  std::string out = engine::Assets::Path("DOTS");
  std::string picture;
  long long from = 1, to = MainTrackGenerator::kLevels, seed = static_cast<long long>(MainTrackGenerator::kSeed);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (arg == "--picture" && hasValue) {
      picture = argv[++i];
    } else if ((arg == "--from" || arg == "--to" || arg == "--seed") && hasValue) {
      long long value = 0;
      if (!ReadNumber(argv[++i], value) || value < 0) {
        std::fprintf(stderr, "orbilune_levelgen: %s takes a whole number\n", arg.c_str());
        return 2;
      }
      (arg == "--from" ? from : arg == "--to" ? to : seed) = value;
    } else {
      std::fprintf(stderr, "usage: orbilune_levelgen [--out DIR] [--from A] [--to B] [--picture FILE] [--seed S]\n");
      return 2;
    }
  }
  std::filesystem::create_directories(out);
  int misfits = 0;
  for (long long n = from; n <= to && picture.empty(); ++n) {
    MainTrackGenerator::Made made = MainTrackGenerator::Make(static_cast<int>(n), static_cast<uint64_t>(seed));
    misfits += !made.fits;
    std::ofstream(std::filesystem::path(out) / (std::to_string(n) + ".json")) << MainTrackGenerator::Text(made.info);
    std::printf("DOTS/%lld: %s, %d moves, %d of %d won, moves share %.2f, %d layouts\n", n,
                made.info.difficulty == LevelDifficulty::Normal ? "Normal"
                : made.info.difficulty == LevelDifficulty::Hard ? "Hard" : "Superhard",
                made.info.moves, made.trial.Wins(), MainTrackGenerator::kTrialSeeds, made.trial.MedianShare(),
                made.attempts);
    std::fflush(stdout);
  }
  if (!picture.empty()) {
    // The picture replays the definitions as they are on disk, hand edits included.
    std::vector<TrackPicture::Column> columns;
    for (int n = 1;; ++n) {
      std::ifstream in(std::filesystem::path(out) / (std::to_string(n) + ".json"));
      if (!in) break;
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::optional<LevelInfo> info = LevelLoader::FromText(text, "DOTS/" + std::to_string(n));
      if (!info) return 1;
      MainTrackGenerator::Trial trial = MainTrackGenerator::Play(*info);
      const MainTrackGenerator::Band band = MainTrackGenerator::BandFor(info->difficulty);
      columns.push_back({info->difficulty, static_cast<double>(trial.Wins()) / MainTrackGenerator::kTrialSeeds,
                         trial.MedianShare(), trial.FittingWins(band) >= MainTrackGenerator::kWinsNeeded});
    }
    if (!TrackPicture::Write(picture, columns)) return 1;
    std::printf("%zu definitions pictured in %s\n", columns.size(), picture.c_str());
  }
  return misfits == 0 ? 0 : 1;
}
