/*
 * Each Update hands over to UIEvents::ProcessInput; the component itself keeps no state.
 */
#include "engine/present/ui/EventSystem.h"

#include "engine/present/ui/UIEvents.h"

namespace engine {

void EventSystem::Update() { UIEvents::ProcessInput(); }

}  // namespace engine
