#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class SkipItButton;
namespace Game::Scripts::Data {
struct PendingPurchase;
}

// The menu's piggy bank: a coin store that fills while the player plays and is emptied into
// the coin balance when it is broken, by one of three store products or by a video. It keeps
// the balance and capacity, shows its button on the menu's left side, queues its pop-ups in
// the menu queue, runs the progress and break panels and pays out.
class PiggyBankManager : public SingletonMB<PiggyBankManager> {
 public:
  static constexpr const char* kIsPiggyBankActive = "IsPiggyBankActive";
  static constexpr const char* kIsNotFirstPiggyBank = "IsNotFirstPiggyBank";
  static constexpr const char* kPiggyBankExcessCoins = "PiggyBankExcessCoins";
  static constexpr const char* kPiggyBankRVPopupLevel = "PiggyBankRVPopupLevel";
  static constexpr const char* kPiggyBankFullPopupLevel = "PiggyBankFullPopupLevel";
  static constexpr const char* kVideoPlacement = "AddPiggyBankRVCoins";
  static constexpr int PIGGY_BANK_POPUPS_COOLDOWN = 5;
  static constexpr float PROGRESS_PANEL_SIZE = 1180;
  static constexpr float PROGRESS_PANEL_SIZE_EXTENDED = 1280;
  static constexpr double kLayoutDelay = 0.1;
  static constexpr double kUnlockAfterClaim = 2.75;
  static constexpr int kCountUpSteps = 20;
  static constexpr double kCountUpStep = 0.1;
  static constexpr int kClaimCoinsFlying = 25;
  // Names of the widgets (tests and the window find them by these).
  static constexpr const char* kIndicator = "PiggyBankIndicator";
  static constexpr const char* kUnlockPanel = "PiggyUnlockPanel";
  static constexpr const char* kProgressPanel = "PiggyProgressPanel";
  static constexpr const char* kBreakPanel = "PiggyBreakPanel";

  bool IsPiggyBankActive = false;
  bool IsNotFirstPiggyBank = false;
  int PiggyBankCoins = 0;
  int PiggyBankExcessCoins = 0;
  int PiggyBankRVPopupLevel = 0;
  int PiggyBankFullPopupLevel = 0;
  int BroughtPiggyBanks = 0;
  int PiggyBankBreakableCapacity = 0;
  int PiggyBankMaximumCapacity = 0;
  bool IsRVPanel = false;
  bool AddedToMenuSequence = false;
  engine::Color DescriptionHighlightColor{1.0f, 0.80f, 0.20f, 1};
  std::string PiggyBankProductID_0 = "com.pemberlin.orbilune.piggybank";
  std::string PiggyBankProductID_1 = "com.pemberlin.orbilune.piggybank2";
  std::string PiggyBankProductID_2 = "com.pemberlin.orbilune.piggybank3";

  // --- widgets (built by Build) ---
  engine::Ref<engine::GameObject> Indicator, IndicatorGlow, IndicatorIcon, IndicatorFullIcon, IndicatorCoinIcon,
      IndicatorFullLabel;
  engine::Ref<engine::Image> IndicatorButtonImage;
  engine::Ref<engine::Text> IndicatorCount;
  engine::Ref<engine::GameObject> UnlockPanel, UnlockStartButton, ProgressCloseButton;
  engine::Ref<engine::Text> UnlockText;
  engine::Ref<engine::GameObject> ProgressPanel, ProgressBody, ProgressPiggyBank, FullPiggyBank, ExtraCapacity;
  engine::Ref<engine::Text> DescriptionText, ProgressCount, FullCapacityText, ExtraCapacityText;
  engine::Ref<engine::GameObject> BreakButtonParent, BreakButtonOptimizedParent, ButtonRVParent;
  std::vector<engine::Ref<engine::Image>> BreakButtons;
  std::vector<engine::Ref<engine::Text>> BreakButtonTexts, BreakPriceTexts, RVButtonTexts;
  // Under a greyed break button: the coins the bank still needs before it can be broken.
  engine::Ref<engine::Text> BreakReasonText;
  std::vector<engine::Ref<engine::GameObject>> RVButtons;
  engine::Ref<engine::GameObject> BreakPanel, RewardGroup, OpenButton, TapHint, ClaimButton, BankGlow, GlowingImage;
  engine::Ref<engine::Text> RewardText;
  engine::Ref<engine::GameObject> Confetti;

  // The bank's widgets under the menu canvas, with the manager on its own object.
  static PiggyBankManager* Build(engine::GameObject* canvas);
  // Capacity of the bank after `banksBought` banks (the same rule in every scene).
  static int CapacityFor(int banksBought);

  void UpdatePiggyBankCoins(int DeltaCoins);
  void UpdatePiggyBankIndicator();
  void StartPiggyBank();
  void ShowUnlockPanel() { ToggleUnlockPanel(true); }
  void ToggleUnlockPanel(bool IsActive, double Delay = 0);
  void ShowProgressPanel() { ToggleProgressPanel(true); }
  void ToggleProgressPanel(bool IsActive);
  void UpdateProgressPanel();
  void OnBreakButtonClicked();
  void OnRVButtonClicked(SkipItButton* skipItButton = nullptr);
  void AddPiggyBankRVCoins(bool IsCompleted);
  void BreakPiggyBankWithRV(bool IsCompleted);
  void OnBreakWithRVClicked(SkipItButton* skipItButton = nullptr);
  void BreakPiggyBank();
  void ToggleBreakPanel(bool IsActive);
  // The payout, each step saved: what it pays and which bank it empties are noted in the ledger,
  // the bank is emptied, then the coins are credited together with the note's removal. A kill
  // between two steps is finished by the next menu: paid once, the bank empty.
  void TrackPiggyBank(const std::string& IAPLocalCurrency, float UnitCost, bool IsRewardedVideo);
  // Pays out every break the ledger keeps (a bank bought, a payout a kill cut short); the store
  // calls it once a bank is bought. Returns how many.
  int ClaimKeptBreaks();
  void TrackPiggyBankSagaButtonPressedEvent();
  // The kept grant of a video break (a purchase's is its product id).
  static constexpr const char* kVideoBreak = "RV";

  bool IsFull() const { return PiggyBankCoins >= PiggyBankMaximumCapacity; }
  // The button a player presses next to get past the bank's open pop-up (the unlock panel's
  // start, the progress panel's close, the break panel's bank or claim); null when none shows.
  engine::GameObject* NextPopupButton() const;
  // The break product for the banks bought so far.
  std::string BreakProduct() const;

 protected:
  void Start() override;
  void OnDestroySpecific() override;

 private:
  // The parts of the screen Build puts together.
  static void BuildIndicator(PiggyBankManager* piggy, engine::GameObject* holder);
  static void BuildUnlockPanel(PiggyBankManager* piggy, engine::GameObject* holder);
  static void BuildProgressPanel(PiggyBankManager* piggy, engine::GameObject* holder);
  static void BuildBreakPanel(PiggyBankManager* piggy, engine::GameObject* holder);
  void PlaceAndQueue();
  void PayOut(Game::Scripts::Data::PendingPurchase kept, const std::string& IAPLocalCurrency, float UnitCost);
  void ShowGroup(engine::GameObject* shown);
  std::string Highlight(int value) const;
  std::string InstanceId() const;
  int lastPayout_ = 0;
  bool ownsRewardSink_ = false;
  int shownCount_ = 0;  // the count-up of a video's coins
};
