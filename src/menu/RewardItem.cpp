/*
 * Fills one reward cell and redraws it when its amount changes. LoadReward sets the picture, label
 * and bar and starts a delayed jump for each badge the record carries. When a badge lands,
 * LandBadge hands the cell to RewardLayer::MultiplyReward, which comes back through UpdateReward
 * and, for coins, RunAnim. The amounts here are for display; crediting is left to the layer.
 */
#include "menu/RewardItem.h"

#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/util/Random.h"
#include "menu/RewardLayer.h"
#include "menu/RewardSinks.h"

// Decides which kinds get an "x" before the amount. Kinds 8 to 10 and 16 to 18 share pictures with
// listed kinds in RewardLayer::GetSprite, yet get no prefix.
bool RewardItem::IsBoosterOrPaint(int kind) {
  switch (kind) {
    case 1: case 2: case 3: case 5: case 13: case 14: case 15: return true;
    default: return false;
  }
}

bool RewardItem::UsesBar(int kind) { return kind == 11 || RewardSinks::IsTimed(kind); }

std::string RewardItem::Prefix(int kind) { return IsBoosterOrPaint(kind) ? "x" : ""; }

std::string RewardItem::FormatValue(int v, bool isTime) {
  if (!isTime) return std::to_string(v);
  // The division keeps whole hours: 59 gives "59m", 60 gives "1h" and 150 gives "2h".
  return v < 60 ? std::to_string(v) + "m" : std::to_string(v / 60) + "h";
}

std::string RewardItem::BarText() const {
  return type == 11 ? "+" + std::to_string(value) : FormatValue(value, true);
}

void RewardItem::ShowBar(bool shown) {
  if (bar1) bar1->SetActive(shown);
  if (bar2) bar2->SetActive(shown);
  if (TextBar) TextBar->gameObject()->SetActive(shown);
  if (shown && TextBar) TextBar->SetText(BarText());
  if (shown && Text) Text->gameObject()->SetActive(false);
}

void RewardItem::LoadReward(const std::string& picture, int kind, int amount, bool showText, const ChestReward& record,
                            RewardLayer* layer) {
  SelectedChestReward = record;
  if (icon) {
    icon->SetSprite(picture);
    icon->gameObject()->SetActive(!picture.empty());  // a kind without a picture shows none
  }
  type = kind;
  value = amount;
  if (Text) {
    Text->SetText(Prefix(kind) + std::to_string(amount));
    Text->gameObject()->SetActive(showText);
  }
  engine::Ref<RewardLayer> owner = layer;
  struct Badge {
    bool set;
    engine::Ref<engine::GameObject>& icon;
    int multiplier;
  };
  for (Badge badge : {Badge{record.x2, x2Icon, 2}, Badge{record.x4, x4Icon, 4}}) {
    if (!badge.icon) continue;
    badge.icon->SetActive(badge.set);
    if (!badge.set) continue;
    // The callbacks outlive this call, so they hold refs and test them: the jump ends 1.8 seconds
    // from now (1.3 delay plus 0.5), when the cell may be gone.
    engine::Ref<engine::GameObject> flying = badge.icon;
    engine::Ref<RewardItem> self = this;
    const int multiplier = badge.multiplier;
    engine::Tweens::JumpLocal(flying->transform(), {0, 0, 0}, kBadgePower, 1, kBadgeJump)
        ->SetDelay(kBadgeDelay)
        ->SetEase(engine::Ease::InBack)
        ->OnStart([] {
          if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJump(engine::Random::Range(0, 3));
        })
        ->OnComplete([self, flying, owner, multiplier] {
          if (self && flying) self->LandBadge(flying.Get(), multiplier, owner.Get());
        });
  }
  // Comes last, because a bar kind must hide the plain label even if showText has just switched it
  // on.
  ShowBar(UsesBar(kind));
}

void RewardItem::LandBadge(engine::GameObject* badge, int multiplier, RewardLayer* layer) {
  engine::Objects::Destroy(badge);
  UtilsVibrate::Vibrate(HapticTypes::LightImpact);
  if (FXManager* fx = FXManager::Instance()) fx->StarsSlamUI(transform().position(), &transform(), 1);
  if (layer) layer->MultiplyReward(this, multiplier, multiplier == 4 ? PlacementType::SpinningWheel : PlacementType::RV);
}

void RewardItem::UpdateReward(int amount, bool showText) {
  if (Text) {
    Text->SetText(std::to_string(value));
    Text->gameObject()->SetActive(showText);
  }
  value = amount;
  // BarText reads value, so the bar is redrawn after the new amount is stored: 30 minutes doubled
  // then reads "1h".
  if (UsesBar(type)) ShowBar(true);
}

void RewardItem::RunAnim(int from, float duration) {
  if (!Text) return;
  const std::string prefix = Prefix(type);
  Text->SetText(prefix + std::to_string(from));
  // A count still running would go on writing its own numbers into the same label.
  if (count_) count_->Kill();
  engine::Ref<engine::Text> label = Text;
  // The end of the count is fixed now, so value must already hold the new amount. The cast drops
  // the fraction: 12.9 shows as 12.
  count_ = engine::Tweens::Float(static_cast<float>(from), static_cast<float>(value), duration, [label, prefix](float x) {
    if (label) label->SetText(prefix + std::to_string(static_cast<int>(x)));
  });
  count_->SetTarget(&transform());
}
