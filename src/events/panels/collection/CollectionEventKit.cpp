/*
 * Builds the menu pieces the collection events share and runs their small common effects. Sheet
 * and Indicator assemble hidden widgets and hand back pointers for the event's own code to show
 * later. Flags live in Prefs, while panels and flights take turns in the MenuSequence: a turn once
 * given has to be handed back, through RemoveSequence for a panel or RemoveSequenceEff for an
 * effect. ToggleStartPanel and FlyToIndicator do that here, so an early exit added to either must
 * keep the release.
 */
#include "events/panels/collection/CollectionEventKit.h"

#include <cmath>

#include "core/CollectionRewardType.h"
#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
#include "core/Localization.h"
#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"
#include "engine/storage/Prefs.h"
#include "menu/MenuStyle.h"
#include "menu/MenuSequence.h"
#include "menu/MenuWidgets.h"
#include "menu/NotificationsManager.h"

int CollectionEventKit::ReadOrWrite(const char* key, int fallback) {
  // Tests for the key and not its value, so a stored 0 or -1 counts as present and stays as it is.
  if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, fallback);
  return engine::Prefs::GetInt(key, fallback);
}

engine::GameObject* CollectionEventKit::Sheet(const std::string& name, engine::GameObject* canvas, engine::Vector2 size,
                                              engine::Color colour, engine::GameObject** box) {
  engine::GameObject* root = MenuWidgets::Fill(name, canvas, MenuStyle::palette.blocker);
  *box = MenuWidgets::Panel("Box", root, size, colour);
  root->SetActive(false);
  return root;
}

void CollectionEventKit::ToggleStartPanel(engine::GameObject* panel, bool& addedToMenuSequence, bool& firstShown,
                                          const char* firstShownKey, bool active) {
  if (active) {
    if (!firstShown) {
      firstShown = true;
      engine::Prefs::SetInt(firstShownKey, 1);
    }
  } else if (addedToMenuSequence) {
    // Cleared before the release, so hiding the panel a second time does not give up a turn that
    // by then belongs to someone else.
    addedToMenuSequence = false;
    if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
  }
  Show(panel, active);
}

void CollectionEventKit::Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

CollectionEventKit::IndicatorParts CollectionEventKit::Indicator(engine::GameObject* hud, const std::string& name,
                                                                 engine::Color back, const std::string& ribbonSprite,
                                                                 const std::string& claimLabel,
                                                                 std::function<void()> onPress,
                                                                 const std::function<void(engine::GameObject*)>& face) {
  constexpr engine::Vector2 kSize{190, 220};
  constexpr engine::Vector2 kFace{150, 150};
  constexpr engine::Vector2 kRibbon{190, 56};
  constexpr engine::Vector2 kRibbonText{186, 50};
  const float font = MenuStyle::spacing.smallFont;
  const engine::Color text = MenuStyle::palette.text;
  IndicatorParts parts;
  parts.root = MenuWidgets::Box(name, hud, kSize);
  parts.root->AddComponent<engine::Button>()->onClick.AddListener(std::move(onPress));
  MenuWidgets::Panel("Back", parts.root, kFace, back, {0, 20});
  parts.fill = MenuWidgets::Picture("Fill", parts.root, kFace, {0, 20}, "FillYellowBox");
  parts.fill->SetType(engine::Image::Type::Filled);
  parts.fill->SetFillMethod(engine::Image::FillMethod::Vertical);
  // Called between fill and ribbon: what it adds to the root lies over the fill and under the
  // ribbon and buds. An empty function is skipped.
  if (face) face(parts.root);
  parts.ribbon = MenuWidgets::Picture("Ribbon", parts.root, kRibbon, {0, -80}, ribbonSprite);
  engine::GameObject* ribbon = parts.ribbon->gameObject();
  parts.timer = MenuWidgets::Label("Timer", ribbon, "", {}, kRibbonText, font, text);
  // ShowIndicatorState switches these by index (0 timer, 1 claim, 2 finished), so a change of
  // order here must be made there too.
  parts.ribbonTexts = {parts.timer->gameObject(),
                       MenuWidgets::Label("Claim", ribbon, claimLabel, {}, kRibbonText, font, text)->gameObject(),
                       MenuWidgets::Label("Finished", ribbon, Localization::GetTranslation("Finished_Label"), {},
                                          kRibbonText, font, text)
                           ->gameObject()};
  parts.notificationBud = MenuWidgets::Picture("Dot", parts.root, {40, 40}, {80, 100}, "DotRedCircle")->gameObject();
  parts.rewardsBud = MenuWidgets::Picture("RewardsBud", parts.root, {56, 56}, {80, 100}, "DotRedCircle")->gameObject();
  parts.rewardsBudText = MenuWidgets::Label("Count", parts.rewardsBud, "0", {}, {56, 50}, font, text);
  // Both buds share one spot; ShowIndicatorState turns this one on while rewards wait and hides
  // the other.
  parts.rewardsBud->SetActive(false);
  parts.root->SetActive(false);
  return parts;
}

