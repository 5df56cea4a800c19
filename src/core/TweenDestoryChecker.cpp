/*
 * Keeps tweens from outliving the transform they work on.
 */
#include "core/TweenDestoryChecker.h"

#include "engine/present/tween/Tweens.h"

void TweenDestoryChecker::OnDestroy() { engine::Tweens::Kill(&transform(), false); }
