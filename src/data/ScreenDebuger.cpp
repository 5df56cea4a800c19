/*
 * Shows short-lived log lines on screen by cloning a text template into a container, and keeps a
 * single instance across scene loads.
 */
#include "data/ScreenDebuger.h"

#include "data/DebugHack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/present/ui/Text.h"

void ScreenDebuger::Awake() {
  engine::Objects::DontDestroyOnLoad(gameObject());
  if (!KeepAsInstance()) {
    engine::Objects::Destroy(gameObject());
    // A duplicate stops here, so it does not go on to the developer-mode check.
    return;
  }
  if (!DebugHack::IsDeveloperMode()) gameObject()->SetActive(false);
}

void ScreenDebuger::OnDestroySpecific() { DropAsInstance(); }

void ScreenDebuger::AddText(const std::string& txt) {
  if (!DebugHack::IsDeveloperMode() || !textPrefab || !container) return;
  engine::GameObject* line = engine::Objects::Clone(textPrefab.Get(), container.Get());
  if (engine::Text* text = line->GetComponent<engine::Text>()) {
    text->SetText(txt + "  Time:" + std::to_string(engine::Time::realtimeSinceStartup()));
  }
  // The clone removes itself, so the container needs no clean-up.
  engine::Objects::Destroy(line, 5.0);
}
