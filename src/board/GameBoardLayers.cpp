#include "board/GameBoardLayers.h"

#include <cstdint>
#include <string>

#include "board/ContainerGrid.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardEffects.h"
#include "board/GameBoardManager.h"
#include "board/GameBoardTouch.h"
#include "board/JokerBall.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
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
#include "engine/core/Log.h"
#include "events/pass/QuestsUtils.h"
#include "level/LevelGoal.h"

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
  Add(Touch, "GameBoardTouch", holder, board);
  Add(Boosters, "GameBoardBoosters", holder, board);
  Add(Effects, "GameBoardEffects", holder, board);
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

// ---------------------------------------------------------------- removal, hits and the link

namespace {

// The colour goal of a colour.
int32_t* ColorCounter(LevelData& d, PlayerColor color) {
  switch (color) {
    case PlayerColor::Red: return &d.r_Balls;
    case PlayerColor::Blue: return &d.b_Balls;
    case PlayerColor::Green: return &d.g_Balls;
    case PlayerColor::Yellow: return &d.y_Balls;
    case PlayerColor::Purple: return &d.p_Balls;
    default: return nullptr;
  }
}

// Goal counter and daily quest of a removed piece of a kind the board counts itself.
struct KindCount {
  PlayerType kind;
  int32_t LevelData::* counter;
  int dailyQuest;  // 0: none
};

constexpr KindCount kCounts[] = {
    {PlayerType::Box, &LevelData::Boxes, 19},         {PlayerType::Pearl, &LevelData::SpecialItems, 17},
    {PlayerType::Owl, &LevelData::Owls, 0},           {PlayerType::Chick, &LevelData::Chicks, 0},
    {PlayerType::OneSideBlock, &LevelData::OneSideBlock, 21}, {PlayerType::Clover, &LevelData::Hexa, 0},
    {PlayerType::Sheep, &LevelData::Pairs, 0},        {PlayerType::Doll, &LevelData::Bugs, 0},
    {PlayerType::Sponge, &LevelData::Gems, 0},        {PlayerType::Bull, &LevelData::Bulls, 0},
    {PlayerType::ChickDull, &LevelData::ChicksDull, 0},
};

void DailyQuest(int index) {
  if (index > 0 && ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(index, 1);
}

// Kinds that a neighbouring removal hits.
bool HitByNeighbour(PlayerType t) {
  switch (t) {
    case PlayerType::Box:
    case PlayerType::Chick:
    case PlayerType::OneSideBlock:
    case PlayerType::Tube:
    case PlayerType::Beehive:
    case PlayerType::Oven:
    case PlayerType::ChickDull:
    case PlayerType::Jam:
    case PlayerType::Log: return true;
    default: return false;
  }
}

// Kinds whose removal hits no neighbour: the same, but for the one-side block.
bool HitsNoNeighbour(PlayerType t) { return HitByNeighbour(t) && t != PlayerType::OneSideBlock; }

void TakeColorOf(BallManager* piece, const BallManager* from) {
  piece->ballColor = from->ballColor;
  piece->link_Color = from->link_Color;
  piece->CurBallColor = from->CurBallColor;
}

}  // namespace

void GameBoardLayers::OnDestroyBall(BallManager* piece, ContainerGrid* cell, PlayerType kind) {
  if (!piece) return;
  if (LevelGoal* goal = LevelGoal::Instance()) {
    LevelData& d = goal->levelData;
    if (IsColorKind(kind)) {
      if (int32_t* counter = ColorCounter(d, ColorOfKind(kind))) *counter -= 1;
      d.Any_Balls -= 1;
    } else if (kind == PlayerType::Joker) {
      const JokerBall* joker = piece->GetComponent<JokerBall>();
      PlayerColor color = joker ? joker->curColor : PlayerColor::Original;
      if (int32_t* counter = ColorCounter(d, color)) *counter -= 1;
      d.Joker -= 1;
      d.Any_Balls -= 1;
      piece->CurBallColor = color;
      DailyQuest(20);
    } else {
      for (const KindCount& c : kCounts) {
        if (c.kind != kind) continue;
        d.*c.counter -= 1;
        DailyQuest(c.dailyQuest);
      }
    }
  }
  AroundDestroyed(piece);
  engine::Vector3 pos = piece->transform().position();
  if (cell) {
    if (kind != PlayerType::Log) {
      if (Ice) Ice->RemoveIce(pos, cell);
      if (kind != PlayerType::Oven && kind != PlayerType::Jam && Goo) Goo->RemoveGoo(pos, cell);
      if (Water) Water->DigWater(cell, piece);
      if (Cloud) Cloud->CleanIfAround(piece);
    }
    if (Effects) Effects->AddDoobers(kind, piece);
    if (kind != PlayerType::Pearl && Switch) Switch->SwitchOnOff(cell);
  }
}

void GameBoardLayers::AroundDestroyed(BallManager* piece) {
  if (!piece || !GB) return;
  PlayerType kind = piece->CurBallType;
  if (HitsNoNeighbour(kind)) return;
  if (piece->StopOnBoosters && kind != PlayerType::Joker && kind != PlayerType::PaintBall) return;
  // Board order (x outer, z inner) of the four direct neighbours.
  const int around[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
  for (const auto& d : around) {
    BallManager* neighbour = GB->BallMgrsArr.Get(piece->GridX + d[0], piece->GridZ + d[1]).Get();
    if (neighbour && !neighbour->willBeBlast && HitByNeighbour(neighbour->CurBallType)) AroundInPlus(neighbour, piece);
  }
}

void GameBoardLayers::AroundInPlus(BallManager* neighbour, BallManager* source) {
  if (!neighbour || !GB) return;
  PlayerType kind = neighbour->CurBallType;
  if (kind == PlayerType::Jam) {
    // A shelf fills from a neighbour only while a link is cleared or from a clover link.
    bool fromLink = GB->linkDestruction || (source && source->hexaLinked);
    if (fromLink && Jam) Jam->GiveJam(neighbour, source ? source->CurBallColor : PlayerColor::Original, false);
    return;
  }
  if (GB_Element* handler = HandlerForKind(kind)) handler->OnNeighbourRemoved(neighbour, source);
}

void GameBoardLayers::HpBallHit(BallManager* piece) {
  if (!piece || !GB) return;
  engine::Ref<BallManager> ref = piece;
  AroundDestroyed(piece);
  if (Cloud && ref) Cloud->CleanIfAround(piece);
  ContainerGrid* cell = GB->ContainerGrids.Get(piece->GridX, piece->GridZ).Get();
  if (!cell || !ref) return;
  if (Switch) Switch->SwitchOnOff(cell);
  engine::Vector3 pos = piece->transform().position();
  if (Ice) Ice->RemoveIce(pos, cell);
  if (Water && !cell->staticCell) Water->DigWater(cell, piece);
  if (Goo) Goo->RemoveGoo(pos, cell);
}

void GameBoardLayers::BallSelected(BallManager* piece) {
  if (!piece || !GB) return;
  engine::Log::Debug("ball selected");
  const BallManager* first = GB->firstBall.Get();
  PlayerType kind = piece->CurBallType;
  if (kind == PlayerType::Joker && first) {
    piece->ballColor = first->ballColor;
    piece->link_Color = first->link_Color;
    if (JokerBall* joker = piece->GetComponent<JokerBall>()) joker->BallSelected(first->CurBallColor);
  } else if ((kind == PlayerType::FlyingBoom || kind == PlayerType::RocketItem) && first) {
    TakeColorOf(piece, first);
  } else if (kind == PlayerType::Sheep) {
    if (!first || first->CurBallColor == PlayerColor::Original) {
      uncoloredPairsInLink.push_back(piece);
      uncoloredPairs = true;
    } else {
      TakeColorOf(piece, first);
    }
  }
  bool gaveColour = false;
  if (piece->CurBallColor != PlayerColor::Original && uncoloredPairs) {
    gaveColour = true;
    for (auto& ref : uncoloredPairsInLink) {
      if (BallManager* sheep = ref.Get()) TakeColorOf(sheep, piece);
    }
    uncoloredPairsInLink.clear();
    uncoloredPairs = false;
  }
  UtilsVibrate::Vibrate(GB->selectedBalls < 9 ? HapticTypes::SoftImpact : HapticTypes::MediumImpact);
  // The marker colour follows the piece once waiting sheep took a colour.
  if (Effects) Effects->ChangeColorForMakrers(piece, gaveColour);
}

void GameBoardLayers::BallUnselect(BallManager* piece) {
  if (!piece) return;
  switch (piece->CurBallType) {
    case PlayerType::Joker:
      if (JokerBall* joker = piece->GetComponent<JokerBall>()) joker->BallUnselect();
      break;
    case PlayerType::FlyingBoom:
    case PlayerType::RocketItem:
    case PlayerType::Sheep: piece->CurBallColor = PlayerColor::Original; break;
    default: break;
  }
}
