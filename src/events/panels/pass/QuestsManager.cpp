/*
 * Builds the weekly quest section of the events page and drives it from stored progress. OnEnable
 * loads the saved week, list and claim flags; after a short wait StartUp fills the rows and
 * launches WeekTimer, which rewrites the countdown every second and notices a new week. The week
 * and the claim flags live both in Prefs and in members, so a change has to reach both.
 * UpdateQuests redraws: ShowRows sets each row's IsCompleted first, and the badges, slider and
 * reward marks are derived from that. A claim does not rely on the rows but checks the stored
 * progress, then pays through GrantJournal.
 */
#include "events/panels/pass/QuestsManager.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "core/FMODAudioManager.h"
#include "core/HapticTypes.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RRenData.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "engine/util/TextFormat.h"
#include "events/panels/pass/EventRewardCell.h"
#include "events/panels/pass/Quest.h"
#include "events/panels/pass/QuestController.h"
#include "events/panels/pass/QuestsNotificationsManager.h"
#include "events/pass/QuestsUtils.h"
#include "menu/BotBanner.h"
#include "menu/CollectionReward.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/GrantJournal.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::GameObject;
using engine::Prefs;
using engine::Vector2;
using W = MenuWidgets;

namespace {

const MenuStyle::Palette& kColour = MenuStyle::palette;
const MenuStyle::Spacing& kSize = MenuStyle::spacing;
constexpr Vector2 kSectionSize{900, 1200};
constexpr float kSliderWidth = 700;
constexpr float kRowStep = 115;
constexpr float kRewardCell = 120;
constexpr engine::Color kGlow{1.0f, 0.9f, 0.4f, 0.45f};
constexpr engine::Color kBud{0.92f, 0.22f, 0.20f, 1};
constexpr const char* kStartUp = "QuestsManager.StartUp";
constexpr const char* kWeekTimer = "QuestsManager.WeekTimer";

// Borrowed, not copied: a list handed in has to outlive its use here. Null means the list from
// Quest::WeeklyQuests() is read.
const std::vector<Quest>* handedList = nullptr;

// One more than the stored level, so a stored 0 reads as level 1. Missing game data also gives 1.
int CurrentLevel() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return (game ? game->Level : 0) + 1;
}

