/*
 * Reads the setting once at Start; later configuration changes are not followed.
 */
#include "data/AbCustomSwitch.h"

#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"

void AbCustomSwitch::Start() { gameObject()->SetActive(ABTestManager::GamePlayConfig.ThreeShape); }
