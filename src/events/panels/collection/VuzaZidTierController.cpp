/*
 * Draws one step of a reward ladder from its level, index and claim state, and pays its reward
 * when the player claims it. UpdateTier stores the index and reward that ClaimReward and
 * ShowBubbleParent later work from, so it has to run before them. ClaimReward pays first, then
 * starts the reward's flight and hands over to HideGiftAndUpdateView, which shrinks the gift after
 * a delay and has the manager update the ladder.
 */
#include "events/panels/collection/VuzaZidTierController.h"

#include <algorithm>

#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/util/TextFormat.h"
#include "events/collection/VuzaZidUtils.h"
#include "events/panels/collection/VuzaZidManager.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/GrantJournal.h"

namespace {
constexpr float kGiftShrinkSeconds = 0.5f;
constexpr float kPolaroidPop = 1.05f;
constexpr float kPolaroidSettleSeconds = 0.5f;

// Gives null past the end, so a list shorter than the ladder makes the caller skip the change or
// use a fallback colour.
template <class T>
const T* At(const std::vector<T>& list, size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}
}  // namespace

void VuzaZidTierController::UpdateTier(int Level, int Index, bool IsClaimable, bool IsClaimed,
                                       std::shared_ptr<::CollectionReward> Reward) {
  TierIndex = Index;
  // IsClaimable alone selects the reached look and goes on doing so after the claim; only together
  // with an unset IsClaimed does it mean that a gift is waiting.
  const size_t reached = IsClaimable ? 1 : 0;
  if (TierBud) {
    if (const std::string* sprite = At(TierBudSprites, reached)) TierBud->SetSprite(*sprite);
    if (auto* rect = engine::RectTransform::Of(TierBud->gameObject())) {
      const float side = Index < 0 ? BUD_SIZE_REDUCED : BUD_SIZE;
      rect->SetSizeDelta({side, side});
    }
  }
  if (TierText) {
    TierText->SetText(std::to_string(Level));
    if (const engine::Color* colour = At(TierTextMaterials, reached)) TierText->SetColor(*colour);
    TierText->gameObject()->SetActive(Index >= 0);
  }
  if (Polaroid) Polaroid->SetActive(Index >= 0);
  // The starting bud leaves here, before -1 could be cast to an unsigned list index or used to
  // pick an angle.
  if (Index < 0) {
    if (Gift) Gift->SetActive(false);
    if (Checkmark) Checkmark->SetActive(false);
    return;
  }
  const size_t tier = static_cast<size_t>(Index);
  // Even indexes tilt by -1 degree and odd ones by 1, so neighbouring polaroids lean opposite
  // ways.
  if (Polaroid) Polaroid->transform().SetLocalEulerAngles({0, 0, POLAROID_ANGLES[Index % 2]});
  if (PolaroidImage) {
    if (const std::string* sprite = At(PolaroidSprites, tier)) PolaroidImage->SetSprite(*sprite);
    PolaroidImage->SetGreyscale(!IsClaimed);
    PolaroidImage->SetColor({1, 1, 1, IsClaimed ? 1.f : kUnclaimedAlpha});
  }
  if (PolaroidText) {
    const std::string key =
        engine::TextFormat::Format("Farm_Day_Polaroid_{0}", {std::to_string(Index)}).value_or("Farm_Day_Polaroid_0");
    PolaroidText->SetText(Localization::GetTranslation(key));
    const engine::Color* colour = At(PolaroidTextColors, tier);
    PolaroidText->SetColor(IsClaimed && colour ? *colour : PolaroidTextUnclaimedColor);
  }
  if (Checkmark) Checkmark->SetActive(IsClaimed);
  if (Gift) {
    Gift->SetActive(!IsClaimed);
    // Gifts are drawn on a layer above the ladder, upright, so that no band covers them.
    if (GiftParentsLayer && Rect && Gift->transform().parent() != &GiftParentsLayer->transform()) {
      // The layer covers the tiers' parent: the gift keeps its place beside the tier's bud.
      engine::RectTransform* gift = engine::RectTransform::Of(Gift.Get());
      // Turns the gift's offset from its tier into a place on the layer: a tier at (0, 300) with
      // its gift at (120, 10) gives (120, 310). The tier's anchors are copied below so that the
      // sum is measured from the same point. The parent check keeps a later update from adding the
      // tier's position a second time.
      const engine::Vector2 at = Rect->anchoredPosition() + gift->anchoredPosition();
      Gift->transform().SetParent(&GiftParentsLayer->transform(), false);
      Gift->transform().SetLocalEulerAngles({0, 0, 0});
      gift->SetAnchors(Rect->anchorMin(), Rect->anchorMax());
      gift->SetAnchoredPosition(at);
      if (VuzaZidManager* m = VuzaZidManager::Instance()) m->GiftParents.push_back(Gift);
    }
  }
  if (GiftParent && Reward && !IsClaimed) GiftParent->VisualizeReward(Reward);
  const bool waiting = IsClaimable && !IsClaimed;
  if (GiftGlow) GiftGlow->SetActive(waiting);
  if (ClaimBubble) ClaimBubble->SetActive(waiting);
  // A negative skin index is raised to 0 before the cast, which would otherwise make it a huge
  // number that matches no sprite.
  const size_t skin = Reward ? static_cast<size_t>(std::max(0, Reward->BundleSkinIndex)) : 0;
  if (GiftTop) {
    if (const std::string* sprite = At(GiftTopSprites, skin)) GiftTop->SetSprite(*sprite);
  }
  if (GiftBottom) {
    if (const std::string* sprite = At(GiftBottomSprites, skin)) GiftBottom->SetSprite(*sprite);
  }
  // Moved last, because the lines above still read Reward.
  CollectionReward = std::move(Reward);
}

