/*
 * Builds the settings panel from code as a tree of widgets and hands the ones that change later to
 * a SettingsUI component on the root. Build makes the root inactive, then adds the card, its rows,
 * the scene's own buttons, the language bubble and the tutorials page. Presses go to SettingsUI
 * operations, through W::Calls or through lambdas that check a Ref first. The file keeps no state
 * of its own: values and texts are filled in when SettingsUI is enabled. Object names matter,
 * since the paths in the header and the translation keys are made from them.
 */
#include "menu/SettingsPanel.h"

#include "data/DebugHack.h"
#include "core/Translator.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "menu/SettingsSoundSliderController.h"
#include "menu/SettingsToggleController.h"
#include "menu/SettingsUI.h"
#include "menu/TutorialsPage.h"

using engine::GameObject;
using engine::Ref;
using engine::RectTransform;
using engine::Vector2;
using W = PanelWidgets;

namespace {

const PanelStyle::Palette& kColour = PanelStyle::palette;
constexpr Vector2 kCard{960, 1680};
// A label is 480 wide around -200, so it ends at 40; a slider is 380 wide around 250, so it starts
// at 60. That leaves 20 between them.
constexpr float kLabelX = -200, kControlX = 250;
constexpr float kRowFont = 46;
constexpr engine::Color kTrack{0.70f, 0.68f, 0.64f, 1};
constexpr engine::Color kKnob{1, 1, 1, 1};
constexpr Vector2 kWide{420, 96};  // the two columns of link buttons
// A button 420 wide at 225 spans 15 to 435, which leaves a gap of 30 between the columns.
constexpr float kWideX = 225;
// The player id and its copy button sit between the link buttons and Close, clear of both.
constexpr float kIdY = -590, kCopyY = -655;
// Measured from the card's lower edge: -840 + 80 = -760. A change of the card's height moves Close
// but not the rows above it.
constexpr float kCloseY = -kCard.y / 2 + 80;
constexpr engine::Color kCopied{0.05f, 0.42f, 0.16f, 1};  // the play green, dark enough on the card

// The switches, a row each from the top.
struct ToggleRow {
  // The SettingsUI field that receives the built switch; Build fills it through this member
  // pointer, so a row needs no code of its own.
  engine::Ref<SettingsToggleController> SettingsUI::*toggle;
  const char* name;
  const char* text;
  float y;
  void (SettingsUI::*op)();
};
// The rows stand 100 apart, from 370 down to -30, below the sliders and above the language row at
// -150. A new row needs room there, a field and an operation in SettingsUI.
constexpr ToggleRow kToggles[] = {
    {&SettingsUI::VibrationsToggle, "VibrationsToggle", "Vibrations", 370, &SettingsUI::ToggleVibrations},
    {&SettingsUI::ColorBlindToggle, "ColorBlindToggle", "Colour-blind", 270, &SettingsUI::ToggleColorBlind},
    {&SettingsUI::HintsToggle, "HintsToggle", "Hints", 170, &SettingsUI::ToggleHints},
    {&SettingsUI::DarkModeToggle, "DarkModeToggle", "Dark mode", 70, &SettingsUI::ToggleDarkMode},
    {&SettingsUI::NotificationsToggle, "NotificationsToggle", "Notifications", -30, &SettingsUI::ToggleNotifications},
};

// Every text of the panel is in the player's language: its key is "Settings_" and the widget's
// name, the English text stands where a table has none.
engine::Text* Translated(engine::Text* text, const std::string& name) {
  // A text that is empty at this point gets no Translator, so the labels of the switches and of
  // the quit button stay empty.
  if (text && !text->text().empty()) Translator::Attach(text, "Settings_" + name);
  return text;
}

// A button bound to an operation of the panel's SettingsUI (null-safe once the panel is gone).
engine::Button* UiButton(const std::string& name, GameObject* parent, const std::string& label, Vector2 at,
                         Vector2 size, engine::Color colour, SettingsUI* ui, void (SettingsUI::*op)()) {
  // The operation is the button's first click listener; Close adds a second one after it.
  engine::Button* button = W::Button(name, parent, label, at, size, colour, W::Calls(ui, op), kRowFont);
  Translated(W::LabelOf(button->gameObject()), name);
  return button;
}

// The object is called name + "Label", but the translation key uses the bare name: "MusicSlider"
// gives the object "MusicSliderLabel" and the key "Settings_MusicSlider".
void RowLabel(GameObject* card, const std::string& name, const std::string& text, float y) {
  Translated(W::Label(name + "Label", card, text, {kLabelX, y}, {480, 80}, kRowFont, kColour.darkText), name);
}

// Returns the slider without a value or a listener. Build adds the listeners, and SettingsUI sets
// the value each time the panel is enabled.
engine::Slider* MakeSlider(GameObject* card, const std::string& name, const std::string& text, float y) {
  RowLabel(card, name, text, y);
  GameObject* track = W::Panel(name, card, {380, 28}, kTrack, {kControlX, y});
  GameObject* fill = W::Panel("Fill", track, {}, kColour.button);
  RectTransform* fillRect = RectTransform::Of(fill);
  fillRect->SetSizeDelta({0, 0});
  fillRect->SetAnchoredPosition({0, 0});
  GameObject* handle = W::Sprite("Handle", track, {56, 44}, {}, "SliderKnobCircle", kColour.button);
  RectTransform* handleRect = RectTransform::Of(handle);
  handleRect->SetSizeDelta({56, 44});
  handleRect->SetAnchoredPosition({0, 0});
  // The slider takes presses on the track and the handle alike.
  W::LetTouchesThrough(fill);
  W::LetTouchesThrough(handle);
  // The Slider sits on the track, so the track's object is the one named in the panel's paths and
  // the one that gets further components.
  auto* slider = track->AddComponent<engine::Slider>();
  slider->SetFillRect(fillRect);
  slider->SetHandleRect(handleRect);
  return slider;
}

// The track is itself the button, with the fill and the knob as children that let touches through,
// so a press anywhere on the switch reaches the operation.
SettingsToggleController* MakeToggle(GameObject* card, const std::string& name, const std::string& text, float y,
                                     SettingsUI* ui, void (SettingsUI::*op)()) {
  RowLabel(card, name, text, y);
  engine::Button* button = UiButton(name, card, "", {kControlX, y}, {136, 72}, kTrack, ui, op);
  GameObject* track = button->gameObject();
  GameObject* fill = W::Panel("Fill", track, {136, 72}, kColour.play);
  W::LetTouchesThrough(fill);
  // Starts in the off position. The knob is 60 wide and shifted by 32, so its edge reaches 62 of
  // the track's half width of 68, a margin of 6 on either side.
  GameObject* knob = W::Panel("Knob", track, {60, 60}, kKnob, {-SettingsToggleController::kKnobOffset, 0});
  W::LetTouchesThrough(knob);
  auto* toggle = track->AddComponent<SettingsToggleController>();
  toggle->ToggleFill = fill;
  toggle->ToggleGrab = RectTransform::Of(knob);
  return toggle;
}

// Makes one entry for each name in ui->Languages. The entry's position in that list is the index
// given to SetLanguage and also its place in LanguageChecks, so the two lists must keep the same
// order.
void BuildLanguageBubble(GameObject* root, SettingsUI* ui) {
  GameObject* parent = W::Fill("LanguagesBubbleParent", root, engine::Color{0, 0, 0, 0.35f});
  GameObject* bubble = W::Panel("Bubble", parent, {640, 1080}, kColour.popup, {0, 0});
  Ref<SettingsUI> ref = ui;
  for (int i = 0; i < static_cast<int>(ui->Languages.size()); ++i) {
    // Entries are 100 high at steps of 115, which leaves 15 between them. Nine entries run from
    // 460 to -460 and fill 510 to -510 of the bubble's 540 either way; a tenth would not fit.
    const float y = 460.0f - 115.0f * i;
    engine::Button* entry = W::Button("Language" + std::to_string(i), bubble, ui->Languages[i], {0, y}, {560, 100},
                                      kColour.button, [ref, i] {
                                        // The index is captured by value, since the loop variable
                                        // is gone by the time of the press.
                                        if (ref) ref->SetLanguage(i);
                                      }, kRowFont);
    // All marks start hidden; MarkLanguage shows the current one when the bubble opens.
    GameObject* check = W::Panel("Check", entry->gameObject(), {40, 40}, kColour.marker, {240, 0});
    W::LetTouchesThrough(check);
    check->SetActive(false);
    ui->LanguageChecks.push_back(check);
  }
  parent->SetActive(false);
  ui->LanguagesBubbleParent = parent;
  ui->LanguagesBubble = RectTransform::Of(bubble);
}

// The rows that differ between the scenes: the level's quit button with the life it costs, the
// menu's privacy and version buttons with the player id to copy.
void BuildSceneRows(GameObject* card, SettingsUI* ui, bool isGameScene) {
  // Each branch sets fields that the other leaves empty, so SettingsUI has to check them before
  // use.
  if (isGameScene) {
    // Quitting a level costs a life unless unlimited lives run: the heart says so.
    engine::Button* quit = UiButton("QuitButton", card, "", {0, -540}, {560, 130}, kColour.red, ui,
                                    &SettingsUI::QuitGame);
    // A label of its own instead of the button's, so that it can sit below the heart. OnEnable
    // moves it between -28 and 0, and the -28 here must match the one there.
    engine::Text* label = Translated(W::Label("QuitLabel", quit->gameObject(), "Quit level", {0, -28}, {520, 70},
                                              kRowFont, kColour.text),
                                     "QuitLabel");
    GameObject* heart = W::Sprite("LostLifeIcon", quit->gameObject(), {50, 50}, {0, 26}, "HeartCircle", kColour.heart);
    W::LetTouchesThrough(heart);
    ui->QuitLabel = RectTransform::Of(label->gameObject());
    ui->LostLifeIcon = heart;
  } else {
    engine::Button* privacy =
        UiButton("PrivacyButton", card, "Privacy", {-kWideX, -500}, kWide, kColour.button, ui, &SettingsUI::ShowGDRB);
    ui->PrivacySettingsButton = privacy->gameObject();
    // Kept for the short "Saved" answer, after which the label's Translator brings its text back.
    ui->PrivacyText = W::LabelOf(privacy->gameObject());
    // The version line: ten taps on it, then one on Privacy, switch the developer mode (where
    // the build allows developer tools at all).
    engine::Button* version = W::Button("VersionButton", card, "v" + engine::Application::version(), {kWideX, -500},
                                        kWide, kColour.popup, W::Calls(ui, &SettingsUI::DebugButton), kRowFont);
    W::LabelOf(version->gameObject())->SetColor(kColour.darkText);
    GameObject::Create("DebugHack", card)->AddComponent<DebugHack>();
    // Starts empty and without a Translator: TryFetchPlayerId writes the id or the waiting text
    // into it.
    ui->PlayerIdText = W::Label("PlayerIdLabel", card, "", {0, kIdY}, {920, 50}, 30, kColour.darkText);
    UiButton("CopyButton", card, "Copy", {-150, kCopyY}, {240, 72}, kColour.button, ui, &SettingsUI::CopyToClipboard);
    GameObject* copied =
        Translated(W::Label("CopiedLabel", card, "Copied!", {170, kCopyY}, {320, 60}, 38, kCopied), "CopiedLabel")
            ->gameObject();
    copied->SetActive(false);
    ui->CopiedLabel = copied;
  }
}

}  // namespace

