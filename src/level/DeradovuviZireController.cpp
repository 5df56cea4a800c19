/*
 * Shows a timed offer inside a level and adds the moves that a purchase brings. Build makes the
 * widgets with the box hidden; each time the component is enabled RefreshOffer decides, and only a
 * shown offer gets an expiry and starts UpdateTimer, which re-arms itself until OnDisable cancels
 * it. The timer sets whether the buy button can be pressed, and OnBuyButtonPressed reads that
 * button state rather than the clock. GrantMoves is handed to the shop as a callback and ends by
 * deciding once more whether the box shows.
 */
#include "level/DeradovuviZireController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Localization.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/TextFormat.h"
#include "events/pass/CollectorsPassUtils.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/Powerups.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"

using Utils = CollectorsPassUtils;
using W = PanelWidgets;

namespace {

constexpr engine::LogTag kLogTag{"CollectorsLuck"};
constexpr const char* kPurchased = "DeradovuviZirePurchased";
const PanelStyle::Palette& kColour = PanelStyle::palette;
const PanelStyle::Spacing& kSize = PanelStyle::spacing;
constexpr engine::Vector2 kBoxSize{760, 250};
constexpr engine::Color kOfferCard{0.30f, 0.18f, 0.42f, 1};

// True with a live GameStateManager, or without one when the mini-game hook reports a level above
// 0, so mini-games count as levels here.
bool InLevel() { return GameStateManager::Instance() || GameMenuManager::miniGameHooks.level() > 0; }

}  // namespace

int DeradovuviZireController::OfferMoves() {
  const GameStateManager* session = GameStateManager::Instance();
  return session ? session->GetExtraMoves() : kMovesWithoutSession;
}

void DeradovuviZireController::OnEnable() {
  if (!RefreshOffer()) return;
  // Set before UpdateTimer, which works out the remaining time from it. Every enabling that shows
  // the offer starts a full 60 seconds again.
  ExpirationTime = engine::DeviceClock::Now().AddSeconds(kOfferSeconds);
  UpdateTimer();
}

void DeradovuviZireController::OnDisable() { engine::Scheduler::CancelNamed(this, "UpdateTimer"); }

bool DeradovuviZireController::RefreshOffer() {
  // Read from Prefs on each call, because nothing in this class writes the flag.
  DeradovuviZirePurchased = engine::Prefs::GetInt(kPurchased, 0) == 1;
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const CollectorsPassConfig& config = ABTestManager::CollectorsPassConfig;
  // Level counts the cleared levels, so Level + 1 is the one being played: with FeatureStartLevel
  // 20 the offer needs Level 19 or more. The test of game stands before its use and has to stay
  // there.
  const bool shown = InLevel() && Utils::GetTierInfo(-1).IsFinished && config.CollectorsPass &&
                     Utils::IsCollectorsPassActive() && game && game->Level + 1 >= config.FeatureStartLevel &&
                     !DeradovuviZirePurchased;
  if (OfferBox && OfferBox->activeSelf() != shown) OfferBox->SetActive(shown);
  if (!shown) return false;
  const int moves = OfferMoves();
  if (ExtraMovesText) ExtraMovesText->SetText("+" + std::to_string(moves));
  if (ExtraMovesDescriptionText) {
    const std::string line = Localization::GetTranslation("CP_Offer_Moves");
    // If the translation cannot be formatted, the raw line is shown instead of nothing.
    ExtraMovesDescriptionText->SetText(engine::TextFormat::Format(line, {std::to_string(moves)}).value_or(line));
  }
  return true;
}

void DeradovuviZireController::UpdateTimer() {
  // Right at the start 60.0 is held down to 59; 12.4 seconds left reads as 12; 0.7 gives 0, which
  // already closes the offer; a negative rest also gives 0.
  const double left = (ExpirationTime - engine::DeviceClock::Now()).TotalSeconds();
  // Whole seconds left, read from 00:59 (the first reading comes the instant the minute starts).
  const int s = std::clamp(static_cast<int>(std::floor(left)), 0, static_cast<int>(kOfferSeconds) - 1);
  if (TimerText) TimerText->SetText(std::string("00:") + (s < 10 ? "0" : "") + std::to_string(s));
  const bool onOffer = s > 0;
  if (BuyButton) BuyButton->SetInteractable(onOffer);
  if (BuyButtonImage) BuyButtonImage->SetGreyscale(!onOffer);
  if (ButtonText && ButtonTextMaterials.size() >= 2) ButtonText->SetColor(ButtonTextMaterials[onOffer ? 1 : 0]);
  // Dropping the pending tick first keeps a single chain running, also when OnEnable calls this
  // directly. The chain goes on after 0, and unscaled time keeps it counting when the game's time
  // is slowed or stopped.
  engine::Scheduler::CancelNamed(this, "UpdateTimer");
  engine::Scheduler::After(1, [this] { UpdateTimer(); }, this, {.name = "UpdateTimer", .unscaled = true});
}

