/*
 * Turns reports of quest progress into toasts, and in the level scene also shows a short reminder
 * of the quest nearest to its target. A startup hook waits for the level scene and builds a
 * manager over its canvas; enabling that object makes it the listener for progress reports.
 * Reports then arrive at CheckAndDisplayNotifications, which checks progress and a stored flag and
 * hands the text to Toast. Build must fill the fields before it activates the root, because
 * OnEnable may show the reminder straight away.
 */
#include "events/panels/pass/QuestsNotificationsManager.h"

#include <algorithm>
#include <string>

#include "core/FMODAudioManager.h"
#include "core/HapticTypes.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Transform.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "engine/util/TextFormat.h"
#include "events/panels/pass/Quest.h"
#include "events/panels/pass/QuestNotificationController.h"
#include "events/panels/pass/QuestsManager.h"
#include "events/pass/QuestsUtils.h"
#include "level/GameMenuManager.h"
#include "menu/GameScenes.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::GameObject;
using engine::Prefs;
using W = MenuWidgets;

namespace {

const MenuStyle::Palette& kColour = MenuStyle::palette;
constexpr engine::Color kReminder{0.08f, 0.11f, 0.19f, 0.9f};
constexpr const char* kHideReminder = "QuestsNotificationsManager.HideReminder";

engine::Ref<QuestsNotificationsManager> registered;

// Adds one to the stored Level: a stored 6 gives 7, one of the excluded levels. Missing game data
// counts as 0, so the answer is then 1.
int CurrentLevel() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return (game ? game->Level : 0) + 1;
}

// Nothing reads this constant: initialising it is what registers the hook, so removing it as
// unused would leave the level scene without a manager.
[[maybe_unused]] const int kStartupHook = engine::StartupHooks::Add(&QuestsNotificationsManager::ListenToLevelScene);

}  // namespace

void QuestsNotificationsManager::ListenToLevelScene() {
  engine::Scenes::AddLoadedListener([](const std::string& scene) {
    if (scene != GameScenes::kLevelScene) return;
    GameMenuManager* menus = GameMenuManager::Instance();
    // A level that could not be built leaves for the menu at once.
    if (!menus || !menus->menuCanvas) return;
    Build(menus->menuCanvas.Get(), false);
  });
}

QuestsNotificationsManager* QuestsNotificationsManager::Registered() { return registered.Get(); }

QuestsNotificationsManager* QuestsNotificationsManager::Build(GameObject* canvas, bool isMenuScene) {
  GameObject* root = GameObject::Create("QuestsNotifications", canvas);
  engine::RectTransform* rect = engine::RectTransform::Of(root);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  root->SetActive(false);  // enabled once it is wired
  auto* manager = root->AddComponent<QuestsNotificationsManager>();
  manager->IsMenuScene = isMenuScene;
  GameObject* place = W::Box("QuestNotification", root, QuestNotificationController::kSize, kToastPlace);
  place->SetActive(false);
  manager->QuestNotification = place;
  GameObject* reminder = W::Panel("QuestReminder", root, {820, 130}, kReminder, {0, -520});
  manager->QuestReminderText = W::Label("QuestReminderText", reminder, "", {}, {780, 110}, MenuStyle::spacing.smallFont,
                                        kColour.text);
  reminder->SetActive(false);
  manager->QuestReminder = reminder;
  root->SetActive(true);
  return manager;
}

void QuestsNotificationsManager::OnEnable() {
  // Only the first enabling does the work below; switching the object off and on again neither
  // registers it again nor repeats the reminder.
  if (started_) return;
  started_ = true;
  const int level = CurrentLevel();
  if (std::find(LV_ExclusionLevels.begin(), LV_ExclusionLevels.end(), level) != LV_ExclusionLevels.end()) {
    // Hidden on these levels, yet it still takes the reports: their quests get no toast later.
    gameObject()->SetActive(false);
  }
  const QuestsConfig& config = ABTestManager::QuestsConfig;
  if (!config.WeeklyQuests || level < config.FeatureStartsAtLevel) return;
  registered = this;
  QuestsUtils::SetNotificationsListener(
      engine::Callback<int, bool>::Method(this, &QuestsNotificationsManager::CheckAndDisplayNotifications));
  ShowQuestsReminder();
}

