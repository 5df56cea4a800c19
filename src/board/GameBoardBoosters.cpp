/*
 * Places boosters on the grid board, sets power-up pieces off and recolours pieces in place for
 * the shuffles. A booster takes the link's first piece or a random eligible one, and after a delay
 * a routine walks the grid and hands each hit to GameBoardBlast, while GameBoardTurn is told to
 * hold or release touches, columns and gravity. Power-ups are counted in flight per kind: counting
 * lowers the phase's done flag, landings lower the counter, and the frame hook has the flag raised
 * again once the counter is back at zero. A power-up must therefore be counted before it is fired.
 * The willBeBlast mark on a piece is shared by the blasts, which skip pieces that already carry
 * it.
 */
#include "board/GameBoardBoosters.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardTurn.h"

#include "board/BallManager.h"
#include "board/BoardTime.h"
#include "board/ColorClearItem.h"
#include "board/ContainerGrid.h"
#include "board/FlyingBoom.h"
#include "board/GameBoardEffects.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "board/PlayerCustomizationManager.h"
#include "board/RefGOManager.h"
#include "board/RocketItem.h"
#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"
#include "events/pass/QuestsUtils.h"
#include "board/BoardReports.h"

namespace {
void KillTween(engine::TweenHandle& tween) {
  // The handle is dropped even when the tween has already ended, so the piece keeps no handle to a
  // finished animation.
  if (tween && tween->IsActive()) tween->Kill();
  tween.reset();
}

// Sets a power-up piece off; the link's fever rocket is told so (it raises doneFever).
void FireItem(PowerUpItem* item, float delay, const GameBoardManager* board) {
  if (auto* rocket = dynamic_cast<RocketItem*>(item)) {
    // linkFever has to be set before Trigger, so the rocket already knows it is the fever rocket
    // when it starts.
    if (board && board->Turn()->State().feverRocket.Get() == rocket->ballMgr.Get()) rocket->linkFever = true;
    rocket->Trigger(delay);
  } else if (auto* clear = dynamic_cast<ColorClearItem*>(item)) {
    clear->Trigger(delay);
  } else if (auto* boom = dynamic_cast<FlyingBoom*>(item)) {
    boom->Trigger(delay);
  }
}
}  // namespace

GameBoardBoosters::GameBoardBoosters(GameBoardManager& board) : GB(&board) {}

// Hits the pieces of one colour after timerBlast seconds. Returns false as soon as one piece was
// hit; otherwise the caller's noballsDestroyed comes back unchanged, so the result can be chained
// through several checks.
bool GameBoardBoosters::ColorBoomTrigger(float timerBlast, bool noballsDestroyed, PlayerType ballType,
                                         PlayerColor CurBallColor) {
  GameBoardManager* board = GB.Get();
  if (!board) return noballsDestroyed;
  PlayerColor color = CurBallColor;
  // Sheep and Original carry no colour to match here, so the colour kept for the closed loop is
  // used. TakeLoopColor hands it over once, so it must not be called a second time for the same
  // loop.
  if (ballType == PlayerType::Sheep || color == PlayerColor::Original) {
    color = board->Blast()->TakeLoopColor();
  }
  // The damage grows with the link: 5 entries in the list give a damage of 4. It is read once,
  // before the hits, so each piece gets the same value.
  int damage = static_cast<int>(board->Blast()->Link().TouchedBallMgrsList.size()) - 1;
  for (int x = 0; x < board->GridXSize(); ++x) {
    for (int z = 0; z < board->GridZSize(); ++z) {
      BallManager* piece = board->BallMgrsArr().Read(x, z).Get();
      // Pieces already claimed by another blast are passed over, which keeps them from being hit
      // twice.
      if (!piece || piece->CurBallColor != color || piece->willBeBlast) continue;
      const ContainerGrid* cell = board->ContainerGrids().at(x, z).Get();
      if (cell && cell->cloud) continue;
      KillTween(piece->animTween);
      KillTween(piece->shakeTween);
      // Sheep of the matching colour have their tweens stopped but take no hit, and they do not
      // count as destroyed.
      if (piece->CurBallType == PlayerType::Sheep) {
        piece->willBeBlast = false;
        continue;
      }
      // The mark is set now although the hit lands only after timerBlast, so blasts that run in
      // between leave the piece alone.
      piece->willBeBlast = true;
      board->Blast()->DamageBall(piece, timerBlast, false, damage);
      if (GameBoardEffects* effects = board->GBLayer() ? board->GBLayer()->Effects() : nullptr) {
        effects->PlayBurstEvent(timerBlast);
      }
      noballsDestroyed = false;
    }
  }
  engine::Scheduler::After(ExactSeconds(timerBlast), [] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayColorBoomPop();
  }, this);
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(35, 1);
  return noballsDestroyed;
}

