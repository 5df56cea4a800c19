/*
 * Reparents its object once, passing a null parent when `target` is unset.
 */
#include "core/MoveToParent.h"

#include "engine/core/GameObject.h"

void MoveToParent::Start() { transform().SetParent(target ? &target->transform() : nullptr); }
