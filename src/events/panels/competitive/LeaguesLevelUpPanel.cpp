/*
 * Builds and drives the pop-up that pays coins for owed league level-ups, and the "+N" experience
 * label. ToggleLevelUpPanel(true) does not show the pop-up at once but puts ShowPanel in the menu
 * queue. ClaimReward then pays, hides the pop-up, ends the queue entry and asks for the next one
 * while more are owed. A watched video pays nothing by itself: it swaps the two buttons for one
 * whose tap claims double. queued_ holds back a second queue entry, and claiming_ a second payment
 * for the same pop-up.
 */
#include "events/panels/competitive/LeaguesLevelUpPanel.h"

#include <string>

#include "core/CollectionRewardType.h"
#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/PlacementType.h"
#include "core/UtilsVibrate.h"
#include "data/DataManager.h"
#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"
#include "menu/AdsGameManager.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "engine/core/Log.h"
#include "menu/LeaguesUtils.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "menu/TopBar.h"

namespace {

using W = MenuWidgets;
constexpr float kLevelFont = 180;
constexpr engine::Vector2 kLevelBox{360, 240};
constexpr float kLevelPulse = 1.325f;
// End value of the count-up after a video, 2 x 50 = 100. It has to match the multiplier of 2 that
// the tap button passes to ClaimReward, or the label would show another sum than is paid.
constexpr int kDoubledCoins = 2 * LeaguesManager::kLevelUpCoins;
constexpr int kFlightCoins = 10;

// Without player data the level reads as 1, and ShowPanel would then count from 0 to 1.
int PlayerLevel() {
  const auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>();
  return player ? player->ExperienceLevel : 1;
}

}  // namespace

// The component gets an object of its own beside the pop-up's root, so hiding the root leaves the
// component's object active.
void LeaguesLevelUpPanel::Build(const MenuEvents::Places& places) {
  if (!places.canvas) return;
  auto* panel = engine::GameObject::Create("LeaguesLevelUp", places.canvas)->AddComponent<LeaguesLevelUpPanel>();
  panel->BuildWidgets(places.canvas);
}

// Claims the single reward, as a press on the collect button does; false tells the caller that no
// pop-up was up.
bool LeaguesLevelUpPanel::Dismiss() {
  LeaguesLevelUpPanel* panel = Instance();
  if (!panel || !panel->IsShown()) return false;
  panel->ClaimReward(1);
  return true;
}

void LeaguesLevelUpPanel::BuildWidgets(engine::GameObject* canvas) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  engine::GameObject* root = W::Fill("LevelUpPanel", canvas, colours.blocker);
  engine::GameObject* box = W::Panel("Box", root, sizes.popup, colours.popup);
  W::Label("Title", box, Localization::GetTranslation("Level_Up"), {0, sizes.popup.y / 2 - 90},
           {sizes.popup.x - 60, 110}, sizes.titleFont, colours.darkText);
  LevelText = W::Label("LevelText", box, "1", {0, 120}, kLevelBox, kLevelFont, colours.button);
  for (int i = 0; i < 2; ++i) {
    LevelUpConfettis.push_back(W::Box("Confetti" + std::to_string(i), box, {80, 80}, {i == 0 ? -220.f : 220.f, 120}));
    W::Panel("Paper", LevelUpConfettis.back().Get(), {60, 60}, colours.marker);
  }
  LevelUpReward = W::Box("LevelUpReward", box, {sizes.popup.x - 80, 90}, {0, -40});
  RewardText = W::Label("RewardText", LevelUpReward.Get(), "+50", {}, {sizes.popup.x - 80, 90}, sizes.labelFont,
                        colours.darkText);
  // Places are measured from the middle of the box, so minus half its height is the bottom edge
  // and the buttons sit 110 above it.
  const float buttonsY = -sizes.popup.y / 2 + 110;
  const engine::Vector2 half{sizes.button.x * 0.9f, sizes.button.y};
  // The handlers hold a Ref and test it, because the button is a separate object and a press may
  // come when the panel component is gone.
  LevelUpButtons.push_back(W::Button("CollectButton", box, Localization::GetTranslation("Collect"),
                                     {-sizes.popup.x / 4 + 10, buttonsY}, half, colours.play,
                                     [self = engine::Ref<LeaguesLevelUpPanel>(this)] {
                                       if (self) self->ClaimReward(1);
                                     }));
  LevelUpButtons.push_back(W::Button("DoubleButton", box, Localization::GetTranslation("Claim_x2"),
                                     {sizes.popup.x / 4 - 10, buttonsY}, half, colours.button,
                                     [self = engine::Ref<LeaguesLevelUpPanel>(this)] {
                                       if (self) self->TryClaimReward(nullptr);
                                     }));
  // Lies between the two buttons at their height and replaces them after a watched video; it is
  // the one button here that claims double, so it starts hidden.
  engine::Button* tap = W::Button("TapToCollect", box, Localization::GetTranslation("Tap_To_Collect"), {0, buttonsY},
                                  sizes.button, colours.play, [self = engine::Ref<LeaguesLevelUpPanel>(this)] {
                                    if (self) self->ClaimReward(2);
                                  });
  LevelUpTapToCollectText = tap->gameObject();
  LevelUpTapToCollectText->SetActive(false);
  root->SetActive(false);
  LevelUpPanel = root;

  // The experience flight: a "+N" label that flies to the profile button.
  XPNotification = W::Box("XPNotification", canvas, {220, 90}, {0, 300});
  // The label hangs from the canvas and not from the pop-up's root, so it does not depend on the
  // pop-up being shown.
  XPNotificationText = W::Label("Text", XPNotification.Get(), "+0", {}, {220, 90}, sizes.labelFont, colours.marker);
  XPNotification->SetActive(false);
}

