#include "minigames/draw/DrawSkipButton.h"

#include "engine/core/GameObject.h"
#include "level/GameMenuManager.h"
#include "meta/skipit/SkipItButton.h"
#include "minigames/dig/MiniGameState.h"
#include "minigames/draw/DrawGameState.h"

void DrawSkipButton::SkipRV(engine::GameObject* skipItButton) {
  SkipItButton* ticket = skipItButton ? skipItButton->GetComponent<SkipItButton>() : nullptr;
  GameMenuManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &DrawSkipButton::OnVideo), kPlacement, ticket);
}

void DrawSkipButton::OnVideo(bool rewarded) {
  if (!rewarded) return;
  // Each session applies its win once, so a win already on its way is not doubled.
  if (DrawGameState* draw = DrawGameState::Instance()) draw->ShowLevelWon();
  if (MiniGameState* dig = MiniGameState::Instance()) dig->ShowLevelWon();
}