void DeradovuviZireController::OnBuyButtonPressed() {
  if (BuyButton && !BuyButton->interactable()) {
    engine::Log::Info(kLogTag, "the offer has run out; no purchase");
    return;
  }
  // The shop grants the coins and the rocket itself; this offer adds only the moves, and only
  // while it lives.
  if (!GameMenuManager::shopHooks.passPurchase(Utils::COLLECTORS_LUCK_BUNDLE_ID,
                                               engine::Callback<>::Method(this, &DeradovuviZireController::GrantMoves))) {
    // A false return leaves the level unchanged: moves come only through the callback.
    engine::Log::Warning(kLogTag, "no shop in this scene; the offer cannot be bought");
  }
}

void DeradovuviZireController::GrantMoves() {
  // The purchase includes a rocket, so the booster bar's numbers are redrawn whichever kind of
  // level is running.
  if (Powerups* bar = Powerups::Instance()) bar->UpdateText();
  const int moves = OfferMoves();
  GameMenuManager* menu = GameMenuManager::Instance();
  // Drawing is tested first, so such a level takes its moves through the hook even if a
  // GameStateManager exists.
  if (menu && menu->IsLevelDraw) {
    if (!GameMenuManager::miniGameHooks.addMoves(moves)) engine::Log::Warning(kLogTag, "no drawing session to take the moves");
  } else if (GameStateManager* session = GameStateManager::Instance()) {
    session->AddMoves(true, moves);
  } else {
    // The digging game counts no moves: the coins and the rocket are the whole purchase there.
    engine::Log::Info(kLogTag, "no session takes moves here; only the coins and the rocket are given");
  }
  RefreshOffer();
}

DeradovuviZireController* DeradovuviZireController::Build(engine::GameObject* parent, float y) {
  engine::GameObject* holder = W::Box("DeradovuviZireOffer", parent, kBoxSize, {0, y});
  auto* offer = holder->AddComponent<DeradovuviZireController>();
  engine::GameObject* box = W::Panel("Offer", holder, kBoxSize, kOfferCard);
  offer->OfferBox = box;
  const float top = kBoxSize.y / 2;
  W::Label("Title", box, Localization::GetTranslation("CP_Offer_Title"), {-130, top - 40}, {460, 60}, kSize.labelFont,
           kColour.gold);
  offer->TimerText = W::Label("Timer", box, "00:59", {260, top - 40}, {180, 56}, kSize.smallFont, kColour.text);
  W::Label("Coins", box, "500", {-250, -10}, {180, 60}, kSize.labelFont, kColour.gold);
  W::Label("Rocket", box, "+1", {-90, -10}, {120, 60}, kSize.labelFont, kColour.text);
  offer->ExtraMovesText = W::Label("Moves", box, "+3", {60, -10}, {140, 60}, kSize.labelFont, kColour.text);
  offer->ExtraMovesDescriptionText = W::Label("MovesLine", box, "", {-110, -85}, {500, 50}, kSize.smallFont, kColour.text);
  engine::Button* buy = W::Button("BuyButton", box, Localization::GetTranslation("CP_Offer_Buy"), {250, -60},
                                  {200, 100}, kColour.play, W::Calls(offer, &DeradovuviZireController::OnBuyButtonPressed),
                                  kSize.smallFont);
  offer->BuyButton = buy;
  offer->BuyButtonImage = buy->gameObject()->GetComponent<engine::Image>();
  offer->ButtonText = W::LabelOf(buy->gameObject());
  // The order matters: UpdateTimer takes index 0 once the offer has run out and index 1 while it
  // lasts.
  offer->ButtonTextMaterials = {kColour.decline, kColour.text};
  box->SetActive(false);
  return offer;
}
