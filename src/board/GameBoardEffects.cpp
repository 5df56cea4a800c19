/*
 * Drives what the player sees, hears and feels while a link is drawn and blown up: marker looks,
 * vibration, the two-sided chain meter, rising burst sounds, stars, praise words and pieces flying
 * to goals. Awake finds the shared object references and fills in missing particle templates, and
 * Start then picks the marker looks. The chain meter reads the link held by the blast handler, and
 * the burst sounds work from a copy of its positions, which has to be taken before the first
 * sound. Stars, words and flying pieces are handed to the callbacks of BoardReports, with running
 * counts kept here for some of them.
 */
#include "board/GameBoardEffects.h"
#include "board/GameBoardBlast.h"

#include <algorithm>

#include "board/BallManager.h"
#include "board/BoardGoals.h"
#include "board/BoardTime.h"
#include "board/CameraSetup.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "board/RefGOManager.h"
#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
#include "core/UtilsVesta.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/Camera.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "board/BoardReports.h"
#include "board/TouchMarkersManager.h"

namespace {
// A hidden particle template with its label, for scenes that bring none.
engine::GameObject* HiddenParticle(engine::GameObject* parent, const char* name, engine::Ref<engine::Text>& text) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  // The template stays inactive itself; only its clones are switched on, in CloneParticle.
  go->SetActive(false);
  text = engine::GameObject::Create("Text", go)->AddComponent<engine::Text>();
  return go;
}

// Switches the image's parent object rather than the image, so whatever else hangs under that
// parent appears and disappears with it.
void ShowParent(engine::Image* image, bool on) {
  if (!image) return;
  engine::Transform* parent = image->transform().parent();
  if (parent) parent->gameObject()->SetActive(on);
}
}  // namespace

GameBoardEffects::GameBoardEffects(GameBoardManager& board) : GB(&board) {}

void GameBoardEffects::Awake() {
  if (!RGOM) RGOM = RefGOManager::Instance();
  // The label reference is replaced together with the template, so the text written before cloning
  // belongs to the object being cloned.
  if (!RocketParticle) RocketParticle = HiddenParticle(gameObject(), "RocketParticle", RocketParticleText);
  if (!GreenBallParticle) GreenBallParticle = HiddenParticle(gameObject(), "GreenBallParticle", GreenBallParticleText);
  if (!SquareFeverParticle) {
    engine::GameObject* go = HiddenParticle(gameObject(), "SquareFeverParticle", SquareFeverParticleText);
    SquareFeverParticle = go->AddComponent<engine::Image>();
  }
}

void GameBoardEffects::Start() {
  CheckAndApplyDarkMode();
  // Runs last on purpose of order: both calls write the same two marker templates, so after Start
  // the coloured ones are in force, while the background chosen by the dark mode check remains.
  CheckAndApplyColoredLink();
}

// ---------------------------------------------------------------- markers

void GameBoardEffects::UseMarkers(const std::string& ball, const std::string& link) {
  // Both names are only stored here. Markers already on screen keep their look until they are
  // cleared.
  if (!RGOM) return;
  RGOM->TouchBallMarkerPrefab = ball;
  RGOM->TouchLinkMarkerPrefab = link;
}

void GameBoardEffects::ClearDrawnMarkers() {
  if (TouchMarkersManager* markers = RGOM ? RGOM->TouchMarkersMgr.Get() : nullptr) markers->ClearMarkers();
}

engine::Camera* GameBoardEffects::BoardCamera() {
  // The board's camera is wired after the handlers are made.
  if (!MainCamera && GB) MainCamera = GB->MainCamera();
  // Null when no camera is wired or the object has no camera component, so callers test the
  // result.
  return MainCamera ? MainCamera->GetComponent<engine::Camera>() : nullptr;
}

bool GameBoardEffects::IsDarkMode() { return engine::Prefs::GetInt("DARKMODE_ON", 0) == 1; }

void GameBoardEffects::CheckAndApplyDarkMode() {
  // Fetched before the branch because the call also fills MainCamera, which the light branch reads
  // directly for its CameraSetup.
  engine::Camera* camera = BoardCamera();
  if (IsDarkMode()) {
    UseMarkers(DarkBallMarker, DarkLinkMarker);
    if (camera) camera->backgroundColor = kDarkBackground;
  } else {
    UseMarkers(DefaultBallMarker, DefaultLinkMarker);
    if (camera) camera->backgroundColor = engine::Color::White();
    // Comes after white is set, so white is what remains when the camera carries no CameraSetup.
    if (CameraSetup* setup = MainCamera ? MainCamera->GetComponent<CameraSetup>() : nullptr) setup->LoadBGColor();
  }
  // Drawn markers were made from the previous templates, so they are dropped in either mode.
  ClearDrawnMarkers();
}

