#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class PreGamePopup;

// The pre-level pop-up's content: the level's variant (drawing, normal, hard, super hard) with
// its multiplier tags, the three pre-game boosters (rocket, bomb, colour clear) with their
// stocks, selection, locks, unlimited countdowns and purchase for coins, and the play button.
// The selection is kept in "PGB_Value_Sel_" + i until the next level start spends it.
class PreGameSelecter : public engine::Component {
 public:
  static constexpr const char* kGiven = "PGB_Value_Give";
  static constexpr const char* kSelected = "PGB_Value_Sel_";
  static constexpr const char* kEffect = "PGB_Value_Effect";
  static constexpr int kBoosters = 3;
  static constexpr int kGift = 3;
  static constexpr int kPackCount = 3;
  static constexpr int kPackPrice = 1000;
  static constexpr double kArrivalWait = 0.4, kRedrawAfterArrival = 0.3;

  engine::Ref<PreGamePopup> popupMan;
  engine::Ref<engine::GameObject> Draw_Poupup, Normal_Poupup, Hard_Poupup, S_Hard_Poupup, Selected_Poupup;
  engine::Ref<engine::GameObject> Hard_Container, S_Hard_Container, BoostersCont, GoalsCont;
  std::vector<engine::Ref<engine::Text>> levelTexts, playText, Boosters_StartText, Blubble_TagText;
  engine::Ref<engine::Text> Hard_xTagText, SHard_xTagText, Blubble_info;
  std::array<engine::Ref<engine::GameObject>, kBoosters> Boosters, BoostersLocked, Boosters_inf, buyBoosters;
  std::array<engine::Ref<engine::Text>, kBoosters> Boosters_inf_text;
  std::string BoostersSelected = "BoosterSelectedGreenPanel";
  std::string BoostersNotSelected = "BoosterWhitePanel";
  engine::Ref<engine::GameObject> conf;
  engine::Ref<engine::GameObject> tagDuble, tagDuble2;
  // The events a win of the level feeds, shown in the info bubble while each runs.
  engine::Ref<engine::GameObject> Blubble_Green, Blubble_Rocket, Blubble_Blitz, Blubble_Collector, Blubble_Trophy,
      Blubble_GoGold, Blubble_Treasure;
  bool bubbleActive = false;

  static bool IsSelected(int i);
  static void SetSelected(int i, bool selected);
  static int Stock(int i);
  static void AddStock(int i, int count);
  static int UnlimitedSeconds(int i);

  void InitPopup(PreGamePopup* Man);
  void BoostersUpdate();
  void BoosterClicked(int v);
  void OpenBuyBoosters(int v);
  void ExitBuyBooster(int v);
  void BuyBooster(int v);
  void PlayButton();
  void ExitPoup();
  void OpenTagBubble();

 private:
  static bool InLevelScene();
  static bool LevelDisablesBoosters();
  void Effect(int i, int count);
  void ShowTags(engine::GameObject* container, engine::Text* tag, int multiplier, bool doubled, bool superHard);
  engine::GameObject* Child(int i, const char* name) const;
};
