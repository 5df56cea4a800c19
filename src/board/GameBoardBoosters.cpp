#include "board/GameBoardBoosters.h"

#include "board/BallManager.h"
#include "board/BoardTime.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "events/pass/QuestsUtils.h"

namespace {
void KillTween(engine::TweenHandle& tween) {
  if (tween && tween->IsActive()) tween->Kill();
  tween.reset();
}
}  // namespace

bool GameBoardBoosters::ColorBoomTrigger(float timerBlast, bool noballsDestroyed, PlayerType ballType,
                                         PlayerColor CurBallColor) {
  GameBoardManager* board = GB.Get();
  if (!board) return noballsDestroyed;
  PlayerColor color = CurBallColor;
  if (ballType == PlayerType::Sheep || color == PlayerColor::Original) {
    color = board->firstBallColor;
    board->firstBallColor = PlayerColor::Original;
  }
  int damage = static_cast<int>(board->TouchedBallMgrsList.size()) - 1;
  for (int x = 0; x < board->GridXSize; ++x) {
    for (int z = 0; z < board->GridZSize; ++z) {
      BallManager* piece = board->BallMgrsArr.at(x, z).Get();
      if (!piece || piece->CurBallColor != color || piece->willBeBlast) continue;
      const ContainerGrid* cell = board->ContainerGrids.at(x, z).Get();
      if (cell && cell->cloud) continue;
      KillTween(piece->animTween);
      KillTween(piece->shakeTween);
      if (piece->CurBallType == PlayerType::Sheep) {
        piece->willBeBlast = false;
        continue;
      }
      piece->willBeBlast = true;
      board->DamageBall(piece, timerBlast, false, damage);
      // The burst sound of each hit belongs to the board effects.
      noballsDestroyed = false;
    }
  }
  engine::Scheduler::After(ExactSeconds(timerBlast), [] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayColorBoomPop();
  }, this);
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(35, 1);
  return noballsDestroyed;
}

engine::GameObject* GameBoardBoosters::ReplaceBall(BallManager* ballMgr, PlayerType NewType) {
  GameBoardManager* board = GB.Get();
  if (!board || !ballMgr) return nullptr;
  int x = ballMgr->GridX, z = ballMgr->GridZ;
  engine::GameObject* cell = board->BallContainersArr.Get(x, z).Get();
  if (!cell) return nullptr;
  engine::Vector3 p = ballMgr->transform().position();
  return board->CreateBallWithType(NewType, p.x, p.y, p.z, x, z, cell, false);
}

void GameBoardBoosters::TriggerPowerUp(BallManager* piece, float delay) {
  if (!piece || IsTriggered(piece)) return;
  std::erase_if(triggered_, [](const engine::Ref<BallManager>& r) { return !r; });
  triggered_.push_back(piece);
  engine::Ref<BallManager> ref = piece;
  PlayerType kind = piece->CurBallType;
  engine::Scheduler::After(ExactSeconds(delay), [this, ref, kind] {
    int* active = kind == PlayerType::RocketItem  ? &activeRockets
                  : kind == PlayerType::FlyingBoom ? &activeFlyingBooms
                                                   : &activeColorBooms;
    *active -= 1;
    GameBoardManager* board = GB.Get();
    if (!board) return;
    if (ref && ref.Get() == board->feverRocket.Get()) {
      board->gotPerfect = false;
      board->doneFever = true;
    }
    if (ref) board->DestroyBallNow(ref.Get());
  }, this);
}

bool GameBoardBoosters::IsTriggered(const BallManager* piece) const {
  for (const auto& r : triggered_) {
    if (r.Get() == piece) return true;
  }
  return false;
}

void GameBoardBoosters::ClearLinkPowerUps() {
  isDiamond = false;
  isRocketItem = false;
  isRocketStarItem = false;
  isColorClearBoom = false;
}

void GameBoardBoosters::AddBomb(bool /*random*/, bool /*smallBoom*/, bool /*Disco*/) {
  engine::Log::Warning("The bomb cannot be placed in this build");
}
void GameBoardBoosters::AddRocket(bool /*random*/) { engine::Log::Warning("The rocket cannot be placed in this build"); }
void GameBoardBoosters::SwitchColor(bool /*hint*/) { engine::Log::Warning("The shuffle cannot be used in this build"); }
void GameBoardBoosters::AddRocketLine(bool /*random*/, int /*Side*/) {
  engine::Log::Warning("The line rocket cannot be placed in this build");
}

void GameBoardBoosters::Update() {
  RaiseWhenLanded(&GameBoardManager::doneColorClear, colorboomWaitingForSwitch, activeColorBooms);
  RaiseWhenLanded(&GameBoardManager::doneRocket, rocketWaitingForSwitch, activeRockets);
  RaiseWhenLanded(&GameBoardManager::doneFlyingBoom, flyingboomWaitingForSwitch, activeFlyingBooms);
}

void GameBoardBoosters::RaiseWhenLanded(bool GameBoardManager::*done, bool& waiting, int& active) {
  GameBoardManager* board = GB.Get();
  if (!board || board->*done || !waiting || active > 0) return;
  waiting = false;
  active = 0;
  engine::Ref<GameBoardManager> ref = board;
  engine::Scheduler::After(ExactSeconds(kDoneFlagDelay), [ref, done] {
    if (ref) ref.Get()->*done = true;
  }, this);
}
