/*
 * Answers a request for a rewarded video from a usable skip-it ticket first and from Nimbrel
 * otherwise. The ticket path runs through a timer into AnswerWithTicket, which raises
 * ticketInHand_ around the caller's callback. TakeTicket or KeepTicket, called inside that
 * callback, lowers the flag to say that the spend is dealt with. Interstitials share none of this
 * state.
 */
#include "menu/AdsGameManager.h"

#include "data/ElevatixManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "data/TrackingManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Prefs.h"
#include "level/GameMenuManager.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "meta/skipit/SkipItButton.h"

namespace {
constexpr engine::LogTag kLogTag{"Ads"};
}  // namespace

using Game::Scripts::Data::GameData;
using Game::Scripts::Data::PendingGrantLine;

namespace {

void RaiseSkipItOffer(int level) {
  engine::Prefs::SetInt(AdsGameManager::kShowSkipItOffer, 1);
  engine::Prefs::SetInt(AdsGameManager::kShowSkipItOfferCoolDown, level + AdsGameManager::kSkipItOfferCoolDownLevels);
}

// The level compared is the one after the record's: with SkipItStart 10, a ticket is usable from
// Level 9 on.
bool TicketUsable(const GameData& game) {
  const ::GlobalConfig& config = ABTestManager::GlobalConfig;
  return config.SkipIt && game.Level + 1 >= config.SkipItStart && game.SkipIt >= 1;
}

void ShowNoVideo() {
  std::string text = Localization::GetTranslation("No_Video_Ads");
  if (MenuManager* menu = MenuManager::Instance()) {
    menu->AddLabelRed(text);
  } else if (GameMenuManager* level = GameMenuManager::Instance()) {
    level->AddLabelError(text);
  }
}

}  // namespace

bool AdsGameManager::ShowRewardedVideo(engine::Callback<bool> onComplete, const std::string& rewardedType,
                                       SkipItButton* skipItButton) {
  GameData* game = DataManager::Get<GameData>();
  if (!game) {
    engine::Log::Warning(kLogTag, "no game record; the rewarded video for " + rewardedType + " is not asked for");
    return false;
  }
  const int level = game->Level;
  if (TicketUsable(*game)) {
    if (skipItButton) skipItButton->SkipItNow();
    // The ticket is spent with the answer; the answer dies with the caller.
    engine::Scheduler::After(
        kTicketAnswerDelay, [onComplete, rewardedType] { AnswerWithTicket(onComplete, rewardedType); },
        onComplete.owner(), {.name = "", .unscaled = true});
    return true;
  }
  // Needs both an empty ticket count and a passed cooldown: an offer raised at level 20 stores 32,
  // and 32 < level + 1 holds again from level 32. A missing entry reads 0, so the first offer has
  // no wait.
  if (engine::Prefs::GetInt(kShowSkipItOfferCoolDown, 0) < level + 1 && game->SkipIt == 0) RaiseSkipItOffer(level);
  if (Nimbrel::IsRewardedVideoAvailable()) {
    Nimbrel::OnRewardedVideoButtonShown(rewardedType);
    Nimbrel::ShowRewardedVideo([onComplete](bool earned) { onComplete.Invoke(earned); }, rewardedType);
    return true;
  }
  ShowNoVideo();
  return false;
}

void AdsGameManager::AnswerWithTicket(const engine::Callback<bool>& onComplete, const std::string& rewardedType) {
  GameData* game = DataManager::Get<GameData>();
  // Another request may have spent the last ticket during the delay, so the count is checked
  // again. The caller then gets no answer at all, not a false.
  if (!game || !TicketUsable(*game)) {
    engine::Log::Warning(kLogTag, "the skip-it ticket for " + rewardedType + " was used up meanwhile; no answer");
    return;
  }
  ticketInHand_ = true;
  onComplete.Invoke(true);
  if (!ticketInHand_) return;  // taken into the caller's grant, or kept
  // Still raised here means the callback neither took nor kept the ticket, so a grant of -1 spends
  // it on its own.
  ticketInHand_ = false;
  GrantJournal::GrantItems({CollectionRewardItem(CollectionRewardItem::CollectionRewardType::SkipIts, -1)},
                           PlacementType::RV, true);
}

std::optional<PendingGrantLine> AdsGameManager::TakeTicket() {
  if (!ticketInHand_) return std::nullopt;
  // Lowering the flag hands the spend to the caller; a second call in the same answer gets
  // nothing, so one ticket is not entered twice.
  ticketInHand_ = false;
  return GrantJournal::ExtraLine(static_cast<int>(CollectionRewardItem::CollectionRewardType::SkipIts), -1, -1,
                                 PlacementType::RV, "");
}

void AdsGameManager::KeepTicket() { ticketInHand_ = false; }

void AdsGameManager::TicketsSpent(GameData& game) {
  // Expects the count to be lowered already. The clamp comes before the report, so a count of -1
  // is reported as 0.
  if (game.SkipIt <= 0) {
    game.SkipIt = 0;
    RaiseSkipItOffer(game.Level);
  }
  if (ElevatixManager* liveOps = ElevatixManager::Instance()) {
    liveOps->TrackBalanceUpdate(ElevatixItems::SkipIt, game.SkipIt);
  }
}

void AdsGameManager::ShowInterstitial(engine::Callback<> onComplete) {
  Nimbrel::ShowInterstitial(
      [onComplete] {
        if (TrackingManager* tracking = TrackingManager::Instance()) tracking->Add_nb_fs();
        onComplete.Invoke();
      },
      false);
}
