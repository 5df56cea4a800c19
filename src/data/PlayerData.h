#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"
#include "data/RecordJson.h"

namespace Game::Scripts::Data {

// The player profile.
class PlayerData final : public BaseData {
 public:
  static constexpr std::string_view kTypeName = "PlayerData";

  std::optional<std::string> PlayerName;  // null until chosen
  bool NameIntroductionPanelShown = false;
  int CurrentAvatarId = 0;
  int CurrentFrameId = 0;
  int CurrentBackgroundId = 0;
  std::vector<int> UnlockedAvatars;
  std::vector<int> UnlockedFrames;
  std::vector<int> UnlockedBackgrounds;
  int ExperienceLevel = 1;
  int ExperiencePoints = 0;
  int CurrentLeagueIndex = 0;

  // Profile choices take the incoming value, lists the union, the panel flag the OR, the
  // league the maximum; level and points come together from the copy with the higher level.
  void Merge(const BaseData& other) override;
  std::string_view TypeName() const override { return kTypeName; }
  std::string ToJson() const override { return RecordJson::Write(*this); }

  template <class V>
  void Fields(V& v) {
    v("PlayerName", PlayerName);
    v("NameIntroductionPanelShown", NameIntroductionPanelShown);
    v("CurrentAvatarId", CurrentAvatarId);
    v("CurrentFrameId", CurrentFrameId);
    v("CurrentBackgroundId", CurrentBackgroundId);
    v("UnlockedAvatars", UnlockedAvatars);
    v("UnlockedFrames", UnlockedFrames);
    v("UnlockedBackgrounds", UnlockedBackgrounds);
    v("ExperienceLevel", ExperienceLevel);
    v("ExperiencePoints", ExperiencePoints);
    v("CurrentLeagueIndex", CurrentLeagueIndex);
  }
};

}  // namespace Game::Scripts::Data
