#include "menu/AdsGameManager.h"

#include "core/ElevatixManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/TrackingManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Prefs.h"
#include "level/GameMenuManager.h"
#include "menu/MenuManager.h"
#include "meta/SkipItButton.h"

using Game::Scripts::Data::GameData;

namespace {

void RaiseSkipItOffer(int level) {
  engine::Prefs::SetInt(AdsGameManager::kShowSkipItOffer, 1);
  engine::Prefs::SetInt(AdsGameManager::kShowSkipItOfferCoolDown, level + AdsGameManager::kSkipItOfferCoolDownLevels);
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

void AdsGameManager::ShowRewardedVideo(engine::Callback<bool> onComplete, const std::string& rewardedType,
                                       SkipItButton* skipItButton) {
  GameData* game = DataManager::Get<GameData>();
  if (!game) {
    engine::Log::Warning("[Ads] no game record; the rewarded video for " + rewardedType + " is not asked for");
    return;
  }
  const int level = game->Level;
  const ::GlobalConfig& config = ABTestManager::GlobalConfig;
  if (config.SkipIt && level + 1 >= config.SkipItStart && game->SkipIt >= 1) {
    game->SkipIt -= 1;
    if (game->SkipIt <= 0) {
      game->SkipIt = 0;
      RaiseSkipItOffer(level);
    }
    game->Save();
    if (ElevatixManager* liveOps = ElevatixManager::Instance()) {
      liveOps->TrackBalanceUpdate(ElevatixItems::SkipIt, game->SkipIt);
    }
    if (skipItButton) skipItButton->SkipItNow();
    // The answer dies with the caller: a closed panel is not granted to.
    engine::Scheduler::After(kTicketAnswerDelay, [onComplete] { onComplete.Invoke(true); }, onComplete.owner(),
                             {.name = "", .unscaled = true});
    return;
  }
  if (engine::Prefs::GetInt(kShowSkipItOfferCoolDown, 0) < level + 1 && game->SkipIt == 0) RaiseSkipItOffer(level);
  if (Nimbrel::IsRewardedVideoAvailable()) {
    Nimbrel::OnRewardedVideoButtonShown(rewardedType);
    Nimbrel::ShowRewardedVideo([onComplete](bool earned) { onComplete.Invoke(earned); }, rewardedType);
    return;
  }
  ShowNoVideo();
}

void AdsGameManager::ShowInterstitial(engine::Callback<> onComplete) {
  Nimbrel::ShowInterstitial(
      [onComplete] {
        if (TrackingManager* tracking = TrackingManager::Instance()) tracking->Add_nb_fs();
        onComplete.Invoke();
      },
      false);
}
