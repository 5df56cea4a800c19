/*
 * Plays sound effects and music through engine event instances. Effects pass through PlayOneShot,
 * which applies parameters, pitch and volume to an event path from FMODDictionary, then starts and
 * releases the instance. PlayRamped adds a pitch that climbs or falls from one sound to the next,
 * and ArmReset returns it to its start after a pause. Music goes through PlayMusic, which keeps
 * one replaceable instance, while IsMenuBackgroundPlaying records whether that is the menu track.
 * Start has to run before the Android volume multiplier takes effect.
 */
#include "core/FMODAudioManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/audio/AudioEvents.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"

using engine::EventInstance;

namespace {
constexpr const char* kSoundsVolume = "SOUNDS_VOLUME";
constexpr const char* kMusicVolume = "MUSIC_VOLUME";
constexpr const char* kLinkNumber = "link_number";
constexpr const char* kIndex = "Index";

// Stores the default on the first read, so that the entry exists from then on for other readers of
// the preferences.
float ReadVolume(const char* key, float defaultValue) {
  if (!engine::Prefs::HasKey(key)) engine::Prefs::SetFloat(key, defaultValue);
  return engine::Prefs::GetFloat(key, defaultValue);
}
}  // namespace

void FMODAudioManager::Start() {
  KeepAsInstance();
  // Keeps the object, and the music handle it holds, across scene changes.
  engine::Objects::DontDestroyOnLoad(gameObject());
  // Ramp values set before this point are overwritten, so these runs begin at 0.8.
  SelectionPitch = SELECTION_INITIAL_PITCH;
  BreakPitch = BREAK_INITIAL_PITCH;
  GemPitch = GEM_INITIAL_PITCH;
  VolumeMultiplier = engine::Application::platform() == engine::RuntimePlatform::Android ? ANDROID_VOLUME_MULTIPLIER
                                                                                          : 1.0f;
}

void FMODAudioManager::OnDestroySpecific() {
  DropAsInstance();
}

float FMODAudioManager::GetSoundsVolume() { return ReadVolume(kSoundsVolume, DEFAULT_SOUNDS_VOLUME); }
float FMODAudioManager::GetMusicVolume() { return ReadVolume(kMusicVolume, DEFAULT_MUSIC_VOLUME); }

EventInstance FMODAudioManager::PlayOneShot(const std::string& event, const Parameters& parameters,
                                            std::optional<float> pitch,
                                            std::optional<engine::Vector3> spatializationPoint) {
  EventInstance sound = engine::AudioEvents::CreateInstance(event);
  for (const auto& [name, value] : parameters) sound.setParameterByName(name, value);
  // The point is passed relative to this object: with the manager at (1, 0, 0), a point at (3, 2,
  // 0) becomes (2, 2, 0).
  if (spatializationPoint) sound.set3DAttributes(*spatializationPoint - transform().position());
  if (pitch) sound.setPitch(*pitch);
  // The instance is fresh, so getVolume gives the event's own level and the factors apply once.
  // For a level of 1 and the default setting this is 1 x 4 x 0.75 = 3 on Android and 0.75
  // elsewhere. The preference is read for each sound, so a changed setting counts from the next
  // one.
  sound.setVolume(sound.getVolume() * VolumeMultiplier * GetSoundsVolume());
  sound.start();
  // Release only marks the instance to be freed once it stops, so the handle returned below can
  // still steer a playing sound.
  sound.release();
  return sound;
}

// Plays before stepping, so the first sound of a run has the starting pitch: 0.8, then 0.9, then
// 1.0. The clamp holds long runs at 2.0 going up and at 0.5 going down.
void FMODAudioManager::PlayRamped(const std::string& event, float& ramp, float step, const Parameters& parameters) {
  PlayOneShot(event, parameters, ramp);
  ramp = std::clamp(ramp + step, MIN_RAMP_PITCH, MAX_RAMP_PITCH);
}

// Cancelling by name leaves one pending reset per ramp, so each ramp needs its own name. With a
// 0.2 s delay, sounds at 0 and 0.15 s give one reset, at 0.35 s; without the cancel the first
// would fire at 0.2 s, too early for the second sound.
void FMODAudioManager::ArmReset(const char* name, double delay, void (FMODAudioManager::*reset)()) {
  engine::Scheduler::CancelNamed(this, name);
  engine::Scheduler::After(delay, [this, reset] { (this->*reset)(); }, this, {.name = name});
}

// --- one-shot sounds ---

