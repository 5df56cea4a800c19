/*
 * Creates the objects of a level scene in code and wires them together. Build makes the goal,
 * state and menu, then passes the state to BuildBoard, which makes the reference holder, looks,
 * boosters, touch markers and camera before the board that receives them. During play the board
 * reports to the session through the callbacks of SessionReports. Most of these look up their
 * manager on each call, so a scene without that manager simply skips the effect.
 */
#include "level/BoardScene.h"

#include "board/BoardReports.h"
#include "board/CameraSetup.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/PlayerCustomizationManager.h"
#include "board/RefGOManager.h"
#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "level/AddCointEffect.h"
#include "level/DoobersManager.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "level/Powerups.h"
#include "level/TutorialInGame.h"
#include "board/TouchMarkersManager.h"

namespace {

template <class T>
T* Make(const char* name) {
  return engine::GameObject::Create(name)->AddComponent<T>();
}

// Fills in the prefab templates alone. The board, state, looks and marker fields stay unset until
// BuildBoard has those objects.
RefGOManager* MakeRefs(const PieceKindTable& table) {
  RefGOManager* refs = Make<RefGOManager>("RefGOManager");
  refs->BallContainerPrefab = table.cellTemplate();
  refs->icePrefab = table.LayerTemplate("icePrefab");
  refs->waterPrefab = table.LayerTemplate("waterPrefab");
  refs->cloudPrefab = table.LayerTemplate("cloudPrefab");
  refs->switchPrefab = table.LayerTemplate("switchPrefab");
  refs->WallPrefab = table.LayerTemplate("WallPrefab");
  refs->MeteorsPrefab = table.LayerTemplate("MeteorsPrefab");
  refs->GooPrefab = table.LayerTemplate("GooPrefab");
  return refs;
}

// Both looks share the table's prefab metas and differ in their type and object name. They are
// children of the manager's object, which receives them in the order of the loop, Main first.
PlayerCustomizationManager* MakeLooks(const PieceKindTable& table) {
  engine::GameObject* go = engine::GameObject::Create("PlayerCustomizationManager");
  std::vector<engine::Ref<PlayerPrefabsManager>> looks;
  for (PlayerCustomizationType type : {PlayerCustomizationType::Main, PlayerCustomizationType::BallsColorBlind}) {
    auto* look = engine::GameObject::Create(PlayerCustomizationTypeName(type), go)->AddComponent<PlayerPrefabsManager>();
    look->CustomizationType = type;
    look->PlayerPrefabMetas = table.PrefabMetas();
    looks.push_back(look);
  }
  auto* manager = go->AddComponent<PlayerCustomizationManager>();
  manager->PlayerPrefabsMgrs = looks;
  return manager;
}

// What the board tells this level session, and asks of it: the session's state, its menu, the
// booster bar, the tutorial and the flights to the goal panel and the star counter.
BoardReports SessionReports(GameStateManager* state) {
  // The callbacks hold a Ref and test it on each call: without a session state the getter answers
  // nullopt and the setter and counters do nothing.
  engine::Ref<GameStateManager> session = state;
  BoardReports r;
  r.gameState = [session] {
    return session ? std::optional<GameState>(session->CurGameState) : std::nullopt;
  };
  r.setGameState = [session](GameState decided) {
    if (session) session->SetGameState(decided);
  };
  // No menu counts as a closed one, so a board without a menu is not held up by it.
  r.menuOpen = [] {
    const GameMenuManager* menu = GameMenuManager::Instance();
    return menu && menu->isOpenUI;
  };
  r.praise = [](const std::string& key) {
    if (GameMenuManager* menu = GameMenuManager::Instance()) menu->AddLabel(Localization::GetTranslation(key, true));
  };
  r.greenBallsDestroyed = [session](int n) {
    if (session) session->GreenBallsDestroyed += n;
  };
  r.squareFeversTriggered = [session](int n) {
    if (session) session->SquareFeversTriggered += n;
  };
  r.rocketsTriggered = [session](int n) {
    if (session) session->RocketsTriggered += n;
  };
  // Copies the bar's flags at the moment of the call, so the board has to ask again to see a later
  // change. Without a bar the answer is a default ArmedBooster.
  r.armedBooster = [] {
    const Powerups* bar = Powerups::Instance();
    if (!bar) return ArmedBooster{};
    return ArmedBooster{.on = bar->isOn, .bomb = bar->isBoom, .rocket = bar->isRocket, .colour = bar->isColor,
                        .rocketLine = bar->isBoosterFill};
  };
  r.bombUsed = [](engine::Vector3 at, bool free, const std::string& look) {
    if (Powerups* bar = Powerups::Instance()) bar->AddBomb(at, free, look);
  };
  r.rocketUsed = [](engine::Vector3 at, bool free) {
    if (Powerups* bar = Powerups::Instance()) bar->AddRocket(at, free);
  };
  r.colourUsed = [] {
    if (Powerups* bar = Powerups::Instance()) bar->AddColor();
  };
  // Checks isBoosterFill itself, unlike the three reports above, so a call while the rocket line
  // is not armed changes nothing.
  r.rocketLineUsed = [] {
    if (Powerups* bar = Powerups::Instance(); bar && bar->isBoosterFill) bar->AddRocketFill();
  };
  r.tutorialEnded = [] {
    if (TutorialInGame* tutorial = TutorialInGame::Instance()) tutorial->StopTutorial();
  };
  r.dooberFlies = [](BallManager* piece, PlayerType kind, bool toAny) {
    if (DoobersManager* doobers = DoobersManager::Instance()) doobers->DooberToObjectives(piece, kind, toAny);
  };
  r.starFlies = [](engine::Vector3 from) {
    if (AddCointEffect* stars = AddCointEffect::Instance()) stars->AddNewLive(from, true);
  };
  // The names are matched exactly, and an icon other than these three starts no flight.
  r.iconFlies = [](const std::string& icon, engine::Vector3 from) {
    AddCointEffect* flights = AddCointEffect::Instance();
    if (!flights) return;
    if (icon == "special") flights->AddSpecialItem(from, true);
    if (icon == "honey") flights->AddHoneyItem(from, true);
    if (icon == "fossil") flights->AddFossielItem(from, true);
  };
  return r;
}

// Placed 10 units above the origin and pitched 90 degrees about x, so it looks straight down on
// the board's x/z plane.
engine::GameObject* MakeCamera() {
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({0, 10, 0});
  go->transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  go->AddComponent<engine::Camera>();
  auto* setup = go->AddComponent<CameraSetup>();
  setup->colors = {{0.55f, 0.80f, 0.95f, 1}, {0.95f, 0.78f, 0.60f, 1}, {0.70f, 0.90f, 0.70f, 1},
                   {0.85f, 0.75f, 0.95f, 1}, {0.98f, 0.90f, 0.75f, 1}};
  return go;
}

}  // namespace

