/*
 * Picks a tutorial from the number of cleared main-track levels and shows it as a text, usually
 * with a hand looping over the cells to link. Start creates the pop-up and hand if they are not
 * set, then a coroutine waits for the board to be generated, because Choose inspects the pieces in
 * the traced cells before it shows anything. Choose then passes the entry's four numbers to the
 * line animation of its pattern, which dims and locks the other pieces and moves the hand.
 * StopTutorial restores the pieces and the booster bar and destroys the pop-up, the hand and this
 * object.
 */
#include "level/TutorialInGame.h"

#include "board/BallManager.h"
#include "board/BoardArt.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "core/Localization.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "level/CustomLevelLoader.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"
#include "level/LevelPanel.h"
#include "level/Powerups.h"

namespace {
constexpr engine::LogTag kLogTag{"Tutorial"};
}  // namespace

namespace {

using Entry = TutorialInGame::Entry;
using Pattern = TutorialInGame::Pattern;
using Force = TutorialInGame::Force;

// The key counts levels already cleared, so the row with 2 shows on the third main-track level.
struct Row {
  int level;  // cleared main-track levels
  Entry entry;
};

// Rows are matched by exact level, so their order is free, but a second row with the same level
// would never be reached. Rows that give only a text fall back to the Entry defaults: translated,
// no forced shape, TextOnly. What the four numbers mean depends on the pattern; PatternCells
// decodes them.
const std::vector<Row>& Table() {
  static const std::vector<Row> kTable = {
      {2, {"TutorialSquare", true, Force::Square, Pattern::Square, 2, 3, 2, 3}},
      {3, {"TutorialSquare", true, Force::Square, Pattern::Square, 0, 1, 0, 1}},
      {4, {"TutorialSquare", true, Force::Square, Pattern::Square, 3, 4, 2, 3}},
      {10, {"Tutorial Water", true, Force::None, Pattern::Column, 2, 3, 4, 2}},
      {24, {"Tutorial Ancher", true, Force::None, Pattern::Column, 0, 1, 2, 2}},
      {35, {"Tutorial Ice", true, Force::None, Pattern::Square, 1, 2, 1, 2}},
      {60, {"Tutorial Cloud", true, Force::None, Pattern::Row, 2, 3, 4, 3}},
      {85, {"Tutorial Box", true, Force::None, Pattern::Column, 1, 2, 3, 3}},
      {110, {"Tutorial Blank Dots", true, Force::None, Pattern::Column, 0, 1, 2, 0}},
      {160, {"Tutorial One Sided Block", true, Force::None, Pattern::Row, 0, 1, 2, 0}},
      {510, {"Gem_Tutorial", true, Force::None, Pattern::Square, 0, 1, 0, 1}},
      {685, {"Bull_Tutorial", true, Force::None, Pattern::Row, 3, 4, 5, 0}},
      {760, {"Owl_Tutorial", true, Force::None, Pattern::Row, 2, 3, 4, 0}},
      {210, {"TutorialHPBalls"}},
      {260, {"TutorialSwitches"}},
      {310, {"CloverTutorial"}},
      {360, {"LayeredBombTutorial"}},
      {410, {"Grass_Tutorial"}},
      {431, {"Grass_Tutorial"}},
      {460, {"Fossil_Tutorial"}},
      {560, {"DollRuss_Tutorial"}},
      {610, {"Tube_Tutorial"}},
      {835, {"Oven_Tutorial"}},
      {910, {"Beehive_Tutorial"}},
      {985, {"Jam_Tutorial"}},
      {1060, {"Log_Tutorial"}},
  };
  return kTable;
}

// The kinds a tutorial's end leaves as they are (they never fade).
bool KeptAtTheEnd(PlayerType kind) {
  return kind == PlayerType::Box || kind == PlayerType::Wall || kind == PlayerType::Pearl ||
         kind == PlayerType::OneSideBlock;
}

void FadePiece(BallManager* piece, float alpha) {
  engine::GameObject* go = piece->gameObject();
  // Inactive children are included, so a sprite switched on later already has the right alpha.
  // Linking to the piece ends the fade if the piece is destroyed first.
  for (engine::SpriteRenderer* sprite : go->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::Tweens::Fade(*sprite, alpha, TutorialInGame::kFadeTime)->SetLink(go);
  }
}

// Only the collider is switched, so the piece stays visible and in its cell. A piece without a
// sphere collider is left alone.
void SetTouchable(BallManager* piece, bool touchable) {
  if (auto* collider = piece->GetComponent<engine::SphereCollider>()) collider->SetEnabled(touchable);
}

}  // namespace