// Makes a new piece of NewType in the old piece's cell and at its position. The old object is not
// removed here: PlaceRocket and AddSquareBoom do that themselves once they hold the new piece.
// Returns null when the board, the piece or the cell is missing.
engine::GameObject* GameBoardBoosters::ReplaceBall(BallManager* ballMgr, PlayerType NewType) {
  GameBoardManager* board = GB.Get();
  if (!board || !ballMgr) return nullptr;
  int x = ballMgr->GridX, z = ballMgr->GridZ;
  engine::GameObject* cell = board->BallContainersArr().Get(x, z).Get();
  if (!cell) return nullptr;
  engine::Vector3 p = ballMgr->transform().position();
  return board->CreateBallWithType(NewType, p.x, p.y, p.z, x, z, cell, false);
}

// Sets a power-up off once; a second call for the same piece is ignored. A piece with a
// PowerUpItem runs its own blast, a piece without one is simply removed after the delay. Neither
// path raises the in-flight counter, so the caller must have called CountInFlight for the kind
// first.
void GameBoardBoosters::TriggerPowerUp(BallManager* piece, float delay) {
  if (!piece || IsTriggered(piece)) return;
  if (PowerUpItem* item = PowerUpItem::Of(piece)) {
    item->countedInFlight = true;
    item->readyToBlast = true;
    FireItem(item, delay, GB.Get());
    return;
  }
  // Entries whose pieces are gone are swept out first, so the list stays short; the new entry is
  // what makes IsTriggered answer true for a piece without an item.
  std::erase_if(triggered_, [](const engine::Ref<BallManager>& r) { return !r; });
  triggered_.push_back(piece);
  engine::Ref<BallManager> ref = piece;
  // The kind is copied because the piece may be gone when the delay ends, and the right counter
  // must still be lowered.
  PlayerType kind = piece->CurBallType;
  engine::Scheduler::After(ExactSeconds(delay), [this, ref, kind] {
    // The same mapping as in CountInFlight: whatever is neither a rocket nor a flying boom counts
    // as a colour boom. The two must stay in step, or one kind's counter never returns to zero.
    int* active = kind == PlayerType::RocketItem  ? &activeRockets
                  : kind == PlayerType::FlyingBoom ? &activeFlyingBooms
                                                   : &activeColorBooms;
    *active -= 1;
    GameBoardManager* board = GB.Get();
    if (!board) return;
    // The ref is tested first because a vanished piece and an unset fever rocket are both null and
    // would otherwise compare equal, ending a fever that this piece had no part in.
    if (ref && ref.Get() == board->Turn()->State().feverRocket.Get()) {
      board->Turn()->DisarmFever();
      board->Turn()->FeverDone();
    }
    if (ref) board->Blast()->DestroyBallNow(ref.Get());
  }, this);
}

