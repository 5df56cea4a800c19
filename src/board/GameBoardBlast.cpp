/*
 * Turns a released link into hits, removals and possibly a power-up. PerformBlastRoutine checks
 * the link, spends the move and raises FinalizeBlast; FinalizeBlastSequence then schedules hits,
 * sheep walk and end of turn from one running time. Hits enter through DamageBall, which hands
 * some kinds to their board element and sends the rest to DestroyBallNow, where a piece leaves the
 * grid and is counted. link_ carries the link and its last piece between these stages, and
 * removing_ stops a second removal while a piece's object still exists.
 */
#include "board/GameBoardBlast.h"
#include "board/PowerUpItem.h"
#include "board/GameBoardTurn.h"

#include <algorithm>
#include <map>

#include "board/BallManager.h"
#include "board/BoardTime.h"
#include "board/ContainerGrid.h"
#include "board/ColorClearItem.h"
#include "board/FlyingBoom.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardEffects.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/JokerBall.h"
#include "board/PieceKindTable.h"
#include "board/PlayerCustomizationManager.h"
#include "board/RocketItem.h"
#include "board/RefGOManager.h"
#include "core/FXManager.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "board/BoardElement.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/storage/Prefs.h"
#include "events/competitive/BlitzBattleUtils.h"
#include "events/pass/QuestsUtils.h"
#include "board/ConstantsGame.h"
#include "board/GameHint.h"
#include "board/BoardGoals.h"
#include "board/BoardReports.h"

// One released link: the cells it ran through and its sheep.
struct GameBoardBlast::Resolution {
  // Saved in link order before anything is removed, because the link is cleared long before
  // SheepWalk needs its cells.
  std::vector<engine::Ref<ContainerGrid>> pairsPath;
  // Last pushed first out.
  std::vector<engine::Ref<BallManager>> pairsStack;
  // Each sheep's place in the link, which is where its route starts.
  std::map<const BallManager*, int> currentLinkIndex;
  // Distance of the next landing cell from the end of the path: 1 is the last cell. It grows as
  // sheep land and as taken cells are passed.
  int pairsIndex = 1;
};

namespace {

void HeavyHaptic() { UtilsVibrate::Vibrate(HapticTypes::HeavyImpact); }

// Daily quests of a link of exactly this many pieces.
struct LinkQuest {
  int length;
  int quest;
};
// Lengths must match exactly: a link of 12 counts for quest 31 but not for the one of length 7.
constexpr LinkQuest kLinkQuests[] = {{15, 30}, {12, 31}, {7, 32}, {5, 33}};
// Daily quests of a removed piece: by colour, and for any piece.
struct ColourQuest {
  PlayerType kind;
  int quest;
};
constexpr ColourQuest kColourQuests[] = {{PlayerType::PlayerRed, 6},   {PlayerType::PlayerPurple, 7},
                                         {PlayerType::PlayerBlue, 8},  {PlayerType::PlayerGreen, 9},
                                         {PlayerType::PlayerYellow, 10}};
constexpr int kAnyPieceQuest = 11;
// Daily quest of a rocket made by a long link.
constexpr int kRocketQuest = 36;

void DailyQuest(int index) {
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(index, 1);
}

}  // namespace

GameBoardBlast::GameBoardBlast(GameBoardManager& board) : GB(&board) {}

// Looked up through the layers on each call, so the result is null while the board has no layers.
GameBoardBoosters* GameBoardBlast::Boosters() const {
  GameBoardLayers* layers = Layers();
  return layers ? layers->Boosters() : nullptr;
}

GameBoardLayers* GameBoardBlast::Layers() const { return GB ? GB->GBLayer() : nullptr; }
GameBoardEffects* GameBoardBlast::Effects() const {
  GameBoardLayers* layers = Layers();
  return layers ? layers->Effects() : nullptr;
}

engine::Routine GameBoardBlast::WaitDelay(float delay) {
  // Even a zero delay waits for the end of the frame, so the code that ordered a hit finishes
  // first. FinalizeBlastSequence depends on this: it orders its hits before it sets the power-up
  // flags they look at.
  if (delay > 0) {
    co_await engine::WaitForSeconds{ExactSeconds(delay)};
  } else {
    co_await engine::EndOfFrame{};
  }
}

// ---------------------------------------------------------------- the link being drawn

void GameBoardBlast::BeginGesture() {
  link_.TouchedBallMgrsList.clear();
  link_.selectedBalls = 0;
  link_.isSquareSelected = false;
}

void GameBoardBlast::StartLink(BallManager* piece) {
  link_.firstBall = piece;
  // The number tells links apart, so that the delayed clean-up in FinalizeBlastSequence can see
  // whether a newer link has begun.
  linkSerial_ += 1;
  ExtendLink(piece);
}

void GameBoardBlast::ExtendLink(BallManager* piece) {
  link_.selectedBalls += 1;
  link_.TouchedBallMgrsList.push_back(piece);
}

