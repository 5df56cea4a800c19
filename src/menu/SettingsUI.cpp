/*
 * Runs the settings panel: reads the stored preferences into the widgets when it is enabled, and
 * writes each change back at once. Switches flip a preference of 0 or 1, then redraw themselves
 * and tell the board, hint or skin code that is present. A new language is stored and the menu
 * scene loaded again, while a used colour-blind switch leads to a reload on closing. Delayed work
 * is scheduled with this component as owner and cancelled when it is disabled. Answers from
 * outside services hold a Ref and check it, since they may come after the panel has gone.
 */
#include "menu/SettingsUI.h"

#include <algorithm>
#include <cctype>

#include "board/GameBoardEffects.h"
#include "board/GameBoardManager.h"
#include "board/PlayerCustomizationManager.h"
#include "data/DebugHack.h"
#include "data/EconomyManager.h"
#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/Translator.h"
#include "data/NakamaManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/present/device/Browser.h"
#include "engine/present/device/Clipboard.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "board/GameHint.h"
#include "level/GameMenuManager.h"
#include "level/LevelScene.h"
#include "menu/BlackoutFader.h"
#include "menu/MenuManager.h"
#include "menu/NotificationsManager.h"
#include "menu/SettingsToggleController.h"

namespace {
constexpr engine::LogTag kLogTag{"Settings"};
}  // namespace

using engine::Prefs;

namespace {

// Names the repeated call both when it is scheduled and when it is cancelled, so the two must use
// the same text.
constexpr const char* kPlayerIdCall = "FetchPlayerId";

// Old entry, new entry: values copied unchanged.
struct CopiedSetting {
  const char* from;
  const char* to;
};
constexpr CopiedSetting kCopied[] = {
    {"vibMuted", SettingsUI::VIBRATIONS_ON},
    {"ColorBlind", SettingsUI::COLORBLIND_ON},
    {"HintOff", SettingsUI::HINTS_ON},
    {"PlayerSkin", SettingsUI::DARKMODE_ON},
};

// The cast to unsigned char is needed: std::toupper is undefined for negative values, which a
// plain char can hold.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Takes the menu's fader, then the level's, and searches the scene's objects last. The result can
// be null, so callers check it.
BlackoutFader* ControllerFader() {
  if (MenuManager* menu = MenuManager::Instance()) {
    if (menu->fader) return menu->fader.Get();
  }
  if (GameMenuManager* level = GameMenuManager::Instance()) {
    if (level->fader) return level->fader.Get();
  }
  return engine::Objects::FindObjectOfType<BlackoutFader>();
}

}  // namespace

// The position in this list is the language index used throughout, so the panel's Languages names
// must have the same order and length.
const std::vector<std::string>& SettingsUI::LanguageCodes() {
  static const std::vector<std::string> kCodes = {"EN", "FR", "DE", "ES", "IT", "PT", "JA", "ZH-TW", "KO"};
  return kCodes;
}

// Index 0 and anything outside the list give "EN"; 7 gives "ZH-TW".
std::string SettingsUI::LanguageCode(int index) {
  if (index < 1 || index >= static_cast<int>(LanguageCodes().size())) return "EN";
  return LanguageCodes()[index];
}

// Case does not matter: "zh-tw" becomes "ZH-TW" and gives 7. An unknown code gives 0, which is
// English, so the result is always a valid index.
int SettingsUI::LanguageIndex(const std::string& code) {
  const std::vector<std::string>& codes = LanguageCodes();
  auto found = std::find(codes.begin(), codes.end(), Upper(code));
  return found == codes.end() ? 0 : static_cast<int>(found - codes.begin());
}

// Exactly 1 counts as on; a missing entry or another number is off.
bool SettingsUI::IsOn(const char* key) { return Prefs::GetInt(key, 0) == 1; }