// Items keep their own Triggered flag; other pieces are looked up in the list that TriggerPowerUp
// fills.
bool GameBoardBoosters::IsTriggered(const BallManager* piece) const {
  if (const PowerUpItem* item = PowerUpItem::Of(piece)) return item->Triggered;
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

void GameBoardBoosters::Update() {
  // Each kind is watched on its own, so rockets still in flight do not hold back the flag for
  // flying booms. RaiseWhenLanded clears the waiting flag as it schedules the raise, which lets
  // the hook below switch off in the same frame.
  RaiseWhenLanded(&PhaseState::doneColorClear, colorboomWaitingForSwitch, activeColorBooms);
  RaiseWhenLanded(&PhaseState::doneRocket, rocketWaitingForSwitch, activeRockets);
  RaiseWhenLanded(&PhaseState::doneFlyingBoom, flyingboomWaitingForSwitch, activeFlyingBooms);
  // Nothing waits: the next power-up set off wakes the watch.
  if (!colorboomWaitingForSwitch && !rocketWaitingForSwitch && !flyingboomWaitingForSwitch) {
    SetFrameHooks(kUpdateHook, false);
  }
}

void GameBoardBoosters::CountInFlight(PlayerType kind) {
  if (kind == PlayerType::FlyingBoom) {
    CountInFlight(&PhaseState::doneFlyingBoom, flyingboomWaitingForSwitch, activeFlyingBooms);
  } else if (kind == PlayerType::RocketItem) {
    CountInFlight(&PhaseState::doneRocket, rocketWaitingForSwitch, activeRockets);
  } else {
    CountInFlight(&PhaseState::doneColorClear, colorboomWaitingForSwitch, activeColorBooms);
  }
}

// One call per power-up. Two rockets bring active to 2; the first landing leaves 1 and nothing
// happens, the second leaves 0 and RaiseWhenLanded can raise the done flag.
void GameBoardBoosters::CountInFlight(bool PhaseState::*done, bool& waiting, int& active) {
  active += 1;
  waiting = true;
  if (GB) GB->Turn()->SetPhaseDone(done, false);
  SetFrameHooks(kUpdateHook, true);
}

void GameBoardBoosters::RaiseWhenLanded(bool PhaseState::*done, bool& waiting, int& active) {
  // Most frames nothing waits: that is told by the flags alone, before the board is looked up.
  if (!waiting || active > 0) return;
  GameBoardManager* board = GB.Get();
  // With no board, or with the flag already up, waiting stays set and the check is repeated by the
  // next Update.
  if (!board || board->Turn()->Phases().*done) return;
  waiting = false;
  // The counter may have fallen below zero. Left at -1, the next power-up would bring it only to 0
  // and would pass for landed while still in flight.
  active = 0;
  engine::Ref<GameBoardManager> ref = board;
  engine::Scheduler::After(ExactSeconds(kDoneFlagDelay), [ref, done] {
    if (ref) ref->Turn()->SetPhaseDone(done, true);
  }, this);
}

// ---------------------------------------------------------------- targets

bool GameBoardBoosters::CanTakeBooster(const BallManager* piece, bool colourOnly) const {
  // The piece itself must allow boosters, must be a colour piece when colourOnly is set, and must
  // not lie under a cloud.
  if (!piece || !GB || !piece->CanPlaceBoostersOnIt) return false;
  if (colourOnly && !piece->isColorBall) return false;
  const ContainerGrid* cell = GB->ContainerGrids().Get(piece->GridX, piece->GridZ).Get();
  return !(cell && cell->cloud);
}

// Gathers the eligible pieces first and then draws one, so each has the same chance and a crowded
// or blocked board needs no repeated draws. Returns null when nothing is eligible.
BallManager* GameBoardBoosters::RandomTarget(bool colourOnly) const {
  if (!GB) return nullptr;
  std::vector<BallManager*> eligible;
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
      if (CanTakeBooster(piece, colourOnly)) eligible.push_back(piece);
    }
  }
  if (eligible.empty()) return nullptr;
  return eligible[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))];
}

bool GameBoardBoosters::WaterSpreading() const { return GB->GBLayer() && GB->GBLayer()->BoardHeld(); }

// Ends a booster that AddBomb or StartRocketBooster started by asking for the turn's check.
// Clearing the flag first means one check per booster, however many blasts call this; blasts with
// no such start leave without a check.
void GameBoardBoosters::FinishManualTrigger(float delay) {
  if (!isManualTrigger || !GB) return;
  isManualTrigger = false;
  GB->Turn()->AfterBallDestructionCheck(true, false, delay);
}

// ---------------------------------------------------------------- bomb

float GameBoardBoosters::BombRadius(bool foreBig, bool dynamite) {
  // Dynamite outranks foreBig, and the configuration decides only when neither is set.
  if (dynamite) return kDynamiteRadius;
  if (foreBig) return kBigRadius;
  return ABTestManager::DotsConfig.Boom1Ball ? kSmallRadius : kBigRadius;
}

void GameBoardBoosters::AddBomb(bool random, bool smallBoom, bool Disco) {
  BallManager* target = random ? RandomTarget(false) : GB->Blast()->Link().firstBall.Get();
  if (!target) {
    engine::Log::Info("No piece to place a bomb on");
    return;
  }
  // A random target becomes the link's first piece too, so later readers of firstBall see the same
  // piece in both cases.
  GB->Blast()->SetFirstBall(target);
  GB->Turn()->StopTouches();
  // The bar spends the bomb unless the board placed it by itself.
  BoardReports::Current().bombUsed(target->transform().position(), random, Disco ? DynamitePref : "");
  isManualTrigger = true;
  // A small bomb keeps 0.8 s and leaves its radius to BombRadius. For the others, with Boom1Ball
  // on, the player's bomb waits 0.8 s and uses the small radius while a random one uses the big
  // radius; with it off, both wait 1.0 s and use the big radius.
  float delay = 0.8f;
  bool foreBig = false;
  if (!smallBoom) {
    bool oneBall = ABTestManager::DotsConfig.Boom1Ball;
    delay = oneBall ? 0.8f : 1.0f;
    foreBig = oneBall ? random : true;
  }
  BlastBomb(delay, target, foreBig, false);
}

engine::Coroutine GameBoardBoosters::BlastBomb(float delay, BallManager* boom, bool foreBig, bool Dynamite) {
  return StartCoroutine(BlastBombRoutine(delay, boom, foreBig, Dynamite));
}

