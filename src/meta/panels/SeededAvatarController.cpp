/*
 * Draws the badge of a name and, if a text is attached, writes the name into it. UpdateAvatar
 * gathers the art list sizes, the pass state and the player's level, lets SeededBadge choose, and
 * shows the result. The same name keeps its avatar and frame while the lists stay the same, but
 * its level and golden look follow the player and the pass at the time of the call.
 */
#include "meta/panels/SeededAvatarController.h"

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "events/pass/CollectorsPassUtils.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "meta/profile/AvatarCustomizationAssets.h"
#include "meta/profile/AvatarCustomizationUtils.h"

SeededAvatarController* SeededAvatarController::Create(engine::GameObject* parent, float size, float x) {
  using W = MenuWidgets;
  engine::GameObject* root = W::Box("SeededAvatar", parent, {size, size}, {x, 0});
  auto* badge = root->AddComponent<SeededAvatarController>();
  badge->Badge = AvatarBadge::Build(root, size);
  return badge;
}

void SeededAvatarController::UpdateAvatar(const std::string& name) {
  const AvatarCustomizationAssets& art = AvatarCustomizationAssets::Get();
  const auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>();
  const bool passRunning =
      ABTestManager::CollectorsPassConfig.CollectorsPass && CollectorsPassUtils::IsCollectorsPassActive();
  // Without a player record the level is drawn around 1.
  const AvatarCustomizationUtils::Badge badge =
      AvatarCustomizationUtils::SeededBadge(name, static_cast<int>(art.Avatars.size()), static_cast<int>(art.Frames.size()),
                                            SEEDED_COLLECTORS_PASS_RANGE, passRunning, player ? player->ExperienceLevel : 1);
  // Both positions fit their lists: the asset holds at least two avatars and one frame, and
  // SeededBadge takes remainders by these same sizes.
  Badge.Show(art.Avatars[static_cast<size_t>(badge.avatar)], art.Frames[static_cast<size_t>(badge.frame)], badge.golden,
             badge.level);
  if (AttachedPlayerNameText) {
    AttachedPlayerNameText->SetText(name);
    // Once golden, a label keeps the style until the widget is made again.
    if (badge.golden && !BypassTextMaterialUpdate) AvatarBadge::MakeGolden(*AttachedPlayerNameText);
  }
}
