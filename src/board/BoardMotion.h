#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// Easing curves of the board's moves.
enum class BoardEase { Linear, OutBack, InOutSine };

// Eased progress for t in [0, 1].
float BoardEaseValue(BoardEase ease, float t);

// Moves an object's local position to target over duration seconds (after delay seconds),
// starting from where it is when the move begins. Stops early when the object goes.
engine::Routine MoveLocalTo(engine::Ref<engine::GameObject> object, engine::Vector3 target, float duration,
                            BoardEase ease, float delay = 0);
