/*
 * Sets up paint balls, takes points off them on hits and, once per turn, lets those not hit eat a
 * side neighbour. OnHit leaves gotHit on the HPBall component; the next AttackAll reads and clears
 * it, so a hit costs one attack. AttackNaighbourBall changes the board grid at once, while the
 * paint ball's own coordinates, points and place follow in a timer after kEatTime. Until then the
 * grid and the piece's GridX and GridZ disagree. The phase's done state is lowered when a move
 * starts and raised by that timer.
 */
#include "elements/GB_HpBall.h"

#include <algorithm>
#include <vector>

#include "board/BallManager.h"
#include "board/BoardArt.h"
#include "board/BoardTime.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "elements/GB_Cloud.h"
#include "elements/HPBall.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/anim/ParticleSystem.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"
#include "board/BoardGoals.h"

namespace {
HPBall* HpOf(BallManager* piece) {
  HPBall* hp = piece->GetComponent<HPBall>();
  return hp ? hp : piece->gameObject()->AddComponent<HPBall>();
}

// The piece's picture object (the child its look is drawn on), or the piece itself.
engine::GameObject* ImageOf(BallManager* piece) {
  engine::SpriteRenderer* art = BoardArt::Of(piece->gameObject());
  return art ? art->gameObject() : piece->gameObject();
}

// The templates are kept inactive, so each copy has to be switched on. A missing template gives
// null, which callers check.
engine::GameObject* Copy(engine::GameObject* original, engine::Vector3 at) {
  engine::GameObject* copy = original ? engine::Objects::Clone(original, at) : nullptr;
  if (copy) copy->SetActive(true);
  return copy;
}
}  // namespace

void GB_HpBall::Awake() {
  // Plain stand-ins for the scene's templates: a small dot and a burst of particles.
  if (!attackParticle) {
    attackParticle = engine::GameObject::Create("attackParticle", gameObject());
    BoardArt::Add(attackParticle.Get(), {"paint_dot", engine::Color::White(), BoardArt::kPieceOrder + 4, 1});
    attackParticle->SetActive(false);
  }
  if (!attackEffect) {
    attackEffect = engine::GameObject::Create("attackEffect", gameObject());
    attackEffect->AddComponent<engine::ParticleSystem>();
    attackEffect->SetActive(false);
  }
}

// A kind not listed is never eaten, and that includes paint balls themselves; a new kind becomes
// food only when added here.
bool GB_HpBall::IsEdible(PlayerType kind) {
  switch (kind) {
    case PlayerType::PlayerBlue:
    case PlayerType::PlayerGreen:
    case PlayerType::PlayerPurple:
    case PlayerType::PlayerRed:
    case PlayerType::PlayerYellow:
    case PlayerType::Pearl:
    case PlayerType::Chick:
    case PlayerType::Joker:
    case PlayerType::Clover:
    case PlayerType::ChickDull: return true;
    default: return false;
  }
}

void GB_HpBall::InitializeBall(BallManager* piece, bool /*isStart*/) { InitializeHpBall(piece); }

void GB_HpBall::InitializeHpBall(BallManager* piece) {
  if (!piece) return;
  // Done before the early return below, so a paint ball without a layout tile has its label too.
  HpOf(piece)->MakeLabel();
  const LevelInfo* level = BoardGoals::CurrentLevel();
  const TileData* tile = level ? level->TileAt(piece->GridX, piece->GridZ) : nullptr;
  // A paint ball put where the layout has none keeps its template's points and no colour.
  if (!tile || tile->ColorTileType != PlayerType::PaintBall) return;
  piece->CurBallColor = tile->ColorVariation;
  // A tile without points would make a paint ball that any hit breaks: it keeps its template's.
  if (tile->TileValue > 0) piece->ChangeValueAmount(tile->TileValue);
  ShowColour(piece, tile->ColorVariation,
             {&blueHpBallSprite, &greenHpBallSprite, &purpleHpBallSprite, &redHpBallSprite, &yellowHpBallSprite});
}

