/*
 * Builds one contestant's row and redraws it from a progress fraction. Create makes the widgets
 * for both states, running and finished, and UpdateSlider switches between them, so nothing is
 * created or destroyed as a contest moves on. The rank is not passed in: it is the row's position
 * among its siblings, so rows must be put in order before UpdateSlider is called. UpdateSlider
 * sizes the track first and then has RefreshSliderValue fit the fill to it.
 */
#include "events/panels/competitive/ContestantProgressSliderController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "meta/panels/PlayerAvatarController.h"
#include "meta/panels/SeededAvatarController.h"

namespace {

using W = MenuWidgets;
constexpr float kRowHeight = 150;
constexpr float kBarHeight = 40;
constexpr float kBarLeft = 150;  // the badge's room
constexpr engine::Color kTrack{0.82f, 0.80f, 0.78f, 1};
constexpr engine::Color kPlayerFill{0.98f, 0.62f, 0.18f, 1};
constexpr engine::Color kBotFill{0.36f, 0.62f, 0.92f, 1};
// Indexed by the zero-based place, so the first entry is for the leader. There are five entries,
// which is why lookups are guarded by the place.
constexpr engine::Color kMedalColours[5] = {{1.0f, 0.80f, 0.20f, 1}, {0.78f, 0.80f, 0.84f, 1}, {0.80f, 0.52f, 0.30f, 1},
                                            {0.60f, 0.60f, 0.62f, 1}, {0.50f, 0.50f, 0.52f, 1}};
constexpr float kFont = 32;

}  // namespace

ContestantProgressSliderController* ContestantProgressSliderController::Create(engine::GameObject* parent, float width,
                                                                               bool player, int priority) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  engine::GameObject* row = W::Box(player ? "PlayerSlider" : "ContestantSlider", parent, {width, kRowHeight});
  auto* slider = row->AddComponent<ContestantProgressSliderController>();
  slider->IsPlayerSlider = player;
  slider->PriorityIndex = priority;
  slider->RankText = W::Label("Rank", row, "1", {-width / 2 + 30, 0}, {60, kRowHeight}, kFont, colours.darkText);
  slider->RankMedal = W::Panel("RankMedal", row, {24, 24}, kMedalColours[0], {-width / 2 + 30, 40});
  // One of the two avatars is created and the other Ref stays empty; UpdateSlider tests the Refs
  // to know which to refresh.
  if (player) {
    slider->PlayerAvatar = PlayerAvatarController::Create(row, 100, -width / 2 + 110);
  } else {
    slider->SeededAvatar = SeededAvatarController::Create(row, 100, -width / 2 + 110);
  }
  slider->ContestantNameText = W::Label("Name", row, "", {-width / 2 + kBarLeft + 150, 45}, {300, 44}, kFont - 6,
                                        colours.darkText);
  // The player's name label is handed to the avatar, and UpdateSlider accordingly leaves that
  // label's text alone.
  if (slider->PlayerAvatar) slider->PlayerAvatar->AttachedPlayerNameText = slider->ContestantNameText;
  const float barWidth = width - kBarLeft + kRunningRightOffset;
  // The left edge stays kBarLeft from the row's edge. The right offset is added to the width, so a
  // negative one ends the bar that far short of the row's right edge.
  slider->ContestantSlider = W::Panel("Slider", row, {barWidth, kBarHeight}, kTrack,
                                      {-width / 2 + kBarLeft + barWidth / 2, -10});
  slider->SliderFill = W::Panel("Fill", slider->ContestantSlider.Get(), {0, kBarHeight}, player ? kPlayerFill : kBotFill);
  slider->ProgressBubble = W::Panel("ProgressBubble", row, {90, 60}, colours.button, {width / 2 - 55, -10});
  slider->ProgressText = W::Label("Level", slider->ProgressBubble.Get(), "", {}, {90, 60}, kFont, colours.text);
  slider->ProgressMedal = W::Panel("ProgressMedal", row, {60, 60}, kMedalColours[0], {width / 2 - 32, -10});
  slider->RewardLabel = W::Box("RewardLabel", row, {80, 80}, {width / 2 - 110, 40});
  slider->RewardIcon = W::Panel("RewardIcon", slider->RewardLabel.Get(), {60, 60}, colours.red)->GetComponent<engine::Image>();
  return slider;
}

