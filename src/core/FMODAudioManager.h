#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FMODDictionary.h"
#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/present/audio/EventInstance.h"

// The one way the game plays sound. Each play operation starts a fresh instance of one catalogue
// event with its parameters and pitch, at the event's own volume x the platform multiplier x the
// "SOUNDS_VOLUME" preference, and releases it at once so that it frees itself when it ends. One
// further instance, kept here, plays the music.
class FMODAudioManager : public SingletonMB<FMODAudioManager> {
 public:
  // Found from its Start on, the first one only (see SingletonMB).
  static constexpr bool kPublishesItself = true;

  static constexpr float SELECTION_INITIAL_PITCH = 0.8f;
  static constexpr float BREAK_INITIAL_PITCH = 0.8f;
  static constexpr float GEM_INITIAL_PITCH = 0.8f;
  static constexpr float PITCH_STEP = 0.1f;
  // The ramps stay within an octave each way of the normal pitch, however long a run lasts.
  static constexpr float MIN_RAMP_PITCH = 0.5f;
  static constexpr float MAX_RAMP_PITCH = 2.0f;
  static constexpr float ANDROID_VOLUME_MULTIPLIER = 4.0f;
  static constexpr float DEFAULT_SOUNDS_VOLUME = 0.75f;
  static constexpr float DEFAULT_MUSIC_VOLUME = 1.0f;
  // Seconds after the last sound of a burst when its ramp goes back to the start.
  static constexpr double BREAK_PITCH_RESET_DELAY = 0.2;
  static constexpr double GEM_PITCH_RESET_DELAY = 0.2;
  static constexpr double BILL_PITCH_RESET_DELAY = 1.0;

  float SelectionPitch = SELECTION_INITIAL_PITCH;
  float BreakPitch = BREAK_INITIAL_PITCH;
  float GemPitch = GEM_INITIAL_PITCH;
  float BillPitch = 0.8f;
  // 4 on Android, else 1; set when the manager starts.
  float VolumeMultiplier = 1.0f;
  bool IsMenuBackgroundPlaying = false;
  engine::EventInstance BackgroundEventInstance;
  ::FMODDictionary FMODDictionary;

  // --- one-shot sounds ---
  void PlayLinkEvent(int BallCount, engine::Vector3 SpatializationPoint);
  void PlayBurstEvent(int BallCount, engine::Vector3 SpatializationPoint);
  void PlayBoosterButtonClickEvent();
  void PlayRocketPlacementEvent();
  void PlayRocketPopEvent();
  void PlayRocketFeverEvent();
  void PlayBombPlacementEvent();
  void PlayBombPopEvent();
  void PlaySwapEvent();
  void PlayWinEvent();
  void PlayStarCollectEvent();
  void PlayLeaderboardScrollEvent();
  void PlayLeaderboardScrollStopEvent();
  void PlayLeaderboardStarEvent();
  void PlayQuestNotificationEvent();
  void PlayGlassShatteringEvent();
  void PlayRoomChangeTextureEvent();
  void PlayRoomPlaceObjectEvent();
  void PlayWheelStopEvent();
  // "MunchIndex" 0 or 1, equally likely.
  void PlayMunchEvent();
  void PlayFuseEvent();
  void PlaySwitchToggleEvent();
  void PlaySwitchBreakEvent();
  void PlayHPBallEatEvent();
  void PlaySheepEvent();
  void PlayGrassEvent(int GrassIndex);
  void PlayCoinDropEvent(float Pitch);
  void PlayPowerupEvent();
  void PlayBalloonSound();
  // The started (already released) instance, for callers that follow it.
  engine::EventInstance PlayOwlFlightSound();
  void PlayBullAlertSound();
  void PlayBullChargeSound();
  void PlayFloatingRewardSound();
  void PlaySaleItemUnlockSound();
  void PlayBreadSound(float Pitch);
  void PlayChickSound();
  void PlayHoneySquelchSound(float Pitch);
  void PlayOvenBreakSound();
  void PlayJamSound(float Pitch);
  void PlayLogSound(float Pitch);
  void PlayFossilSound(float Pitch);
  // Pitch ramps: each plays at its ramp, which then moves by a tenth (see the constants).
  void PlaySelectEventLegacy();
  void PlayDeselectEventLegacy();
  void PlayBallBreakEventLegacy();
  void PlayGemEventLegacy();
  void PlayBoxBreakEventLegacy();
  void PlayDropEventLegacy();
  void PlaySwapEventLegacy();
  void PlayCoinEventLegacy();
  void PlayClaimEventLegacy();
  void PlayScrollEventLegacy();
  void PlayLevelCompleteEventLegacy();
  void PlayPiggyBankEventLegacy();
  void PlayPiggyCoinEventLegacy();
  void PlayFortuneWheelEventLegacy();
  void PlayCollectItem(int Index);
  void PlayLoadingFill();
  void PlayJump(int Index);
  void PlayGift(int Index);
  void PlayBill(int Index);
  void PlayClick(int Index);
  void PlayIce();
  void PlayWater();
  void PlayDrop(int Index);
  void PlaySpong();
  void PlayColorBoom();
  void PlayColorBoomPop();

  void ResetSelectionPitch();
  void ResetBreakPitch();
  void ResetGemPitch();
  void BillPitchReset();

  // --- music ---
  // The menu music; nothing when it is already the current music.
  void PlayBackgroundEventLegacy();
  void PlayInGameBackgroundEvent();
  void UpdateInGameBackgroundEvent(int BallCount);
  void StopInGameBackgroundEvent();
  // Re-applies "MUSIC_VOLUME" to the music.
  void UpdateBackgroundEvent();

  // Each writes its default first when the entry is missing.
  float GetSoundsVolume();
  float GetMusicVolume();

 protected:
  void Start() override;
  void OnDestroySpecific() override;

 private:
  using Parameters = std::vector<std::pair<std::string_view, float>>;

  engine::EventInstance PlayOneShot(const std::string& event, const Parameters& parameters = {},
                                    std::optional<float> pitch = std::nullopt,
                                    std::optional<engine::Vector3> spatializationPoint = std::nullopt);
  // Plays at the ramp, moves the ramp by step within the bounds.
  void PlayRamped(const std::string& event, float& ramp, float step, const Parameters& parameters = {});
  // Re-arms the delayed reset of a ramp: a burst returns to the start that long after its last sound.
  void ArmReset(const char* name, double delay, void (FMODAudioManager::*reset)());
  void PlayMusic(const std::string& event, bool menu);
};