void Track(const std::string& name, const Nimbrel::Properties& properties) {
  Nimbrel::TrackCustomEvent(name, properties, "", {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

// An unset reference is skipped, so callers can pass parts that were never wired.
void Show(const engine::Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// An int entry, written with its default when absent.
int ReadOrCreate(const char* key, int fallback) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, fallback);
  return Prefs::GetInt(key, fallback);
}

// Log form of a list: {3, 7, 9} becomes "3-7-9", and an empty list becomes an empty string.
std::string Joined(const std::vector<int>& ids) {
  std::string text;
  for (size_t i = 0; i < ids.size(); ++i) text += (i ? "-" : "") + std::to_string(ids[i]);
  return text;
}

// The reward mark on the slider, its button, gift top, checkmark, claim bubble and glow.
struct RewardMark {
  CollectionRewardVisualizer* visualizer;
  engine::Button* button;
  GameObject *top, *checkmark, *bubble, *glow;
};

// Builds one mark centred at x on the track. The gold flag picks the gift top's picture and is
// captured by both buttons, so the same code serves either bundle.
RewardMark MakeRewardMark(GameObject* parent, const std::string& name, float x, QuestsManager* owner, bool gold) {
  GameObject* box = W::Box(name, parent, {kRewardCell, kRewardCell + 60}, {x, 0});
  RewardMark mark{};
  mark.glow = W::Panel("Glow", box, {kRewardCell * 1.3f, kRewardCell * 1.3f}, kGlow);
  mark.visualizer = EventRewardCell::Build(box, "Reward", {}, kRewardCell);
  mark.top = W::Picture("GiftTop", box, {kRewardCell * 0.8f, 30}, {0, kRewardCell * 0.42f},
                        gold ? "GiftTopYellowRect" : "GiftTopRedRect")->gameObject();
  mark.checkmark = W::Panel("Checkmark", box, {70, 70}, kColour.play, {kRewardCell * 0.35f, -kRewardCell * 0.35f});
  // The handlers hold a Ref and test it on each press, because a raw owner pointer could not tell
  // them that the manager is gone.
  engine::Ref<QuestsManager> self = owner;
  mark.button = W::Button("ClaimButton", box, "", {}, {kRewardCell, kRewardCell}, {0, 0, 0, 0}, [self, gold] {
    if (!self) return;
    gold ? self->ClaimGoldRewards() : self->ClaimRewards();
  });
  mark.bubble = W::Panel("ClaimBubble", box, {190, 60}, kColour.play, {0, kRewardCell * 0.5f + 40});
  W::Label("Label", mark.bubble, "Claim", {}, {190, 60}, kSize.smallFont, kColour.text);
  // The bundle's list opens from the mark's corner.
  W::Button("InfoButton", box, "i", {-kRewardCell * 0.4f, -kRewardCell * 0.4f}, {56, 56}, kColour.button, [self, gold] {
    if (self) self->ShowBubbleParent(gold ? 1 : 0);
  }, kSize.smallFont);
  return mark;
}

}  // namespace

// --- designer list ---

const std::vector<Quest>& QuestsManager::WeeklyQuests() { return handedList ? *handedList : Quest::WeeklyQuests(); }

// Passing null returns to the built-in list. Quest ids are indexes into whichever list is active,
// so swapping it changes what a stored id refers to.
void QuestsManager::SetWeeklyQuests(const std::vector<Quest>* list) { handedList = list; }

// --- building ---

QuestsManager* QuestsManager::Build(GameObject* eventsPage) {
  GameObject* root = W::Box("WeeklyQuests", eventsPage, kSectionSize);
  root->SetActive(false);  // enabled once it is wired
  auto* quests = root->AddComponent<QuestsManager>();

  GameObject* content = W::Box("Content", root, kSectionSize);
  quests->ContentParent = content;
  W::Label("Title", content, Localization::GetTranslation("Quests_Title"), {0, 470}, {800, 80}, kSize.labelFont,
           kColour.text);
  quests->TimerTexts.push_back(W::Label("Timer", content, "", {0, 410}, {600, 50}, kSize.smallFont, kColour.marker));
  GameObject* track = W::Box("Track", content, {kSliderWidth + 160, 240}, {0, 270});
  quests->ProgressSlider = QuestController::MakeBar(track, "ProgressSlider", {kSliderWidth, 40}, {0, -100},
                                                    static_cast<float>(kSliderMaximum));
  // The marks sit where the slider stands once they are reached (4 and 8 of 8).
  const float left = -kSliderWidth / 2;
  // With a width of 700, left is -350: the first mark falls at -350 + 700 * 4 / 8 = 0, the middle
  // of the bar, and the gold one at 350, its right end.
  RewardMark first = MakeRewardMark(track, "Rewards", left + kSliderWidth * 4 / kSliderMaximum, quests, false);
  RewardMark gold = MakeRewardMark(track, "RewardsGold", left + kSliderWidth, quests, true);
  // Copies a mark's raw pointers into the manager's references. The four parts are matched by
  // position, so both calls below must list them as gift top, checkmark, bubble, glow.
  auto wire = [](const RewardMark& mark, engine::Ref<CollectionRewardVisualizer>& visualizer,
                 engine::Ref<engine::Button>& button, std::array<engine::Ref<GameObject>*, 4> parts) {
    visualizer = mark.visualizer;
    button = mark.button;
    *parts[0] = mark.top;
    *parts[1] = mark.checkmark;
    *parts[2] = mark.bubble;
    *parts[3] = mark.glow;
  };
  wire(first, quests->RewardsVisualizer, quests->RewardsButton,
       {&quests->RewardsGiftTop, &quests->RewardsCheckmark, &quests->RewardsClaimBubble, &quests->RewardsGlow});
  wire(gold, quests->RewardsGoldVisualizer, quests->RewardsGoldButton,
       {&quests->RewardsGoldGiftTop, &quests->RewardsGoldCheckmark, &quests->RewardsGoldClaimBubble, &quests->RewardsGoldGlow});

  // Both badges are placed at the same spot; UpdateQuests shows at most one of them at a time.
  GameObject* buds = W::Box("Buds", content, {200, 80}, {-380, 470});
  quests->NotificationBud = W::Panel("NotificationBud", buds, {48, 48}, kBud);
  GameObject* unclaimed = W::Panel("UnclaimedQuestsBud", buds, {64, 64}, kBud);
  quests->UnclaimedQuestsText = W::Label("Count", unclaimed, "0", {}, {64, 64}, kSize.smallFont, kColour.text);
  quests->UnclaimedQuestsBud = unclaimed;

  GameObject* rows = W::Box("QuestsContainer", content, {kSectionSize.x, kRowStep * QuestsUtils::WEEKLY_QUESTS_COUNT},
                            {0, -260});
  quests->QuestsContainer = rows;
  // Centres the rows on the container: six rows at a step of 115 run from 287.5 down to -287.5.
  const float top = kRowStep * (QuestsUtils::WEEKLY_QUESTS_COUNT - 1) / 2;
  for (int k = 0; k < QuestsUtils::WEEKLY_QUESTS_COUNT; ++k) {
    QuestController* row = QuestController::Build(rows, "Quest" + std::to_string(k), {0, top - kRowStep * k});
    // Row k later shows entry k of CurrentQuests, so the order of this vector matters.
    quests->QuestsControllers.push_back(row);
  }

  // The list of a bundle's items, over the slider.
  GameObject* bubbleParent = W::Box("RewardsBubbleParent", content, {kSectionSize.x, 400}, {0, 420});
  // An invisible button over the whole bubble area, so a press there closes the list.
  W::Button("Close", bubbleParent, "", {}, {kSectionSize.x, 400}, {0, 0, 0, 0}, [bubbleParent] {
    bubbleParent->SetActive(false);
  });
  GameObject* bubble = W::Panel("RewardsBubble", bubbleParent, {480, kBubbleOneRowHeight}, kColour.popup);
  quests->RewardsBubble = engine::RectTransform::Of(bubble);
  quests->RewardsBubbleTip =
      engine::RectTransform::Of(W::Panel("RewardsBubbleTip", bubble, {40, 40}, kColour.popup, {0, -kBubbleOneRowHeight / 2}));
  for (int k = 0; k < kBubbleItems; ++k) {
    // Fills rows of four from the left. Item 5 gets column 1, row 1, and so sits at x = (1 - 1.5)
    // * 104 = -52, y = -104.
    const int column = k % BUBBLE_MAXIMUM_COLUMN_COUNT, row = k / BUBBLE_MAXIMUM_COLUMN_COUNT;
    quests->ProgressRewardVisualizers.push_back(EventRewardCell::Build(
        bubble, "Item" + std::to_string(k),
        {(column - 1.5f) * BUBBLE_CELL_SIZE, row == 0 ? 0.f : -static_cast<float>(BUBBLE_CELL_SIZE)}, BUBBLE_CELL_SIZE * 0.9f));
  }
  bubbleParent->SetActive(false);
  quests->RewardsBubbleParent = bubbleParent;

  GameObject* locked = W::Panel("Locked", root, {800, 300}, kColour.block);
  quests->LockedBubbleText = W::Label("LockedBubbleText", locked, "", {}, {760, 260}, kSize.labelFont, kColour.text);
  quests->LockedParent = locked;
  // Activation runs OnEnable, which writes to the labels and reward visualizers and starts the
  // coroutine, so all of the wiring has to come before this.
  root->SetActive(true);
  return quests;
}

// Either place may be absent: without an events page there is no section, and without a canvas
// there are no toasts, each independently of the other.
void QuestsManager::BuildInMenu(const MenuEvents::Places& places) {
  if (places.eventsPage) Build(places.eventsPage);
  if (places.canvas) QuestsNotificationsManager::Build(places.canvas, true);
}

// --- enabling ---

void QuestsManager::OnEnable() {
  Level = CurrentLevel();
  const QuestsConfig& config = ABTestManager::QuestsConfig;
  // Decided only here, so a level gained while the section stays enabled takes effect at the next
  // enabling.
  IsFeatureActive = config.WeeklyQuests && Level >= config.FeatureStartsAtLevel;
  Show(ContentParent, IsFeatureActive);
  Show(LockedParent, !IsFeatureActive);
  if (LockedBubbleText) {
    LockedBubbleText->SetText(engine::TextFormat::Format(Localization::GetTranslation("Quests_Locked"),
                                                         {std::to_string(config.FeatureStartsAtLevel)})
                                  .value_or("Quests_Locked"));
  }
  // A locked player gets no start time written, so the first week does not begin to run before the
  // feature is open.
  if (!IsFeatureActive) return;
  for (int i = 0; i < QuestsUtils::DAILY_QUESTS_COUNT; ++i) {
    QuestsUtils::DailyQuestsMaxProgress[static_cast<size_t>(i)] =
        Prefs::GetInt(QuestsUtils::Key(QuestsUtils::DAILY_QUEST_MAX_PROGRESS, i), 0);
  }
  // Every id in the designer list gets its entries, not only this week's six, since later weeks
  // can draw any of the others.
  const int n = static_cast<int>(WeeklyQuests().size());
  for (int i = 0; i < n; ++i) {
    ReadOrCreate(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, i).c_str(), 0);
    ReadOrCreate(QuestsUtils::Key(QuestsUtils::QUEST_NOTIFICATION, i).c_str(), 0);
  }
  const engine::DateTime now = engine::DeviceClock::Now();
  std::optional<engine::DateTime> start = engine::PrefDate::FromText(Prefs::GetString(kQuestsStartTime));
  if (!start) {
    // A missing start is a normal first run; only text that is present but unreadable deserves the
    // warning. Both cases restart the weeks from now.
    if (Prefs::HasKey(kQuestsStartTime)) {
      engine::Log::Warning("[Quests] the stored start of the weeks cannot be read; the weeks start again now");
    }
    start = now;
    Prefs::SetString(kQuestsStartTime, engine::PrefDate::ToText(now));
  }
  QuestsStartTime = *start;
  // The default of -1 differs from week 0, which makes the check below generate the first list on
  // a first run.
  CurrentWeekIndex = ReadOrCreate(kCurrentWeekIndex, -1);
  RewardsClaimed = ReadOrCreate(kRewardsClaimed, 0) == 1;
  RewardsGoldClaimed = ReadOrCreate(kRewardsGoldClaimed, 0) == 1;
  HideQuestsNotificationBud = ReadOrCreate(kHideQuestsNotificationBud, 0) == 1;
  // Has to come after the stored week and flags are loaded, since it compares and may reset them,
  // and before the list is read, since it may replace that list.
  CheckAndGenerateWeeklyQuests();
  CurrentQuests = QuestsUtils::GetCurrentWeeklyQuests();
  std::vector<int> all(static_cast<size_t>(n));
  std::iota(all.begin(), all.end(), 0);
  for (int excluded : ExcludedQuests) QuestsUtils::ReplaceExcludedWeeklyQuests(excluded, all);
  // The setting chooses which item set each mark shows. Claim pays what the visualizer holds, so
  // this choice also decides the payout.
  const bool preBoosters = ABTestManager::GlobalConfig2.PreBoostersv2;
  if (RewardsVisualizer) {
    RewardsVisualizer->VisualizeReward(std::make_shared<CollectionReward>(
        preBoosters ? QuestsUtils::RewardsPreGameBoosters() : QuestsUtils::Rewards()));
  }
  if (RewardsGoldVisualizer) {
    RewardsGoldVisualizer->VisualizeReward(std::make_shared<CollectionReward>(
        preBoosters ? QuestsUtils::RewardsGoldPreGameBoosters() : QuestsUtils::RewardsGold()));
  }
  // Routes the events page's focus callback to this instance, replacing whatever was assigned
  // before.
  BotBanner::eventsPageFocused = engine::Callback<>::Method(this, &QuestsManager::OnQuestsTabFocused);
  // Started under a name, because OnDisable stops it by that name.
  StartCoroutine(StartUp(), kStartUp);
}