// Fills in missing entries first and then, once, lets older entries overwrite them. An old
// "IsSoundOn" of 1 therefore ends as 0.75 and not as the default. Calling it again changes nothing
// that is already set.
void SettingsUI::InitializeSettings() {
  if (!Prefs::HasKey(MUSIC_VOLUME)) Prefs::SetFloat(MUSIC_VOLUME, MUSIC_DEFAULT_VALUE);
  if (!Prefs::HasKey(SOUNDS_VOLUME)) Prefs::SetFloat(SOUNDS_VOLUME, SOUNDS_DEFAULT_VALUE);
  if (!Prefs::HasKey(VIBRATIONS_ON)) Prefs::SetInt(VIBRATIONS_ON, VIBRATIONS_DEFAULT_VALUE_ANDROID);
  if (!Prefs::HasKey(COLORBLIND_ON)) Prefs::SetInt(COLORBLIND_ON, COLORBLIND_DEFAULT_VALUE);
  if (!Prefs::HasKey(HINTS_ON)) Prefs::SetInt(HINTS_ON, HINTS_DEFAULT_VALUE);
  if (!Prefs::HasKey(DARKMODE_ON)) Prefs::SetInt(DARKMODE_ON, DARKMODE_DEFAULT_VALUE);
  if (Prefs::GetInt(SETTINGS_MIGRATED, 0) == 1) return;
  // The settings of an older version: music and sound were switches, the rest kept their values.
  if (Prefs::HasKey("IsMusicOn")) Prefs::SetFloat(MUSIC_VOLUME, Prefs::GetInt("IsMusicOn", 0) == 1 ? 1.0f : 0.0f);
  if (Prefs::HasKey("IsSoundOn")) Prefs::SetFloat(SOUNDS_VOLUME, Prefs::GetInt("IsSoundOn", 0) == 1 ? 0.75f : 0.0f);
  for (const CopiedSetting& copied : kCopied) {
    if (Prefs::HasKey(copied.from)) Prefs::SetInt(copied.to, Prefs::GetInt(copied.from, 0));
  }
  // Without this mark the old entries, which are not deleted, would replace the player's newer
  // choices at the next opening.
  Prefs::SetInt(SETTINGS_MIGRATED, 1);
}

int SettingsUI::CurrentLanguageIndex() const {
  Localization* localization = Localization::instance();
  return LanguageIndex(localization ? localization->language : "EN");
}

// ---------------------------------------------------------------- opening

void SettingsUI::OnEnable() {
  // Counts per opening: a change made in an earlier one must not cause a reload now.
  ColorBlindChanged = false;
  if (IsGameScene) {
    EconomyManager* economy = EconomyManager::Instance();
    // Without an economy manager the lives count as limited, so the heart is shown.
    const bool unlimited = economy && economy->GetInfinitLives();
    // With unlimited lives the heart is hidden and the label moves to the middle of the button.
    if (QuitLabel) QuitLabel->SetAnchoredPosition({0, unlimited ? 0.0f : -28.0f});
    if (LostLifeIcon) LostLifeIcon->SetActive(!unlimited);
  } else if (PrivacySettingsButton) {
    // Hidden until the answer says that the rules apply, so it does not show and then vanish.
    PrivacySettingsButton->SetActive(false);
    engine::Ref<engine::GameObject> button = PrivacySettingsButton;
    Nimbrel::RequestGdprApplicability([button](bool applies) {
      if (button) button->SetActive(applies);
    });
  }
  // Must come before the values are shown, so that the widgets get the defaults and the migrated
  // entries.
  InitializeSettings();
  SettingsMigrated = Prefs::GetInt(SETTINGS_MIGRATED, 0) == 1;
  ShowSettingsValues();
  if (!IsGameScene) {
    IsPlayerIdFetched = false;
    // Tried at once, so an id that is already known shows without delay. The flag is checked
    // before scheduling because the cancel inside a successful try would come too early to stop a
    // repeat set up afterwards.
    TryFetchPlayerId();
    if (!IsPlayerIdFetched) {
      engine::Scheduler::After(kPlayerIdRetry, [this] { TryFetchPlayerId(); }, this,
                               {.name = kPlayerIdCall, .repeatEvery = kPlayerIdRetry});
    }
  }
  engine::Scheduler::After(kAskedReadDelay, [this] {
    AskedForNotificationsAuthorization = Prefs::GetInt(ASKED_FOR_NOTIFICATIONS, 0) == 1;
  }, this);
}

// The id retry and the delayed read use a bare this, so they must not outlive the panel's enabled
// time.
void SettingsUI::OnDisable() { engine::Scheduler::CancelAll(this); }

void SettingsUI::Update() {
  // Escape closes the panel in the menu; in a level it is left alone here.
  if (!IsGameScene && engine::Input::GetKeyDown(engine::KeyCode::Escape)) HideSettings();
}

