#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/BallManager.h"
#include "level/BoardScene.h"
#include "board/GameBoardManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Objects.h"
#include "level/LevelGoal.h"
#include "level/LevelLoader.h"
#include "support/EngineTest.h"

// An engine with the board side of the level scene built for a level.
class BoardFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }

  // Builds the scene; with start the board builds itself on the first frame.
  GameBoardManager* Build(const LevelInfo& info, bool start = true) {
    board_ = BoardScene::Build(info);
    if (start) Step(1);
    return board_;
  }
  GameBoardManager* BuildAsset(const std::string& name) {
    std::optional<LevelInfo> info = LevelLoader::Load(name);
    EXPECT_TRUE(info.has_value()) << name;
    return info ? Build(*info) : nullptr;
  }

  GameBoardManager& board() { return *board_; }
  LevelGoal& goal() { return *LevelGoal::Instance(); }
  BallManager* Piece(int x, int z) { return board_->BallMgrsArr().Get(x, z).Get(); }
  PlayerType KindAt(int x, int z) {
    BallManager* p = Piece(x, z);
    return p ? p->CurBallType : PlayerType::Count;
  }

  // Puts a new piece of kind on the cell, replacing whatever was there.
  BallManager* Place(PlayerType kind, int x, int z) {
    if (BallManager* old = Piece(x, z)) engine::Objects::DestroyImmediate(old->gameObject());
    engine::GameObject* cell = board_->BallContainersArr().at(x, z).Get();
    engine::Vector3 p = cell->transform().position();
    engine::GameObject* go = board_->CreateBallWithType(kind, p.x, p.y, p.z, x, z, cell, false);
    return go ? go->GetComponent<BallManager>() : nullptr;
  }
  void Clear(int x, int z) {
    if (BallManager* old = Piece(x, z)) engine::Objects::DestroyImmediate(old->gameObject());
  }

  // A level of size w x h whose tiles are all of one kind.
  static LevelInfo Uniform(int w, int h, PlayerType kind, std::vector<PlayerType> colors = {PlayerType::PlayerBlue}) {
    LevelInfo info;
    info.Grid_Width = w;
    info.Grid_Height = h;
    info.AvailableColors = std::move(colors);
    TileData tile;
    tile.ColorTileType = kind;
    info.Tiles.assign(static_cast<size_t>(w * h), tile);
    return info;
  }

 private:
  GameBoardManager* board_ = nullptr;
};
