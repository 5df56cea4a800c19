/*
 * Chooses the level definition to play, turns it into running counters and keeps the goal panel
 * showing them. AwakeNow takes the definition from a custom loader, the classic track or the main
 * track into levelInfo; CopyDefinition then fills levelData from it, with cut moves or
 * streak-raised goals where those apply. Start copies only if that has not been done, then fills
 * the panel. Later changes to the counters reach the panel through UpdateGoaldsText, and landing
 * colour pieces through UpdateBallsText. Both tracks keep their replacement draw under the same
 * kSavedDotLevel preference.
 */
#include "level/LevelGoal.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/Random.h"
#include "level/CreatRandomLevel.h"
#include "level/CustomLevelLoader.h"
#include "level/GameMenuManager.h"
#include "level/LevelLoader.h"

namespace {
constexpr engine::LogTag kLogTag{"Level"};
}  // namespace

using engine::Prefs;

namespace {

// One goal counter of the panel: its text, its done-icon slot and whether the goal-preview copy
// outside the level leaves the icon alone.
struct GoalSlot {
  // A pointer to member, not to a text, so one constexpr table can serve each LevelGoal instance.
  engine::Ref<engine::Text> LevelGoal::* text;
  // Index into rightIcons, which is not the row number: Pairs is row 17 with icon 18, goo is row
  // 18 with icon 17.
  int icon;
  bool skipIconInMainMenu;
};

// In GoalId order.
constexpr GoalSlot kSlots[] = {
    {&LevelGoal::r_Text, 0, false},           {&LevelGoal::g_Text, 1, false},
    {&LevelGoal::b_Text, 2, false},           {&LevelGoal::y_Text, 3, false},
    {&LevelGoal::p_Text, 4, false},           {&LevelGoal::any_Text, 5, false},
    {&LevelGoal::boxes_Text, 6, false},       {&LevelGoal::ices_Text, 7, false},
    {&LevelGoal::specialItems_Text, 8, false}, {&LevelGoal::water_Text, 9, true},
    {&LevelGoal::cloud_Text, 10, false},      {&LevelGoal::chicks_Text, 12, false},
    {&LevelGoal::chicksDull_Text, 25, false}, {&LevelGoal::OneSideBlock_Text, 13, false},
    {&LevelGoal::Joker_Text, 14, false},      {&LevelGoal::Switch_Text, 15, false},
    {&LevelGoal::Hexa_Text, 16, false},       {&LevelGoal::Pairs_Text, 18, false},
    {&LevelGoal::goo_Text, 17, false},        {&LevelGoal::Bugs_Text, 19, false},
    {&LevelGoal::Gems_Text, 20, false},       {&LevelGoal::Owls_Text, 21, false},
    {&LevelGoal::Bulls_Text, 22, false},      {&LevelGoal::Honey_Text, 23, false},
    {&LevelGoal::Bread_Text, 24, false},      {&LevelGoal::Jam_Text, 26, false},
    {&LevelGoal::Log_Text, 27, true}};
// Rows are looked up by goal number, so a missing one would shift those after it. The assert
// catches a wrong count, not two rows in the wrong order.
static_assert(std::size(kSlots) == GoalIds::kNamed);
// The five colour goals and the any-colour goal come first.
constexpr size_t kColourSlots = 6;

// Callers check for null and then count the saved values as 0, which makes the level to play 1.
const Game::Scripts::Data::GameData* SavedGame() { return DataManager::Get<Game::Scripts::Data::GameData>(); }

// Switches the text's parent, so whatever else hangs under that parent goes with it; a text
// without a parent is switched itself.
void SetSlotActive(engine::Text* text, bool active) {
  if (!text) return;
  engine::Transform* parent = text->transform().parent();
  (parent ? parent->gameObject() : text->gameObject())->SetActive(active);
}

// Writes value as std::to_string would, only when the text shows something else: the counts are
// written again at every update and most have not changed.
void ShowCount(engine::Text& text, int value) {
  // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room
  // and ec needs no test.
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  std::string_view shown(digits, static_cast<size_t>(end - digits));
  if (text.text() != shown) text.SetText(std::string(shown));
}

// Reads the leading number of a shown text: "12" gives 12, while an empty text, one that starts
// with a letter and a number too large for int give 0.
int ParseShown(const std::string& text) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() ? value : 0;
}

