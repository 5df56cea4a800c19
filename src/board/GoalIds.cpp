/*
 * Maps goal names to counter places and back. Lookups go through the fixed names first and then
 * through a process-wide list that only grows, so a place keeps its goal once Add has given it.
 */
#include "board/GoalIds.h"

#include <array>
#include <string>
#include <vector>

namespace {

// The named goals' names, in GoalId order.
constexpr std::array<std::string_view, GoalIds::kNamed> kNames = {
    "r_Balls", "g_Balls", "b_Balls",      "y_Balls", "p_Balls", "Any_Balls", "Boxes", "Ices",  "SpecialItems",
    "Water",   "Cloud",   "Chicks",       "ChicksDull", "OneSideBlock", "Joker", "Switch", "Hexa", "Pairs",
    "Goo",     "Bugs",    "Gems",         "Owls",    "Bulls",   "Honey",     "Bread", "Jam",   "Log"};

// The kind table's own goals, from GoalId::Named on.
std::vector<std::string>& Added() {
  static std::vector<std::string> added;
  return added;
}

}  // namespace

std::optional<GoalId> GoalIds::Find(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<GoalId>(i);
  }
  const std::vector<std::string>& added = Added();
  for (size_t i = 0; i < added.size(); ++i) {
    // The first added name gets place 27, right after the 27 named goals.
    if (added[i] == name) return static_cast<GoalId>(kNamed + i);
  }
  return std::nullopt;
}

std::optional<GoalId> GoalIds::Add(std::string_view name) {
  if (std::optional<GoalId> id = Find(name)) return id;
  // With 40 slots, 13 goals can be added; a place past those would index outside LevelData::goals.
  if (name.empty() || Count() >= kSlots) return std::nullopt;
  Added().emplace_back(name);
  return static_cast<GoalId>(Count() - 1);
}

const char* GoalIds::Name(GoalId id) {
  size_t i = static_cast<size_t>(id);
  // The names are string literals, so data() ends in a null character.
  if (i < kNamed) return kNames[i].data();
  i -= kNamed;
  return i < Added().size() ? Added()[i].c_str() : "";
}

size_t GoalIds::Count() { return kNamed + Added().size(); }
