#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/ProcessContext.h"
#include "engine/core/Ref.h"
#include "menu/MenuEvents.h"

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace engine
class SagaStage;

// The onboarding saga strip of the menu: while the meta onboarding runs, 46 stages around the
// player's level (6 back, 39 ahead) with gifts on every tenth level, hard marks, the first-try
// badge (and its one-time pop-up), the episode race's flags and a short scroll after a win.
// Outside the onboarding it removes itself.
class NewSagaMap : public SingletonMB<NewSagaMap> {
 public:
  static constexpr int kStagesBefore = 6;
  static constexpr int kStagesAfter = 39;
  static constexpr int kFirstTryLevel = 8;  // the badge shows from the next level on
  static constexpr float kStageSpan = 200;

  engine::Ref<engine::ScrollRect> scrollView;
  engine::Ref<engine::GameObject> scrollContent, scrollItemPrefab, anchTopMid, FirstTryPop, FirstTryConfi;
  int levelNumber = 0;
  engine::Ref<SagaStage> currentStage;
  std::vector<engine::Ref<SagaStage>> Stages;
  bool didLoad = false;
  bool didWin = false;
  float bottomPadding = 0;
  // Where the race's finish flag stands; the episode race reads it for its intro.
  static inline engine::ProcessStatic<engine::GameObject*> RaceFinishLine{nullptr};

  // The menu table's row (the strip is built for the onboarding only).
  static void BuildInMenu(const MenuEvents::Places& places);
  // The saga bot's press: closes the first-try pop-up.
  static bool Dismiss();

  void SagaMapAnimation(int TargetLevel, float Delay, float ClimbingDuration, float DescendingDuration);
  void UpdateRaceFlags();
  void StopPinPopUp();
  bool AddHardArtToStage(int stageN, SagaStage& item);
  // The local y the content takes to show a stage `offset` below the view's top.
  float ContentYFor(const SagaStage& stage, float offset) const;
  void CloseFirstTryPop();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void Build();
  void CreateStage(int n);
  void AfterBuild();
  void PresentBadge(SagaStage& stage);
  bool started_ = false;
};
