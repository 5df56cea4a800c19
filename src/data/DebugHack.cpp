/*
 * Runs a hidden developer panel that a tap sequence switches on through a stored preference. AddX
 * and AddY count the taps, UpdateValue shows or hides the child objects to match the mode, and
 * ShowDebug slides the panel. The panel's actions ask IsDeveloperMode again on each call, so the
 * preference has no effect in a build where the tools are not allowed.
 */
#include "data/DebugHack.h"

#include <charconv>
#include <limits>

#include "core/DeviceUtils.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"

using Game::Scripts::Data::GameData;

namespace {
constexpr float kSlide = 600.f;
constexpr float kSlideSeconds = 0.2f;

void Slide(const engine::Ref<engine::GameObject>& node, float by) {
  if (!node) return;
  engine::Transform& t = node->transform();
  engine::Tweens::MoveLocalX(t, t.localPosition().x + by, kSlideSeconds);
}
}  // namespace

bool DebugHack::ToolsAllowed() { return engine::Application::isDebugBuild() || AllowInReleaseBuilds; }

bool DebugHack::IsDeveloperMode() { return ToolsAllowed() && engine::Prefs::GetInt(kDebugHackKey, 0) == 1; }

void DebugHack::Start() {
  local = DeviceUtils::GetLocale();
  if (localText) localText->SetText(local);
  UpdateValue();
  GameData* game = DataManager::Get<GameData>();
  if (winSteak) {
    winSteak->SetText("S=" + std::to_string(engine::Prefs::GetInt("WinStreak", 0)) + "_" +
                      std::to_string((game ? game->Level : 0) + 1) + "_" +
                      std::to_string((game ? game->DotsLevels : 0) + 1) + "_" +
                      std::to_string(engine::Prefs::GetInt("SavedDotLevel", 0)));
  }
}

void DebugHack::AddX() { ++x; }

void DebugHack::AddY() {
  ++Y;
  // Nothing here resets x, so once it has reached 10 each further AddY call toggles the mode
  // again.
  if (x < 10) return;
  if (!ToolsAllowed()) {
    engine::Log::Info("Developer tools are not part of this build");
    return;
  }
  engine::Prefs::SetInt(kDebugHackKey, engine::Prefs::GetInt(kDebugHackKey, 0) == 1 ? 0 : 1);
  UpdateValue();
}

void DebugHack::UpdateValue() {
  bool on = IsDeveloperMode();
  engine::Transform& t = gameObject()->transform();
  for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject()->SetActive(on);
}

void DebugHack::ShowDebug() {
  if (!IsDeveloperMode()) return;
  // The shift is relative: opening moves both nodes by -600 and closing by +600, so a finished
  // pair of slides ends where it began.
  float by = shown ? kSlide : -kSlide;
  Slide(button, by);
  Slide(child, by);
  shown = !shown;
  if (!shown) return;
  if (TimeManager* clock = TimeManager::Instance()) clock->UpdateDebugTimeText();
}

void DebugHack::SkipLevel() {
  if (!IsDeveloperMode()) return;
  int n = 0;
  const char* end = levelToSkip.data() + levelToSkip.size();
  auto [ptr, ec] = std::from_chars(levelToSkip.data(), end, n);
  // The whole text has to be one number: "12a" stops the parse before end, and empty text gives an
  // error code. The two limits keep n + 100 and n - 1 within int.
  if (ec != std::errc() || ptr != end || n > std::numeric_limits<int>::max() - 100 ||
      n == std::numeric_limits<int>::min()) {
    engine::Log::Warning("SkipLevel: \"" + levelToSkip + "\" is not a whole number; nothing changed");
    return;
  }
  GameData* game = DataManager::Get<GameData>();
  if (!game) {
    engine::Log::Error("SkipLevel: GameData is not loaded");
    return;
  }
  // For "5" the level becomes 105 and DotsLevels becomes 4.
  game->Level = n + 100;
  game->DotsLevels = n - 1;
  game->Save();
}

void DebugHack::ActiveWinStreak() {
  if (!IsDeveloperMode()) return;
  engine::Prefs::SetInt("ForceStreak", engine::Prefs::GetInt("ForceStreak", 0) == 1 ? 0 : 1);
}
