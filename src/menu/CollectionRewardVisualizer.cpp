/*
 * Shows a reward as an icon with its amount or as a bundle picture, and plays the floating labels.
 * VisualizeReward stores the shared reward, and the later calls work on that stored object:
 * ApplyMultiplier rewrites its label, a press on the bundle lists its items in child visualizers,
 * and Float raises one label per item and may then grant it. Amounts are read through the reward's
 * getters, which also write the filtered contents back, so what is shown and what is granted come
 * from the same store.
 */
#include "menu/CollectionRewardVisualizer.h"

#include <algorithm>

#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Sequence.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "menu/GrantJournal.h"
#include "menu/RewardItem.h"

using Kind = CollectionRewardItem::CollectionRewardType;

namespace {

// The constructor's tables and VisualizeReward both ask here, so the icon, the empty prefix and
// the time format go together for a kind.
bool Infinite(int kind) { return kind == 8 || kind == 9 || kind == 10 || kind >= 16; }

}  // namespace

CollectionRewardVisualizer::CollectionRewardVisualizer() {
  for (int kind = 0; kind < CollectionRewardItem::kKindCount; ++kind) {
    const bool booster = kind == 1 || kind == 2 || kind == 3 || (kind >= 13 && kind <= 15);
    Prefixes[kind] = booster ? "x" : Infinite(kind) ? "" : "+";
    // Kinds 6 and 12 are formatted as time too but are not infinite, so they keep the "+" prefix.
    IsTimeValue[kind] = kind == 6 || kind == 12 || Infinite(kind);
  }
}

std::string CollectionRewardVisualizer::FormatValue(int value, bool isTime) const {
  return RewardItem::FormatValue(value, isTime);
}

std::string CollectionRewardVisualizer::AmountText(const CollectionRewardItem& item, int multiplier) const {
  // The clamp keeps the table index in range: a kind of -1 is written like kind 0. The multiplier
  // goes in before formatting, so a time value is multiplied as a number and not as text.
  const int kind = std::clamp(item.kind(), 0, CollectionRewardItem::kKindCount - 1);
  return Prefixes[kind] + FormatValue(multiplier * item.RewardValue, IsTimeValue[kind]);
}

void CollectionRewardVisualizer::VisualizeReward(std::shared_ptr<::CollectionReward> reward) {
  CollectionReward = std::move(reward);
  // A null reward is stored, but the widget keeps the look it had.
  if (!CollectionReward) return;
  if (CollectionReward->IsBundle()) {
    if (RewardBundle) RewardBundle->gameObject()->SetActive(true);
    if (RewardItemParent) RewardItemParent->SetActive(false);
    const auto& sprites = CollectionReward->Type == ::CollectionReward::BundleType::Chest ? ChestSprites : GiftSprites;
    // A negative skin counts as 0, and one past the end of the list leaves the current picture in
    // place.
    const size_t skin = static_cast<size_t>(std::max(CollectionReward->BundleSkinIndex, 0));
    if (RewardBundle) {
      if (skin < sprites.size()) RewardBundle->SetSprite(sprites[skin]);
      RewardBundle->SetRaycastTarget(RewardBundleClickable);
      if (auto* button = RewardBundle->gameObject()->GetComponent<engine::Button>()) {
        button->SetEnabled(RewardBundleClickable);
      }
    }
    // The bundle's items are not read here; this widget asks for them when the bubble opens or the
    // labels float.
    return;
  }
  if (RewardBundle) RewardBundle->gameObject()->SetActive(false);
  if (RewardItemParent) RewardItemParent->SetActive(true);
  // The getter may swap the item for another kind, so icon and text must follow what it returns
  // and not the event table.
  std::optional<CollectionRewardItem> item = CollectionReward->GetRewardItem();
  if (!item) return;
  const int kind = item->kind();
  if (RewardIcon && kind >= 0 && kind < static_cast<int>(RewardSprites.size())) RewardIcon->SetSprite(RewardSprites[kind]);
  if (RewardText) RewardText->SetText(AmountText(*item));
  if (CoinIcon) CoinIcon->SetActive(kind == 11);
  if (InfiniteIcon) InfiniteIcon->SetActive(Infinite(kind));
  if (RewardText) {
    engine::RectTransform* text = engine::RectTransform::Of(RewardText->gameObject());
    // The offset is written for every kind, 0 included, so that a widget reused after a piggy-bank
    // or infinite item does not keep the old shift.
    const float x = kind == 11 ? static_cast<float>(PiggyBankCoinsIconOffset)
                    : Infinite(kind) ? static_cast<float>(InfiniteIconOffset)
                                     : 0.0f;
    text->SetAnchoredPosition({x, text->anchoredPosition().y});
  }
}

