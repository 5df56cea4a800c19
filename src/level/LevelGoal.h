#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardGoals.h"
#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "board/LevelData.h"
#include "board/LevelInfo.h"

namespace engine {
class Image;
class Text;
class Transform;
}

// The level's goal manager: chooses and loads the definition when the level scene opens, keeps
// the running moves and goal counters, adjusts them (late-level move cut, win-streak raise) and
// shows them on the goal panel. The board and the elements lower the counters.
class LevelGoal : public SingletonMB<LevelGoal>, public BoardGoals {
 public:
  LevelGoal();
  int32_t Open(GoalId id) const override { return levelData[id]; }
  void Lower(GoalId id, int32_t by) override { levelData[id] -= by; }
  void Set(GoalId id, int32_t value) override { levelData[id] = value; }
  void Refresh() override { UpdateGoaldsText(false); }
  void SpendMove() override;
  const LevelData& Counters() const override { return levelData; }
  bool AllDone() const override { return IsFinishAllGoals(); }
  void CountedOnBoard(PlayerType kind, int count) override;
  void LeftBoard(PlayerType kind) override;
  const LevelInfo& Level() const override { return levelInfo; }

  static constexpr const char* kSavedDotLevel = "SavedDotLevel";
  static constexpr const char* kFlyingBTutorials = "flyingBTutorials";
  static constexpr const char* kWinStreak = "WinStreak";
  static constexpr const char* kForceStreak = "ForceStreak";
  static constexpr const char* kIsCLevel = "isC_Level";
  // Draws of the difficulty redraw before the choice falls back to a scan of the range.
  static constexpr int kMaxRedraws = 1000;
  // The panel's refresh during play waits this long before it writes the counters.
  static constexpr double kPlayRefreshDelay = 1.0;
  static constexpr double kPanelDelay = 0.05;
  // Slots of the done icons, as the goal panel numbers them (index 11 is not used).
  static constexpr int kIconSlots = 28;
  // A done goal's slot fades to half.
  static constexpr float kDoneAlpha = 0.5f;
  static constexpr float kDoneFade = 0.2f;

  // Until the flying collectibles count the colour goals down as they land, the panel's refresh
  // writes the colour goals too.
  static inline bool colourTextsByFlights = false;

  std::string category = "normal";
  int bucket = 0;
  int boosters_used = 0;
  int bombs_used = 0;
  int rockets_used = 0;
  int shuffles_used = 0;
  LevelData levelData;
  LevelInfo levelInfo;

  engine::Ref<engine::Text> moves_Text;
  engine::Ref<engine::Text> r_Text, g_Text, b_Text, y_Text, p_Text, any_Text, boxes_Text, ices_Text,
      specialItems_Text, water_Text, cloud_Text, chicks_Text, chicksDull_Text, OneSideBlock_Text, Joker_Text,
      Switch_Text, Hexa_Text, Pairs_Text, goo_Text, Bugs_Text, Gems_Text, Owls_Text, Bulls_Text, Honey_Text,
      Bread_Text, Jam_Text, Log_Text;
  std::array<engine::Ref<engine::GameObject>, kIconSlots> rightIcons;

  int levelNumber = 0;  // the saga level played, chosen once as the scene is built
  int starsNumber = 0;
  int movesUsed = 0;
  int specialItemsOnBoard = 0;
  int jokersOnBoard = 0;
  int chicksOnBoard = 0;
  int chicksDullOnBoard = 0;
  int hexaOnBoard = 0;
  int pairsOnBoard = 0;
  int bugsOnBoard = 0;
  int gemsOnBoard = 0;
  int owlsOnBoard = 0;
  int bullsOnBoard = 0;
  int targsN = 0;
  int winStreak = 0;
  std::array<int, 5> s_array{};
  std::array<int, 5> bool_array{};
  bool showFlyingBoom = false;
  bool stopDynamicD = false;
  bool OnlyGoals = false;
  bool inMainMenu = false;

  // Takes the definition and copies its moves and goals into the counters (tests and tools
  // that build a board from a definition directly).
  void SetLevel(const LevelInfo& info);
  // Chooses and loads the definition of levelNumber; false when no definition could be found.
  bool AwakeNow();
  // The level scene's choice, made as it is built so that a level that cannot be played is
  // never built: levelNumber is the level the scene was opened on (the command line's), else
  // the saga level after the last cleared, then AwakeNow().
  bool ChooseSagaLevel(std::optional<int> opened = std::nullopt);
  // The level the scene was opened on, if one was named: a retry opens it again.
  std::optional<int> OpenedLevel() const { return opened_; }
  // The level being played, as the scene chose it; a board built without that choice (tests,
  // tools) is on the saga level after the last cleared.
  static int PlayedLevel();
  // A definition was chosen and loaded: the level can be built and played.
  bool Playable() const { return playable_; }
  // Copies the chosen definition into the counters with the move cut and the win-streak raise.
  void CopyDefinition();

  // Recounts the board-counted goals, closes every counter below 1 and refreshes the panel.
  void UpdateGoaldsText(bool first);
  // The number shown by one colour goal's text goes down by one (a collectible landed).
  void UpdateBallsText(PlayerType color);
  void HideGoals();
  void GetGoals();
  void LookForSteaks();
  void Steak_LookAndAdd(int amount);
  int GetGoalsSum() const;
  bool IsFinishAllGoals() const { return GetGoalsSum() == 0; }

  // The move count after the late-level cut: above 24 lose 3, 19..24 lose 2, 10..18 lose 1.
  static int CutMoves(int moves);
  // The text of goal counter i (a GoalId), or null.
  engine::Text* GoalText(size_t i) const;
  // The field holding that text, and the slot of its done icon in rightIcons.
  using TextField = engine::Ref<engine::Text> LevelGoal::*;
  static TextField GoalTextMember(size_t i);
  static int GoalIconSlot(size_t i);

 protected:
  void Start() override;

 private:
  std::optional<LevelInfo> ChooseClassic();
  std::optional<LevelInfo> ChooseMain();
  void ApplyWinStreakSwitch();
  void WriteTexts(bool colours);
  engine::Routine WriteTextsAfter(double seconds);
  // The picture of the slot holding done icon `slot` (the icon's parent's Image), or null.
  engine::Image* SlotImage(size_t slot, const engine::GameObject& icon);
  // The panel's count of a kind standing on the board, or null for a kind it keeps none of.
  int* OnBoardCount(PlayerType kind);
  bool copied_ = false;
  bool playable_ = false;
  std::optional<int> opened_;
  // SlotImage's answers: each holds while the icon has the same parent and the parent's part of
  // the graph keeps its version (so its components are the same ones).
  struct KeptSlotImage {
    const engine::Transform* parent = nullptr;
    uint64_t version = 0;
    engine::Image* image = nullptr;
  };
  std::array<KeptSlotImage, kIconSlots> slotImages_;
};
