/*
 * Runs the sponges from set-up to firing. InitializeGem gives a sponge its colour and pattern, a
 * hit lights it through IgniteGem, and the phase BlastAllReadyGems starts a routine for each lit
 * one, which fires the rocket and removes the piece. currentIgnitedGems ties these together:
 * lighting raises it, Unlit lowers it some time after firing, and MaySpawnAt refuses new sponges
 * while it is above 0. Update is the fallback that drops a count left standing while the board is
 * idle.
 */
#include "elements/GB_Gems.h"

#include <algorithm>

#include "board/BallManager.h"
#include "board/BoardTime.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardGravity.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/GameBoardTurn.h"
#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"
#include "board/BoardGoals.h"

namespace {
Gems* GemOf(BallManager* piece) {
  Gems* gem = piece->GetComponent<Gems>();
  return gem ? gem : piece->gameObject()->AddComponent<Gems>();
}

// The rocket's lines: the row, the column, or both.
int LinesOf(GemType type) {
  switch (type) {
    case GemType::Horizontal: return 0;
    case GemType::Vertical: return 1;
    case GemType::Cross: return 3;
  }
  return 0;
}
}  // namespace

void GB_Gems::InitializeBall(BallManager* piece, bool /*isStart*/) {
  // The layout counts only while the board is still being generated, so the choice rests on the
  // board's state and not on the argument passed in.
  InitializeGem(piece, !GB || !GB->boardGenerated());
}

void GB_Gems::OnHit(BallManager* piece, const ElementHit& /*hit*/) {
  engine::Ref<BallManager> ref = piece;
  IgniteGem(piece);
  if (ref) CleanClouds(piece);
}

bool GB_Gems::RunPhase(int /*index*/, int /*version*/) { return BlastAllReadyGems(); }

PlayerColor GB_Gems::GetColorFromType(PlayerType type) { return ColorOfKind(type); }

const std::vector<std::string>* GB_Gems::GetImageListFromColor(PlayerColor col) const {
  switch (col) {
    case PlayerColor::Blue: return &blueImages;
    case PlayerColor::Green: return &greenImages;
    case PlayerColor::Purple: return &purpleImages;
    case PlayerColor::Red: return &redImages;
    case PlayerColor::Yellow: return &yellowImages;
    case PlayerColor::Original: break;
  }
  return nullptr;
}

void GB_Gems::InitializeGem(BallManager* piece, bool isStart) {
  if (!piece) return;
  Gems* gem = GemOf(piece);
  const LevelInfo* level = BoardGoals::CurrentLevel();
  // Stays null for a sponge that comes in later or a cell without a layout tile; both then take
  // the random branch.
  const TileData* tile = isStart && level ? level->TileAt(piece->GridX, piece->GridZ) : nullptr;
  PlayerColor color = PlayerColor::Original;
  if (tile) {
    color = tile->ColorVariation;
    piece->ChangeValueAmount(tile->TileValue);
  } else {
    // The upper bound is exclusive, so this draws pattern 1, 2 or 3.
    piece->ChangeValueAmount(engine::Random::Range(1, 4));
    // A level whose colours are jokers only leaves the sponge without a colour.
    if (GB) color = GetColorFromType(GB->GetRandomNormalBallType());
  }
  piece->CurBallColor = color;
  int pattern = piece->ballValueAmount;
  if (pattern < 1 || pattern > 3) {
    engine::Log::Warning("Sponge at " + std::to_string(piece->GridX) + "," + std::to_string(piece->GridZ) +
                         " has pattern " + std::to_string(pattern) + "; it fires along its row");
  }
  // Entry pattern - 1 of each colour's look list.
  auto look = [pattern](const std::vector<std::string>& list) {
    // An out-of-range pattern gives null, which makes ShowColour keep the piece's own sprite.
    // Pattern 3 reads entry 2, the cross.
    return pattern >= 1 && pattern <= static_cast<int>(list.size()) ? &list[static_cast<size_t>(pattern - 1)] : nullptr;
  };
  // The order must be the colour order that ShowColour indexes by: Blue, Green, Purple, Red,
  // Yellow.
  ShowColour(piece, color, {look(blueImages), look(greenImages), look(purpleImages), look(redImages), look(yellowImages)});
  // The same shift by one turns patterns 1 to 3 into the GemType values; anything else falls back
  // to the row, as the warning says.
  gem->type = pattern >= 1 && pattern <= 3 ? static_cast<GemType>(pattern - 1) : GemType::Horizontal;
  gem->ShowPattern();
}