void FMODAudioManager::PlayLinkEvent(int BallCount, engine::Vector3 SpatializationPoint) {
  // The nullopt leaves the pitch alone and only fills the place before the position.
  PlayOneShot(FMODDictionary.LinkEvent, {{kLinkNumber, static_cast<float>(BallCount)}}, std::nullopt,
              SpatializationPoint);
}

void FMODAudioManager::PlayBurstEvent(int BallCount, engine::Vector3 SpatializationPoint) {
  PlayOneShot(FMODDictionary.BurstEvent, {{kLinkNumber, static_cast<float>(BallCount)}}, std::nullopt,
              SpatializationPoint);
}

void FMODAudioManager::PlayBoosterButtonClickEvent() { PlayOneShot(FMODDictionary.BoosterButtonClickEvent); }
void FMODAudioManager::PlayRocketPlacementEvent() { PlayOneShot(FMODDictionary.RocketPlacementEvent); }
void FMODAudioManager::PlayRocketPopEvent() { PlayOneShot(FMODDictionary.RocketPopEvent); }
void FMODAudioManager::PlayRocketFeverEvent() { PlayOneShot(FMODDictionary.RocketFeverEvent); }
void FMODAudioManager::PlayBombPlacementEvent() { PlayOneShot(FMODDictionary.BombPlacementEvent); }
void FMODAudioManager::PlayBombPopEvent() { PlayOneShot(FMODDictionary.BombPopEvent); }
void FMODAudioManager::PlaySwapEvent() { PlayOneShot(FMODDictionary.SwapEvent); }
void FMODAudioManager::PlayWinEvent() { PlayOneShot(FMODDictionary.WinEvent); }
void FMODAudioManager::PlayStarCollectEvent() { PlayOneShot(FMODDictionary.StarCollectEvent); }
void FMODAudioManager::PlayLeaderboardScrollEvent() { PlayOneShot(FMODDictionary.LeaderboardScrollEvent); }
void FMODAudioManager::PlayLeaderboardScrollStopEvent() { PlayOneShot(FMODDictionary.LeaderboardScrollStopEvent); }
void FMODAudioManager::PlayLeaderboardStarEvent() { PlayOneShot(FMODDictionary.LeaderboardStarEvent); }
void FMODAudioManager::PlayQuestNotificationEvent() { PlayOneShot(FMODDictionary.QuestNotificationEvent); }
void FMODAudioManager::PlayGlassShatteringEvent() { PlayOneShot(FMODDictionary.GlassShatteringEvent); }
void FMODAudioManager::PlayRoomChangeTextureEvent() { PlayOneShot(FMODDictionary.RoomChangeTextureEvent); }
void FMODAudioManager::PlayRoomPlaceObjectEvent() { PlayOneShot(FMODDictionary.RoomPlaceObjectEvent); }
void FMODAudioManager::PlayWheelStopEvent() { PlayOneShot(FMODDictionary.WheelStopEvent); }

void FMODAudioManager::PlayMunchEvent() {
  // The upper bound of Range is left out, so 2 does not occur.
  PlayOneShot(FMODDictionary.MunchEvent, {{"MunchIndex", static_cast<float>(engine::Random::Range(0, 2))}});
}

void FMODAudioManager::PlayFuseEvent() { PlayOneShot(FMODDictionary.FuseEvent); }
void FMODAudioManager::PlaySwitchToggleEvent() { PlayOneShot(FMODDictionary.SwitchToggleEvent); }
void FMODAudioManager::PlaySwitchBreakEvent() { PlayOneShot(FMODDictionary.SwitchBreakEvent); }
void FMODAudioManager::PlayHPBallEatEvent() { PlayOneShot(FMODDictionary.HPBallEatEvent); }
void FMODAudioManager::PlaySheepEvent() { PlayOneShot(FMODDictionary.SheepEvent); }

void FMODAudioManager::PlayGrassEvent(int GrassIndex) {
  PlayOneShot(FMODDictionary.GrassEvent, {{"GrassIndex", static_cast<float>(GrassIndex)}});
}

