/*
 * Builds the board for the current level, chooses the kind of each spawned piece and answers
 * questions about pieces, neighbours and links. Awake adds the blast, gravity and turn components,
 * Start reads the grid size, and StartNewGame allocates the grids and fills them cell by cell.
 * SpawnRoutine asks GetTypeBall for a kind and CreateBallWithType for the object, which goes into
 * the same piece grid that the queries read. Once the cells are laid out, the layer registry is
 * told, and a delayed routine starts the first end-of-turn check.
 */
#include "board/GameBoardManager.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "board/BoardGoals.h"
#include "board/CameraSetup.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardGravity.h"
#include "board/GameBoardTurn.h"
#include "board/GameBoardLayers.h"
#include "board/JokerBall.h"
#include "board/PieceKindTable.h"
#include "board/PlayerCustomizationManager.h"
#include "board/PowerUpItem.h"
#include "board/RefGOManager.h"
#include "data/ABTestManager.h"
#include "events/collection/RurorOrozudUtils.h"
#include "events/collection/VovoriVizaUtils.h"
#include "board/BoardElement.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "board/ConstantsGame.h"

namespace {

// Goal still open beyond the spawn limit, or forced by the level.
bool SpawnAllowed(int64_t open, int64_t onBoard, bool forced, int64_t limit) {
  // RefillChoice passes a limit of zero or less, so a kind may outnumber its open goal a little:
  // with limit -2 and 3 open, 4 on board passes (-1 > -2) and 5 does not (-2 > -2). Without force,
  // a goal with nothing open refuses at once.
  return (open - onBoard > limit && open > 0) || forced;
}

// The answer comes from the kind table's takesLinkColour flag, so a change to that flag in the
// table also changes CanBeLinked.
bool IsFlyingOrRocket(PlayerType t) { return PieceKindTable::FactsOf(t).takesLinkColour; }

PlayerColor JokerColor(const BallManager* piece) {
  // A piece without a JokerBall component reads as Original, the same answer as a joker that has
  // not taken a colour.
  const JokerBall* joker = piece->GetComponent<JokerBall>();
  return joker ? joker->curColor : PlayerColor::Original;
}

// prefix, then x and z with at least two digits each, joined by '_'. Every piece made or moved
// is renamed, so board coordinates skip the formatting library.
std::string CellName(const char* prefix, int x, int z) {
  // With prefix "Ball_", x 3 and z 12 the loop builds "Ball_03_12_", and the last step drops the
  // trailing underscore to give "Ball_03_12".
  std::string name(prefix);
  for (int v : {x, z}) {
    if (v >= 0 && v < 100) {
      name += static_cast<char>('0' + v / 10);
      name += static_cast<char>('0' + v % 10);
    } else {
      // Values outside 0 to 99 come here: 100 gives "100" and -1 gives "-1". Sixteen characters
      // hold any 32-bit int with its sign and terminator.
      char buf[16];
      std::snprintf(buf, sizeof buf, "%02d", v);
      name += buf;
    }
    name += '_';
  }
  name.pop_back();
  return name;
}

}  // namespace

// ---------------------------------------------------------------- creation and start

void GameBoardManager::SetScene(RefGOManager* refs, engine::GameObject* camera, GameBoardLayers* layers) {
  // References set here before Awake win: Awake takes the shared RefGOManager instance only when
  // rgom_ is still empty.
  rgom_ = refs;
  mainCamera_ = camera;
  gbLayer_ = layers;
}

RefGOManager* GameBoardManager::RGOM() const { return rgom_.Get(); }
engine::GameObject* GameBoardManager::MainCamera() const { return mainCamera_.Get(); }
GameBoardLayers* GameBoardManager::GBLayer() const { return gbLayer_.Get(); }
engine::GameObject* GameBoardManager::ContainerGO() const { return containerGO_.Get(); }

