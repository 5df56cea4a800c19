#pragma once

#include <string>

namespace engine {
class GameObject;
}
class SettingsUI;

// Builds the settings panel drawn in code, wired to its SettingsUI: a blocker over the parent,
// the card ("Box") with the sliders, switches, language choice and buttons, the language bubble
// and the tutorials page. Built hidden: the caller shows it, which opens it.
class SettingsPanel {
 public:
  // Paths below the panel's root, for tests and the autoplay.
  static constexpr const char* kMusicSlider = "Box/MusicSlider";
  static constexpr const char* kSoundSlider = "Box/SoundSlider";
  static constexpr const char* kVibrations = "Box/VibrationsToggle";
  static constexpr const char* kColorBlind = "Box/ColorBlindToggle";
  static constexpr const char* kHints = "Box/HintsToggle";
  static constexpr const char* kDarkMode = "Box/DarkModeToggle";
  static constexpr const char* kNotifications = "Box/NotificationsToggle";
  static constexpr const char* kLanguageButton = "Box/LanguageButton";
  static constexpr const char* kTutorialsButton = "Box/TutorialsButton";
  static constexpr const char* kCloseButton = "Box/CloseButton";
  static constexpr const char* kQuitButton = "Box/QuitButton";
  static constexpr const char* kCopyButton = "Box/CopyButton";
  static constexpr const char* kBubble = "LanguagesBubbleParent/Bubble";
  static constexpr const char* kTutorials = "TutorialsPanel";

  static engine::GameObject* Build(const std::string& name, engine::GameObject* parent, bool isGameScene);
  // The language entry i of the bubble, below the panel's root.
  static std::string LanguagePath(int index);
};
