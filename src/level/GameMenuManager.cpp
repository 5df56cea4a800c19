#include "level/GameMenuManager.h"

void GameMenuManager::AddLabel(const std::string& text) { engine::Log::Info("Label: " + text); }
