/*
 * Builds a vertical strip of level stages on the home page around the player's current level and
 * plays the result of the last level on it. BuildInMenu creates the widgets, then Start either
 * removes the strip or runs OnEnable, which clears the old stages and calls Build. CreateStage
 * reads the saved win and tries marks while it places each stage, so Build clears the win mark
 * only after its loop. AfterBuild then scrolls to the current stage. Scroll, badge and pop-up take
 * turns through MenuSequence, and each step has to give its turn back when it ends or cannot run.
 */
#include "meta/panels/NewSagaMap.h"

#include <string>

#include "core/Nimbrel.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/competitive/EpisodeRaceUtils.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "meta/panels/SagaStage.h"

namespace {

using W = MenuWidgets;
constexpr engine::Vector2 kViewSize{460, 1000};
constexpr float kStageWidth = 440;
constexpr float kEarlyPadding = 400;  // room under the first levels
// While the player is on level 1 to 5 the whole strip is lifted by the 400 padding; from level 6
// the padding is 0.
constexpr int kEarlyLevels = 5;
constexpr int kScrollFromEnd = 4;  // levels 1 to 3 show the strip's start
// A normalized scroll position, where 0 is the strip's bottom and 1 its top, so -50 lies far past
// the bottom end.
constexpr float kFarBelowEnd = -50;
// Offsets for ContentYFor; a larger one puts the content lower. Going from 701 to 1101 slides the
// strip down by 400, and 901 rests halfway between.
constexpr float kShownAt = 701, kScrolledTo = 1101, kAnimatedAt = 901;
constexpr double kBuildDelay = 0.01;
constexpr float kFillDelay = 1, kFillTime = 1.4f;
// Seconds counted from the build. After a win the passed stage fills from 1 to 2.4, the current
// mark appears at 1.4, the next mark goes at 1.9, and the confetti runs from 1.6 to 3.6.
constexpr double kMarkDelay = 1.4, kNextHidden = 0.5, kConfettiAt = 1.6, kConfettiFor = 2;
constexpr engine::Color kGreyLabel{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kLoseScene = "LoseScene";
constexpr const char* kGameWon = "GameWon";
constexpr const char* kDidShowFirstTry = "DidShowFirstTryScene";

}  // namespace

void NewSagaMap::BuildInMenu(const MenuEvents::Places& places) {
  if (!places.canvas || !places.menu) return;
  // On the home page, under its buttons and under every pop-up of the menu.
  engine::Transform* home = places.menu->LeftHud ? places.menu->LeftHud->transform().parent() : nullptr;
  engine::GameObject* root = W::Box("NewSagaMap", home ? home->gameObject() : places.canvas, kViewSize, {0, 40});
  root->transform().SetAsFirstSibling();
  auto* strip = root->AddComponent<NewSagaMap>();
  root->AddComponent<engine::RectMask2D>();
  strip->scrollView = root->AddComponent<engine::ScrollRect>();
  strip->scrollView->SetHorizontal(false);
  strip->scrollView->SetKeepsOutsidePositions(true);  // the first levels show the strip beyond its end
  // One span for each stage from kStagesBefore below the current level to kStagesAfter above it,
  // plus the current one. CreateStage computes the same height to find the bottom edge, so the two
  // must change together.
  const float height = kStageSpan * (kStagesBefore + kStagesAfter + 1);
  strip->scrollContent = W::Box("Content", root, {kStageWidth, height});
  engine::RectTransform* content = W::Pin(strip->scrollContent.Get(), {0.5f, 1}, {0, 0});
  // Anchor and pivot both sit at the top edge, so the content's anchored y measures how far its
  // top is from the top of the view. ContentYFor counts on this.
  content->SetPivot({0.5f, 1});
  strip->scrollView->SetContent(content);
  strip->anchTopMid = W::Box("AnchTopMid", places.canvas, {10, 10});
  W::Pin(strip->anchTopMid.Get(), {0.5f, 1}, {0, -200});
  // The pop-up hangs on the canvas, not under the strip, so destroying the strip does not remove
  // it. The button holds a Ref and checks it, because the strip may be gone when it is pressed.
  strip->FirstTryPop = W::Popup("FirstTryPop", places.canvas, "First try!", "You won the level at the first try.", "OK",
                                [self = engine::Ref<NewSagaMap>(strip)] {
                                  if (self) self->CloseFirstTryPop();
                                });
  strip->FirstTryConfi = W::Box("FirstTryConfi", places.canvas, {10, 10});
  strip->FirstTryConfi->SetActive(false);
}

// Returns true only when a showing pop-up was closed. One that still waits for its turn is left
// alone, since giving back a turn it does not hold would upset the queue.
bool NewSagaMap::Dismiss() {
  NewSagaMap* strip = Instance();
  if (!strip || !strip->FirstTryPop || !strip->FirstTryPop->activeSelf()) return false;
  strip->FirstTryPop->SetActive(false);
  strip->CloseFirstTryPop();
  return true;
}

void NewSagaMap::Start() {
  started_ = true;
  MenuManager* menu = MenuManager::Instance();
  if (!menu || !menu->isMetaOnboarding) {
    // The pop-up is a child of the canvas and has to be destroyed separately from the strip's own
    // object.
    if (FirstTryPop) engine::Objects::Destroy(FirstTryPop.Get());
    engine::Objects::Destroy(gameObject());
    return;
  }
  // The first enable returned early because started_ was still false, so the first build is made
  // here.
  OnEnable();
}

void NewSagaMap::OnEnable() {
  // The menu's onboarding flag is known from the menu's own enable on: build at the start.
  if (!started_) return;
  // A missing mark reads as 0 and counts as a win; only a stored 1 means the last level was lost.
  didWin = engine::Prefs::GetInt(kLoseScene, 0) != 1;
  // With a GameMenuManager present, every enable rebuilds the strip. Without one, the strip is
  // built once and later enables leave it as it is.
  if (GameMenuManager::Instance()) {
    didLoad = false;
  } else if (didLoad) {
    return;
  }
  didLoad = true;
  if (scrollContent) {
    // Walks from the last child down, so the remaining indexes stay valid even if a child leaves
    // the list at once.
    for (int i = scrollContent->transform().childCount() - 1; i >= 0; --i) {
      engine::Objects::Destroy(scrollContent->transform().GetChild(i)->gameObject());
    }
  }
  Nimbrel::HideBanner();
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  // The saved Level counts from 0 and stage numbers from 1: a saved 11 makes stage 12 the current
  // one and stage 11 the one just passed. Without game data the strip starts at level 1.
  levelNumber = (game ? game->Level : 0) + 1;
  // Must be emptied before Build, because CreateStage takes each stage's place from the list's
  // size.
  Stages.clear();
  Build();
}

void NewSagaMap::Build() {
  bottomPadding = levelNumber <= kEarlyLevels ? kEarlyPadding : 0;
  for (int i = -kStagesBefore; i <= kStagesAfter; ++i) CreateStage(levelNumber + i);
  // Cleared after the loop because CreateStage reads it for the badge, the pop-up and the
  // confetti. Clearing it earlier would drop them; leaving it set would replay them at the next
  // rebuild.
  engine::Prefs::SetInt(kGameWon, 0);
  if (scrollView) scrollView->SetVerticalNormalizedPosition(1);
  engine::Scheduler::After(kBuildDelay, [this] { AfterBuild(); }, this);
}

void NewSagaMap::AfterBuild() {
  if (ABTestManager::EpisodeRaceConfig.EpisodeRace) UpdateRaceFlags();
  // Levels 1 to 3 do not use the queued scroll. Level 3 goes to the strip's bottom at once, while
  // levels 1 and 2 wait another 0.01 s and go far past it.
  if (levelNumber < kScrollFromEnd) {
    if (levelNumber == 3) {
      if (scrollView) scrollView->SetVerticalNormalizedPosition(0);
      return;
    }
    engine::Scheduler::After(kBuildDelay, [this] {
      if (scrollView) scrollView->SetVerticalNormalizedPosition(kFarBelowEnd);
    }, this);
    return;
  }
  if (!currentStage || !scrollContent) return;
  engine::RectTransform* content = engine::RectTransform::Of(scrollContent.Get());
  // Puts the current stage at the starting offset straight away, so the queued scroll below has a
  // distance to cover when its turn comes.
  content->SetAnchoredPosition({content->anchoredPosition().x, ContentYFor(*currentStage, kShownAt)});
  // After a loss the same tween runs with no duration, so the strip jumps to its place and the
  // completion still gives the turn back.
  const float duration = didWin ? 1.f : 0.f;
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) return;
  queue->AddSequenceEff(MenuSequence::Action::Closure([this, duration] {
    engine::RectTransform* rect = engine::RectTransform::Of(scrollContent.Get());
    // If the current stage is gone by now, the target is the present position: nothing moves, but
    // the tween still completes and frees the turn.
    const float to = currentStage ? ContentYFor(*currentStage, kScrolledTo) : rect->anchoredPosition().y;
    engine::Ref<engine::RectTransform> moving = rect;
    engine::Tweens::To([moving] { return moving ? moving->anchoredPosition().y : 0.f; },
                       [moving](float y) {
                         if (moving) moving->SetAnchoredPosition({moving->anchoredPosition().x, y});
                       },
                       to, duration)
        ->SetTarget(scrollContent.Get())
        ->OnComplete([] {
          if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequenceEff();
        });
  }, this));
}