// The highest definition number n such that 1..n are all there (at most `bound`).
int LastContiguous(bool mainTrack, int bound) {
  // A gap ends the count: with 1, 2, 3 and 5 authored the result is 3, so a draw from 1 to n
  // cannot land on the missing 4. A bound of 0 or less gives 0.
  int n = 0;
  while (n < bound && LevelLoader::Exists(mainTrack ? LevelLoader::kMainTrack : LevelLoader::kClassicTrack, n + 1)) ++n;
  return n;
}

std::optional<LevelInfo> LoadTrack(bool mainTrack, int n) {
  return mainTrack ? LevelLoader::LoadMain(n) : LevelLoader::LoadClassic(n);
}

// Loads the whole definition just to read its difficulty; one that fails to load counts as no
// match.
bool Matches(bool mainTrack, int n, LevelDifficulty wanted) {
  std::optional<LevelInfo> info = LoadTrack(mainTrack, n);
  return info && info->difficulty == wanted;
}

// A uniform draw from 10 to last (from 1 when fewer than 10 are authored); while a difficulty is
// wanted, drawn again, at most kMaxRedraws times, then the first of that difficulty in the range
// (none: the last draw stays, logged).
int DrawLevel(bool mainTrack, int last, std::optional<LevelDifficulty> wanted) {
  // With 40 levels the draw runs from 10 to 40, with 6 from 1 to 6. A last of 0 would leave an
  // empty range, so both callers deal with that before they draw.
  int low = last >= 10 ? 10 : 1;
  int n = engine::Random::Range(low, last + 1);
  if (!wanted) return n;
  for (int i = 0; i < LevelGoal::kMaxRedraws && !Matches(mainTrack, n, *wanted); ++i) n = engine::Random::Range(low, last + 1);
  // The loop can stop on its redraw limit with the newest draw still untested, hence one more
  // test.
  if (Matches(mainTrack, n, *wanted)) return n;
  for (int k = low; k <= last; ++k) {
    if (Matches(mainTrack, k, *wanted)) return k;
  }
  engine::Log::Warning(kLogTag, "no definition from " + std::to_string(low) + " to " + std::to_string(last) +
                       " has difficulty " + std::to_string(static_cast<int>(*wanted)) + "; level " +
                       std::to_string(n) + " is played");
  return n;
}

}  // namespace

// ---------------------------------------------------------------- level choice

int LevelGoal::PlayedLevel() {
  // A levelNumber of 0 means that no level has been chosen yet; the save then decides, and a saved
  // Level of 41 gives 42.
  const LevelGoal* goal = Instance();
  if (goal && goal->levelNumber > 0) return goal->levelNumber;
  const auto* game = SavedGame();
  return (game ? game->Level : 0) + 1;
}

// levelNumber has to be set before AwakeNow, which compares it with the start levels and loads the
// classic level by it. Returns false when no definition was found.
bool LevelGoal::ChooseSagaLevel(std::optional<int> opened) {
  const auto* game = SavedGame();
  opened_ = opened;
  levelNumber = opened.value_or((game ? game->Level : 0) + 1);
  return AwakeNow();
}

// Takes a ready definition past the whole choice and copies it at once, so Start does not copy
// again. The copy uses winStreak and stopDynamicD as they stand at the call.
void LevelGoal::SetLevel(const LevelInfo& info) {
  levelInfo = info;
  playable_ = true;
  CopyDefinition();
}

// Besides levelInfo this sets flags in the shared ABTestManager settings. The counters are not
// touched here; that is left to the copy. When nothing is found, levelInfo keeps its former
// content and playable_ is false.
bool LevelGoal::AwakeNow() {
  if (!OnlyGoals) {
    if (GameMenuManager* menu = GameMenuManager::Instance()) menu->gameObject()->SetActive(true);
  }
  Prefs::SetInt(kIsCLevel, 0);
  ::DotsConfig& dots = ABTestManager::DotsConfig;
  std::optional<LevelInfo> chosen;
  const auto* game = SavedGame();
  if (CustomLevelLoader* custom = CustomLevelLoader::Active()) {
    chosen = custom->levelSOS;
    stopDynamicD = true;
    dots.DotsLevels = custom->ISDotsLevels;
    dots.SquareConnect = custom->ISSquareConnect;
    dots.Boom1Ball = custom->ISBoom1Ball;
    dots.BoxHint = custom->ISBoxHint;
    dots.WinStreak = custom->ISWinStreak;
    ABTestManager::GamePlayMechanics.NewMechanicsSequence = custom->IsNewSequence;
  } else if (!dots.Enable ||
             (levelNumber < ABTestManager::LevelVariations.StartLevel && (game ? game->Variation : 0) <= 10)) {
    // Classic is played when Enable is off, or when the level is below StartLevel and the saved
    // Variation is at most 10. With StartLevel 30, level 12 is classic at Variation 3 but
    // main-track at Variation 11.
    chosen = ChooseClassic();
  } else {
    chosen = ChooseMain();
  }
  ApplyWinStreakSwitch();
  // Read ahead of the copy, where LookForSteaks raises the goals by it.
  winStreak = Prefs::GetInt(kWinStreak, 0);
  playable_ = chosen.has_value();
  if (!chosen) return false;
  levelInfo = *chosen;
  // Marks the counters as older than levelInfo, which makes Start copy them.
  copied_ = false;
  return true;
}