// Takes the hit's points off and either keeps the piece with feedback or sends it to be destroyed.
// A landing power-up skips the points and destroys it whatever is left, without the quest count.
void GB_HpBall::OnHit(BallManager* piece, const ElementHit& hit) {
  GameBoardBlast* blast = GB ? GB->Blast() : nullptr;
  if (!blast) return;
  if (hit.powerUpLands) {
    blast->DestroyBallNow(piece);
    return;
  }
  // With 5 points a hit of 3 leaves 2 and the piece stays; a hit of 5, or a forced one, leaves 0
  // and it goes. A larger hit gives a negative amount, which the test for more than 0 also treats
  // as emptied.
  piece->ChangeValueAmount(hit.forceKill ? 0 : piece->ballValueAmount - hit.dmgValue);
  HpOf(piece)->gotHit = true;
  if (piece->ballValueAmount > 0) {
    piece->ResetPose();
    blast->DelayedHpBallHit(piece, 0);
  } else {
    DailyQuest(kEmptiedQuest);
    // Marked before the delayed destruction, so the piece already counts as going while hit.delay
    // runs.
    piece->willBeBlast = true;
    blast->DestroyBallMgrAfterDelay(piece, hit.delay);
  }
}

void GB_HpBall::OnHitFeedback(BallManager* piece, bool /*settled*/) { HpBallDamaged(piece); }

// Any version other than 1 runs the newer attack.
bool GB_HpBall::RunPhase(int /*index*/, int version) { return version == 1 ? AllHpBallsAttack() : AllHpBallsAttackV2(); }

void GB_HpBall::HpBallDamaged(BallManager* piece) {
  if (!piece) return;
  engine::Transform& t = piece->transform();
  // An earlier tween may have left the scale part way, so it is set back to full before the punch.
  t.SetLocalScale(engine::Vector3::One());
  engine::Tweens::PunchRotation(t, {0, 15, 0}, 1.f, 10, 1.f);
  StartCoroutine(ResetRotation(piece));
  PlayEffect(t.position(), piece->GetBallColor(), kHitEffectLife);
}

// Waits 1.1 s, just past the 1 s punch, then turns the piece upright, so overlapping punches leave
// no tilt. The Ref is taken by value because the piece may be destroyed during the wait.
engine::Routine GB_HpBall::ResetRotation(engine::Ref<BallManager> piece) {
  co_await engine::WaitForSeconds{1.1};
  if (piece) engine::Tweens::RotateLocal(piece->transform(), engine::Vector3::Zero(), 0.25f);
}

void GB_HpBall::PlayEffect(engine::Vector3 at, engine::Color tint, double life) {
  engine::GameObject* effect = Copy(attackEffect.Get(), at);
  if (!effect) return;
  for (engine::ParticleSystem* system : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    system->SetStartColor(tint);
  }
  engine::Objects::Destroy(effect, life);
}

bool GB_HpBall::AttackAll() {
  if (!GB) return false;
  std::vector<engine::Ref<BallManager>> attacked;
  bool any = false;
  // A paint ball that moved right or up is met again further along the scan: it attacks once.
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* piece = GB->BallMgrsArr().Read(x, z).Get();
      if (!piece || piece->CurBallType != PlayerType::PaintBall) continue;
      HPBall* hp = piece->GetComponent<HPBall>();
      if (!hp) continue;
      // A paint ball hit since the last attack phase sits this one out; clearing the flag lets it
      // attack in the next.
      if (hp->gotHit) {
        hp->gotHit = false;
        continue;
      }
      if (std::find(attacked.begin(), attacked.end(), engine::Ref<BallManager>(piece)) != attacked.end()) continue;
      attacked.emplace_back(piece);
      if (!AttackNaighbourBall(piece)) continue;
      // The eating sound plays once per scan, with the first paint ball that eats.
      if (!any) {
        if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayHPBallEatEvent();
      }
      any = true;
    }
  }
  return any;
}

bool GB_HpBall::AllHpBallsAttackV2() {
  bool any = AttackAll();
  // Each move sets the done state again when it completes; the phase's own comes 1 s after.
  return Finish(any, 0, kEatTime);
}

bool GB_HpBall::AllHpBallsAttack() {
  // Raised before the attacks, so the phase is done at once when nobody eats. Each move lowers it
  // again; raising it after AttackAll would report done while moves still run.
  SetPhaseDone(0, true);
  AttackAll();
  return false;
}

BallManager* GB_HpBall::SpawnBallofTheSameColor(BallManager* piece) {
  if (!piece || !GB || piece->CurBallColor == PlayerColor::Original) return nullptr;
  // GridX and GridZ still name the cell being left, as they change only when the move completes;
  // spawning later would put the new piece in the wrong cell.
  engine::GameObject* cell = GB->BallContainersArr().Get(piece->GridX, piece->GridZ).Get();
  engine::Vector3 at = piece->transform().position();
  engine::GameObject* made =
      GB->CreateBallWithType(KindOfColor(piece->CurBallColor), at.x, at.y, at.z, piece->GridX, piece->GridZ, cell, false);
  return made ? made->GetComponent<BallManager>() : nullptr;
}

