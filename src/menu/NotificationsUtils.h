#pragma once

// Every local notification id of the game: one slot each. The features that schedule a notice
// only choose its moment; a request for an id still pending is dropped, so no two features share
// an id (the leagues reminder has its own, apart from the vovori viza reminder's 7).
class NotificationsUtils {
 public:
  static constexpr int DAY_1_NOTIFICATION_ID = 0;
  static constexpr int DAY_3_NOTIFICATION_ID = 1;
  static constexpr int DAY_7_NOTIFICATION_ID = 2;
  static constexpr int DAY_14_NOTIFICATION_ID = 3;
  static constexpr int CLOUD_CONQUEST_START_NOTIFICATION_ID = 4;
  static constexpr int CLOUD_CONQUEST_REMINDER_NOTIFICATION_ID = 5;
  static constexpr int ROCKET_RUSH_START_NOTIFICATION_ID = 6;
  static constexpr int ROCKET_RUSH_REMINDER_NOTIFICATION_ID = 7;
  static constexpr int GREEN_GALORE_START_NOTIFICATION_ID = 8;
  static constexpr int GREEN_GALORE_REMINDER_NOTIFICATION_ID = 9;
  static constexpr int REWARD_RACE_REMINDER_NOTIFICATION_ID = 10;
  static constexpr int BLITZ_BATTLE_START_NOTIFICATION_ID = 11;
  static constexpr int BLITZ_BATTLE_REMINDER_NOTIFICATION_ID = 12;
  static constexpr int TROPHY_TOURNAMENT_START_NOTIFICATION_ID = 13;
  static constexpr int TROPHY_TOURNAMENT_REMINDER_NOTIFICATION_ID = 14;
  static constexpr int LIVES_FULL_NOTIFICATION_ID = 15;
  static constexpr int FARM_DAY_START_NOTIFICATION_ID = 16;
  static constexpr int FARM_DAY_REMINDER_NOTIFICATION_ID = 17;
  static constexpr int COLLECTORS_PASS_START_NOTIFICATION_ID = 18;
  static constexpr int COLLECTORS_PASS_REMINDER_NOTIFICATION_ID = 19;
  static constexpr int LEAGUES_REMINDER_NOTIFICATION_ID = 20;
  static constexpr int TEST_NOTIFICATION_0_ID = 997;
  static constexpr int TEST_NOTIFICATION_1_ID = 998;
  static constexpr int TEST_NOTIFICATION_2_ID = 999;
};