void LeaguesLevelUpPanel::Start() {
  if (LeaguesManager* leagues = LeaguesManager::Instance()) leagues->SetView(this, this);
  // Coins by rank of a period settled on a level-won screen left before its collect (the menu
  // has finished what a killed run left by now, so this pays only what is still owed).
  if (const int coins = LeaguesUtils::PayOwedCoins(); coins > 0) {
    engine::Log::Info("[Leagues] " + std::to_string(coins) + " coins by rank collected from the last period");
  }
}

// False until BuildWidgets has stored the root, so callers need no null test of their own.
bool LeaguesLevelUpPanel::IsShown() const { return LevelUpPanel && LevelUpPanel->activeSelf(); }

void LeaguesLevelUpPanel::ToggleLevelUpPanel(bool active) {
  if (!active) {
    if (LevelUpPanel) LevelUpPanel->SetActive(false);
    return;
  }
  // One pop-up per owed level-up, one at a time: the collect queues the next.
  if (queued_) return;
  // Without a queue the method leaves before queued_ is set, so a later call can try again.
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) {
    engine::Log::Warning("[Leagues] no menu queue; the level-up panel waits for the next menu");
    return;
  }
  queued_ = true;
  // ClaimReward ends this entry with RemoveSequence and clears queued_; until then further
  // requests add nothing.
  queue->AddSequence(MenuSequence::Action::Method(this, &LeaguesLevelUpPanel::ShowPanel));
}

// Runs when the queue reaches the entry. The widgets are reused from one pop-up to the next, so
// whatever the last claim or video changed is put back first.
void LeaguesLevelUpPanel::ShowPanel() {
  if (!LevelUpPanel || !LevelText || !RewardText) {
    engine::Log::Warning("[Leagues] the level-up panel is not built");
    return;
  }
  claiming_ = false;
  for (auto& button : LevelUpButtons) {
    if (button) button->gameObject()->SetActive(true);
  }
  if (LevelUpTapToCollectText) LevelUpTapToCollectText->SetActive(false);
  for (auto& confetti : LevelUpConfettis) {
    if (confetti) confetti->SetActive(false);
  }
  // The stored level is already the new one: at level 5 the text starts at 4, swells for half a
  // second after a one-second wait, turns to 5 with the confetti, then shrinks back.
  const int level = PlayerLevel();
  LevelText->SetText(std::to_string(level - 1));
  engine::Ref<LeaguesLevelUpPanel> self = this;
  engine::Scheduler::After(1.0, [self, level] {
    if (!self || !self->LevelText) return;
    engine::Transform& text = self->LevelText->transform();
    engine::Tweens::Scale(text, kLevelPulse, 0.5f)->OnComplete([self, level] {
      if (!self || !self->LevelText) return;
      self->LevelText->SetText(std::to_string(level));
      for (auto& confetti : self->LevelUpConfettis) {
        if (confetti) confetti->SetActive(true);
      }
      engine::Tweens::Scale(self->LevelText->transform(), 1.0f, 0.5f);
    });
  }, this);
  // Needed on each showing, since the count-up after a video leaves the label at the doubled sum.
  RewardText->SetText("+" + std::to_string(LeaguesManager::kLevelUpCoins));
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayWinEvent();
  UtilsVibrate::Vibrate(HapticTypes::Success);
  LevelUpPanel->SetActive(true);
}

