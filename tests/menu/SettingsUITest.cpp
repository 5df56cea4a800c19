/*
 * Drives the settings panel through the menu and checks what lands in Prefs, what the controls
 * show and when the scene changes. Opening the panel moves old entries over once, writes missing
 * defaults and sets the controls from the stored values. Changes are then made by calling the
 * controller, moving a slider or clicking a button by its path. Many reads use -1 as the fallback,
 * so that a missing key cannot pass for a stored 0.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/Localization.h"
#include "engine/input/Input.h"
#include "engine/present/device/Clipboard.h"
#include "engine/present/ui/PointerHandlers.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "menu/SettingsPanel.h"
#include "menu/SettingsSoundSliderController.h"
#include "menu/SettingsToggleController.h"
#include "menu/SettingsUI.h"

using engine::GameObject;
using engine::Objects;
using engine::Prefs;
using engine::Scenes;

namespace {

class SettingsUITest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    StoreLives(5);
  }
  // Step runs a frame after the request, before the component is used. The null check is an EXPECT
  // because gtest's ASSERT only works in functions that return void.
  SettingsUI& Open() {
    MenuManager::Instance()->ShowSettings();
    Step();
    SettingsUI* ui = MenuManager::Instance()->ActiveSettings->GetComponent<SettingsUI>();
    EXPECT_NE(ui, nullptr);
    return *ui;
  }
  void Close() {
    MenuManager::Instance()->HidSettings();
    Step();
  }
  // The path starts at the panel's own root. An ASSERT that fails here ends this helper, not the
  // test that called it.
  static void ClickOn(SettingsUI& ui, const std::string& path) {
    engine::Transform* t = ui.transform().Find(path);
    ASSERT_NE(t, nullptr) << path;
    ASSERT_TRUE(t->gameObject()->GetComponent<engine::Button>()->Click()) << path;
  }
};

TEST_F(SettingsUITest, TheFirstOpeningWritesTheDefaultsAndShowsThem) {
  OpenMenu();
  for (const char* key : {"VIBRATIONS_ON", "COLORBLIND_ON", "HINTS_ON", "DARKMODE_ON"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  SettingsUI& ui = Open();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MUSIC_VOLUME", -1), 1.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SOUNDS_VOLUME", -1), 0.75f);
  EXPECT_EQ(Prefs::GetInt("VIBRATIONS_ON", -1), 0);
  EXPECT_EQ(Prefs::GetInt("COLORBLIND_ON", -1), 0);
  EXPECT_EQ(Prefs::GetInt("HINTS_ON", -1), 1);
  EXPECT_EQ(Prefs::GetInt("DARKMODE_ON", -1), 0);
  EXPECT_EQ(Prefs::GetInt("SettingsMigrated", -1), 1);
  EXPECT_FLOAT_EQ(ui.MusicSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(ui.SoundSlider->value(), 0.75f);
  EXPECT_FALSE(ui.VibrationsToggle->isOn());
  EXPECT_TRUE(ui.HintsToggle->isOn());
  EXPECT_FALSE(ui.NotificationsToggle->isOn()) << "notifications are off until switched on";
  EXPECT_EQ(ui.CurrentLanguageText->text(), "English");
  EXPECT_EQ(ui.PlayerIdText->text(), "Loading_Player_Id") << "no backend session in this test";
  // The knob sits right when on, left when off.
  EXPECT_FLOAT_EQ(ui.HintsToggle->ToggleGrab->anchoredPosition().x, 32);
  EXPECT_FLOAT_EQ(ui.VibrationsToggle->ToggleGrab->anchoredPosition().x, -32);
  EXPECT_FALSE(ui.VibrationsToggle->ToggleFill->activeSelf());
}

// Volumes are switched on by exactly 1: IsMusicOn 7 gives 0.0, and IsSoundOn 1 gives 0.75. The
// other entries are copied as they are, neither inverted nor cut to 0 or 1, so HintOff 1 becomes
// HINTS_ON 1 and PlayerSkin 3 becomes DARKMODE_ON 3.
TEST_F(SettingsUITest, OldSettingsMoveOverOnceByTheTable) {
  struct Row {
    const char* oldKey;
    int oldValue;
    const char* newKey;
    float newValue;
  } rows[] = {
      {"IsMusicOn", 1, "MUSIC_VOLUME", 1.0f},  {"IsMusicOn", 0, "MUSIC_VOLUME", 0.0f},
      {"IsMusicOn", 7, "MUSIC_VOLUME", 0.0f},  {"IsSoundOn", 1, "SOUNDS_VOLUME", 0.75f},
      {"IsSoundOn", 0, "SOUNDS_VOLUME", 0.0f}, {"vibMuted", 1, "VIBRATIONS_ON", 1},
      {"vibMuted", 0, "VIBRATIONS_ON", 0},     {"ColorBlind", 1, "COLORBLIND_ON", 1},
      {"HintOff", 1, "HINTS_ON", 1},           {"HintOff", 0, "HINTS_ON", 0},
      {"PlayerSkin", 1, "DARKMODE_ON", 1},     {"PlayerSkin", 3, "DARKMODE_ON", 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.oldKey) + "=" + std::to_string(row.oldValue));
    // Also clears SettingsMigrated; if it stayed, no row after the first would be migrated.
    Prefs::DeleteAll();
    Prefs::SetInt(row.oldKey, row.oldValue);
    SettingsUI::InitializeSettings();
    const bool isVolume = std::string(row.newKey).ends_with("VOLUME");
    if (isVolume) {
      EXPECT_FLOAT_EQ(Prefs::GetFloat(row.newKey, -1), row.newValue);
    } else {
      EXPECT_EQ(Prefs::GetInt(row.newKey, -1), static_cast<int>(row.newValue));
    }
    EXPECT_EQ(Prefs::GetInt("SettingsMigrated"), 1);
    // Once migrated, the old entry is not read again.
    Prefs::SetInt(row.oldKey, row.oldValue == 1 ? 0 : 1);
    // For IsMusicOn 0 the old entry now says 1, and migrating again would raise the volume from
    // 0.0 to 1.0.
    SettingsUI::InitializeSettings();
    if (isVolume) {
      EXPECT_FLOAT_EQ(Prefs::GetFloat(row.newKey, -1), row.newValue);
    } else {
      EXPECT_EQ(Prefs::GetInt(row.newKey, -1), static_cast<int>(row.newValue));
    }
  }
}

// The old entries have to be there before the panel first opens, since that opening is the one
// that migrates. The moved 0.0 must also survive the default of 0.75, which is only for a missing
// volume.
TEST_F(SettingsUITest, AnOldInstallWithSoundOffAndHintOffEndsWithSilenceAndHintsOn) {
  Prefs::SetInt("IsSoundOn", 0);
  Prefs::SetInt("HintOff", 1);
  OpenMenu();
  SettingsUI& ui = Open();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SOUNDS_VOLUME", -1), 0.0f);
  EXPECT_EQ(Prefs::GetInt("HINTS_ON", -1), 1);
  EXPECT_FLOAT_EQ(ui.SoundSlider->value(), 0.0f);
  Close();
  Prefs::SetInt("IsSoundOn", 1);
  Open();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SOUNDS_VOLUME", -1), 0.0f) << "a second opening does not migrate again";
}

TEST_F(SettingsUITest, SwitchesFlipOnlyFromExactlyOneAndStoreAtOnce) {
  OpenMenu();
  SettingsUI& ui = Open();
  Prefs::SetInt("VIBRATIONS_ON", 5);  // not 1: counts as off, flips to on
  ui.ToggleVibrations();
  EXPECT_EQ(Prefs::GetInt("VIBRATIONS_ON"), 1);
  EXPECT_TRUE(ui.VibrationsToggle->isOn());
  ui.ToggleVibrations();
  EXPECT_EQ(Prefs::GetInt("VIBRATIONS_ON"), 0);
  ClickOn(ui, SettingsPanel::kDarkMode);
  EXPECT_EQ(Prefs::GetInt("DARKMODE_ON"), 1);
  // Notifications start off, so the first click switches them on and also records that the player
  // was asked; the second click undoes only the switch.
  ClickOn(ui, SettingsPanel::kNotifications);
  EXPECT_EQ(Prefs::GetInt("NotificationsEnabled"), 1);
  EXPECT_EQ(Prefs::GetInt("AskedForNotificationsAuthorization"), 1);
  EXPECT_TRUE(ui.NotificationsToggle->isOn());
  ClickOn(ui, SettingsPanel::kNotifications);
  EXPECT_EQ(Prefs::GetInt("NotificationsEnabled"), 0);
  EXPECT_EQ(Prefs::GetInt("AskedForNotificationsAuthorization"), 1) << "asking once is remembered";
}

TEST_F(SettingsUITest, MusicIsStoredOnEveryMoveAndSoundsOnlyWhenReleased) {
  OpenMenu();
  SettingsUI& ui = Open();
  ui.MusicSlider->SetValue(0.4f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MUSIC_VOLUME"), 0.4f);
  ui.MusicSlider->SetValue(0.2f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MUSIC_VOLUME"), 0.2f);
  ui.SoundSlider->SetValue(0.1f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SOUNDS_VOLUME"), 0.75f) << "not yet released";
  // SetValue does not imply a release, so the pointer event is sent by hand; the last position is
  // what gets stored.
  ui.SoundSlider->GetComponent<SettingsSoundSliderController>()->OnPointerUp({});
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SOUNDS_VOLUME"), 0.1f);
}

// The value goes 0, 1, 0 and ends where it began, but ColorBlindChanged stays true, and closing
// looks at that flag. An untouched panel is left first to show that closing by itself loads
// nothing.
TEST_F(SettingsUITest, ColourBlindUsedTwiceStillReloadsOnTheWayOut) {
  OpenMenu();
  SettingsUI& ui = Open();
  ui.ExitSettings();
  StepSeconds(1);
  EXPECT_EQ(Scenes::ActiveName(), GameScenes::kMenuScene) << "untouched: leaving changes nothing";
  SettingsUI& again = Open();
  again.ToggleColorBlind();
  again.ToggleColorBlind();
  EXPECT_EQ(Prefs::GetInt("COLORBLIND_ON"), 0);
  EXPECT_TRUE(again.ColorBlindChanged);
  ClickOn(again, SettingsPanel::kCloseButton);
  ASSERT_TRUE(app().StepUntil([this] { return InLevel(); }, 3)) << "the flag records use, not the final value";
}

// Unknown codes fall back to index 0, and indexes outside 0 to 8 to EN, so a stray value gives
// English. KO at 8 is the last language and 9 is already outside.
TEST_F(SettingsUITest, LanguageCodesAreComparedUpperCased) {
  struct Row {
    const char* code;
    int index;
  } rows[] = {{"EN", 0}, {"pt", 5}, {"PT", 5}, {"zh-tw", 7}, {"KO", 8}, {"NL", 0}, {"", 0}};
  for (const Row& row : rows) EXPECT_EQ(SettingsUI::LanguageIndex(row.code), row.index) << row.code;
  for (int index : {-1, 0, 9, 42}) EXPECT_EQ(SettingsUI::LanguageCode(index), "EN") << index;
  EXPECT_EQ(SettingsUI::LanguageCode(7), "ZH-TW");
}

TEST_F(SettingsUITest, ChoosingALanguageStoresItAndReloadsTheMenu) {
  GameObject* kept = GameObject::Create("Localization");
  // Choosing a language loads the menu scene again, and this object has to outlive that.
  Objects::DontDestroyOnLoad(kept);
  Localization* localization = kept->AddComponent<Localization>();
  OpenMenu();
  SettingsUI& ui = Open();
  EXPECT_EQ(ui.CurrentLanguageText->text(), "English");
  ClickOn(ui, SettingsPanel::kLanguageButton);
  EXPECT_TRUE(ui.LanguagesBubbleParent->activeSelf());
  EXPECT_TRUE(ui.LanguageChecks[0]->activeSelf());
  EXPECT_FALSE(ui.LanguageChecks[1]->activeSelf());
  // The language in use only closes the bubble.
  ClickOn(ui, SettingsPanel::LanguagePath(0));
  StepSeconds(0.5);
  EXPECT_FALSE(ui.LanguagesBubbleParent->activeSelf());
  EXPECT_FALSE(Prefs::HasKey(""));
  EXPECT_EQ(Scenes::ActiveName(), GameScenes::kMenuScene);

  ClickOn(ui, SettingsPanel::kLanguageButton);
  ClickOn(ui, SettingsPanel::LanguagePath(1));
  EXPECT_EQ(Prefs::GetString(""), "FR");
  // Applied before the reload, so the panel still on screen changes its text as well.
  EXPECT_EQ(localization->language, "FR");
  EXPECT_EQ(ui.CurrentLanguageText->text(), "Français");
  EXPECT_EQ(Localization::GetTranslation("Play", false), "Jouer");
  // The menu is built again: a fresh controller without the panel.
  MenuManager* before = MenuManager::Instance();
  // While the scene is changing there may be no instance, so both parts of the condition are
  // needed. The old pointer is only compared, never followed.
  ASSERT_TRUE(app().StepUntil([before] { return MenuManager::Instance() && MenuManager::Instance() != before; }, 3));
  EXPECT_EQ(Scenes::ActiveName(), GameScenes::kMenuScene);
  EXPECT_FALSE(MenuManager::Instance()->ActiveSettings);
}

TEST_F(SettingsUITest, RestoreAndPrivacySayWhatTheirPressDidThenTheirOwnTextAgain) {
  OpenMenu();
  SettingsUI& ui = Open();
  struct Case {
    const char* button;
    engine::Ref<engine::Text> SettingsUI::*label;
    const char* call;
    const char* said;
    const char* own;
  };
  for (const Case& c : {Case{"Box/RestoreButton", &SettingsUI::RestoreText, "RestorePurchases", "Restored", "Restore"},
                        Case{"Box/PrivacyButton", &SettingsUI::PrivacyText, "ShowPrivacySettings", "Saved", "Privacy"}}) {
    SCOPED_TRACE(c.button);
    engine::Text* label = (ui.*c.label).Get();
    ASSERT_TRUE(label);
    ASSERT_EQ(label->text(), c.own);
    ClickOn(ui, c.button);
    EXPECT_EQ(sdk->CountOf(c.call), 1);
    EXPECT_EQ(label->text(), c.said) << "the answer came at once";
    // Stops half a second before the label's life ends. The second press comes at this point, so
    // the check after the next wait lies only life minus 0.5 after it, and one more second goes
    // past the end.
    StepSeconds(SettingsUI::kCopiedLabelLife - 0.5);
    EXPECT_EQ(label->text(), c.said);
    // A second press starts the moment again.
    ClickOn(ui, c.button);
    StepSeconds(SettingsUI::kCopiedLabelLife - 0.5);
    EXPECT_EQ(label->text(), c.said);
    StepSeconds(1);
    EXPECT_EQ(label->text(), c.own);
  }
}

TEST_F(SettingsUITest, TheBackKeyAndTheCopyButtonWithoutAnIdDoNothingHarmful) {
  OpenMenu();
  SettingsUI& ui = Open();
  // ClickOn demands that the click is accepted, so the button works even without an id; it just
  // leaves the clipboard and the label alone.
  ClickOn(ui, SettingsPanel::kCopyButton);
  Step();
  EXPECT_EQ(engine::Clipboard::Text(), "") << "nothing to copy before the id is known";
  EXPECT_FALSE(ui.CopiedLabel->activeSelf());
  engine::Input::QueueKey(engine::KeyCode::Escape, true);
  // The key is only queued, so frames have to run before the panel can react.
  Step(2);
  EXPECT_FALSE(MenuManager::Instance()->ActiveSettings) << "the back key closes the panel";
  EXPECT_FALSE(MenuManager::Instance()->isOpenUI);
}

}  // namespace