void GameBoardManager::Awake() {
  if (!rgom_) rgom_ = RefGOManager::Instance();
  // Start and StartNewGame use blast_ and turn_ without a null check, so these components have to
  // exist before either runs.
  blast_ = gameObject()->AddComponent<GameBoardBlast>(*this);
  gravity_ = gameObject()->AddComponent<GameBoardGravity>(*this);
  turn_ = gameObject()->AddComponent<GameBoardTurn>(*this);
  ConstantsGame::perfectValue = ABTestManager::GamePlayConfig.RocketTrigger;
  // Decided once per level: a ladder counts while its event runs and is not yet complete.
  collectRockets_ = VovoriVizaUtils::IsWeekend && !VovoriVizaUtils::IsCompleted(0);
  collectGreenBalls_ = RurorOrozudUtils::IsWeekday && !RurorOrozudUtils::IsCompleted(0);
  debugBlitzCollected_ = engine::Prefs::GetInt("DebugBlitzCollected", 0);
}

void GameBoardManager::Start() {
  const LevelInfo* info = Level();
  if (!info) {
    engine::Log::Error("The board has no level to build: no LevelGoal in the scene");
    return;
  }
  // The sizes must be stored before StartNewGame, because the grid allocation, CellCenter and the
  // build loops all read them.
  gridXSize_ = info->Grid_Width;
  gridZSize_ = info->Grid_Height;
  if (gridXSize_ <= 0 || gridZSize_ <= 0) {
    engine::Log::Error("The board cannot build a " + std::to_string(gridXSize_) + "x" + std::to_string(gridZSize_) +
                       " level");
    return;
  }
  if (ABTestManager::GamePlayMechanics.NewMechanicsSequence) InitCoulmnsList();
  blast_->ForgetLink();
  StartNewGame();
  stopRocket_ = info->StopRocket;
  CameraSetup* camera = mainCamera_ ? mainCamera_->GetComponent<CameraSetup>() : nullptr;
  if (camera) camera->SetupCamera(gridXSize_, gridZSize_);
}

const LevelInfo* GameBoardManager::Level() const { return BoardGoals::CurrentLevel(); }

// Appends one zero per column to both lists without clearing them, so it is meant to run once,
// after gridXSize_ is known. A second call would leave twice as many entries as columns.
void GameBoardManager::InitCoulmnsList() {
  for (int x = 0; x < gridXSize_; ++x) {
    columnArrangeDelay_.push_back(0);
    columnEmptyCells_.push_back(0);
  }
}

// ---------------------------------------------------------------- build

engine::Vector3 GameBoardManager::CellCenter(int x, int z) const {
  // Centres the grid on the origin with cells one unit apart. For a width of 7, x 0 gives 0.5 -
  // 3.5 + 0 = -3, x 3 gives 0 and x 6 gives 3; for a width of 8 the first column lies at -3.5.
  return {0.5f - gridXSize_ / 2.f + x, 0, 0.5f - gridZSize_ / 2.f + z};
}

std::string GameBoardManager::GetBallName(int x, int z) { return CellName("Ball_", x, z); }

std::string GameBoardManager::GetContainerName(int x, int z) { return CellName("BallContainer_", x, z); }

