#pragma once

// Levels of the framework's log: a message passes when the current level is at or below its
// severity; Disabled lets nothing through.
enum class GameLogLevel { Info = 0, Warning = 1, Error = 2, Disabled = 3 };
