/*
 * Draws the player's badge from the player record and repairs the record on the way. Create builds
 * the parts on an inactive object, and enabling it registers the badge with the profile manager
 * and runs UpdateAvatar. Each later redraw goes through UpdateAvatar too.
 */
#include "meta/panels/PlayerAvatarController.h"

#include <algorithm>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "meta/panels/AvatarCustomizationManager.h"
#include "meta/profile/AvatarCustomizationAssets.h"
#include "meta/profile/AvatarCustomizationUtils.h"

PlayerAvatarController* PlayerAvatarController::Create(engine::GameObject* parent, float size, float x, float y) {
  using W = MenuWidgets;
  engine::GameObject* root = W::Box("PlayerAvatar", parent, {size, size}, {x, y});
  root->SetActive(false);  // enabled once its parts stand
  auto* badge = root->AddComponent<PlayerAvatarController>();
  badge->Badge = AvatarBadge::Build(root, size);
  // OnEnable draws into Badge, so this must come after Build has filled it.
  root->SetActive(true);
  return badge;
}

void PlayerAvatarController::OnEnable() {
  if (AvatarCustomizationManager* profile = AvatarCustomizationManager::Instance()) profile->AddPlayerAvatar(this);
  UpdateAvatar();
}

void PlayerAvatarController::UpdateAvatar() {
  auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>();
  DataManager* data = DataManager::Instance();
  if (!player) return;
  const AvatarCustomizationAssets& art = AvatarCustomizationAssets::Get();
  const int avatars = static_cast<int>(art.Avatars.size());
  // An id outside the art list becomes the last avatar and is saved: with 12 avatars, both 12 and
  // -1 turn into 11.
  if (player->CurrentAvatarId >= avatars || player->CurrentAvatarId < 0) {
    player->CurrentAvatarId = avatars - 1;
    if (data) data->Save(*player);
  }
  const bool passFeature = ABTestManager::CollectorsPassConfig.CollectorsPass;
  // With the pass off, a golden frame is taken off in the record itself, so it does not come back
  // when the pass returns.
  if (!passFeature && player->CurrentFrameId == AvatarCustomizationUtils::kGoldenFrameId) {
    player->CurrentFrameId = 0;
    if (data) data->Save(*player);
  }
  const bool golden = passFeature && player->CurrentFrameId == AvatarCustomizationUtils::kGoldenFrameId;
  // Limited for drawing only, the record keeps its value: with 8 frames, id 20 draws frame 7 and
  // -3 draws frame 0.
  const size_t frame = std::min(static_cast<size_t>(std::max(player->CurrentFrameId, 0)), art.Frames.size() - 1);
  Badge.Show(art.Avatars[static_cast<size_t>(player->CurrentAvatarId)], art.Frames[frame], golden,
             player->ExperienceLevel);
  if (AttachedPlayerNameText) {
    AttachedPlayerNameText->SetText(player->PlayerName.value_or(AvatarCustomizationManager::GENERIC_PLAYER_NAME));
    // Sampled once, before MakeGolden can touch the label. Sampling on every redraw would take the
    // golden look for the label's own.
    if (!DefaultsSampled) {
      NameTextColor = AttachedPlayerNameText->color();
      NameTextStyle = AttachedPlayerNameText->style();
      DefaultsSampled = true;
    }
    if (!BypassTextMaterialUpdate) {
      if (passFeature) {
        AvatarBadge::MakeGolden(*AttachedPlayerNameText);
      } else {
        AttachedPlayerNameText->SetColor(NameTextColor);
        AttachedPlayerNameText->SetStyle(NameTextStyle);
      }
    }
  }
}