// Pays one owed level-up times the multiplier. claiming_ stays set until the next ShowPanel, so a
// second press cannot pay again.
void LeaguesLevelUpPanel::ClaimReward(int multiplier) {
  if (!IsShown() || claiming_) return;
  claiming_ = true;
  const int owed = LeaguesManager::LevelUpRewardsOwed();
  if (owed > 0) {
    GrantJournal::Line coins =
        GrantJournal::BaseLine(static_cast<int>(CollectionRewardType::Coins), LeaguesManager::kLevelUpCoins * multiplier);
    coins.Placement = static_cast<int>(PlacementType::Leagues);
    // The mark carries the count that remains, not a step: with 3 owed it holds 2. It travels in
    // the same entry as the coins, which is opened before they are credited and closed after.
    const int id = GrantJournal::Open({coins}, {}, {GrantJournal::IntMark(LeaguesManager::kLevelUpRewardsOwed, owed - 1)});
    GrantJournal::CreditAll(id, false);
    GrantJournal::Close(id);
  } else {
    // The pop-up still closes and the queue still moves on below, so an empty debt cannot block
    // the menu.
    engine::Log::Warning("[Leagues] a level-up collect with nothing owed; no coins paid");
  }
  if (MenuManager* menu = MenuManager::Instance()) {
    TopBar* bar = TopBar::Instance();
    // The flight is for show, as the coins are already credited; without a top bar it is skipped
    // and the coin text is still brought up to date.
    if (bar && bar->CoinIcon && LevelUpReward) {
      menu->DoCoinAnimation(kFlightCoins, LevelUpReward->transform().position(), bar->CoinIcon->transform().position(), 0.5f);
    }
    menu->UpdateCoinText();
  }
  LevelUpPanel->SetActive(false);
  // Has to be cleared before ToggleLevelUpPanel(true) below, which returns at once while it is
  // set.
  queued_ = false;
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
  // The debt is read again after the payment: with 3 owed, this claim leaves 2 and queues another
  // pop-up.
  if (LeaguesManager::LevelUpRewardsOwed() > 0) ToggleLevelUpPanel(true);
}

void LeaguesLevelUpPanel::TryClaimReward(SkipItButton* button) {
  AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &LeaguesLevelUpPanel::OnRewardVideoWatched),
                                    kVideoPlacement, button);
}

// Offers the doubled claim but does not pay it. An unfinished video leaves both buttons up, and a
// pop-up closed in the meantime is left alone.
void LeaguesLevelUpPanel::OnRewardVideoWatched(bool completed) {
  if (!completed || !IsShown()) return;
  for (auto& button : LevelUpButtons) {
    if (button) button->gameObject()->SetActive(false);
  }
  if (LevelUpTapToCollectText) LevelUpTapToCollectText->SetActive(true);
  if (LevelUpReward) {
    LevelUpReward->transform().SetLocalScale({0.25f, 0.25f, 0.25f});
    engine::Tweens::Scale(LevelUpReward->transform(), 1.0f, 0.5f);
  }
  // The shown amount counts up to the doubled reward in one second.
  constexpr int kCountSteps = 10;
  engine::Ref<LeaguesLevelUpPanel> self = this;
  for (int step = 1; step <= kCountSteps; ++step) {
    // Multiplying before dividing keeps the whole-number steps: step 1 gives 50 + 50 * 1 / 10 =
    // 55, step 10 gives 100.
    const int shown = LeaguesManager::kLevelUpCoins + (kDoubledCoins - LeaguesManager::kLevelUpCoins) * step / kCountSteps;
    engine::Scheduler::After(step * (1.0 / kCountSteps), [self, shown] {
      if (self && self->RewardText) self->RewardText->SetText("+" + std::to_string(shown));
    }, this);
  }
}

void LeaguesLevelUpPanel::ShowXPNotification(int points) {
  if (!XPNotification || !XPNotificationText) return;
  XPNotificationText->SetText("+" + std::to_string(points));
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) return;
  engine::Ref<LeaguesLevelUpPanel> self = this;
  // Uses the queue's Eff pair of calls, apart from the AddSequence and RemoveSequence pair of the
  // pop-up, so queued_ plays no part here.
  queue->AddSequenceEff(MenuSequence::Action::Closure([self] {
    MenuManager* menu = MenuManager::Instance();
    TopBar* bar = TopBar::Instance();
    // Both paths have to end the entry: directly when a needed object is absent, otherwise through
    // the callback given to CopyAndMove.
    auto end = [] {
      if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequenceEff();
    };
    if (!self || !menu || !bar || !bar->AvatarCustomizationIndicator) {
      end();
      return;
    }
    menu->CopyAndMove(self->XPNotification.Get(), &bar->AvatarCustomizationIndicator->transform(),
                      engine::Callback<>::Closure(end));
  }, this));
}
