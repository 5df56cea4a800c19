#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// A goal counter's place in the level's table of counters. The named ones are the goals the
// game ships with, under the names the level and kind files give them; a kind of the kind table
// may name a goal of its own, which takes the next free place (GoalIds::Named).
enum class GoalId : int {
  r_Balls, g_Balls, b_Balls, y_Balls, p_Balls, Any_Balls, Boxes, Ices, SpecialItems, Water, Cloud, Chicks,
  ChicksDull, OneSideBlock, Joker, Switch, Hexa, Pairs, Goo, Bugs, Gems, Owls, Bulls, Honey, Bread, Jam, Log,
  Named  // the first place of a goal only the kind table names
};

struct GoalIds {
  // Places in every table of goal counters.
  static constexpr size_t kSlots = 40;
  static constexpr size_t kNamed = static_cast<size_t>(GoalId::Named);
  // The goal of that name, the kind table's own ones included; none for a name no one gives.
  static std::optional<GoalId> Find(std::string_view name);
  // Gives a kind table's goal its place (the one it has when it is named already); none when
  // every place is taken.
  static std::optional<GoalId> Add(std::string_view name);
  // Its name in the level and kind files; empty for a place no goal has.
  static const char* Name(GoalId id);
  // The goals in use: the named ones and the kind table's.
  static size_t Count();
};
