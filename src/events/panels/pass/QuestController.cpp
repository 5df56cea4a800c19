/*
 * Builds one quest row and turns a progress and target pair into its text, bar and checkmark.
 * Build assembles the widgets and stores references to them; MakeBar makes the bar and is public,
 * so other panels can use it as well. UpdateQuest can then be called any number of times, and it
 * leaves IsCompleted behind for code that counts finished rows.
 */
#include "events/panels/pass/QuestController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "engine/util/TextFormat.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::GameObject;
using W = MenuWidgets;

namespace {
const MenuStyle::Palette& kColour = MenuStyle::palette;
constexpr engine::Color kTrack{0.08f, 0.11f, 0.19f, 1};
constexpr engine::Vector2 kBarSize{540, 32};
}  // namespace

void QuestController::UpdateQuest(const std::string& text, int progress, int target) {
  if (QuestText) QuestText->SetText(text);
  // Only the display is capped: progress 7 of 5 shows "5/5" with a full bar, while completion
  // below is judged on the uncapped progress.
  const int shown = std::min(progress, target);
  // At zero or less the fill is switched off altogether, so an untouched quest shows a bare track.
  if (SliderFill) SliderFill->SetActive(shown > 0);
  if (QuestProgressSlider) {
    // The maximum goes in first, so that the value is set against this quest's range and not the 0
    // to 1 range the bar was built with.
    QuestProgressSlider->SetMaxValue(static_cast<float>(target));
    QuestProgressSlider->SetValueWithoutNotify(static_cast<float>(shown));
  }
  if (QuestProgressText) {
    QuestProgressText->SetText(
        engine::TextFormat::Format("{0}/{1}", {std::to_string(shown), std::to_string(target)}).value_or(""));
  }
  // Recomputed on each call, so it can go back to false. A target of 0 counts as complete at
  // progress 0.
  IsCompleted = progress >= target;
  if (Checkmark) Checkmark->SetActive(IsCompleted);
}

engine::Slider* QuestController::MakeBar(GameObject* parent, const std::string& name, engine::Vector2 size,
                                         engine::Vector2 position, float maxValue) {
  GameObject* track = W::Panel(name, parent, size, kTrack, position);
  GameObject* fill = W::Panel("Fill", track, size, kColour.play);
  engine::RectTransform::Of(fill)->SetSizeDelta({0, 0});
  fill->GetComponent<engine::Image>()->SetRaycastTarget(false);
  auto* slider = track->AddComponent<engine::Slider>();
  slider->SetFillRect(engine::RectTransform::Of(fill));
  slider->SetInteractable(false);
  slider->SetWholeNumbers(true);
  slider->SetMinValue(0);
  slider->SetMaxValue(maxValue);
  slider->SetValueWithoutNotify(0);
  return slider;
}

QuestController* QuestController::Build(GameObject* parent, const std::string& name, engine::Vector2 position) {
  GameObject* row = W::Panel(name, parent, kSize, kColour.block, position);
  auto* quest = row->AddComponent<QuestController>();
  // Offsets are taken from the row's centre: with a width of 860, left is -430 and the bar's
  // centre lands at -120.
  const float left = -kSize.x / 2;
  quest->QuestText = W::Label("QuestText", row, "", {left + 330, 26}, {620, 50}, MenuStyle::spacing.smallFont, kColour.text);
  quest->QuestProgressSlider = MakeBar(row, "QuestProgressSlider", kBarSize, {left + 310, -26}, 1);
  quest->SliderFill = quest->QuestProgressSlider->fillRect()->gameObject();
  quest->QuestProgressText = W::Label("QuestProgressText", row, "0/1", {left + 690, -26}, {160, 50},
                                      MenuStyle::spacing.smallFont, kColour.text);
  GameObject* check = W::Panel("Checkmark", row, {70, 70}, kColour.play, {kSize.x / 2 - 60, 0});
  check->GetComponent<engine::Image>()->SetSprite("CheckmarkCircle");
  check->SetActive(false);
  quest->Checkmark = check;
  return quest;
}
