/*
 * Sends a life to the lives widget, as a flying copy of the widget's particle when there is one to
 * draw, and adds it to the count on landing. The rewarded-video path ends in the same flight,
 * after hiding the no-lives pop-up. Work that outlasts the button is tied to the widget or to the
 * flying copy, because the button may be destroyed first.
 */
#include "menu/AddLiveButton.h"

#include "core/Localization.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/tween/Tweens.h"
#include "menu/AdsGameManager.h"
#include "menu/LivesButton.h"
#include "menu/MenuManager.h"

namespace {
void Pulse() {
  if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::LightImpact);
}
}  // namespace

void AddLiveButton::Start() { LivesButton_ = LivesButton::Instance(); }

void AddLiveButton::AddNewLive() {
  // Falls back to the singleton when Start has not run yet or found no widget.
  LivesButton* owner = LivesButton_ ? LivesButton_.Get() : LivesButton::Instance();
  if (!owner) return;
  if (owner->Lives >= owner->MaximumLives) {
    if (MenuManager* menu = MenuManager::Instance()) menu->AddLabelRed(Localization::GetTranslation("M_Lives_Full"));
    return;
  }
  // The widget is told at once, while AddLive waits for the landing 1.0 s later (0.5 s delay plus
  // 0.5 s flight).
  owner->LiveOnTheWay();
  Pulse();
  engine::GameObject* particle = owner->liveParticle.Get();
  engine::GameObject* target = owner->iconTran.Get();
  if (particle && target) {
    engine::Transform* parent = particle->transform().parent();
    engine::GameObject* copy = engine::Objects::Clone(particle, parent ? parent->gameObject() : nullptr);
    copy->SetActive(true);
    copy->transform().SetPosition(startPartT ? startPartT->transform().position() : transform().position());
    engine::Ref<LivesButton> ownerRef = owner;
    engine::Tweens::Move(copy->transform(), target->transform().position(), 0.5f)
        ->SetDelay(0.5f)
        ->SetEase(engine::Ease::InBack)
        ->SetLink(copy)
        ->OnComplete([ownerRef] {
          // The landing belongs to the widget: the pop-up holding this button may be gone.
          if (!ownerRef) return;
          ownerRef->AddLive();
          Pulse();
        });
    // Shrinking begins as the flight lands at 1.0 s and ends at 1.2 s, just before the copy is
    // destroyed at 1.25 s.
    engine::Tweens::Scale(copy->transform(), 0.1f, 0.2f)->SetDelay(1.0f)->SetLink(copy);
    engine::Objects::Destroy(copy, 1.25);
  } else {
    owner->AddLive();  // nothing to draw the flight with
  }
  if (startPartT) startPartT->SetActive(false);
}

void AddLiveButton::AddLiveNow() {
  if (LivesButton* owner = LivesButton_ ? LivesButton_.Get() : LivesButton::Instance()) owner->AddLive();
  Pulse();
}

void AddLiveButton::AddNewLiveVideo(SkipItButton* skipItButton) {
  AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &AddLiveButton::AddNewLiveRV),
                                    kVideoPlacement, skipItButton);
}

void AddLiveButton::AddNewLiveRV(bool success) {
  // A video that was not completed successfully gives no life and leaves the pop-up as it is.
  if (!success) return;
  MenuManager* menu = MenuManager::Instance();
  if (menu) menu->HideNoLives(false);
  AddNewLive();
  if (LivesButton* owner = LivesButton::Instance()) {
    // Waits until the life has landed at 1.0 s. The widget owns the timer, and the menu is looked
    // up again in case it is gone by then.
    engine::Scheduler::After(1.2, [] {
      if (MenuManager* m = MenuManager::Instance()) m->HideNoLives(true);
    }, owner);
  }
}
