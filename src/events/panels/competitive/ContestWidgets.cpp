/*
 * Builds the shared menu pieces of a contest and holds two small decisions, whether the contest is
 * reached and which press comes first. The indicator, the flight label and the panels are created
 * hidden, so their owner has to activate them. An Indicator is a set of Refs that its own methods
 * test before use, which lets a caller update one that was not built. Callbacks are moved on into
 * the buttons and nothing is kept here between calls.
 */
#include "events/panels/competitive/ContestWidgets.h"

#include <utility>

#include "core/Localization.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

namespace {

using W = MenuWidgets;
constexpr engine::Vector2 kIndicatorSize{150, 150};
constexpr engine::Color kBud{0.92f, 0.22f, 0.20f, 1};
constexpr engine::Color kMedal{1.0f, 0.80f, 0.20f, 1};

}  // namespace

ContestWidgets::Indicator ContestWidgets::MakeIndicator(const std::string& name, engine::GameObject* hud,
                                                        engine::Color colour, std::function<void()> onPress) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  Indicator indicator;
  indicator.root = W::Button(name, hud, "", {}, kIndicatorSize, colour, std::move(onPress))->gameObject();
  engine::GameObject* root = indicator.root.Get();
  indicator.ribbon = W::Label("Ribbon", root, "", {0, -60}, {170, 44}, sizes.smallFont - 10, colours.text);
  indicator.timer = W::Label("Timer", root, "", {0, -100}, {200, 40}, sizes.smallFont - 12, colours.text);
  indicator.rankLabel = W::Panel("RankLabel", root, {70, 56}, colours.button, {0, 60});
  indicator.rankText = W::Label("Text", indicator.rankLabel.Get(), "1", {}, {70, 56}, sizes.smallFont, colours.text);
  indicator.rankMedal = W::Panel("RankMedal", root, {30, 30}, kMedal, {-45, 60});
  indicator.bud = W::Panel("NotificationBud", root, {34, 34}, kBud, {70, 70});
  root->SetActive(false);
  return indicator;
}

// Hiding leaves the number untouched and ignores `place`, so a caller without a rank may pass any
// value along with false.
void ContestWidgets::Indicator::ShowPlace(bool shown, int place) const {
  if (rankLabel) rankLabel->SetActive(shown);
  if (shown && rankText) rankText->SetText(std::to_string(place));
  if (rankMedal) rankMedal->SetActive(shown && place == 1);
}

void ContestWidgets::Indicator::ShowBud(bool shown) const {
  if (bud) bud->SetActive(shown);
}

void ContestWidgets::Indicator::SetRibbon(const std::string& text) const {
  if (ribbon) ribbon->SetText(text);
}

// Null until the indicator is built, so callers have to check before flying anything to it.
engine::Transform* ContestWidgets::Indicator::FlightTarget() const { return root ? &root->transform() : nullptr; }

// The label is a child of the indicator, so its offset of 160 upwards is relative to the indicator
// and not to the screen.
engine::GameObject* ContestWidgets::MakeFlight(engine::GameObject* indicator, engine::Color colour) {
  engine::GameObject* flight = W::Box("FloatingIcon", indicator, {120, 60}, {0, 160});
  W::Label("Text", flight, "+1", {}, {120, 60}, MenuStyle::spacing.labelFont, colour);
  flight->SetActive(false);
  return flight;
}

void ContestWidgets::CloseButton(engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size,
                                 std::function<void()> close) {
  W::Button("CloseButton", parent, Localization::GetTranslation("Close"), at, size, MenuStyle::palette.button,
            std::move(close));
}

void ContestWidgets::StartButtons(engine::GameObject* box, float y, const std::string& startName,
                                  const std::string& startKey, std::function<void()> start, std::function<void()> close) {
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  // Each button is 0.9 of the normal width so that two fit side by side. Their centres mirror each
  // other: a popup 800 wide would put them at x = 190 and -190.
  const engine::Vector2 half{sizes.button.x * 0.9f, sizes.button.y};
  W::Button(startName, box, Localization::GetTranslation(startKey), {sizes.popup.x / 4 - 10, y}, half,
            MenuStyle::palette.play, std::move(start));
  CloseButton(box, {-sizes.popup.x / 4 + 10, y}, half, std::move(close));
}

ContestWidgets::Panel ContestWidgets::MakePanel(const std::string& name, engine::GameObject* canvas, engine::Vector2 size,
                                                const std::string& titleKey,
                                                std::vector<engine::Ref<engine::Text>>* timers) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  Panel panel;
  panel.fill = W::Fill(name, canvas, colours.blocker);
  panel.box = W::Panel("Box", panel.fill.Get(), size, colours.popup);
  // Offsets are taken from the box's centre, so the top edge is half the height: a box 1000 high
  // has its title at y = 430 and its timer at 360.
  const float top = size.y / 2;
  W::Label("Title", panel.box, Localization::GetTranslation(titleKey), {0, top - 70}, {size.x - 60, 100}, sizes.titleFont,
           colours.darkText);
  if (timers) {
    // The text starts empty and is only appended to the caller's list; whoever owns that list
    // fills it in. Passing null leaves the panel without a timer.
    timers->push_back(W::Label("Timer", panel.box, "", {0, top - 140}, {size.x - 80, 50}, sizes.smallFont, colours.darkText));
  }
  panel.fill->SetActive(false);
  return panel;
}

// Level is compared one ahead: with a start level of 20, the first value that passes is 19.
// Missing game data counts as not reached.
bool ContestWidgets::Reached(bool featureOn, int featureStartLevel) {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return featureOn && game && game->Level + 1 >= featureStartLevel;
}

// At most one step is pressed per call, so the order of the list is the priority. The `applies`
// flags were worked out when the list was built, before any press ran; false means that none
// applied.
bool ContestWidgets::PressFirst(std::initializer_list<Press> steps) {
  for (const Press& step : steps) {
    if (!step.applies) continue;
    step.press();
    return true;
  }
  return false;
}
