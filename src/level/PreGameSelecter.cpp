/*
 * Fills the pop-up shown before a level and reacts to its buttons. InitPopup picks one panel
 * variant from the next level's number and difficulty, moves the shared booster and goal blocks
 * into it and draws the booster slots. Selection and the arrival flag live in Prefs, stock and
 * coins in EconomyManager, so BoostersUpdate can redraw the slots from stored state after a
 * change. A purchase sets the arrival flag, and the redraw on leaving the buy panel turns it into
 * a delayed Effect, which selects the booster and redraws once more.
 */
#include "level/PreGameSelecter.h"

#include <string>

#include "data/EconomyManager.h"
#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RRenData.h"
#include "data/TimeManager.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/collection/RurorOrozudUtils.h"
#include "events/collection/VovoriVizaUtils.h"
#include "events/competitive/BlitzBattleUtils.h"
#include "events/competitive/PiggyRaceUtils.h"
#include "events/pass/CollectorsPassUtils.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"
#include "level/LevelScene.h"
#include "level/LevelGoal.h"
#include "level/PreGamePopup.h"

using engine::GameObject;
using engine::Prefs;

namespace {

// The stored level plus one: a stored 7 gives 8. Without game data the result is 1, which
// InitPopup treats as the first level.
int NextLevel() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return (game ? game->Level : 0) + 1;
}

bool DoubleRewards() {
  EconomyManager* economy = EconomyManager::Instance();
  return economy && economy->GetX2Rewards();
}

void Show(const engine::Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Moves `child` under `parent`, keeping its local place.
void Reparent(const engine::Ref<GameObject>& child, const engine::Ref<GameObject>& parent) {
  if (child && parent) child->transform().SetParent(&parent->transform(), false);
}

}  // namespace

// Only a stored 1 counts as selected, so a slot that was never touched reads as unselected. Slot 1
// uses the key "PGB_Value_Sel_1".
bool PreGameSelecter::IsSelected(int i) { return Prefs::GetInt(kSelected + std::to_string(i), 0) == 1; }

void PreGameSelecter::SetSelected(int i, bool selected) { Prefs::SetInt(kSelected + std::to_string(i), selected ? 1 : 0); }

// Gives 0 for an unknown slot or a missing economy, which BoosterClicked reads as sold out and
// answers with the buy panel.
int PreGameSelecter::Stock(int i) {
  const EconomyManager* economy = EconomyManager::Instance();
  if (!economy) return 0;
  switch (i) {
    case 0: return economy->GetPreGameRocket();
    case 1: return economy->GetPreGameBoom();
    case 2: return economy->GetPreGameClearColor();
    default: return 0;
  }
}

// The slot order must match Stock and UnlimitedSeconds, since the same index also picks the slot's
// objects and Prefs keys.
void PreGameSelecter::AddStock(int i, int count) {
  EconomyManager* economy = EconomyManager::Instance();
  if (!economy) return;
  switch (i) {
    case 0: economy->AddPreGameRocket(count); break;
    case 1: economy->AddPreGameBoom(count); break;
    case 2: economy->AddPreGameClearColor(count); break;
    default: break;
  }
}

// Seconds of unlimited use left; a result above 0 takes precedence over both selection and stock
// in BoostersUpdate and BoosterClicked.
int PreGameSelecter::UnlimitedSeconds(int i) {
  EconomyManager* economy = EconomyManager::Instance();
  if (!economy) return 0;
  switch (i) {
    case 0: return economy->GetPreGameRocket_inf_sec();
    case 1: return economy->GetPreGameBoom_inf_sec();
    case 2: return economy->GetPreGameClear_inf_sec();
    default: return 0;
  }
}

// The level scene is recognised by its menu manager being alive; this decides the play caption and
// where ExitPoup leads.
bool PreGameSelecter::InLevelScene() { return GameMenuManager::Instance() != nullptr; }

// Can be true only inside the level scene, so in the menu the boosters stay usable whatever a
// LevelGoal says.
bool PreGameSelecter::LevelDisablesBoosters() {
  const LevelGoal* goal = LevelGoal::Instance();
  return InLevelScene() && goal && goal->levelInfo.stopStreak;
}

// Null for an empty slot or a missing child, so callers must check the result. The index is not
// checked and must lie in 0..kBoosters-1.
GameObject* PreGameSelecter::Child(int i, const char* name) const {
  if (!Boosters[i]) return nullptr;
  engine::Transform* t = Boosters[i]->transform().Find(name);
  return t ? t->gameObject() : nullptr;
}

