#pragma once

#include <string>

#include "core/SingletonMB.h"

// The level scene's menu manager. (The least the board needs.)
class GameMenuManager : public SingletonMB<GameMenuManager> {
 public:
  // An in-level menu or pop-up is open; the board reads no touches meanwhile.
  bool isOpenUI = false;
  int EGPUsed = 0;
  int egpsRvUsed = 0;

  // A floating text label at the board's effects point for 2 s.
  void AddLabel(const std::string& text);
};