std::optional<LevelInfo> LevelGoal::ChooseClassic() {
  ::DotsConfig& dots = ABTestManager::DotsConfig;
  if (CreatRandomLevel* modes = CreatRandomLevel::Instance()) modes->levelMode = LevelMode::Normal;
  dots.DotsLevels = false;
  const auto* game = SavedGame();
  // From saved level 31, the 32nd to play, main-track level 2 takes the place of the level's own
  // definition for as long as kFlyingBTutorials is 0. The test goes by the save, not by
  // levelNumber, so it also holds for a level opened by its number.
  if (ABTestManager::GamePlayConfig.ThreeShape && (game ? game->Level : 0) + 1 >= 32 &&
      Prefs::GetInt(kFlyingBTutorials, 0) == 0) {
    showFlyingBoom = true;
    return LevelLoader::LoadMain(2);
  }
  if (LevelLoader::Exists(LevelLoader::kClassicTrack, levelNumber)) return LevelLoader::LoadClassic(levelNumber);
  // Past the last authored classic level: a stored draw among the authored ones, replayed on a
  // retry and cleared by the win, as past the last main-track level.
  int last = LastContiguous(false, LevelLoader::kMaxTrackLength);
  // Nothing to draw from: AwakeNow passes this on as false.
  if (last == 0) return std::nullopt;
  // 0 means no stored draw. The main track writes the same preference, so the number may lie past
  // the classic range: 90 stored with 60 classic levels is drawn again.
  int saved = Prefs::GetInt(kSavedDotLevel, 0);
  int n = saved >= 1 && saved <= last ? saved : DrawLevel(false, last, std::nullopt);
  Prefs::SetInt(kSavedDotLevel, n);
  engine::Log::Info(kLogTag, "saga level " + std::to_string(levelNumber) + " has no definition of its own; plays " +
                    LevelLoader::FormatName(LevelLoader::kClassicTrack, n));
  return LevelLoader::LoadClassic(n);
}