void GameBoardManager::StartNewGame() {
  const LevelInfo* info = Level();
  if (!info) return;
  if (containerGO_) engine::Objects::Destroy(containerGO_.Get());
  // The turn and blast components sit on the board's own object and outlive the old container, so
  // they are told about the new board before its grids are allocated.
  turn_->ResetForNewBoard();
  blast_->CancelRelease();
  // Stays false while the cells are being filled and turns true just before OnBoardBuilt, so
  // handlers called from there already see a generated board.
  boardGenerated_ = false;
  containerGO_ = engine::GameObject::Create("Container", gameObject());
  containerGrids_.Allocate(gridXSize_, gridZSize_);
  ballContainers_.Allocate(gridXSize_, gridZSize_);
  BallMgrsArr().Allocate(gridXSize_, gridZSize_);
  topWall_.assign(static_cast<size_t>(gridXSize_), false);
  std::string cellTemplate = rgom_ ? rgom_->BallContainerPrefab : std::string();
  // Looked up once for the whole board. Either way each cell gets its ContainerGrid below, so the
  // rest of the code need not know whether a template was used.
  bool hasCellTemplate = !cellTemplate.empty() && engine::Objects::HasTemplate(cellTemplate);
  if (!hasCellTemplate) engine::Log::Warning("No cell template; the board uses plain cell objects");
  for (int x = 0; x < gridXSize_; ++x) {
    for (int z = 0; z < gridZSize_; ++z) {
      engine::GameObject* cell = hasCellTemplate ? engine::Objects::Instantiate(cellTemplate, containerGO_.Get())
                                                 : engine::GameObject::Create("Cell", containerGO_.Get());
      cell->SetName(GetContainerName(x, z));
      cell->transform().SetPosition(CellCenter(x, z));
      ContainerGrid* grid = cell->AddComponent<ContainerGrid>();
      // The coordinates and board are filled in before the piece is spawned, since the cell-based
      // neighbour queries and SpawnRoutine work from this component.
      grid->GridX = x;
      grid->GridZ = z;
      grid->board = this;
      containerGrids_.at(x, z) = grid;
      ballContainers_.at(x, z) = cell;
      // Spawns start column by column from row 0, and each one draws from the shared random
      // sequence; another loop order would give a seeded board different pieces.
      StartSpawnRandomBall(x, z, cell, false, true, false);
      // Layer tiles count only in levels with Dots set; a null tile means the cell has no layer
      // and no handler is asked.
      const TileData* layer = info->Dots ? info->WaterAt(x, z) : nullptr;
      if (layer && gbLayer_) gbLayer_->InitArt(x, z, cell, layer->ColorTileType);
    }
  }
  boardGenerated_ = true;
  if (gbLayer_) gbLayer_->OnBoardBuilt();
  // The chain meter at rest is set here once the board effects exist.
  DelayedStartFirstSequnce();
}

void GameBoardManager::SpawnRandomBall(int x, int z, engine::GameObject* cell, bool dropEfx, bool isStart,
                                       bool newMethod) {
  StartSpawnRandomBall(x, z, cell, dropEfx, isStart, newMethod);
}

void GameBoardManager::StartSpawnRandomBall(int x, int z, engine::GameObject* cell, bool dropEfx, bool isStart,
                                            bool newMethod) {
  StartCoroutine(SpawnRoutine(x, z, cell, dropEfx, isStart, newMethod));
}

// The cell is held by a Ref because the routine may outlive the call that started it; an empty one
// ends the routine before anything is drawn or made.
engine::Routine GameBoardManager::SpawnRoutine(int x, int z, engine::Ref<engine::GameObject> cell, bool dropEfx,
                                               bool isStart, bool newMethod) {
  if (!cell) co_return;
  engine::Vector3 start = cell->transform().position();
  if (dropEfx) start.z += 1;
  // This start replaces the one from dropEfx: the piece begins one unit beyond the top row of its
  // column and one unit higher in y. On a board 9 high the top cell centre is at z 4, so pieces
  // enter at z 5.
  if (newMethod) {
    engine::GameObject* top = ballContainers_.Get(x, gridZSize_ - 1).Get();
    float topZ = top ? top->transform().position().z : CellCenter(x, gridZSize_ - 1).z;
    engine::Vector3 cellPos = cell->transform().position();
    start = {cellPos.x, cellPos.y + 1, topZ + 1};
  }
  PlayerType kind = GetTypeBall(x, z, isStart);
  // Count is GetTypeBall's answer for "nothing to spawn" (no level, no colours or no tile); the
  // cell gets no piece.
  if (kind == PlayerType::Count) co_return;
  if (kind == PlayerType::Empty) {
    // A placeholder piece that goes at once: the cell then reads as empty.
    engine::GameObject* placeholder =
        CreateBallWithType(PlayerType::PlayerBlue, start.x, start.y, start.z, x, z, cell.Get(), isStart);
    // Until the delay runs out, the slot holds a real PlayerBlue piece, which PieceAt and the
    // board counts see like any other.
    if (placeholder) engine::Objects::Destroy(placeholder, 0.2);
    co_return;
  }
  engine::GameObject* piece = CreateBallWithType(kind, start.x, start.y, start.z, x, z, cell.Get(), isStart);
  if (BallManager* ball = piece ? piece->GetComponent<BallManager>() : nullptr) ball->MoveIntoCell(0.3f);
  ContainerGrid* grid = cell->GetComponent<ContainerGrid>();
  const PieceKind& facts = PieceKindTable::FactsOf(kind);
  // Wall and static marks belong to the cell, not the piece, and are set only at build; a refill
  // of the same kind leaves the cell as it is. A wall cell is also static.
  if (isStart && grid && facts.wallCell) grid->wall = grid->staticCell = true;
  if (isStart && grid && facts.staticCell) grid->staticCell = true;
  co_await engine::EndOfFrame{};
}