// The caller's pitch goes through as it is, without the 0.5 to 2.0 limit of the ramps; the empty
// braces stand for no parameters.
void FMODAudioManager::PlayCoinDropEvent(float Pitch) { PlayOneShot(FMODDictionary.CoinDropEvent, {}, Pitch); }
void FMODAudioManager::PlayPowerupEvent() { PlayOneShot(FMODDictionary.PowerupEvent); }
void FMODAudioManager::PlayBalloonSound() { PlayOneShot(FMODDictionary.BalloonEvent); }
EventInstance FMODAudioManager::PlayOwlFlightSound() { return PlayOneShot(FMODDictionary.OwlFlightEvent); }
void FMODAudioManager::PlayBullAlertSound() { PlayOneShot(FMODDictionary.BullAlertEvent); }
void FMODAudioManager::PlayBullChargeSound() { PlayOneShot(FMODDictionary.BullChargeEvent); }
void FMODAudioManager::PlayFloatingRewardSound() { PlayOneShot(FMODDictionary.FloatingRewardEvent); }
void FMODAudioManager::PlaySaleItemUnlockSound() { PlayOneShot(FMODDictionary.SaleItemUnlockEvent); }
void FMODAudioManager::PlayBreadSound(float Pitch) { PlayOneShot(FMODDictionary.BreadEvent, {}, Pitch); }
void FMODAudioManager::PlayChickSound() { PlayOneShot(FMODDictionary.ChickEvent); }
void FMODAudioManager::PlayHoneySquelchSound(float Pitch) { PlayOneShot(FMODDictionary.HoneySquelchEvent, {}, Pitch); }
void FMODAudioManager::PlayOvenBreakSound() { PlayOneShot(FMODDictionary.OvenBreakEvent); }
void FMODAudioManager::PlayJamSound(float Pitch) { PlayOneShot(FMODDictionary.JamEvent, {}, Pitch); }
void FMODAudioManager::PlayLogSound(float Pitch) { PlayOneShot(FMODDictionary.LogEvent, {}, Pitch); }
void FMODAudioManager::PlayFossilSound(float Pitch) { PlayOneShot(FMODDictionary.FossilEvent, {}, Pitch); }

// Shares SelectionPitch with the deselect sound, so undoing a selection walks the pitch back down:
// three selects play 0.8, 0.9 and 1.0 and leave 1.1, at which the next deselect plays before it
// drops the ramp to 1.0.
void FMODAudioManager::PlaySelectEventLegacy() {
  PlayRamped(FMODDictionary.SelectEventLegacy, SelectionPitch, PITCH_STEP);
}

void FMODAudioManager::PlayDeselectEventLegacy() {
  PlayRamped(FMODDictionary.DeselectEventLegacy, SelectionPitch, -PITCH_STEP);
}

void FMODAudioManager::PlayBallBreakEventLegacy() {
  PlayRamped(FMODDictionary.BallBreakEventLegacy, BreakPitch, PITCH_STEP);
  ArmReset("ResetBreakPitch", BREAK_PITCH_RESET_DELAY, &FMODAudioManager::ResetBreakPitch);
}

// Gem sounds have their own pitch field and reset name, so a gem burst and a ball burst can
// overlap without disturbing each other's ramp.
void FMODAudioManager::PlayGemEventLegacy() {
  PlayRamped(FMODDictionary.GemEventLegacy, GemPitch, PITCH_STEP);
  ArmReset("ResetGemPitch", GEM_PITCH_RESET_DELAY, &FMODAudioManager::ResetGemPitch);
}

void FMODAudioManager::PlayBoxBreakEventLegacy() { PlayOneShot(FMODDictionary.BoxBreakEventLegacy); }
void FMODAudioManager::PlayDropEventLegacy() { PlayOneShot(FMODDictionary.DropEventLegacy); }
void FMODAudioManager::PlaySwapEventLegacy() { PlayOneShot(FMODDictionary.SwapEventLegacy); }
void FMODAudioManager::PlayCoinEventLegacy() { PlayOneShot(FMODDictionary.CoinEventLegacy); }
void FMODAudioManager::PlayClaimEventLegacy() { PlayOneShot(FMODDictionary.ClaimEventLegacy); }
void FMODAudioManager::PlayScrollEventLegacy() { PlayOneShot(FMODDictionary.ScrollEventLegacy); }
void FMODAudioManager::PlayLevelCompleteEventLegacy() { PlayOneShot(FMODDictionary.LevelCompleteEventLegacy); }
void FMODAudioManager::PlayPiggyBankEventLegacy() { PlayOneShot(FMODDictionary.PiggyBankEventLegacy); }
void FMODAudioManager::PlayPiggyCoinEventLegacy() { PlayOneShot(FMODDictionary.PiggyCoinEventLegacy); }
void FMODAudioManager::PlayFortuneWheelEventLegacy() { PlayOneShot(FMODDictionary.FortuneWheelEventLegacy); }

