#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/time/TimeSpan.h"

namespace engine {
class GameObject;
class Component;
class Image;
class Text;
}  // namespace engine

// What the collection events' menu components share: stored flags with their defaults, the
// reward pictures, the panels' sheet and the scheduling of a notice.
class CollectionEventKit {
 public:
  // The stored value; a missing entry gets the default, written back at once.
  static int ReadOrWrite(const char* key, int fallback);
  // A hidden full-screen blocker on the canvas with a panel on it (`box`).
  static engine::GameObject* Sheet(const std::string& name, engine::GameObject* canvas, engine::Vector2 size,
                                   engine::Color colour, engine::GameObject** box);
  // A notice `left` from now, cut to whole seconds; nothing when that moment has passed.
  static void ScheduleNotice(int id, const char* titleKey, const char* bodyKey, engine::TimeSpan left);
  // The parts of an event's HUD indicator that every event shows alike.
  struct IndicatorParts {
    engine::GameObject* root = nullptr;
    engine::Image* fill = nullptr;
    engine::Image* ribbon = nullptr;
    engine::Text* timer = nullptr;
    std::vector<engine::GameObject*> ribbonTexts;  // timer, claim, finished
    engine::GameObject* notificationBud = nullptr;
    engine::GameObject* rewardsBud = nullptr;
    engine::Text* rewardsBudText = nullptr;
  };
  // A hidden indicator under the HUD column: a pressable box with the event's back and fill, the
  // event's own pictures (`face`, on the root), the ribbon with the timer and its "claim" and
  // "finished" labels, and the two buds over everything.
  static IndicatorParts Indicator(engine::GameObject* hud, const std::string& name, engine::Color back,
                                  const std::string& ribbonSprite, const std::string& claimLabel,
                                  std::function<void()> onPress,
                                  const std::function<void(engine::GameObject* root)>& face);
  // The buds and the ribbon of an indicator for what the event stands at: the attention bud until
  // the player has looked, the count of rewards waiting, the ribbon's look and label.
  template <class Manager>
  static void ShowIndicatorState(Manager& m, bool budHidden, int claimable, bool finished) {
    const bool waiting = claimable > 0;
    Show(m.IndicatorNotificationBud.Get(), !budHidden && !waiting);
    Show(m.IndicatorRewardsBud.Get(), waiting);
    if (m.IndicatorRewardsBudText) m.IndicatorRewardsBudText->SetText(std::to_string(claimable));
    const size_t look = waiting || finished ? 1 : 0;
    if (m.IndicatorRibbon && look < m.IndicatorRibbonSprites.size()) m.IndicatorRibbon->SetSprite(m.IndicatorRibbonSprites[look]);
    const bool texts[3] = {!waiting && !finished, waiting, finished && !waiting};
    for (size_t k = 0; k < m.IndicatorRibbonTexts.size() && k < 3; ++k) Show(m.IndicatorRibbonTexts[k].Get(), texts[k]);
  }
  // A won level's flight as a menu effect: the floating icon shows, 0.6 s later jumps onto the
  // indicator and bursts there (under the owner, the event's manager), goes back home hidden,
  // `landed` runs, the effect ends.
  static void FlyToIndicator(engine::Component* owner, engine::GameObject* icon, engine::GameObject* indicator,
                             std::function<void()> landed);
  // A start panel shown or hidden. Its first showing is stored under `firstShownKey` (as 1); hiding
  // it gives back the menu queue's turn the panel held.
  static void ToggleStartPanel(engine::GameObject* panel, bool& addedToMenuSequence, bool& firstShown,
                               const char* firstShownKey, bool active);
  // The saga bot's way past an event's info, progress and start panels: closes the first one open.
  template <class Manager>
  static bool CloseFirstOpenPanel(Manager& m) {
    if (m.InfoPanel && m.InfoPanel->activeSelf()) {
      m.ToggleInfoPanel(false);
      return true;
    }
    if (m.ProgressPanel && m.ProgressPanel->activeSelf()) {
      m.ToggleProgressPanel(false);
      return true;
    }
    if (m.StartPanel && m.StartPanel->activeSelf()) {
      m.ToggleStartPanel(false);
      return true;
    }
    return false;
  }

 private:
  static void Show(engine::GameObject* go, bool on);
};
