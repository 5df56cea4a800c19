/*
 * Holds the event path for each sound as a plain string field with a built-in default.
 * FMODAudioManager keeps one such struct and reads a field when it plays the sound, so a changed
 * path takes effect with the next play. Entries lists the same fields as pairs of name and
 * pointer, for code that goes through them without naming each one. A new field has to be added in
 * both places, since nothing ties the table to the declarations.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The sound catalogue references: one event path per sound of the game. The paths are those of
// the catalogue asset "Sounds/catalog.json"; a scene may point any of them at another event.
struct FMODDictionary {
  // Played at a point in space with the ball count as link_number, like the burst sound below; an
  // event put in its place needs that parameter to react to the count.
  std::string LinkEvent = "event:/SFX/Link";
  std::string BurstEvent = "event:/SFX/Burst";
  std::string BoosterButtonClickEvent = "event:/SFX/BoosterButtonClick";
  std::string RocketPlacementEvent = "event:/SFX/RocketPlacement";
  std::string RocketPopEvent = "event:/SFX/RocketPop";
  std::string RocketFeverEvent = "event:/SFX/RocketFever";
  std::string BombPlacementEvent = "event:/SFX/BombPlacement";
  std::string BombPopEvent = "event:/SFX/BombPop";
  // Separate from SwapEventLegacy, which has its own path and play method.
  std::string SwapEvent = "event:/SFX/Swap";
  std::string WinEvent = "event:/SFX/Win";
  std::string StarCollectEvent = "event:/SFX/StarCollect";
  std::string LeaderboardScrollEvent = "event:/SFX/LeaderboardScroll";
  std::string LeaderboardScrollStopEvent = "event:/SFX/LeaderboardScrollStop";
  std::string LeaderboardStarEvent = "event:/SFX/LeaderboardStar";
  // Music, not an effect: it runs in the manager's kept instance, follows the music volume setting
  // and takes the ball count as link_number while it plays.
  std::string InGameBackgroundEvent = "event:/Music/InGame";
  std::string QuestNotificationEvent = "event:/SFX/QuestNotification";
  std::string GlassShatteringEvent = "event:/SFX/GlassShattering";
  std::string RoomChangeTextureEvent = "event:/SFX/RoomChangeTexture";
  std::string RoomPlaceObjectEvent = "event:/SFX/RoomPlaceObject";
  std::string WheelStopEvent = "event:/SFX/WheelStop";
  // Receives MunchIndex, picked at random for each play.
  std::string MunchEvent = "event:/SFX/Munch";
  std::string FuseEvent = "event:/SFX/Fuse";
  std::string SwitchToggleEvent = "event:/SFX/SwitchToggle";
  std::string SwitchBreakEvent = "event:/SFX/SwitchBreak";
  std::string HPBallEatEvent = "event:/SFX/HPBallEat";
  std::string SheepEvent = "event:/SFX/Sheep";
  // Receives the caller's index as GrassIndex.
  std::string GrassEvent = "event:/SFX/Grass";
  // The pitch comes from the caller with each play; the same holds for the bread, honey, jam, log
  // and fossil sounds.
  std::string CoinDropEvent = "event:/SFX/CoinDrop";
  std::string PowerupEvent = "event:/SFX/Powerup";
  std::string BalloonEvent = "event:/SFX/Balloon";
  // The manager hands the running instance of this effect back to the caller.
  std::string OwlFlightEvent = "event:/SFX/OwlFlight";
  std::string BullAlertEvent = "event:/SFX/BullAlert";
  std::string BullChargeEvent = "event:/SFX/BullCharge";
  std::string FloatingRewardEvent = "event:/SFX/FloatingReward";
  std::string SaleItemUnlockEvent = "event:/SFX/SaleItemUnlock";
  std::string BreadEvent = "event:/SFX/Bread";
  std::string ChickEvent = "event:/SFX/Chick";
  std::string HoneySquelchEvent = "event:/SFX/HoneySquelch";
  std::string OvenBreakEvent = "event:/SFX/OvenBreak";
  std::string JamEvent = "event:/SFX/Jam";
  std::string LogEvent = "event:/SFX/Log";
  std::string FossilEvent = "event:/SFX/Fossil";
  // Select and deselect share one pitch ramp, which the first moves up by 0.1 and the second down
  // by 0.1, so replacements for the two should sound right together between 0.5 and 2.0.
  std::string SelectEventLegacy = "event:/Legacy/Select";
  std::string DeselectEventLegacy = "event:/Legacy/Deselect";
  // Ball breaks and gems each have a ramp of their own that rises by 0.1 per sound and restarts
  // 0.2 s after the last one.
  std::string BallBreakEventLegacy = "event:/Legacy/BallBreak";
  std::string GemEventLegacy = "event:/Legacy/Gem";
  std::string BoxBreakEventLegacy = "event:/Legacy/BoxBreak";
  std::string DropEventLegacy = "event:/Legacy/Drop";
  std::string SwapEventLegacy = "event:/Legacy/Swap";
  std::string CoinEventLegacy = "event:/Legacy/Coin";
  std::string ClaimEventLegacy = "event:/Legacy/Claim";
  std::string ScrollEventLegacy = "event:/Legacy/Scroll";
  std::string LevelCompleteEventLegacy = "event:/Legacy/LevelComplete";
  std::string PiggyBankEventLegacy = "event:/Legacy/PiggyBank";
  std::string PiggyCoinEventLegacy = "event:/Legacy/PiggyCoin";
  std::string FortuneWheelEventLegacy = "event:/Legacy/FortuneWheel";
  // The menu music. Its path lies under Music, beside the in-game track and not with the other
  // Legacy fields, and it plays through the same kept instance, so one track replaces the other.
  std::string BackgroundEventLegacy = "event:/Music/Menu";
  // Receives an Index parameter from the caller, as do Jump, Gift, Bill, Click and Drop below.
  std::string CollectItem = "event:/SFX/CollectItem";
  std::string LoadingFill = "event:/SFX/LoadingFill";
  std::string Jump = "event:/SFX/Jump";
  std::string Gift = "event:/SFX/Gift";
  // Has a pitch ramp besides its Index, which goes back to 0.8 after 1 s without a bill.
  std::string Bill = "event:/SFX/Bill";
  std::string Click = "event:/SFX/Click";
  std::string Ice = "event:/SFX/Ice";
  std::string Water = "event:/SFX/Water";
  // Not the same sound as DropEventLegacy: this one takes an Index, the other is played without
  // parameters.
  std::string Drop = "event:/SFX/Drop";
  std::string Spong = "event:/SFX/Spong";
  std::string ColorBoom = "event:/SFX/ColorBoom";
  std::string ColorBoomPop = "event:/SFX/ColorBoomPop";

  // Every reference by field name, in declaration order.
  std::vector<std::pair<std::string_view, const std::string*>> Entries() const {
    // Each pointer leads to a field of this very object, so a path changed later is seen through
    // it, but the pointers must not be used after the struct is gone. A copied struct needs a list
    // of its own, as the old one still points into the source. The names are string literals and
    // stay valid for the whole run. They are typed by hand, so renaming a field means changing its
    // text here too.
    return {
        {"LinkEvent", &LinkEvent},
        {"BurstEvent", &BurstEvent},
        {"BoosterButtonClickEvent", &BoosterButtonClickEvent},
        {"RocketPlacementEvent", &RocketPlacementEvent},
        {"RocketPopEvent", &RocketPopEvent},
        {"RocketFeverEvent", &RocketFeverEvent},
        {"BombPlacementEvent", &BombPlacementEvent},
        {"BombPopEvent", &BombPopEvent},
        {"SwapEvent", &SwapEvent},
        {"WinEvent", &WinEvent},
        {"StarCollectEvent", &StarCollectEvent},
        {"LeaderboardScrollEvent", &LeaderboardScrollEvent},
        {"LeaderboardScrollStopEvent", &LeaderboardScrollStopEvent},
        {"LeaderboardStarEvent", &LeaderboardStarEvent},
        {"InGameBackgroundEvent", &InGameBackgroundEvent},
        {"QuestNotificationEvent", &QuestNotificationEvent},
        {"GlassShatteringEvent", &GlassShatteringEvent},
        {"RoomChangeTextureEvent", &RoomChangeTextureEvent},
        {"RoomPlaceObjectEvent", &RoomPlaceObjectEvent},
        {"WheelStopEvent", &WheelStopEvent},
        {"MunchEvent", &MunchEvent},
        {"FuseEvent", &FuseEvent},
        {"SwitchToggleEvent", &SwitchToggleEvent},
        {"SwitchBreakEvent", &SwitchBreakEvent},
        {"HPBallEatEvent", &HPBallEatEvent},
        {"SheepEvent", &SheepEvent},
        {"GrassEvent", &GrassEvent},
        {"CoinDropEvent", &CoinDropEvent},
        {"PowerupEvent", &PowerupEvent},
        {"BalloonEvent", &BalloonEvent},
        {"OwlFlightEvent", &OwlFlightEvent},
        {"BullAlertEvent", &BullAlertEvent},
        {"BullChargeEvent", &BullChargeEvent},
        {"FloatingRewardEvent", &FloatingRewardEvent},
        {"SaleItemUnlockEvent", &SaleItemUnlockEvent},
        {"BreadEvent", &BreadEvent},
        {"ChickEvent", &ChickEvent},
        {"HoneySquelchEvent", &HoneySquelchEvent},
        {"OvenBreakEvent", &OvenBreakEvent},
        {"JamEvent", &JamEvent},
        {"LogEvent", &LogEvent},
        {"FossilEvent", &FossilEvent},
        {"SelectEventLegacy", &SelectEventLegacy},
        {"DeselectEventLegacy", &DeselectEventLegacy},
        {"BallBreakEventLegacy", &BallBreakEventLegacy},
        {"GemEventLegacy", &GemEventLegacy},
        {"BoxBreakEventLegacy", &BoxBreakEventLegacy},
        {"DropEventLegacy", &DropEventLegacy},
        {"SwapEventLegacy", &SwapEventLegacy},
        {"CoinEventLegacy", &CoinEventLegacy},
        {"ClaimEventLegacy", &ClaimEventLegacy},
        {"ScrollEventLegacy", &ScrollEventLegacy},
        {"LevelCompleteEventLegacy", &LevelCompleteEventLegacy},
        {"PiggyBankEventLegacy", &PiggyBankEventLegacy},
        {"PiggyCoinEventLegacy", &PiggyCoinEventLegacy},
        {"FortuneWheelEventLegacy", &FortuneWheelEventLegacy},
        {"BackgroundEventLegacy", &BackgroundEventLegacy},
        {"CollectItem", &CollectItem},
        {"LoadingFill", &LoadingFill},
        {"Jump", &Jump},
        {"Gift", &Gift},
        {"Bill", &Bill},
        {"Click", &Click},
        {"Ice", &Ice},
        {"Water", &Water},
        {"Drop", &Drop},
        {"Spong", &Spong},
        {"ColorBoom", &ColorBoom},
        {"ColorBoomPop", &ColorBoomPop},
    };
  }
};