// Both names are stopped, since disabling can come during StartUp's wait or after it has launched
// WeekTimer. The next OnEnable starts the chain again.
void QuestsManager::OnDisable() {
  StopCoroutine(kStartUp);
  StopCoroutine(kWeekTimer);
}

engine::Routine QuestsManager::StartUp() {
  co_await engine::WaitForSeconds{kStartDelay};
  // May add quest progress, so it runs before UpdateQuests reads the values for the rows.
  CheckForFullyDecoratedRoom();
  UpdateQuests();
  StartCoroutine(WeekTimer(), kWeekTimer);
}

engine::Routine QuestsManager::WeekTimer() {
  while (true) {
    // Remembered so that a week change made by the check below can be detected; the rows are
    // redrawn only then and not on every tick.
    const int before = CurrentWeekIndex;
    const engine::TimeSpan left = TimeLeft();
    if (left > engine::TimeSpan()) CheckAndGenerateWeeklyQuests();
    // A week that turns while the menu is open shows its own quests at once.
    if (CurrentWeekIndex != before) UpdateQuests();
    const std::string remaining = TimerUtils::GetTimerString(TimeLeft());
    // If the translated pattern cannot be formatted, the bare remaining time is shown instead.
    const std::string shown =
        engine::TextFormat::Format(Localization::GetTranslation("Quests_Ends"), {remaining}).value_or(remaining);
    for (auto& text : TimerTexts) {
      if (text) text->SetText(shown);
    }
    co_await engine::WaitForSeconds{1};
  }
}

