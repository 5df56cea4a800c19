#pragma once

// Direction of an item transaction.
enum class TransactionType {
  In = 0,   // gain
  Out = 1,  // spend
};