// Sets up the hard and super hard variants: the shared blocks move into the container, and the
// tags, the bubble text and the multiplier all show the same number.
void PreGameSelecter::ShowTags(GameObject* container, engine::Text* tag, int multiplier, bool doubled,
                               bool superHard) {
  Reparent(BoostersCont, engine::Ref<GameObject>(container));
  Reparent(GoalsCont, engine::Ref<GameObject>(container));
  // Double rewards multiply the tag itself: a hard level's 3 becomes x6, a super hard level's 5
  // becomes x10.
  const int shown = doubled ? 2 * multiplier : multiplier;
  const std::string tagText = "x" + std::to_string(shown);
  if (tag) tag->SetText(tagText);
  if (Blubble_info) {
    Blubble_info->SetText(Localization::GetTranslation("PreGame_Info") +
                          "Level rewards for events and tournaments will be multiplied by " + std::to_string(shown) +
                          "!");
  }
  for (auto& text : Blubble_TagText) {
    if (text) text->SetText(tagText);
  }
  // Below the configured level the variant's label object is removed for good. The reference is
  // reset as well, so nothing here keeps pointing at the destroyed object.
  if (NextLevel() < ABTestManager::GlobalConfig2.PreGameHardSuperHardLabel) {
    engine::Ref<GameObject>& tagObject = superHard ? tagDuble2 : tagDuble;
    if (tagObject) engine::Objects::Destroy(tagObject.Get());
    tagObject.Reset();
  }
}

// Expected once per pop-up, before the buttons are used: it stores the owner that PlayButton and
// ExitPoup go through and sets Selected_Poupup, which the buy panel hides and shows again.
void PreGameSelecter::InitPopup(PreGamePopup* Man) {
  popupMan = Man;
  const int L = NextLevel();
  // The starter gift of kGift pieces per booster is guarded by a Prefs flag, so later openings
  // skip it. It comes before the slots are drawn so that the counts already include it.
  if (Prefs::GetInt(kGiven, 0) == 0) {
    Prefs::SetInt(kGiven, 1);
    for (int i = 0; i < kBoosters; ++i) AddStock(i, kGift);
  }
  const CreatRandomLevel* modes = CreatRandomLevel::Instance();
  const bool hard = modes && modes->IsHardLevel(L);
  const bool superHard = modes && modes->IsSHardLevel(L);
  const bool doubled = DoubleRewards();
  // The drawing variant is tested first and so wins over difficulty: level 1 and levels 5, 10, 15
  // use it even when they are marked hard. Likewise hard wins over super hard.
  if (L - 1 == 0 || L % 5 == 0) {
    Selected_Poupup = Draw_Poupup;
    Reparent(BoostersCont, Draw_Poupup);
    Reparent(GoalsCont, Draw_Poupup);
  } else if (hard) {
    Selected_Poupup = Hard_Poupup;
    ShowTags(Hard_Container.Get(), Hard_xTagText.Get(), 3, doubled, false);
  } else if (superHard) {
    Selected_Poupup = S_Hard_Poupup;
    ShowTags(S_Hard_Container.Get(), SHard_xTagText.Get(), 5, doubled, true);
    // The info bubble is the parent of its text. Only the super hard branch moves it, placing it
    // beside that variant's container.
    if (Blubble_info && S_Hard_Container) {
      engine::Transform* bubble = Blubble_info->transform().parent();
      engine::Transform* into = S_Hard_Container->transform().parent();
      if (bubble && into) bubble->SetParent(into, false);
    }
  } else {
    Selected_Poupup = Normal_Poupup;
    Reparent(BoostersCont, Normal_Poupup);
    Reparent(GoalsCont, Normal_Poupup);
  }
  Show(Selected_Poupup, true);
  const std::string levelText = Localization::GetTranslation("AB_EPISODE_RACE_11") + " " + std::to_string(L);
  for (auto& text : levelTexts) {
    if (text) text->SetText(levelText);
  }
  for (auto& text : Boosters_StartText) {
    if (text) text->SetText(Localization::GetTranslation("PreGame_Start"));
  }
  // With boosters disabled the slots are dimmed and the caption turns red. BoostersUpdate is
  // skipped, so no stock is drawn and no pending arrival effect is used up.
  if (LevelDisablesBoosters()) {
    for (auto& booster : Boosters) {
      if (auto* image = booster ? booster->GetComponent<engine::Image>() : nullptr) image->SetAlpha(0.2f);
    }
    for (auto& text : Boosters_StartText) {
      if (!text) continue;
      text->SetText(Localization::GetTranslation("Boosters_Disabled"));
      text->SetColor({1, 0, 0, 1});
    }
  } else {
    BoostersUpdate();
  }
  const ::GlobalConfig2& config = ABTestManager::GlobalConfig2;
  const int unlock[kBoosters] = {config.PreGameBooster1, config.PreGameBooster2, config.PreGameBooster3};
  // A booster opens at its threshold level: with a threshold of 8, level 7 shows the lock and
  // level 8 the booster. BoostersUpdate leaves the active state of Boosters[i] itself alone, so
  // later redraws do not bring a locked one back.
  for (int i = 0; i < kBoosters; ++i) {
    if (L >= unlock[i]) continue;
    Show(Boosters[i], false);
    Show(BoostersLocked[i], true);
  }
  const std::string play = Localization::GetTranslation(InLevelScene() ? "Try_Again" : "Play");
  for (auto& text : playText) {
    if (text) text->SetText(play);
  }
}