void GameBoardBlast::CutLink(size_t cut) {
  auto& list = link_.TouchedBallMgrsList;
  // The entry at cut goes too: cutting five pieces at 3 keeps entries 0 to 2. A cut at or past the
  // end leaves the link alone.
  if (cut >= list.size()) return;
  link_.selectedBalls -= 1;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(cut), list.end());
}

void GameBoardBlast::DropGone(bool firstOnly) {
  auto& list = link_.TouchedBallMgrsList;
  auto gone = [](const engine::Ref<BallManager>& r) { return !r; };
  // With firstOnly at most one vanished entry is dropped per call, otherwise all of them. Entries
  // that still exist keep their order.
  if (!firstOnly) {
    std::erase_if(list, gone);
  } else if (auto it = std::find_if(list.begin(), list.end(), gone); it != list.end()) {
    list.erase(it);
  }
}

PlayerColor GameBoardBlast::TakeLoopColor() {
  PlayerColor color = link_.firstBallColor;
  // Reading the colour also resets it, so a second call gets Original until a new colour is set.
  link_.firstBallColor = PlayerColor::Original;
  return color;
}

// ---------------------------------------------------------------- release

engine::Coroutine GameBoardBlast::PerformBlast() { return StartCoroutine(PerformBlastRoutine()); }

bool GameBoardBlast::TutorialRefuses() const {
  const GameBoardBoosters* boosters = Boosters();
  bool diamond = boosters && boosters->isDiamond;
  // A forced square needs a closed loop, a forced three needs the diamond flag.
  // PerformBlastRoutine asks before the move is spent, and FinalizeBlastSequence asks again after
  // the short wait.
  return (link_.forceSquare && !link_.isSquareSelected) || (link_.forceThree && !diamond);
}

bool GameBoardBlast::LinkHoldsTogether() const {
  const auto& link = link_.TouchedBallMgrsList;
  // Compares consecutive entries alone, so the two ends of a link need not touch. A vanished piece
  // ahead of another entry breaks the link too.
  for (size_t i = 1; i < link.size(); ++i) {
    if (!link[i - 1] || !link[i - 1]->IsNeighbor(link[i].Get())) return false;
  }
  return true;
}

void GameBoardBlast::DropLink() {
  if (GameBoardBoosters* boosters = Boosters()) boosters->ClearLinkPowerUps();
  link_.isSquareSelected = false;
  // Jokers have to be unselected before the list is cleared, since the list is what finds them.
  for (const auto& ref : link_.TouchedBallMgrsList) {
    if (!ref || ref->CurBallType != PlayerType::Joker) continue;
    if (JokerBall* joker = ref->GetComponent<JokerBall>()) joker->BallUnselect();
  }
  link_.TouchedBallMgrsList.clear();
  // With the list empty, the counters on the pieces go back to their full values and the layers
  // drop their preview.
  RecalculateHPBallsInLinks(false);
  RecalculatePairsPreview();
}

engine::Routine GameBoardBlast::PerformBlastRoutine() {
  GameBoardManager& b = *GB;
  std::vector<engine::Ref<BallManager>>& link = link_.TouchedBallMgrsList;
  // A tutorial that asks for a shape refuses any other link before it costs a move.
  if (link.size() < 3 || TutorialRefuses()) {
    // A link of just one power-up piece is a tap on it. The removal ordered here does not remove
    // an untriggered power-up: DestroyBallNow sets it off instead.
    BallManager* only = link.size() == 1 ? link[0].Get() : nullptr;
    if (only && only == link_.firstBall.Get() && PowerUpItem::IsPowerUpKind(only->CurBallType)) {
      b.Turn()->StopTouches();
      DestroyBallMgrAfterDelay(only, 0);
      b.Turn()->AfterBallDestructionCheck(true, true, 0.01f);
    }
    DropLink();
    co_return;
  }
  // Pieces moved under a link (a booster went off while it was drawn) are not one link any more.
  if (!LinkHoldsTogether()) {
    engine::Log::Warning("Link refused: its pieces no longer neighbour one another");
    DropLink();
    co_return;
  }
  if (BoardGoals* goals = BoardGoals::Current()) goals->SpendMove();
  // Input stays blocked through the wait below; FinalizeBlastSequence allows it again on both of
  // its ways out.
  b.Turn()->BlockInput();
  if (GameBoardEffects* fx = Effects()) fx->FirstBurst();
  for (size_t i = 0; i < link.size(); ++i) {
    BallManager* piece = link[i].Get();
    if (!piece) continue;
    engine::Transform& t = piece->transform();
    // Each piece starts its hop kHopStagger after the one before it, so the hop runs along the
    // link.
    engine::Tweens::MoveLocalZ(t, t.localPosition().z + kHopDistance, kHopTime)
        ->SetEase(engine::Ease::InOutSine)
        ->SetDelay(kHopStagger * static_cast<float>(i));
  }
  const BallManager* first = link.front().Get();
  if (ABTestManager::RurorOrozudConfig.RurorOrozud && b.CollectGreenBalls() && first &&
      first->CurBallColor == PlayerColor::Green) {
    // The whole link is reported at once here. CountRemoval therefore skips green pieces marked
    // isLinked, which would otherwise count twice.
    if (b.RGOM()) BoardReports::Current().greenBallsDestroyed(static_cast<int>(link.size()));
    GameBoardEffects* fx = Effects();
    if (fx && link.back()) fx->CreateGreenBallParticle(link.back()->transform().position(), static_cast<int>(link.size()));
  }
  co_await engine::WaitForSeconds{ExactSeconds(ConstantsGame::BlastEffectDuration)};
  // Resolution does not happen in this coroutine: the flag asks for FinalizeBlastSequence, which
  // lowers it again. The board may have gone during the wait, hence the test.
  if (GB) link_.FinalizeBlast = true;
}

