#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/PlacementType.h"
#include "core/SingletonMB.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "menu/CollectionReward.h"
#include "menu/CollectionRewardItem.h"
#include "menu/GrantJournal.h"
#include "menu/MenuEvents.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class CollectionRewardVisualizer;

// The claim-all pop-up: every reward a live event still owes, added up by kind into one cell
// per kind, paid with one press. Each ShowPanel is a showing of its own in the menu's pop-up
// queue.
//
// The caller marks its rewards claimed when it queues the showing, so a showing is stored
// (title key, owed totals by kind, placement) in the same save as the caller's marks: one that
// is still queued or open when the menu unloads or the game stops is queued again at the next
// visit. The press drops it in the grant-journal entry that pays it, so it is paid once.
class AllRewardsPanelController : public SingletonMB<AllRewardsPanelController> {
 public:
  static constexpr int kTypes = CollectionRewardItem::kKindCount;
  static constexpr float kCellScaleSeconds = 0.25f;
  static constexpr float kCellSpacingSeconds = 0.125f;
  static constexpr double kRequeueDelay = 0.1;
  static constexpr const char* kShowingsKey = "AllRewardsShowings";          // stored showing ids, "3,4"
  static constexpr const char* kShowingKey = "AllRewardsShowing_{0}";        // "placement|title key|t0,..,t18"
  static constexpr const char* kGrantedKey = "AllRewardsShowingGranted_{0}";  // 1: its grant is in the journal
  static constexpr const char* kNextIdKey = "AllRewardsNextShowingId";

  using Totals = std::array<int, kTypes>;

  // --- set in the scene ---
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Text> TitleText;
  std::vector<engine::Ref<CollectionRewardVisualizer>> RewardVisualizers;  // cell i: kind i
  float CellSpacing = 170;  // the shown cells stand in centred rows of CellColumns
  int CellColumns = 5;

  // The open showing's totals by kind, fixed when it opened.
  std::array<CollectionRewardItem, kTypes> GroupedRewards{};
  engine::Callback<> OnComplete;
  PlacementType Placement = PlacementType::FreeChest;

  // Queues a showing. The filter has an entry per reward (true: not owed). `alsoWrite` are the
  // caller's claimed marks, saved in the one write that stores the showing.
  void ShowPanel(const std::string& PanelTitleKey, const std::vector<CollectionReward>& Rewards,
                 const std::vector<bool>& RewardsFilter, engine::Callback<> OnComplete, PlacementType placement,
                 const std::vector<GrantJournal::Setting>& alsoWrite = {});
  // The claim button: pays the open showing's totals, closes and frees the queue.
  void GrantRewards();

  // The owed totals by kind after the level rules as they stand now.
  static Totals Group(std::vector<CollectionReward> rewards, const std::vector<bool>& filter);
  // The showings stored and not yet paid, in queue order.
  static std::vector<int> StoredShowings();
  // The showing the panel shows now (0: none).
  int OpenShowing() const { return open_; }
  int QueuedShowings() const { return static_cast<int>(showings_.size()); }

  static AllRewardsPanelController* Build(const MenuEvents::Places& places);
  // The saga bot's way past the panel: presses claim.
  static bool Dismiss();

 protected:
  void Start() override;

 private:
  struct Showing {
    std::string titleKey;
    std::optional<std::vector<CollectionReward>> rewards;  // this run's list; none when restored
    std::vector<bool> filter;
    Totals totals{};
    engine::Callback<> onComplete;
    PlacementType placement = PlacementType::FreeChest;
  };
  void Queue(int id);
  void ShowAndAddPanelToSequence(int id);
  void LayOutCells();
  void RequeueStored();
  static void Store(int id, const Showing& showing);
  static std::optional<Showing> Restore(int id);
  static void Forget(int id);
  static bool Granted(int id);

  std::map<int, Showing> showings_;
  int open_ = 0;
};
