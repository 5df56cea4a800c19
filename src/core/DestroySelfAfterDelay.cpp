/*
 * Hands the delay to the engine once, when the component starts.
 */
#include "core/DestroySelfAfterDelay.h"

#include "engine/core/Objects.h"

void DestroySelfAfterDelay::Start() { engine::Objects::Destroy(gameObject(), DelayTillDestroy); }