// Picks the target, updates the grid, starts the tweens and leaves the rest to a timer. The paint
// ball itself does not travel: it shrinks in its old cell while a look-alike grows over the
// target, and is moved across unseen at the end.
bool GB_HpBall::AttackNaighbourBall(BallManager* piece) {
  if (!piece || !GB || !GB->Blast()) return false;
  std::vector<BallManager*> candidates;
  for (BallManager* n : GB->GetFourNaighbours(piece)) {
    if (IsEdible(n->CurBallType)) candidates.push_back(n);
  }
  if (candidates.empty()) return false;
  // Lowered only once a target is certain, because only the timer at the end of the move raises it
  // again.
  SetPhaseDone(0, false);
  // The upper bound is exclusive: three candidates give an index from 0 to 2.
  BallManager* target = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  engine::Ref<BallManager> self = piece, eaten = target;
  HPBall* hp = HpOf(piece);
  // The cell is copied because the eaten piece may no longer exist when the timer needs it.
  const int tx = target->GridX, tz = target->GridZ;
  engine::Vector3 targetPos = target->transform().position();

  // The label flies on its own; the look-alike grows over the eaten piece.
  if (hp->labelHolder) hp->labelHolder->transform().SetParent(nullptr, true);
  engine::GameObject* image = ImageOf(piece);
  engine::Vector3 imagePos = image->transform().position();
  engine::Ref<engine::GameObject> clone =
      Copy(image, {targetPos.x + kCloneOffsetX, imagePos.y, targetPos.z + kCloneOffsetZ});
  if (clone) clone->transform().SetLocalScale(engine::Vector3::Zero());

  engine::Ref<BallManager> fresh = SpawnBallofTheSameColor(piece);
  if (fresh) fresh->transform().SetLocalScale(engine::Vector3::Zero());
  // The grid holds the paint ball in the eaten cell at once (a later paint ball of this step
  // finds it there); the eaten piece is no longer the board's.
  GB->BallMgrsArr().Place(tx, tz, piece);
  // Without a replacement, the old cell would still hold the paint ball, which would then stand in
  // two cells.
  if (!fresh) GB->BallMgrsArr().Take(piece->GridX, piece->GridZ);
  GB->Blast()->TakeOffBoard(target);

  engine::Color freshTint = fresh ? fresh->GetBallColor() : piece->GetBallColor();
  engine::Scheduler::After(kEffectDelay, [this, targetPos, freshTint] { PlayEffect(targetPos, freshTint, kEffectLife); },
                           this);

  engine::Vector3 a = imagePos + engine::Vector3{0, 0.1f, 0};
  engine::Vector3 b = clone ? clone->transform().position() : targetPos;
  bool alongZ = tx == piece->GridX;
  // The middle point lies halfway along the axis of the move, at the start's height: going from z
  // 2 to z 3 it has z 2.5 and the start's x.
  engine::Vector3 m = alongZ ? engine::Vector3{a.x, a.y, (a.z + b.z) / 2} : engine::Vector3{(a.x + b.x) / 2, a.y, a.z};
  if (hp->labelHolder) {
    engine::Vector3 bend{engine::Random::Range(-0.2f, 0.2f), 0, engine::Random::Range(-0.2f, 0.2f)};
    engine::Transform& holder = hp->labelHolder->transform();
    holder.SetPosition(a);
    engine::Tweens::Path(holder, {a, m + bend, b}, static_cast<float>(kEatTime));
  }
  FlyParticles(a, m, b, alongZ, fresh ? fresh.Get() : piece);
  if (clone) engine::Tweens::Scale(clone->transform(), kCloneScale, static_cast<float>(kEatTime));
  if (fresh) engine::Tweens::Scale(fresh->transform(), 1.f, static_cast<float>(kEatTime));
  engine::Tweens::Scale(piece->transform(), 0.f, static_cast<float>(kEatTime));

  // The move completes after kEatTime whatever happened meanwhile (a hit on the paint ball
  // stops its tweens): the eaten piece and the look-alike always go.
  engine::Scheduler::After(kEatTime, [this, self, eaten, clone, tx, tz] {
    if (self && GB) {
      BallManager* p = self.Get();
      if (HPBall* h = p->GetComponent<HPBall>()) h->ReturnLabel();
      // Eating is worth one point whatever was eaten: 4 becomes 5.
      p->ChangeValueAmount(p->ballValueAmount + 1);
      if (HPBall* h = p->GetComponent<HPBall>(); h && h->labelHolder) {
        engine::Tweens::PunchScale(h->labelHolder->transform(), {0.5f, 0.5f, 0.5f}, 0.3f, 1, 1.f);
      }
      // The tweens are stopped before the pose is set; a shrink still running could overwrite the
      // full scale.
      engine::Tweens::Kill(&p->transform());
      if (engine::GameObject* cell = GB->BallContainersArr().Get(tx, tz).Get()) p->transform().SetParent(&cell->transform(), false);
      p->transform().SetLocalPosition(engine::Vector3::Zero());
      p->transform().SetLocalScale(engine::Vector3::One());
      // From here the piece's own coordinates agree again with the grid, which has held it in this
      // cell since the move began.
      p->SetGridPos(tx, tz);
      p->gameObject()->SetName(GameBoardManager::GetBallName(tx, tz));
    } else if (HPBall* h = self ? self->GetComponent<HPBall>() : nullptr; h && h->labelHolder) {
      engine::Objects::Destroy(h->labelHolder.Get());
    }
    if (eaten) {
      engine::Tweens::Kill(&eaten->transform());
      BoardGoals* goals = BoardGoals::Current();
      // An eaten pearl is reported to the goals as gone from the board; other kinds are destroyed
      // here without a report.
      if (eaten->CurBallType == PlayerType::Pearl && goals) goals->LeftBoard(PlayerType::Pearl);
      engine::Objects::Destroy(eaten->gameObject());
    }
    GameBoardLayers* layers = GB ? GB->GBLayer() : nullptr;
    ContainerGrid* cell = GB ? GB->ContainerGrids().Get(tx, tz).Get() : nullptr;
    // The eaten cell's cloud goes even if the paint ball was destroyed during the move.
    if (cell && cell->cloud && layers && layers->Element<GB_Cloud>()) layers->Element<GB_Cloud>()->Vanish(cell);
    if (clone) engine::Objects::Destroy(clone.Get());
    // Raised last, when grid, coordinates and points agree, so that whatever waits for the phase
    // finds the move finished.
    SetPhaseDone(0, true);
  }, this);
  return true;
}

