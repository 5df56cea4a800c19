/*
 * Answers what happens in the dig with icons, haptics, sound and stars, and holds the brush still
 * while something covers the level. A connection pays its stars and then asks the goals to test
 * for a win; an error marks its spot once.
 */
#include "minigames/dig/DigGameLoop.h"

#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/GameMenuManager.h"
#include "minigames/MiniGameIcon.h"
#include "minigames/dig/DigGameGoal.h"
#include "minigames/dig/MiniGameState.h"
#include "minigames/terrain/RuntimeCircleDig.h"

void DigGameLoop::Update() {
  if (!brush) return;
  const GameMenuManager* menu = GameMenuManager::Instance();
  const bool blocked = tutorial || (menu && (menu->isOpenUI || menu->ActiveEGP));
  // enabled() equal to blocked means the brush is in the wrong state, so SetEnabled runs on a
  // change and not on each frame.
  if (brush->enabled() == blocked) brush->SetEnabled(!blocked);
}

void DigGameLoop::ShowConnect(engine::Vector3 Pos) {
  AddIconConnect(conneIcon.Get(), Pos);
  UtilsVibrate::Vibrate(HapticTypes::Success);
  // The link sound gets the number before it is raised: the first connection plays 0, the second
  // 1.
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLinkEvent(ConnectNumber, Pos);
  ConnectNumber += 1;
  if (MiniGameState* state = MiniGameState::Instance()) state->AddStars(kStarsPerConnection, Pos);
  if (DigGameGoal* goal = DigGameGoal::Instance()) goal->LookForData();
}

void DigGameLoop::ShowErrorAt(engine::Vector3 Pos) {
  if (GameOver) return;
  // Latched before the icon is shown, so further wrong contacts add no second cross.
  GameOver = true;
  AddIconConnect(errorX.Get(), Pos);
  UtilsVibrate::Vibrate(HapticTypes::Failure);
}

void DigGameLoop::AddIconConnect(engine::GameObject* icon, engine::Vector3 Pos) {
  if (!icon) {
    engine::Log::Warning("[Dig] no icon template to show");
    return;
  }
  // Both kinds of icon go under the error template's parent, the connection icon too.
  engine::Transform* parent = errorX ? errorX->transform().parent() : nullptr;
  MiniGameIcon::Show(icon, parent ? parent->gameObject() : nullptr, Pos);
}
