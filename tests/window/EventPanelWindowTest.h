#pragma once

#include <gtest/gtest.h>

#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/window/WindowBackend.h"
#include "menu/MenuFixture.h"
#include "shop/PiggyBankManager.h"

// A live event's panels in the real menu drawn off screen at 540x960, a weekday at noon, at
// `level` levels cleared, with full lives, the piggy bank's pop-ups out of the way and the other
// events whose pop-ups would come first switched off.
class EventPanelWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void OpenWindow(const char* title, int level) {
    ASSERT_TRUE(window.Open(title, kWidth, kHeight, engine::WindowBackend::Mode::Offscreen));
    engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 1, 7, 12, 0, 0, 0, engine::DateTimeKind::Local));
    StoreLives(5);
    game().Level = level;
    PlayerNamed();
    engine::Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
    engine::Prefs::SetInt(PiggyBankManager::kPiggyBankFullPopupLevel, 1000);
    engine::Prefs::SetInt(PiggyBankManager::kPiggyBankRVPopupLevel, 1000);
    ABTestManager::SpaceMissionConfig.SpaceMission = false;
    ABTestManager::SpinningWheelConfig.SpinningWheel = false;
    ABTestManager::TrophyTournamentConfig.TrophyTournament = false;
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  static engine::Vector2 CentreOf(engine::GameObject* go) {
    if (!go) return {-1, -1};
    engine::Rect r = engine::RectTransform::Of(go)->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  static bool OnScreen(engine::Vector2 p) { return p.x > 0 && p.y > 0 && p.x < kWidth && p.y < kHeight; }

  engine::WindowBackend window;
};