void SettingsUI::ShowSettingsValues() {
  // Set without notice, otherwise showing the stored volume would count as a change and store it
  // again.
  if (MusicSlider) MusicSlider->SetValueWithoutNotify(Prefs::GetFloat(MUSIC_VOLUME, MUSIC_DEFAULT_VALUE));
  if (SoundSlider) SoundSlider->SetValueWithoutNotify(Prefs::GetFloat(SOUNDS_VOLUME, SOUNDS_DEFAULT_VALUE));
  if (VibrationsToggle) VibrationsToggle->UpdateToggle(IsOn(VIBRATIONS_ON));
  if (ColorBlindToggle) ColorBlindToggle->UpdateToggle(IsOn(COLORBLIND_ON));
  if (HintsToggle) HintsToggle->UpdateToggle(IsOn(HINTS_ON));
  if (DarkModeToggle) DarkModeToggle->UpdateToggle(IsOn(DARKMODE_ON));
  if (NotificationsToggle) {
    NotificationsManager* notifications = NotificationsManager::Instance();
    // The manager's answer goes before the stored entry, which is read when there is no manager.
    NotificationsToggle->UpdateToggle(notifications ? notifications->IsNotificationsEnabled()
                                                    : IsOn(NOTIFICATIONS_ENABLED));
  }
  const int current = CurrentLanguageIndex();
  if (CurrentLanguageText) CurrentLanguageText->SetText(Languages[current]);
}

// Shows a waiting or offline text while there is no user id, and leaves the retry running. Once
// there is an id it is shown, marked as fetched and the retry ends.
void SettingsUI::TryFetchPlayerId() {
  NakamaManager* backend = NakamaManager::Instance();
  const std::string user = backend && backend->server ? backend->server->UserId() : std::string();
  if (user.empty()) {
    // A first sign-in that has failed waits for the server: say so rather than loading forever.
    const bool offline =
        backend && backend->server && backend->server->IsInitFinished() && !backend->server->IsUserAuthenticated();
    if (PlayerIdText) {
      PlayerIdText->SetText(Localization::GetTranslation(offline ? kOfflinePlayerIdString : LoadingPlayerIdString, false));
    }
    return;
  }
  // Kept without the "ID: " prefix, because this is the text that gets copied: user "abc" with
  // version 1.2 gives "abc-1.2".
  PlayedId = user + "-" + engine::Application::version();
  if (PlayerIdText) PlayerIdText->SetText("ID: " + PlayedId);
  IsPlayerIdFetched = true;
  engine::Scheduler::CancelNamed(this, kPlayerIdCall);
}

// ---------------------------------------------------------------- switches and sliders

void SettingsUI::OnMusicVolumeChanged(engine::Slider* slider) {
  if (!slider) {
    engine::Log::Warning(kLogTag, "music volume changed without its slider; the volume stays");
    return;
  }
  // Stored first, since the audio manager is called without the new value.
  Prefs::SetFloat(MUSIC_VOLUME, slider->value());
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->UpdateBackgroundEvent();
}

// Returns the new value. Anything other than 1, a missing entry included, becomes 1, which agrees
// with IsOn.
int SettingsUI::Flip(const char* key) {
  const int value = Prefs::GetInt(key, 0) == 1 ? 0 : 1;
  Prefs::SetInt(key, value);
  return value;
}

void SettingsUI::ToggleVibrations() {
  const int on = Flip(VIBRATIONS_ON);
  if (VibrationsToggle) VibrationsToggle->UpdateToggle(on == 1);
}

void SettingsUI::ToggleColorBlind() {
  const int on = Flip(COLORBLIND_ON);
  if (ColorBlindToggle) ColorBlindToggle->UpdateToggle(on == 1);
  // The flag records use, not the final value: switching twice still reloads on the way out.
  ColorBlindChanged = true;
  // These run after the flip, so the looks and the board are refreshed with the new setting
  // already stored. In the menu there may be no board to refresh.
  if (PlayerCustomizationManager* looks = PlayerCustomizationManager::Instance.Get()) looks->ResetCustomizationManager();
  if (GameBoardManager* board = GameBoardManager::Instance()) board->RefreshBoard();
}

void SettingsUI::ToggleHints() {
  const int on = Flip(HINTS_ON);
  if (HintsToggle) HintsToggle->UpdateToggle(on == 1);
  if (GameHint* hint = GameHint::Instance()) hint->UpdateHint();
}