void GB_Gems::IgniteGem(BallManager* piece) {
  if (!piece) return;
  Gems* gem = GemOf(piece);
  // Owl and bull blasts hit pieces already marked willBeBlast: a lit sponge counts once.
  if (gem->ignited) return;
  piece->willBeBlast = true;
  gem->ShowIgnited(true);
  engine::Transform& t = piece->transform();
  engine::Tweens::ShakePosition(t, kShakeTime, kShakeStrength, 10, 90, true);
  // Loops without end, growing to 1.3 and back in 0.15 s each way, so the tween is kept on the
  // piece and handed to gravity to watch.
  piece->animTween = engine::Tweens::Scale(t, kPulseScale, kPulseTime)
                         ->SetEase(engine::Ease::InOutQuad)
                         ->SetLoops(-1, engine::LoopType::Yoyo);
  if (GameBoardGravity* gravity = GB ? GB->Gravity() : nullptr) gravity->WatchPulse(piece);
  currentIgnitedGems += 1;
  // Wakes Update, which switches itself off whenever the count is 0.
  SetFrameHooks(kUpdateHook, true);
}

bool GB_Gems::BlastAllReadyGems() {
  if (!GB) return NothingToDo(0);
  bool any = false;
  FXManager* fx = FXManager::Instance();
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
      if (!piece || piece->CurBallType != PlayerType::Sponge) continue;
      const Gems* gem = piece->GetComponent<Gems>();
      if (!gem || !gem->ignited) continue;
      any = true;
      // The pattern is read before firing, for the bubbles below: a cross gets both, a row or
      // column only its own.
      GemType type = gem->type;
      // Delay 0 still waits for the next frame, so no rocket changes the board while this scan is
      // running.
      TriggerGem(piece, 0);
      if (!fx) continue;
      engine::Vector3 at = piece->transform().position();
      if (type != GemType::Vertical) fx->Bubble(at, true);
      if (type != GemType::Horizontal) fx->Bubble(at, false);
    }
  }
  // The done state waits kDoneDelay, longer than the kUnlitDelay after which fired sponges stop
  // counting; with nothing lit the phase is done at once.
  return Finish(any, 0, kDoneDelay);
}

void GB_Gems::TriggerGem(BallManager* piece, float delay) {
  if (!piece) return;
  piece->willBeBlast = true;
  StartCoroutine(TriggerRoutine(piece, delay));
}

// Takes a Ref because the piece may be removed by something else during the wait.
engine::Routine GB_Gems::TriggerRoutine(engine::Ref<BallManager> piece, float delay) {
  if (delay > 0) {
    co_await engine::WaitForSeconds{ExactSeconds(delay)};
  } else {
    co_await engine::NextFrame{};
  }
  // The lit count goes down whether or not the sponge is still there to fire.
  engine::Scheduler::After(kUnlitDelay, [this] { Unlit(); }, this);
  if (!piece || !GB || !GB->GBLayer()) co_return;
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlaySpong();
  const Gems* gem = piece->GetComponent<Gems>();
  if (GameBoardBoosters* boosters = GB->GBLayer()->Boosters()) {
    boosters->BlastRocket(0, piece.Get(), LinesOf(gem ? gem->type : GemType::Horizontal));
  }
  // The rocket may have taken its own sponge along, so the Ref is tested again before the removal.
  if (piece) GB->Blast()->DestroyBallMgrAfterDelay(piece.Get(), 0);
}

// After the failsafe dropped the count, the firings still due must not take it below 0 (the
// refill would then let a sponge spawn while one is lit).
void GB_Gems::Unlit() { currentIgnitedGems = std::max(0, currentIgnitedGems - 1); }

void GB_Gems::Update() {
  // With no lit gem the board need not be looked at.
  if (currentIgnitedGems == 0 || !(GB && GB->Turn() && !GB->Turn()->State().stopTouches)) {
    failsafeTimer = 0;
    // Visited again once a sponge is lit.
    if (currentIgnitedGems == 0) SetFrameHooks(kUpdateHook, false);
    return;
  }
  failsafeTimer += engine::Time::deltaTime();
  if (failsafeTimer > kFailsafeSeconds) {
    engine::Log::Info("gems failsafe activated");
    // Sponges can spawn again from here on. The next Update sees the 0, resets the timer and drops
    // the hook.
    currentIgnitedGems = 0;
  }
}

bool GB_Gems::MaySpawnAt(int, int) const {
  return currentIgnitedGems < 1;
}