void CollectionRewardVisualizer::ApplyMultiplier(int multiplier) {
  if (!CollectionReward || !RewardText) return;
  // Each call starts from the stored value, so multipliers do not add up: 2 and then 3 shows three
  // times the item, not six. Only the label changes; the stored reward keeps its amount.
  std::optional<CollectionRewardItem> item = CollectionReward->GetRewardItem();
  if (item) RewardText->SetText(AmountText(*item, multiplier));
}

engine::Vector2 CollectionRewardVisualizer::BubbleSize(int n) {
  // Three items give 3 * 104 + 64 = 376 by 168. Six items stop at four columns, 480 wide, and take
  // the 272 height, which is one more cell of 104. Beyond eight items the height no longer grows.
  const int columns = std::min(n, BUBBLE_MAXIMUM_COLUMN_COUNT);
  return {static_cast<float>(columns * BUBBLE_CELL_SIZE + BUBBLE_MARGIN),
          static_cast<float>(n <= BUBBLE_MAXIMUM_COLUMN_COUNT ? 168 : 272)};
}

void CollectionRewardVisualizer::OnRewardBundlePressed() {
  if (!CollectionReward) return;
  std::vector<CollectionRewardItem> items = CollectionReward->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{});
  const int n = static_cast<int>(items.size());
  // The cells are a fixed set: those past the item count are switched off, and items past the cell
  // count get no cell.
  for (int i = 0; i < static_cast<int>(CollectionRewardVisualizers.size()); ++i) {
    CollectionRewardVisualizer* cell = CollectionRewardVisualizers[i].Get();
    if (!cell) continue;
    cell->gameObject()->SetActive(i < n);
    if (i < n) cell->VisualizeReward(std::make_shared<::CollectionReward>(items[i]));
  }
  if (RewardsBubble) {
    RewardsBubble->SetSizeDelta(BubbleSize(n));
    // The bubble is placed by local position, so the widget's world position is first converted
    // into the space of the bubble's parent; without a parent the two are the same.
    engine::Vector3 at = transform().position();
    engine::Transform* parent = RewardsBubble->transform().parent();
    engine::Vector3 local = parent ? parent->InverseTransformPoint(at) : at;
    RewardsBubble->transform().SetLocalPosition({local.x, local.y - kBubbleDrop, local.z});
  }
  if (RewardsBubbleParent) RewardsBubbleParent->SetActive(true);
}

engine::Vector2 CollectionRewardVisualizer::FloatingPosition(int i, int n, float spacing) {
  // Two columns filled from the top, with the integer divisions pairing the items. For n = 3 and
  // spacing 60, the positions are (-30, 120), (30, 120) and (-30, 60); a single item sits centred
  // at (0, 60).
  const float side = n == 1 ? 0.0f : (i % 2 == 0 ? -1.0f : 1.0f);
  return {side * spacing * 0.5f, spacing * static_cast<float>((n + 1) / 2 - i / 2)};
}