engine::GameObject* GameBoardManager::CreateBallWithType(PlayerType kind, float startX, float startY, float startZ,
                                                         int x, int z, engine::GameObject* cell, bool isStart) {
  // Checked before anything is instantiated, so bad coordinates leave no stray object behind.
  // Callers must expect null here, for a kind without a template, and for a template that fails to
  // give a BallManager.
  if (!BallMgrsArr().Contains(x, z)) {
    engine::Log::Error("No cell " + std::to_string(x) + "," + std::to_string(z) + " for a new piece");
    return nullptr;
  }
  PlayerCustomizationManager* looks = PlayerCustomizationManager::Instance.Get();
  std::string templateName = looks ? looks->GetPlayerPrefabForType(kind) : std::string();
  if (templateName.empty()) return nullptr;
  engine::GameObject* go = engine::Objects::Instantiate(templateName, {startX, startY, startZ},
                                                        engine::Quaternion::Identity(), cell);
  if (!go) return nullptr;
  BallManager* ball = go->GetComponent<BallManager>();
  if (!ball) {
    engine::Log::Error("Template '" + templateName + "' has no BallManager");
    engine::Objects::DestroyImmediate(go);
    return nullptr;
  }
  go->SetName(GetBallName(x, z));
  // The slot is filled before the power-up is added and before Init, so code run from those steps
  // can find the piece by its coordinates.
  BallMgrsArr().Place(x, z, ball);
  // Whatever path made the piece, it carries its kind's behaviour: a power-up its trigger, an
  // element's piece what its handler gives it.
  if (!go->GetComponent<PowerUpItem>()) PowerUpItem::AddTo(go, kind);
  ball->Init(rgom_.Get(), kind, x, z, isStart);
  return go;
}

// ---------------------------------------------------------------- spawn rule

PlayerType GameBoardManager::RandomNonJoker(PlayerType fallback) {
  // The level is used unchecked: callers must already have one. Repeated colours keep their
  // weight, so Blue, Blue, Red, Joker gives Blue two times in three.
  const LevelInfo* info = Level();
  std::vector<PlayerType> plain;
  for (PlayerType t : info->AvailableColors) {
    if (t != PlayerType::Joker) plain.push_back(t);
  }
  // A level of jokers only keeps its joker: there is nothing else to draw.
  if (plain.empty()) return fallback;
  engine::Log::Debug("SKIP JOKER");
  return plain[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(plain.size())))];
}

// A fixed tile kind wins at build, a random tile takes the drawn colour, and a refill passes the
// draw on to the spawn rules. The draws come before these choices, so a fixed tile uses up as many
// random numbers as a random one.
PlayerType GameBoardManager::GetTypeBall(int x, int z, bool isStart) {
  const LevelInfo* info = Level();
  if (!info || info->AvailableColors.empty()) {
    engine::Log::Error("The level has no colours to spawn");
    return PlayerType::Count;
  }
  const std::vector<PlayerType>& colors = info->AvailableColors;
  engine::Random::Range(0, 39);  // drawn and unused; later draws depend on it
  PlayerType drawn = colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
  // Such a level skips the tiles, the spawn rules and the joker filter, so a joker can come up
  // even at build.
  if (info->IsRandom) return drawn;
  if (!isStart) return RefillChoice(x, z, drawn);
  const TileData* tile = info->TileAt(x, z);
  if (!tile) return PlayerType::Count;
  if (tile->ColorTileType != PlayerType::Random) return tile->ColorTileType;
  // A random tile does not start as a joker unless the level offers nothing else.
  return drawn == PlayerType::Joker ? RandomNonJoker(drawn) : drawn;
}

