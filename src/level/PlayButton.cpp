/*
 * Dresses the button once in Start for the level after the saved one, then hands over to the badge
 * step, which schedules itself again each second while double rewards run. ResetPlayButton undoes
 * the onboarding layout that Start may have applied.
 */
#include "level/PlayButton.h"

#include <string>

#include "data/EconomyManager.h"
#include "core/Localization.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RRenData.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/present/ui/Text.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"

void PlayButton::Start() {
  // A failure while drawing leaves the button as far as it got.
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  // Missing save data counts as level 0, so the button offers level 1; a saved 14 offers 15.
  const int next = (game ? game->Level : 0) + 1;
  if (PlayText) PlayText->SetText(Localization::GetTranslation("AB_EPISODE_RACE_11") + " " + std::to_string(next));
  if (const CreatRandomLevel* modes = CreatRandomLevel::Instance()) {
    const bool hard = modes->IsHardLevel(next);
    // Hard wins over super hard, so at most one of the two looks is switched on and bgNormal stays
    // for an ordinary level.
    const bool superHard = !hard && modes->IsSHardLevel(next);
    if ((hard || superHard) && bgNormal) bgNormal->SetActive(false);
    for (auto& go : hard ? Hard : superHard ? SHard : std::vector<engine::Ref<engine::GameObject>>{}) {
      if (go) go->SetActive(true);
    }
  }
  const auto* rooms = DataManager::Get<Game::Scripts::Data::RRenData>();
  if (GameMenuManager::menuHooks.metaOnboarding() && !(rooms && rooms->inLeague)) {
    if (oldEdit) oldEdit->SetActive(true);
    for (auto& go : newEdit) {
      if (go) go->SetActive(false);
    }
    // The parent is moved, not the button, so its siblings shift with it; y and z are kept.
    if (engine::Transform* parent = transform().parent()) {
      engine::Vector3 at = parent->position();
      parent->SetPosition({static_cast<float>(engine::Screen::width() / 2), at.y, at.z});
    }
  }
  Update2xRewards();
}

void PlayButton::Update2xRewards() {
  if (!X2Rewards) return;
  // A redraw asked for while the step runs replaces it: one step a second, however often asked.
  engine::Scheduler::CancelNamed(this, kBadgeStep);
  EconomyManager* economy = EconomyManager::Instance();
  if (economy && economy->GetX2Rewards()) {
    X2Rewards->SetActive(true);
    if (X2RewardsText) X2RewardsText->SetText(TimerUtils::GetTimerString(engine::TimeSpan::FromSeconds(economy->GetX2RewardsSec())));
    // The chain ends once the rewards do: the other branch hides the badge and schedules nothing,
    // so a later reward needs a new call.
    engine::Scheduler::After(1.0, [this] { Update2xRewards(); }, this, {.name = kBadgeStep});
  } else {
    X2Rewards->SetActive(false);
  }
}

// Restores the parent's local x from defaultXpos and swaps the edit buttons back. The hard look
// and the badge are left alone.
void PlayButton::ResetPlayButton() {
  if (engine::Transform* parent = transform().parent()) {
    engine::Vector3 at = parent->localPosition();
    parent->SetLocalPosition({defaultXpos, at.y, at.z});
  }
  if (oldEdit) oldEdit->SetActive(false);
  for (auto& go : newEdit) {
    if (go) go->SetActive(true);
  }
}
