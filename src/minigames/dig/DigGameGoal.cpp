#include "minigames/dig/DigGameGoal.h"

#include "engine/util/Random.h"

int DigGameGoal::ChooseLevel(int n) { return n >= 0 && n < kTemplates ? n + 1 : 0; }

int DigGameGoal::Draw(int choice) { return choice > 0 ? choice : engine::Random::Range(kFirstRandom, kTemplates + 1); }

int DigGameGoal::CounterAfterWin(int n) { return n + 1 > kTemplates ? kCycleStart : n + 1; }