// ---------------------------------------------------------------- resolution

void GameBoardBlast::FinalizeBlastSequence() {
  GameBoardManager& b = *GB;
  GameBoardBoosters* boosters = Boosters();
  std::vector<engine::Ref<BallManager>>& link = link_.TouchedBallMgrsList;
  // Keeps pieces from falling while hits are pending. The scheduled release further down ends
  // this, or the tutorial branch does so at once.
  b.Turn()->HoldGravity();
  b.Turn()->SetTurnEnded(true);
  SetClearing(true);
  link_.FinalizeBlast = false;
  RecalculateHPBallsInLinks(false);
  RecalculatePairsPreview();
  auto state = std::make_shared<Resolution>();
  for (const auto& ref : link) {
    // Must run while the pieces still know their cells, as the hits remove them later.
    if (BallManager* piece = ref.Get()) state->pairsPath.push_back(b.ContainerGrids().Get(piece->GridX, piece->GridZ));
  }
  b.Turn()->StopTouches();

  if (TutorialRefuses()) {
    // Nothing is resolved, and nothing is left held: the board stays playable.
    b.Turn()->ResumeTouches();
    b.Turn()->AllowInput();
    b.Turn()->ReleaseGravity();
    b.Turn()->SetTurnEnded(false);
    SetClearing(false);
    DropLink();
    return;
  }

  const int entries = static_cast<int>(link.size());
  float timerBlast = 0;
  for (int i = 0; i < entries; ++i) {
    BallManager* piece = link[static_cast<size_t>(i)].Get();
    if (!piece) continue;
    float delay = static_cast<float>(i) * kHitStagger;
    if (piece->CurBallType == PlayerType::Sheep) {
      // A sheep can appear twice in the link, for instance when a loop closes on it. It still gets
      // one hit and one walk, and the repeat does not move timerBlast on.
      bool known = std::any_of(state->pairsStack.begin(), state->pairsStack.end(),
                               [piece](const engine::Ref<BallManager>& r) { return r.Get() == piece; });
      if (known) continue;
      state->pairsStack.push_back(piece);
      state->currentLinkIndex[piece] = i;
      if (BoardElement* own = Layers() ? Layers()->HandlerForKind(piece->CurBallType) : nullptr) own->OnLinkPlace(piece, i);
      DelayedPairsHit(piece, delay);
    } else {
      piece->willBeBlast = true;
      // Ends up as the last entry that is not a sheep. When that piece is removed, DestroyBallNow
      // puts the link's power-up in its place.
      link_.lastBall = piece;
      // Marked linked first: its removal must know it went with the link.
      piece->isLinked = true;
      // Each piece is dealt as much damage as the link has entries: in a link of five, an element
      // that counts down receives 5. RecalculateHPBallsInLinks previews the same subtraction.
      DamageBall(piece, delay, false, entries);
      if (GameBoardEffects* fx = Effects()) fx->PlayBurstEvent(delay);
    }
    timerBlast = delay;
  }

  // Starts 0.1 s after the last hit, when the linked pieces have left their cells. Sharing state
  // keeps the path alive after this method returns.
  engine::Scheduler::After(ExactSeconds(timerBlast) + 0.1, [this, state] { SheepWalk(state); }, this);
  // With sheep in the link everything after the walk waits another 0.5 s. The walk starts at 0.1
  // and takes 0.4, so it is over before gravity returns at 0.8; without sheep gravity returns at
  // 0.3 and the turn check runs at 0.35, counted from the last hit.
  float sheepPause = state->pairsStack.empty() ? 0.f : 0.5f;
  float extra = ABTestManager::GamePlayMechanics.NewMechanicsSequence ? 0.3f : 0.f;
  engine::Scheduler::After(ExactSeconds(timerBlast + sheepPause + extra) + 0.35, [this] {
    engine::Log::Debug("Linking Ended");
    if (GB) GB->Turn()->AfterBallDestructionCheck(false, true, 0);
  }, this);

  if (link_.isSquareSelected && link_.firstBall && boosters) {
    const BallManager* first = link_.firstBall.Get();
    // No hit has landed yet, so this count of the loop's colour includes the linked pieces
    // themselves.
    int n = 0;
    b.BallMgrsArr().ForEach([&](const engine::Ref<BallManager>& r) {
      n += (r && r->CurBallColor == first->CurBallColor) ? 1 : 0;
    });
    bool onlySheep = std::all_of(link.begin(), link.end(), [](const engine::Ref<BallManager>& r) {
      // Entries that have vanished do not stand in the way of the link counting as sheep only.
      return !r || r->CurBallType == PlayerType::Sheep;
    });
    boosters->ColorBoomTrigger(timerBlast + 0.1f, onlySheep, first->CurBallType, first->CurBallColor);
    // The blitz battle counts loop pieces while its hour runs.
    if (ABTestManager::BlitzBattleConfig.BlitzBattle && BlitzBattleUtils::GetEventStatus().first) {
      if (b.RGOM()) BoardReports::Current().squareFeversTriggered(n);
      if (GameBoardEffects* fx = Effects()) fx->CreateSquareFeverParticle(first->transform().position(), n, 0);
    }
    b.CountBlitz(n);
    engine::Prefs::SetInt("DebugBlitzCollected", b.DebugBlitzCollected());
    // Gives the loop's colour clear its extra 0.1 s in the steps scheduled from here on. The turn
    // check above has already taken its time.
    timerBlast += 0.1f;
  }
  link_.isSquareSelected = false;
  if (GameBoardEffects* fx = Effects()) {
    fx->AddStar(link_.selectedBalls, timerBlast, link_.lastBall ? &link_.lastBall->transform() : nullptr);
  }

  engine::Scheduler::After(ExactSeconds(sheepPause + timerBlast) + 0.3, [this] {
    GB->Turn()->ReleaseGravity();
    SetClearing(false);
  }, this);

  if (boosters) {
    const GamePlayConfig& config = ABTestManager::GamePlayConfig;
    // Rockets are held back while the board forbids them. A long link then falls through to the
    // flying boom, provided its length and the shape settings allow one.
    bool rocketsAllowed = !b.stopRocket() && !(Layers() && Layers()->BoardHeld());
    // The cases are tried in order and one at most applies, so a link long enough for a line
    // rocket does not also get the other kind or a boom. Only flags are set here; PlaceLinkPowerUp
    // acts on them when lastBall is removed.
    if (config.LineRocket && link_.selectedBalls >= config.LineRocketTrigger && rocketsAllowed) {
      boosters->isDiamond = false;
      boosters->isRocketItem = true;
      boosters->isRocketItemType = 1;
    } else if (link_.selectedBalls >= config.RocketTrigger && rocketsAllowed) {
      boosters->isDiamond = false;
      boosters->isRocketItem = true;
      boosters->isRocketItemType = 2;
    } else if (config.FlyingBoomItem && !config.DiamondShape && !config.ThreeShape &&
               link_.selectedBalls >= config.FlyingBoomTrigger) {
      boosters->isDiamond = true;
    }
    // The power-up belongs to this link alone: once its last hit is over (a paint ball or an
    // owl at the end goes at twice its delay) a flag that found no piece to land on is dropped,
    // so that it cannot turn up on a later removal.
    int serial = linkSerial_;
    engine::Scheduler::After(ExactSeconds(2 * timerBlast + sheepPause) + 0.1, [this, serial] {
      // A newer link may have set flags of its own by now, and those must survive.
      if (serial != linkSerial_) return;
      if (GameBoardBoosters* owner = Boosters()) owner->ClearLinkPowerUps();
    }, this);
  }

  for (const LinkQuest& q : kLinkQuests) {
    if (q.length == link_.selectedBalls) DailyQuest(q.quest);
  }
  if (ABTestManager::QuestsConfig.WeeklyQuests && link_.selectedBalls >= QuestsUtils::kLongLinkPieces) {
    QuestsUtils::AddWeeklyQuestValue(QuestsUtils::kLongLinkQuest, 1);
  }
  if (GameBoardEffects* fx = Effects()) fx->AddInGameLabels(link_.selectedBalls);

  // Cleared after the last use above. The scheduled steps work from state, lastBall and
  // selectedBalls, and a new link can be drawn as soon as input is allowed.
  link.clear();
  RecalculateHPBallsInLinks(false);
  RecalculatePairsPreview();
  b.Turn()->AllowInput();
}