// --- weeks ---

int QuestsManager::GetWeekIndex() const {
  // The cast and the division both drop the fraction: 6.9 days after the start is still week 0,
  // and exactly 7 days begins week 1. A clock set back to less than seven days before the start
  // also gives 0.
  const int days = static_cast<int>((engine::DeviceClock::Now() - QuestsStartTime).TotalDays());
  return days / kDaysPerWeek;
}

engine::TimeSpan QuestsManager::TimeLeft() const {
  // Nine and a half days after the start the index is 1, the week ends at day 14, and 4.5 days are
  // left.
  const engine::DateTime end = QuestsStartTime.AddDays(GetWeekIndex() * kDaysPerWeek + kDaysPerWeek);
  return end - engine::DeviceClock::Now();
}

// Called on enabling, on each timer tick and before each claim; within the same week it returns at
// once. Any difference counts as a new week, including a lower index after the clock or the start
// time has changed.
void QuestsManager::CheckAndGenerateWeeklyQuests() {
  const int week = GetWeekIndex();
  if (CurrentWeekIndex == week) return;
  ClearAllWeeklyQuestsProgress();
  // The members are reset along with their stored values, because the reward marks and Claim read
  // the members.
  RewardsClaimed = RewardsGoldClaimed = false;
  Prefs::SetInt(kRewardsClaimed, 0);
  Prefs::SetInt(kRewardsGoldClaimed, 0);
  CurrentWeekIndex = week;
  Prefs::SetInt(kCurrentWeekIndex, week);
  std::string list;
  if (week == 0) {
    list = "0-1-2-3-4-5";
  } else if (week == 1) {
    list = "6-7-8-9-10-11";
  } else {
    std::vector<int> ids;
    for (int id = 0; id < static_cast<int>(WeeklyQuests().size()); ++id) {
      // Excluded ids are removed before the draw, so they cannot take up one of the six places.
      if (std::find(ExcludedQuests.begin(), ExcludedQuests.end(), id) == ExcludedQuests.end()) ids.push_back(id);
    }
    const int count = static_cast<int>(ids.size());
    // A Fisher-Yates shuffle: position i swaps with itself or a later one, so every id stays in
    // the list exactly once and the first six hold no duplicates. Range has to leave out its upper
    // bound, as count is past the last index.
    for (int i = 0; i < count; ++i) std::swap(ids[static_cast<size_t>(i)], ids[static_cast<size_t>(engine::Random::Range(i, count))]);
    // With fewer than six candidates the week is simply shorter. Each id is followed by a dash, so
    // a drawn list looks like "4-9-2-" while the fixed ones have no dash at the end; ParseList is
    // given both forms.
    for (int i = 0; i < std::min(count, QuestsUtils::WEEKLY_QUESTS_COUNT); ++i) list += std::to_string(ids[static_cast<size_t>(i)]) + "-";
  }
  Prefs::SetString(QuestsUtils::CURRENT_QUESTS, list);
  CurrentQuests = QuestsUtils::ParseList(list);
  engine::Log::Info("[Quests] week " + std::to_string(week) + " begins with the quests " + Joined(CurrentQuests));
}