void GameBoardEffects::CheckAndApplyColoredLink() { UseMarkers(ColoredBallMarker, ColoredLinkMarker); }

void GameBoardEffects::ChangeColorForMakrers(BallManager* piece, bool start) {
  if (!piece) return;
  // Markers drawn from now on take the piece's link colour; those on screen stay while the finger
  // is down.
  if (start) {
    MarkerColor = piece->link_Color;
    // Markers are coloured when made: a link of a new colour draws fresh ones.
    if (TouchMarkersManager* markers = RGOM ? RGOM->TouchMarkersMgr.Get() : nullptr) {
      // Clearing only on a real change keeps the markers of the current link when its colour is
      // applied again.
      if (!(markers->MarkerColor == MarkerColor)) {
        markers->MarkerColor = MarkerColor;
        markers->ClearMarkers();
      }
    }
  }
  // This switch governs the splash alone; the marker colour above is updated whether or not it is
  // on.
  if (!ABTestManager::DotsConfig.Enable) return;
  if (FXManager* fx = FXManager::Instance()) fx->SplashSmaller(piece->transform().position(), piece->GetBallColor());
}

void GameBoardEffects::PlayBallTouchedEffects(int selectedBalls) {
  // Eight linked pieces still give the soft tap; the ninth brings the medium one.
  UtilsVibrate::Vibrate(selectedBalls < 9 ? HapticTypes::SoftImpact : HapticTypes::MediumImpact);
}

// ---------------------------------------------------------------- chain meter

engine::Image* GameBoardEffects::MeterImage(bool left) const {
  // Either half may be missing, and callers skip a null one, so the meter can work with a single
  // side.
  if (!RGOM) return nullptr;
  engine::GameObject* go = left ? RGOM->pLoadintL.Get() : RGOM->pLoadintR.Get();
  return go ? go->GetComponent<engine::Image>() : nullptr;
}

void GameBoardEffects::SetChainColor(engine::Color colour) {
  for (bool left : {true, false}) {
    if (engine::Image* image = MeterImage(left)) image->SetColor(colour);
  }
}

// Fills both halves and returns whether the chain counts as ready. With force the percentage is
// ignored and the fill goes to kLoopFill.
bool GameBoardEffects::ChainEffect(float percentage, bool force) {
  float v = force ? kLoopFill : percentage / kFillDivisor;
  for (bool left : {true, false}) {
    engine::Image* image = MeterImage(left);
    if (!image) continue;
    ShowParent(image, true);
    TweenFill(image, v);
  }
  const GamePlayConfig& config = ABTestManager::GamePlayConfig;
  // In this mode readiness depends on the number of linked pieces, not on the fill: a forced fill
  // with fewer than RocketTrigger pieces still resets the meter and returns false. The fill only
  // shapes the look, for example v = 0.3 gives a visibility of 0.75.
  if (config.StarsRocket) {
    int selected = GB ? GB->Blast()->Link().selectedBalls : 0;
    if (selected < config.RocketTrigger) {
      ResetMeter();
      return false;
    }
    // From 15, not 0.15: the time scale stays at its end value.
    ShowReady(std::clamp(UtilsVesta::Remap(v, 15, 0.45f, 0, -5), -5.f, 0.f),
              std::clamp(UtilsVesta::Remap(v, 0.15f, 0.45f, 1, 0.5f), 0.5f, 1.f), 75);
    return true;
  }
  // Exactly 0.35 is not ready yet. Above it both ramps are past their end, so the clamps hand over
  // -5 and 0.5.
  if (v > 0.35f) {
    ShowReady(std::clamp(UtilsVesta::Remap(v, 0.27f, 0.35f, 0, -5), -5.f, 0.f),
              std::clamp(UtilsVesta::Remap(v, 0.27f, 0.35f, 1, 0.5f), 0.5f, 1.f), 15);
    return true;
  }
  if (FXManager* fx = FXManager::Instance()) fx->StopChainReadyVFX();
  ResetMeter();
  return false;
}

// Puts back time scale and visibility only; the scale keeps the value of the last ShowReady.
void GameBoardEffects::ResetMeter() { PLoadIntMat(0, 1); }

void GameBoardEffects::ShowReady(float timeScale, float visibility, float scale) {
  ChainMaterial.SetFloat(pLoadShaderTimeScaleProperty, timeScale);
  ChainMaterial.SetFloat(pLoadShaderVisibilityProperty, visibility);
  ChainMaterial.SetFloat(pLoadShaderScaleProperty, scale);
}

