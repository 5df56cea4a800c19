#include "events/panels/MenuEventsTable.h"

#include <vector>

#include "engine/core/StartupHooks.h"
#include "events/panels/collection/LadderPanels.h"
#include "events/panels/collection/SpaceMissionPanels.h"
#include "menu/MenuEvents.h"

namespace {

// One row per event: its name and the function that adds its component, indicator and panels
// to the menu. Order is build order (later rows draw over earlier ones).
const std::vector<MenuEvents::Row> kRows = {
    {"SpaceMissionManager", [](const MenuEvents::Places& p) { SpaceMissionPanels::Build(p); }, &SpaceMissionPanels::Dismiss},
    {"RurorOrozudManager", [](const MenuEvents::Places& p) { LadderPanels::BuildRurorOrozud(p); }, &LadderPanels::DismissRurorOrozud},
    {"VovoriVizaManager", [](const MenuEvents::Places& p) { LadderPanels::BuildVovoriViza(p); }, &LadderPanels::DismissVovoriViza},
};

[[maybe_unused]] const int kStartupHook = engine::StartupHooks::Add(&MenuEventsTable::Install);

}  // namespace

void MenuEventsTable::Install() { MenuEvents::SetTable(kRows); }