void GameBoardManager::ResolveSpawners(const LevelInfo& info) {
  // The result is cached by the address of the level, and force and cap point into it. Values
  // changed in place are therefore seen at once, but the level object must live as long as the
  // spawners are used.
  if (spawnLevel_ == &info) return;
  spawnLevel_ = &info;
  spawners_.clear();
  // The level's controls of each kind, found by the names the kind table gives them.
  for (const PieceKind* kind : PieceKindTable::Default().Spawned()) {
    Spawner s{kind};
    // Visits the level's fields by name: bool fields can match a kind's force switch, int32_t
    // fields its cap. Where no name matches, RefillChoice treats the kind as not forced and uses
    // the table's own cap.
    ForEachLevelInfoField(info, [&](const char* name, const auto& member) {
      using T = std::decay_t<decltype(member)>;
      if constexpr (std::is_same_v<T, bool>) {
        if (kind->spawnForce == name) s.force = &member;
      } else if constexpr (std::is_same_v<T, int32_t>) {
        if (kind->spawnMax == name) s.cap = &member;
      }
    });
    spawners_.push_back(s);
  }
}

void GameBoardManager::RecountOnBoard(BoardGoals& goals) {
  // Every kind counted in one pass over the board (this runs for each refilled cell).
  for (Spawner& s : spawners_) s.onBoard = 0;
  // Jokers are counted apart from the spawners because RefillChoice compares them with the level's
  // own joker maximum.
  jokersOnBoard_ = 0;
  BallMgrsArr().ForEach([&](const engine::Ref<BallManager>& ref) {
    const BallManager* p = ref.Get();
    if (!p) return;
    for (Spawner& s : spawners_) s.onBoard += p->CurBallType == s.kind->Type ? 1 : 0;
    jokersOnBoard_ += p->CurBallType == PlayerType::Joker ? 1 : 0;
  });
  for (const Spawner& s : spawners_) goals.CountedOnBoard(s.kind->Type, s.onBoard);
  goals.CountedOnBoard(PlayerType::Joker, jokersOnBoard_);
}

// Starts from the drawn colour and lets each spawner in table order replace it. Nothing stops at
// the first success, so when several kinds pass, the last one wins.
PlayerType GameBoardManager::RefillChoice(int x, int z, PlayerType choice) {
  BoardGoals* goals = BoardGoals::Current();
  const LevelInfo* level = Level();
  if (!goals || !level) return choice;
  const LevelInfo& info = *level;
  ResolveSpawners(info);
  RecountOnBoard(*goals);
  // The sign of the setting does not matter: 2 and -2 both give -2. Widening before llabs keeps
  // the smallest 32-bit value from overflowing.
  int64_t limit = -std::llabs(static_cast<int64_t>(ABTestManager::DotsConfig.MechanicsSpawnLimitAfterGoal));
  // Done before the spawners run, so a swapped joker can still be replaced by a special kind. With
  // a maximum of 0, each drawn joker is swapped if the level has a plain colour.
  if (choice == PlayerType::Joker && jokersOnBoard_ >= info.maxJokersOnBoard) choice = RandomNonJoker(choice);
  bool topRow = z == gridZSize_ - 1;
  for (const Spawner& s : spawners_) {
    const PieceKind& kind = *s.kind;
    // A kind without a goal counts as having nothing open, so only its force switch can let it
    // spawn.
    int32_t open = kind.goal ? goals->Open(*kind.goal) : 0;
    bool allowed = SpawnAllowed(open, s.onBoard, s.force && *s.force, limit);
    // A single sheep cannot pair: its goal keeps them coming until two are on the board.
    if (kind.spawnUntilOnBoard > 0) allowed = allowed || (open >= 1 && s.onBoard < kind.spawnUntilOnBoard);
    // The cap binds forced kinds too. The level's value comes before the table's, so a level cap
    // of 0 keeps the kind out altogether.
    if (!allowed || s.onBoard >= (s.cap ? *s.cap : kind.spawnCap)) continue;
    const BoardElement* element = gbLayer_ ? gbLayer_->HandlerForKind(kind.Type) : nullptr;
    if (kind.spawnAt == PieceKind::SpawnAt::Top) {
      // Rows below the top are refused before the roll and use no random number. The roll runs
      // from 0 to 99, so a spawnChance of 30 passes on 30 of 100 values.
      if (!topRow || engine::Random::Range(0, 100) >= kind.spawnChance) continue;
      if (!element || element->MaySpawnAt(x, z)) choice = kind.Type;
    } else {
      // The handler can veto the cell before any roll; a kind without a handler has no such limit.
      if (element && !element->MaySpawnAt(x, z)) continue;
      bool edge = x == 0 || x == gridXSize_ - 1;
      // The outermost columns take the kind without a roll. On a board 7 wide that is x 0 and x 6,
      // while x 3 depends on spawnChance. Drawing on the edges as well would shift the random
      // numbers of later spawns.
      if (edge || engine::Random::Range(0, 100) < kind.spawnChance) choice = kind.Type;
    }
  }
  return choice;
}

