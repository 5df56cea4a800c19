/*
 * Marks the object in Start, so it is kept only once started.
 */
#include "core/dontDistroy.h"

#include "engine/core/Objects.h"

void dontDistroy::Start() { engine::Objects::DontDestroyOnLoad(gameObject()); }