// Clears all ids and not just the finished week's, so a quest drawn again later starts from 0 and
// can raise its toast again.
void QuestsManager::ClearAllWeeklyQuestsProgress() {
  for (int i = 0; i < static_cast<int>(WeeklyQuests().size()); ++i) {
    Prefs::SetInt(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, i), 0);
    Prefs::SetInt(QuestsUtils::Key(QuestsUtils::QUEST_NOTIFICATION, i), 0);
  }
}

// --- refresh ---

void QuestsManager::ShowRows() {
  // Pairs row k with entry k of CurrentQuests. A row past the end of the list, or one whose id
  // lies outside the designer list, is hidden.
  const std::vector<Quest>& list = WeeklyQuests();
  for (size_t k = 0; k < QuestsControllers.size(); ++k) {
    QuestController* row = QuestsControllers[k].Get();
    if (!row) continue;
    const bool listed = k < CurrentQuests.size();
    const int id = listed ? CurrentQuests[k] : -1;
    const bool known = id >= 0 && id < static_cast<int>(list.size());
    // The flag limits this to one warning per component, as the rows are redrawn many times from
    // the same stored list.
    if (listed && !known && !warnedDamagedList_) {
      warnedDamagedList_ = true;
      engine::Log::Warning("[Quests] the week's list names quest " + std::to_string(id) + ", which does not exist; its row stays empty");
    }
    // Reset even for rows about to be hidden: they skip UpdateQuest, and GetCompletedQuests would
    // otherwise go on counting a stale completion.
    row->IsCompleted = false;
    row->gameObject()->SetActive(known);
    if (known) row->UpdateQuest(Quest::WeeklyText(id), QuestsUtils::GetWeeklyQuestValue(id), list[static_cast<size_t>(id)].MaxProgress);
  }
}

