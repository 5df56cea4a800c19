#pragma once

// The phases of the weekend space mission race, stored as their numbers. Ended is never
// entered; wherever Lost counts as no phase running, Ended counts the same.
enum class SpaceMissionPhase : int {
  None = -1,
  FirstPhase = 0,
  SecondPhase = 1,
  ThirdPhase = 2,
  Ended = 998,
  Lost = 999,
};