// Waits out the delay and any spreading water, then hits the pieces around the bombed one. The
// piece is held as a Ref because it can disappear during either wait, in which case nothing is
// hit.
engine::Routine GameBoardBoosters::BlastBombRoutine(float delay, engine::Ref<BallManager> boom, bool foreBig,
                                                    bool dynamite) {
  co_await engine::WaitForSeconds{ExactSeconds(delay)};
  // Water that never settles must not keep the bomb forever.
  for (int polls = 0; WaterSpreading(); ++polls) {
    if (polls >= kMaxWaterPolls) {
      engine::Log::Warning("The bomb stopped waiting for the water");
      break;
    }
    co_await engine::WaitForSeconds{0.05};
  }
  GB->Turn()->DisarmFever();
  if (!boom) co_return;
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBombPopEvent();
  float radius = BombRadius(foreBig, dynamite);
  // The centre is read once, ahead of the hits, so whatever they do to the bombed piece cannot
  // shift the blast.
  engine::Vector3 centre = boom->transform().position();
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
      if (!piece || piece->StopOnBoosters || piece->willBeBlast) continue;
      // Distance is measured between positions, not in grid steps, and a piece exactly at the
      // radius is spared. The bombed piece lies at distance 0 and is inside its own blast.
      if (engine::Vector3::Distance(piece->transform().position(), centre) >= radius) continue;
      // Only colour pieces are claimed; the others take this hit but stay open to further blasts.
      if (piece->isColorBall) piece->willBeBlast = true;
      GB->Blast()->DamageBall(piece, 0, true, 1);
    }
  }
  engine::Scheduler::After(0.25, [this] { FinishManualTrigger(0.1f); }, this);
}

// ---------------------------------------------------------------- rockets

RocketItem* GameBoardBoosters::PlaceRocket(BallManager* target, int pattern) {
  GB->Turn()->StopTouches();
  // The columns held here are released by BlastRocketRoutine, which StartRocketBooster starts
  // right after placing the rocket.
  GB->Turn()->HoldColumns();
  GB->Turn()->HoldGravity();
  engine::GameObject* go = ReplaceBall(target, PlayerType::RocketItem);
  RocketItem* rocket = go ? go->GetComponent<RocketItem>() : nullptr;
  if (!rocket) {
    engine::Log::Error("No rocket piece could be made");
    return nullptr;
  }
  // The pattern has to be given before Trigger, since it decides which lines the rocket runs
  // along.
  rocket->Initialized(pattern);
  rocket->readyToBlast = true;
  // The old piece goes only after its replacement exists, so a failed creation above leaves it on
  // the board. A delay of 0 still means the end of this frame, so callers can go on using target
  // until then.
  GB->Blast()->DestroyBallMgrAfterDelay(target, 0);
  // Counted before it is triggered, and marked as counted, so that its landing is matched by
  // exactly one raise of the counter.
  CountInFlight(PlayerType::RocketItem);
  rocket->countedInFlight = true;
  rocket->Trigger(0.6f);
  return rocket;
}

// The shared start of AddRocket and AddRocketLine. Returns the replaced piece, or null when there
// was none to take, which tells the caller not to report a booster as used.
BallManager* GameBoardBoosters::StartRocketBooster(bool random, int pattern) {
  if (!GB) return nullptr;
  BallManager* target = random ? RandomTarget(false) : GB->Blast()->Link().firstBall.Get();
  if (!target) {
    engine::Log::Info("No piece to place a rocket on");
    return nullptr;
  }
  GB->Blast()->SetFirstBall(target);
  // Position and cell are copied before PlaceRocket, which puts another piece in the cell and
  // sends this one for removal.
  engine::Vector3 at = target->transform().position();
  int x = target->GridX, z = target->GridZ;
  PlaceRocket(target, pattern);
  // BlastRocketRoutine times its hits by the distance from this point, so it must be set before
  // that routine wakes.
  GB->Turn()->SetEffectAt(at);
  isManualTrigger = true;
  engine::Scheduler::After(1.0, [] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayRocketPopEvent();
  }, this);
  // With the rocket piece's own blast 0.1 s later, the lines are hit twice.
  StartCoroutine(BlastRocketRoutine(1.0f, x, z, pattern));
  ContainerGrid* cell = GB->ContainerGrids().Get(x, z).Get();
  if (cell && GB->GBLayer()) GB->GBLayer()->RocketStart(cell);
  return target;
}

void GameBoardBoosters::AddRocket(bool random) {
  // Pattern 2 clears both lines through the cell.
  BallManager* target = StartRocketBooster(random, 2);
  // The bar spends the rocket unless the board placed it by itself.
  if (target) BoardReports::Current().rocketUsed(target->transform().position(), random);
  if (!target || !ABTestManager::VovoriVizaConfig.VovoriViza || !GB->CollectRockets()) return;
  if (GB->RGOM()) BoardReports::Current().rocketsTriggered(4);
  if (GameBoardEffects* effects = GB->GBLayer() ? GB->GBLayer()->Effects() : nullptr) {
    effects->CreateRocketParticle(GB->Turn()->State().posEffect, 4);
  }
}

