/*
 * Shows the piggy bank on the level-won card and pays landing coins into the saved balance. HangOn
 * is the way in: below the start level it moves the stars over, otherwise it calls Build, makes
 * the widget's icon the coins' target and sets the two LevelPass callbacks. Those find the widget
 * through its singleton, and UpdatePiggyBankCoins then saves the balance and picks the look.
 * Capacity must be known before the first update, which is why Awake sets it and Start draws.
 */
#include "shop/PiggyBankIndicatorManager.h"

#include <algorithm>

#include "core/AnalyticsUserIdHelper.h"
#include "core/FMODAudioManager.h"
#include "core/Nimbrel.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "level/LevelPass.h"
#include "shop/PiggyBankManager.h"

using engine::GameObject;
using Game::Scripts::Data::GameData;
using W = PanelWidgets;

namespace {
const PanelStyle::Palette& kColour = PanelStyle::palette;
constexpr engine::Color kPink{0.93f, 0.48f, 0.66f, 1};
GameData* Saved() { return DataManager::Get<GameData>(); }
void Show(const engine::Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

// The comparison is strict: with start level 10, a saved Level of 9 gives 10 < 10 and no bank,
// while Level 10 gives 10 < 11 and the widget. A missing save counts as level 0.
bool PiggyBankIndicatorManager::Reached() {
  const PiggyBankConfig& c = ABTestManager::PiggyBankConfig;
  const GameData* game = Saved();
  return c.PiggyBank && c.PiggyBankFeatureStartLevel < (game ? game->Level : 0) + 1;
}

void PiggyBankIndicatorManager::HangOn(LevelPass& pass) {
  GameObject* placeholder = pass.coinTargetPos.Get();
  engine::Transform* parent = placeholder ? placeholder->transform().parent() : nullptr;
  if (!parent) {
    engine::Log::Warning("piggy bank indicator: the level pass has no coin target card to hang on");
    return;
  }
  GameObject* card = parent->gameObject();
  if (!Reached()) {
    // The stars take the widget's place.
    engine::Transform* icon = card->transform().Find("StarIcon");
    if (icon) icon->gameObject()->SetActive(true);
    for (GameObject* moved : {pass.starsText ? pass.starsText->gameObject() : nullptr, pass.starPart.Get(),
                              icon ? icon->gameObject() : nullptr}) {
      // The shift is added to where each part stands, so it must run once per screen; parts that
      // are missing are skipped.
      if (engine::RectTransform* rect = moved ? engine::RectTransform::Of(moved) : nullptr) {
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{kStarShift, 0});
      }
    }
    return;
  }
  // At the landing spot, kept inside the card.
  engine::Vector2 at = engine::RectTransform::Of(placeholder)->anchoredPosition();
  // Half the card less half the widget and a margin of 10: a card 600 wide gives 300 - 115 - 10 =
  // 175, so x stays within -175 and 175. At 250 or less no room is left, and the clamp is skipped
  // because its lower bound would not lie below its upper one.
  const float room = engine::RectTransform::Of(card)->sizeDelta().x / 2 - kWidth / 2 - 10;
  if (room > 0) at.x = std::clamp(at.x, -room, room);
  PiggyBankIndicatorManager* piggy = Build(card, at);
  placeholder->SetActive(false);
  // From here on the coins fly to the widget's icon instead of the hidden placeholder.
  pass.coinTargetPos = piggy->MiniIcon;
  // The callbacks are static and may outlive this widget, so they capture nothing and look the
  // instance up at each call.
  LevelPass::piggyCoinLanded = [](int coins) {
    if (PiggyBankIndicatorManager* widget = PiggyBankIndicatorManager::Instance()) widget->UpdatePiggyBankCoins(coins);
  };
  LevelPass::piggyCredited = [](int stars) {
    if (PiggyBankIndicatorManager* widget = PiggyBankIndicatorManager::Instance()) widget->TrackPiggyBankCreditedEvent(stars);
  };
  // Sent directly for the stars the pass already holds; the callback above serves later calls.
  piggy->TrackPiggyBankCreditedEvent(pass.recordedStars);
}

// Creates the parts of both looks up front, with those of the full look inactive, so that an
// update merely switches between them.
PiggyBankIndicatorManager* PiggyBankIndicatorManager::Build(GameObject* card, engine::Vector2 position) {
  GameObject* box = W::Panel(kName, card, {kWidth, 110}, kPink, position);
  auto* piggy = box->AddComponent<PiggyBankIndicatorManager>();
  GameObject* ribbon = box;
  piggy->Ribbon = ribbon->GetComponent<engine::Image>();
  piggy->Ribbon->SetSprite("PiggyRibbon");
  GameObject* mini = W::Sprite("MiniIcon", box, {80, 80}, {-70, 0}, "PiggyCircle", kColour.popup);
  piggy->MiniIcon = mini;
  piggy->PiggyBankIcons.push_back(mini->GetComponent<engine::Image>());
  // Both icons join the list that UpdateUpgradeSystem dresses, and each also goes to its own
  // field, as only one of them is shown when the bank fills.
  for (const char* name : {"FullIcon", "FullTransitionIcon"}) {
    GameObject* icon = W::Sprite(name, box, {90, 90}, {-70, 0}, "PiggyCircle", kColour.coin);
    icon->SetActive(false);
    piggy->PiggyBankFullIcons.push_back(icon->GetComponent<engine::Image>());
    (std::string(name) == "FullIcon" ? piggy->FullIcon : piggy->FullTransitionIcon) = icon;
  }
  GameObject* coins = W::Box("Coins", box, {150, 100}, {40, 0});
  W::Panel("Coin", coins, {40, 40}, kColour.coin, {-50, 0})->GetComponent<engine::Image>()->SetSprite("CoinCircle");
  piggy->CoinCount = W::Label("Count", coins, "0", {20, 0}, {110, 80}, 44, kColour.text);
  piggy->CoinGroup = coins;
  GameObject* full = W::Box("Full", box, {150, 100}, {40, 0});
  W::Label("Label", full, "FULL", {0, 22}, {150, 50}, 40, kColour.darkText);
  piggy->FullCount = W::Label("Count", full, "", {0, -24}, {150, 44}, 34, kColour.darkText);
  full->SetActive(false);
  piggy->FullLabel = full;
  // A template that stays inactive; updates clone it.
  GameObject* particle = W::Sprite("FullParticle", box, {30, 30}, {-70, 60}, "ParticleCircle", kColour.coin);
  particle->SetActive(false);
  piggy->FullParticle = particle;
  // Comes after the icon lists are filled, since it sets sprites on what they hold.
  if (ABTestManager::PiggyBankConfig.PiggyBankUpgrades) piggy->UpdateUpgradeSystem();
  return piggy;
}

// Without in-app purchases both capacities are the fixed 200, whatever the configuration says.
// Otherwise the maximum comes from the same function as the menu's bank, so the two screens agree.
void PiggyBankIndicatorManager::Awake() {
  IsChineseApp = !Nimbrel::IsIAPEnabled();
  const GameData* game = Saved();
  BroughtPiggyBanks = game ? game->BroughtPiggyBanks : 0;
  PiggyBankCoins = game ? game->PiggyBankCoins : 0;  // read again at start
  const PiggyBankConfig& c = ABTestManager::PiggyBankConfig;
  if (IsChineseApp) {
    PiggyBankBreakableCapacity = PiggyBankMaximumCapacity = RV_PIGGY_BANK_CAPACITY;
  } else {
    PiggyBankBreakableCapacity = c.PiggyBankBreakableCapacity;
    PiggyBankMaximumCapacity = PiggyBankManager::CapacityFor(BroughtPiggyBanks);
  }
}

void PiggyBankIndicatorManager::Start() {
  const GameData* game = Saved();
  PiggyBankCoins = game ? game->PiggyBankCoins : 0;
  // A zero update draws the saved balance without sound or bump, and shows the full look at once
  // if the bank was full already.
  UpdatePiggyBankCoins(0);
}

void PiggyBankIndicatorManager::UpdatePiggyBankCoins(int DeltaCoins) {
  const int B = PiggyBankCoins;
  const int K = PiggyBankMaximumCapacity;
  // Added in 64 bits so the sum can't overflow, then clamped: 195 of 200 plus 10 gives 200, and
  // the other 5 are dropped.
  PiggyBankCoins = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(B) + DeltaCoins, 0, K));
  if (GameData* game = Saved()) {
    game->PiggyBankCoins = PiggyBankCoins;
    game->Save();
  }
  if (PiggyBankCoins < K) {
    if (DeltaCoins > 0) {
      if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayPiggyCoinEventLegacy();
      if (MiniIcon) {
        MiniIcon->transform().SetLocalScale({kBump, kBump, 1});
        engine::Tweens::Scale(MiniIcon->transform(), 1.f, kBumpTime);
      }
    }
    if (CoinCount) CoinCount->SetText(std::to_string(PiggyBankCoins));
    if (Ribbon) Ribbon->SetColor(kPink);
    return;
  }
  if (DeltaCoins > 0) {
    if (FullParticle && FullParticle->transform().parent()) {
      GameObject* copy = engine::Objects::Clone(FullParticle.Get(), FullParticle->transform().parent()->gameObject());
      copy->SetActive(true);
      engine::Objects::Destroy(copy, 0.5);
    }
    // Adds one per update with new coins that ends at capacity, whatever the size of the update;
    // the menu's bank reports the total.
    engine::Prefs::SetInt(PiggyBankManager::kPiggyBankExcessCoins,
                          engine::Prefs::GetInt(PiggyBankManager::kPiggyBankExcessCoins, 0) + 1);
  }
  // The icon is swapped once per widget; later coins must not bring a second full icon up beside
  // the first.
  if (!PiggyBankMiniFullActivated) {
    PiggyBankMiniFullActivated = true;
    Show(MiniIcon, false);
    // Tells filling up now from being full before: at capacity 200, 199 + 1 shows the transition
    // icon, while opening at 200 shows the plain full one.
    const bool filledNow = B < K && K <= B + DeltaCoins;
    Show(filledNow ? FullTransitionIcon : FullIcon, true);
  }
  Show(CoinGroup, false);
  if (FullCount) FullCount->SetText(std::to_string(PiggyBankCoins));
  Show(FullLabel, true);
  if (Ribbon) Ribbon->SetColor(kColour.coin);
}

