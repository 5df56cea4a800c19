/*
 * Builds the race's widgets in code and stores the pieces that change later in the manager's
 * public fields. Build() adds the manager to an inactive holder, lets the four builders fill those
 * fields, and switches the holder on last, so the manager does not go live half wired. Button
 * handlers call back into the manager through a captured raw pointer. Dismiss() goes the other
 * way: it reads which panel is active and closes it or claims through the manager. The order of
 * the builder calls matters, because related lists are filled side by side and read by index.
 */
#include "events/panels/collection/SpaceMissionPanels.h"

#include <string>

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/panels/collection/CollectionEventKit.h"
#include "events/panels/collection/SpaceMissionCloudController.h"
#include "events/panels/collection/SpaceMissionManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::GameObject;
using engine::Vector2;
using W = MenuWidgets;

namespace {

const MenuStyle::Palette& kColour = MenuStyle::palette;
const MenuStyle::Spacing& kSize = MenuStyle::spacing;
// The race's own looks: a night sky behind the balloons.
constexpr engine::Color kSky{0.16f, 0.20f, 0.42f, 1};
constexpr engine::Color kLane{0.24f, 0.30f, 0.56f, 1};
constexpr engine::Color kBubble{1.0f, 0.97f, 0.86f, 1};
constexpr Vector2 kProgressSize{1000, 1560};
constexpr Vector2 kLaneSize{176, 760};
// Lane centres lie 190 apart and a lane is 176 wide, which leaves a gap of 14 between neighbours.
constexpr float kLaneSpacing = 190;
constexpr float kLanesY = -40;
constexpr Vector2 kBalloonSize{110, 130};
constexpr Vector2 kAvatarSize{110, 110};
constexpr Vector2 kIndicatorSize{190, 210};
constexpr Vector2 kChestSize{150, 130};
constexpr Vector2 kRewardCell{112, 112};
constexpr float kCloudSpeed = 1.5f;
// Names shown for the generated contestants.
const std::vector<std::string> kPseudonyms = {"Mira",  "Tobin", "Ezra", "Lumi", "Kasper", "Noor", "Juno", "Pavel",
                                              "Selin", "Otto",  "Wren", "Ilka", "Bodhi",  "Yara", "Finn", "Amara"};
// Indexed by phase in the background and chest loops, so it needs at least PHASES_COUNT entries.
const char* kRoman[] = {"I", "II", "III"};

std::string T(const char* key) { return Localization::GetTranslation(key); }

engine::Text* SmallLabel(const std::string& name, GameObject* parent, const std::string& text, Vector2 at, Vector2 size,
                         engine::Color colour) {
  return W::Label(name, parent, text, at, size, kSize.smallFont, colour);
}

// A full-screen blocker with a panel on it, hidden.

void BuildStartPanel(SpaceMissionManager* m, GameObject* canvas) {
  // Sheet() returns the root, which is what gets toggled, and hands back the inner box through
  // this pointer. The contents are parented to the box, so they follow the root when it is shown
  // or hidden.
  GameObject* box = nullptr;
  m->StartPanel =
      CollectionEventKit::Sheet("SpaceMissionStartPanel", canvas, kSize.popup + Vector2{0, 300}, kColour.popup, &box);
  // Positions count from the centre of the box, so half the height is the upper edge and -top the
  // lower one. The 300 repeats the extra height given to Sheet(); change one without the other and
  // the title and buttons drift from the edges.
  const float top = (kSize.popup.y + 300) / 2;
  m->StartPanelTitleText = W::Label("Title", box, "", {0, top - 80}, {800, 90}, kSize.titleFont, kColour.darkText);
  m->StartPanelArt = W::Picture("Art", box, {360, 300}, {0, top - 320}, "BalloonRedCircle");
  for (const char* art : {"BalloonRedCircle", "BalloonBlueCircle", "BalloonGoldCircle"})
    m->StartPanelArtSprites.push_back(art);
  m->StartDescriptionText = W::Label("Description", box, "", {0, -40}, {780, 200}, kSize.labelFont, kColour.darkText);
  // The handler keeps a bare pointer, here and in the other builders, so the manager has to live
  // as long as the buttons do.
  W::Button("StartButton", box, T("CC_Start"), {0, -top + 260}, kSize.button, kColour.play,
            [m] { m->StartNextPhase(); });
  W::Button("CloseButton", box, T("CC_Close"), {0, -top + 100}, kSize.button, kColour.button,
            [m] { m->ToggleStartPanel(false); });
}

// Lanes, anchors, balloon icons and streak widgets get one entry per lane, so index j fits those
// lists. Avatars, names and arrived labels of the contestants skip lane 0, so the contestant in
// lane 3 is entry 2. The lanes must be built in order from 0 up, or these indexes no longer match.
void BuildLane(SpaceMissionManager* m, GameObject* lanes, int j) {
  // Lane 2 is the middle one: lane 0 lands at x = -380, lane 2 at 0 and lane 4 at 380.
  GameObject* lane =
      W::Panel("Lane" + std::to_string(j), lanes, kLaneSize, kLane, {(static_cast<float>(j) - 2) * kLaneSpacing, 0});
  m->Lanes.push_back(lane);
  // Starts at the bottom of the balloon's travel. The balloon and its streak bubble are children
  // of the anchor, so moving the anchor carries both.
  GameObject* anchor = W::Box("Anchor", lane, kBalloonSize, {0, -SpaceMissionManager::BALLOONS_RANGE});
  m->BalloonAnchors.push_back(engine::RectTransform::Of(anchor));
  m->BalloonIcons.push_back(W::Picture("Balloon", anchor, kBalloonSize, {}, "BalloonRedCircle"));
  GameObject* bubble = W::Panel("StreakBubble", anchor, {64, 64}, kBubble, {48, 56});
  bubble->GetComponent<engine::Image>()->SetSprite("BubbleWhiteCircle");
  m->StreakBubbles.push_back(bubble);
  m->StreakTexts.push_back(W::Label("Streak", bubble, "0", {}, {64, 60}, kSize.smallFont, kColour.darkText));
  // Puts the avatar's upper edge 10 under the lane: -380 for half the lane, -55 for half the
  // avatar and -10 give a centre at -445.
  const float below = -kLaneSize.y / 2 - kAvatarSize.y / 2 - 10;
  // Lane 0 is the player's: it gets the claim button, while the other lanes get an "arrived" label
  // in the same central spot.
  if (j == 0) {
    W::Picture("Avatar", lane, kAvatarSize, {0, below}, "AvatarYellowCircle");
    m->PlayerAvatar = SmallLabel("Name", lane, "", {0, below - 80}, {176, 44}, kColour.coin);
    GameObject* claim = W::Button("ClaimButton", lane, T("CC_Claim"), {0, 0}, {170, 110}, kColour.play, [m] {
                          m->ClaimRewards();
                        })->gameObject();
    // Hidden until there is something to claim. Dismiss() reads this active flag to choose between
    // claiming and closing.
    claim->SetActive(false);
    m->ClaimButton = claim;
  } else {
    m->ContestantsAvatars.push_back(W::Picture("Avatar", lane, kAvatarSize, {0, below}, "AvatarBlueCircle"));
    m->ContestantsNameTexts.push_back(SmallLabel("Name", lane, "", {0, below - 80}, {176, 44}, kColour.text));
    GameObject* arrived = W::Panel("Arrived", lane, {170, 90}, kColour.red, {0, 0});
    SmallLabel("Label", arrived, T("CC_Arrived"), {}, {170, 80}, kColour.text);
    arrived->SetActive(false);
    m->ArrivedLabels.push_back(arrived);
  }
}

void BuildProgressPanel(SpaceMissionManager* m, GameObject* canvas) {
  GameObject* box = nullptr;
  m->ProgressPanel = CollectionEventKit::Sheet("SpaceMissionProgressPanel", canvas, kProgressSize, kSky, &box);
  const float top = kProgressSize.y / 2;
  for (int p = 0; p < SpaceMissionUtils::PHASES_COUNT; ++p) {
    // One background per phase, in phase order and hidden, so the list index is the phase number.
    GameObject* back = W::Fill(std::string("Background") + kRoman[p], box, kSky);
    back->SetActive(false);
    m->ProgressPanelBackgrounds.push_back(back);
  }
  // The cloud's centre is at 780 - 330 = 450, so its lower edge at 395 stays clear of the lanes,
  // which reach up to 340.
  GameObject* cloud = W::Picture("Cloud", box, {260, 110}, {0, top - 330}, "CloudWhiteRound")->gameObject();
  cloud->AddComponent<SpaceMissionCloudController>()->CloudSpeed = kCloudSpeed;
  m->ProgressHeaderImage = W::Picture("Header", box, {kProgressSize.x, 200}, {0, top - 100}, "HeaderBlueBox");
  for (const char* s : {"HeaderRedBox", "HeaderBlueBox", "HeaderGoldBox"}) m->ProgressHeaderSprites.push_back(s);
  m->ProgressTitleText = W::Label("Title", box, "", {0, top - 70}, {700, 90}, kSize.titleFont, kColour.text);
  // The second entry of TimerTexts, as BuildIndicator() has already added the ribbon's timer. Both
  // labels have to be in the list to show the same countdown.
  m->TimerTexts.push_back(SmallLabel("Timer", box, "", {0, top - 150}, {500, 50}, kColour.coin));
  m->ProgressDescriptionText =
      W::Label("Description", box, "", {0, top - 240}, {900, 110}, kSize.labelFont, kColour.text);
  GameObject* lanes = W::Box("Lanes", box, {kProgressSize.x, kLaneSize.y}, {0, kLanesY});
  for (int j = 0; j < SpaceMissionManager::kLanes; ++j) BuildLane(m, lanes, j);
  // The first two entries are the same sprite, so indexes 0 and 1 look alike for the player while
  // the contestants' list has three different ones.
  for (const char* s : {"BalloonYellowCircle", "BalloonYellowCircle", "BalloonGoldCircle"})
    m->PlayerBalloonSprites.push_back(s);
  for (const char* s : {"BalloonRedCircle", "BalloonBlueCircle", "BalloonPurpleCircle"})
    m->ContestantsBalloonSprites.push_back(s);
  GameObject* medal = W::Picture("Medal", lanes, {70, 70}, {0, kLaneSize.y / 2 - 50}, "MedalGoldCircle")->gameObject();
  m->MedalIcon = engine::RectTransform::Of(medal);
  // The manager sets the chest's height in its slot by phase.
  GameObject* slot = W::Box("ChestSlot", box, kChestSize, {-kProgressSize.x / 2 + 120, -top + 100});
  GameObject* chest = W::Box("ChestButton", slot, kChestSize);
  m->ChestButton = engine::RectTransform::Of(chest);
  m->ChestButtonBottom = W::Picture("Bottom", chest, {kChestSize.x, 80}, {0, -25}, "ChestBrownBox");
  m->ChestButtonTop = W::Picture("Top", chest, {kChestSize.x, 50}, {0, 40}, "ChestLidBrownBox");
  for (const char* s : {"ChestBrownBox", "ChestSilverBox", "ChestGoldBox"}) m->ChestBottomSprites.push_back(s);
  for (const char* s : {"ChestLidBrownBox", "ChestLidSilverBox", "ChestLidGoldBox"}) m->ChestTopSprites.push_back(s);
  // The bubble's state is read at the moment of the click, so it does not matter that
  // RewardsBubbleParent is assigned further down. If it is showing, the click hides it; otherwise
  // the click asks for it to be shown.
  chest->AddComponent<engine::Button>()->onClick.AddListener(
      [m] { m->ToggleBubbleParent(!(m->RewardsBubbleParent && m->RewardsBubbleParent->activeSelf())); });
  // The bubble listing the phase chest, above the chest.
  GameObject* bubbleParent = W::Box("RewardsBubbleParent", box, {}, {-kProgressSize.x / 2 + 330, -top + 330});
  GameObject* bubble = W::Panel("RewardsBubble", bubbleParent, SpaceMissionManager::BubbleSize(4), kBubble);
  m->RewardsBubbleParent = bubbleParent;
  m->RewardsBubble = engine::RectTransform::Of(bubble);
  // Makes two full rows of hidden cells up front, so that showing a chest means switching cells
  // on, not creating them.
  for (int j = 0; j < 2 * SpaceMissionManager::BUBBLE_MAXIMUM_COLUMN_COUNT; ++j) {
    // The 4 here and in the next line is the column count and must agree with
    // BUBBLE_MAXIMUM_COLUMN_COUNT. Cell 5 falls in column 1 of the lower row: x is -0.5 cells and
    // y is -80.
    const float x = (static_cast<float>(j % 4) - 1.5f) * SpaceMissionManager::BUBBLE_CELL_SIZE;
    const float y = j < 4 ? 50.f : -80.f;
    GameObject* cell =
        W::Picture("Reward" + std::to_string(j), bubble, kRewardCell, {x, y}, "CoinYellowCircle")->gameObject();
    // A child of the cell, so the amount disappears together with an unused cell.
    SmallLabel("Amount", cell, "", {0, -50}, {120, 40}, kColour.darkText);
    cell->SetActive(false);
    m->ProgressRewardVisualizers.push_back(cell);
  }
  bubbleParent->SetActive(false);
  W::Button("InfoButton", box, "?", {kProgressSize.x / 2 - 90, top - 100}, {100, 100}, kColour.button,
            [m] { m->ToggleInfoPanel(true); });
  W::Button("CloseButton", box, T("CC_Close"), {kProgressSize.x / 2 - 230, -top + 110}, kSize.button, kColour.button,
            [m] { m->ToggleProgressPanel(false); });
}

void BuildInfoPanel(SpaceMissionManager* m, GameObject* canvas) {
  GameObject* box = nullptr;
  m->InfoPanel = CollectionEventKit::Sheet("SpaceMissionInfoPanel", canvas, kSize.popup, kColour.popup, &box);
  const float top = kSize.popup.y / 2;
  W::Label("Title", box, T("CC_Info_Title"), {0, top - 80}, {760, 90}, kSize.titleFont, kColour.darkText);
  // Chests stand at x = -250, 0 and 250 for phases 0 to 2; the "- 1" centres a row of three.
  for (int k = 0; k < SpaceMissionUtils::PHASES_COUNT; ++k) {
    GameObject* chest =
        W::Box(std::string("Chest") + kRoman[k], box, kChestSize, {(static_cast<float>(k) - 1) * 250, 40});
    W::Picture("Bottom", chest, {kChestSize.x, 80}, {0, -25}, "ChestBrownBox");
    // Both lids are built for each chest, the opened one 40 higher, and neither is hidden here.
    // The lid and checkmark lists are indexed by phase, so a chest's state is set by switching the
    // entries at one index.
    m->ChestClosedTops.push_back(
        W::Picture("ClosedTop", chest, {kChestSize.x, 50}, {0, 40}, "ChestLidBrownBox")->gameObject());
    m->ChestOpenedTops.push_back(
        W::Picture("OpenedTop", chest, {kChestSize.x, 50}, {0, 80}, "ChestLidOpenBrownBox")->gameObject());
    m->ChestCheckmarks.push_back(W::Picture("Check", chest, {70, 70}, {50, -20}, "CheckGreenCircle")->gameObject());
    SmallLabel("Phase", chest, SpaceMissionManager::GetPhaseName(k), {0, -110}, {240, 50}, kColour.darkText);
  }
  W::Button("CloseButton", box, T("CC_Close"), {0, -top + 110}, kSize.button, kColour.button,
            [m] { m->ToggleInfoPanel(false); });
}

void BuildIndicator(SpaceMissionManager* m, GameObject* hud) {
  GameObject* root = W::Box("SpaceMissionIndicator", hud, kIndicatorSize);
  m->SpaceMissionIndicator = root;
  // The listener sits on the root, so the press belongs to the indicator as a whole and not to one
  // of its pictures.
  root->AddComponent<engine::Button>()->onClick.AddListener([m] { m->OnIndicatorPressed(); });
  GameObject* parent = W::Box("BalloonIconParent", root, {120, 140}, {0, 8});
  m->BalloonIconParent = engine::RectTransform::Of(parent);
  m->IndicatorBalloonIcon = W::Picture("Balloon", parent, {110, 130}, {}, "BalloonRedCircle");
  for (const char* s : {"BalloonRedCircle", "BalloonBlueCircle", "BalloonGoldCircle"})
    m->IndicatorBalloonSprites.push_back(s);
  m->IndicatorRibbon = W::Picture("Ribbon", root, {190, 56}, {0, -80}, "RibbonBlueBox");
  for (const char* s : {"RibbonBlueBox", "RibbonGreenBox"}) m->IndicatorRibbonSprites.push_back(s);
  // The timer goes into two lists: TimerTexts for its countdown text, and entry 0 of
  // IndicatorRibbonTexts for its visibility. The claim label is entry 1 at the same position, so
  // the two must not be shown together.
  engine::Text* timer = SmallLabel("Timer", m->IndicatorRibbon->gameObject(), "", {}, {186, 50}, kColour.text);
  m->TimerTexts.push_back(timer);
  m->IndicatorRibbonTexts.push_back(timer->gameObject());
  m->IndicatorRibbonTexts.push_back(
      SmallLabel("Claim", m->IndicatorRibbon->gameObject(), T("CC_Claim"), {}, {186, 50}, kColour.text)->gameObject());
  m->RankLabel = W::Picture("RankLabel", root, {70, 70}, {-62, 50}, "RankBlueCircle");
  for (const char* s : {"RankBlueCircle", "RankGoldCircle"}) m->RankLabelSprites.push_back(s);
  m->RankLabelText = W::Label("Rank", m->RankLabel->gameObject(), "", {}, {70, 66}, kSize.smallFont, kColour.darkText);
  m->RankMedal = W::Picture("Medal", root, {56, 56}, {62, 56}, "MedalGoldCircle")->gameObject();
  m->IndicatorNotificationBud = W::Picture("Dot", root, {40, 40}, {80, 90}, "DotRedCircle")->gameObject();
  root->SetActive(false);
}

}  // namespace

