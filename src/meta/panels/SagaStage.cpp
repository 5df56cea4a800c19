/*
 * Builds one stage of the strip from plain coloured panels and later resizes its fill bar. Create
 * makes the whole tree under the parent, keeps references to the parts in the component and leaves
 * the state marks hidden, so a caller has to turn on those that apply. SetLoading depends on that
 * tree: it finds the fill as the bar's first child, not through a field of its own.
 */
#include "meta/panels/SagaStage.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

namespace {

using W = MenuWidgets;
constexpr engine::Color kStage{0.40f, 0.62f, 0.92f, 1};
constexpr engine::Color kTrack{0.20f, 0.24f, 0.34f, 1};
constexpr engine::Color kFill{0.98f, 0.78f, 0.22f, 1};
constexpr engine::Color kGift{0.92f, 0.36f, 0.56f, 1};
constexpr engine::Color kGiftOpen{0.70f, 0.70f, 0.74f, 1};
constexpr engine::Color kHard{0.92f, 0.30f, 0.22f, 1};
constexpr engine::Color kSuperHard{0.56f, 0.22f, 0.80f, 1};
constexpr engine::Color kPassed{0.30f, 0.74f, 0.40f, 1};
constexpr engine::Color kCurrent{1.0f, 0.86f, 0.30f, 1};
constexpr engine::Color kNext{0.60f, 0.62f, 0.66f, 1};
constexpr engine::Color kBadge{1.0f, 0.62f, 0.10f, 1};
constexpr engine::Color kFlag{0.96f, 0.96f, 0.96f, 1};
constexpr float kBarWidth = 16;

}  // namespace

SagaStage* SagaStage::Create(engine::GameObject* parent, float width, float height) {
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  engine::GameObject* root = W::Box("SagaStage", parent, {width, height});
  auto* stage = root->AddComponent<SagaStage>();
  // The fill bar runs up from this stage to the next one.
  stage->loadingBar = W::Panel("Loading", root, {kBarWidth, height}, kTrack, {0, height / 2});
  // Starts with no height, so a new stage shows an empty bar. It has to stay the bar's first
  // child, because SetLoading takes child 0.
  W::Panel("Fill", stage->loadingBar.Get(), {kBarWidth, 0}, kFill);
  engine::GameObject* disc = W::Panel("Stage", root, {130, 130}, kStage);
  stage->passed = W::Panel("Passed", disc, {130, 130}, kPassed);
  stage->current = W::Panel("Current", disc, {150, 150}, kCurrent);
  stage->next = W::Panel("Next", disc, {130, 130}, kNext);
  stage->label = W::Label("Label", disc, "", {}, {130, 80}, sizes.labelFont, MenuStyle::palette.text);
  stage->gift = W::Panel("Gift", root, {70, 70}, kGift, {120, 0});
  // Sits on the same spot as the closed gift, as the two difficulty marks below share theirs, so
  // showing both of a pair would overlap them.
  stage->giftOpen = W::Panel("GiftOpen", root, {70, 70}, kGiftOpen, {120, 0});
  stage->hard = W::Panel("Hard", root, {50, 50}, kHard, {-110, 40});
  stage->superHard = W::Panel("SuperHard", root, {50, 50}, kSuperHard, {-110, 40});
  stage->firstTry = W::Panel("FirstTry", root, {60, 60}, kBadge, {80, 60});
  stage->confi = W::Box("Confetti", root, {200, 200});
  // The hiding loop below reads element 0 of this list, so at least one flag must be pushed before
  // it runs.
  stage->EpisodeRaceStartFlags.push_back(W::Panel("RaceStartFlag", root, {40, 60}, kFlag, {-200, 0}));
  stage->EpisodeRaceEndFlag = W::Panel("RaceEndFlag", root, {60, 80}, kFlag, {200, 0});
  // The strip only shows: presses go through it to the menu's own buttons.
  std::vector<engine::GameObject*> all{root};
  // The list grows while it is walked, which reaches the whole tree level by level. An index is
  // used because push_back may move the elements and invalidate iterators. Parts added after this
  // loop would still catch touches.
  for (size_t i = 0; i < all.size(); ++i) {
    W::LetTouchesThrough(all[i]);
    for (int c = 0; c < all[i]->transform().childCount(); ++c) all.push_back(all[i]->transform().GetChild(c)->gameObject());
  }
  for (engine::GameObject* mark : {stage->current.Get(), stage->passed.Get(), stage->gift.Get(), stage->giftOpen.Get(),
                                   stage->hard.Get(), stage->superHard.Get(), stage->firstTry.Get(), stage->confi.Get(),
                                   stage->EpisodeRaceEndFlag.Get(), stage->EpisodeRaceStartFlags[0].Get()}) {
    mark->SetActive(false);
  }
  return stage;
}

void SagaStage::SetLoading(float value) {
  // The clamped value is kept even when there is no bar to draw it on.
  loading = std::clamp(value, 0.f, 1.f);
  if (!loadingBar) return;
  engine::Transform* fill = loadingBar->transform().childCount() > 0 ? loadingBar->transform().GetChild(0) : nullptr;
  if (!fill) return;
  const float height = engine::RectTransform::Of(loadingBar.Get())->sizeDelta().y;
  // The position is the fill's centre, so it moves up by half of what the fill grows and the
  // bottom edge stays put. A bar of height 200 at 0.25 gives a fill 50 high centred at -75, from
  // -100 to -50.
  engine::RectTransform::Of(fill->gameObject())
      ->SetSizeDeltaAndAnchoredPosition({kBarWidth, height * loading}, {0, -height / 2 + height * loading / 2});
}