// Redraws the slots from stored state, trying unlimited time first, then selection, then stock.
// Besides drawing, it can clear a selection and start an arrival effect.
void PreGameSelecter::BoostersUpdate() {
  for (int i = 0; i < kBoosters; ++i) {
    Show(Boosters_inf[i], false);
    GameObject* selected = Child(i, "Selected");
    GameObject* plus = Child(i, "Plu");
    GameObject* count = Child(i, "Not");
    auto show = [](GameObject* go, bool on) {
      if (go) go->SetActive(on);
    };
    auto* image = Boosters[i] ? Boosters[i]->GetComponent<engine::Image>() : nullptr;
    const int unlimited = UnlimitedSeconds(i);
    if (unlimited > 0) {
      // Unlimited time drops the stored selection, so the slot does not come back as selected once
      // the time runs out. The panel still gets the selected sprite.
      SetSelected(i, false);
      Show(Boosters_inf[i], true);
      if (Boosters_inf_text[i]) Boosters_inf_text[i]->SetText(TimerUtils::GetTimerString(engine::TimeSpan::FromSeconds(unlimited)));
      show(selected, false);
      show(plus, false);
      show(count, false);
      if (image) image->SetSprite(BoostersSelected);
    } else if (IsSelected(i)) {
      show(selected, true);
      show(plus, false);
      show(count, false);
      if (image) image->SetSprite(BoostersSelected);
    } else {
      show(selected, false);
      const int stock = Stock(i);
      const std::string effectKey = kEffect + std::to_string(i);
      // Nothing in stock shows the plus; a click on such a slot opens the buy panel.
      if (stock <= 0) {
        show(plus, true);
        show(count, false);
      } else if (Prefs::GetInt(effectKey, 0) == 1) {
        // The flag is cleared before the effect is scheduled, so another redraw during the wait
        // does not start it twice. The plus and the count both stay hidden until Effect shows the
        // count.
        Prefs::SetInt(effectKey, 0);
        show(plus, false);
        show(count, false);
        Effect(i, stock);
      } else {
        show(plus, false);
        show(count, true);
        if (count && count->transform().childCount() > 0) {
          if (auto* text = count->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()) {
            text->SetText(std::to_string(stock));
          }
        }
      }
      if (image) image->SetSprite(BoostersNotSelected);
    }
  }
}

// The bought booster arrives: its count shows, it is selected, the confetti plays.
void PreGameSelecter::Effect(int i, int count) {
  // Runs 0.4 s after the redraw, and the final redraw follows 0.3 s later, about 0.7 s in all.
  // Until then the count stays visible although the booster is already selected; BoostersUpdate
  // then swaps it for the selected mark.
  engine::Scheduler::After(kArrivalWait, [this, i, count] {
    if (GameObject* plus = Child(i, "Plu")) plus->SetActive(false);
    if (GameObject* badge = Child(i, "Not")) {
      badge->SetActive(true);
      if (badge->transform().childCount() > 0) {
        if (auto* text = badge->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()) {
          text->SetText(std::to_string(count));
        }
      }
    }
    if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::LightImpact);
    SetSelected(i, true);
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLeaderboardScrollStopEvent();
    if (conf && Boosters[i]) {
      conf->transform().SetPosition(Boosters[i]->transform().position());
      conf->SetActive(true);
    }
    engine::Scheduler::After(kRedrawAfterArrival, [this] { BoostersUpdate(); }, this);
  }, this);
}

// Ignores clicks that have nothing to toggle: a bad index, unlimited time, or a level without
// boosters. Selecting does not reduce the stock here.
void PreGameSelecter::BoosterClicked(int v) {
  if (v < 0 || v >= kBoosters) return;
  if (UnlimitedSeconds(v) > 0 || LevelDisablesBoosters()) return;
  if (Stock(v) <= 0) {
    OpenBuyBoosters(v);
    return;
  }
  SetSelected(v, !IsSelected(v));
  BoostersUpdate();
}