// Side is passed on as the pattern: 0 clears the cells that share the target's z, 1 those that
// share its x.
void GameBoardBoosters::AddRocketLine(bool random, int Side) {
  if (!StartRocketBooster(random, Side)) return;
  BoardReports::Current().rocketLineUsed();
}

// The cell is taken now and not after the delay, so the lines still run through it when the piece
// has gone by then.
engine::Coroutine GameBoardBoosters::BlastRocket(float delay, BallManager* atBall, int oneLine) {
  if (!atBall) return {};
  return StartCoroutine(BlastRocketRoutine(delay, atBall->GridX, atBall->GridZ, oneLine));
}

engine::Routine GameBoardBoosters::BlastRocketRoutine(float delay, int ax, int az, int oneLine) {
  co_await engine::WaitForSeconds{ExactSeconds(delay)};
  GB->Turn()->ReleaseColumns();
  GB->Turn()->DisarmFever();
  GameBoardLayers* layers = GB->GBLayer();
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      // For a rocket at x 3, z 5: oneLine 0 takes only the cells with z 5, 1 only those with x 3,
      // and 2 takes both lines.
      bool onLine = (oneLine != 1 && z == az) || (oneLine != 0 && x == ax);
      if (!onLine) continue;
      BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
      if (!piece || piece->willBeBlast || piece->StopOnBoosters) {
        // Nothing here takes the hit: the line still blows the cell's cloud away.
        ContainerGrid* cell = GB->ContainerGrids().at(x, z).Get();
        if (cell && layers) layers->LinePassesEmpty(cell);
        continue;
      }
      // The delay is distance over speed, so the hits run outward from posEffect: a piece twice as
      // far away is hit twice as late. Unlike BlastStarsRoutine, this loop does not mark the
      // pieces, so it does not itself keep a second pass along the line from hitting them.
      float d = engine::Vector3::Distance(GB->Turn()->State().posEffect, piece->transform().position());
      GB->Blast()->DamageBall(piece, d / kRocketSpeed, false, 1);
    }
  }
  // Gravity is held while the hits travel and released a second later, so pieces do not fall into
  // the lines before the delayed hits arrive.
  GB->Turn()->HoldGravity();
  // The callback holds its own Ref and tests it, since the board may be gone when the second is
  // over.
  engine::Ref<GameBoardManager> board = GB;
  engine::Scheduler::After(1.0, [this, board] {
    if (board) board->Turn()->ReleaseGravity();
    FinishManualTrigger(0.1f);
  }, this);
}

engine::Coroutine GameBoardBoosters::BlastStarsRocket(float delay, BallManager* atBall) {
  if (!atBall) return {};
  return StartCoroutine(BlastStarsRoutine(delay, atBall->GridX, atBall->GridZ));
}

engine::Routine GameBoardBoosters::BlastStarsRoutine(float delay, int ax, int az) {
  co_await engine::WaitForSeconds{ExactSeconds(delay)};
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayRocketPopEvent();
  GB->Turn()->DisarmFever();
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      int dx = std::abs(x - ax), dz = std::abs(z - az);
      // Keeps the row, the column and both diagonals through the centre. Offsets (0, 3) and (2, 2)
      // are hit, (1, 2) is not.
      if (dx != 0 && dz != 0 && dx != dz) continue;
      BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
      if (!piece || piece->willBeBlast || piece->StopOnBoosters) continue;
      // Marked at once because the hit comes later, by the distance from posEffect; another blast
      // in between then skips the piece.
      piece->willBeBlast = true;
      float d = engine::Vector3::Distance(GB->Turn()->State().posEffect, piece->transform().position());
      GB->Blast()->DamageBall(piece, d / kRocketSpeed, true, 1);
    }
  }
  GB->Turn()->HoldGravity();
  engine::Ref<GameBoardManager> board = GB;
  engine::Scheduler::After(1.0, [board] {
    if (board) board->Turn()->ReleaseGravity();
  }, this);
}

// ---------------------------------------------------------------- pre-game colour clear

void GameBoardBoosters::AddSquareBoom(bool random) {
  // A random target is limited to colour pieces, but the link's first piece can be of another
  // kind, so isColorBall is tested again below.
  BallManager* target = random ? RandomTarget(true) : GB->Blast()->Link().firstBall.Get();
  if (!target || !target->isColorBall) {
    engine::Log::Info("No colour piece to place a colour clear on");
    return;
  }
  GB->Blast()->SetFirstBall(target);
  GB->Turn()->HoldGravity();
  GB->Turn()->HoldColumns();
  // Read before the piece is replaced: this is the colour that the new item will clear.
  PlayerColor colour = target->CurBallColor;
  engine::GameObject* go = ReplaceBall(target, PlayerType::ColorClearItem);
  ColorClearItem* item = go ? go->GetComponent<ColorClearItem>() : nullptr;
  if (!item) {
    engine::Log::Error("No colour-clear piece could be made");
    return;
  }
  item->Initialized(colour);
  GB->Blast()->DestroyBallMgrAfterDelay(target, 0);
  item->readyToBlast = true;
  item->transform().SetLocalPosition({0, 0.5f, 0});
  // Nobody counts this one in flight: it must not lower the counter when it lands.
  item->countedInFlight = false;
  item->Trigger(0.6f);
  // The turn's check is asked for directly, with a delay that outlasts the item's 0.6 s, because
  // isManualTrigger is not used on this path.
  GB->Turn()->AfterBallDestructionCheck(true, false, 2.25f);
}