void CollectionEventKit::ScheduleNotice(int id, const char* titleKey, const char* bodyKey, engine::TimeSpan left) {
  NotificationsManager* notices = NotificationsManager::Instance();
  if (!notices || left.TotalSeconds() <= 0) return;
  notices->CreateNotification(id, Localization::GetTranslation(titleKey), Localization::GetTranslation(bodyKey),
                              engine::TimeSpan::FromSeconds(std::floor(left.TotalSeconds())));
}

void CollectionEventKit::FlyToIndicator(engine::Component* owner, engine::GameObject* icon,
                                        engine::GameObject* indicator, std::function<void()> landed) {
  constexpr double kDelay = 0.6;
  constexpr float kJumpHeight = 192;
  constexpr float kJumpTime = 0.5f;
  MenuSequence* queue = MenuSequence::Instance();
  // The way out of the queued effect. `landed` runs first, while the effect still holds its turn;
  // a path through the flight that skipped this would leave the queue waiting.
  auto end = [landed] {
    if (landed) landed();
    if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequenceEff();
  };
  if (!queue || !icon || !indicator) {
    engine::Log::Warning("a floating icon's flight without its queue, icon or indicator is skipped");
    // Nothing has been queued at this point, so `landed` still runs for the caller but there is no
    // turn to release.
    if (landed) landed();
    return;
  }
  // Held as Refs because the icon or the indicator may be destroyed between queueing and landing;
  // each stage tests the ones it uses.
  engine::Ref<engine::GameObject> from = icon, to = indicator;
  engine::Ref<engine::Component> burst = owner;
  // Read before the jump moves the icon. Landing puts it back here, so the next flight starts from
  // the same place.
  const engine::Vector3 home = icon->transform().position();
  queue->AddSequenceEff(engine::Callback<>::Closure(
      [from, to, burst, home, end, owner] {
        if (!from || !to) return end();
        from->SetActive(true);
        engine::Scheduler::After(
            kDelay,
            [from, to, burst, home, end] {
              if (!from || !to) return end();
              const engine::Vector3 target = to->transform().position();
              if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJump(engine::Random::Range(0, 3));
              engine::Tweens::Jump(from->transform(), target, kJumpHeight, 1, kJumpTime)
                  ->OnComplete([from, burst, home, end, target] {
                    // The target position was copied at take-off, so the indicator is no longer
                    // needed here. With the icon gone the effects are skipped, but `end` still
                    // runs.
                    if (from) {
                      if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayGift(0);
                      from->SetActive(false);
                      from->transform().SetPosition(home);
                      UtilsVibrate::Vibrate(HapticTypes::LightImpact);
                      if (FXManager* effects = FXManager::Instance()) if (burst) effects->StarsSlamUI(target, &burst->transform(), 1);
                    }
                    end();
                  });
            },
            owner, {.name = "FloatingIcon", .unscaled = true});
      },
      owner));
}
