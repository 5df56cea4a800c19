#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The league-up panel's rank-up: the league left empties while the next one fills, then the
// banner and the title spring into the next league.
class RankUpPanelController : public engine::Component {
 public:
  static constexpr double kFillDelay = 0.5, kSwitchDelay = 1.5;
  static constexpr float kFillTime = 1, kBannerTime = 0.5f, kTitleTime = 5;
  static constexpr float kBannerFromY = 0.5f, kTitleFrom = 0.5f;

  engine::Ref<engine::Image> LeagueIcon, NextLeagueIcon, Banner;
  engine::Ref<engine::Text> LeagueText;

  // From `league` up to `next` (the panel opening).
  void Play(int league, int next);
  int shownLeague() const { return shown_; }

 private:
  void ShowLeague(int league);
  int shown_ = -1;
};
