/*
 * Gives clovers a colour and, in the clover phase, bursts each group of at least three joined
 * pieces that holds one. BlastAllDroppedHexa starts from a clover, GetLinksFrom8Naighbours fills
 * currentLinkBalls by flood fill, and SpreadAnimation then draws lines across that list, so the
 * gathering has to come first. The hits come later, from a timer that runs Burst on its own copy
 * of the group, since currentLinkBalls is cleared for the next clover. The scan therefore damages
 * nothing itself.
 */
#include "elements/GB_Hexa.h"

#include <algorithm>

#include "board/BallManager.h"
#include "board/BoardArt.h"
#include "board/BoardTime.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "elements/HexaBall.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "board/BoardGoals.h"

namespace {
// Adds the component on first request, so callers use the result without a null check.
HexaBall* HexaOf(BallManager* piece) {
  HexaBall* hexa = piece->GetComponent<HexaBall>();
  return hexa ? hexa : piece->gameObject()->AddComponent<HexaBall>();
}

bool Holds(const std::vector<engine::Ref<BallManager>>& list, const BallManager* piece) {
  return std::any_of(list.begin(), list.end(), [piece](const engine::Ref<BallManager>& r) { return r.Get() == piece; });
}
}  // namespace

void GB_Hexa::InitializeBall(BallManager* piece, bool isStart) { InitializeHexaBall(piece, isStart); }

void GB_Hexa::OnLanded(BallManager* piece, int /*z*/) { BallDropped(piece); }

bool GB_Hexa::RunPhase(int /*index*/, int /*version*/) { return BlastAllDroppedHexa(); }

void GB_Hexa::Start() { Container(); }

engine::GameObject* GB_Hexa::Container() {
  // Made on first use, so a line can be drawn even if Start has not run; later calls return the
  // same object.
  if (!spreadEffectContainer) {
    spreadEffectContainer = engine::GameObject::Create("Hexa Spread Container");
    if (engine::Transform* parent = transform().parent()) spreadEffectContainer->transform().SetParent(parent, false);
  }
  return spreadEffectContainer.Get();
}

PlayerColor GB_Hexa::ConvertTypeToColor(PlayerType type) { return ColorOfKind(type); }
PlayerType GB_Hexa::ConvertColorToType(PlayerColor color) { return KindOfColor(color); }

void GB_Hexa::InitializeHexaBall(BallManager* ballmgr, bool istart) {
  if (!ballmgr) return;
  HexaOf(ballmgr);
  PlayerColor color = PlayerColor::Original;
  const LevelInfo* level = BoardGoals::CurrentLevel();
  // The layout tile counts only for pieces present at the start. A clover created later, or one
  // with no tile, draws a random colour; without GB it stays Original and gathers no neighbours.
  const TileData* tile = istart && level ? level->TileAt(ballmgr->GridX, ballmgr->GridZ) : nullptr;
  if (tile) {
    color = tile->ColorVariation;
  } else if (GB) {
    // The redraw of a joker is bounded: a level of jokers only leaves the clover without colour.
    color = ConvertTypeToColor(GB->GetRandomNormalBallType());
  }
  ballmgr->CurBallColor = color;
  // The sprites go in the order blue, green, purple, red, yellow, which is not the order the
  // fields are declared in.
  ShowColour(ballmgr, color, {&blueHexaSprite, &greenHexaSprite, &purpleHexaSprite, &redHexaSprite, &yellowHexaSprite});
}

void GB_Hexa::BallDropped(BallManager* ball) {
  if (ball && ball->CurBallType == PlayerType::Clover) HexaOf(ball)->dropped = true;
}

// Looks at every clover not yet blasted, whether or not its dropped flag is set; the flag is only
// cleared here.
bool GB_Hexa::BlastAllDroppedHexa() {
  if (!GB) return NothingToDo(0);
  bool any = false;
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* clover = GB->BallMgrsArr().Read(x, z).Get();
      if (!clover || clover->CurBallType != PlayerType::Clover) continue;
      HexaBall* hexa = HexaOf(clover);
      // A clover already claimed by an earlier group is passed over, so a group with two clovers
      // bursts once.
      if (hexa->blasted) continue;
      currentLinkBalls.clear();
      // The clover enters its own list first: it counts towards kMinGroup, and the walk cannot
      // come back to it. With one matching neighbour the list holds 2 and nothing happens; with
      // two it holds 3 and bursts.
      currentLinkBalls.emplace_back(clover);
      // A clover without a colour has nothing to match.
      if (clover->CurBallColor != PlayerColor::Original) GetLinksFrom8Naighbours(clover, clover->CurBallColor);
      if (currentLinkBalls.size() >= kMinGroup) {
        hexa->blasted = true;
        hexa->linkedBalls = currentLinkBalls;
        for (const engine::Ref<BallManager>& p : currentLinkBalls) {
          if (p && p->CurBallType == PlayerType::Clover) HexaOf(p.Get())->blasted = true;
        }
        SpreadAnimation(clover);
        std::vector<engine::Ref<BallManager>> group = hexa->linkedBalls;
        // For a first spread along clover, A, B the steps reach delays 0, 0.12 and 0.24, so the
        // burst comes at 0.24 + 0.3 = 0.54 s and the phase ends at 1.24 s.
        engine::Scheduler::After(ExactSeconds(latestDelay + Duration * 0.5f), [this, group] { Burst(group); }, this);
        any = true;
      }
      hexa->dropped = false;
    }
  }
  return Finish(any, 0, ExactSeconds(latestDelay) + kDoneAfterSpread);
}

