/*
 * Switches a group of icons and images to crown or themed art as the player record asks. Enabling
 * starts a coroutine that waits for the end of the frame and then calls Apply, which picks the
 * looks and hands each one to Swap.
 */
#include "meta/panels/PaintSwap.h"

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"

using Game::Scripts::Data::RRenData;

void PaintSwap::OnEnable() { StartCoroutine(AtEndOfFrame()); }

engine::Routine PaintSwap::AtEndOfFrame() {
  co_await engine::EndOfFrame{};
  Apply();
}

void PaintSwap::Apply() {
  const RRenData* data = DataManager::Get<RRenData>();
  // Without a record the icons keep the look they already have.
  if (!data) return;
  if (replaceWithCrown && ABTestManager::RRenConfigs.ChampionsLeague && data->inLeague && data->IsEndLeagueActive()) {
    Swap(crownIcons, crownIcon);
  }
  // Last, so the themed sprite wins where both apply.
  if (data->IsInThemedMode() && !(stopOnRoomFinish && data->ThemedRoomDone_2)) Swap(paintIconThemed, themedSprite);
}

// Unset slots in the lists are skipped, so a group may be only partly filled in.
void PaintSwap::Swap(const std::vector<engine::Ref<engine::GameObject>>& shown, const std::string& sprite) {
  for (const auto& icon : paintIconsnormal) {
    if (icon) icon->SetActive(false);
  }
  for (const auto& icon : shown) {
    if (icon) icon->SetActive(true);
  }
  for (const auto& image : imagesToreplace) {
    if (image) image->SetSprite(sprite);
  }
}
