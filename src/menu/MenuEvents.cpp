/*
 * Keeps the menu's event table and walks it in order. It is a view, not a copy, so the caller's
 * rows must outlive their use here.
 */
#include "menu/MenuEvents.h"

#include <string>

#include "engine/core/Log.h"

namespace {
std::span<const MenuEvents::Row> table;
}

void MenuEvents::SetTable(std::span<const Row> rows) { table = rows; }

std::span<const MenuEvents::Row> MenuEvents::Table() { return table; }

void MenuEvents::BuildAll(const Places& places) {
  for (const Row& row : table) {
    if (!row.build) {
      engine::Log::Warning("Menu events: row " + std::string(row.name ? row.name : "?") + " has no builder");
      continue;
    }
    row.build(places);
  }
}

bool MenuEvents::DismissOne() {
  for (const Row& row : table) {
    // The walk ends at the first row that pressed something.
    if (row.dismiss && row.dismiss()) return true;
  }
  return false;
}
