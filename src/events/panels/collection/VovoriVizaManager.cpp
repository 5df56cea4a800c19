/*
 * Supplies the settings that turn the shared ladder event into the weekend one: when it may run,
 * which keys and notifications it uses, and which animation plays. The base class receives them
 * once, in the constructor, and this class adds no logic of its own.
 */
#include "events/panels/collection/VovoriVizaManager.h"

#include "data/ABTestManager.h"
#include "events/collection/RurorOrozudUtils.h"
#include "events/collection/VovoriVizaUtils.h"
#include "events/panels/collection/RurorOrozudManager.h"
#include "menu/MenuManager.h"
#include "menu/NotificationsUtils.h"

// Static because the constructor calls it before the base class exists.
const LadderSetup& VovoriVizaManager::Setup() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const LadderSetup setup{
      .name = "VovoriViza",
      .ladder = &VovoriVizaUtils::Ladder,
      .weekdays = false,
      .gate =
          [](int level) {
            // Both conditions must hold; the start level itself already counts as reached.
            return ABTestManager::VovoriVizaConfig.VovoriViza &&
                   level >= ABTestManager::VovoriVizaConfig.FeatureStartLevel;
          },
      .setOwnFlag = [](bool running) { VovoriVizaUtils::IsWeekend = running; },
      .clearOtherFlag = [] { RurorOrozudUtils::IsWeekday = false; },
      .otherRunning =
          [] {
            // A missing manager counts as not running. An existing one must have its feature on
            // and its event active.
            RurorOrozudManager* other = RurorOrozudManager::Instance();
            return other && other->IsFeatureActive && other->IsActive;
          },
      // Not in the Monday-morning tail of the weekend: the week index turned at midnight.
      .resetAfterMondayNoon = true,
      .startPanelFirstShownKey = "VovoriVizaStartPanelFirstShown",
      .widgetFirstClickedKey = "VovoriVizaWidgetFirstClicked",
      .weekIndexKey = "VovoriVizaWeekendIndex",
      .lastPrizeClaimedKey = "VovoriVizaLastPrizeClaimed",
      .tutorialBubbleShownKey = "VovoriVizaTutorialBubbleShown",
      .owedStepsKey = "VovoriVizaOwedSteps",
      .owedAmountKey = "VovoriVizaOwedAmount",
      // Friday 12:00 while still ahead; Monday 05:00.
      .start = {NotificationsUtils::ROCKET_RUSH_START_NOTIFICATION_ID, "RR_Started_Notification_Title",
                "RR_Started_Notification_Body", false, 0.5f},
      .reminder = {NotificationsUtils::ROCKET_RUSH_REMINDER_NOTIFICATION_ID, "RR_Reminder_Notification_Title",
                   "RR_Reminder_Notification_Body", true, 0.20833334f},
      .resetEvent = "rocket_rush_progress_reset",
      .claimedEvent = "rocket_rush_reward_claimed",
      .lastClaimedEvent = "rocket_rush_last_reward_claimed",
      .placement = PlacementType::VovoriViza,
      .bundleIsChest = true,
      .fly = &MenuManager::DoVovoriVizaAnimation,
      .debugAmount = 5,
  };
  return setup;
}

VovoriVizaManager::VovoriVizaManager() : LadderEventManager(Setup()) {}
