#include "board/GameBoardLayers.h"

#include <string>

#include "board/GameBoardManager.h"
#include "elements/GB_Beehive.h"
#include "elements/GB_Beetles.h"
#include "elements/GB_Box.h"
#include "elements/GB_Bull.h"
#include "elements/GB_Cloud.h"
#include "elements/GB_Fossiel.h"
#include "elements/GB_Gems.h"
#include "elements/GB_Goo.h"
#include "elements/GB_Hexa.h"
#include "elements/GB_HpBall.h"
#include "elements/GB_Ice.h"
#include "elements/GB_Jam.h"
#include "elements/GB_Log.h"
#include "elements/GB_NestingDots.h"
#include "elements/GB_OneSideBlock.h"
#include "elements/GB_Oven.h"
#include "elements/GB_Owl.h"
#include "elements/GB_Pairs.h"
#include "elements/GB_SIteam.h"
#include "elements/GB_Switch.h"
#include "elements/GB_Wall.h"
#include "elements/GB_Water.h"
#include "elements/GB_WeakWall.h"

namespace {
template <class T>
void Add(engine::Ref<T>& field, const char* name, engine::GameObject* holder, GameBoardManager* board) {
  T* handler = engine::GameObject::Create(name, holder)->AddComponent<T>();
  handler->GB = board;
  field = handler;
}
}  // namespace

void GameBoardLayers::CreateHandlers(engine::GameObject* holder, GameBoardManager* board) {
  GB = board;
  Add(Wall, "GB_Wall", holder, board);
  Add(Water, "GB_Water", holder, board);
  Add(Cloud, "GB_Cloud", holder, board);
  Add(Ice, "GB_Ice", holder, board);
  Add(Box, "GB_Box", holder, board);
  Add(SIteam, "GB_SIteam", holder, board);
  Add(NestingDots, "GB_NestingDots", holder, board);
  Add(Fossiel, "GB_Fossiel", holder, board);
  Add(OneSideBlock, "GB_OneSideBlock", holder, board);
  Add(HPBall, "GB_HpBall", holder, board);
  Add(Switch, "GB_Switch", holder, board);
  Add(Hexa, "GB_Hexa", holder, board);
  Add(Goo, "GB_Goo", holder, board);
  Add(Pairs, "GB_Pairs", holder, board);
  Add(Bugs, "GB_Beetles", holder, board);
  Add(Gems, "GB_Gems", holder, board);
  Add(WeakWall, "GB_WeakWall", holder, board);
  Add(Owl, "GB_Owl", holder, board);
  Add(Bull, "GB_Bull", holder, board);
  Add(Beehive, "GB_Beehive", holder, board);
  Add(Oven, "GB_Oven", holder, board);
  Add(Jam, "GB_Jam", holder, board);
  Add(Log, "GB_Log", holder, board);
}

std::vector<GB_Element*> GameBoardLayers::Handlers() const {
  return {Wall.Get(),   Water.Get(), Cloud.Get(),    Ice.Get(),  Box.Get(),      SIteam.Get(),
          NestingDots.Get(), Fossiel.Get(), OneSideBlock.Get(), HPBall.Get(), Switch.Get(), Hexa.Get(),
          Goo.Get(),    Pairs.Get(), Bugs.Get(),     Gems.Get(), WeakWall.Get(), Owl.Get(),
          Bull.Get(),   Beehive.Get(), Oven.Get(),   Jam.Get(),  Log.Get()};
}

GB_Element* GameBoardLayers::HandlerForKind(PlayerType kind) const {
  switch (kind) {
    case PlayerType::Box:
    case PlayerType::Box2: return Box.Get();
    case PlayerType::Wall: return Wall.Get();
    case PlayerType::Ice: return Ice.Get();
    case PlayerType::Pearl: return SIteam.Get();
    case PlayerType::Water: return Water.Get();
    case PlayerType::Cloud: return Cloud.Get();
    case PlayerType::Owl: return Owl.Get();
    case PlayerType::Chick: return NestingDots.Get();
    case PlayerType::OneSideBlock: return OneSideBlock.Get();
    case PlayerType::PaintBall: return HPBall.Get();
    case PlayerType::Switch: return Switch.Get();
    case PlayerType::Clover: return Hexa.Get();
    case PlayerType::Grass: return Goo.Get();
    case PlayerType::Sheep: return Pairs.Get();
    case PlayerType::Doll: return Bugs.Get();
    case PlayerType::Sponge: return Gems.Get();
    case PlayerType::Tube: return WeakWall.Get();
    case PlayerType::Bull: return Bull.Get();
    case PlayerType::Beehive: return Beehive.Get();
    case PlayerType::Oven: return Oven.Get();
    case PlayerType::ChickDull: return Fossiel.Get();
    case PlayerType::Jam: return Jam.Get();
    case PlayerType::Log: return Log.Get();
    default: return nullptr;
  }
}

void GameBoardLayers::InitArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) {
  for (GB_Element* handler : {static_cast<GB_Element*>(Ice.Get()), static_cast<GB_Element*>(Water.Get()),
                              static_cast<GB_Element*>(Cloud.Get()), static_cast<GB_Element*>(Wall.Get()),
                              static_cast<GB_Element*>(Switch.Get()), static_cast<GB_Element*>(Goo.Get())}) {
    if (handler) handler->AddArt(x, z, cell, layerKind);
  }
}

void GameBoardLayers::InitializeBall(BallManager* piece, PlayerType kind, bool isStart) {
  switch (kind) {
    case PlayerType::OneSideBlock:
    case PlayerType::PaintBall:
    case PlayerType::Clover:
    case PlayerType::Doll:
    case PlayerType::Sponge:
      if (GB_Element* handler = HandlerForKind(kind)) handler->InitializeBall(piece, isStart);
      break;
    default: break;
  }
}

void GameBoardLayers::OnBoardBuilt() {
  for (GB_Element* handler : {static_cast<GB_Element*>(Wall.Get()), static_cast<GB_Element*>(Oven.Get()),
                              static_cast<GB_Element*>(Jam.Get()), static_cast<GB_Element*>(Log.Get())}) {
    if (handler) handler->OnBoardBuilt();
  }
}

void GameBoardLayers::ReachedDown(BallManager* piece, int z) {
  if (GB_Owl* owl = Owl.Get()) owl->ReachedPoint(piece, z);
  if (GB_Hexa* hexa = Hexa.Get()) hexa->BallDropped(piece);
}