// Gives the content's anchored y that brings a stage to the given offset, cancelling the stage's
// own y. A stage at y -100 with offset 701 gives -701 + 100 = -601.
float NewSagaMap::ContentYFor(const SagaStage& stage, float offset) const {
  return -offset - engine::RectTransform::Of(stage.gameObject())->anchoredPosition().y;
}

// Returns whether the level is hard or super hard, even if the stage has no art to switch on. The
// hard test comes first, so a level matching both would show the hard art.
bool NewSagaMap::AddHardArtToStage(int stageN, SagaStage& item) {
  const CreatRandomLevel* levels = CreatRandomLevel::Instance();
  if (!levels) return false;
  if (levels->IsHardLevel(stageN)) {
    if (item.hard) item.hard->SetActive(true);
    engine::Log::Info("Saga Level " + std::to_string(stageN) + "is hard");
    return true;
  }
  if (levels->IsSHardLevel(stageN)) {
    if (item.superHard) item.superHard->SetActive(true);
    engine::Log::Info("Saga Level " + std::to_string(stageN) + "is Super hard");
    return true;
  }
  return false;
}

void NewSagaMap::CreateStage(int n) {
  if (!scrollContent) return;
  SagaStage* stage = SagaStage::Create(scrollContent.Get(), kStageWidth, kStageSpan);
  // Levels climb from the strip's bottom.
  const int k = static_cast<int>(Stages.size());
  const float height = kStageSpan * (kStagesBefore + kStagesAfter + 1);
  // Stage k sits half a span above the bottom of its slot: the first is at 0.5 spans from the
  // content's lower edge, the next at 1.5, all raised by the padding.
  engine::RectTransform::Of(stage->gameObject())
      ->SetAnchoredPosition({0, -height / 2 + bottomPadding + kStageSpan * (static_cast<float>(k) + 0.5f)});
  stage->StageNumber = n;
  AddHardArtToStage(n, *stage);
  if (stage->label) stage->label->SetText(std::to_string(n));
  // Numbers below 1 come up near the start of the game. Their stages are hidden but still created
  // and listed, so the stages above keep their places.
  if (n <= 0) stage->gameObject()->SetActive(false);
  if (n > levelNumber && stage->label) stage->label->SetColor(kGreyLabel);
  // Every tenth level carries a gift: on level 20 it is still closed, and from level 21 on stage
  // 20 shows it open.
  if (n % 10 == 0) {
    if (stage->giftOpen) stage->giftOpen->SetActive(n < levelNumber);
    if (stage->gift) stage->gift->SetActive(n >= levelNumber);
  }
  // Exactly one recorded try counts; a level without a record reads 0 and gets no badge.
  const bool firstTry = engine::Prefs::GetInt(std::string(GameStateManager::kLevelTries) + std::to_string(n), 0) == 1;
  if (n < levelNumber) {
    if (stage->next) stage->next->SetActive(false);
    if (stage->passed) stage->passed->SetActive(true);
    if (levelNumber > kFirstTryLevel && firstTry && stage->firstTry) stage->firstTry->SetActive(true);
    // The stage just below the current level is the one the player last passed, so it alone
    // animates its fill after a win; older ones are full at once.
    if (n == levelNumber - 1) {
      if (didWin) {
        engine::Ref<SagaStage> filling = stage;
        engine::Tweens::Float(0, 1, kFillTime, [filling](float v) {
          if (filling) filling->SetLoading(v);
        })->SetDelay(kFillDelay)->SetTarget(stage->gameObject());
      } else {
        stage->SetLoading(1);
      }
      if (levelNumber > kFirstTryLevel && engine::Prefs::GetInt(kGameWon, 0) == 1 && firstTry) {
        MenuSequence* queue = MenuSequence::Instance();
        if (engine::Prefs::GetInt(kDidShowFirstTry, 0) == 0) {
          // Stored before the pop-up has shown, so it is queued at most once for this player, even
          // if it is taken away before its turn.
          engine::Prefs::SetInt(kDidShowFirstTry, 1);
          if (FirstTryPop && queue) {
            queue->AddSequence(MenuSequence::Action::Closure([this] {
              if (FirstTryPop) {
                FirstTryPop->SetActive(true);
              } else if (MenuSequence* q = MenuSequence::Instance()) {
                q->RemoveSequence();  // gone before its turn
              }
            }, this));
          }
        }
        // Hides the badge switched on above, so that it can fly in when PresentBadge gets its
        // turn.
        if (stage->firstTry) stage->firstTry->SetActive(false);
        engine::Ref<SagaStage> badge = stage;
        if (queue) {
          // The stage may be destroyed by a rebuild while this waits, so the closure keeps a Ref
          // and gives the turn back if the stage is gone.
          queue->AddSequenceEffFirst(MenuSequence::Action::Closure([this, badge] {
            if (badge) {
              PresentBadge(*badge);
            } else if (MenuSequence* q = MenuSequence::Instance()) {
              q->RemoveSequenceEff();
            }
          }, this));
        }
      }
    } else {
      stage->SetLoading(1);
    }
  } else if (n == levelNumber) {
    currentStage = stage;
    // After a loss there is no fill to wait for: the current mark comes up with no delay and the
    // next mark goes 0.5 s later.
    const double d = didWin ? kMarkDelay : 0;
    engine::Ref<SagaStage> ref = stage;
    engine::Scheduler::After(d, [ref] {
      if (ref && ref->current) ref->current->SetActive(true);
    }, this);
    engine::Scheduler::After(d + kNextHidden, [ref] {
      if (ref && ref->next) ref->next->SetActive(false);
    }, this);
    if (engine::Prefs::GetInt(kGameWon, 0) == 1 && didWin) {
      engine::Scheduler::After(kConfettiAt, [ref] {
        if (ref && ref->confi) ref->confi->SetActive(true);
      }, this);
      engine::Scheduler::After(kConfettiAt + kConfettiFor, [ref] {
        if (ref && ref->confi) engine::Objects::Destroy(ref->confi.Get());
      }, this);
    }
  }
  Stages.push_back(stage);
}