engine::GameObject* CollectionRewardVisualizer::CreateFloatingReward(engine::Vector2 position,
                                                                     const CollectionRewardItem& item, float delay,
                                                                     float distance) {
  if (!FloatingReward) return nullptr;
  const int kind = std::clamp(item.kind(), 0, CollectionRewardItem::kKindCount - 1);
  // Icon and text are written to the template before it is cloned, so that the copy carries them.
  if (FloatingRewardIcon && kind < static_cast<int>(RewardSprites.size())) FloatingRewardIcon->SetSprite(RewardSprites[kind]);
  if (FloatingRewardText) FloatingRewardText->SetText("+" + FormatValue(item.RewardValue, IsTimeValue[kind]));
  engine::Transform* parent = FloatingReward->transform().parent();
  engine::GameObject* copy = engine::Objects::Clone(FloatingReward.Get(), parent ? parent->gameObject() : nullptr);
  engine::Transform& t = copy->transform();
  t.SetLocalScale({1.2f, 1.2f, 1.2f});
  engine::RectTransform::Of(copy)->SetAnchoredPosition(position);
  copy->SetActive(true);
  auto* group = copy->GetComponent<engine::CanvasGroup>();
  if (!group) group = copy->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0);
  // The fade tween goes through a Ref and tests it at each step, because the label may be
  // destroyed while the tween is still running.
  engine::Ref<engine::CanvasGroup> fade = group;
  auto alpha = [fade](float to, float duration) {
    return engine::Tweens::To([fade] { return fade ? fade->alpha() : 0.0f; },
                              [fade](float a) {
                                if (fade) fade->SetAlpha(a);
                              },
                              to, duration);
  };
  auto sequence = engine::Tweens::NewSequence();
  // Counted from delay, the label shrinks from 1.2 to 1 and fades in at once, rises between 0.25
  // and 1.0 s, and fades out between 1.9 and 2.0 s.
  sequence->Insert(delay, engine::Tweens::Scale(t, 1.0f, 0.125f));
  sequence->Insert(delay, alpha(1, 0.1f));
  // The end height is worked out now and not when the tween starts, so the anchored position has
  // to be set before this line.
  sequence->Insert(delay + 0.25f, engine::Tweens::MoveLocalY(t, t.localPosition().y + distance, 0.75f));
  sequence->Insert(delay + 1.9f, alpha(0, 0.1f));
  sequence->SetEase(engine::Ease::InOutQuad);
  sequence->SetTarget(&t);
  floating_.push_back(copy);
  return copy;
}

void CollectionRewardVisualizer::GrantFloatingReward(PlacementType placement, float delay) { Float(delay, placement); }

void CollectionRewardVisualizer::FloatReward(float delay) { Float(delay, std::nullopt); }

void CollectionRewardVisualizer::Float(float delay, std::optional<PlacementType> placement) {
  engine::Scheduler::After(delay, [this, placement] {
    // The reward is read when the delay is over, so one set in the meantime is the one that floats
    // and is granted.
    if (!CollectionReward) return;
    const float spacing = static_cast<float>(FloatingRewardSpacing);
    if (!CollectionReward->IsBundle()) {
      if (std::optional<CollectionRewardItem> item = CollectionReward->GetRewardItem()) {
        CreateFloatingReward({0, spacing}, *item, 0, kSingleRise);
      }
    } else {
      std::vector<CollectionRewardItem> items =
          CollectionReward->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{});
      const int n = static_cast<int>(items.size());
      // Labels start a quarter of a second apart: the fourth waits 0.75 s.
      for (int i = 0; i < n; ++i) CreateFloatingReward(FloatingPosition(i, n, spacing), items[i], 0.25f * i, kBundleRise);
    }
    // The getters above have already stored the filtered contents, so the grant matches the
    // labels. Passing true keeps the coin flight from playing on top of them.
    if (placement) CollectionReward->Grant(*placement, true);
    UtilsVibrate::Vibrate(HapticTypes::LightImpact);
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayFloatingRewardSound();
  }, this, {.name = "GrantFloatingReward"});
}