// ---------------------------------------------------------------- shuffle

bool GameBoardBoosters::CanBeShuffled(const BallManager* piece) {
  if (!piece) return false;
  // The kind's table entry and the piece's own flags can each rule a shuffle out, so a single
  // piece may refuse one even when its kind allows it.
  if (PieceKindTable::FactsOf(piece->CurBallType).boostersSkip) return false;
  return !piece->StopColorSwitch && !piece->StopOnBoosters;
}

// Makes a short-lived piece of the given kind, used only as a source of colours and sprite for
// ChangeColor. Returns null when the kind has no template; the caller must destroy the piece, and
// not before the change has read it.
BallManager* GameBoardBoosters::TemporaryPiece(PlayerType kind, bool hidden) {
  PlayerCustomizationManager* looks = PlayerCustomizationManager::Instance.Get();
  std::string name = looks ? looks->GetPlayerPrefabForType(kind) : std::string();
  if (name.empty() || !engine::Objects::HasTemplate(name)) return nullptr;
  engine::GameObject* go = engine::Objects::Instantiate(name, gameObject());
  if (!go) return nullptr;
  if (hidden) go->SetActive(false);
  return go->GetComponent<BallManager>();
}

void GameBoardBoosters::SwitchColor(bool hint) {
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
      if (!CanBeShuffled(piece)) continue;
      PlayerType kind = GB->GetRandomNormalBallType();
      BallManager* temp = TemporaryPiece(kind, false);
      ChangeColor(piece, kind, temp, 0);
      // The 0.1 s leaves the copy alive while ChangeColor, started with no delay, reads its look.
      if (temp) engine::Objects::Destroy(temp->gameObject(), 0.1);
      piece->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
      engine::Tweens::Scale(piece->transform(), 1.f, 1.f)->SetEase(engine::Ease::OutElastic);
    }
  }
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlaySwapEvent();
  // The idle hint's reshuffle is free; the player's is spent by the bar.
  if (!hint) BoardReports::Current().colourUsed();
  DelayedCheckBoard();
}

void GameBoardBoosters::DelayedCheckBoard() {
  // A check still waiting is replaced, so two shuffles within 0.2 s end in one check, 0.2 s after
  // the second.
  engine::Scheduler::CancelNamed(this, "DelayedCheckBoard");
  engine::Ref<GameBoardManager> board = GB;
  engine::Scheduler::After(0.2, [board] {
    if (board) board->Turn()->AfterBallDestructionCheck(true, false, 0);
  }, this, {.name = "DelayedCheckBoard"});
}

engine::Coroutine GameBoardBoosters::ChangeColor(BallManager* oldBall, PlayerType type, BallManager* newBall,
                                                 float delay) {
  return StartCoroutine(ChangeColorRoutine(oldBall, type, newBall, delay));
}

// Gives the old piece the kind and look of newBall without replacing the object, so its cell and
// the references to it stay valid. If either piece is gone after the delay, or the copy could not
// be made, the old piece keeps its look.
engine::Routine GameBoardBoosters::ChangeColorRoutine(engine::Ref<BallManager> oldBall, PlayerType type,
                                                      engine::Ref<BallManager> newBall, float delay) {
  if (delay > 0) co_await engine::WaitForSeconds{ExactSeconds(delay)};
  if (!oldBall || !newBall) co_return;
  BallManager& piece = *oldBall;
  const BallManager& look = *newBall;
  piece.CurBallType = type;
  piece.SetBallColor(look.GetBallColor());
  // A template's zero link colour means its display colour.
  piece.link_Color = look.link_Color == engine::Color::Clear() ? look.GetBallColor() : look.link_Color;
  // The matching colour has to change along with the display colour, because ColorBoomTrigger
  // compares CurBallColor and would otherwise still clear the piece by its old colour.
  piece.CurBallColor = look.CurBallColor;
  // The sprite is copied only when both sides have one, so a piece drawn without a sprite is not
  // given one, nor is an existing sprite blanked.
  if (!piece.GetSprite().empty() && !look.GetSprite().empty()) piece.SetSprite(look.GetSprite());
  piece.UpdateBallToColorBlindMode();
  if (GB) GB->NoteChange();
  if (FXManager* fx = FXManager::Instance()) fx->Splash(piece.transform().position(), piece.GetBallColor());
}

