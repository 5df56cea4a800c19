#pragma once

#include <string>

#include "engine/time/DateTime.h"

// The stored fields of a live event: each is one preference entry under the field's own name.
// A field read while its entry is missing is written with its default first, so the store always
// holds what the event went by. Flags are 1 and 0 (true only for 1); dates are the decimal text
// of the binary date, the minimum date being "0".
class LiveEventFields {
 public:
  static bool ReadFlag(const std::string& key, bool defaultValue);
  static void WriteFlag(const std::string& key, bool value);
  static int ReadInt(const std::string& key, int defaultValue);
  static void WriteInt(const std::string& key, int value);
  // Missing: the minimum date (written as "0"). Unreadable text: logged, the minimum date used and
  // the entry left as it is for a look later.
  static engine::DateTime ReadDate(const std::string& key);
  static void WriteDate(const std::string& key, engine::DateTime date);

  // The progress the level flow left under key, taken while the player's contest runs: the
  // entry returns to 0 and the amount (as written) is returned. While no contest of the player
  // runs it stays pending for a later menu, and 0 is returned.
  static int TakePending(const std::string& key, bool contestRunning);
  // What a pending amount adds to the player: doubled while the double-rewards period runs at
  // the moment it is applied.
  static int Credited(int pending, bool doubleRewards) { return doubleRewards ? pending * 2 : pending; }
};