// The goal receives its level before the other managers exist, so it is already set when the board
// builds itself on the next frame.
GameBoardManager* BoardScene::Build(const LevelInfo& level, const PieceKindTable& table) {
  Make<LevelGoal>("LevelGoal")->SetLevel(level);
  GameStateManager* state = Make<GameStateManager>("GameStateManager");
  Make<GameMenuManager>("GameMenuManager");
  return BuildBoard(state, table);
}

GameBoardManager* BoardScene::BuildBoard(GameStateManager* state, const PieceKindTable& table) {
  RefGOManager* refs = MakeRefs(table);
  PlayerCustomizationManager* looks = MakeLooks(table);
  Make<Powerups>("Powerups");
  TouchMarkersManager* markers = Make<TouchMarkersManager>("TouchMarkersManager");
  markers->RGOM = refs;
  engine::GameObject* camera = MakeCamera();

  // The order matters from here: the layers object hangs under the board's, its handlers are
  // created with the board, and only then does SetScene hand the board its references, camera and
  // layers.
  GameBoardManager* board = Make<GameBoardManager>("GameBoardManager");
  auto* layers = engine::GameObject::Create("GameBoardLayers", board->gameObject())->AddComponent<GameBoardLayers>();
  layers->CreateHandlers(layers->gameObject(), board);
  board->SetScene(refs, camera, layers);
  // The markers and the board were given the holder before these fields were set. They share the
  // one object, so the fields must be filled before this function returns and the board starts.
  refs->GameBoardMgr = board;
  refs->GameStateMgr = state;
  BoardReports::Register(SessionReports(state));
  refs->PlayerCustomizationMgr = looks;
  refs->TouchMarkersMgr = markers;
  return board;
}