void QuestsManager::UpdateQuests() {
  if (!IsFeatureActive) return;
  // Must run before the count below, which reads the IsCompleted values set here.
  ShowRows();
  const int c = GetCompletedQuests();
  const int first = QuestsUtils::FIRST_REWARDS_GROUP_QUESTS_COUNT, all = QuestsUtils::WEEKLY_QUESTS_COUNT;
  // Number of bundles ready to claim, 0 to 2. With six quests done and the first bundle already
  // taken, it is 0 + 1 = 1.
  const int u = (c >= first && !RewardsClaimed ? 1 : 0) + (c >= all && !RewardsGoldClaimed ? 1 : 0);
  // The plain badge gives way to the numbered one, and it stays off once the page has been
  // visited.
  Show(NotificationBud, u == 0 && !HideQuestsNotificationBud);
  Show(UnclaimedQuestsBud, u > 0);
  if (UnclaimedQuestsText) UnclaimedQuestsText->SetText(std::to_string(u));
  // Each reward mark takes a step of its own: 2 completed quests put the slider at 2, 3 put it at
  // 4, 5 at 6, and 6 at 8, the maximum.
  if (ProgressSlider) ProgressSlider->SetValueWithoutNotify(static_cast<float>(c + (c >= first ? 1 : 0) + (c >= all ? 1 : 0)));
  RefreshReward(false, c);
  RefreshReward(true, c);
}

// Puts one mark into one of three states: not reached (gift top only), ready (gift top, bubble,
// glow and a working button) or claimed (checkmark only).
void QuestsManager::RefreshReward(bool gold, int completed) {
  const bool claimed = gold ? RewardsGoldClaimed : RewardsClaimed;
  const bool reached = completed >= (gold ? QuestsUtils::WEEKLY_QUESTS_COUNT : QuestsUtils::FIRST_REWARDS_GROUP_QUESTS_COUNT);
  // Offered only once it can be paid.
  if (engine::Button* button = (gold ? RewardsGoldButton : RewardsButton).Get()) button->SetInteractable(reached && !claimed);
  Show(gold ? RewardsGoldGiftTop : RewardsGiftTop, !claimed);
  Show(gold ? RewardsGoldCheckmark : RewardsCheckmark, claimed);
  Show(gold ? RewardsGoldClaimBubble : RewardsClaimBubble, reached && !claimed);
  Show(gold ? RewardsGoldGlow : RewardsGlow, reached && !claimed);
}

// Counts what the rows last displayed, so it is only as fresh as the latest ShowRows. Claim uses
// CountCompleted for that reason.
int QuestsManager::GetCompletedQuests() const {
  int c = 0;
  for (const auto& row : QuestsControllers) {
    if (row && row->IsCompleted) ++c;
  }
  return c;
}

int QuestsManager::CountCompleted() const {
  const std::vector<Quest>& list = WeeklyQuests();
  int c = 0;
  // Takes the list from the store as well, not from CurrentQuests, and skips ids outside the
  // designer list before they are used as an index.
  for (int id : QuestsUtils::GetCurrentWeeklyQuests()) {
    if (id >= 0 && id < static_cast<int>(list.size()) && QuestsUtils::GetWeeklyQuestValue(id) >= list[static_cast<size_t>(id)].MaxProgress) ++c;
  }
  return c;
}

