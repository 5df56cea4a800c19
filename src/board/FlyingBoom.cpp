#include "board/FlyingBoom.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardTurn.h"

#include <memory>

#include "board/BallManager.h"
#include "board/BoardTime.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"
#include "level/LevelGoal.h"

namespace {
// The piece of a cell when it can still be picked: there, not going already, a colour piece.
BallManager* Pickable(const GameBoardManager& board, int x, int z) {
  BallManager* piece = board.BallMgrsArr.Read(x, z).Get();
  return piece && !piece->willBeBlast && piece->isColorBall ? piece : nullptr;
}

template <class CellTest>
BallManager* FirstCell(const GameBoardManager* board, CellTest test) {
  if (!board) return nullptr;
  for (int x = 0; x < board->GridXSize; ++x) {
    for (int z = 0; z < board->GridZSize; ++z) {
      const ContainerGrid* cell = board->ContainerGrids.at(x, z).Get();
      if (!cell || !test(*cell)) continue;
      if (BallManager* piece = Pickable(*board, x, z)) return piece;
    }
  }
  return nullptr;
}
}  // namespace

void FlyingBoom::BuildLooks() {
  fan_On = LookChild("fan_On");
  fan_Off = LookChild("fan_Off");
  fan_Off->SetActive(true);
  shadow = LookChild("shadow");
  TutorialHand = LookChild("TutorialHand");
}

void FlyingBoom::Initialized() {
  if (!ABTestManager::GamePlayConfig.FlyingAutoTrigger) ShowHandOnce("HandTFlyingBoom");
  if (FMODAudioManager* audio = Audio()) audio->PlayPowerupEvent();
}

void FlyingBoom::Trigger(float delay) {
  if (!BeginTrigger()) return;
  StartCoroutine(TriggerRoutine(delay));
}

engine::Routine FlyingBoom::TriggerRoutine(float delay) {
  co_await engine::WaitForSeconds{ExactSeconds(delay)};
  GameBoardManager* board = Board();
  if (board && board->GBLayer) board->GBLayer->StopArrange = true;
  if (fan_On) fan_On->SetActive(true);
  if (fan_Off) fan_Off->SetActive(false);
  engine::Tweens::Scale(transform(), 1.5f, 0.5f);
  engine::Tweens::Scale(transform(), 1.f, 0.5f)->SetDelay(0.75f);
  if (shadow) {
    shadow->SetActive(true);
    engine::Tweens::Scale(shadow->transform(), 0.2f, 0.5f);
    engine::Tweens::MoveLocal(shadow->transform(), {-0.5f, -0.5f, 0}, 0.5f);
  }
  FlyToObjectives(FindTarget());
}

BallManager* FlyingBoom::FindTarget() {
  if (engine::Random::Range(0, 2) != 0) {
    if (LevelGoal* goal = LevelGoal::Instance()) {
      if (BallManager* piece = FindGoalTarget(goal->levelData)) return piece;
    }
  }
  return FindRandBall();
}

BallManager* FlyingBoom::FindGoalTarget(const LevelData& goals) const {
  struct KindRule {
    int32_t LevelData::*counter;
    PlayerType kind;
  };
  auto first = [this](PlayerType kind) { return FindFirst(kind); };
  if (goals.Boxes > 0) {
    if (BallManager* p = first(PlayerType::Box)) return p;
  }
  if (goals.Ices > 0) {
    if (BallManager* p = FindIce()) return p;
  }
  if (goals.Chicks > 0) {
    if (BallManager* p = first(PlayerType::Chick)) return p;
  }
  if (goals.ChicksDull > 0) {
    if (BallManager* p = first(PlayerType::ChickDull)) return p;
  }
  if (goals.Switch > 0) {
    if (BallManager* p = FindBallWithInActiveSwitch()) return p;
  }
  if (goals.Goo > 0) {
    if (BallManager* p = FindBallWithGoo()) return p;
  }
  static constexpr KindRule kFirstOfKind[] = {
      {&LevelData::Pairs, PlayerType::Sheep}, {&LevelData::Bugs, PlayerType::Doll},
      {&LevelData::Gems, PlayerType::Sponge}, {&LevelData::Owls, PlayerType::Owl},
      {&LevelData::Bulls, PlayerType::Bull}};
  for (const KindRule& rule : kFirstOfKind) {
    if (goals.*rule.counter <= 0) continue;
    if (BallManager* p = first(rule.kind)) return p;
  }
  static constexpr KindRule kNextTo[] = {{&LevelData::Honey, PlayerType::Beehive},
                                         {&LevelData::Bread, PlayerType::Oven},
                                         {&LevelData::Jam, PlayerType::Jam},
                                         {&LevelData::Log, PlayerType::Log}};
  for (const KindRule& rule : kNextTo) {
    if (goals.*rule.counter <= 0) continue;
    if (BallManager* p = NextToFirst(rule.kind)) return p;
  }
  static constexpr KindRule kColours[] = {
      {&LevelData::r_Balls, PlayerType::PlayerRed}, {&LevelData::g_Balls, PlayerType::PlayerGreen},
      {&LevelData::b_Balls, PlayerType::PlayerBlue}, {&LevelData::y_Balls, PlayerType::PlayerYellow},
      {&LevelData::p_Balls, PlayerType::PlayerPurple}};
  for (const KindRule& rule : kColours) {
    if (goals.*rule.counter <= 0) continue;
    if (BallManager* p = first(rule.kind)) return p;
  }
  if (goals.Any_Balls > 0) return FindRandBall();
  return nullptr;
}