// Settles a level number first, then loads its definition, and last lets the ReplaceLevel and
// LevelMoves settings change what was loaded.
std::optional<LevelInfo> LevelGoal::ChooseMain() {
  ::DotsConfig& dots = ABTestManager::DotsConfig;
  const auto* game = SavedGame();
  CreatRandomLevel* modes = CreatRandomLevel::Instance();
  // The main track has its own progress count in the save, so n can differ from levelNumber.
  int n = (game ? game->DotsLevels : 0) + 1;
  int maxLevels = dots.MaxLevels;
  // Only the authored definitions can be drawn.
  int last = std::min(maxLevels, LastContiguous(true, std::max(maxLevels, 1)));
  bool pastLast = n > maxLevels;
  // A number above MaxLevels is replaced even if a definition exists for it, and a number within
  // MaxLevels is replaced when its definition is absent.
  if (pastLast || !LevelLoader::Exists(LevelLoader::kMainTrack, n)) {
    bool hard = modes && modes->IsHardLevel(n);
    bool super = !hard && modes && modes->IsSHardLevel(n);
    std::optional<LevelDifficulty> wanted;
    if (hard) wanted = LevelDifficulty::Hard;
    if (super) wanted = LevelDifficulty::Superhard;
    int saved = Prefs::GetInt(kSavedDotLevel, 0);
    if (last == 0) {
      engine::Log::Error(kLogTag, "no main-track definition at all");
    } else if (saved == 0) {
      n = DrawLevel(true, last, std::nullopt);
      Prefs::SetInt(kSavedDotLevel, n);
    } else {
      n = saved;
      // A stored draw can outlast its range: 80 stored while last is 60 is drawn anew and stored
      // again, otherwise it would name a level outside the range.
      if (n > maxLevels || n > last) {
        n = DrawLevel(true, last, wanted);
        Prefs::SetInt(kSavedDotLevel, n);
      }
    }
  }
  std::optional<LevelInfo> info;
  if (ABTestManager::GamePlayConfig.ThreeShape && (game ? game->Level : 0) + 1 >= 51 &&
      Prefs::GetInt(kFlyingBTutorials, 0) == 0) {
    showFlyingBoom = true;
    info = LevelLoader::LoadMain(2);
  } else {
    info = LevelLoader::LoadMain(n);
  }
  // After a draw this is the drawn number: if 130 was replaced by 47, the running level is 47 and
  // the settings below are searched for "47".
  if (modes) modes->RunningLevelNum = n;
  if (!dots.ReplaceLevel.empty()) {
    // With exceptions switched off, malformed text yields a discarded value; it is no object, so
    // the setting is passed over and the level stays as loaded.
    nlohmann::json replace = nlohmann::json::parse(dots.ReplaceLevel, nullptr, false);
    std::string key = std::to_string(n);
    // The start-up copies the application's version; before it has, the application's own.
    const ABTestManager* startup = ABTestManager::Instance();
    const std::string version =
        startup && !startup->Version.empty() ? startup->Version : engine::Application::version();
    if (replace.is_object() && replace.contains(key) && replace[key].is_array()) {
      // The first entry names a definition under DOTS/, the others are the application versions it
      // applies to. If no entry equals the running version, or the named definition does not load,
      // info stays as it was.
      const nlohmann::json& list = replace[key];
      for (size_t i = 1; i < list.size() && !list.empty() && list[0].is_string(); ++i) {
        if (!list[i].is_string() || list[i].get<std::string>() != version) continue;
        if (std::optional<LevelInfo> other = LevelLoader::Load("DOTS/" + list[0].get<std::string>())) info = other;
        break;
      }
    }
  }
  if (info && !dots.LevelMoves.empty()) {
    nlohmann::json moves = nlohmann::json::parse(dots.LevelMoves, nullptr, false);
    std::string key = std::to_string(n);
    // Only a whole number counts: "20" in quotes or 20.5 leaves the definition's moves alone.
    if (moves.is_object() && moves.contains(key) && moves[key].is_number_integer()) info->moves = moves[key].get<int>();
  }
  // Makes CopyDefinition skip the streak raise, so the colour goals stay as the definition gives
  // them.
  stopDynamicD = true;
  if (modes) modes->levelMode = LevelMode::Dots;
  dots.DotsLevels = dots.SquareConnect = dots.Boom1Ball = dots.BoxHint = true;
  return info;
}

// Below WinStreakStart the streak is off, even when forced. From there on a forced streak is on;
// otherwise WeekEndWinStreak limits it to the weekend unless WinStreakAllDays is set. With start
// level 20 and only WeekEndWinStreak set, level 25 has it on a Saturday but not on a Tuesday, by
// the device's clock.
void LevelGoal::ApplyWinStreakSwitch() {
  ::DotsConfig& dots = ABTestManager::DotsConfig;
  dots.WinStreak = false;
  if (levelNumber < dots.WinStreakStart) return;
  bool forced = Prefs::GetInt(kForceStreak, 0) == 1;
  if (forced || dots.WeekEndWinStreak) {
    engine::DayOfWeek today = engine::DeviceClock::Now().DayOfWeek();
    bool weekend = today == engine::DayOfWeek::Saturday || today == engine::DayOfWeek::Sunday;
    dots.WinStreak = ABTestManager::LevelVariations.WinStreakAllDays || weekend || forced;
  } else {
    dots.WinStreak = true;
  }
}

// ---------------------------------------------------------------- goals and moves

LevelGoal::LevelGoal() {
  // Registers a way to look up the instance rather than a pointer to this object, so the lookup
  // happens when the goals are asked for.
  BoardGoals::Register([]() -> BoardGoals* { return LevelGoal::Instance(); });
}