void VuzaZidTierController::ClaimReward() {
  if (TierIndex < 0 || !CollectionReward) {
    engine::Log::Warning("[VuzaZid] claim on a tier widget without a tier; nothing paid");
    return;
  }
  if (VuzaZidUtils::IsRewardClaimed(TierIndex)) return;  // a second tap while the gift shrinks
  if (ClaimBubble) ClaimBubble->SetActive(false);
  VuzaZidManager* m = VuzaZidManager::Instance();
  if (m) m->CurrentChestSkinIndex = CollectionReward->BundleSkinIndex;
  // The gift and its claimed mark in one journal entry: paid once, also across a kill.
  std::vector<GrantJournal::Line> lines;
  // A bundle without an item list gives no lines, yet the claimed mark is still passed to the
  // journal.
  for (const CollectionRewardItem& item :
       CollectionReward->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{})) {
    GrantJournal::Line line = GrantJournal::BaseLine(item.kind(), item.RewardValue);
    line.Placement = static_cast<int>(PlacementType::VuzaZid);
    lines.push_back(line);
  }
  const int entry = GrantJournal::Open(lines, {}, {GrantJournal::IntMark(VuzaZidUtils::ClaimedKey(TierIndex), 1)});
  if (entry == 0) {
    CollectionReward->Grant(PlacementType::VuzaZid, true);  // no record to note it in: straight to the sinks
  } else {
    GrantJournal::CreditAll(entry, true);
    GrantJournal::Close(entry);
  }
  // The payment is done by now, so a missing visualizer costs only the animation.
  if (GiftParent) {
    GiftParent->CollectionReward = CollectionReward;
    GiftParent->FloatReward(0);
  }
  HideGiftAndUpdateView(2);
  if (m) m->OnTierClaimed(TierIndex);
}

void VuzaZidTierController::HideGiftAndUpdateView(float Delay) {
  engine::Ref<VuzaZidTierController> self = this;
  engine::Scheduler::After(
      Delay,
      [self] {
        if (!self || !self->Gift) return;
        // With the claim's delay of 2 seconds and a shrink of 0.5, the polaroid pops 2.5 seconds
        // after the tap. The widget is checked again at both stages because it may be destroyed in
        // between.
        engine::Tweens::Scale(self->Gift->transform(), 0.f, kGiftShrinkSeconds)->OnComplete([self] {
          if (!self) return;
          if (self->Polaroid) {
            self->Polaroid->transform().SetLocalScale({kPolaroidPop, kPolaroidPop, 1});
            engine::Tweens::Scale(self->Polaroid->transform(), 1.f, kPolaroidSettleSeconds);
          }
          if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJump(1);
          UtilsVibrate::Vibrate(HapticTypes::LightImpact);
          if (VuzaZidManager* m = VuzaZidManager::Instance()) {
            m->UpdateSegmentsAndTiers(static_cast<float>(VuzaZidUtils::GetProgress()), false);
          }
          // Comes after the ladder's update, so the gift ends inactive whatever that update set.
          if (self->Gift) self->Gift->SetActive(false);
        });
      },
      this, {.name = "HideGift", .unscaled = true});
}

void VuzaZidTierController::ShowBubbleParent() {
  if (VuzaZidManager* m = VuzaZidManager::Instance()) m->ShowBubbleParent(Gift.Get(), CollectionReward);
}
