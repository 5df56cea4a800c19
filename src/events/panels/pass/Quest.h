#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Json.h"

// A quest definition of the designer lists. A weekly quest's id is its position in the weekly
// list; only its target (MaxProgress) is read, its text is the translation of "Weekly_Quest_{0}".
struct Quest {
  static constexpr const char* kWeeklyAsset = "Quests/WeeklyQuests.json";

  int32_t Id = 0;
  std::string QuestString;
  int32_t MinProgress = 0;
  int32_t MaxProgress = 1;
  int32_t Step = 1;
  int32_t StampsReward = 0;
  int32_t StartLevel = 0;
  int32_t EndLevel = 0;
  bool IsRoomQuest = false;

  // The weekly list as shipped, read once. A list that cannot be read is one error line and an
  // empty list (the quests then show no rows).
  static const std::vector<Quest>& WeeklyQuests();
  // A list from its text; empty (and logged under `label`) when it cannot be read. A target
  // below 1 is raised to 1, so that a quest is never complete before it starts.
  static std::vector<Quest> ReadList(std::string_view text, std::string_view label);
  // The translated text of a weekly quest.
  static std::string WeeklyText(int id);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Quest, Id, QuestString, MinProgress, MaxProgress, Step, StampsReward,
                                                StartLevel, EndLevel, IsRoomQuest)