// Hides the pop-up's variant while the buy panel is up; ExitBuyBooster reverses it. The index goes
// straight into the array, so it must be a valid slot.
void PreGameSelecter::OpenBuyBoosters(int v) {
  Show(Selected_Poupup, false);
  Show(buyBoosters[v], true);
}

void PreGameSelecter::ExitBuyBooster(int v) {
  Show(Selected_Poupup, true);
  Show(buyBoosters[v], false);
  // Redraws because a purchase may have changed the stock and set the arrival flag while the buy
  // panel was open.
  BoostersUpdate();
}

void PreGameSelecter::BuyBooster(int v) {
  if (v < 0 || v >= kBoosters) return;
  EconomyManager* economy = EconomyManager::Instance();
  // Exactly kPackPrice coins are enough: 1000 buys the pack, 999 leads to the shop. In that case
  // the buy panel and then the whole pop-up are closed, which in the level scene means going to
  // the menu.
  if (!economy || economy->GetCoins() < kPackPrice) {
    GameMenuManager::menuHooks.goToShop();
    ExitBuyBooster(v);
    ExitPoup();
    return;
  }
  {
    EconomyManager::SaveBatch batch;  // the coins and the boosters in one write
    economy->SetCoins(-kPackPrice, 0, CurrencyUsed::Non, "", PlacementType::PreBooster, "", "pregame_boosters", 0);
    AddStock(v, kPackCount);
  }
  // Must be set before ExitBuyBooster, whose redraw reads the flag. The stock has to be added by
  // then too, or the redraw would show the plus instead of the arrival.
  Prefs::SetInt(kEffect + std::to_string(v), 1);
  GameMenuManager::menuHooks.updateCoinText();
  ExitBuyBooster(v);
}

// Without an owning PreGamePopup there is no continuation to run, so the object just removes
// itself.
void PreGameSelecter::PlayButton() {
  if (popupMan) {
    popupMan->PlayGame();  // runs the continuation and destroys this pop-up
    return;
  }
  engine::Objects::Destroy(gameObject());
}

// In the level scene, closing means leaving for the menu scene, and that is checked before the
// owner. Elsewhere the owner closes the pop-up, or the object destroys itself when it has none.
void PreGameSelecter::ExitPoup() {
  if (GameMenuManager* levelMenu = GameMenuManager::Instance()) {
    levelMenu->ReplaceScene(LevelScene::kMenuScene);
    return;
  }
  if (popupMan) {
    popupMan->ExitPopup();
    return;
  }
  engine::Objects::Destroy(gameObject());
}

// Toggles the info bubble: the first call opens it, the next closes it. Badges are re-evaluated on
// both, each needing its config switch as well as its event's own condition.
void PreGameSelecter::OpenTagBubble() {
  const TimeManager* clock = TimeManager::Instance();
  const auto* rooms = DataManager::Get<Game::Scripts::Data::RRenData>();
  auto show = [](const engine::Ref<engine::GameObject>& badge, bool running) {
    if (badge) badge->SetActive(running);
  };
  show(Blubble_Green, ABTestManager::RurorOrozudConfig.RurorOrozud && RurorOrozudUtils::IsWeekday);
  show(Blubble_Rocket, ABTestManager::VovoriVizaConfig.VovoriViza && VovoriVizaUtils::IsWeekend);
  show(Blubble_Blitz, ABTestManager::BlitzBattleConfig.BlitzBattle && BlitzBattleUtils::GetEventStatus().first);
  // The tournament runs on weekdays (its manager's weekend state).
  show(Blubble_Trophy, ABTestManager::TrophyTournamentConfig.TrophyTournament && clock && !clock->IsWeekend(0, 0));
  show(Blubble_GoGold, ABTestManager::PiggyRaceConfig.PiggyRace && clock &&
                           clock->IsWeekend(PiggyRaceUtils::FEATURE_PADDING_DAYS_BEFORE,
                                            PiggyRaceUtils::FEATURE_PADDING_DAYS_AFTER));
  show(Blubble_Collector, ABTestManager::CollectorsPassConfig.CollectorsPass && CollectorsPassUtils::IsCollectorsPassActive());
  show(Blubble_Treasure, ABTestManager::RRenConfigs.ChampionsLeague && rooms && rooms->inLeague);
  if (Blubble_info) {
    // The old value of bubbleActive is inverted here and stored below, so the flag and the bubble
    // change together.
    if (engine::Transform* bubble = Blubble_info->transform().parent()) bubble->gameObject()->SetActive(!bubbleActive);
  }
  bubbleActive = !bubbleActive;
}