// The pointer leads into this object and lets the callers set or lower the count in place; they
// skip a null.
int* LevelGoal::OnBoardCount(PlayerType kind) {
  int LevelGoal::* field = nullptr;
  switch (kind) {
    case PlayerType::Pearl: field = &LevelGoal::specialItemsOnBoard; break;
    case PlayerType::Joker: field = &LevelGoal::jokersOnBoard; break;
    case PlayerType::Chick: field = &LevelGoal::chicksOnBoard; break;
    case PlayerType::ChickDull: field = &LevelGoal::chicksDullOnBoard; break;
    case PlayerType::Clover: field = &LevelGoal::hexaOnBoard; break;
    case PlayerType::Sheep: field = &LevelGoal::pairsOnBoard; break;
    case PlayerType::Doll: field = &LevelGoal::bugsOnBoard; break;
    case PlayerType::Sponge: field = &LevelGoal::gemsOnBoard; break;
    case PlayerType::Owl: field = &LevelGoal::owlsOnBoard; break;
    case PlayerType::Bull: field = &LevelGoal::bullsOnBoard; break;
    default: return nullptr;  // a kind the panel keeps no count of
  }
  return &(this->*field);
}

void LevelGoal::CountedOnBoard(PlayerType kind, int count) {
  if (int* onBoard = OnBoardCount(kind)) *onBoard = count;
}

// The count has no floor at 0, so CountedOnBoard has to have set it before pieces leave.
void LevelGoal::LeftBoard(PlayerType kind) {
  if (int* onBoard = OnBoardCount(kind)) *onBoard -= 1;
}

// The moves text changes at once, while the goal texts follow after kPlayRefreshDelay. Nothing
// here stops the moves at 0.
void LevelGoal::SpendMove() {
  levelData.moves -= 1;
  movesUsed += 1;
  UpdateGoaldsText(false);
}

// The copy comes first because both paths read levelData. A goal preview is filled immediately, a
// played level after kPanelDelay.
void LevelGoal::Start() {
  if (!copied_) CopyDefinition();
  if (OnlyGoals) {
    UpdateGoaldsText(true);
    HideGoals();
    return;
  }
  engine::Scheduler::After(kPanelDelay, [this] { GetGoals(); }, this, {.name = "LevelGoalPanel"});
}

// 30 becomes 27, 24 becomes 22, 18 becomes 17 and 9 stays 9. The steps never reverse the order of
// two levels: 25 and 24 both end at 22, 19 and 18 at 17, 10 and 9 at 9.
int LevelGoal::CutMoves(int moves) {
  if (moves > 24) return moves - 3;
  if (moves >= 19) return moves - 2;
  if (moves >= 10) return moves - 1;
  return moves;
}

// The level file's goal fields, each by the goal counter it fills (ice and switches are counted
// from the layout).
constexpr std::pair<GoalId, int32_t LevelInfo::*> kLevelFileGoals[] = {
    {GoalId::r_Balls, &LevelInfo::r_Balls},
    {GoalId::g_Balls, &LevelInfo::g_Balls},
    {GoalId::b_Balls, &LevelInfo::b_Balls},
    {GoalId::y_Balls, &LevelInfo::y_Balls},
    {GoalId::p_Balls, &LevelInfo::p_Balls},
    {GoalId::Any_Balls, &LevelInfo::Any_Balls},
    {GoalId::Boxes, &LevelInfo::Boxes},
    {GoalId::SpecialItems, &LevelInfo::SpecialItem},
    {GoalId::Chicks, &LevelInfo::NestingDos},
    {GoalId::ChicksDull, &LevelInfo::ChicksDull},
    {GoalId::Hexa, &LevelInfo::Hexa},
    {GoalId::Pairs, &LevelInfo::Pairs},
    {GoalId::Bugs, &LevelInfo::Bugs},
    {GoalId::Gems, &LevelInfo::Gems},
    {GoalId::Bulls, &LevelInfo::Bulls},
    {GoalId::Owls, &LevelInfo::Owls},
    {GoalId::Honey, &LevelInfo::Honey},
    {GoalId::OneSideBlock, &LevelInfo::OneSideBlock},
    {GoalId::Joker, &LevelInfo::Joker},
};