// Shows a toast when the quest's progress has reached its target and its flag is still 0, then
// sets the flag so that later reports for the same key do nothing. Progress of 4 against a target
// of 5 returns early; 5 or more goes on.
void QuestsNotificationsManager::CheckAndDisplayNotifications(int QuestIndex, bool IsDailyQuest) {
  std::string text;
  int progress = 0, target = 0;
  const char* flagPattern = IsDailyQuest ? QuestsUtils::DAILY_QUEST_NOTIFICATION : QuestsUtils::QUEST_NOTIFICATION;
  if (IsDailyQuest) {
    const int order = QuestsUtils::GetCurrentDailyQuestOrder(QuestIndex);
    if (order < 0 || QuestIndex < 0 || QuestIndex >= static_cast<int>(DailyQuests.size())) return;
    progress = QuestsUtils::GetDailyQuestValue(QuestIndex);
    target = Prefs::GetInt(QuestsUtils::Key(QuestsUtils::DAILY_QUEST_MAX_PROGRESS, order), 0);
    text = DailyQuests[static_cast<size_t>(QuestIndex)].QuestString;
  } else {
    const std::vector<Quest>& list = QuestsManager::WeeklyQuests();
    if (QuestIndex < 0 || QuestIndex >= static_cast<int>(list.size())) {
      engine::Log::Warning("[Quests] no toast for quest " + std::to_string(QuestIndex) + ": it is not a weekly quest");
      return;
    }
    progress = QuestsUtils::GetWeeklyQuestValue(QuestIndex);
    target = list[static_cast<size_t>(QuestIndex)].MaxProgress;
    text = Quest::WeeklyText(QuestIndex);
  }
  if (progress < target) return;
  const std::string flag = QuestsUtils::Key(flagPattern, QuestIndex);
  if (Prefs::GetInt(flag, 0) != 0) return;
  Toast(text, target);
  Prefs::SetInt(flag, 1);
  // Sound and vibration play only when the count reads exactly 1, so toasts stacked on others come
  // in silently. The count is not raised in this method; it changes through
  // UpdateNotificationCount.
  if (NotificationCount == 1) {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayQuestNotificationEvent();
    UtilsVibrate::Vibrate(HapticTypes::Success);
  }
  QuestsManager* quests = QuestsManager::Instance();
  if (!IsDailyQuest && quests && quests->IsFeatureActive) {
    quests->TrackQuestCompleted(QuestIndex);
    quests->UpdateQuests();  // the rows agree with the toast
  }
}

// Places the new toast beside the hidden placeholder, one NOTIFICATION_STACK_SPAN lower for each
// counted toast: from the starting y of 640, a count of 2 gives 640 - 2 x 176 = 288. Both halves
// of the progress text are the target, so progress of 7 against 5 still reads 5/5.
void QuestsNotificationsManager::Toast(const std::string& text, int target) {
  GameObject* place = QuestNotification.Get();
  engine::Transform* parent = place ? place->transform().parent() : nullptr;
  if (!parent) return;
  const engine::Vector2 at = engine::RectTransform::Of(place)->anchoredPosition();
  QuestNotificationController* toast = QuestNotificationController::Build(
      parent->gameObject(), {at.x, at.y - static_cast<float>(NotificationCount) * NOTIFICATION_STACK_SPAN}, this);
  toast->NotificationText->SetText(text);
  toast->QuestProgressText->SetText(
      engine::TextFormat::Format("{0}/{1}", {std::to_string(target), std::to_string(target)}).value_or(""));
  toast->gameObject()->SetActive(true);
}

std::vector<GameObject*> QuestsNotificationsManager::Toasts() const {
  std::vector<GameObject*> toasts;
  const engine::Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject* child = t.GetChild(i)->gameObject();
    if (child->GetComponent<QuestNotificationController>()) toasts.push_back(child);
  }
  return toasts;
}

// Picks the unfinished weekly quest with the highest share of its target, choosing at random among
// equals. Quests at 2/4, 5/10 and 1/5 give 0.5, 0.5 and 0.2, so the first two are kept and one is
// drawn. Nothing is shown in the menu scene or when no unfinished quest is found.
void QuestsNotificationsManager::ShowQuestsReminder() {
  if (IsMenuScene) return;
  const std::vector<Quest>& list = QuestsManager::WeeklyQuests();
  // Starts below zero so that a quest with no progress yet, a fraction of 0, can still be chosen.
  double best = -1;
  std::vector<int> closest;
  for (int id : QuestsUtils::GetCurrentWeeklyQuests()) {
    if (id < 0 || id >= static_cast<int>(list.size())) continue;
    const int progress = QuestsUtils::GetWeeklyQuestValue(id);
    const int target = list[static_cast<size_t>(id)].MaxProgress;
    // Besides finished quests this drops one whose progress and target are both 0, which would
    // leave 0 / 0 below.
    if (progress >= target) continue;
    const double fraction = static_cast<double>(progress) / target;
    if (fraction > best) {
      best = fraction;
      closest.clear();
    }
    if (fraction == best) closest.push_back(id);
  }
  if (closest.empty()) return;
  const int picked = closest[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(closest.size())))];
  if (QuestReminderText) QuestReminderText->SetText(Quest::WeeklyText(picked));
  if (!QuestReminder) return;
  QuestReminder->SetActive(true);
  engine::Ref<GameObject> reminder = QuestReminder;
  engine::Scheduler::After(kReminderTime, [reminder] {
    if (reminder) reminder->SetActive(false);
  }, this, {.name = kHideReminder});
}

// The quest is chosen when the delay ends, not at this call, so progress made meanwhile counts.
void QuestsNotificationsManager::ShowQuestsReminder(float Delay) {
  engine::Scheduler::After(Delay, [this] { ShowQuestsReminder(); }, this);
}

// Takes a signed change and applies it unclamped, so each toast counted in must be counted out
// once, or later toasts start too low.
void QuestsNotificationsManager::UpdateNotificationCount(int NotificationDeltaCount) {
  NotificationCount += NotificationDeltaCount;
}
