#pragma once

// Quest switches. (Only the fields read so far.)
struct QuestsConfig {
  bool DailyQuests = false;
};
