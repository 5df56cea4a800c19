/*
 * Runs one shop slot from filling to purchase. InitializeButton binds the task, and for a new
 * group ShowButtonCO later brings in the hidden parts. BuyTask checks the lock and the balance,
 * then schedules the drops through FlyDrop and ends in TriggerBuy, which hands the task to the
 * screen. BoughtAnimation replaces the button with the done icon.
 */
#include "meta/panels/PurchaseTaskButton.h"

#include <algorithm>
#include <string>

#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/UtilsVibrate.h"
#include "data/DataManager.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/util/Random.h"
#include "meta/panels/NewRRScreen.h"
#include "meta/panels/RoomLoader.h"
#include "meta/rooms/RRTask.h"

namespace {

// Both the label and the balance check ask here, so the player is charged against the price on
// show. Without a loader the answer is kNoPrice.
int PriceOf(const RRTask* task) {
  RoomLoader* loader = RoomLoader::Instance();
  return loader ? loader->GetPrice(task) : RoomLoader::kNoPrice;
}

}  // namespace

void PurchaseTaskButton::InitializeButton(RRTask* task, bool newgroup) {
  myTask = task;
  if (purchaseText) purchaseText->SetText(Localization::GetTranslation(task->taskName));
  if (purchaseCostText) purchaseCostText->SetText(std::to_string(PriceOf(task)));
  // The preset look's picture (look 1).
  if (taskImage && !task->optionSprites.empty()) taskImage->SetSprite(task->optionSprites.front());
  if (doneIcon) doneIcon->SetActive(false);
  transform().SetLocalScale({1, 1, 1});
  if (purchaseBtn) purchaseBtn->transform().SetLocalScale({1, 1, 1});
  // For a new group the button's active state, its interactable flag and the group's alpha are
  // left alone; ShowButtonCO sets them.
  if (newgroup) return;
  if (purchaseBtn) {
    purchaseBtn->gameObject()->SetActive(true);
    purchaseBtn->SetInteractable(true);
  }
  if (group) group->SetAlpha(1);
}

// Collects only the parts that are set, so callers can scale them without null checks. The canvas
// group is not among them, since it is faded instead of scaled.
std::vector<engine::Transform*> PurchaseTaskButton::Parts() const {
  std::vector<engine::Transform*> parts;
  for (engine::Component* part : std::initializer_list<engine::Component*>{
           purchaseBtn.Get(), purchaseText.Get(), purchaseCostText.Get(), paintImg.Get(), taskImage.Get()}) {
    if (part) parts.push_back(&part->transform());
  }
  for (engine::GameObject* part : {container.Get(), doneIcon.Get()}) {
    if (part) parts.push_back(&part->transform());
  }
  return parts;
}

void PurchaseTaskButton::ForceHideButton() {
  for (engine::Transform* part : Parts()) part->SetLocalScale({0, 0, 0});
}

engine::Routine PurchaseTaskButton::ShowButtonCO() {
  // Alpha goes to 0 before the wait, so the parts that return to full scale after 0.1 s stay
  // unseen until the fade brings them in.
  if (group) group->SetAlpha(0);
  if (purchaseText) purchaseText->transform().SetLocalScale({0, 0, 0});
  if (purchaseCostText) purchaseCostText->transform().SetLocalScale({0, 0, 0});
  co_await engine::WaitForSeconds{0.1};
  for (engine::Transform* part : Parts()) part->SetLocalScale({1, 1, 1});
  if (group) {
    engine::Ref<engine::CanvasGroup> faded = group;
    engine::Tweens::Float(0, 1, 0.2f, [faded](float alpha) {
      if (faded) faded->SetAlpha(alpha);
    });
  }
  if (purchaseBtn) {
    purchaseBtn->gameObject()->SetActive(true);
    purchaseBtn->SetInteractable(true);
  }
}

void PurchaseTaskButton::BuyTask() {
  NewRRScreen* screen = NewRRScreen::Instance();
  // A positive pressDelay refuses the press, which stops a second purchase from being scheduled
  // while the drops of the first are flying.
  if (!screen || screen->pressDelay > 0 || !myTask) return;
  const auto* data = DataManager::Get<Game::Scripts::Data::RRenData>();
  const int price = PriceOf(myTask.Get());
  if (!data || RoomLoader::Balance(*data) < price) {
    TriggerBuy();
    return;
  }
  screen->pressDelay = kPaidLock;
  // One drop per unit of price, up to five: a price of 3 sends 3 drops, a price of 12 sends 5.
  // Those five start at 0.1, 0.4, 0.7, 1.0 and 1.3 s, and the purchase follows at 1.6 s, when the
  // last 0.3 s flight is due to end.
  const int drops = std::min(price, kMaxDrops);
  for (int k = 0; k < drops; ++k) {
    engine::Scheduler::After(kFirstDrop + kDropStep * k, [this, k] { FlyDrop(k); }, this);
  }
  if (purchaseBtn) purchaseBtn->SetInteractable(false);
  engine::Scheduler::After(kFirstDrop + kDropStep * drops, [this] { TriggerBuy(); }, this);
}

void PurchaseTaskButton::FlyDrop(int /*index*/) {
  if (!paintPart || !purchaseBtn) return;
  // The template is cloned under its own parent, so the drop starts where the template stands and
  // the template stays for the next one.
  engine::GameObject* drop = engine::Objects::Clone(paintPart.Get(), paintPart->transform().parent()->gameObject());
  drop->SetActive(true);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJump(engine::Random::Range(0, 3));
  engine::Ref<PurchaseTaskButton> self = this;
  engine::Tweens::Jump(drop->transform(), purchaseBtn->transform().position(), kDropJump, 1, kDropFlight)
      ->OnComplete([self, drop] {
        engine::Objects::Destroy(drop);
        ++self->dropsFlown_;
        if (!self || !self->purchaseBtn) return;
        // Each landing knocks the button down to 0.8 and lets it spring back in 0.1 s.
        self->purchaseBtn->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
        engine::Tweens::Scale(self->purchaseBtn->transform(), 1.0f, 0.1f);
        if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayGift(0);
        UtilsVibrate::Vibrate(HapticTypes::LightImpact);
      });
}

void PurchaseTaskButton::TriggerBuy() {
  if (NewRRScreen* screen = NewRRScreen::Instance()) screen->BuyTask(myTask.Get());
  // InitializeButton and ShowButtonCO both put the scale back to 1 when the slot is used again.
  if (purchaseBtn) engine::Tweens::Scale(purchaseBtn->transform(), 0.0f, 0.2f)->SetDelay(0.2f);
}

void PurchaseTaskButton::BoughtAnimation() {
  if (purchaseBtn) purchaseBtn->gameObject()->SetActive(false);
  if (!doneIcon) return;
  doneIcon->SetActive(true);
  // The icon starts at double size and settles to 1 like a stamp. With the 0.1 s delay and 0.5 s
  // of scaling, the sound comes about 0.6 s after the call.
  doneIcon->transform().SetLocalScale({2, 2, 2});
  engine::Tweens::Scale(doneIcon->transform(), 1.0f, 0.5f)->SetDelay(0.1f)->OnComplete([] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayDrop(2);
  });
}