// Reports the balance as it will be with the whole amount in, without changing the bank: 190 of
// 200 plus 30 is reported as 200 and full. The coins themselves are credited by
// UpdatePiggyBankCoins.
void PiggyBankIndicatorManager::TrackPiggyBankCreditedEvent(int AmountGiven) {
  const GameData* game = Saved();
  const int balance = std::clamp(PiggyBankCoins + AmountGiven, 0, PiggyBankMaximumCapacity);
  Nimbrel::TrackCustomEvent(
      "piggy_bank_credited",
      {{"current_level", (game ? game->Level : 0) + 1},
       {"piggy_bank_instance_id", AnalyticsUserIdHelper::GetUserId() + "_" + std::to_string(game ? game->BroughtPiggyBanks : 0)},
       {"amount_given", AmountGiven},
       {"new_balance", balance},
       {"piggy_full", balance >= PiggyBankMaximumCapacity ? 1 : 0}});
}

void PiggyBankIndicatorManager::UpdateUpgradeSystem() {
  // Six sprites, indexes 0 to 5: from the fifth bought bank on the last one is kept. The clamp
  // comes before the cast, as a negative number would turn into a huge index.
  const size_t i = static_cast<size_t>(std::clamp(BroughtPiggyBanks, 0, MAXIMUM_PIGGY_BANK_UPGRADES));
  for (auto& image : PiggyBankIcons) {
    if (image) image->SetSprite(PiggyBankSprites[i]);
  }
  for (auto& image : PiggyBankFullIcons) {
    if (image) image->SetSprite(PiggyBankFullSprites[i]);
  }
}
