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

namespace {

constexpr const char* kGoldenFrameSprite = "FrameYellowRing";
constexpr engine::Color kLevelBadge{0.60f, 0.30f, 0.80f, 1};

}  // namespace

SeededAvatarController* SeededAvatarController::Create(engine::GameObject* parent, float size, float x) {
  using W = MenuWidgets;
  engine::GameObject* root = W::Box("SeededAvatar", parent, {size, size}, {x, 0});
  auto* badge = root->AddComponent<SeededAvatarController>();
  badge->Frame = W::Picture("Frame", root, {size, size}, {}, "FrameGreyRing");
  badge->Avatar = W::Picture("Avatar", root, {size * 0.8f, size * 0.8f}, {}, "AvatarGreyCircle");
  badge->GoldenFrame = W::Picture("GoldenFrame", root, {size, size}, {}, kGoldenFrameSprite)->gameObject();
  badge->GoldenFrame->SetActive(false);
  badge->XPLabel = W::Panel("XPLabel", root, {size * 0.45f, size * 0.35f}, kLevelBadge, {size * 0.38f, -size * 0.35f});
  badge->XPLevelText = W::Label("Text", badge->XPLabel.Get(), "1", {}, {size * 0.45f, size * 0.35f},
                                MenuStyle::spacing.smallFont * 0.6f, MenuStyle::palette.text);
  return badge;
}

void SeededAvatarController::UpdateAvatar(const std::string& name) {
  const AvatarCustomizationAssets& art = AvatarCustomizationAssets::Get();
  const auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>();
  const bool passRunning =
      ABTestManager::CollectorsPassConfig.CollectorsPass && CollectorsPassUtils::IsCollectorsPassActive();
  const AvatarCustomizationUtils::Badge badge =
      AvatarCustomizationUtils::SeededBadge(name, static_cast<int>(art.Avatars.size()), static_cast<int>(art.Frames.size()),
                                            SEEDED_COLLECTORS_PASS_RANGE, passRunning, player ? player->ExperienceLevel : 1);
  if (Avatar) Avatar->SetSprite(art.Avatars[static_cast<size_t>(badge.avatar)]);
  if (GoldenFrame) GoldenFrame->SetActive(badge.golden);
  if (Frame) {
    Frame->gameObject()->SetActive(!badge.golden);
    if (!badge.golden) Frame->SetSprite(art.Frames[static_cast<size_t>(badge.frame)]);
  }
  if (AttachedPlayerNameText) {
    AttachedPlayerNameText->SetText(name);
    // Once golden, a label keeps the style until the widget is made again.
    if (badge.golden && !BypassTextMaterialUpdate) AttachedPlayerNameText->SetColor(MenuStyle::palette.coin);
  }
  if (ABTestManager::LeaguesConfig.Leagues && XPLabel && XPLevelText) {
    XPLabel->SetActive(true);
    XPLevelText->SetText(std::to_string(badge.level));
  }
}
