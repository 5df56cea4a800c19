/*
 * Updates the stored start-up entries when the scene starts and later leaves through the fader.
 */
#include "menu/SplashSceneMaster.h"

#include <string>

#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "menu/BlackoutFader.h"

namespace {
constexpr engine::LogTag kLogTag{"Splash"};
}  // namespace

using engine::Prefs;

void SplashSceneMaster::Start() {
  Prefs::SetInt(kSplashScene, 1);
  Prefs::SetInt(kFirstSpinningWheel, 0);
  // An absent entry reads as 0, so the past rank is seeded on the first run and later starts leave
  // it alone.
  if (Prefs::GetInt(kFirstRun, 0) == 0) {
    Prefs::SetInt(kFirstRun, 1);
    Prefs::SetInt(kPastRank, kInitialPastRank);
  }
  std::string forced = Prefs::GetString(kForcedLanguage);
  if (!forced.empty()) Localization::SetForcedLanguage(forced);
}

void SplashSceneMaster::ReplaceGameScene() {
  if (!fader) {
    engine::Log::Error(kLogTag, "the first scene has no fader; the menu cannot be opened");
    return;
  }
  fader->GoToScene(BlackoutFader::kMenuScene);
}
