/*
 * Reads quest definitions from JSON text and repairs their targets. WeeklyQuests loads the asset
 * and passes its text to ReadList, which logs a failure and returns an empty list, so callers need
 * no error path.
 */
#include "events/panels/pass/Quest.h"

#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "events/pass/QuestsUtils.h"

// The file's shape: {"quests": [...]}.
struct QuestListFile {
  std::vector<Quest> quests;
};
// A file without the "quests" key reads as an empty list, not as a failure.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuestListFile, quests)

const std::vector<Quest>& Quest::WeeklyQuests() {
  // Filled on the first call and kept for the whole run, so a failed read is not tried again.
  static const std::vector<Quest> list = [] {
    std::optional<std::string> text = engine::Assets::ReadText(kWeeklyAsset);
    if (!text) {
      engine::Log::Error(std::string("[Quests] the weekly quest list '") + kWeeklyAsset + "' is missing");
      return std::vector<Quest>{};
    }
    return ReadList(*text, kWeeklyAsset);
  }();
  return list;
}

std::vector<Quest> Quest::ReadList(std::string_view text, std::string_view label) {
  std::optional<QuestListFile> read = engine::Json::FromText<QuestListFile>(text, "QuestListFile");
  if (!read) {
    engine::Log::Error("[Quests] the quest list '" + std::string(label) + "' cannot be read");
    return {};
  }
  for (Quest& quest : read->quests) {
    // A target of 0 or -5 becomes 1.
    if (quest.MaxProgress < 1) {
      engine::Log::Warning("[Quests] quest " + std::to_string(quest.Id) + " of '" + std::string(label) +
                           "' has no target; it takes 1");
      quest.MaxProgress = 1;
    }
  }
  return read->quests;
}

std::string Quest::WeeklyText(int id) {
  return Localization::GetTranslation(QuestsUtils::Key("Weekly_Quest_{0}", id));
}