// ---------------------------------------------------------------- done flags and ready sweeps

bool GameBoardBoosters::SweepReady(PlayerType kind, bool PhaseState::*done, bool& waiting, int& active) {
  if (!GB) return false;
  bool any = false;
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
      PowerUpItem* item = piece && piece->CurBallType == kind ? PowerUpItem::Of(piece) : nullptr;
      // An item already triggered is still on the grid while its delay runs; skipping it keeps a
      // repeated sweep from counting and firing it twice.
      if (!item || !item->readyToBlast || item->Triggered) continue;
      // Each item is counted before it is fired, so the counter cannot read zero while this one is
      // about to start.
      CountInFlight(done, waiting, active);
      if (kind == PlayerType::ColorClearItem) engine::Log::Info("---------------------------------------------plus");
      item->countedInFlight = true;
      FireItem(item, 0, GB.Get());
      any = true;
    }
  }
  // With nothing to fire no landing will come to raise the flag, so it is raised here and the
  // phase can move on.
  if (!any) GB->Turn()->SetPhaseDone(done, true);
  return any;
}

bool GameBoardBoosters::BlastAllReadyColorBoomItems() {
  return SweepReady(PlayerType::ColorClearItem, &PhaseState::doneColorClear, colorboomWaitingForSwitch,
                    activeColorBooms);
}
bool GameBoardBoosters::BlastAllReadyRocketItems() {
  return SweepReady(PlayerType::RocketItem, &PhaseState::doneRocket, rocketWaitingForSwitch, activeRockets);
}
bool GameBoardBoosters::BlastAllReadyFlyingBoomItems() {
  return SweepReady(PlayerType::FlyingBoom, &PhaseState::doneFlyingBoom, flyingboomWaitingForSwitch,
                    activeFlyingBooms);
}

// ---------------------------------------------------------------- kept without callers

bool GameBoardBoosters::IsBallType(const BallManager* piece) { return piece && IsColorKind(piece->CurBallType); }

// Draws one of the level's kinds that is not refused. A kind listed twice in AvailableColors is
// twice as likely to be drawn. PlayerBlue is the answer when there is no level, no kinds, or when
// each listed kind is refused.
PlayerType GameBoardBoosters::DrawKind(std::initializer_list<PlayerType> refused) {
  const LevelInfo* level = GB ? GB->Level() : nullptr;
  if (!level || level->AvailableColors.empty()) return PlayerType::PlayerBlue;
  const std::vector<PlayerType>& kinds = level->AvailableColors;
  auto allowed = [&](PlayerType t) { return std::find(refused.begin(), refused.end(), t) == refused.end(); };
  for (int draw = 0; draw < kMaxCellDraws; ++draw) {
    PlayerType t = kinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))];
    if (allowed(t)) return t;
  }
  // The draws are limited, so bad luck can use them up; the first allowed kind in the list is then
  // taken.
  auto it = std::find_if(kinds.begin(), kinds.end(), allowed);
  return it != kinds.end() ? *it : PlayerType::PlayerBlue;
}

void GameBoardBoosters::SwitchSameColor() {
  PlayerType kind = DrawKind({PlayerType::Chick, PlayerType::Joker, PlayerType::Clover, PlayerType::ChickDull});
  float delay = 0;
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
      if (!CanBeShuffled(piece)) continue;
      // The delay grows for each piece that could change, before the draw that spares about half
      // of them, so the wave keeps its pace across the board. The tenth such piece has a delay of
      // 0.5 s: it changes at 0.75 s and its copy is destroyed at 0.85 s.
      delay += 0.05f;
      if (engine::Random::Range(0, 2) != 0) continue;
      BallManager* temp = TemporaryPiece(kind, true);
      ChangeColor(piece, kind, temp, delay + 0.25f);
      if (temp) engine::Objects::Destroy(temp->gameObject(), delay + 0.35);
      // A tween of no duration snaps the piece to half size at the moment it changes; the elastic
      // one below then starts from there, so the order of the two matters.
      engine::Tweens::Scale(piece->transform(), 0.5f, 0.f)->SetDelay(delay + 0.25f);
      engine::Tweens::Scale(piece->transform(), 1.f, 1.f)->SetDelay(delay + 0.25f)->SetEase(engine::Ease::OutElastic);
    }
  }
  GB->Turn()->ResumeTouches();
}