void LevelGoal::CopyDefinition() {
  const LevelInfo& info = levelInfo;
  LevelData d;
  d.moves = info.moves;
  const auto* game = SavedGame();
  const ::LevelVariations& variations = ABTestManager::LevelVariations;
  if (variations.HardLessMovesV2 && (game ? game->DotsLevels : 0) > variations.HardLessMovesStartV2) {
    d.moves = CutMoves(d.moves);
  }
  // Water, Cloud and Goo are not in the table and stay 0 here; UpdateGoaldsText counts them from
  // the cells or the tiles.
  for (auto [id, field] : kLevelFileGoals) d[id] = info.*field;
  d[GoalId::Ices] = info.GetObjectivesAutomatic(PlayerType::Ice);
  d[GoalId::Switch] = info.GetObjectivesAutomatic(PlayerType::Switch);
  // Must precede LookForSteaks, which may add to levelData directly; assigned afterwards, d would
  // wipe that raise out.
  levelData = d;
  if (!stopDynamicD) {
    // Red, green, blue, yellow, purple by counter name: the write-back below relies on this same
    // order.
    s_array = {d[GoalId::r_Balls], d[GoalId::g_Balls], d[GoalId::b_Balls], d[GoalId::y_Balls], d[GoalId::p_Balls]};
    bool_array = {};
    targsN = 0;
    for (size_t i = 0; i < s_array.size(); ++i) {
      if (s_array[i] <= 0) continue;
      // 1 marks a colour goal that is open and not yet raised; closed colours keep 0 and so are
      // never picked for a raise.
      bool_array[i] = 1;
      ++targsN;
    }
    LookForSteaks();
    levelData[GoalId::r_Balls] = s_array[0];
    levelData[GoalId::g_Balls] = s_array[1];
    levelData[GoalId::b_Balls] = s_array[2];
    levelData[GoalId::y_Balls] = s_array[3];
    levelData[GoalId::p_Balls] = s_array[4];
  }
  copied_ = true;
}

// Spreads the streak over the colour goals, with streaks above 5 treated as 5. Streak 3 adds 2 to
// each of three goals if there are that many, otherwise 3 to a single one. Without colour goals
// the any-colour goal takes it all: streak 7 adds 15.
void LevelGoal::LookForSteaks() {
  int n = winStreak, k = targsN;
  if (n <= 0) return;
  auto raise = [this](int goals, int amount) {
    for (int i = 0; i < goals; ++i) Steak_LookAndAdd(amount);
  };
  if (k == 0) {
    levelData[GoalId::Any_Balls] += 3 * std::min(n, 5);
    return;
  }
  switch (std::min(n, 5)) {
    case 1: raise(1, 3); break;
    case 2: k >= 2 ? raise(2, 2) : raise(1, 3); break;
    case 3: k >= 3 ? raise(3, 2) : raise(1, 3); break;
    // Read from the left: four or five goals give four raises of 2, two or three goals give two
    // raises of 4, a single goal gets one raise of 4.
    case 4: k >= 4 ? raise(4, 2) : k >= 2 ? raise(2, 4) : raise(1, 4); break;
    default: k == 5 ? raise(5, 3) : k >= 2 ? raise(1, 4) : raise(1, 5); break;
  }
}

// Raises one randomly picked goal and clears its flag, so repeated calls spread over different
// goals.
void LevelGoal::Steak_LookAndAdd(int amount) {
  bool any = false;
  for (int flag : bool_array) any = any || flag == 1;
  // Without this exit the redraw below would never end once the flags are used up.
  if (!any) return;  // the table never asks for more raises than there are goals
  int slot = engine::Random::Range(0, 5);
  while (bool_array[static_cast<size_t>(slot)] != 1) slot = engine::Random::Range(0, 5);
  s_array[static_cast<size_t>(slot)] += amount;
  bool_array[static_cast<size_t>(slot)] = 0;
}

LevelGoal::TextField LevelGoal::GoalTextMember(size_t i) { return i < std::size(kSlots) ? kSlots[i].text : nullptr; }

// A goal beyond the table has no slot: -1 here, null from the two text lookups beside it.
int LevelGoal::GoalIconSlot(size_t i) { return i < std::size(kSlots) ? kSlots[i].icon : -1; }

engine::Text* LevelGoal::GoalText(size_t i) const { return i < std::size(kSlots) ? (this->*kSlots[i].text).Get() : nullptr; }

