/*
 * Turns the typed visit of ConfigRegistry::ForEach into one list of type-free entries, built on
 * first use and searched by name.
 */
#include "data/config/ConfigRegistry.h"

#include <type_traits>

#include "core/ConfigFromJson.h"

const std::vector<ConfigEntry>& ConfigRegistry::Entries() {
  static const std::vector<ConfigEntry> entries = [] {
    std::vector<ConfigEntry> list;
    ForEach([&list](std::string_view name, bool fetched, auto& global) {
      using T = std::remove_reference_t<decltype(global)>;
      // Captures the global object by reference, so a replacement is seen by every reader; it is
      // assigned only after the text has been read successfully.
      auto replace = [name, &global](std::string_view json) {
        std::optional<T> remote = ConfigFromJson<T>(json, name);
        if (remote) global = std::move(*remote);
        return remote.has_value();
      };
      list.push_back({name, fetched, replace, [&global] { return engine::Json::ToText(global); },
                      [&global] { global = T{}; }});
    });
    return list;
  }();
  return entries;
}

const ConfigEntry* ConfigRegistry::Find(std::string_view name) {
  // Exact, case-sensitive match.
  for (const ConfigEntry& entry : Entries()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}
