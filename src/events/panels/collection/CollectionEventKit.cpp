#include "events/panels/collection/CollectionEventKit.h"

#include <cmath>

#include "core/CollectionRewardType.h"
#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "menu/NotificationsManager.h"

int CollectionEventKit::ReadOrWrite(const char* key, int fallback) {
  if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, fallback);
  return engine::Prefs::GetInt(key, fallback);
}

std::string CollectionEventKit::RewardSprite(int kind) {
  static const char* kSprites[kCollectionRewardTypeCount] = {"CoinYellowCircle",
                                                             "BombBlackCircle",
                                                             "RocketOrangeCross",
                                                             "ShuffleCyanDiamond",
                                                             "XpPurpleDiamond",
                                                             "PaintPinkCircle",
                                                             "LivesRedCircle",
                                                             "SkipitsTealBox",
                                                             "BombBlackCircle",
                                                             "RocketOrangeCross",
                                                             "ShuffleCyanDiamond",
                                                             "PiggyPinkRound",
                                                             "X2RewardYellowDiamond",
                                                             "PreGameRocketOrangeDiamond",
                                                             "PreGameBoomGreyDiamond",
                                                             "PreGameClearGreenDiamond",
                                                             "PreGameRocketOrangeDiamond",
                                                             "PreGameBoomGreyDiamond",
                                                             "PreGameClearGreenDiamond"};
  return kind >= 0 && kind < kCollectionRewardTypeCount ? kSprites[kind] : "RewardWhiteBox";
}

engine::GameObject* CollectionEventKit::Sheet(const std::string& name, engine::GameObject* canvas, engine::Vector2 size,
                                              engine::Color colour, engine::GameObject** box) {
  engine::GameObject* root = MenuWidgets::Fill(name, canvas, MenuStyle::palette.blocker);
  *box = MenuWidgets::Panel("Box", root, size, colour);
  root->SetActive(false);
  return root;
}

void CollectionEventKit::ScheduleNotice(int id, const char* titleKey, const char* bodyKey, engine::TimeSpan left) {
  NotificationsManager* notices = NotificationsManager::Instance();
  if (!notices || left.TotalSeconds() <= 0) return;
  notices->CreateNotification(id, Localization::GetTranslation(titleKey), Localization::GetTranslation(bodyKey),
                              engine::TimeSpan::FromSeconds(std::floor(left.TotalSeconds())));
}
