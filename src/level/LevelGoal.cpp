#include "level/LevelGoal.h"

#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"

void LevelGoal::SetLevel(const LevelInfo& info) {
  levelInfo = info;
  LevelData d;
  d.moves = info.moves;
  d.r_Balls = info.r_Balls;
  d.g_Balls = info.g_Balls;
  d.b_Balls = info.b_Balls;
  d.y_Balls = info.y_Balls;
  d.p_Balls = info.p_Balls;
  d.Any_Balls = info.Any_Balls;
  d.Boxes = info.Boxes;
  d.Ices = info.GetObjectivesAutomatic(PlayerType::Ice);
  d.SpecialItems = info.SpecialItem;
  d.Chicks = info.NestingDos;
  d.ChicksDull = info.ChicksDull;
  d.Hexa = info.Hexa;
  d.Pairs = info.Pairs;
  d.Bugs = info.Bugs;
  d.Gems = info.Gems;
  d.Bulls = info.Bulls;
  d.Owls = info.Owls;
  d.Honey = info.Honey;
  d.OneSideBlock = info.OneSideBlock;
  d.Joker = info.Joker;
  d.Switch = info.GetObjectivesAutomatic(PlayerType::Switch);
  levelData = d;
}

void LevelGoal::UpdateGoaldsText(bool /*first*/) {
  GameBoardManager* board = GameBoardManager::Instance();
  if (!OnlyGoals && board && board->boardGenerated) {
    int cloud = 0, water = 0, goo = 0;
    board->ContainerGrids.ForEach([&](const engine::Ref<ContainerGrid>& ref) {
      const ContainerGrid* cell = ref.Get();
      if (!cell) return;
      cloud += cell->cloud ? 1 : 0;
      if (cell->wall) return;
      water += (!cell->staticCell && !cell->Water) ? 1 : 0;
      goo += (cell->Goo && cell->GooHP > 0) ? 1 : 0;
    });
    levelData.Cloud = levelInfo.Cloud ? cloud : 0;
    levelData.Water = levelInfo.Water ? water : 0;
    levelData.Goo = levelInfo.Goo ? goo : 0;
  }
  for (auto member : kLevelDataGoals) {
    if (levelData.*member < 1) levelData.*member = 0;
  }
}

int LevelGoal::GetGoalsSum() const {
  int sum = 0;
  for (auto member : kLevelDataGoals) sum += levelData.*member;
  return sum;
}
