#pragma once

// The look of a reward chest (only its pictures differ).
enum class ChestType { Unknown = -1, Normal = 0, RizarIzezirur = 1, VovoriViza = 2, BlitzBattle = 3, EpisodeRace = 4 };
