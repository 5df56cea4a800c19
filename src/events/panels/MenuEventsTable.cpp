/*
 * Hands the menu its list of live events through a startup hook, so that no event has to be named
 * in the menu's own code. Each row pairs a name with a build function and, for events that have
 * one, a dismiss function; a row without the third entry leaves that field at its default. Some
 * build functions are wrapped in lambdas, as for AllRewardsPanelController, whose Build returns a
 * pointer that the lambda discards. That row stands last, so its panel is drawn over those of the
 * rows before it.
 */
#include "events/panels/MenuEventsTable.h"

#include <vector>

#include "engine/core/StartupHooks.h"
#include "events/panels/pass/CollectorsPassPanels.h"
#include "events/panels/pass/QuestsManager.h"
#include "events/panels/pass/SpinningWheelManager.h"
#include "events/panels/pass/WinStreakEvent.h"
#include "events/panels/collection/AllRewardsPanelController.h"
#include "events/panels/collection/LadderPanels.h"
#include "events/panels/collection/SpaceMissionPanels.h"
#include "events/panels/collection/VuzaZidPanels.h"
#include "menu/MenuEvents.h"
#include "meta/panels/NewRRScreen.h"
#include "meta/panels/NewSagaMap.h"
#include "events/panels/competitive/BlitzBattleManager.h"
#include "events/panels/competitive/EndLeague.h"
#include "events/panels/competitive/EpisodeRaceManagerNew.h"
#include "events/panels/competitive/LeaguesLevelUpPanel.h"
#include "events/panels/competitive/LeaguesTabController.h"
#include "events/panels/competitive/PiggyRaceManager.h"
#include "events/panels/competitive/PlayerLeaderboard.h"
#include "events/panels/competitive/TeamLeaderboard.h"
#include "events/panels/competitive/TrophyTournamentManager.h"
#include "meta/panels/AvatarCustomizationManager.h"

namespace {

// One row per event: its name and the function that adds its component, indicator and panels
// to the menu. Order is build order (later rows draw over earlier ones).
const std::vector<MenuEvents::Row> kRows = {
    {"NewSagaMap", &NewSagaMap::BuildInMenu, &NewSagaMap::Dismiss},
    {"NewRRScreen", &NewRRScreen::BuildInMenu, &NewRRScreen::DismissForBot},
    {"EndLeague", &EndLeague::Build, &EndLeague::Dismiss},
    {"QuestsManager", &QuestsManager::BuildInMenu},
    {"SpinningWheelManager", &SpinningWheelManager::BuildInMenu, &SpinningWheelManager::Dismiss},
    {"WinStreakEvent", &WinStreakEvent::Build},
    {"SpaceMissionManager", [](const MenuEvents::Places& p) { SpaceMissionPanels::Build(p); }, &SpaceMissionPanels::Dismiss},
    {"RurorOrozudManager", [](const MenuEvents::Places& p) { LadderPanels::BuildRurorOrozud(p); }, &LadderPanels::DismissRurorOrozud},
    {"VovoriVizaManager", [](const MenuEvents::Places& p) { LadderPanels::BuildVovoriViza(p); }, &LadderPanels::DismissVovoriViza},
    {"VuzaZidManager", [](const MenuEvents::Places& p) { VuzaZidPanels::Build(p); }, &VuzaZidPanels::Dismiss},
    {"CollectorsPassManager", [](const MenuEvents::Places& p) { CollectorsPassPanels::Build(p); }, &CollectorsPassPanels::Dismiss},
    {"AvatarCustomizationManager", &AvatarCustomizationManager::Build, &AvatarCustomizationManager::Dismiss},
    {"TrophyTournamentManager", &TrophyTournamentManager::Build, &TrophyTournamentManager::Dismiss},
    {"BlitzBattleManager", &BlitzBattleManager::Build, &BlitzBattleManager::Dismiss},
    {"PiggyRaceManager", &PiggyRaceManager::Build, &PiggyRaceManager::Dismiss},
    {"EpisodeRaceManagerNew", &EpisodeRaceManagerNew::Build, &EpisodeRaceManagerNew::Dismiss},
    {"LeaguesLevelUpPanel", &LeaguesLevelUpPanel::Build, &LeaguesLevelUpPanel::Dismiss},
    {"LeaguesTabController", &LeaguesTabController::Build},
    {"PlayerLeaderboard", &PlayerLeaderboard::Build},
    {"TeamLeaderboard", &TeamLeaderboard::Build},
    {"AllRewardsPanelController", [](const MenuEvents::Places& p) { AllRewardsPanelController::Build(p); }, &AllRewardsPanelController::Dismiss},
};

// The value is not read; initialising it is what registers Install, so removing this constant
// would leave the table without its hook. It has to stay below kRows: statics in one source file
// are initialised from top to bottom, so the rows are complete before the hook is registered.
[[maybe_unused]] const int kStartupHook = engine::StartupHooks::Add(&MenuEventsTable::Install);

}  // namespace

// Passes the rows on and builds nothing itself. kRows has static storage, so it outlives every
// menu that is built from it.
void MenuEventsTable::Install() { MenuEvents::SetTable(kRows); }
