/*
 * Shows the tutorial popup while no drawing level has been won; after that, Start destroys the
 * popup and its own object instead.
 */
#include "minigames/draw/DrawLevelPrePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "minigames/draw/DrawGoal.h"

void DrawLevelPrePopup::Start() {
  if (engine::Prefs::GetInt(DrawGoal::kDrawLevelNumber, 0) != 0) {
    DestryGO();
    return;
  }
  if (popup) popup->SetActive(true);
}

void DrawLevelPrePopup::DestryGO() {
  if (popup) engine::Objects::Destroy(popup.Get());
  engine::Objects::Destroy(gameObject());
}
