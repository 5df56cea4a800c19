/*
 * Checks the template name before copying it, so an empty or unknown name costs a warning and
 * nothing else; the timed destroy needs a copy to have come back.
 */
#include "menu/AddParticels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"

namespace {
constexpr engine::LogTag kLogTag{"AddParticels"};
}  // namespace

void AddParticels::Start() {
  if (particelPref.empty() || !engine::Objects::HasTemplate(particelPref)) {
    engine::Log::Warning(kLogTag, "no particle template \"" + particelPref + "\"");
    return;
  }
  engine::GameObject* burst = engine::Objects::Instantiate(particelPref, transform().position());
  if (burst) engine::Objects::Destroy(burst, kLifetime);
}
