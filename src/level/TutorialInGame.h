#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "board/PlayerType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class BallManager;
class GameBoardManager;


// The short explanations of fixed main-track levels: a pop-up with a text and, for most, a hand
// that traces the move to make while every other piece is dimmed and cannot be touched. Chosen
// by the number of cleared main-track levels when the level starts (nothing is stored: a retry
// shows it again); it ends at the first piece removed from the board.
class TutorialInGame : public SingletonMB<TutorialInGame> {
 public:
  enum class Pattern { Triangle, Square, Column, Row, TextOnly };
  enum class Force { None, Square, Three };
  // One row of the table. Triangle and Square: (a, b, z1, z2); Column: (z1, z2, z3, x);
  // Row: (a, b, c, z).
  struct Entry {
    std::string text;
    bool translated = true;
    Force force = Force::None;
    Pattern pattern = Pattern::TextOnly;
    int p0 = 0, p1 = 0, p2 = 0, p3 = 0;
  };
  static constexpr float kDimAlpha = 0.3f;
  static constexpr float kFadeTime = 0.2f;
  static constexpr float kHandShift = 0.4f;

  // The tutorial of the main-track level after `clearedDotsLevels` cleared ones; none off the table.
  static std::optional<Entry> ForLevel(int clearedDotsLevels);
  // The flying-boom tutorial of the level marked for it.
  static Entry FlyingBoom();
  // The board cells (x, z) the entry's hand traces, in link order.
  static std::vector<std::pair<int, int>> PatternCells(const Entry& entry);
  // Kinds the pattern leaves as they are.
  static bool KeptByPattern(Pattern pattern, PlayerType kind);

  engine::Ref<engine::Text> textPopup;
  engine::Ref<engine::GameObject> poup;  // the pop-up
  engine::Ref<engine::GameObject> Hand;
  engine::Ref<engine::GameObject> boosters;  // the booster bar, hidden while a tutorial shows
  bool startTutorial = false;
  // The entry shown, for the dimming and the tests.
  std::optional<Entry> shown;

  void ShowTutorial(const std::string& text);
  void AddLineAnimThree(int a, int b, int z1, int z2);
  void AddLineAnimBox(int a, int b, int z1, int z2);
  void AddLineAnimTopDown(int z1, int z2, int z3, int x);
  void AddLineAnimSide(int a, int b, int c, int z);
  void StopTutorial();

 protected:
  void Start() override;

 private:
  engine::Routine ChooseWhenFilled();
  void Choose();
  void Dim(const std::vector<std::pair<int, int>>& cells, Pattern pattern);
  engine::Vector3 HandAt(int x, int z) const;
  GameBoardManager* Board() const;
  // The traced cells hold pieces of one colour, so the move the hand shows can be made; every
  // other piece is dimmed and untouchable, so a level that does not match its tutorial would
  // leave the player no move at all.
  bool TracedMoveIsThere(const Entry& entry) const;
};
