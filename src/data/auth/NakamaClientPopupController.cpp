/*
 * Builds the account canvas in code and switches its pop-ups on and off. Create makes the canvas,
 * puts the controller on it and builds the pop-ups as children, keeping references in the
 * controller's fields. A later Show call fills in texts, stores the caller's callback where there
 * is one and activates the object. The buttons lead back into the controller, which passes the
 * answer to the stored callback. There is one slot for the merge choice and one for the delete
 * action, so each new dialog replaces the callback of the one before.
 */
#include "data/auth/NakamaClientPopupController.h"

#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/RecordJson.h"
#include "data/auth/AccountWidgets.h"
#include "data/auth/ConfirmationPopup.h"
#include "data/auth/SingleButtonPopup.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Text.h"

using Game::Scripts::Data::EconomyData;
using Game::Scripts::Data::GameData;
using Game::Scripts::Data::RecordJson;

namespace {

// Black at 60 percent opacity: the menus behind a pop-up stay visible but dimmed.
const engine::Color kBlocker{0, 0, 0, 0.6f};
const engine::Color kPanel{0.95f, 0.95f, 0.97f, 1};

// The record in the stored text, or a fresh default when the text parses to nothing.
template <class T>
T ParseOrDefault(const std::string& text) {
  // Text that cannot be read shows the default figures of T, not the "unknown" text; that one is
  // kept for a record that is absent altogether.
  return RecordJson::Read<T>(text).value_or(T{});
}

}  // namespace

// The controller is added before any pop-up is built, because the builders write into its fields.
// Only the children are hidden; the canvas itself stays active.
NakamaClientPopupController* NakamaClientPopupController::Create(engine::GameObject* parent) {
  engine::GameObject* canvas = engine::GameObject::Create(kCanvasName, parent);
  auto* ui = canvas->AddComponent<engine::Canvas>();
  // Portrait layout: the sizes and positions below are chosen for this resolution.
  ui->SetReferenceResolution({1080, 1920});
  ui->SetSortingOrder(1000);  // over every menu
  auto* controller = canvas->AddComponent<NakamaClientPopupController>();

  engine::GameObject* loading = AccountWidgets::Panel("LoadingScreen", canvas, {}, kBlocker, true);
  AccountWidgets::Label("Text", loading, "Loading...", {0, 0});
  loading->SetActive(false);
  controller->_loadingScreen = loading;

  controller->_singleButtonPopup = SingleButtonPopup::Create(canvas);
  ConfirmationPopup* confirmation = ConfirmationPopup::Create(canvas);
  controller->_confirmationPopup = confirmation;
  // The click handlers hold a Ref and test it before use, so a press does nothing once the
  // controller is gone.
  engine::Ref<NakamaClientPopupController> self = controller;
  // This button is a child of the confirmation's panel, so it appears and disappears with that
  // pop-up and needs the pop-up's frame to exist first.
  engine::Button* deleteButton = AccountWidgets::LabelledButton(
      "DeleteAccount", confirmation->_panel.Get(), "Delete account", {0, -100},
      [self] {
        if (self) self->DeleteAccoutAndLogOut();
      },
      {600, 120});
  // The object is kept, not the button, since ShowConfirmationPopup switches it on or off for each
  // question.
  controller->_deleteAccount = deleteButton->gameObject();
  BuildRestartPopup(canvas, controller);
  BuildMergePopup(canvas, controller);
  return controller;
}

// The notice has no close button and nothing in this class hides it again, so once it is shown the
// player can only quit.
void NakamaClientPopupController::BuildRestartPopup(engine::GameObject* canvas, NakamaClientPopupController* controller) {
  engine::GameObject* root = AccountWidgets::Panel("RestartGamePopup", canvas, {}, kBlocker, true);
  engine::GameObject* panel = AccountWidgets::Panel("Panel", root, {900, 600}, kPanel);
  AccountWidgets::Label("Title", panel, "Restart", {0, 200}, {800, 120}, 60);
  AccountWidgets::Label("Text", panel, "Restart the game to play on with the account you kept.", {0, 40},
                        {800, 200});
  engine::Ref<NakamaClientPopupController> self = controller;
  AccountWidgets::LabelledButton("RestartButton", panel, "Restart", {0, -190}, [self] {
    if (self) self->GameReset();
  });
  root->SetActive(false);
  controller->_restartGamePopup = root;
}

// Two columns share the panel: this device at x -250, the other account at x 250. Each label is
// 450 wide and the centres are 500 apart, which leaves a gap of 50. There is no close button, so
// the dialog goes away only through a choice.
void NakamaClientPopupController::BuildMergePopup(engine::GameObject* canvas, NakamaClientPopupController* controller) {
  engine::GameObject* root = AccountWidgets::Panel("MergePopup", canvas, {}, kBlocker, true);
  engine::GameObject* panel = AccountWidgets::Panel("Panel", root, {1000, 900}, kPanel);
  AccountWidgets::Label("Title", panel, "Choose the progress to keep", {0, 360}, {900, 120}, 56);
  AccountWidgets::Label("CurrentTitle", panel, "This device", {-250, 220}, {450, 100});
  // The four figures start with the unknown texts and are kept by reference, because
  // ShowAccountMergePopup rewrites them for each dialog.
  controller->currentLevelText = AccountWidgets::Label("CurrentLevelText", panel, kUnknownLevel, {-250, 100}, {450, 100});
  controller->currentCoinText = AccountWidgets::Label("CurrentCoinText", panel, kUnknownCoins, {-250, 0}, {450, 100});
  AccountWidgets::Label("OtherTitle", panel, "Other account", {250, 220}, {450, 100});
  controller->otherLevelText = AccountWidgets::Label("OtherLevelText", panel, kUnknownLevel, {250, 100}, {450, 100});
  controller->otherCoinText = AccountWidgets::Label("OtherCoinText", panel, kUnknownCoins, {250, 0}, {450, 100});
  engine::Ref<NakamaClientPopupController> self = controller;
  AccountWidgets::LabelledButton("KeepCurrentButton", panel, "Keep this", {-250, -250}, [self] {
    if (self) self->KeepCurrent();
  });
  AccountWidgets::LabelledButton("KeepOtherButton", panel, "Keep other", {250, -250}, [self] {
    if (self) self->KeepOther();
  });
  root->SetActive(false);
  controller->_mergePopup = root;
}