std::optional<Entry> TutorialInGame::ForLevel(int clearedDotsLevels) {
  for (const Row& row : Table()) {
    if (row.level == clearedDotsLevels) return row.entry;
  }
  return std::nullopt;
}

// The text is the message itself and not a translation key, hence translated is false. The numbers
// trace (3,3), (4,3) and (4,4).
Entry TutorialInGame::FlyingBoom() {
  return {"Make a <color=#FFAD00>CLOSED triangle shape</color> to spawn a dice!", false, Force::Three, Pattern::Triangle,
          3, 4, 3, 4};
}

// Must agree with the argument order of the AddLineAnim methods, since Choose checks these cells
// but the methods build their own. Square 2, 3, 2, 3 gives (2,2), (3,2), (3,3), (2,3). In Column
// and Row the last number is the fixed coordinate: Column 2, 3, 4, 2 gives (2,2), (2,3), (2,4),
// and Row 2, 3, 4, 3 gives (2,3), (3,3), (4,3).
std::vector<std::pair<int, int>> TutorialInGame::PatternCells(const Entry& e) {
  switch (e.pattern) {
    case Pattern::Triangle:
      return {{e.p0, e.p2}, {e.p1, e.p2}, {e.p1, e.p3}};
    case Pattern::Square:
      return {{e.p0, e.p2}, {e.p1, e.p2}, {e.p1, e.p3}, {e.p0, e.p3}};
    case Pattern::Column:
      return {{e.p3, e.p0}, {e.p3, e.p1}, {e.p3, e.p2}};
    case Pattern::Row:
      return {{e.p0, e.p3}, {e.p1, e.p3}, {e.p2, e.p3}};
    case Pattern::TextOnly:
      break;
  }
  return {};
}

// Dim skips these kinds, so they keep both their full alpha and their collider during the
// tutorial.
bool TutorialInGame::KeptByPattern(Pattern pattern, PlayerType kind) {
  if (kind == PlayerType::Box || kind == PlayerType::Wall || kind == PlayerType::Pearl) return true;
  switch (pattern) {
    case Pattern::Triangle:
    case Pattern::Square:
      return kind == PlayerType::Sponge;
    case Pattern::Column:
      return kind == PlayerType::OneSideBlock;
    case Pattern::Row:
      return kind == PlayerType::OneSideBlock || kind == PlayerType::Sponge;
    case Pattern::TextOnly:
      break;
  }
  return false;
}

GameBoardManager* TutorialInGame::Board() const { return GameBoardManager::Instance(); }

// The first cell sets the colour and the others must equal it. A cell off the grid, an empty cell
// or a piece of a non-colour kind fails the whole entry.
bool TutorialInGame::TracedMoveIsThere(const Entry& entry) const {
  const std::vector<std::pair<int, int>> cells = PatternCells(entry);
  if (cells.empty()) return true;  // text only
  GameBoardManager* board = Board();
  if (!board) return false;
  std::optional<PlayerType> colour;
  for (auto [x, z] : cells) {
    // The grid size can differ per level while the table's cells are fixed, so the range is
    // checked before the array is read.
    if (x < 0 || z < 0 || x >= board->GridXSize() || z >= board->GridZSize()) return false;
    const BallManager* piece = board->BallMgrsArr().Get(x, z).Get();
    if (!piece || !IsColorKind(piece->CurBallType)) return false;
    if (colour && *colour != piece->CurBallType) return false;
    colour = piece->CurBallType;
  }
  return true;
}

void TutorialInGame::Start() {
  // A pop-up, hand or booster bar that is already set is kept; only what is missing is created or
  // looked up here.
  if (!poup) {
    // The pop-up sits at the top of the level's canvas, above the board.
    GameMenuManager* menu = GameMenuManager::Instance();
    engine::GameObject* parent = menu && menu->menuCanvas ? menu->menuCanvas.Get() : gameObject();
    engine::GameObject* popup = engine::GameObject::Create("TutorialPopup", parent);
    engine::RectTransform* rect = engine::RectTransform::Of(popup);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetSizeDelta({960, 240});
    rect->SetAnchoredPosition({0, -420});
    auto* back = popup->AddComponent<engine::Image>();
    back->SetColor({0.16f, 0.20f, 0.36f, 0.95f});
    back->SetRaycastTarget(false);  // the finger goes on to the board beneath
    textPopup = LevelPanel::MakeText(popup, "Text", "", 0, 0, 920, 220, 54);
    textPopup->SetRaycastTarget(false);
    popup->SetActive(false);
    poup = popup;
  }
  if (!Hand) {
    engine::GameObject* hand = engine::GameObject::Create("TutorialHand", gameObject());
    BoardArt::Add(hand, {"hand_dot", {1, 1, 1, 0.95f}, BoardArt::kPieceOrder + 5, 0.45f});
    // Hidden until ShowTutorial, because Choose may still decide to show nothing.
    hand->SetActive(false);
    Hand = hand;
  }
  if (!boosters) {
    if (Powerups* bar = Powerups::Instance()) boosters = bar->gameObject();
  }
  StartCoroutine(ChooseWhenFilled());
}