void GB_HpBall::FlyParticles(engine::Vector3 from, engine::Vector3 middle, engine::Vector3 to, bool alongZ,
                             const BallManager* look) {
  engine::SpriteRenderer* dot = BoardArt::Of(attackParticle.Get());
  if (!dot || !look) return;
  // The template itself is dressed before the loop, so all its copies carry the look and colour.
  dot->SetSprite(look->GetSprite());
  dot->SetColor(look->GetBallColor());
  for (int i = 0; i < kParticles; ++i) {
    engine::GameObject* particle = Copy(attackParticle.Get(), from);
    if (!particle) return;
    // The particles start from 0 to 0.88 s. Each grows for 0.35 s and shrinks for 0.25 s, so the
    // last is gone at about 1.48 s, after the move has completed.
    float delay = kParticleStep * static_cast<float>(i);
    float side = engine::Random::Range(-0.3f, 0.3f);
    // The bend is at right angles to the move, so the particles fan out sideways by up to 0.3.
    engine::Vector3 bend = alongZ ? engine::Vector3{side, 0, 0} : engine::Vector3{0, 0, side};
    engine::Transform& t = particle->transform();
    t.SetLocalScale(engine::Vector3::Zero());
    float size = engine::Random::Range(0.03f, 0.05f);
    engine::Ref<engine::GameObject> ref = particle;
    engine::Tweens::Scale(t, size, 0.35f)->SetDelay(delay)->OnComplete([ref] {
      if (!ref) return;
      engine::Tweens::Scale(ref->transform(), 0.f, 0.25f)->OnComplete([ref] {
        if (ref) engine::Objects::Destroy(ref.Get());
      });
    });
    engine::Tweens::Path(t, {from, middle + bend, to}, 0.5f)->SetDelay(delay);
    // Gone in any case once its flight is long over.
    engine::Objects::Destroy(particle, static_cast<double>(delay) + 1.0);
  }
}

void GB_HpBall::testAttack() {
  // Goes straight to the attack, past the gotHit check and the once per scan rule of AttackAll.
  if (testball) AttackNaighbourBall(testball.Get());
}