PlayerType GameBoardManager::GetRandomNormalBallType() {
  const LevelInfo* info = Level();
  if (!info || info->AvailableColors.empty()) {
    engine::Log::Error("The level has no colours to draw from");
    return PlayerType::PlayerBlue;
  }
  const std::vector<PlayerType>& colors = info->AvailableColors;
  int n = static_cast<int>(colors.size());
  // Joker doubles as the mark for "no plain colour found", which the test before the redraws
  // relies on.
  PlayerType firstPlain = PlayerType::Joker;
  for (PlayerType t : colors) {
    if (t != PlayerType::Joker) {
      firstPlain = t;
      break;
    }
  }
  PlayerType t = colors[static_cast<size_t>(engine::Random::Range(0, n))];
  // Without a plain colour the redraw could never end: the joker stays. The cap only guards
  // against an endless run of jokers; with any plain colour it is never reached in practice.
  if (firstPlain == PlayerType::Joker || n <= 1) return t;
  for (int redraw = 0; t == PlayerType::Joker && redraw < kMaxJokerRedraws; ++redraw) {
    t = colors[static_cast<size_t>(engine::Random::Range(0, n))];
  }
  return t == PlayerType::Joker ? firstPlain : t;
}

// The scan includes row z itself. Empty slots and other kinds do not block, nor does a
// OneSideBlock facing another way; a negative z gives true.
bool GameBoardManager::IsClearAllWayDown(int x, int z) const {
  for (int row = z; row >= 0; --row) {
    const BallManager* piece = PieceAt(x, row);
    if (piece && piece->CurBallType == PlayerType::OneSideBlock && piece->CurBallDirection == PlayerDirection::Up) {
      return false;
    }
  }
  return true;
}

// The cell at x, z lies in both scans, so a piece of that kind standing there counts as a match
// too.
bool GameBoardManager::HasInColumnOrRow(PlayerType kind, int x, int z) const {
  for (int row = 0; row < gridZSize_; ++row) {
    const BallManager* p = PieceAt(x, row);
    if (p && p->CurBallType == kind) return true;
  }
  for (int col = 0; col < gridXSize_; ++col) {
    const BallManager* p = PieceAt(col, z);
    if (p && p->CurBallType == kind) return true;
  }
  return false;
}

bool GameBoardManager::HasFourNeighbourOfKind(int x, int z, PlayerType kind) const {
  for (const BallManager* p : GetFourNaighbours(x, z)) {
    if (p->CurBallType == kind) return true;
  }
  return false;
}

// ---------------------------------------------------------------- first pass