engine::Routine TutorialInGame::ChooseWhenFilled() {
  // A missing board also ends the wait. Choose then rejects entries with traced cells, while a
  // text-only one can still be shown.
  co_await engine::WaitUntil{[this] {
    GameBoardManager* board = Board();
    return !board || board->boardGenerated();
  }};
  Choose();
}

void TutorialInGame::Choose() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const int cleared = game ? game->DotsLevels : 0;
  // With MaxLevels at 1000, the last count that can get a tutorial is 998.
  if (cleared + 1 >= ABTestManager::DotsConfig.MaxLevels) return;
  const LevelGoal* goal = LevelGoal::Instance();
  std::optional<Entry> entry;
  // Tested first, so a level marked for the flying boom shows its tutorial even when it is a
  // custom level or the main track is off.
  if (goal && goal->showFlyingBoom) {
    entry = FlyingBoom();
  } else {
    const CustomLevelLoader* custom = CustomLevelLoader::Active();
    if (!ABTestManager::DotsConfig.DotsLevels || (custom && custom->useCustomLevel)) {
      // Only this case destroys the object; the other early returns leave it in place with its
      // pop-up and hand hidden.
      engine::Objects::Destroy(gameObject());
      return;
    }
    entry = ForLevel(cleared);
  }
  if (!entry) return;
  // Nothing has been changed up to here, so a mismatch leaves the board playable and the booster
  // bar visible. Keep this check ahead of the shape requests and ShowTutorial.
  if (!TracedMoveIsThere(*entry)) {
    engine::Log::Warning(kLogTag, "the cells traced by \"" + entry->text +
                         "\" do not hold one colour on this board; the tutorial is not shown");
    return;
  }
  GameBoardManager* board = Board();
  GameBoardBlast* blast = board ? board->Blast() : nullptr;
  if (blast && entry->force == Force::Square) blast->AskForSquare();
  if (blast && entry->force == Force::Three) blast->AskForThree();
  shown = entry;
  ShowTutorial(entry->translated ? Localization::GetTranslation(entry->text) : entry->text);
  switch (entry->pattern) {
    case Pattern::Triangle:
      AddLineAnimThree(entry->p0, entry->p1, entry->p2, entry->p3);
      break;
    case Pattern::Square:
      AddLineAnimBox(entry->p0, entry->p1, entry->p2, entry->p3);
      break;
    case Pattern::Column:
      AddLineAnimTopDown(entry->p0, entry->p1, entry->p2, entry->p3);
      break;
    case Pattern::Row:
      AddLineAnimSide(entry->p0, entry->p1, entry->p2, entry->p3);
      break;
    case Pattern::TextOnly:
      // ShowTutorial has just switched the hand on, so this must come after it. No piece is dimmed
      // for a text-only entry, and the whole board stays playable.
      if (Hand) Hand->SetActive(false);
      break;
  }
}

void TutorialInGame::ShowTutorial(const std::string& text) {
  startTutorial = true;
  if (GameBoardManager* board = Board()) {
    if (GameBoardBlast* blast = board->Blast()) blast->StartTutorial();
  }
  if (boosters) boosters->SetActive(false);
  if (textPopup) textPopup->SetText(text);
  if (poup) poup->SetActive(true);
  if (Hand) Hand->SetActive(true);
}

// Fades and locks each piece that is neither on the traced cells nor of a kept kind, which leaves
// the shown move as the one to make. Empty cells are skipped.
void TutorialInGame::Dim(const std::vector<std::pair<int, int>>& cells, Pattern pattern) {
  GameBoardManager* board = Board();
  if (!board) return;
  for (int x = 0; x < board->GridXSize(); ++x) {
    for (int z = 0; z < board->GridZSize(); ++z) {
      BallManager* piece = board->BallMgrsArr().Get(x, z).Get();
      if (!piece) continue;
      const bool onPattern = std::find(cells.begin(), cells.end(), std::pair{x, z}) != cells.end();
      if (onPattern || KeptByPattern(pattern, piece->CurBallType)) continue;
      FadePiece(piece, kDimAlpha);
      SetTouchable(piece, false);
    }
  }
}

