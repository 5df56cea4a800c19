#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class PlayerAvatarController;
class SeededAvatarController;

// One of the blitz battle's five rows: rank, first-place medal, badge, name, the first place's
// reward control and points. Rows sit ENTRY_SPAN apart; a rank change slides the row to its new
// place while its number counts, then the row is put back and rewritten in place.
class BlitzBattleEntryController : public engine::Component {
 public:
  static constexpr float ENTRY_SPAN = 144;
  static constexpr float NAME_TEXT_WIDTH_REGULAR = 256;
  static constexpr float NAME_TEXT_WIDTH_EXTENDED = 360;
  static constexpr float kTopRowY = 288;

  engine::Ref<engine::Image> EntryImage;
  engine::Ref<engine::Text> RankText, NameText, ProgressText;
  engine::Ref<engine::GameObject> MedalIcon, RewardButton;
  engine::Ref<SeededAvatarController> SeededAvatar;
  engine::Ref<PlayerAvatarController> PlayerAvatar;

  // The row of rank `row` (0 at the top) under parent.
  static BlitzBattleEntryController* Create(engine::GameObject* parent, float width, int row);
  void UpdateEntry(int Rank, const std::string& Name, int Progress);
  void AnimateEntry(int Rank, int OldProgress, int NewProgress, float Duration);
};