void GameBoardBlast::SheepWalk(const std::shared_ptr<Resolution>& state) {
  GameBoardManager& b = *GB;
  const int count = static_cast<int>(state->pairsPath.size());
  // Sheep gather at the end of the link, last one first. Take five cells with sheep at 1 and 3:
  // the sheep at 3 goes to cell 4, then the one at 1 goes to cell 3, which is now empty. If a
  // power-up took cell 4, they end at 3 and 2 instead.
  while (!state->pairsStack.empty()) {
    engine::Ref<BallManager> ref = state->pairsStack.back();
    state->pairsStack.pop_back();
    BallManager* sheep = ref.Get();
    if (!sheep) continue;
    // Taken off first so that the sheep's own cell counts as free and it may stay there.
    b.BallMgrsArr().TakeIfHolds(sheep);
    int target = count - state->pairsIndex;
    auto occupied = [&](int index) {
      const ContainerGrid* cell = state->pairsPath[static_cast<size_t>(index)].Get();
      const BallManager* there = cell ? cell->GetBall() : nullptr;
      // A cell that no longer exists counts as taken, so no sheep is sent to it.
      return !cell || (there && there != sheep);
    };
    while (target >= 0 && occupied(target)) {
      // Raising pairsIndex along with the step back spares later sheep the cells already found
      // taken.
      ++state->pairsIndex;
      --target;
    }
    int from = state->currentLinkIndex.count(sheep) ? state->currentLinkIndex[sheep] : 0;
    // With every cell of the link taken the sheep stays where it stood.
    ContainerGrid* cell = target >= 0 ? state->pairsPath[static_cast<size_t>(target)].Get() : nullptr;
    if (!cell) {
      // Puts the sheep back into the grid, unless another piece has taken its place in the
      // meantime.
      if (!b.BallMgrsArr().Read(sheep->GridX, sheep->GridZ)) b.BallMgrsArr().Place(sheep->GridX, sheep->GridZ, sheep);
      continue;
    }
    // Position, parent, name and grid entry change at once, while the picture follows by tween.
    // The next sheep therefore already sees this cell as taken.
    sheep->SetGridPos(cell->GridX, cell->GridZ);
    sheep->transform().SetParent(&cell->transform(), true);
    sheep->gameObject()->SetName(GameBoardManager::GetBallName(cell->GridX, cell->GridZ));
    b.BallMgrsArr().Place(cell->GridX, cell->GridZ, sheep);
    std::vector<engine::Vector3> route;
    // Collects the cells between start and landing, both included, in rising order. From 1 to 3
    // gives 1, 2, 3; from 3 to 2 gives 2, 3, which the reversal turns into 3, 2.
    for (int i = std::min(from, target); i <= std::max(from, target) && i < count; ++i) {
      if (const ContainerGrid* step = state->pairsPath[static_cast<size_t>(i)].Get()) route.push_back(step->transform().position());
    }
    if (from > target) std::reverse(route.begin(), route.end());
    BoardElement* walker = Layers() ? Layers()->HandlerForKind(sheep->CurBallType) : nullptr;
    if (walker) walker->OnWalk(sheep, true);
    engine::Transform& t = sheep->transform();
    engine::Tweens::RotateLocal(t, {0, 360, 0}, 0.5f, engine::RotateMode::FastBeyond360)->OnComplete([ref] {
      if (ref) ref->transform().SetLocalRotation(engine::Quaternion::Identity());
    });
    if (!route.empty()) {
      // Held by Ref because the sheep or its element may be gone when the walk ends.
      engine::Ref<BoardElement> own = walker;
      engine::Tweens::Path(t, route, 0.4f, engine::PathType::Linear)->OnComplete([ref, own] {
        if (!ref) return;
        ref->transform().SetLocalPosition(engine::Vector3::Zero());
        if (own) own->OnWalk(ref.Get(), false);
      });
    } else if (walker) {
      // With no route there is no tween to end the walk, so it is ended here.
      walker->OnWalk(sheep, false);
    }
    ++state->pairsIndex;
  }
}

