/*
 * At start, a stored count other than 0 under wonKey_ removes pop-up and holder; otherwise the
 * pop-up is shown.
 */
#include "minigames/MiniGameTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"

void MiniGameTutorial::Start() {
  if (engine::Prefs::GetInt(wonKey_, 0) != 0) {
    DestryGO();
    return;
  }
  if (popup) popup->SetActive(true);
}

void MiniGameTutorial::DestryGO() {
  if (popup) engine::Objects::Destroy(popup.Get());
  engine::Objects::Destroy(gameObject());
}