void NewSagaMap::PresentBadge(SagaStage& stage) {
  if (!didWin && FirstTryConfi) FirstTryConfi->SetActive(true);
  if (!stage.firstTry || !anchTopMid) {
    if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequenceEff();
    return;
  }
  engine::GameObject* badge = stage.firstTry.Get();
  badge->SetActive(true);
  // The resting place has to be read before the badge is moved to the anchor, as it is where the
  // flight ends.
  const engine::Vector3 home = badge->transform().localPosition();
  badge->transform().SetPosition(anchTopMid->transform().position());
  // The badge grows to double size from 0.5 to 0.75 s, holds, then from 0.95 s shrinks and flies
  // home together, landing at 1.75 s. The turn is given back on landing.
  engine::Tweens::Scale(badge->transform(), 2.f, 0.25f)->SetDelay(0.5f);
  engine::Tweens::Scale(badge->transform(), 1.f, 0.8f)->SetDelay(0.95f);
  engine::Tweens::MoveLocal(badge->transform(), home, 0.8f)
      ->SetDelay(0.95f)
      ->SetEase(engine::Ease::InCubic)
      ->OnComplete([] {
        if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequenceEff();
        UtilsVibrate::Vibrate(HapticTypes::LightImpact);
      });
}

// Scrolls to the target level, then back to the current one. With a climb of 1 s and a Delay of
// 0.5, the way back starts at 1.5 s.
void NewSagaMap::SagaMapAnimation(int TargetLevel, float Delay, float ClimbingDuration, float DescendingDuration) {
  SagaStage* target = nullptr;
  for (const auto& stage : Stages) {
    if (stage && stage->StageNumber == TargetLevel) target = stage.Get();
  }
  if (!scrollContent) return;
  // Stops whatever still scrolls the content, since two tweens would fight over the same y. This
  // happens even when the target level is not on the strip.
  engine::Tweens::Kill(scrollContent.Get());
  if (!target) return;
  engine::Ref<engine::RectTransform> moving = engine::RectTransform::Of(scrollContent.Get());
  auto tween = [moving](float to, float duration) {
    return engine::Tweens::To([moving] { return moving ? moving->anchoredPosition().y : 0.f; },
                              [moving](float y) {
                                if (moving) moving->SetAnchoredPosition({moving->anchoredPosition().x, y});
                              },
                              to, duration);
  };
  tween(ContentYFor(*target, kAnimatedAt), ClimbingDuration)->SetTarget(scrollContent.Get());
  if (!currentStage) return;
  tween(ContentYFor(*currentStage, kAnimatedAt), DescendingDuration)
      ->SetDelay(Delay + ClimbingDuration)
      ->SetEase(engine::Ease::OutSine)
      ->SetTarget(scrollContent.Get());
}

