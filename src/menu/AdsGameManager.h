#pragma once

#include <optional>
#include <string>

#include "data/PendingGrantData.h"
#include "engine/core/Callback.h"

class SkipItButton;
namespace Game::Scripts::Data {
class GameData;
}

// The game's two ways of asking for advertising. A rewarded video answers its callback once:
// true when the reward is earned (after a video, or 1 s after a skip-it ticket stood in for
// it), the SDK's result after a video, and never when no video was available (the player sees
// "No_Video_Ads" instead). Callers grant only on true. The callbacks are the engine's
// owner-bound callbacks: a caller gone before the answer gets none.
//
// A ticket is spent with the answer, not with the request, so that the ticket and what it pays
// for are one step: a caller that writes its grant to the grant journal takes the ticket's
// spend into the same entry (TakeTicket, while its answer runs); a caller whose offer is over
// by then keeps the player's ticket (KeepTicket); for any other caller the ticket is spent right
// after its answer. A caller gone before the answer costs no ticket.
class AdsGameManager {
 public:
  static constexpr const char* kShowSkipItOffer = "ShowSkipItOffer";
  static constexpr const char* kShowSkipItOfferCoolDown = "ShowSkipItOfferCoolDown";
  static constexpr int kSkipItOfferCoolDownLevels = 12;
  static constexpr double kTicketAnswerDelay = 1.0;

  // Returns whether an answer is on its way (false: no video could be asked for).
  static bool ShowRewardedVideo(engine::Callback<bool> onComplete, const std::string& rewardedType,
                                SkipItButton* skipItButton = nullptr);
  static void ShowInterstitial(engine::Callback<> onComplete = {});

  // While a ticket's answer runs: the journal line that spends it, for the caller's entry (the
  // caller then credits it with its grant). Empty outside a ticket's answer.
  static std::optional<Game::Scripts::Data::PendingGrantLine> TakeTicket();
  // While a ticket's answer runs: the caller grants nothing, the ticket stays unspent.
  static void KeepTicket();
  // What spending tickets does besides lowering the count (called by the ticket's sink): never
  // below 0, the offer raised at 0, the count reported.
  static void TicketsSpent(Game::Scripts::Data::GameData& game);

 private:
  static void AnswerWithTicket(const engine::Callback<bool>& onComplete, const std::string& rewardedType);

  static inline bool ticketInHand_ = false;
};