BallManager* FlyingBoom::FindFirst(PlayerType kind) const {
  GameBoardManager* board = Board();
  if (!board) return nullptr;
  for (int x = 0; x < board->GridXSize; ++x) {
    for (int z = 0; z < board->GridZSize; ++z) {
      BallManager* piece = board->BallMgrsArr.Read(x, z).Get();
      if (piece && piece->CurBallType == kind && !piece->willBeBlast) return piece;
    }
  }
  return nullptr;
}

BallManager* FlyingBoom::NextToFirst(PlayerType kind) const {
  GameBoardManager* board = Board();
  BallManager* anchor = FindFirst(kind);
  if (!board || !anchor) return nullptr;
  for (BallManager* n : board->GetFourNaighbours(anchor)) {
    if (n->isColorBall) return n;
  }
  return nullptr;
}

BallManager* FlyingBoom::FindIce() const {
  return FirstCell(Board(), [](const ContainerGrid& c) { return c.IceLayers > 0; });
}
BallManager* FlyingBoom::FindBallWithInActiveSwitch() const {
  return FirstCell(Board(), [](const ContainerGrid& c) { return c.switchLayer && !c.isSwitchedOn; });
}
BallManager* FlyingBoom::FindBallWithGoo() const {
  return FirstCell(Board(), [](const ContainerGrid& c) { return c.Goo && c.GooHP > 0; });
}
BallManager* FlyingBoom::FindSpecialItems() const { return FindFirst(PlayerType::Pearl); }

BallManager* FlyingBoom::FindRandBall() const {
  GameBoardManager* board = Board();
  if (!board || !ballMgr) return nullptr;
  std::vector<BallManager*> around = board->GetEightNaighbours(ballMgr.Get());
  std::vector<BallManager*> far;
  for (int x = 0; x < board->GridXSize; ++x) {
    for (int z = 0; z < board->GridZSize; ++z) {
      BallManager* piece = Pickable(*board, x, z);
      if (piece && std::find(around.begin(), around.end(), piece) == around.end()) far.push_back(piece);
    }
  }
  const std::vector<BallManager*>& pool = far.empty() ? around : far;
  if (!pool.empty()) return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
  return board->BallMgrsArr.Get(0, 0).Get();
}

void FlyingBoom::FlyToObjectives(BallManager* targetBall) {
  bool counted = countedInFlight;
  countedInFlight = false;
  if (!targetBall) {
    // Nothing left to fly to: land where it stands.
    engine::Log::Warning("A flying boom found no piece to fly to");
    Arrive({}, counted);
    return;
  }
  targetBall->willBeBlast = true;
  engine::Vector3 from = transform().position();
  engine::Vector3 bend = from + engine::Vector3{engine::Random::Range(-1.4f, 1.4f), engine::Random::Range(1.0f, 1.25f), 0};
  engine::Vector3 to = targetBall->transform().position();
  engine::Ref<FlyingBoom> self = this;
  engine::Ref<BallManager> target = targetBall;
  engine::Ref<GameBoardBoosters> boosters = Boosters();
  engine::Ref<GameBoardManager> board = Board();
  auto landed = std::make_shared<bool>(false);
  engine::Tweens::Path(transform(), {bend, to}, speed, engine::PathType::CatmullRom)
      ->SetSpeedBased()
      ->SetDelay(kTakeOff)
      ->SetEase(engine::Ease::InQuint)
      ->OnComplete([self, target, counted, landed] {
        *landed = true;
        if (self) self->Arrive(target, counted);
      })
      ->OnKill([boosters, board, counted, landed] {
        // Destroyed in flight: it will not land, so it no longer counts or holds gravity.
        if (*landed) return;
        if (counted && boosters) boosters->activeFlyingBooms -= 1;
        if (board) {
          board->Turn()->state.stopArrang = false;
          if (board->GBLayer) board->GBLayer->StopArrange = false;
        }
      });
}

void FlyingBoom::Arrive(engine::Ref<BallManager> target, bool counted) {
  if (counted) {
    if (GameBoardBoosters* boosters = Boosters()) boosters->activeFlyingBooms -= 1;
  }
  GameBoardManager* board = Board();
  if (target) {
    if (FMODAudioManager* audio = Audio()) audio->PlayBurstEvent(1, target->transform().position());
    if (board) board->Blast()->DamageBall(target.Get(), 0, false, 1);
  }
  if (!board) return;
  board->Turn()->state.stopArrang = false;
  if (board->GBLayer) board->GBLayer->StopArrange = false;
  if (ballMgr) board->Blast()->DestroyBallNow(ballMgr.Get());
}
