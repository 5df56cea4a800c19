/*
 * Tells the main menu, settings, play and both level results apart.
 */
#pragma once

#include <cstdint>

enum class GameState : int32_t { Unknown = 0, MainMenu = 1, Settings = 2, InGame = 3, LevelFailed = 4, LevelComplete = 5 };