SpaceMissionManager* SpaceMissionPanels::Build(const MenuEvents::Places& places) {
  GameObject* holder = GameObject::Create(kName, places.canvas);
  // Adding the component to an inactive holder keeps the manager from starting while its fields
  // are still empty.
  holder->SetActive(false);
  auto* m = holder->AddComponent<SpaceMissionManager>();
  m->Pool.name = "SpaceMissionPseudoPool";
  m->Pool._strings = kPseudonyms;
  // Without a menu or its left column the indicator hangs on the canvas itself, so it exists in
  // either case.
  GameObject* hud = places.menu && places.menu->LeftHud ? places.menu->LeftHud->gameObject() : places.canvas;
  BuildIndicator(m, hud);
  BuildStartPanel(m, places.canvas);
  BuildProgressPanel(m, places.canvas);
  BuildInfoPanel(m, places.canvas);
  GameObject* floating =
      W::Picture("SpaceMissionFloatingIcon", places.canvas, {110, 130}, {0, 0}, "BalloonRedCircle")->gameObject();
  floating->SetActive(false);
  m->FloatingIcon = floating;
  // Must stay after the last field assignment, since this is what brings the manager to life.
  holder->SetActive(true);
  return m;
}

// Handles one panel per call and returns true if it acted, so a caller can repeat it until it
// returns false. It also returns false when there is no manager or the feature is off.
bool SpaceMissionPanels::Dismiss() {
  SpaceMissionManager* m = SpaceMissionManager::Instance();
  if (!m || !m->IsFeatureActive) return false;
  // Checked before the progress panel because the info panel is opened from it and can be showing
  // at the same time.
  if (m->InfoPanel && m->InfoPanel->activeSelf()) {
    m->ToggleInfoPanel(false);
    return true;
  }
  if (m->ProgressPanel && m->ProgressPanel->activeSelf()) {
    // A visible claim button means a reward is waiting, so it is claimed here instead of the panel
    // merely being closed.
    if (m->ClaimButton && m->ClaimButton->activeSelf()) {
      m->ClaimRewards();
    } else {
      m->ToggleProgressPanel(false);
    }
    return true;
  }
  if (m->StartPanel && m->StartPanel->activeSelf()) {
    m->ToggleStartPanel(false);
    return true;
  }
  return false;
}