// ---------------------------------------------------------------- previews

void GameBoardBlast::DoPerfectValues(bool loop) {
  GameBoardManager& b = *GB;
  // Recounted from the list, so the effects below show its current length whatever was added or
  // cut.
  link_.selectedBalls = static_cast<int>(link_.TouchedBallMgrsList.size());
  if (GameBoardEffects* fx = Effects()) {
    // The meter gets a fraction of perfectValue: with 9, six pieces give about 0.67. A longer link
    // gives more than 1.
    fx->ChainEffect(static_cast<float>(link_.selectedBalls) / static_cast<float>(ConstantsGame::perfectValue), loop);
    fx->AnimStar(link_.selectedBalls);
  }
  RecalculateHPBallsInLinks(loop);
  RecalculatePairsPreview();
  const BallManager* first = link_.firstBall.Get();
  if (!ABTestManager::DotsConfig.SquareConnect || !first) return;
  PlayerColor color = first->CurBallColor;
  for (int x = 0; x < b.GridXSize(); ++x) {
    for (int z = 0; z < b.GridZSize(); ++z) {
      BallManager* piece = b.BallMgrsArr().Read(x, z).Get();
      if (!piece || piece->CurBallColor != color) continue;
      // The cell is looked at only for a piece of the colour: most pieces are not.
      const ContainerGrid* cell = b.ContainerGrids().at(x, z).Get();
      // Pieces under a cloud are left out, as they are when a colour clear picks its targets.
      if (!(cell && cell->cloud)) piece->DoShakeAnim(loop);
    }
  }
}

void GameBoardBlast::RecalculateHPBallsInLinks(bool loop) {
  GameBoardManager& b = *GB;
  const auto& link = link_.TouchedBallMgrsList;
  const BallManager* first = link_.firstBall.Get();
  int entries = static_cast<int>(link.size());
  // Changes the displayed text alone; ballValueAmount stays as it is until a hit lands.
  b.BallMgrsArr().ForEach([&](const engine::Ref<BallManager>& ref) {
    BallManager* piece = ref.Get();
    if (!piece || !PieceKindTable::FactsOf(piece->CurBallType).countShownInLink || !piece->hasValueText) return;
    bool inLink = std::any_of(link.begin(), link.end(), [piece](const engine::Ref<BallManager>& r) { return r.Get() == piece; });
    bool ofLoop = loop && first && piece->CurBallColor == first->CurBallColor;
    int shown = piece->ballValueAmount;
    // A value of 6 shows 2 in a link of four entries, or 3 once the loop is closed. A link of
    // eight shows 0, not a negative number. While a loop is drawn, pieces of its colour outside
    // the link show the reduced value as well.
    if (inLink || ofLoop) shown = std::max(0, piece->ballValueAmount - entries + (link_.isSquareSelected ? 1 : 0));
    piece->ballValueAmountText = std::to_string(shown);
  });
}