void GameBoardManager::DelayedStartFirstSequnce() { StartCoroutine(FirstSequenceRoutine()); }

engine::Routine GameBoardManager::FirstSequenceRoutine() {
  // Longer than the 0.2 s that the placeholders of empty tiles last, so they are due to be gone
  // before the first check looks at the board.
  co_await engine::WaitForSeconds{0.25};
  turn_->AfterBallDestructionCheck(true, false, 0);
  // A fixed delay, not a wait for the sequence to end: the settled hooks come about 0.55 s after
  // the build, and nothing here asks TurnRunning.
  co_await engine::WaitForSeconds{0.3};
  if (gbLayer_) gbLayer_->OnBoardSettled();
}

// ---------------------------------------------------------------- the turn

GameBoardBlast* GameBoardManager::Blast() const { return blast_.Get(); }
GameBoardGravity* GameBoardManager::Gravity() const { return gravity_.Get(); }
GameBoardTurn* GameBoardManager::Turn() const { return turn_.Get(); }

// Meant for comparing two readings; the number itself has no meaning. Starts and finishes are
// added separately, so both ends of a turn move it. The destroyed count is not tied to this board,
// so the value can also change when some other object goes.
uint64_t GameBoardManager::Changes() const {
  const GameBoardTurn* turn = turn_.Get();
  uint64_t turns = turn ? static_cast<uint64_t>(turn->SequencesStarted()) + static_cast<uint64_t>(turn->SequencesFinished()) : 0;
  return pieces_.writes() + containerGrids_.writes() + engine::Object::destroyedCount() + turns + changes_;
}

bool GameBoardManager::TurnRunning() const {
  const GameBoardTurn* turn = turn_.Get();
  // With 5 sequences started and 4 finished a turn is running; at 5 and 5 it is not. A missing
  // turn component reads as not running.
  return turn && turn->SequencesFinished() < turn->SequencesStarted();
}

// ---------------------------------------------------------------- queries

BallManager* GameBoardManager::PieceAt(int x, int z) const {
  // The bounds check lets callers step off the board freely, as GetNaighbourInDirection does. Null
  // means either off the board or an empty slot.
  return BallMgrsArr().Contains(x, z) ? BallMgrsArr().Read(x, z).Get() : nullptr;
}

int GameBoardManager::GetTypeCounterOnBoard(PlayerType kind) const {
  int n = 0;
  BallMgrsArr().ForEach([&](const engine::Ref<BallManager>& ref) {
    const BallManager* p = ref.Get();
    n += (p && p->CurBallType == kind) ? 1 : 0;
  });
  return n;
}