void SettingsUI::ToggleDarkMode() {
  const int on = Flip(DARKMODE_ON);
  if (DarkModeToggle) DarkModeToggle->UpdateToggle(on == 1);
  // The search for the effects is made when a board exists; the mini-game hook below runs either
  // way.
  if (GameBoardManager::Instance()) {
    if (GameBoardEffects* effects = engine::Objects::FindObjectOfType<GameBoardEffects>()) {
      effects->CheckAndApplyDarkMode();
    }
  }
  GameMenuManager::miniGameHooks.changeSkin();
}

void SettingsUI::ToggleNotifications() {
  NotificationsManager* notifications = NotificationsManager::Instance();
  // Read from the same source that the switch shows, so a press always reverses what the player
  // sees.
  const bool enabled = notifications ? notifications->IsNotificationsEnabled() : IsOn(NOTIFICATIONS_ENABLED);
  if (enabled) {
    if (notifications) notifications->ToggleNotifications(false);
    else Prefs::SetInt(NOTIFICATIONS_ENABLED, 0);
  } else {
    if (notifications) notifications->ToggleNotifications(true);
    else Prefs::SetInt(NOTIFICATIONS_ENABLED, 1);
    // Switching on by hand counts as having been asked; switching off leaves this entry as it was.
    Prefs::SetInt(ASKED_FOR_NOTIFICATIONS, 1);
    AskedForNotificationsAuthorization = true;
  }
  if (NotificationsToggle) {
    // Asked again rather than assumed, so the switch shows the state the manager reports after the
    // call.
    NotificationsToggle->UpdateToggle(notifications ? notifications->IsNotificationsEnabled()
                                                    : IsOn(NOTIFICATIONS_ENABLED));
  }
}

// ---------------------------------------------------------------- language

void SettingsUI::MarkLanguage(int index) {
  // An index outside the list clears every mark.
  for (size_t i = 0; i < LanguageChecks.size(); ++i) {
    if (LanguageChecks[i]) LanguageChecks[i]->SetActive(static_cast<int>(i) == index);
  }
}

void SettingsUI::ToggleLanguagesBubbleParent(bool IsActive) {
  if (IsActive) {
    MarkLanguage(CurrentLanguageIndex());
    // Closing shrinks the bubble to 0, so without this reset it would open again at no size.
    if (LanguagesBubble) LanguagesBubble->transform().SetLocalScale({1, 1, 1});
    if (LanguagesBubbleParent) LanguagesBubbleParent->SetActive(true);
    return;
  }
  if (!LanguagesBubble) {
    if (LanguagesBubbleParent) LanguagesBubbleParent->SetActive(false);
    return;
  }
  engine::Ref<engine::GameObject> parent = LanguagesBubbleParent;
  // The dimmed parent is hidden when the shrinking ends; hiding it at the start would take the
  // bubble away before it could be seen to close.
  engine::Tweens::Scale(LanguagesBubble->transform(), 0.0f, kBubbleCloseTime)
      ->SetLink(gameObject())
      ->OnComplete([parent] {
        if (parent) parent->SetActive(false);
      });
}

void SettingsUI::SetLanguage(int ItemIndex) {
  // Comes before the checks, so a press on the current language also closes the bubble, without a
  // reload.
  ToggleLanguagesBubbleParent(false);
  if (ItemIndex == CurrentLanguageIndex()) return;
  // Checked before the index is used on Languages below.
  if (ItemIndex < 0 || ItemIndex >= static_cast<int>(Languages.size())) {
    engine::Log::Warning(kLogTag, "no language " + std::to_string(ItemIndex) + " in the list; the language stays");
    return;
  }
  MarkLanguage(ItemIndex);
  if (CurrentLanguageText) CurrentLanguageText->SetText(Languages[ItemIndex]);
  // The code is what gets stored, not the index or the shown name: entry 7 stores "ZH-TW".
  const std::string code = LanguageCode(ItemIndex);
  Localization::SetLanguage(code, true);
  Prefs::SetString(FORCED_LANGUAGE, code);
  // No menu object is kept across scenes in this build, so the reload alone rebuilds the menu
  // in the new language.
  if (BlackoutFader* fader = ControllerFader()) {
    // Comes last, after the language has been set and stored.
    fader->GoToScene(BlackoutFader::kMenuScene);
  } else {
    engine::Log::Warning(kLogTag, "no scene fader: the menu keeps its texts until it opens again");
  }
}

// ---------------------------------------------------------------- buttons

void SettingsUI::ToggleTutorials(bool IsActive) {
  if (TutorialsPanel) TutorialsPanel->SetActive(IsActive);
  if (MainPanel) MainPanel->SetActive(!IsActive);
}