// The start value is read from the image, so a new fill continues from what is shown. Both
// callbacks hold a reference and test it, because the image may be gone before the tween ends.
engine::TweenHandle GameBoardEffects::TweenFill(engine::Image* image, float to) {
  engine::Ref<engine::Image> ref = image;
  return engine::Tweens::To([ref] { return ref ? ref->fillAmount() : 0.f; },
                            [ref](float f) {
                              if (ref) ref->SetFillAmount(f);
                            },
                            to, kMeterTime)
      ->SetTarget(image->gameObject());
}

void GameBoardEffects::PLoadIntMat(float timescale, float visibility) {
  ChainMaterial.SetFloat(pLoadShaderTimeScaleProperty, timescale);
  ChainMaterial.SetFloat(pLoadShaderVisibilityProperty, visibility);
}

void GameBoardEffects::RemoveChain() {
  for (bool left : {true, false}) {
    engine::Image* image = MeterImage(left);
    if (!image) continue;
    engine::Ref<engine::Image> ref = image;
    // The parent is hidden only once the fill has run down to zero, so the draining stays visible.
    // ChainEffect shows it again.
    TweenFill(image, 0)->OnComplete([ref] {
      if (ref) ShowParent(ref.Get(), false);
    });
  }
}

// ---------------------------------------------------------------- burst sounds

void GameBoardEffects::FirstBurst() {
  // Restarts the pitch and copies the positions, since the linked pieces may be removed while the
  // sounds are still playing. GB must be set.
  BurstPitchLevel = 1;
  BurstBallsPositions.clear();
  for (const engine::Ref<BallManager>& piece : GB->Blast()->Link().TouchedBallMgrsList) {
    if (piece) BurstBallsPositions.push_back(piece->transform().position());
  }
}

void GameBoardEffects::PlayBurstEvent() {
  if (BurstBallsPositions.empty()) return;
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) {
    // Sounds run from the last linked piece back to the first while the pitch climbs. With pieces
    // A, B, C the calls give C at level 1, B at 2, A at 3, and a fourth call does nothing.
    audio->PlayBurstEvent(BurstPitchLevel, BurstBallsPositions.back());
  }
  // Position and pitch advance even without an audio manager, so the sequence stays in step with
  // the calls.
  BurstBallsPositions.pop_back();
  BurstPitchLevel += 1;
}

void GameBoardEffects::PlayBurstEvent(float delay) {
  // Position and pitch are taken when the delay ends, so the order of firing, not of scheduling,
  // decides them.
  engine::Scheduler::After(ExactSeconds(delay), [this] { PlayBurstEvent(); }, this);
}

// ---------------------------------------------------------------- stars and words

void GameBoardEffects::StopStarPulse() {
  // An empty handle means no pulse was started, so repeated calls for short links do not start the
  // scale tween again.
  if (!starEff) return;
  if (starEff->IsActive()) starEff->Kill();
  starEff.reset();
  // The pulse can be stopped at any size, so the icon is eased back to 1 rather than left as it
  // is.
  if (StarIcon) engine::Tweens::Scale(StarIcon->transform(), 1.f, 0.5f);
}

void GameBoardEffects::AnimStar(int selectedBalls) {
  if (selectedBalls < 5) {
    StopStarPulse();
    return;
  }
  // A growing link calls this again and again; a running pulse is left alone instead of restarting
  // from its first beat.
  if (starEff && starEff->IsActive()) return;
  if (!StarIcon) return;
  starEff = engine::Tweens::Scale(StarIcon->transform(), 1.15f, 0.5f)
                ->SetLoops(-1, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::InOutFlash);
}

void GameBoardEffects::KillStarAnim() { StopStarPulse(); }

void GameBoardEffects::AddNewLive(engine::Vector3 position, int value) {
  // The total rises by the whole value at once, while the stars are reported one by one.
  starsAdded += value;
  for (int i = 0; i < value; ++i) BoardReports::Current().starFlies(position);
}

// Links of 5 or 6 pieces earn one star, 7 or more earn two, the second offset by half a cell so
// that they do not overlap. Shorter links earn none.
void GameBoardEffects::AddStar(int selectedBalls, float timerBlast, engine::Transform* lastPos) {
  if (selectedBalls < 5 || !lastPos) return;
  engine::Ref<engine::GameObject> last = lastPos->gameObject();
  auto star = [this, last](engine::Vector3 offset) {
    // The position is read when the star is due, just before the blast, and no star is counted if
    // the object has gone by then.
    if (last) AddNewLive(last->transform().position() + offset, 1);
  };
  if (selectedBalls <= 6) {
    engine::Scheduler::After(ExactSeconds(timerBlast - 0.01f), [star] { star({}); }, this);
    return;
  }
  engine::Scheduler::After(ExactSeconds(timerBlast - 0.05f), [star] { star({}); }, this);
  engine::Scheduler::After(ExactSeconds(timerBlast - 0.01f), [star] { star({-0.5f, 0, -0.5f}); }, this);
}

