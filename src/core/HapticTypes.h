#pragma once

// The kinds of haptic feedback callers ask for. The device gives one light pulse for every kind.
enum class HapticTypes {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};