namespace {
// Neighbours are returned in this order: left, right, below, above. The eight-way table starts
// with the same four and then adds the diagonals, so callers that act on each in turn depend on
// it.
constexpr int kFour[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr int kEight[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

// Off-board and empty places are left out, so results hold no nulls but may be shorter than the
// table: on a full board, corner 0,0 has 2 neighbours of four and 3 of eight.
template <size_t N, class Grid>
auto Around(const Grid& grid, int x, int z, const int (&offsets)[N][2]) {
  // Plain pointers taken at this moment. A caller that destroys pieces while walking the list must
  // allow for later entries being gone.
  std::vector<decltype(grid.at(0, 0).Get())> out;
  for (const auto& d : offsets) {
    int nx = x + d[0], nz = z + d[1];
    if (!grid.Contains(nx, nz)) continue;
    if (auto* item = grid.at(nx, nz).Get()) out.push_back(item);
  }
  return out;
}
}  // namespace

std::vector<BallManager*> GameBoardManager::GetFourNaighbours(int x, int z) const {
  return Around(BallMgrsArr(), x, z, kFour);
}
std::vector<BallManager*> GameBoardManager::GetFourNaighbours(const BallManager* piece) const {
  return piece ? GetFourNaighbours(piece->GridX, piece->GridZ) : std::vector<BallManager*>{};
}
std::vector<ContainerGrid*> GameBoardManager::GetFourNaighbours(const ContainerGrid* cell) const {
  return cell ? Around(containerGrids_, cell->GridX, cell->GridZ, kFour) : std::vector<ContainerGrid*>{};
}
std::vector<BallManager*> GameBoardManager::GetEightNaighbours(int x, int z) const {
  return Around(BallMgrsArr(), x, z, kEight);
}
std::vector<BallManager*> GameBoardManager::GetEightNaighbours(const BallManager* piece) const {
  return piece ? GetEightNaighbours(piece->GridX, piece->GridZ) : std::vector<BallManager*>{};
}
std::vector<ContainerGrid*> GameBoardManager::GetEightNaighbours(const ContainerGrid* cell) const {
  return cell ? Around(containerGrids_, cell->GridX, cell->GridZ, kEight) : std::vector<ContainerGrid*>{};
}

BallManager* GameBoardManager::GetNaighbourInDirection(const BallManager* piece, PlayerDirection direction) const {
  if (!piece) return nullptr;
  int x = piece->GridX, z = piece->GridZ;
  switch (direction) {
    case PlayerDirection::Up: return PieceAt(x, z + 1);
    case PlayerDirection::Down: return PieceAt(x, z - 1);
    case PlayerDirection::Left: return PieceAt(x - 1, z);
    case PlayerDirection::Right: return PieceAt(x + 1, z);
    default: return nullptr;
  }
}

// The order of the arguments matters: source is the piece linked from, target the one to add. The
// rules run from special kinds to plain ones, and an earlier answer hides later ones. Distance is
// not tested, so callers check adjacency themselves.
bool GameBoardManager::CanBeLinked(const BallManager* source, const BallManager* target) const {
  if (!source || !target) return false;
  PlayerType s = source->CurBallType, t = target->CurBallType;
  // Linkable kinds say so in the kind table (the piece's template flag).
  if (!source->CanBeLinked || !target->CanBeLinked) return false;
  PlayerColor sColor = source->CurBallColor, tColor = target->CurBallColor;
  PlayerColor sJoker = s == PlayerType::Joker ? JokerColor(source) : PlayerColor::Original;
  if (s == PlayerType::Joker && sJoker != PlayerColor::Original && tColor == sJoker) return true;
  // A joker can follow any linkable non-joker, but it can follow another joker only when that one
  // already has a colour.
  if (t == PlayerType::Joker) return s != PlayerType::Joker || sJoker != PlayerColor::Original;
  // A sheep without a colour leads to any linkable piece. A coloured one takes its own colour or
  // another sheep; other targets fall through to the rules below.
  if (s == PlayerType::Sheep) {
    if (sColor == PlayerColor::Original || tColor == sColor || t == PlayerType::Sheep) return true;
  } else if (t == PlayerType::Sheep) {
    // A sheep as target is accepted whatever its colour.
    return true;
  }
  if (IsFlyingOrRocket(s) && sColor != PlayerColor::Original && tColor == sColor) return true;
  // A source outside this group takes such a target whatever the two colours are. Between two of
  // the group the source must have a colour, so two uncoloured ones do not link here.
  if (IsFlyingOrRocket(t)) return !IsFlyingOrRocket(s) || sColor != PlayerColor::Original;
  auto either = [&](PlayerType k) { return s == k || t == k; };
  // These kinds link by colour in both directions: a blue Doll joins a blue plain piece as source
  // or as target.
  if ((either(PlayerType::ColorClearItem) || either(PlayerType::PaintBall) || either(PlayerType::Doll)) &&
      sColor == tColor) {
    return true;
  }
  // What remains are plain colours, which link only to their own kind.
  return IsColorKind(s) && s == t;
}

// Empty slots and pieces with neither a plain colour nor a glyph are passed over.
void GameBoardManager::RefreshBoard() {
  BallMgrsArr().ForEach([](const engine::Ref<BallManager>& ref) {
    BallManager* p = ref.Get();
    // The kinds that carry a glyph (the kind table's "glyph").
    if (p && (p->isColorBall || !p->ColorblindGlyphs.empty())) p->UpdateBallToColorBlindMode();
  });
}