std::string GameBoardEffects::PraiseKey(int selectedBalls) {
  switch (selectedBalls) {
    case 5: return "Nice";
    case 6: return "Wow";
    case 7: return "Amazing";
    case 8: return "Superb";
    // Links below 5 or above 8 get no word, and AddInGameLabels reports nothing for an empty key.
    default: return {};
  }
}

void GameBoardEffects::AddInGameLabels(int selectedBalls) {
  std::string key = PraiseKey(selectedBalls);
  if (key.empty()) return;
  BoardReports::Current().praise(key);
}

// ---------------------------------------------------------------- doobers

bool GameBoardEffects::CheckIfLevelGoalIsComplete(PlayerType kind) const {
  const BoardGoals* goals = BoardGoals::Current();
  const PieceKind& facts = PieceKindTable::FactsOf(kind);
  // A kind that has no goal to fly to counts as complete, as does a board without goals, so
  // AddDoobers sends nothing to a goal for it.
  if (!goals || !facts.dooberToGoal || !facts.goal) return true;
  return goals->Open(*facts.goal) < 0;
}

void GameBoardEffects::AddDoobers(PlayerType kind, BallManager* piece) {
  // Pearls fly to their goal by their own effect.
  if (!piece || PieceKindTable::FactsOf(kind).fliesOwnCollectible) return;
  const BoardGoals* goals = BoardGoals::Current();
  const BoardReports& session = BoardReports::Current();
  if (!CheckIfLevelGoalIsComplete(kind)) {
    doobersToGoal += 1;
    session.dooberFlies(piece, kind, false);
  }
  // Checked apart from the piece's own goal: one piece can satisfy both, and is then counted and
  // reported twice, with the last argument telling the two flights apart.
  if (goals && goals->Open(GoalId::Any_Balls) >= 0) {
    doobersToAny += 1;
    session.dooberFlies(piece, kind, true);
  }
}

void GameBoardEffects::FlyToGoalSlot(PlayerType kind, engine::Vector3 worldPosition) {
  iconsToGoal += 1;
  BoardReports::Current().iconFlies(PieceKindTable::FactsOf(kind).goalIcon, worldPosition);
}

// ---------------------------------------------------------------- event particles

engine::GameObject* GameBoardEffects::CloneParticle(engine::GameObject* particle, engine::Text* text,
                                                    engine::Vector3 position, int value) {
  if (!particle) return nullptr;
  // Written on the template before cloning, so the clone is created with its label already in
  // place.
  if (text) text->SetText("+" + std::to_string(value));
  engine::Transform* parent = particle->transform().parent();
  engine::GameObject* clone = engine::Objects::Clone(particle, parent ? parent->gameObject() : nullptr);
  if (!clone) return nullptr;
  engine::Camera* camera = BoardCamera();
  // The board position is converted to screen coordinates while the clone is still inactive, so it
  // first appears in the right place. Without a camera it keeps the position cloning gave it.
  if (camera) clone->transform().SetPosition(camera->WorldToScreenPoint(position));
  clone->SetActive(true);
  // Each clone lives for one second; the returned pointer must not be kept beyond that.
  engine::Objects::Destroy(clone, 1.0);
  return clone;
}

engine::GameObject* GameBoardEffects::CreateRocketParticle(engine::Vector3 position, int value) {
  return CloneParticle(RocketParticle.Get(), RocketParticleText.Get(), position, value);
}

engine::GameObject* GameBoardEffects::CreateGreenBallParticle(engine::Vector3 position, int value) {
  return CloneParticle(GreenBallParticle.Get(), GreenBallParticleText.Get(), position, value);
}

engine::GameObject* GameBoardEffects::CreateSquareFeverParticle(engine::Vector3 position, int value,
                                                                int imageIndex) {
  engine::Image* image = SquareFeverParticle.Get();
  if (!image) return nullptr;
  // The sprite is set on the template itself, so an index out of range reuses the one chosen last.
  if (imageIndex >= 0 && imageIndex < static_cast<int>(SquareFeverParticleSprites.size())) {
    image->SetSprite(SquareFeverParticleSprites[static_cast<size_t>(imageIndex)]);
  }
  return CloneParticle(image->gameObject(), SquareFeverParticleText.Get(), position, value);
}