void QuestsManager::OnQuestsTabFocused() {
  // The flag is saved once and survives restarts. A new week does not bring the badge back, as
  // CheckAndGenerateWeeklyQuests leaves this flag alone.
  if (!HideQuestsNotificationBud) {
    HideQuestsNotificationBud = true;
    Prefs::SetInt(kHideQuestsNotificationBud, 1);
  }
  UpdateQuests();
}

// --- claims ---

void QuestsManager::ClaimRewards() { Claim(false); }

void QuestsManager::ClaimGoldRewards() { Claim(true); }

std::shared_ptr<CollectionReward> QuestsManager::Bundle(bool gold) const {
  // The bundle is whatever the mark currently displays, so the player is paid what was shown; with
  // no visualizer there is nothing to pay.
  CollectionRewardVisualizer* visualizer = (gold ? RewardsGoldVisualizer : RewardsVisualizer).Get();
  return visualizer ? visualizer->CollectionReward : nullptr;
}

void QuestsManager::Claim(bool gold) {
  const char* name = gold ? "six-quest" : "three-quest";
  if (!IsFeatureActive) {
    engine::Log::Warning(std::string("[Quests] the ") + name + " bundle is refused: the quests are not running");
    return;
  }
  // The week may have turned since the last tick. Checking first means the claim is judged by the
  // new week's cleared progress and flags.
  CheckAndGenerateWeeklyQuests();
  const bool claimed = gold ? RewardsGoldClaimed : RewardsClaimed;
  const int need = gold ? QuestsUtils::WEEKLY_QUESTS_COUNT : QuestsUtils::FIRST_REWARDS_GROUP_QUESTS_COUNT;
  const int completed = CountCompleted();
  std::shared_ptr<CollectionReward> bundle = Bundle(gold);
  if (claimed || completed < need || !bundle) {
    // The reasons are tested in order, so a bundle that was already paid is reported as such even
    // if the quest count is short too.
    engine::Log::Warning(std::string("[Quests] the ") + name + " bundle is refused: " +
                         (claimed ? "it was paid this week"
                                  : !bundle ? "it is not shown"
                                            : std::to_string(completed) + " of " + std::to_string(need) + " quests done"));
    return;
  }
  // The bundle and the mark that it was paid are one journal entry: a kill pays it once.
  const char* key = gold ? kRewardsGoldClaimed : kRewardsClaimed;
  std::vector<GrantJournal::Line> lines;
  for (const CollectionRewardItem& item : bundle->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{})) {
    GrantJournal::Line line = GrantJournal::BaseLine(static_cast<int>(item.RewardType), item.RewardValue);
    // Marks each line as coming from the weekly quests, on top of the item's type and value.
    line.Placement = static_cast<int>(PlacementType::WeeklyQuests);
    lines.push_back(line);
  }
  (gold ? RewardsGoldClaimed : RewardsClaimed) = true;
  // The stored claim flag is written through the entry's mark and not by a separate Prefs::SetInt.
  // The entry has to be opened with its lines before it can be credited, and is closed only after
  // that.
  const int id = GrantJournal::Open(lines, {}, {GrantJournal::IntMark(key, 1)});
  GrantJournal::CreditAll(id, true);
  GrantJournal::Close(id);
  if (CollectionRewardVisualizer* visualizer = (gold ? RewardsGoldVisualizer : RewardsVisualizer).Get()) {
    visualizer->FloatReward(0);
  }
  // Runs after the claim flag is set, so this redraw turns the button off and swaps the bubble for
  // the checkmark.
  UpdateQuests();
  Track(gold ? "quests_gold_reward_collected" : "quests_reward_collected", {{"current_level", CurrentLevel()}});
}

// --- bubble ---

float QuestsManager::BubbleRange(int n) {
  // A narrower bubble may move further. Two items give 176 + (4 - 2) * 104 / 2 = 280, while four
  // or more give 176.
  const int m = std::min(n, BUBBLE_MAXIMUM_COLUMN_COUNT);
  const int half = ((BUBBLE_MAXIMUM_COLUMN_COUNT - m) * BUBBLE_CELL_SIZE) / 2;
  return BUBBLE_RANGE + static_cast<float>(half);
}