void GameBoardBlast::RecalculatePairsPreview() {
  if (GameBoardLayers* layers = Layers()) layers->LinkChanged(link_.TouchedBallMgrsList);
}

// ---------------------------------------------------------------- one hit

engine::Coroutine GameBoardBlast::DamageBall(BallManager* piece, float delay, bool forceKill, int dmgValue) {
  // A null piece or one already being removed gets no hit, and the caller receives an empty
  // coroutine.
  if (!piece || Leaving(piece)) return {};
  PlayerType kind = piece->CurBallType;
  const PieceKind* facts = Layers() ? Layers()->Facts(kind) : nullptr;
  // The element decides what the hit does to such a piece, so it is not marked as going here; it
  // may survive. Without layers every kind takes the plain path below.
  if (facts && facts->hitByElement) return StartCoroutine(ElementHitRoutine(piece, kind, delay, forceKill, dmgValue));
  // Set at once and not after the delay, so that target searches skip the piece while its removal
  // is pending.
  piece->willBeBlast = true;
  return DestroyBallMgrAfterDelay(piece, delay);
}

engine::Routine GameBoardBlast::ElementHitRoutine(engine::Ref<BallManager> ref, PlayerType kind, float delay,
                                                  bool forceKill, int dmgValue) {
  co_await WaitDelay(delay);
  BallManager* piece = ref.Get();
  GameBoardLayers* layers = Layers();
  // A hit whose piece went during the delay does nothing.
  if (!piece || !layers || !GB) co_return;
  GameBoardBoosters* boosters = Boosters();
  // The rocket flags are read after the wait on purpose: FinalizeBlastSequence orders the hits
  // first and sets the flags later in the same call.
  ElementHit hit{delay, forceKill, dmgValue,
                 boosters && (boosters->isRocketItem || boosters->isRocketStarItem) && piece == link_.lastBall.Get()};
  if (BoardElement* handler = layers->HandlerForKind(kind)) handler->OnHit(piece, hit);
}

// This and the next two differ just in the kind whose element shows the feedback. The piece's own
// kind is not consulted.
engine::Coroutine GameBoardBlast::DelayedHpBallHit(BallManager* piece, float delay) {
  return StartCoroutine(SurvivedHitRoutine(piece, PlayerType::PaintBall, delay));
}
engine::Coroutine GameBoardBlast::DelayedPairsHit(BallManager* piece, float delay) {
  return StartCoroutine(SurvivedHitRoutine(piece, PlayerType::Sheep, delay));
}
engine::Coroutine GameBoardBlast::DelayedBugsHit(BallManager* piece, float delay) {
  return StartCoroutine(SurvivedHitRoutine(piece, PlayerType::Doll, delay));
}

engine::Routine GameBoardBlast::SurvivedHitRoutine(engine::Ref<BallManager> ref, PlayerType kind, float delay) {
  co_await WaitDelay(delay);
  GameBoardLayers* layers = Layers();
  // What the piece shows of the hit is its element's.
  BoardElement* handler = layers ? layers->HandlerForKind(kind) : nullptr;
  if (GameBoardEffects* fx = Effects()) fx->PlayBurstEvent();
  // Feedback comes in two parts, before the hit with false and after it with true. The burst and
  // the first part run even if the piece went during the wait, so the element can be handed null
  // here.
  if (handler) handler->OnHitFeedback(ref.Get(), false);
  HeavyHaptic();
  BallManager* piece = ref.Get();
  if (!piece || !layers) co_return;
  layers->HpBallHit(piece);
  // The hit may have used up the piece's last value and removed it.
  if (!ref) co_return;
  // The piece survived, so it becomes a valid target again for later hits and searches.
  piece->willBeBlast = false;
  if (handler) handler->OnHitFeedback(piece, true);
}

// ---------------------------------------------------------------- removal

engine::Coroutine GameBoardBlast::DestroyBallMgrAfterDelay(BallManager* piece, float delay) {
  if (!piece || !GB) return {};
  if (ContainerGrid* cell = GB->ContainerGrids().Get(piece->GridX, piece->GridZ).Get()) {
    // Lets AddWater run on into this cell for one second, counted from this call and not from the
    // removal. After that the mark is withdrawn, provided the cell still exists.
    cell->LookForWater = true;
    engine::Ref<ContainerGrid> cellRef = cell;
    engine::Scheduler::After(1.0, [cellRef] {
      if (cellRef) cellRef->LookForWater = false;
    }, this);
  }
  return StartCoroutine(DestroyAfterRoutine(piece, delay));
}