// Hides the loading screen and the two pop-ups that have their own class; the restart and merge
// pop-ups were already hidden by their builders. One of these three shown before Start runs is
// hidden again by it.
void NakamaClientPopupController::Start() {
  ShowLoading(false);
  if (_singleButtonPopup) _singleButtonPopup->Hide();
  if (_confirmationPopup) _confirmationPopup->Hide();
}

void NakamaClientPopupController::ShowLoading(bool state) {
  if (_loadingScreen) _loadingScreen->SetActive(state);
}

// The empty action is deliberate: SingleButtonPopup ignores it.
void NakamaClientPopupController::ShowSingleButtonPopup(const std::string& title, const std::string& text) {
  if (_singleButtonPopup) _singleButtonPopup->ShowPopup(title, text, {});
}

// The delete button and its callback are set on every call, even to hidden and empty, because the
// pop-up is shared: otherwise a question without deletion would inherit the button and action of
// an earlier one.
void NakamaClientPopupController::ShowConfirmationPopup(const std::string& title, const std::string& text,
                                                        std::function<void(bool)> action, bool addDelete,
                                                        std::function<void()> actionDelete) {
  if (_confirmationPopup) _confirmationPopup->ShowPopup(title, text, std::move(action));
  if (_deleteAccount) _deleteAccount->SetActive(addDelete);
  DeleteCallback = std::move(actionDelete);
}

// Does nothing when the last question brought no delete action.
void NakamaClientPopupController::DeleteAccoutAndLogOut() {
  if (DeleteCallback) DeleteCallback();
}

void NakamaClientPopupController::ShowRestartPopup(std::function<void()>) {
  if (_restartGamePopup) _restartGamePopup->SetActive(true);
}

// Fills both columns and stores the callback, which Choose calls with the player's answer. This
// device's figures come from the records in memory, the other account's from the stored objects
// passed in.
void NakamaClientPopupController::ShowAccountMergePopup(const std::vector<NakamaStorageObject>& otherStorage,
                                                        std::function<void(AccountMergeOption)> callback) {
  if (_mergePopup) _mergePopup->SetActive(true);
  const GameData* game = DataManager::Get<GameData>();
  const EconomyData* economy = DataManager::Get<EconomyData>();
  // A missing record gives the unknown text, while a record with Level 12 gives "Level 12".
  if (currentLevelText) currentLevelText->SetText(game ? "Level " + std::to_string(game->Level) : kUnknownLevel);
  if (currentCoinText) currentCoinText->SetText(economy ? std::to_string(economy->Coins) : kUnknownCoins);
  // Figures of an earlier dialog must not stay: a missing object shows the template's text.
  if (otherLevelText) otherLevelText->SetText(kUnknownLevel);
  if (otherCoinText) otherCoinText->SetText(kUnknownCoins);
  // Objects are matched by key and those with other keys are skipped; if a key occurs twice, the
  // later object wins. A "GameData" object whose Level is 57 shows "Level 57", and one that cannot
  // be parsed shows the default Level of GameData.
  for (const NakamaStorageObject& object : otherStorage) {
    if (object.key == GameData::kTypeName && otherLevelText) {
      otherLevelText->SetText("Level " + std::to_string(ParseOrDefault<GameData>(object.value).Level));
    } else if (object.key == EconomyData::kTypeName && otherCoinText) {
      otherCoinText->SetText(std::to_string(ParseOrDefault<EconomyData>(object.value).Coins));
    }
  }
  selectionCallback = std::move(callback);
}

// Both choices end here. The dialog is hidden and the slot emptied before the receiver runs, so a
// receiver that opens another merge dialog does not have its new pop-up hidden or its new callback
// erased.
void NakamaClientPopupController::Choose(AccountMergeOption option) {
  if (_mergePopup) _mergePopup->SetActive(false);
  // One answer per dialog: a second press finds no receiver.
  std::function<void(AccountMergeOption)> receiver = std::move(selectionCallback);
  // Needed after the move: a moved-from std::function is valid but not guaranteed to be empty.
  selectionCallback = nullptr;
  if (receiver) receiver(option);
}

void NakamaClientPopupController::KeepCurrent() { Choose(AccountMergeOption::KeepCurrent); }

void NakamaClientPopupController::KeepOther() { Choose(AccountMergeOption::KeepOther); }

// Ends the application without starting it again; the player has to reopen the game.
void NakamaClientPopupController::GameReset() { engine::Application::Quit(); }