void GB_Hexa::Burst(const std::vector<engine::Ref<BallManager>>& group) {
  UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBombPopEvent();
  for (const engine::Ref<BallManager>& p : group) {
    // The group holds Refs because pieces may be destroyed between the scan and the burst; those
    // are skipped.
    if (!p || !GB || !GB->Blast()) continue;
    p->hexaLinked = true;
    GB->Blast()->DamageBall(p.Get(), 0, false, 1);
  }
  // The sweep takes every child of the shared container, not only this group's lines, so nothing
  // lasting may be parented there.
  engine::Scheduler::After(kLinesCleanup, [this] {
    if (!spreadEffectContainer) return;
    for (engine::Transform* line : spreadEffectContainer->transform().children()) engine::Objects::Destroy(line->gameObject());
  }, this);
}

// Plain colour pieces match by kind, the four special kinds by their own colour. The colour must
// be a real one: specials without a colour hold Original and would match each other, which is why
// the scan checks for it first.
bool GB_Hexa::Joins(const BallManager* piece, PlayerColor col) {
  PlayerType kind = piece->CurBallType;
  if (IsColorKind(kind)) return kind == ConvertColorToType(col);
  bool special = kind == PlayerType::PaintBall || kind == PlayerType::Clover || kind == PlayerType::Doll ||
                 kind == PlayerType::Sponge;
  return special && piece->CurBallColor == col;
}

bool GB_Hexa::InLink(const BallManager* piece) const { return Holds(currentLinkBalls, piece); }
bool GB_Hexa::Animated(const BallManager* piece) const { return Holds(currentAnimatedBalls, piece); }

void GB_Hexa::GetLinksFrom8Naighbours(BallManager* ball, PlayerColor col) {
  if (!ball || !GB) return;
  for (BallManager* n : GB->GetFourNaighbours(ball)) {
    if (InLink(n) || !Joins(n, col)) continue;
    // Added before the recursion, so that the neighbour's own walk finds it in the list and ends
    // instead of going back and forth.
    currentLinkBalls.emplace_back(n);
    engine::Log::Debug("adding and will get links around => " + n->gameObject()->name());
    GetLinksFrom8Naighbours(n, col);
  }
}

void GB_Hexa::SpreadAnimation(BallManager* srcBall) {
  UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBombPlacementEvent();
  engine::Log::Debug("start spreading");
  currentAnimatedBalls.emplace_back(srcBall);
  // Starting one step below zero makes the first lines leave at delay 0.
  SpreadLines(srcBall, -Delayinc);
}

void GB_Hexa::SpreadLines(BallManager* ball, float delay) {
  if (!ball || !GB) return;
  float d = delay + Delayinc;
  // Delays follow the depth-first path, not the distance: in a two by two block the last piece
  // gets its line at 0.24 though it lies beside the clover. A piece with nowhere to go on to still
  // raises the maximum by its step.
  latestDelay = std::max(latestDelay, d);
  for (BallManager* n : GB->GetFourNaighbours(ball)) {
    if (!InLink(n) || Animated(n)) continue;
    engine::Log::Debug("spread from " + ball->gameObject()->name() + " to " + n->gameObject()->name() + " in " +
                       std::to_string(d));
    currentAnimatedBalls.emplace_back(n);
    DrawLine(ball, n, d);
    SpreadLines(n, d);
  }
}

void GB_Hexa::DrawLine(BallManager* src, BallManager* target, float delay) {
  if (!src || !target) return;
  engine::GameObject* line = engine::GameObject::Create("SpreadLine", Container());
  engine::Transform& t = line->transform();
  // Lying on the board: the line's length runs along its x scale (a row) or its y scale.
  t.SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
  t.SetLocalScale({kLineScale, kLineScale, kLineScale});
  t.SetPosition(src->transform().position());
  BoardArt::Add(line, {spreadEffect, src->GetBallColor(), BoardArt::kPieceOrder + 5, 1});
  // Both positions are copied now, as the pieces may have moved or gone when the delay ends. The
  // line is held by a Ref for the same reason: a sweep may have removed it.
  engine::Vector3 a = src->transform().position(), b = target->transform().position();
  bool sameRow = src->GridZ == target->GridZ;
  engine::Ref<engine::GameObject> ref = line;
  engine::Scheduler::After(ExactSeconds(delay), [this, ref, a, b, sameRow] {
    if (!ref) return;
    engine::Transform& lt = ref->transform();
    engine::Transform* parent = lt.parent();
    // The tweens work in local space, so the world midpoint is converted first. Moving to the
    // midpoint while stretching leaves the line centred between the two pieces.
    engine::Vector3 mid = parent ? parent->InverseTransformPoint((a + b) * 0.5f) : (a + b) * 0.5f;
    if (sameRow) {
      engine::Tweens::MoveLocalX(lt, mid.x, Duration);
      engine::Tweens::ScaleX(lt, 1, kLineGrowTime);
    } else {
      engine::Tweens::MoveLocalZ(lt, mid.z, Duration);
      engine::Tweens::ScaleY(lt, 1, kLineGrowTime);
    }
  }, this);
}