void NewSagaMap::UpdateRaceFlags() {
  const int s = EpisodeRaceUtils::OfferLevel;
  // The race counts its starting level: a start at 20 with a distance of 5 ends at 24.
  const int f = s + ABTestManager::EpisodeRaceConfig.DistanceRun - 1;
  // The ladder's manager runs while its feature is on for the player: flags hide while it does
  // not, and on the weekend.
  const VovoriVizaConfig& viza = ABTestManager::VovoriVizaConfig;
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const bool vizaActive = viza.VovoriViza && game && game->Level + 1 >= viza.FeatureStartLevel;
  TimeManager* clock = TimeManager::Instance();
  // A negative start level means no race to show. The ladder's conditions count only while its
  // config switch is on; with it off, the start level alone decides.
  const bool hidden = s < 0 || (viza.VovoriViza && (!vizaActive || (clock && clock->IsWeekend(0, 0))));
  RaceFinishLine = nullptr;
  for (const auto& stage : Stages) {
    if (!stage) continue;
    for (auto& flag : stage->EpisodeRaceStartFlags) {
      if (flag) flag->SetActive(stage->StageNumber == s && !hidden);
    }
    if (stage->EpisodeRaceEndFlag) {
      stage->EpisodeRaceEndFlag->SetActive(stage->StageNumber == f && !hidden);
      // Set for the finish stage even when its flag is hidden, and left null when that stage is
      // outside the strip.
      if (stage->StageNumber == f) RaceFinishLine = stage->EpisodeRaceEndFlag.Get();
    }
  }
}

void NewSagaMap::StopPinPopUp() {
  if (!FirstTryPop) return;
  // Has to be read before the pop-up is destroyed. A pop-up still waiting needs no call here: its
  // queued step finds the Ref empty and gives the turn back itself.
  const bool shown = FirstTryPop->activeSelf();
  engine::Objects::Destroy(FirstTryPop.Get());
  FirstTryPop = nullptr;
  // A pop-up taken away while it showed gives its place in the queue back.
  if (shown) CloseFirstTryPop();
}

void NewSagaMap::CloseFirstTryPop() {
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
}