// Restored products arrive through the store's purchase handler; the answer only tells the
// player that the press did something.
void SettingsUI::RestorePurchases() {
  // Shown at once, as the answer may take a while. Each answer below replaces this text and its
  // pending return.
  FlashButtonText(RestoreText, "Settings_Restoring", "Restoring...");
  engine::Ref<SettingsUI> self = this;
  Nimbrel::RestorePurchases([self](bool done) {
    if (!self) return;
    if (done) {
      self->FlashButtonText(self->RestoreText, "Settings_Restored", "Restored");
    } else {
      self->FlashButtonText(self->RestoreText, "Settings_Restore_Failed", "Not restored");
    }
  });
}

void SettingsUI::ShowGDRB() {
  engine::Ref<SettingsUI> self = this;
  Nimbrel::ShowGDPRSettings([self] {
    if (self) self->FlashButtonText(self->PrivacyText, "Settings_Privacy_Saved", "Saved");
  });
  // The second half of the developer switch: the version button counts through AddX, this one
  // through AddY.
  if (DebugHack* tools = engine::Objects::FindObjectOfType<DebugHack>()) tools->AddY();
}

void SettingsUI::DebugButton() {
  if (DebugHack* tools = engine::Objects::FindObjectOfType<DebugHack>()) tools->AddX();
}

void SettingsUI::showGC() {
  // The desktop has no platform leaderboard screen, as it has no platform sign-in.
  engine::Log::Info(kLogTag, "the platform leaderboard is not available on the desktop");
}

void SettingsUI::OpenFacebook() { engine::Browser::OpenURL(FACEBOOK_URL); }

void SettingsUI::CopyToClipboard() {
  // Before the id has arrived there is nothing to copy, so neither the clipboard nor the label
  // changes.
  if (!IsPlayerIdFetched) return;
  engine::Clipboard::SetText(PlayedId);
  engine::Ref<engine::GameObject> label = CopiedLabel;
  engine::Scheduler::After(0, [label] {
    if (label) label->SetActive(true);
  }, this, {.name = {}, .repeatEvery = 0, .unscaled = true});
  engine::Scheduler::After(kCopiedLabelLife, [label] {
    if (label) label->SetActive(false);
  }, this, {.name = {}, .repeatEvery = 0, .unscaled = true});
}

// Shows a text for kCopiedLabelLife, then has the label's Translator put its own text back. The
// label therefore needs a Translator, which UiButton attaches to labels that are not empty.
void SettingsUI::FlashButtonText(engine::Ref<engine::Text> label, const std::string& key, const std::string& english) {
  if (!label) return;
  const std::string text = Localization::GetTranslation(key, false);
  // A missing translation comes back as the key itself. If "Settings_Restored" has no entry, the
  // English "Restored" is shown.
  label->SetText(text == key ? english : text);
  // The name holds the label's object name, so a new flash cancels the earlier return on the same
  // label and leaves other labels alone. Without it, "Restored" could be cut short by the timer of
  // "Restoring...".
  engine::Scheduler::CancelNamed(this, "FlashText" + label->gameObject()->name());
  engine::Scheduler::After(kCopiedLabelLife, [label] {
    if (!label) return;
    if (Translator* own = label->GetComponent<Translator>()) own->Refresh();
  }, this, {.name = "FlashText" + label->gameObject()->name(), .repeatEvery = 0, .unscaled = true});
}

// The hiding is left to the manager of the scene, the menu's first; with neither present nothing
// happens.
void SettingsUI::HideSettings() {
  if (MenuManager* menu = MenuManager::Instance()) {
    menu->HidSettings();
  } else if (GameMenuManager* level = GameMenuManager::Instance()) {
    level->HidSettings();
  }
}

void SettingsUI::ExitSettings() {
  // With the colour-blind switch untouched there is nothing to reload, and Close goes straight on
  // to HideSettings.
  if (!ColorBlindChanged) return;
  if (IsGameScene) Nimbrel::HideBanner();
  // Without a fader there is no reload, and the panel is still hidden by the listener that
  // follows.
  if (BlackoutFader* fader = ControllerFader()) fader->GoToScene(BlackoutFader::kGameScene, LevelScene::Again());
}

void SettingsUI::QuitGame() {
  if (!IsGameScene) return;
  // Opens the level manager's quit step; the level is not left here.
  if (GameMenuManager* level = GameMenuManager::Instance()) level->ShowQuitEGP();
}