// Recounts first, then closes and dims finished goals, then writes the numbers, since each step
// reads what the one before it left. Pass true to write immediately, false to write after
// kPlayRefreshDelay.
void LevelGoal::UpdateGoaldsText(bool first) {
  GameBoardManager* board = GameBoardManager::Instance();
  // Before the board is generated there are no cells to go by, and the counters keep their values.
  if (!OnlyGoals && board && board->boardGenerated()) {
    int cloud = 0, water = 0, goo = 0;
    // The cells are counted only for a level with one of these goals: the others write 0.
    if (levelInfo.Cloud || levelInfo.Water || levelInfo.Goo) board->ContainerGrids().ForEach([&](const engine::Ref<ContainerGrid>& ref) {
      const ContainerGrid* cell = ref.Get();
      if (!cell) return;
      // Counted ahead of the wall test, so a cloud on a wall cell counts while water and goo there
      // do not.
      cloud += cell->cloud ? 1 : 0;
      if (cell->wall) return;
      // Counts the cells that water has not reached yet, so the goal falls to 0 as it spreads.
      water += (!cell->staticCell && !cell->Water) ? 1 : 0;
      goo += (cell->Goo && cell->GooHP > 0) ? 1 : 0;
    });
    levelData[GoalId::Cloud] = levelInfo.Cloud ? cloud : 0;
    levelData[GoalId::Water] = levelInfo.Water ? water : 0;
    levelData[GoalId::Goo] = levelInfo.Goo ? goo : 0;
  }
  if (inMainMenu) {
    LevelData& d = levelData;
    // Cleared before counting, because this runs at each update and the additions below would
    // otherwise pile up.
    d[GoalId::Cloud] = d[GoalId::Water] = d[GoalId::Goo] = d[GoalId::Jam] = d[GoalId::Log] = d[GoalId::Bread] = 0;
    for (const TileData& t : levelInfo.Tiles) {
      if (t.ColorTileType == PlayerType::Oven) d[GoalId::Bread] += 1;
      if (t.ColorTileType == PlayerType::Jam) d[GoalId::Jam] += 1;
      if (t.ColorTileType == PlayerType::Log) {
        // Not a count: 1 only keeps the goal from being closed below, and the number is hidden.
        // Water is treated likewise further down.
        d[GoalId::Log] = 1;
        if (Log_Text) Log_Text->gameObject()->SetActive(false);
      }
    }
    for (const TileData& t : levelInfo.Waters) {
      if (t.ColorTileType == PlayerType::Water) d[GoalId::Water] += 1;
      if (t.ColorTileType == PlayerType::Cloud) d[GoalId::Cloud] += 1;
      if (t.ColorTileType == PlayerType::Grass) d[GoalId::Goo] += 1;
    }
    if (!levelInfo.Water) {
      d[GoalId::Water] = 0;
    } else if (d[GoalId::Water] > 0) {
      d[GoalId::Water] = 1;
      if (water_Text) water_Text->gameObject()->SetActive(false);
    }
    if (!levelInfo.Goo) d[GoalId::Goo] = 0;
    if (!levelInfo.Cloud) d[GoalId::Cloud] = 0;
  }
  for (size_t i = 0; i < GoalIds::Count(); ++i) {
    int32_t& counter = levelData.goals[i];
    if (counter >= 1) continue;
    // An overshoot such as -2 becomes 0, so it neither shows nor lowers GetGoalsSum.
    counter = 0;
    // A goal of the kind table's own has no slot on the panel.
    if (i >= std::size(kSlots)) continue;
    if (engine::Text* text = GoalText(i)) text->gameObject()->SetActive(false);
    if (inMainMenu && kSlots[i].skipIconInMainMenu) continue;
    engine::GameObject* icon = rightIcons[static_cast<size_t>(kSlots[i].icon)].Get();
    if (!icon) continue;
    icon->SetActive(true);
    engine::Image* image = SlotImage(static_cast<size_t>(kSlots[i].icon), *icon);
    // The image belongs to the icon's parent: the slot is dimmed while the icon itself is shown.
    // The alpha test keeps a slot that has finished fading from being faded again at each update.
    if (image && image->alpha() > kDoneAlpha) engine::Tweens::Fade(*image, kDoneAlpha, kDoneFade);
  }
  if (first) {
    WriteTexts(true);
  } else {
    // Several updates within the delay each write later on, but each reads the counters when it
    // runs, so none brings back an old number.
    StartCoroutine(WriteTextsAfter(kPlayRefreshDelay));
  }
  if (!OnlyGoals && moves_Text) ShowCount(*moves_Text, levelData.moves);
}

