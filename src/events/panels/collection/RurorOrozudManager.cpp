/*
 * Supplies the weekday ladder's half of the shared ladder code: a table of keys, texts, events and
 * small functions. LadderEventManager holds a copy of it and reaches the store, the switches and
 * the twin ladder through it.
 */
#include "events/panels/collection/RurorOrozudManager.h"

#include "data/ABTestManager.h"
#include "events/collection/RurorOrozudUtils.h"
#include "events/collection/VovoriVizaUtils.h"
#include "events/panels/collection/VovoriVizaManager.h"
#include "menu/MenuManager.h"
#include "menu/NotificationsUtils.h"

const LadderSetup& RurorOrozudManager::Setup() {
  // Built on the first call and kept for the rest of the run. The notice times are in days:
  // 0.6666667 is 16 hours after the weekend ends, 0.25 is 6 hours before it starts.
  static const LadderSetup setup{
      .name = "RurorOrozud",
      .ladder = &RurorOrozudUtils::Ladder,
      .weekdays = true,
      .gate =
          [](int level) {
            return ABTestManager::RurorOrozudConfig.RurorOrozud &&
                   level >= ABTestManager::RurorOrozudConfig.FeatureStartLevel;
          },
      .setOwnFlag = [](bool running) { RurorOrozudUtils::IsWeekday = running; },
      .clearOtherFlag = [] { VovoriVizaUtils::IsWeekend = false; },
      .otherRunning =
          [] {
            // A twin that is absent or switched off counts as not running.
            VovoriVizaManager* other = VovoriVizaManager::Instance();
            return other && other->IsFeatureActive && other->IsActive;
          },
      .resetAfterMondayNoon = false,
      .startPanelFirstShownKey = "RurorOrozudStartPanelFirstShown",
      .widgetFirstClickedKey = "RurorOrozudWidgetFirstClicked",
      .weekIndexKey = "RurorOrozudWeekendIndex",
      .lastPrizeClaimedKey = "RurorOrozudLastPrizeClaimed",
      .tutorialBubbleShownKey = "RurorOrozudTutorialBubbleShown",
      .owedStepsKey = "RurorOrozudOwedSteps",
      .owedAmountKey = "RurorOrozudOwedAmount",
      // Monday 16:00, four hours into the window; Friday 18:00, after it closed.
      .start = {NotificationsUtils::GREEN_GALORE_START_NOTIFICATION_ID, "GG_Started_Notification_Title",
                "GG_Started_Notification_Body", true, 0.6666667f},
      .reminder = {NotificationsUtils::GREEN_GALORE_REMINDER_NOTIFICATION_ID, "GG_Reminder_Notification_Title",
                   "GG_Reminder_Notification_Body", false, 0.25f},
      .resetEvent = "green_galore_progress_reset",
      .claimedEvent = "green_galore_reward_claimed",
      .lastClaimedEvent = "green_galore_last_reward_claimed",
      .placement = PlacementType::RurorOrozud,
      .bundleIsChest = false,
      .fly = &MenuManager::DoRurorOrozudAnimation,
      .debugAmount = 20,
  };
  return setup;
}

// Setup is static, so it can be called here before the base class exists.
RurorOrozudManager::RurorOrozudManager() : LadderEventManager(Setup()) {}