engine::Routine GameBoardBlast::DestroyAfterRoutine(engine::Ref<BallManager> piece, float delay) {
  co_await WaitDelay(delay);
  if (piece) DestroyBallNow(piece.Get());
}

void GameBoardBlast::DestroyBallNow(BallManager* piece) {
  // Every check that can refuse a removal comes before the first change to the board, so a refused
  // piece stays exactly as it was. Pieces in walled cells stay put, and nothing is removed once
  // the level has failed.
  if (!piece || !GB || piece->destroyed() || piece->gameObject()->destroyed()) return;
  GameBoardManager& b = *GB;
  // Removed earlier this frame: its object goes at the end of the frame, its reports are made.
  if (Leaving(piece)) return;
  ContainerGrid* cell = b.ContainerGrids().Get(piece->GridX, piece->GridZ).Get();
  if (cell && cell->wall) return;
  if (b.RGOM() && BoardReports::Current().gameState() == GameState::LevelFailed) return;
  GameBoardBoosters* boosters = Boosters();
  PlayerType kind = piece->CurBallType;
  // A power-up that has not been triggered is set off instead of removed, and remains on the board
  // for now. When it has done its work it asks for removal again and passes this test as
  // triggered.
  if (boosters && PowerUpItem::IsPowerUpKind(kind) && !boosters->IsTriggered(piece)) {
    float delay = 0.1f;
    boosters->isDiamond = false;
    if (kind == PlayerType::FlyingBoom) {
      delay = 0.4f;
    } else if (kind == PlayerType::RocketItem) {
      boosters->isRocketItem = false;
    } else {
      boosters->isRocketItem = false;
      boosters->isColorClearBoom = false;
    }
    // Counted before the trigger, and given back by the item: the flying boom when it lands or is
    // destroyed in flight, the colour clear in its final callback.
    boosters->CountInFlight(kind);
    boosters->TriggerPowerUp(piece, delay);
    return;
  }
  if (link_.tutorial) {
    // The in-level tutorial ends with the first removal (TutorialInGame.StopTutorial).
    EndTutorial();
    BoardReports::Current().tutorialEnded();
  }
  UtilsVibrate::Vibrate(ABTestManager::GlobalConfig.LessVibrate ? HapticTypes::Selection : HapticTypes::HeavyImpact);
  GameHint::ResetCounter();
  int x = piece->GridX, z = piece->GridZ;
  b.BallMgrsArr().TakeIfHolds(piece);
  // Entries empty themselves when their object is destroyed, so purging here keeps the list down
  // to pieces that are still on their way out.
  std::erase_if(removing_, [](const engine::Ref<BallManager>& r) { return !r; });
  removing_.push_back(piece);

  engine::Vector3 pos = piece->transform().position();
  FXManager* fx = FXManager::Instance();
  if (piece->ShowSplash && fx) {
    bool inLink = std::any_of(link_.TouchedBallMgrsList.begin(), link_.TouchedBallMgrsList.end(),
                              [piece](const engine::Ref<BallManager>& r) { return r.Get() == piece; });
    engine::Vector3 at{pos.x, pos.y + 1, pos.z};
    if (kind == PlayerType::Joker && !inLink) {
      fx->ExplosionRandom(at);
    } else {
      fx->Explosion(at, piece->GetBallColor());
    }
  }
  if (piece->ShowFrag) BlastEffect(x, z, kind);
  // From here to Destroy the piece is off the grid but still readable, which the element, the
  // counting and the power-up placement all need.
  if (GameBoardLayers* layers = Layers()) layers->OnDestroyBall(piece, cell, kind);
  CountRemoval(piece);
  // Stops running tweens before their target is destroyed, then lets go of the handles to them.
  engine::Tweens::Kill(&piece->transform());
  piece->animTween.reset();
  piece->shakeTween.reset();
  piece->animTweenMove.reset();
  // Has to follow the removal from the grid, which frees the cell, and come before Destroy,
  // because colour and position are read from this piece.
  if (piece == link_.lastBall.Get()) PlaceLinkPowerUp(piece);
  // Bulls and owls play their own destruction effect (their elements' DestructionEffect).
  engine::Objects::Destroy(piece->gameObject());
  b.Turn()->BeginAction();
  if (BoardGoals* goals = BoardGoals::Current()) goals->Refresh();
}

bool GameBoardBlast::Leaving(const BallManager* piece) const {
  return std::any_of(removing_.begin(), removing_.end(), [piece](const engine::Ref<BallManager>& r) { return r.Get() == piece; });
}

void GameBoardBlast::TakeOffBoard(BallManager* piece) {
  if (!piece) return;
  // From now on DamageBall and DestroyBallNow ignore the piece. The grid entry and the object are
  // not touched here; both remain the caller's business.
  piece->willBeBlast = true;
  std::erase_if(removing_, [](const engine::Ref<BallManager>& r) { return !r; });
  removing_.push_back(piece);
}