float QuestsManager::BubbleWidth(int n) {
  // Three items give 3 * 104 + 64 = 376. From four items on the width stays at 480, because
  // further items go to the second row.
  return static_cast<float>(std::min(n, BUBBLE_MAXIMUM_COLUMN_COUNT) * BUBBLE_CELL_SIZE + BUBBLE_HORIZONTAL_MARGIN);
}

// The two heights are one or two cells of 104 plus a margin of 64; the fifth item is the first to
// need the taller one.
float QuestsManager::BubbleHeight(int n) { return n <= BUBBLE_MAXIMUM_COLUMN_COUNT ? kBubbleOneRowHeight : kBubbleTwoRowsHeight; }

void QuestsManager::ShowBubbleParent(int RewardsIndex) {
  // Any index other than 0 selects the gold bundle.
  const bool gold = RewardsIndex != 0;
  std::shared_ptr<CollectionReward> bundle = Bundle(gold);
  CollectionRewardVisualizer* chosen = (gold ? RewardsGoldVisualizer : RewardsVisualizer).Get();
  if (!bundle || !chosen || !RewardsBubble) return;
  const std::vector<CollectionRewardItem> items = bundle->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{});
  const int n = static_cast<int>(items.size());
  // Goes through all the cells, so those left over from a longer bundle are hidden. Items beyond
  // the number of cells are not shown.
  for (size_t k = 0; k < ProgressRewardVisualizers.size(); ++k) {
    CollectionRewardVisualizer* cell = ProgressRewardVisualizers[k].Get();
    if (!cell) continue;
    const bool shown = static_cast<int>(k) < n;
    if (shown) cell->VisualizeReward(std::make_shared<CollectionReward>(items[k]));
    cell->gameObject()->SetActive(shown);
  }
  // The reward's place, in the bubble's parent (the mark's box sits in the slider's track).
  const engine::Vector3 world = chosen->transform().position();
  engine::Transform* parent = RewardsBubble->transform().parent();
  const float x = parent ? parent->InverseTransformPoint(world).x : world.x;
  const float range = BubbleRange(n);
  const engine::Vector2 at = RewardsBubble->anchoredPosition();
  // The gold mark stands at x = 350. With four items the bubble stops at 176 and the tip is moved
  // 174 to the right; with two it stops at 280 and the tip moves 70. The first mark, at 0, needs
  // no shift.
  RewardsBubble->SetAnchoredPosition({std::clamp(x, -range, range), at.y});
  RewardsBubble->SetSizeDelta({BubbleWidth(n), BubbleHeight(n)});
  // The tip points at the reward, wherever the bubble was held.
  if (RewardsBubbleTip) {
    const engine::Vector2 tip = RewardsBubbleTip->anchoredPosition();
    // Reads the position back after the clamp above, so the order of the two moves matters. The
    // offset is relative to the bubble, which is the tip's parent.
    RewardsBubbleTip->SetAnchoredPosition({x - RewardsBubble->anchoredPosition().x, tip.y});
  }
  Show(RewardsBubbleParent, true);
}

// --- feedback and reports ---

void QuestsManager::RewardsPanelStampFeedback() {
  // Without an audio manager only the sound is dropped; the vibration still runs.
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLeaderboardScrollEvent();
  UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
}

void QuestsManager::TrackQuestCompleted(int QuestIndex) {
  // Reads the level afresh and does not use the Level member, which dates from the last enabling.
  Track("weekly_quest_completed", {{"quest_id", QuestIndex}, {"current_level", CurrentLevel()}});
}

// Once all rooms are complete, quests 12 and 13 are given their whole target at once, provided
// they are in this week's list. It depends on CurrentQuests being loaded, so it belongs after
// OnEnable's setup.
void QuestsManager::CheckForFullyDecoratedRoom() {
  const auto* rooms = DataManager::Get<Game::Scripts::Data::RRenData>();
  if (!rooms || !rooms->IsAllRoomsCompleted(false)) return;
  const std::vector<Quest>& list = WeeklyQuests();
  for (int id : {12, 13}) {
    const bool listed = std::find(CurrentQuests.begin(), CurrentQuests.end(), id) != CurrentQuests.end();
    // The full target is added to the stored value, whatever that was. The row caps its display at
    // the target, so a larger total still reads as just complete.
    if (listed && id < static_cast<int>(list.size())) QuestsUtils::AddWeeklyQuestValue(id, list[static_cast<size_t>(id)].MaxProgress);
  }
}
