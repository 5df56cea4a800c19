#pragma once

#include <array>

#include "board/PlayerType.h"

// The timings our own bull, owl and doll templates carry, in one place. The handlers start from
// these values; a test or a tuned level may change a handler's copy.

struct BullTimings {
  float collideSpeed = 0.35f;      // the charge move
  float collideSpeed2 = 0.3f;      // the turn during the charge
  float scaleUpSpeed = 0.3f;       // the grow-and-turn wind-up
  float delayBeforeClash = 0.2f;   // pause between the wind-up and the charge
  float ballsDamageDelay = 0.08f;  // spacing of the hits between the bulls
  float finishDelay = 1.0f;        // after the phase, before gravity is given back
  int vibrationValue = 10;         // vibrato of the angry-face shake
};

struct OwlTimings {
  float delayBeforeflight = 0.1f;
  float flightTimePerCell = 0.08f;
  float minimumFlightTime = 0.15f;
  float flyAwayDistance = 3.0f;
  // Covers a flight of up to four rows (0.3 + 0.1 + 4 x 0.08 + 0.3 s); longer flights end after
  // the phase, as every flight may.
  float finishDelay = 1.0f;
  float delayBeforeBallsDestruction = 0.15f;
  float delayBetweenBallsDestruction = 0.08f;
  float delayBeforeExplosion = 0.3f;
};

// Kinds a doll may swap places with: colour pieces, jokers, sheep, owls and other dolls.
inline constexpr std::array<PlayerType, 9> kDollMoveableKinds = {
    PlayerType::PlayerBlue, PlayerType::PlayerGreen, PlayerType::PlayerPurple, PlayerType::PlayerRed,
    PlayerType::PlayerYellow, PlayerType::Joker, PlayerType::Sheep, PlayerType::Doll, PlayerType::Owl};