// Must follow the names given in BuildLanguageBubble: index 3 gives
// "LanguagesBubbleParent/Bubble/Language3". The index is not checked.
std::string SettingsPanel::LanguagePath(int index) {
  return std::string(kBubble) + "/Language" + std::to_string(index);
}

GameObject* SettingsPanel::Build(const std::string& name, GameObject* parent, bool isGameScene) {
  GameObject* root = W::Fill(name, parent, kColour.blocker);
  root->SetActive(false);  // wired first, opened by the caller
  auto* ui = root->AddComponent<SettingsUI>();
  ui->IsGameScene = isGameScene;
  GameObject* card = W::Frame("Box", root, kCard, kColour.popup, "Settings", kColour.darkText);
  // The title is used without a check, so W::Frame has to make a child called "Title" that carries
  // a Text.
  Translator::Attach(card->transform().Find("Title")->gameObject()->GetComponent<engine::Text>(), "Settings");
  ui->MainPanel = card;

  Ref<SettingsUI> ref = ui;
  ui->MusicSlider = MakeSlider(card, "MusicSlider", "Music", 600);
  // Runs on every move of the slider, so the music follows the finger. The sound slider has no
  // such listener and stores its value on release.
  ui->MusicSlider->onValueChanged.AddListener([ref](float) {
    if (ref) ref->OnMusicVolumeChanged(ref->MusicSlider.Get());
  });
  ui->SoundSlider = MakeSlider(card, "SoundSlider", "Sounds", 490);
  // Placed on the slider's own object, where the release of the finger arrives.
  auto* sound = ui->SoundSlider->gameObject()->AddComponent<SettingsSoundSliderController>();
  sound->Slider = ui->SoundSlider;

  for (const ToggleRow& row : kToggles) {
    ui->*row.toggle = MakeToggle(card, row.name, row.text, row.y, ui, row.op);
  }

  RowLabel(card, "Language", "Language", -150);
  // The label gets no Translator because it shows the name of the current language, which
  // ShowSettingsValues fills in.
  engine::Button* language = W::Button("LanguageButton", card, "", {kControlX, -150}, {380, 90}, kColour.button,
                                       [ref] {
                                         if (ref) ref->ToggleLanguagesBubbleParent(true);
                                       }, kRowFont);
  ui->CurrentLanguageText = W::LabelOf(language->gameObject());

  // ToggleTutorials takes an argument, so the button is made with a lambda and its translation is
  // attached here by hand.
  Translated(W::LabelOf(W::Button("TutorialsButton", card, "Tutorials", {-kWideX, -280}, kWide, kColour.button, [ref] {
                         if (ref) ref->ToggleTutorials(true);
                       }, kRowFont)->gameObject()),
             "TutorialsButton");
  ui->RestoreText = W::LabelOf(
      UiButton("RestoreButton", card, "Restore", {kWideX, -280}, kWide, kColour.button, ui, &SettingsUI::RestorePurchases)
          ->gameObject());
  UiButton("LeaderboardButton", card, "Leaderboard", {-kWideX, -390}, kWide, kColour.button, ui, &SettingsUI::showGC);
  UiButton("SocialButton", card, "Social page", {kWideX, -390}, kWide, kColour.button, ui, &SettingsUI::OpenFacebook);

  BuildSceneRows(card, ui, isGameScene);
  // Leaving: a used colour-blind switch reloads first, then the panel goes.
  engine::Button* close = UiButton("CloseButton", card, "Close", {0, kCloseY}, {380, 110}, kColour.button,
                                   ui, &SettingsUI::ExitSettings);
  // Added after the button's own operation, so ExitSettings comes first. The Ref is checked in
  // case the panel has gone by then.
  close->onClick.AddListener([ref] {
    if (ref) ref->HideSettings();
  });

  BuildLanguageBubble(root, ui);
  ui->TutorialsPanel = TutorialsPage::Build(root, [ref] {
    if (ref) ref->ToggleTutorials(false);
  });
  // The page starts hidden and the card shown; ToggleTutorials keeps exactly one of the two
  // visible.
  ui->TutorialsPanel->SetActive(false);
  return root;
}
