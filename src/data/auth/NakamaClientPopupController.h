#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/NakamaTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ConfirmationPopup;
class SingleButtonPopup;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The account canvas: a busy screen, a message, a yes/no question (with a delete-account
// button), the restart notice and the dialog that chooses between two accounts.
class NakamaClientPopupController : public engine::Component {
 public:
  static constexpr const char* kCanvasName = "NakamaClientPopupCanvas";

  engine::Ref<engine::GameObject> _loadingScreen;
  engine::Ref<SingleButtonPopup> _singleButtonPopup;
  engine::Ref<ConfirmationPopup> _confirmationPopup;
  engine::Ref<engine::GameObject> _restartGamePopup;
  engine::Ref<engine::GameObject> _deleteAccount;
  engine::Ref<engine::GameObject> _mergePopup;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> currentCoinText;
  engine::Ref<engine::Text> otherLevelText;
  engine::Ref<engine::Text> otherCoinText;
  std::function<void(AccountMergeOption)> selectionCallback;
  std::function<void()> DeleteCallback;

  // The canvas "NakamaClientPopupCanvas" with every pop-up hidden, as a child of parent.
  static NakamaClientPopupController* Create(engine::GameObject* parent);

  void ShowLoading(bool state);
  void ShowSingleButtonPopup(const std::string& title, const std::string& text);
  void ShowConfirmationPopup(const std::string& title, const std::string& text, std::function<void(bool)> action,
                             bool addDelete, std::function<void()> actionDelete);
  // The delete button's action.
  void DeleteAccoutAndLogOut();
  // The callback is not used: the notice's only button quits the game.
  void ShowRestartPopup(std::function<void()> callback);
  // Both accounts' "Level N" and coins: this device's records and the other account's stored
  // "GameData" and "EconomyData" objects (a figure the objects lack shows the template's text).
  void ShowAccountMergePopup(const std::vector<NakamaStorageObject>& otherStorage,
                             std::function<void(AccountMergeOption)> callback);
  void KeepCurrent();
  void KeepOther();
  void GameReset();

  // The text a figure shows when its record is missing.
  static constexpr const char* kUnknownLevel = "Level -";
  static constexpr const char* kUnknownCoins = "-";

 protected:
  void Start() override;

 private:
  void Choose(AccountMergeOption option);
  static void BuildMergePopup(engine::GameObject* canvas, NakamaClientPopupController* controller);
  static void BuildRestartPopup(engine::GameObject* canvas, NakamaClientPopupController* controller);
};