// Asked for every closed goal at every count update, so the lookup is kept.
engine::Image* LevelGoal::SlotImage(size_t slot, const engine::GameObject& icon) {
  const engine::Transform* parent = icon.transform().parent();
  if (!parent) return nullptr;
  KeptSlotImage& kept = slotImages_[slot];
  // Looked up again only if the parent or its treeVersion differs. A null result is kept as well,
  // so a parent without an image is not searched each time.
  if (kept.parent != parent || kept.version != parent->treeVersion()) {
    kept = {parent, parent->treeVersion(), parent->gameObject()->GetComponent<engine::Image>()};
  }
  return kept.image;
}

// The flag is read after the wait, so a change during the delay still counts.
engine::Routine LevelGoal::WriteTextsAfter(double seconds) {
  co_await engine::WaitForSeconds{seconds};
  WriteTexts(!colourTextsByFlights);
}

// Without colours the loop starts at row 6 and leaves the five colours and the any-colour goal to
// UpdateBallsText.
void LevelGoal::WriteTexts(bool colours) {
  for (size_t i = colours ? 0 : kColourSlots; i < std::size(kSlots); ++i) {
    if (engine::Text* text = GoalText(i)) ShowCount(*text, levelData.goals[i]);
  }
}

// Lowers the shown number by one for a landed piece, working from the text itself, since the
// counter may already be further down.
void LevelGoal::UpdateBallsText(PlayerType color) {
  engine::Ref<engine::Text> LevelGoal::* member = nullptr;
  switch (static_cast<int>(color)) {
    case 0: member = &LevelGoal::b_Text; break;
    case 1: member = &LevelGoal::g_Text; break;
    case 2: member = &LevelGoal::p_Text; break;
    case 3: member = &LevelGoal::r_Text; break;
    case 4: member = &LevelGoal::y_Text; break;
    case -1: member = &LevelGoal::any_Text; break;
    default: return;
  }
  engine::Text* text = (this->*member).Get();
  if (!text) return;
  int left = 0;
  switch (static_cast<int>(color)) {
    case 0: left = levelData[GoalId::b_Balls]; break;
    case 1: left = levelData[GoalId::g_Balls]; break;
    case 2: left = levelData[GoalId::p_Balls]; break;
    case 3: left = levelData[GoalId::r_Balls]; break;
    case 4: left = levelData[GoalId::y_Balls]; break;
    // Only -1 gets this far; other unlisted values have returned above.
    default: left = levelData[GoalId::Any_Balls]; break;
  }
  // With "7" shown and 5 left, it shows 6. If a refresh has already written "5", lowering would
  // give 4, so without flights it stays at 5.
  const int lowered = ParseShown(text->text()) - 1;
  // While the panel's refresh writes the colour counts too, a piece landing after it must not
  // show fewer than are left.
  ShowCount(*text, colourTextsByFlights ? lowered : std::max(lowered, std::max(left, 0)));
}

// Hides whole slots, not just numbers as UpdateGoaldsText does. It has to follow that method's
// count, which fills water, cloud and goo.
void LevelGoal::HideGoals() {
  for (size_t i = 0; i < std::size(kSlots); ++i) {
    if (levelData.goals[i] <= 0) SetSlotActive(GoalText(i), false);
  }
  // The loop above can only hide; these three slots are also switched back on when their count is
  // above 0.
  SetSlotActive(Bread_Text.Get(), levelData[GoalId::Bread] > 0);
  SetSlotActive(Jam_Text.Get(), levelData[GoalId::Jam] > 0);
  SetSlotActive(Log_Text.Get(), levelData[GoalId::Log] > 0);
  if (!levelInfo.Water) SetSlotActive(water_Text.Get(), false);
  if (!levelInfo.Cloud) SetSlotActive(cloud_Text.Get(), false);
  if (!levelInfo.Goo) SetSlotActive(goo_Text.Get(), false);
}

// In the reverse order HideGoals would still see the zeros from CopyDefinition and hide the water,
// cloud and goo slots.
void LevelGoal::GetGoals() {
  UpdateGoaldsText(true);
  HideGoals();
}

// A counter below 0 is added as it stands: 3 and -1 give 2 until UpdateGoaldsText has raised the
// -1 to 0.
int LevelGoal::GetGoalsSum() const {
  int sum = 0;
  for (int32_t counter : levelData.goals) sum += counter;
  return sum;
}
