#include "LevelLoaderFuzz.h"

#include "FuzzTarget.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include "level/BoardScene.h"
#include "board/GameBoardManager.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/util/Random.h"
#include "level/LevelLoader.h"

namespace {

engine::App& FuzzApp() {
  static std::unique_ptr<engine::App> app = [] {
    // Refused inputs log an error each; keep them out of the output.
    engine::Log::SetPrintLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    return std::make_unique<engine::App>(engine::AppOptions{.virtualTime = true, .fps = 60, .dataFolder = {}});
  }();
  return *app;
}

void Require(bool condition) {
  if (!condition) std::abort();
}

// Every piece sits in the slot of its own cell, as a child of that cell's object.
void CheckBoard(const GameBoardManager& board, const LevelInfo& info) {
  Require(board.GridXSize() == info.Grid_Width && board.GridZSize() == info.Grid_Height);
  Require(board.boardGenerated());
  for (int x = 0; x < board.GridXSize(); ++x) {
    for (int z = 0; z < board.GridZSize(); ++z) {
      Require(static_cast<bool>(board.ContainerGrids().at(x, z)));
      const BallManager* piece = board.BallMgrsArr().at(x, z).Get();
      if (!piece) continue;
      Require(piece->GridX == x && piece->GridZ == z);
      Require(piece->transform().parent() == &board.BallContainersArr().at(x, z)->transform());
    }
  }
}

}  // namespace

bool FuzzOneLevel(const uint8_t* data, size_t size) {
  engine::App& app = FuzzApp();
  engine::Log::Clear();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<LevelInfo> info = LevelLoader::FromText(text, "fuzz");
  if (!info) {
    Require(engine::Log::Contains("Level 'fuzz': "));
    return false;
  }
  engine::Random::InitState(static_cast<int>(size));
  GameBoardManager* board = BoardScene::Build(*info);
  app.StepFrames(40);  // the build, the Empty placeholders going, the first pass and the grass bridges
  CheckBoard(*board, *info);
  engine::World::Get().Clear();
  engine::Log::Clear();
  return true;
}

bool FuzzOneInput(const uint8_t* data, size_t size) { return FuzzOneLevel(data, size); }