void FMODAudioManager::PlayCollectItem(int Index) {
  PlayOneShot(FMODDictionary.CollectItem, {{kIndex, static_cast<float>(Index)}});
}

void FMODAudioManager::PlayLoadingFill() { PlayOneShot(FMODDictionary.LoadingFill); }
void FMODAudioManager::PlayJump(int Index) { PlayOneShot(FMODDictionary.Jump, {{kIndex, static_cast<float>(Index)}}); }
void FMODAudioManager::PlayGift(int Index) { PlayOneShot(FMODDictionary.Gift, {{kIndex, static_cast<float>(Index)}}); }

// Combines a ramp with a parameter. The reset waits 1 s, so bills may come further apart than
// breaks or gems and still climb.
void FMODAudioManager::PlayBill(int Index) {
  PlayRamped(FMODDictionary.Bill, BillPitch, PITCH_STEP, {{kIndex, static_cast<float>(Index)}});
  ArmReset("BillPitchReset", BILL_PITCH_RESET_DELAY, &FMODAudioManager::BillPitchReset);
}

void FMODAudioManager::PlayClick(int Index) {
  PlayOneShot(FMODDictionary.Click, {{kIndex, static_cast<float>(Index)}});
}

void FMODAudioManager::PlayIce() { PlayOneShot(FMODDictionary.Ice); }
void FMODAudioManager::PlayWater() { PlayOneShot(FMODDictionary.Water); }
void FMODAudioManager::PlayDrop(int Index) { PlayOneShot(FMODDictionary.Drop, {{kIndex, static_cast<float>(Index)}}); }
void FMODAudioManager::PlaySpong() { PlayOneShot(FMODDictionary.Spong); }
void FMODAudioManager::PlayColorBoom() { PlayOneShot(FMODDictionary.ColorBoom); }
void FMODAudioManager::PlayColorBoomPop() { PlayOneShot(FMODDictionary.ColorBoomPop); }

// This class arms no delayed reset for the selection ramp, so a run lasts until this is called.
void FMODAudioManager::ResetSelectionPitch() { SelectionPitch = SELECTION_INITIAL_PITCH; }
void FMODAudioManager::ResetBreakPitch() { BreakPitch = BREAK_INITIAL_PITCH; }
void FMODAudioManager::ResetGemPitch() { GemPitch = GEM_INITIAL_PITCH; }
// Has to match the field's initial value, or the first run would start at another pitch than later
// ones.
void FMODAudioManager::BillPitchReset() { BillPitch = 0.8f; }

// --- music ---

void FMODAudioManager::PlayMusic(const std::string& event, bool menu) {
  // The old track is stopped while its handle is still held; after the assignment nothing here
  // could stop it any more.
  BackgroundEventInstance.stop(false);
  BackgroundEventInstance = engine::AudioEvents::CreateInstance(event);
  IsMenuBackgroundPlaying = menu;
  BackgroundEventInstance.start();
  // Released at once: freed when it ends or is stopped. The event's own volume is not used.
  BackgroundEventInstance.release();
  // The new instance knows nothing of the music setting until this call.
  UpdateBackgroundEvent();
}

void FMODAudioManager::PlayBackgroundEventLegacy() {
  // Lets the track run on without a restart when it is asked for again.
  if (IsMenuBackgroundPlaying) return;
  PlayMusic(FMODDictionary.BackgroundEventLegacy, true);
}

// Has no such check, so each call starts the track afresh; passing false lets the menu music start
// again later.
void FMODAudioManager::PlayInGameBackgroundEvent() { PlayMusic(FMODDictionary.InGameBackgroundEvent, false); }

void FMODAudioManager::UpdateInGameBackgroundEvent(int BallCount) {
  // Acts on the kept instance, so the count has to be sent again after a new track starts.
  BackgroundEventInstance.setParameterByName(kLinkNumber, static_cast<float>(BallCount));
}

void FMODAudioManager::StopInGameBackgroundEvent() {
  BackgroundEventInstance.stop(false);
  // With the music stopped the menu music is no longer current, so the menu can start it again.
  IsMenuBackgroundPlaying = false;
}

void FMODAudioManager::UpdateBackgroundEvent() {
  // Sets an absolute level instead of scaling the current one, so repeated calls do not add up:
  // the default gives 4 x 1 = 4 on Android and 1 elsewhere. A changed music setting is heard only
  // after this runs, by a direct call or with the next track.
  BackgroundEventInstance.setVolume(VolumeMultiplier * GetMusicVolume());
}
