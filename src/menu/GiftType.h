#pragma once

// The look of a reward gift (only its pictures differ).
enum class GiftType { Unknown = -1, Normal = 0, RurorOrozud = 1, TrophyTournament = 2, Leagues = 3, SuperSale = 4, VuzaZid = 5 };