// Prefers the piece's actual position, then the cell's centre if the cell is empty, then the
// origin if there is no board. The shift of 0.4 along x and -0.4 along z is added in each case.
// The result is a snapshot, so a running animation does not follow a piece that moves.
engine::Vector3 TutorialInGame::HandAt(int x, int z) const {
  GameBoardManager* board = Board();
  BallManager* piece = board ? board->BallMgrsArr().Get(x, z).Get() : nullptr;
  engine::Vector3 at = piece ? piece->transform().position() : (board ? board->CellCenter(x, z) : engine::Vector3{});
  return at + engine::Vector3{kHandShift, 0, -kHandShift};
}

// The last leg returns to the starting cell, so the endless loop closes without a jump. For 3, 4,
// 3, 4 the hand goes (3,3), (4,3), (4,4), (3,3), one second per leg. Dimming comes first and
// happens even without a hand.
void TutorialInGame::AddLineAnimThree(int a, int b, int z1, int z2) {
  Dim({{a, z1}, {b, z1}, {b, z2}}, Pattern::Triangle);
  if (!Hand) return;
  engine::Transform& hand = Hand->transform();
  hand.SetPosition(HandAt(a, z1));
  engine::SequenceHandle loop = engine::Tweens::NewSequence();
  for (auto [x, z] : std::vector<std::pair<int, int>>{{b, z1}, {b, z2}, {a, z1}}) {
    loop->Append(engine::Tweens::Move(hand, HandAt(x, z), 1.0f));
  }
  loop->SetLoops(-1)->SetLink(Hand.Get());
}

// Same closed loop as the triangle with a fourth corner at (a, z2), so one round takes four
// seconds.
void TutorialInGame::AddLineAnimBox(int a, int b, int z1, int z2) {
  Dim({{a, z1}, {b, z1}, {b, z2}, {a, z2}}, Pattern::Square);
  if (!Hand) return;
  engine::Transform& hand = Hand->transform();
  hand.SetPosition(HandAt(a, z1));
  engine::SequenceHandle loop = engine::Tweens::NewSequence();
  for (auto [x, z] : std::vector<std::pair<int, int>>{{b, z1}, {b, z2}, {a, z2}, {a, z1}}) {
    loop->Append(engine::Tweens::Move(hand, HandAt(x, z), 1.0f));
  }
  loop->SetLoops(-1)->SetLink(Hand.Get());
}

// The fixed x comes last, matching the Entry layout. The hand moves from the third cell straight
// to the first, the reverse of PatternCells; the middle cell matters only for dimming. With 2, 3,
// 4, 2 it rests 1.5 s at (2,4) and then slides to (2,2).
void TutorialInGame::AddLineAnimTopDown(int z1, int z2, int z3, int x) {
  Dim({{x, z1}, {x, z2}, {x, z3}}, Pattern::Column);
  if (!Hand) return;
  engine::Transform& hand = Hand->transform();
  hand.SetPosition(HandAt(x, z3));
  engine::Tweens::Move(hand, HandAt(x, z1), 1.5f)->SetDelay(1.5f)->SetLoops(-1)->SetLink(Hand.Get());
}

// The row version: z is fixed and the hand slides along x from c to a.
void TutorialInGame::AddLineAnimSide(int a, int b, int c, int z) {
  Dim({{a, z}, {b, z}, {c, z}}, Pattern::Row);
  if (!Hand) return;
  engine::Transform& hand = Hand->transform();
  hand.SetPosition(HandAt(c, z));
  engine::Tweens::Move(hand, HandAt(a, z), 1.5f)->SetDelay(1.5f)->SetLoops(-1)->SetLink(Hand.Get());
}

// Walks the whole board instead of a remembered list, so pieces that were never dimmed are also
// set to full alpha and made touchable, which changes nothing for them.
void TutorialInGame::StopTutorial() {
  startTutorial = false;
  if (GameBoardManager* board = Board()) {
    for (int x = 0; x < board->GridXSize(); ++x) {
      for (int z = 0; z < board->GridZSize(); ++z) {
        BallManager* piece = board->BallMgrsArr().Get(x, z).Get();
        if (!piece || KeptAtTheEnd(piece->CurBallType)) continue;
        // The fade is linked to the piece and not to this object, so it can finish after the
        // tutorial is destroyed below.
        FadePiece(piece, 1.0f);
        SetTouchable(piece, true);
      }
    }
  }
  if (boosters) boosters->SetActive(true);
  if (Hand) engine::Objects::Destroy(Hand.Get());
  if (poup) engine::Objects::Destroy(poup.Get());
  engine::Objects::Destroy(gameObject());
}