// Zero-based, and counted over everything under the same parent, so a sibling that is not a row
// would shift the ranks below it.
int ContestantProgressSliderController::Place() const { return transform().GetSiblingIndex(); }

// The fill is placed by its centre, so growing it from the left means moving it too: on a bar 400
// wide, 0.25 gives a width of 100 at x = -150, which covers -200 to -100. Value is stored even
// when the bar is missing.
void ContestantProgressSliderController::RefreshSliderValue(float Progress) {
  Value = std::clamp(Progress, 0.f, 1.f);
  if (!ContestantSlider || !SliderFill) return;
  const float width = engine::RectTransform::Of(ContestantSlider.Get())->sizeDelta().x;
  engine::RectTransform::Of(SliderFill.Get())
      ->SetSizeDeltaAndAnchoredPosition({width * Value, kBarHeight}, {-width / 2 + width * Value / 2, 0});
}

void ContestantProgressSliderController::UpdateSlider(float Progress, int StartLevel, int LevelsCount,
                                                      const std::string& name) {
  Name = name;
  const int q = Place();
  if (RankText) RankText->SetText(std::to_string(q + 1));
  // Finishing swaps the rank number, its medal and the level bubble for the large medal, plus the
  // reward label on rewarded places.
  const bool finished = Progress >= 1;
  if (ProgressBubble) ProgressBubble->SetActive(!finished);
  if (RankText) RankText->gameObject()->SetActive(!finished);
  if (RankMedal) {
    RankMedal->SetActive(!finished && q < kRewarded);
    if (q < kRewarded) RankMedal->GetComponent<engine::Image>()->SetColor(kMedalColours[q]);
  }
  if (ProgressMedal) {
    ProgressMedal->SetActive(finished);
    // From the sixth place on the medal keeps the colour it had, as there is no entry for it.
    if (q >= 0 && q < 5) ProgressMedal->GetComponent<engine::Image>()->SetColor(kMedalColours[q]);
  }
  if (RewardLabel) RewardLabel->SetActive(finished && q < kRewarded);
  if (RewardIcon && q >= 0 && q < kRewarded) RewardIcon->SetColor(kMedalColours[q]);
  if (!finished && ProgressText) {
    // The fraction is turned back into a level and rounded down: start 20, 10 levels and 0.35 give
    // 23.5, shown as 23. A finished row skips this because its bubble is hidden.
    ProgressText->SetText(std::to_string(static_cast<int>(
        std::floor(static_cast<float>(StartLevel) + static_cast<float>(LevelsCount) * Progress))));
  }
  // The bar makes room for the bubble while running, for the medal alone once finished.
  if (ContestantSlider) {
    engine::RectTransform* bar = engine::RectTransform::Of(ContestantSlider.Get());
    const float rowWidth = engine::RectTransform::Of(gameObject())->sizeDelta().x;
    const float width = rowWidth - kBarLeft + (finished ? kFinishedRightOffset : kRunningRightOffset);
    // Width and x change together to hold the left edge still; y is read back so that the height
    // set in Create is kept.
    bar->SetSizeDeltaAndAnchoredPosition({width, kBarHeight}, {-rowWidth / 2 + kBarLeft + width / 2, bar->anchoredPosition().y});
  }
  // Must follow the resize above, since the fill is computed from the track's current width; run
  // earlier, it would fit the previous one.
  RefreshSliderValue(Progress);
  if (PlayerAvatar) PlayerAvatar->UpdateAvatar();
  // Uses the Name stored at the top of this call, so the avatar and the label below agree on the
  // contestant.
  if (SeededAvatar) SeededAvatar->UpdateAvatar(Name);
  if (!IsPlayerSlider && ContestantNameText) ContestantNameText->SetText(Name);
}
