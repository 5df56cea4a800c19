/*
 * Plays the change from one league to the next as two scheduled steps. Play shows the old league
 * at once, cross-fills the two icons, then swaps the banner and title through ShowLeague.
 */
#include "level/RankUpPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "events/competitive/LeaguesManager.h"

void RankUpPanelController::Play(int league, int next) {
  // Drops steps still waiting from an earlier Play, so that they cannot switch this run to the
  // wrong league.
  engine::Scheduler::CancelAll(this);
  const LeaguesManager* leagues = LeaguesManager::Instance();
  if (LeagueIcon) {
    if (leagues) LeagueIcon->SetSprite(leagues->GetLeagueIcon(league));
    LeagueIcon->SetFillAmount(1);
  }
  if (NextLeagueIcon) {
    if (leagues) NextLeagueIcon->SetSprite(leagues->GetLeagueIcon(next));
    NextLeagueIcon->SetFillAmount(0);
  }
  ShowLeague(league);
  // The fill starts at 0.5 s and lasts 1 s, so it ends at 1.5 s, just when the banner switches.
  // Changing kFillDelay or kFillTime means adjusting kSwitchDelay too.
  engine::Scheduler::After(kFillDelay, [this] {
    const auto fill = [](engine::Image* image, float to) {
      if (!image) return;
      engine::Tweens::To([image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, to,
                         kFillTime)
          ->SetLink(image->gameObject());
    };
    fill(LeagueIcon.Get(), 0);
    fill(NextLeagueIcon.Get(), 1);
  }, this);
  engine::Scheduler::After(kSwitchDelay, [this, next] {
    if (Banner) {
      engine::Transform& t = Banner->transform();
      // Only the height is squashed, so the banner unfolds vertically, while the title grows in
      // both directions.
      t.SetLocalScale({1, kBannerFromY, 1});
      engine::Tweens::Scale(t, 1.0f, kBannerTime)->SetEase(engine::Ease::OutBack)->SetLink(Banner->gameObject());
    }
    if (LeagueText) {
      engine::Transform& t = LeagueText->transform();
      t.SetLocalScale({kTitleFrom, kTitleFrom, 1});
      engine::Tweens::Scale(t, 1.0f, kTitleTime)->SetEase(engine::Ease::OutBack)->SetLink(LeagueText->gameObject());
    }
    ShowLeague(next);
  }, this);
}

// The league is recorded before the manager check, so shownLeague stays right even when no art can
// be applied.
void RankUpPanelController::ShowLeague(int league) {
  shown_ = league;
  const LeaguesManager* leagues = LeaguesManager::Instance();
  if (!leagues) return;
  if (Banner) Banner->SetSprite(leagues->GetLeagueBanner(league));
  if (LeagueText) leagues->ApplyLeagueTitle(*LeagueText, league);
}
