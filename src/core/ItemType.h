#pragma once

// Kind of the item in an item transaction.
enum class ItemType {
  soft_currency = 0,
  hard_currency = 1,
  consumable = 2,
  persistent = 3,
  other = 4,
  unknown = 5,
};
