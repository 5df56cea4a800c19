/*
 * Folds another copy of the profile into this one field by field; without a matching record from
 * SameType nothing changes.
 */
#include "data/PlayerData.h"

#include <algorithm>

#include "data/ListUnion.h"

namespace Game::Scripts::Data {

void PlayerData::Merge(const BaseData& other) {
  const PlayerData* o = SameType<PlayerData>(*this, other);
  if (!o) return;
  PlayerName = o->PlayerName;
  NameIntroductionPanelShown = NameIntroductionPanelShown || o->NameIntroductionPanelShown;
  CurrentAvatarId = o->CurrentAvatarId;
  CurrentFrameId = o->CurrentFrameId;
  CurrentBackgroundId = o->CurrentBackgroundId;
  UnionInto(UnlockedAvatars, o->UnlockedAvatars);
  UnionInto(UnlockedFrames, o->UnlockedFrames);
  UnionInto(UnlockedBackgrounds, o->UnlockedBackgrounds);
  // Points are never compared: level 5 with 10 points beats level 4 with 900, and at equal levels
  // this copy keeps its own points.
  if (ExperienceLevel < o->ExperienceLevel) {
    ExperienceLevel = o->ExperienceLevel;
    ExperiencePoints = o->ExperiencePoints;
  }
  CurrentLeagueIndex = std::max(CurrentLeagueIndex, o->CurrentLeagueIndex);
}

}  // namespace Game::Scripts::Data
