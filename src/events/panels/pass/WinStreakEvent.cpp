/*
 * Puts a banner with a countdown on the menu's home page and keeps its text current. Build makes
 * the panel, the labels and the component without asking whether the banner is due; Start decides
 * that and destroys the banner when IsShown says no. Otherwise Start fixes EndDate once, and
 * UpdateLockedOffersTimer repeats through the scheduler, measuring the time left afresh at each
 * step. EndDate must be set before Remaining is asked, and TimerText links the label made in Build
 * to the steps that write it.
 */
#include "events/panels/pass/WinStreakEvent.h"

#include <algorithm>

#include "core/Translator.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "menu/MenuManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::DateTime;
using engine::GameObject;
using engine::TimeSpan;
using W = MenuWidgets;

namespace {

const MenuStyle::Palette& kColour = MenuStyle::palette;
const MenuStyle::Spacing& kSize = MenuStyle::spacing;
// Between the saga map's lower edge and the play button's upper edge on the home page.
constexpr engine::Vector2 kBannerSize{680, 176};
constexpr engine::Vector2 kBannerAt{0, -302};
constexpr engine::Color kBannerColour{0.42f, 0.16f, 0.50f, 1};  // the weekend's own purple
constexpr engine::Vector2 kTimerSize{220, 64};
constexpr float kInset = 24;  // between the banner's edge and what it holds

// Missing game data counts as level 0, so the banner then shows only if the configured start level
// is 0 or lower.
int ClearedLevel() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return game ? game->Level : 0;
}

}  // namespace

bool WinStreakEvent::IsShown(DateTime localNow) {
  const engine::DayOfWeek day = localNow.DayOfWeek();
  const bool weekend = day == engine::DayOfWeek::Saturday || day == engine::DayOfWeek::Sunday;
  return (weekend || ABTestManager::LevelVariations.WinStreakAllDays) && ABTestManager::DotsConfig.WeekEndWinStreak &&
         ClearedLevel() >= ABTestManager::DotsConfig.WinStreakStart;
}

DateTime WinStreakEvent::EndDateFor(DateTime localNow) {
  const int day = static_cast<int>(localNow.DayOfWeek());
  // With Sunday as 0, a Saturday (6) gives (8 - 6) % 7 = 2 days and a Sunday 8 % 7 = 1, both
  // landing on Monday.
  return localNow.Date().AddDays((8 - day) % 7);
}

std::string WinStreakEvent::AdjustTimerField(int value) { return TimerUtils::AdjustTimerField(value); }

std::string WinStreakEvent::TimerTextFor(TimeSpan left) {
  // A clock moved past the end between two ticks would give negative fields.
  left = std::max(left, TimeSpan(0));
  // The two largest units are written and the rest is cut off, not rounded: 1 day, 3 hours and 59
  // minutes reads "01d 03h".
  if (left.Days() > 0) return AdjustTimerField(left.Days()) + "d " + AdjustTimerField(left.Hours()) + "h";
  if (left.Hours() > 0) return AdjustTimerField(left.Hours()) + "h " + AdjustTimerField(left.Minutes()) + "m";
  return AdjustTimerField(left.Minutes()) + "m " + AdjustTimerField(left.Seconds()) + "s";
}

TimeSpan WinStreakEvent::Remaining() const {
  return engine::DeviceClock::ToUtc(EndDate) - engine::DeviceClock::UtcNow();
}

void WinStreakEvent::Start() {
  const DateTime now = engine::DeviceClock::Now();
  if (!IsShown(now)) {
    // The whole banner goes, not just this component, and the return keeps a countdown from being
    // started on it.
    engine::Objects::Destroy(gameObject());
    return;
  }
  EndDate = EndDateFor(now);
  if (Remaining() > TimeSpan(0)) UpdateLockedOffersTimer();
}

void WinStreakEvent::UpdateLockedOffersTimer() {
  const TimeSpan left = Remaining();
  // The same reading decides the text and the next step, so the step that finds no time left still
  // writes "00m 00s" before the countdown stops.
  if (TimerText) TimerText->SetText(TimerTextFor(left));
  // Once the weekend is over the last text stays; the next menu removes the banner.
  if (left > TimeSpan(0)) engine::Scheduler::After(kTick, [this] { UpdateLockedOffersTimer(); }, this);
}

void WinStreakEvent::Build(const MenuEvents::Places& places) {
  GameObject* home = places.menu && places.menu->HomeScreenParent ? places.menu->HomeScreenParent->gameObject()
                                                                  : places.canvas;
  if (!home) return;
  GameObject* banner = W::Panel(kBanner, home, kBannerSize, kBannerColour, kBannerAt);
  W::LetTouchesThrough(banner);
  auto* event = banner->AddComponent<WinStreakEvent>();
  // The title across the top; below it what the streak gives, and the time left on the right.
  const float inner = kBannerSize.x - 2 * kInset;
  engine::Text* title = W::Label("Title", banner, "Weekend win streak", {0, 44}, {inner, 64}, kSize.smallFont,
                                 kColour.text);
  // The inner width is 680 - 48 = 632, which leaves 632 - 220 - 24 = 388 for the info text. It
  // spans x from -316 to 72 and the timer frame from 96 to 316, so one inset separates them.
  const float infoWidth = inner - kTimerSize.x - kInset;
  engine::Text* info = W::Label("Info", banner, "Win levels in a row for boosters",
                                {-kBannerSize.x / 2 + kInset + infoWidth / 2, -36}, {infoWidth, 84},
                                kSize.smallFont * 0.72f, kColour.text);
  for (engine::Text* text : {title, info}) text->SetBestFit(true);  // the languages' lengths differ
  Translator::Attach(title, "WinStreak_Title");
  Translator::Attach(info, "WinStreak_Info");
  GameObject* frame =
      W::Panel("TimerFrame", banner, kTimerSize, kColour.bar, {kBannerSize.x / 2 - kInset - kTimerSize.x / 2, -36});
  W::LetTouchesThrough(frame);
  event->TimerText =
      W::Label("Timer", frame, "", {0, 0}, {kTimerSize.x - 12, kTimerSize.y - 6}, kSize.smallFont * 0.9f, kColour.text);
}
