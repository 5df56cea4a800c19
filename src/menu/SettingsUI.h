#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine
class SettingsToggleController;

// The settings panel, opened over the menu or over a level (IsGameScene). It owns the player's
// settings in the preference store, writes their defaults on first use, moves the settings of an
// older install over once, and offers the buttons around them (tutorial videos, restore
// purchases, privacy, leaderboard, social page, the player id, and in a level the quit button).
// Every change is stored at once; nothing is saved on closing.
class SettingsUI : public engine::Component {
 public:
  static constexpr const char* MUSIC_VOLUME = "MUSIC_VOLUME";
  static constexpr const char* SOUNDS_VOLUME = "SOUNDS_VOLUME";
  static constexpr const char* VIBRATIONS_ON = "VIBRATIONS_ON";
  static constexpr const char* COLORBLIND_ON = "COLORBLIND_ON";
  static constexpr const char* HINTS_ON = "HINTS_ON";
  static constexpr const char* DARKMODE_ON = "DARKMODE_ON";
  static constexpr const char* NOTIFICATIONS_ENABLED = "NotificationsEnabled";
  static constexpr const char* ASKED_FOR_NOTIFICATIONS = "AskedForNotificationsAuthorization";
  static constexpr const char* SETTINGS_MIGRATED = "SettingsMigrated";
  // The chosen language is kept under the empty key.
  static constexpr const char* FORCED_LANGUAGE = "";
  static constexpr float MUSIC_DEFAULT_VALUE = 1.0f;
  static constexpr float SOUNDS_DEFAULT_VALUE = 0.75f;
  static constexpr int VIBRATIONS_DEFAULT_VALUE_ANDROID = 0;
  static constexpr int VIBRATIONS_DEFAULT_VALUE_IOS = 1;
  static constexpr int COLORBLIND_DEFAULT_VALUE = 0;
  static constexpr int HINTS_DEFAULT_VALUE = 1;
  static constexpr int DARKMODE_DEFAULT_VALUE = 0;
  static constexpr const char* FACEBOOK_URL = "https://www.facebook.com/orbilune";
  static constexpr double kCopiedLabelLife = 4.0;
  static constexpr double kPlayerIdRetry = 1.0;
  static constexpr double kAskedReadDelay = 0.1;
  static constexpr float kBubbleCloseTime = 0.25f;

  // Language codes in list order; Languages holds their display names.
  static const std::vector<std::string>& LanguageCodes();
  // The code of a list index; outside 1..8 it is "EN".
  static std::string LanguageCode(int index);
  // The list index of a language code (compared upper-cased); 0 for an unknown code.
  static int LanguageIndex(const std::string& code);
  // Writes the defaults of absent settings, then moves the old settings over once.
  static void InitializeSettings();
  // A switch counts as on only when its entry reads exactly 1.
  static bool IsOn(const char* key);

  bool IsGameScene = false;
  bool ColorBlindChanged = false;
  bool AskedForNotificationsAuthorization = false;
  bool SettingsMigrated = false;
  std::string PlayedId;
  bool IsPlayerIdFetched = false;
  std::string LoadingPlayerIdString = "Loading_Player_Id";
  // Said instead while the first sign-in has failed (the game plays offline).
  static constexpr const char* kOfflinePlayerIdString = "Player_Id_Offline";
  std::vector<std::string> Languages = {"English",  "Français", "Deutsch",     "Español", "Italiano",
                                        "Português", "日本語",   "中文 (繁體)", "한국어"};

  engine::Ref<engine::Slider> MusicSlider, SoundSlider;
  engine::Ref<SettingsToggleController> VibrationsToggle, ColorBlindToggle, HintsToggle, DarkModeToggle,
      NotificationsToggle;
  engine::Ref<engine::Text> CurrentLanguageText;
  engine::Ref<engine::GameObject> LanguagesBubbleParent;
  engine::Ref<engine::RectTransform> LanguagesBubble;
  std::vector<engine::Ref<engine::GameObject>> LanguageChecks;
  engine::Ref<engine::GameObject> PrivacySettingsButton;
  engine::Ref<engine::GameObject> MainPanel, TutorialsPanel;
  engine::Ref<engine::GameObject> CopiedLabel;
  // The labels of the Restore and Privacy buttons: each says for a moment what its press did.
  engine::Ref<engine::Text> RestoreText, PrivacyText;
  engine::Ref<engine::Text> PlayerIdText;
  engine::Ref<engine::RectTransform> QuitLabel;
  engine::Ref<engine::GameObject> LostLifeIcon;

  void OnMusicVolumeChanged(engine::Slider* slider);
  void ToggleVibrations();
  void ToggleColorBlind();
  void ToggleHints();
  void ToggleDarkMode();
  void ToggleNotifications();
  void ToggleLanguagesBubbleParent(bool IsActive);
  void SetLanguage(int ItemIndex);
  void ToggleTutorials(bool IsActive);
  void RestorePurchases();
  void ShowGDRB();
  void DebugButton();
  void showGC();
  void OpenFacebook();
  void CopyToClipboard();
  void HideSettings();
  // The label says the text of key (english where no table has it) for kCopiedLabelLife
  // seconds, then its own text again.
  void FlashButtonText(engine::Ref<engine::Text> label, const std::string& key, const std::string& english);
  void ExitSettings();
  void QuitGame();
  int CurrentLanguageIndex() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static int Flip(const char* key);
  void ShowSettingsValues();
  void MarkLanguage(int index);
  void TryFetchPlayerId();
};