void GameBoardBlast::CountRemoval(const BallManager* piece) {
  PlayerType kind = piece->CurBallType;
  // A red piece scores for quest 6 and for the any-piece quest below. Kinds not in the table score
  // for the latter alone.
  for (const ColourQuest& q : kColourQuests) {
    if (q.kind == kind) DailyQuest(q.quest);
  }
  DailyQuest(kAnyPieceQuest);
  if (const int quest = PieceKindTable::FactsOf(kind).weeklyQuest; ABTestManager::QuestsConfig.WeeklyQuests && quest > 0) {
    QuestsUtils::AddWeeklyQuestValue(quest, 1);
  }
  if (kind == PlayerType::PlayerGreen && !piece->isLinked && ABTestManager::RurorOrozudConfig.RurorOrozud &&
      GB->CollectGreenBalls()) {
    if (GB->RGOM()) BoardReports::Current().greenBallsDestroyed(1);
    if (GameBoardEffects* fx = Effects()) fx->CreateGreenBallParticle(piece->transform().position(), 1);
  }
}

void GameBoardBlast::PlaceLinkPowerUp(BallManager* piece) {
  GameBoardBoosters* boosters = Boosters();
  if (!boosters || !GB) return;
  GameBoardManager& b = *GB;
  const GamePlayConfig& config = ABTestManager::GamePlayConfig;
  // At most one power-up comes from a link, with the colour clear before a rocket and a rocket
  // before the flying boom. Each branch lowers its flags before ReplaceBall, so that a later
  // removal does not produce a second one.
  if (boosters->isColorClearBoom) {
    DoPerfectValues(false);
    boosters->ClearLinkPowerUps();
    engine::GameObject* item = boosters->ReplaceBall(piece, PlayerType::ColorClearItem);
    ColorClearItem* clear = item ? item->GetComponent<ColorClearItem>() : nullptr;
    // The first piece is usually gone by now; the link's last piece has its colour.
    if (clear) clear->Initialized(link_.firstBall ? link_.firstBall->CurBallColor : piece->CurBallColor);
    // With RocketItem off in the configuration the item goes off by itself after 0.75 s; otherwise
    // it waits on the board to be triggered.
    if (item && !config.RocketItem) {
      boosters->CountInFlight(PlayerType::ColorClearItem);
      boosters->TriggerPowerUp(item->GetComponent<BallManager>(), 0.75f);
    }
  } else if (boosters->isRocketItem || boosters->isRocketStarItem) {
    boosters->isDiamond = boosters->isRocketItem = boosters->isRocketStarItem = false;
    engine::GameObject* item = boosters->ReplaceBall(piece, PlayerType::RocketItem);
    BallManager* rocket = item ? item->GetComponent<BallManager>() : nullptr;
    if (RocketItem* look = item ? item->GetComponent<RocketItem>() : nullptr) look->Initialized(boosters->isRocketItemType);
    if (rocket && !config.RocketItem) {
      boosters->CountInFlight(PlayerType::RocketItem);
      // A rocket that goes off by itself is handed to the turn's fever, not to TriggerPowerUp as
      // the other two items are.
      b.Turn()->ArmFever(rocket);
    }
    DailyQuest(kRocketQuest);
    if (ABTestManager::QuestsConfig.WeeklyQuests) QuestsUtils::AddWeeklyQuestValue(QuestsUtils::kRocketMadeQuest, 1);
    if (ABTestManager::VovoriVizaConfig.VovoriViza && b.CollectRockets()) {
      if (b.RGOM()) BoardReports::Current().rocketsTriggered(4);
      if (GameBoardEffects* fx = Effects()) fx->CreateRocketParticle(piece->transform().position(), 4);
    }
  } else if (boosters->isDiamond) {
    boosters->isRocketItem = boosters->isDiamond = false;
    // The boom's flight gives this back, on landing or when it is destroyed on the way.
    b.Turn()->HoldGravity();
    engine::GameObject* item = boosters->ReplaceBall(piece, PlayerType::FlyingBoom);
    if (FlyingBoom* boom = item ? item->GetComponent<FlyingBoom>() : nullptr) boom->Initialized();
    if (item && config.FlyingAutoTrigger) {
      // Without the automatic trigger nothing is counted yet; DestroyBallNow does that when the
      // boom is set off.
      boosters->CountInFlight(PlayerType::FlyingBoom);
      boosters->TriggerPowerUp(item->GetComponent<BallManager>(), 1.0f);
    }
  }
}

void GameBoardBlast::BlastEffect(int x, int z, PlayerType kind) {
  engine::GameObject* cell = GB->BallContainersArr().Get(x, z).Get();
  PlayerCustomizationManager* looks = PlayerCustomizationManager::Instance.Get();
  // Fragments are decoration, so a missing cell, look manager, name or template simply means none
  // are shown.
  if (!cell || !looks) return;
  std::string name = looks->GetFragmentPrefabForType(kind);
  if (name.empty() || !engine::Objects::HasTemplate(name)) return;
  // Attached to the cell and not to the piece, which is about to be destroyed, and removed after
  // 2.5 s.
  if (engine::GameObject* fragment = engine::Objects::Instantiate(name, cell)) engine::Objects::Destroy(fragment, 2.5);
}