void GameBoardBoosters::SwitchSquare() {
  // Range needs a grid with cells, and a square needs at least two each way.
  if (!GB || GB->GridXSize() < 2 || GB->GridZSize() < 2) return;
  PlayerType kind = DrawKind({PlayerType::Joker, PlayerType::Clover});
  auto plain = [this](int x, int z) { return IsBallType(GB->BallMgrsArr().Read(x, z).Get()); };
  for (int draw = 0; draw < kMaxCellDraws; ++draw) {
    int x = engine::Random::Range(0, GB->GridXSize()), z = engine::Random::Range(0, GB->GridZSize());
    BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
    // The drawn cell is the corner with the highest x and z, so the first row and column have no
    // room for a square. Drawing (3, 4) gives (3, 4), (3, 3), (2, 4) and (2, 3).
    if (!piece || x == 0 || z == 0) continue;
    // Pearls stop boosters.
    if (PieceKindTable::FactsOf(piece->CurBallType).boostersSkip) continue;
    const ContainerGrid* cell = GB->ContainerGrids().at(x, z).Get();
    if ((cell && cell->cloud) || piece->StopOnBoosters || piece->StopHint) continue;
    // This also guarantees that the other three cells hold pieces, which the loop below relies on
    // when it uses p without a test.
    if (!plain(x, z - 1) || !plain(x - 1, z) || !plain(x - 1, z - 1)) continue;
    for (auto [cx, cz] : {std::pair{x, z}, {x, z - 1}, {x - 1, z}, {x - 1, z - 1}}) {
      BallManager* p = GB->BallMgrsArr().Read(cx, cz).Get();
      BallManager* temp = TemporaryPiece(kind, true);
      ChangeColor(p, kind, temp, 1.0f);
      // The copy outlives the change at 1.0 s by a tenth of a second; destroyed earlier, it would
      // leave the piece unchanged.
      if (temp) engine::Objects::Destroy(temp->gameObject(), 1.1);
      engine::Tweens::Scale(p->transform(), 1.f, 1.f)->SetDelay(1.0f)->SetEase(engine::Ease::OutElastic);
    }
    return;
  }
  engine::Log::Warning("No square to switch");
}

void GameBoardBoosters::Dynamite() {
  if (!GB || GB->GridXSize() < 1 || GB->GridZSize() < 1) return;
  // Cells are drawn blindly and at most kMaxCellDraws times, so a board with few suitable pieces
  // can end in the warning although one exists.
  for (int draw = 0; draw < kMaxCellDraws; ++draw) {
    int x = engine::Random::Range(0, GB->GridXSize()), z = engine::Random::Range(0, GB->GridZSize());
    BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
    if (!piece) continue;
    if (PieceKindTable::FactsOf(piece->CurBallType).boostersSkip) continue;
    const ContainerGrid* cell = GB->ContainerGrids().at(x, z).Get();
    if ((cell && cell->cloud) || piece->StopOnBoosters) continue;
    GB->Turn()->StopTouches();
    if (!DynamitePref.empty() && engine::Objects::HasTemplate(DynamitePref)) {
      engine::Vector3 at = piece->transform().position() + engine::Vector3{0, 1, -0.13f};
      if (engine::GameObject* look = engine::Objects::Instantiate(DynamitePref, at, engine::Quaternion::Identity(),
                                                                  nullptr)) {
        // The look is gone after 1.0 s, the same delay after which the bomb below goes off.
        engine::Objects::Destroy(look, 1.0);
      }
    }
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBombPlacementEvent();
    BlastBomb(1.0f, piece, true, true);
    return;
  }
  engine::Log::Warning("No piece for the dynamite");
}

// Shows the fever rocket on the link's last piece, then sends out the star-shaped blast, then ends
// the fever. With timerBlast 1.0 the look appears at 0.9 s, the hits start at 1.9 s and FeverDone
// comes at 3.5 s, after the blast has released gravity at 2.9 s.
void GameBoardBoosters::AddStarsRocker(float timerBlast) {
  if (!GB || !GB->Blast()->Link().lastBall) return;
  engine::Ref<BallManager> last = GB->Blast()->Link().lastBall;
  std::string look = StarsRocketPref;
  // Clamped because a timerBlast under 0.1 would give a negative delay: 0.05 becomes 0.
  engine::Scheduler::After(std::max(0.f, timerBlast - 0.1f), [last, look] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayRocketFeverEvent();
    // The sound has already played at this point; only the look needs the piece, for its position.
    if (!last || look.empty() || !engine::Objects::HasTemplate(look)) return;
    engine::GameObject* fx = engine::Objects::Instantiate(look, last->transform().position(),
                                                          engine::Quaternion::Identity(), nullptr);
    if (fx) engine::Objects::Destroy(fx, 2.0);
  }, this);
  BlastStarsRocket(timerBlast + 0.9f, last.Get());
  engine::Ref<GameBoardManager> board = GB;
  engine::Scheduler::After(timerBlast + 2.5, [board] {
    if (board) board->Turn()->FeverDone();
  }, this);
}
