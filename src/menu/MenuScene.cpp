/*
 * Assembles the menu scene in code: a canvas carrying the controller, five pages side by side in a
 * scrolling strip, the top and bottom bars, an effect layer, pop-up templates and covering layers.
 * MenuScene::Build runs the builders in a fixed order, and they pass results along in one
 * MenuParts record, so a step that reads a pointer must follow the step that sets it. Widgets
 * reach their components by direct assignment to fields of MenuManager, BotBanner, TopBar and
 * others. Creation order also decides drawing order, with later siblings on top. Presses come back
 * through listeners that call those components.
 */
#include "menu/MenuScene.h"

#include <iterator>
#include <string>

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/InputField.h"
#include "engine/present/ui/PagedScrollView.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "menu/BotBanner.h"
#include "menu/AddParticels.h"
#include "menu/CPIBanner.h"
#include "menu/CoinText.h"
#include "menu/DeeplinkProcessor.h"
#include "menu/EventsTab.h"
#include "menu/GameScenes.h"
#include "menu/GoldButton.h"
#include "level/PlayButton.h"
#include "level/PreGamePopup.h"
#include "level/StreakManager.h"
#include "menu/AddLiveButton.h"
#include "menu/LivesButton.h"
#include "menu/NoLivePopUp.h"
#include "data/ABTestManager.h"
#include "menu/MenuEvents.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "core/Translator.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "menu/SettingsPanel.h"
#include "menu/TabUI.h"
#include "menu/TopBar.h"
#include "menu/RewardSystem.h"
#include "menu/ChestManager.h"
#include "menu/Gift_Button.h"
#include "meta/skipit/SkipItButton.h"
#include "events/competitive/LeaguesManager.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using W = PanelWidgets;

namespace {

// Aliases to the shared style rather than copies, so a change to the palette or spacing reaches
// this scene without an edit here.
const PanelStyle::Palette& kColour = PanelStyle::palette;
const PanelStyle::Spacing& kSize = PanelStyle::spacing;
// Sizes the page table and both key tables below, and TabPath writes out one path per page. A
// table left shorter than this count still compiles but ends in null entries, and BuildPages would
// then call a null build function.
constexpr int kPages = 5;
// Equals the canvas's fixed width, so one page fills the screen exactly. The tab slots follow from
// it: 1080 / 5 = 216 units for a tab.
constexpr float kPageWidth = 1080;
// Tab centres: five equal slots across the bar.
constexpr float kTabSlot = kPageWidth / kPages;
// The top bar's lives and coin blocks: the icon on the left, clear of the texts beside it.
constexpr Vector2 kBlockIcon{64, 64};
// In a block 224 wide the left edge is at -112. A 64-wide icon centred at -76 covers -108 to -44,
// and a text 84 wide centred at 0 covers -42 to 42, so they stay 2 units apart. Widening either
// one closes that gap.
constexpr float kBlockIconX = 76;
constexpr float kBlockText = 84;
constexpr engine::Color kPlus{0.45f, 0.90f, 0.50f, 1};  // the play green, light enough on the block

// What the scene is built of, found again by the steps that wire it together.
struct MenuParts {
  // Plain pointers, meant for use while Build runs; each is null until the step that fills it has
  // run. Listeners, which run later, capture an engine::Ref instead.
  MenuManager* menu = nullptr;
  GameObject* canvas = nullptr;
  GameObject* effects = nullptr;
  engine::PagedScrollView* pager = nullptr;
  engine::ScrollRect* sagaScroll = nullptr;
  engine::Button* play = nullptr;
  BotBanner* banner = nullptr;
  LivesButton* lives = nullptr;
  // Set by BuildShopPage and read by BuildBottomBar to tie the offer marker to the page, which is
  // one reason the pages come before the bars.
  GameObject* shopPage = nullptr;
};

// Adds one to the saved level: a saved 11 gives 12. With no game data the saved level counts as 0,
// so the map starts at 1.
int NextLevel() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return (game ? game->Level : 0) + 1;
}

// Makes a box that fills its parent except for a margin at the top and bottom. With the anchors on
// the parent's corners the offsets act as margins; the top one is negated because the upper offset
// is measured from the parent's top edge and inward is downward. Zero margins cover the parent
// completely.
GameObject* Stretched(const std::string& name, GameObject* parent, float top, float bottom) {
  GameObject* box = GameObject::Create(name, parent);
  RectTransform* rect = RectTransform::Of(box);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({0, bottom});
  rect->SetOffsetMax({0, -top});
  return box;
}

// --- pages ---

void BuildShopPage(GameObject* page, MenuParts& parts) {
  // The shop's content comes in through a hook. It runs before the badge is made, so the badge is
  // the later sibling and is drawn over whatever the hook adds.
  MenuManager::shopHooks.buildPage(page);
  parts.shopPage = page;
  GameObject* badge = W::Panel("NewBadge", page, {160, 70}, kColour.red, {330, 700});
  W::Label("Label", badge, "New", {0, 0}, {150, 60}, kSize.smallFont, kColour.text);
  parts.banner->shopF = badge;
}

void BuildRoomsPage(GameObject* page, MenuParts& parts) {
  // The label is built with its text and then attached to a translation key. Here the two happen
  // to be equal; the leaderboard and events headings use separate keys, so changing a visible text
  // is not the same as changing its key.
  Translator::Attach(W::Label("Heading", page, "Rooms", {0, 560}, {900, 110}, kSize.titleFont, kColour.text), "Rooms");
  // The renovation page fills it (its row in the events table).
  GameObject* items = W::Box("RoomsScrollItems", page, {900, 600}, {0, 100});
  // Starts hidden. BotBanner holds the box, and Build later takes it from there to hand to
  // MenuEvents::BuildAll as the rooms page.
  items->SetActive(false);
  parts.banner->RoomsScrollItems = items;
}

// The gift meter on the left panel: a gift whose fill grows with every won level.
void BuildGiftMeter(GameObject* left, GameObject* page) {
  // The button is a child of the left panel and slides with it, while the info bubble and the
  // flying point below are children of the page and stay put when the panel moves.
  GameObject* button = W::Panel("GiftButton", left, {150, 170}, kColour.block, {0, 300});
  auto* meter = button->AddComponent<Gift_Button>();
  GameObject* fill = W::Panel("Fill", button, {150, 170}, kColour.marker);
  auto* fillImage = fill->GetComponent<engine::Image>();
  fillImage->SetType(engine::Image::Type::Filled);
  fillImage->SetFillMethod(engine::Image::FillMethod::Vertical);
  // The fill is as large as the button and lies over it, so it is taken out of touch testing and
  // presses land on the button's own panel.
  fillImage->SetRaycastTarget(false);
  meter->FillImage = fillImage;
  W::Picture("Gift", button, {96, 80}, {0, -10}, "GiftRedBox");
  meter->giftTop = W::Picture("GiftTop", button, {110, 30}, {0, 40}, "GiftLidYellowBar")->gameObject();
  // The listener captures a Ref and tests it at the moment of the press instead of relying on the
  // local pointer. The tab, settings and chest buttons follow the same pattern.
  engine::Ref<Gift_Button> meterRef = meter;
  auto* tap = button->AddComponent<engine::Button>();
  tap->onClick.AddListener([meterRef] {
    if (meterRef) meterRef->OpenInfo();
  });
  // The button's centre is at page height 250 + 300 = 550, so a bubble at 560 sits level with it.
  // The sum has to be redone by hand if the left panel or the button moves, because the bubble has
  // a different parent.
  GameObject* bubble = W::Panel("InfoBubble", page, {520, 150}, kColour.popup, {-180, 560});
  W::Label("Text", bubble, "Win 10 levels for a gift", {0, 0}, {500, 130}, kSize.smallFont, kColour.darkText);
  bubble->SetActive(false);
  meter->infoBubble = bubble;
  // The point flies in from the level label.
  GameObject* point = W::Picture("GiftPoint", page, {60, 60}, {0, -330}, "GiftPointYellowCircle")->gameObject();
  point->SetActive(false);
  meter->giftPoint = point;
}

void BuildHomePage(GameObject* page, MenuParts& parts) {
  // The saga map: the next levels in a column the player can scroll.
  GameObject* map = W::Panel("SagaMap", page, {700, 900}, kColour.page, {0, 250});
  // The column of levels is taller than the map, 1000 against 900, so without the mask its ends
  // would be drawn outside the frame.
  map->AddComponent<engine::RectMask2D>();
  parts.sagaScroll = map->AddComponent<engine::ScrollRect>();
  // The map moves up and down only. The page scroller around it has the opposite setting, so the
  // two never compete for the same axis.
  parts.sagaScroll->SetHorizontal(false);
  GameObject* levels = W::Box("Levels", map, {700, 1000}, {0, 0});
  parts.sagaScroll->SetContent(RectTransform::Of(levels));
  const int next = NextLevel();
  // Four nodes rise from the bottom, with the next level lowest and highlighted. For next = 12,
  // level 12 is at y = -330, 13 at -110, 14 at 110 and 15 at 330. At 150 tall they reach from -405
  // to 405, inside the 1000-unit column.
  for (int i = 0; i < 4; ++i) {
    const float y = -330.0f + 220.0f * i;
    const engine::Color colour = i == 0 ? kColour.marker : kColour.tabChosen;
    GameObject* node = W::Sprite("Level" + std::to_string(next + i), levels, {150, 150}, {0, y}, "LevelCircle", colour);
    W::Label("Number", node, std::to_string(next + i), {0, 0}, {150, 150}, kSize.labelFont,
             i == 0 ? kColour.darkText : kColour.text);
  }
  // The label names the level ("Level 12"), in a size that leaves most of the face green.
  // The button sits in a holder of its own, which the onboarding layout moves to the centre.
  GameObject* playHolder = W::Box("PlayHolder", page, kSize.playButton, {0, -500});
  // No press handler is given here. The button is handed to the controller below and to
  // MenuSequence at the end of Build. Its own offset is zero, so moving the holder moves the
  // button with it.
  parts.play = W::Button("PlayButton", playHolder, "Play", {0, 0}, kSize.playButton, kColour.play, {}, kSize.labelFont + 6);

  // Side panels for the features' indicators, slid in when the menu opens.
  GameObject* left = W::Box("LeftHud", page, {160, 900}, {-455, 250});
  GameObject* right = W::Box("RightHud", page, {160, 900}, {455, 250});
  BuildGiftMeter(left, page);
  parts.menu->LeftHud = RectTransform::Of(left);
  parts.menu->RightHud = RectTransform::Of(right);
  // These must repeat the x positions the two boxes were created with, because the slides take
  // them as the resting places. Changing one without the other makes a panel settle away from
  // where it was laid out.
  parts.menu->LeftHudDefaultPos = -455;
  parts.menu->RightHudDefaultPos = 455;
  // Also read by BuildDeveloperPanel, which puts its opening button on this page.
  parts.menu->HomeScreenParent = RectTransform::Of(page);
  parts.menu->PlayButton_ = parts.play;
  parts.menu->PlayButtonTransform = RectTransform::Of(parts.play->gameObject());

  // The play button names the next level and shows a hard level's look and the double rewards.
  auto* look = parts.play->gameObject()->AddComponent<PlayButton>();
  look->PlayText = W::LabelOf(parts.play->gameObject());
  GameObject* hard = W::Panel("HardTag", parts.play->gameObject(), {260, 64}, {0.95f, 0.45f, 0.15f, 1}, {0, 125});
  W::Label("Label", hard, "HARD", {0, 0}, {260, 60}, kSize.smallFont, kColour.text);
  GameObject* superHard = W::Panel("SuperHardTag", parts.play->gameObject(), {320, 64}, {0.55f, 0.25f, 0.75f, 1},
                                   {0, 125});
  W::Label("Label", superHard, "SUPER HARD", {0, 0}, {320, 60}, kSize.smallFont, kColour.text);
  // Both tags occupy the same spot above the button, so at most one of them may be shown at a
  // time. They start hidden, and PlayButton receives them in separate lists.
  hard->SetActive(false);
  superHard->SetActive(false);
  look->Hard = {hard};
  look->SHard = {superHard};
  GameObject* x2 = W::Panel("X2Rewards", parts.play->gameObject(), {200, 70}, kColour.marker, {240, 95});
  look->X2RewardsText = W::Label("Timer", x2, "", {0, 0}, {200, 66}, kSize.smallFont, kColour.darkText);
  x2->SetActive(false);
  look->X2Rewards = x2;

  // The weekend win streak's meter and window countdown, beside the map.
  GameObject* holder = W::Box("WinStreak", left, {160, 200}, {0, 80});
  // The component sits on the holder and gets the meter as a separate object, so the meter can be
  // hidden without switching the component off. Being inside the left panel, the whole group
  // slides with it.
  auto* streak = holder->AddComponent<StreakManager>();
  GameObject* meter = W::Sprite("StreakMeter", holder, {150, 150}, {0, 20}, "MeterCircle", kColour.block);
  GameObject* fill = W::Panel("Fill", meter, {130, 130}, kColour.marker);
  streak->fill = fill->GetComponent<engine::Image>();
  streak->fill->SetSprite("MeterFillCircle");
  streak->fill->SetType(engine::Image::Type::Filled);
  // Radial180 sweeps the fill over half a turn, so the meter reads as a half-circle dial rather
  // than as a rising level like the gift meter.
  streak->fill->SetFillMethod(engine::Image::FillMethod::Radial180);
  streak->fill->SetRaycastTarget(false);
  GameObject* pin = W::Panel("Pin", meter, {10, 64}, kColour.text);
  // The pivot moves to the middle of the pin's lower edge, so a rotation swings it about its foot
  // like a needle. With a centred pivot it would spin about its own middle.
  RectTransform::Of(pin)->SetPivot({0.5f, 0});
  streak->pin = pin;
  GameObject* frame = W::Panel("TimerFrame", meter, {170, 50}, kColour.bar, {0, -100});
  streak->TimerText = W::Label("Timer", frame, "", {0, 0}, {170, 48}, kSize.smallFont * 0.8f, kColour.text);
  streak->streak = meter;
}

void BuildLeaderboardPage(GameObject* page, MenuParts& parts) {
  Translator::Attach(W::Label("Heading", page, "Leaderboard", {0, 560}, {900, 110}, kSize.titleFont, kColour.text),
                     "Menu_Leaderboard");
  GameObject* items = W::Box("Page3Items", page, {1000, 900}, {0, 0});
  // TabUI sits on the same box that is hidden at the end, so its object stays inactive until the
  // box is shown.
  auto* tabs = items->AddComponent<TabUI>();
  // The world and teams pages are filled by the leaderboards that sit above the menu.
  static constexpr const char* kTabs[] = {"League", "World", "Teams", "Friends"};
  // Runs parallel to kTabs, with one entry per tab in the same order; the loop creates a row only
  // where the entry holds text.
  static constexpr const char* kPlaceholders[] = {"1. You", "", "", "Invite friends to play"};
  constexpr int kTabCount = static_cast<int>(std::size(kTabs));
  constexpr float kTabSpan = 250;
  for (int i = 0; i < kTabCount; ++i) {
    // Spreads the tabs evenly about the centre. With four tabs the factor runs -1.5, -0.5, 0.5,
    // 1.5, giving x = -375, -125, 125, 375. Buttons are 20 narrower than the step, which leaves 20
    // units between neighbours.
    const float x = kTabSpan * (static_cast<float>(i) - static_cast<float>(kTabCount - 1) / 2);
    engine::Button* tabButton = W::Button(std::string(kTabs[i]) + "Tab", items, kTabs[i], {x, 380},
                                          {kTabSpan - 20, 110}, TabUI::kIdle, {}, kSize.smallFont);
    engine::Ref<TabUI> tabsRef = tabs;
    // ActiveTab counts from 1 while the loop counts from 0, so the League button, i = 0, asks for
    // tab 1. The index is captured by value because the loop variable is gone by the time of a
    // press.
    tabButton->onClick.AddListener([tabsRef, i] {
      if (tabsRef) tabsRef->ActiveTab(i + 1);
    });
    // The button images and the panels are pushed in the same pass, so one index names the same
    // tab in both lists. Skipping a push for one tab would shift the later ones.
    tabs->buttonsImage.push_back(tabButton->GetComponent<engine::Image>());
    GameObject* panel = W::Panel(std::string(kTabs[i]) + "Panel", items, {900, 600}, kColour.page, {0, 0});
    if (*kPlaceholders[i] != '\0') W::Label("Row", panel, kPlaceholders[i], {0, 200}, {860, 100}, kSize.labelFont, kColour.text);
    tabs->tabs.push_back(panel);
  }
  items->SetActive(false);
  parts.banner->page3Items = items;
}

void BuildEventsPage(GameObject* page, MenuParts& parts) {
  Translator::Attach(W::Label("Heading", page, "Events", {0, 560}, {900, 110}, kSize.titleFont, kColour.text),
                     "Menu_Events");
  // The content box and the "Coming soon" label share the middle of the page, and EventsTab gets
  // both. Neither is hidden here, unlike the boxes of the rooms and leaderboard pages.
  auto* events = page->AddComponent<EventsTab>();
  events->Content = W::Box("Content", page, {900, 800}, {0, 0});
  GameObject* soon = W::Label("ComingSoonLabel", page, "Coming soon", {0, 0}, {900, 120}, kSize.titleFont, kColour.text)
                         ->gameObject();
  events->ComingSoonLabel = soon;
  // Build later passes this same box to MenuEvents::BuildAll as the events page.
  parts.banner->page4Items = events->Content;
}

// One row per page. A row's position is the page's place in the strip from left to right, its tab
// number and the index that kStartPage and BotBanner::Shop refer to, so moving a row means moving
// its entries in both key tables and checking those constants.
struct PageSpec {
  const char* name;
  const char* tab;    // the tab button's label
  const char* title;  // the title that rises over the chosen tab
  void (*build)(GameObject* page, MenuParts& parts);
};
constexpr PageSpec kPageSpecs[kPages] = {
    {"ShopPage", "Shop", "Shop", BuildShopPage},
    {"RoomsPage", "Rooms", "Rooms", BuildRoomsPage},
    {"HomePage", "Home", "Home", BuildHomePage},
    {"LeaderboardPage", "Ranks", "Leaderboard", BuildLeaderboardPage},
    {"EventsPage", "Events", "Events", BuildEventsPage},
};
// Keys of the tabs' labels and titles, in the order of the pages.
constexpr const char* kTabKeys[kPages] = {"Shop", "Rooms", "Menu_Home", "Menu_Ranks", "Menu_Events"};
// Separate from the tab keys because the two texts can differ: the fourth page has a short "Ranks"
// on its tab and the longer "Leaderboard" as its title.
constexpr const char* kTitleKeys[kPages] = {"Shop", "Rooms", "Menu_Home", "Menu_Leaderboard", "Menu_Events"};

// --- bars ---

void BuildTopBar(MenuParts& parts) {
  GameObject* bar = W::Panel("TopBar", parts.canvas, {}, kColour.bar);
  // The panel is created without a size of its own and docking supplies it: +1 for the upper edge
  // here, -1 for the lower edge in the bottom bar. The pages leave margins of these same two
  // heights, so page content does not run under the bars.
  W::DockVertically(bar, +1, kSize.topBarHeight);
  auto* top = bar->AddComponent<TopBar>();
  parts.menu->TopHud = RectTransform::Of(bar);
  parts.menu->TopHudDefaultPos = 0;

  GameObject* avatar = W::Sprite("AvatarIndicator", bar, {110, 110}, {-440, 0}, "AvatarCircle", kColour.tabChosen);
  avatar->SetActive(false);
  top->AvatarCustomizationIndicator = avatar;

  // The lives block: heart, count, refill countdown (or "Full"), and the plus sign; pressing it
  // opens the no-lives pop-up.
  // The top bar's layout sets the block's width (224 to 288): heart, the count over the refill
  // countdown (or "Full"), and the plus sign.
  GameObject* lives = W::Panel("LivesLabel", bar, {224, 100}, kColour.block, {-88, 0});
  GameObject* heart = W::Sprite("Heart", lives, kBlockIcon, {-kBlockIconX, 0}, "HeartCircle", kColour.heart);
  auto* livesButton = lives->AddComponent<LivesButton>();
  livesButton->numberText = W::Label("Count", lives, "", {0, 18}, {kBlockText, 56}, 46, kColour.text);
  livesButton->statsText = W::Label("Timer", lives, "", {0, -26}, {kBlockText, 40}, 30, kColour.text);
  livesButton->statsText->SetBestFit(true);  // "1d 04h" while unlimited lives run
  livesButton->Plus = W::Label("Plus", lives, "+", {84, 0}, {36, 80}, kSize.labelFont, kPlus)->gameObject();
  livesButton->iconTran = heart;
  // Kept for BuildEffectLayer, which runs later and gives this component its flying heart.
  parts.lives = livesButton;
  // The button component is on the block itself, so a press anywhere in it counts, not just on the
  // plus sign.
  auto* press = lives->AddComponent<engine::Button>();
  engine::Ref<LivesButton> livesRef = livesButton;
  press->onClick.AddListener([livesRef] {
    if (livesRef) livesRef->GetLives();
  });
  top->LivesLabel = RectTransform::Of(lives);
  top->LiveIcon = RectTransform::Of(heart);

  GameObject* coins = W::Panel("CoinsLabel", bar, {224, 100}, kColour.block, {180, 0});
  GameObject* coin = W::Sprite("Coin", coins, kBlockIcon, {-kBlockIconX, 0}, "CoinCircle", kColour.coin);
  auto* coinText = coins->AddComponent<CoinText>();
  coinText->AutoRef = true;
  // Centred at 34 and 134 wide, the count covers -33 to 101: 11 units clear of the coin's right
  // edge at -44 and 11 short of the block's edge at 112.
  coinText->textV = W::Label("Count", coins, "0", {34, 0}, {134, 90}, kSize.labelFont, kColour.coin);
  coinText->textV->SetBestFit(true);  // a balance of seven digits or more would run over the coin
  // The same label is held by CoinText and listed among the controller's coin labels, so both can
  // write to it.
  parts.menu->coinTexts.push_back(coinText->textV);
  top->CoinsLabel = RectTransform::Of(coins);
  top->CoinIcon = RectTransform::Of(coin);

  for (int i = 0; i < 2; ++i) {
    // Both lines are created at the same x and handed to TopBar, whose layout arranges the bar's
    // contents.
    GameObject* line = W::Panel("Separator" + std::to_string(i), bar, {6, 90}, kColour.tabIdle, {36, 0});
    top->Separators.push_back(RectTransform::Of(line));
  }
  engine::Ref<MenuManager> menu = parts.menu;
  engine::Button* settings = W::Button("SettingsButton", bar, "\u2699", {430, 0}, {150, 100}, kColour.button, [menu] {
    if (menu) menu->ShowSettings();
  }, kSize.titleFont);
  top->SettingsButton = settings->gameObject();
  top->ToggleSettingButton(true);
}

void BuildBottomBar(MenuParts& parts) {
  GameObject* bar = W::Panel("BottomBar", parts.canvas, {}, kColour.bar);
  W::DockVertically(bar, -1, kSize.bottomBarHeight);
  parts.menu->BottomHud = RectTransform::Of(bar);
  parts.menu->BottomHudDefaultPos = 0;
  BotBanner* banner = parts.banner;
  // The pager comes from BuildPages; building this bar first would hand the banner a null pointer.
  banner->scroll = parts.pager;
  // The banner needs both widths to resize tabs as the choice changes. They come from the same
  // sizes used to build the tabs below, so the first change starts from what is on screen.
  banner->wSelectValue_S = kSize.tabIdle.x;
  banner->wSelectValue = kSize.tabChosen.x;

  GameObject* marker = W::Panel("SelectMarker", bar, {120, 12}, kColour.marker, {0, -80});
  banner->select_ = RectTransform::Of(marker);
  engine::Ref<BotBanner> bannerRef = banner;
  for (int page = 0; page < kPages; ++page) {
    const PageSpec& pageRow = kPageSpecs[page];
    // Centres a tab in its slot, measured from the middle of the bar: page 0 is at -540 + 216 *
    // 0.5 = -432, page 2 at 0 and page 4 at 432.
    const float x = -kPageWidth / 2 + kTabSlot * (page + 0.5f);
    // The tab of the start page is built at the chosen size, so the bar agrees with the page the
    // pager opens on before any tab is pressed.
    const bool chosen = page == MenuScene::kStartPage;
    // TabPath spells out these names, "Tab0" to "Tab4", so a new naming scheme has to be applied
    // there too. The handler turns the zero-based index into the one-based number SetPage is
    // given: the Home tab, index 2, calls SetPage(3).
    engine::Button* tab = W::Button("Tab" + std::to_string(page), bar, pageRow.tab, {x, 10},
                                    chosen ? kSize.tabChosen : kSize.tabIdle, kColour.tabIdle, [bannerRef, page] {
                                      if (bannerRef) bannerRef->SetPage(page + 1);
                                    }, kSize.smallFont);
    Translator::Attach(W::LabelOf(tab->gameObject()), kTabKeys[page]);
    banner->trans.push_back(RectTransform::Of(tab->gameObject()));
    // Always as wide as a chosen tab, whatever the tab's own size. It starts fully transparent,
    // but it still covers part of the tab, so touches are let through to the button beneath.
    GameObject* header = W::Panel("Header", tab->gameObject(), {kSize.tabChosen.x, 64}, kColour.tabChosen, {0, 0});
    header->GetComponent<engine::Image>()->SetAlpha(0);
    W::LetTouchesThrough(header);
    engine::Text* title = W::Label("Title", header, pageRow.title, {0, 0}, {kSize.tabChosen.x, 60}, kSize.smallFont,
                                   kColour.text);
    Translator::Attach(title, kTitleKeys[page]);
    // The header's alpha applies to its own image and does not hide the child text, so the title
    // is switched off separately.
    title->gameObject()->SetActive(false);
    banner->titles.push_back(title->gameObject());
    // The comparison uses the zero-based index, unlike SetPage. The marker is hidden before the
    // hook receives it, so if the hook shows it at once, that state is kept.
    if (page == BotBanner::Shop && parts.shopPage) {
      // The special offer's marker on the shop tab, raised by the shop's offer windows.
      GameObject* shopInd = W::Sprite("ShopInd", tab->gameObject(), {44, 44}, {55, 45}, "MarkerCircle", kColour.red);
      W::LetTouchesThrough(shopInd);
      W::Label("Label", shopInd, "!", {0, 0}, {44, 44}, kSize.smallFont * 0.8f, kColour.text)->SetRaycastTarget(false);
      shopInd->SetActive(false);
      MenuManager::shopHooks.markOffers(parts.shopPage, shopInd);
    }
  }
}

// Makes a window between the two bars and a strip five pages wide, 5400 units, that slides behind
// it. The mask cuts off the neighbouring pages. The page builders run from here in table order and
// fill the pointers used by the later steps.
void BuildPages(MenuParts& parts) {
  GameObject* pages = Stretched("Pages", parts.canvas, kSize.topBarHeight, kSize.bottomBarHeight);
  pages->AddComponent<engine::RectMask2D>();
  auto* scroll = pages->AddComponent<engine::ScrollRect>();
  scroll->SetVertical(false);
  // Without inertia the strip does not coast after a drag, which leaves the place where it comes
  // to rest to the pager.
  scroll->SetInertia(false);
  parts.pager = pages->AddComponent<engine::PagedScrollView>();
  GameObject* content = GameObject::Create("Content", pages);
  RectTransform* rect = RectTransform::Of(content);
  // Anchored to the left edge and stretched over the height: the size's x is then the real width
  // and its y of 0 means as tall as the parent. With the pivot on the left, position 0 puts the
  // first page in view. The pages below use the same scheme.
  rect->SetAnchors({0, 0}, {0, 1});
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta({kPageWidth * kPages, 0});
  rect->SetAnchoredPosition({0, 0});
  scroll->SetContent(rect);
  for (int page = 0; page < kPages; ++page) {
    GameObject* box = GameObject::Create(kPageSpecs[page].name, content);
    RectTransform* pageRect = RectTransform::Of(box);
    pageRect->SetAnchors({0, 0}, {0, 1});
    pageRect->SetPivot({0, 0.5f});
    pageRect->SetSizeDelta({kPageWidth, 0});
    // A page starts where the previous one ends: page 2 is at 2160, so the strip has to move left
    // by 2160 to show it.
    pageRect->SetAnchoredPosition({kPageWidth * page, 0});
    // A clear backdrop: a drag anywhere on the page turns the pages.
    W::Fill("Backdrop", box, engine::Color::Clear());
    // Runs after the backdrop is made, so the page's widgets lie above it and the backdrop catches
    // only the touches they leave.
    kPageSpecs[page].build(box, parts);
  }
  parts.pager->SetStartPage(MenuScene::kStartPage);
}

// Makes hidden originals for the controller and the lives button to use in flights, plus the place
// for red messages. It must follow BuildTopBar, or the lives button gets no flying heart.
void BuildEffectLayer(MenuParts& parts) {
  GameObject* effects = Stretched("Effects", parts.canvas, 0, 0);
  parts.effects = effects;
  GameObject* coin = W::Sprite("FlyingCoin", effects, {90, 90}, {}, "CoinCircle", kColour.coin);
  // Flying pieces pass over buttons, so they must not catch touches on the way.
  W::LetTouchesThrough(coin);
  coin->SetActive(false);
  parts.menu->coinPrefab = coin;
  GameObject* flyingLife = W::Sprite("FlyingLife", effects, {76, 76}, {}, "HeartCircle", kColour.heart);
  W::LetTouchesThrough(flyingLife);
  flyingLife->SetActive(false);
  if (parts.lives) parts.lives->liveParticle = flyingLife;
  // The two collectibles differ in name, colour and the controller fields that hold them. The row
  // stores pointers to those fields, so the loop can fill both the object and its count label.
  struct Collectible {
    const char* name;
    engine::Color colour;
    engine::Ref<GameObject>* particle;
    engine::Ref<engine::Text>* text;
  };
  for (const Collectible& c : {Collectible{"RocketParticle", kColour.red, &parts.menu->RocketParticle,
                                           &parts.menu->RocketParticleText},
                               Collectible{"GreenBallParticle", kColour.play, &parts.menu->GreenBallParticle,
                                           &parts.menu->GreenBallParticleText}}) {
    GameObject* particle = W::Sprite(c.name, effects, {90, 90}, {}, "ParticleCircle", c.colour);
    W::LetTouchesThrough(particle);
    *c.text = W::Label("Count", particle, "+0", {0, -70}, {160, 60}, kSize.smallFont, kColour.text);
    particle->SetActive(false);
    *c.particle = particle;
  }
  GameObject* tag = W::Panel("X2Tag", effects, {100, 60}, kColour.marker);
  W::Label("Label", tag, "x2", {0, 0}, {100, 60}, kSize.smallFont, kColour.darkText);
  tag->SetActive(false);
  parts.menu->X2RewardsTag = tag;

  GameObject* messages = W::Box("Messages", effects, {1000, 120}, {0, 200});
  // A refusal reads over any page or pop-up: light red on a dark plate.
  GameObject* plate = W::Panel("RedMessage", messages, {1000, 120}, kColour.bar);
  W::LetTouchesThrough(plate);
  // The text is a child of the plate, so hiding the plate hides both. The controller gets the two
  // separately, because the text changes with the message while the plate is what is shown or
  // hidden.
  engine::Text* red = W::Label("Text", plate, "", {0, 0}, {980, 120}, kSize.labelFont, kColour.error);
  plate->SetActive(false);
  parts.menu->errorLabel = red;
  parts.menu->errorPlate = plate;
}

// The no-lives pop-up: what is left, a refill of every life for coins, one life for a video.
GameObject* BuildNoLivesPopup(GameObject* parent) {
  // A template builder receives nothing but a parent, so the close button looks the controller up
  // when pressed. Closing has to go through the controller, which keeps the reference to the open
  // copy.
  GameObject* root = W::Popup("MenuNoLives", parent, "Lives", "", "Close", [] {
    if (MenuManager* menu = MenuManager::Instance()) menu->HideNoLives(true);
  });
  // "Box" must be the name W::Popup gives its inner panel, since the result of the search is used
  // without a test.
  GameObject* box = root->transform().Find("Box")->gameObject();
  auto* popup = root->AddComponent<NoLivePopUp>();
  GameObject* heart = W::Sprite("Heart", box, {150, 150}, {-250, 150}, "HeartCircle", kColour.heart);
  popup->LivesCountText = W::Label("Count", heart, "", {0, 0}, {150, 150}, kSize.titleFont, kColour.text);
  popup->iconFull = W::Label("Some", box, "\u2665", {-120, 210}, {60, 60}, kSize.smallFont, kColour.heart)->gameObject();
  // Both icons are placed at the same spot, so they are alternatives: NoLivePopUp gets the two and
  // one should be visible at a time.
  popup->iconNotFull = W::Label("None", box, "!", {-120, 210}, {60, 60}, kSize.smallFont, kColour.red)->gameObject();
  popup->NoMoreLivesText = W::Label("Left", box, "", {90, 150}, {500, 100}, kSize.labelFont, kColour.darkText);
  popup->MaximumLivesText = W::Label("Refill", box, "", {0, 30}, {760, 80}, kSize.smallFont, kColour.darkText);
  // Read when a copy is built, not when the template is registered, so a newly opened pop-up shows
  // the price configured at that time.
  const std::string price = std::to_string(ABTestManager::EconomyConfig.Lives) + " coins";
  engine::Ref<NoLivePopUp> popupRef = popup;
  engine::Button* refill = W::Button("RefillButton", box, price, {-200, -100}, {340, 120}, kColour.play, {},
                                     kSize.smallFont);
  refill->gameObject()->AddComponent<AddLiveButton>()->startPartT = refill->gameObject();
  engine::Ref<GameObject> refillRef = refill->gameObject();
  // Added after creation because the handler passes the button's own object, which does not exist
  // until W::Button returns. The refill goes through the pop-up component, while the video button
  // below calls the AddLiveButton on itself.
  refill->onClick.AddListener([popupRef, refillRef] {
    if (popupRef) popupRef->GetLives(refillRef.Get());
  });
  popup->AddButtonMaximumLivesText =
      W::Label("Amount", refill->gameObject(), "", {0, 80}, {200, 60}, kSize.smallFont, kColour.darkText);
  engine::Button* video = W::Button("VideoButton", box, "Watch video", {200, -100}, {340, 120}, kColour.button, {},
                                    kSize.smallFont);
  auto* videoLife = video->gameObject()->AddComponent<AddLiveButton>();
  videoLife->startPartT = video->gameObject();
  engine::Ref<AddLiveButton> videoRef = videoLife;
  video->onClick.AddListener([videoRef] {
    if (videoRef) videoRef->AddNewLiveVideo(nullptr);
  });
  W::Label("Plus1", video->gameObject(), "+1", {0, 80}, {200, 60}, kSize.smallFont, kColour.darkText);
  popup->RVButton = video->gameObject();
  return root;
}

// The level chest: a layer over the menu with the chest, its cards and buttons.
void BuildChestLayer(MenuParts& parts) {
  // The manager stays awake to look for a pending chest; its layer shows only while one opens.
  auto* chest = Stretched("LevelChest", parts.canvas, 0, 0)->AddComponent<ChestManager>();
  GameObject* layer = W::Fill("ChestLayer", chest->gameObject(), kColour.blocker);
  chest->chestLayer = layer;
  W::Label("Title", layer, "Level chest", {0, 700}, {900, 120}, kSize.titleFont, kColour.text);
  GameObject* image = W::Box("ChestImage", layer, {420, 360}, {0, 250});
  chest->Gift = W::Picture("Gift", image, {380, 240}, {0, -40}, "LevelChestBrownBox");
  chest->GiftTop = W::Picture("GiftTop", image, {400, 120}, {0, 130}, "LevelChestTopOrangeBox");
  chest->chestImage = image;
  // The two sprite lists are parallel: entry 0 is the level chest's body and lid, entry 1 the
  // goblin chest's. A new look needs an entry at the same index in both.
  chest->GiftSprites = {"LevelChestBrownBox", "GoblinChestGreenBox"};
  chest->GiftTopSprites = {"LevelChestTopOrangeBox", "GoblinChestTopTealBox"};
  GameObject* effect = W::Box("OpenEffect", layer, {900, 700}, {0, 150});
  chest->GiftOpened = W::Picture("GiftOpened", effect, {380, 300}, {0, 250}, "LevelChestBrownBox");
  W::Picture("Glow", effect, {600, 600}, {0, 250}, "ChestGlowYellowRing");
  // A burst where the chest opens (a cosmetic effect: not drawn).
  engine::Objects::RegisterTemplate(MenuScene::kChestBurst, [](GameObject* parent) {
    return GameObject::Create(MenuScene::kChestBurst, parent);
  });
  // The component is given the template's name, not an object, so the name has to match the one
  // registered just above.
  effect->AddComponent<AddParticels>()->particelPref = MenuScene::kChestBurst;
  effect->SetActive(false);
  chest->chestOpenEffect = effect;
  GameObject* goblin = W::Box("GoblinOpenEffect", layer, {900, 700}, {0, 150});
  W::Picture("Glow", goblin, {600, 600}, {0, 250}, "GoblinGlowGreenRing");
  goblin->SetActive(false);
  chest->chestOpenEffect_Chest = goblin;
  GameObject* cards = W::Box("Cards", layer, {900, 400}, {0, -150});
  static constexpr const char* kCards[4] = {"CoinsCard", "BombsCard", "RocketsCard", "ShufflesCard"};
  static constexpr const char* kIcons[4] = {"CoinYellowCircle", "BombBlackCircle", "RocketOrangeCross",
                                            "ShuffleCyanDiamond"};
  // Converts a card's index to its text's index, since the two arrays are ordered differently. The
  // bombs card is cards[1] but its text is valuesCard[0]; the coins card is cards[0] with its text
  // in valuesCard[3].
  static constexpr int kTextSlot[4] = {3, 0, 1, 2};  // the texts run bombs, rockets, shuffles, coins
  for (int i = 0; i < 4; ++i) {
    // The four cards are created on top of one another and hidden, so whoever shows several at
    // once also has to spread them out.
    GameObject* card = W::Sprite(kCards[i], cards, {300, 380}, {0, 0}, "CardPanel", kColour.popup);
    W::Picture("Icon", card, {160, 160}, {0, 60}, kIcons[i]);
    chest->valuesCard[kTextSlot[i]] = W::Label("Value", card, "", {0, -110}, {280, 90}, kSize.titleFont,
                                               kColour.darkText);
    card->SetActive(false);
    chest->cards[i] = card;
  }
  chest->coinsText = W::Label("Coins", layer, "", {0, 560}, {600, 90}, kSize.labelFont, kColour.coin);
  engine::Ref<ChestManager> ref = chest;
  chest->openButton = W::Button("OpenButton", layer, "Open", {0, -650}, kSize.button, kColour.play, [ref] {
    if (ref) ref->StartOpenEffect();
  })->gameObject();
  engine::Button* video = W::Button("OpenRVButton", layer, "Again for a video", {0, -650}, {620, 140}, kColour.button);
  engine::Ref<GameObject> videoObject = video->gameObject();
  // Added after creation so that the button's own object can be captured and passed on to OpenRV.
  video->onClick.AddListener([ref, videoObject] {
    if (ref) ref->OpenRV(videoObject.Get());
  });
  video->gameObject()->AddComponent<SkipItButton>()->button = video;
  chest->openRVButton = video->gameObject();
  chest->exitButton = W::Button("ExitButton", layer, "Close", {0, -820}, kSize.button, kColour.red, [ref] {
    if (ref) ref->RemoveChestLayer();
  })->gameObject();
  // Same place and same action as the exit button above, but a separate object for the goblin
  // chest. Both are hidden here; showing them together would stack one on the other.
  chest->exitButtn = W::Button("ExitGoblin", layer, "Close", {0, -820}, kSize.button, kColour.red, [ref] {
    if (ref) ref->RemoveChestLayer();
  })->gameObject();
  chest->exitButtn->SetActive(false);
  // Shares its position with the open button, which stays active. Of the four buttons, a freshly
  // shown layer therefore offers just "Open", and the others wait for ChestManager.
  chest->openRVButton->SetActive(false);
  chest->exitButton->SetActive(false);
  layer->SetActive(false);
}

// The pop-ups are templates: the controller makes a fresh copy for each showing.
void RegisterPopups(MenuParts& parts) {
  // One row per plain message pop-up. The slot is a pointer to the MenuManager string that
  // receives the template's name, so a further pop-up of this kind takes a new row and a new
  // field, with no new code.
  struct PopupSpec {
    const char* name;
    const char* title;
    const char* text;
    const char* close;
    std::string MenuManager::*slot;
  };
  static constexpr PopupSpec kPopups[] = {
      {"MenuNoInternet", "No internet", "Check your connection and try again.", "OK", &MenuManager::noInternet_UI},
  };
  for (const PopupSpec& popupRow : kPopups) {
    // The row is captured by copy, so the builder, which is run long after this function returns,
    // does not depend on the loop variable.
    engine::Objects::RegisterTemplate(popupRow.name, [popupRow](GameObject* parent) {
      return W::Popup(popupRow.name, parent, popupRow.title, popupRow.text, popupRow.close);
    });
    parts.menu->*popupRow.slot = popupRow.name;
  }
  // The settings close through the controller, which owns the open copy.
  engine::Objects::RegisterTemplate(MenuScene::kSettingsPopup, [](GameObject* parent) {
    return SettingsPanel::Build(MenuScene::kSettingsPopup, parent, false);
  });
  // The controller stores names, not objects, and opens a pop-up by looking its name up. The
  // stored name must therefore be exactly the registered one, or no copy can be made.
  parts.menu->settings_UI = MenuScene::kSettingsPopup;
  engine::Objects::RegisterTemplate("MenuNoLives", BuildNoLivesPopup);
  parts.menu->noLives_UI = "MenuNoLives";
}

// The developer panel: only where developer tools are allowed (never in a release build by
// default), opened from a small button at the top of the home page.
void BuildDeveloperPanel(MenuParts& parts) {
  // When the panel is not built, the controller's developer labels and DebugHack_ keep their empty
  // references, so code that touches them has to allow for that.
  if (!MenuManager::DeveloperSwitchesAllowed()) return;
  MenuManager* menu = parts.menu;
  GameObject* panel = W::Fill("DeveloperPanel", parts.canvas, kColour.blocker);
  GameObject* box = W::Panel("Box", panel, {960, 1560}, kColour.popup);
  W::Label("Title", box, "Developer", {0, 620}, {900, 100}, kSize.titleFont, kColour.darkText);
  menu->DebugHack_ = panel;
  engine::Ref<MenuManager> ref = menu;
  // The operation is a pointer to a MenuManager method with no arguments, which lets one loop wire
  // buttons for different actions.
  struct Row {
    const char* name;
    const char* label;
    void (MenuManager::*op)();
  };
  static constexpr Row kRows[] = {
      {"SkipLevel", "Skip level", &MenuManager::SkipLevel},
      {"SkipLevel10", "Skip 10 levels", &MenuManager::SkipLevel10},
      {"SkipDrawLevel", "Skip draw level", &MenuManager::SkipDrawLevel},
      {"ResetLevel", "Reset level", &MenuManager::ResetLevel},
      {"CycleMiniGame", "Mini-game", &MenuManager::CycleForcedMiniGame},
      {"AddPaints", "Add 10 paint", &MenuManager::AddPaints},
      {"TriggerNotification", "Test notices", &MenuManager::TriggerNotification},
      {"CloudLoad", "Cloud load", &MenuManager::SwitchCloudDataLoad},
      {"LeaguesTime", "League week", &MenuManager::LeaguesAdvanceTime},
      {"LeaguesRank", "League rank 5", &MenuManager::LeaguesAdvanceRank},
      {"X2Rewards", "x2 rewards", &MenuManager::DebugAddX2Rewards},
      {"RewardDemos", "Reward pop-ups", &MenuManager::DebugGiveRewards},
  };
  // Fills two columns row by row: entry 5, "Add 10 paint", is odd, so it goes right, in row 5 / 2
  // = 2 at y = 470 - 240 = 230. The twelve entries end at y = -130; a seventh row would land at
  // -250, on top of the option buttons at -235.
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    const float x = i % 2 == 0 ? -230.0f : 230.0f;
    const float y = 470.0f - 120.0f * static_cast<float>(i / 2);
    auto op = row.op;
    W::Button(row.name, box, row.label, {x, y}, {430, 100}, kColour.button, [ref, op] {
      if (ref) (ref.Get()->*op)();
    }, kSize.smallFont);
  }
  // The developer options kept in "op0"...: option 0 shows the level's touch indicator.
  auto* options = box->AddComponent<CPIBanner>();
  options->onSprite = "OptionOnCircleGreen";
  options->offSprite = "OptionOffCircleGrey";
  engine::Ref<CPIBanner> optionsRef = options;
  engine::Button* touch = W::Button("TouchIndicatorOption", box, "Touch indicator", {-230, -235}, {430, 100},
                                    kColour.button, [optionsRef] {
                                      if (optionsRef) optionsRef->SetOption(CPIBanner::kTouchIndicator);
                                    }, kSize.smallFont);
  // The list holds the state pictures, not the buttons, and a picture's index is its option
  // number. The touch indicator must be pushed first and the frame rate second.
  options->buttons.push_back(W::Picture("State", touch->gameObject(), {44, 44}, {180, 0}, options->offSprite));
  // Option 1: the frame rate in the shop's corner, from the next menu on.
  engine::Button* fps = W::Button("FpsOption", box, "Shop FPS", {230, -235}, {430, 100}, kColour.button,
                                  [optionsRef] {
                                    if (optionsRef) optionsRef->SetOption(CPIBanner::kShopFps);
                                  }, kSize.smallFont);
  options->buttons.push_back(W::Picture("State", fps->gameObject(), {44, 44}, {180, 0}, options->offSprite));
#ifdef ORBILUNE_DEBUG_BUILD
  // Typed fields, each handed to its switch when the edit ends: the league index, and the hours
  // by which the weekend's start and end move.
  struct Field {
    // Like the rows above, except that the operation takes the typed text. These fields are
    // compiled into debug builds only, whereas the rest of the panel depends on the check made at
    // run time.
    const char* name;
    const char* caption;
    void (MenuManager::*op)(const std::string&);
  };
  static constexpr Field kFields[] = {
      {"CurrentLeagueField", "League", &MenuManager::SetCurrentLeague},
      {"WeekendStartField", "Weekend start h", &MenuManager::DebugStartWeekend},
      {"WeekendEndField", "Weekend end h", &MenuManager::DebugEndWeekend},
  };
  // Places the fields at x = 90, 230 and 370. A field is 130 wide in a step of 140, which leaves
  // 10 units between neighbours, with its caption 55 above.
  for (size_t i = 0; i < std::size(kFields); ++i) {
    const Field& f = kFields[i];
    const float x = 90.0f + 140.0f * static_cast<float>(i);
    W::Label(std::string(f.name) + "Caption", box, f.caption, {x, -560}, {136, 40}, kSize.smallFont - 14, kColour.darkText);
    GameObject* field = W::Panel(f.name, box, {130, 70}, kColour.bar, {x, -615});
    auto* input = field->AddComponent<engine::InputField>();
    input->characterLimit = 4;
    input->textComponent = W::Label("Text", field, "", {}, {120, 60}, kSize.smallFont, kColour.text);
    auto op = f.op;
    // The text is passed on exactly as typed, so turning it into a number and dealing with empty
    // or odd input is up to the operation.
    input->onEndEdit.AddListener([ref, op](const std::string& text) {
      if (ref) (ref.Get()->*op)(text);
    });
  }
#endif
  // The status lines are created here and written by the controller, which keeps references to
  // them. They sit below the option buttons, clear of the grid.
  menu->skipText = W::Label("SkipText", box, "", {-230, -320}, {430, 70}, kSize.smallFont, kColour.darkText);
  menu->skipDrawLevelText = W::Label("SkipDrawLevelText", box, "", {230, -320}, {430, 70}, kSize.smallFont,
                                     kColour.darkText);
  menu->ForcedMiniGameNameText = W::Label("ForcedMiniGameText", box, "None", {-230, -400}, {430, 70}, kSize.smallFont,
                                          kColour.darkText);
  menu->ListenersCountText = W::Label("ListenersText", box, "", {230, -420}, {430, 110}, kSize.smallFont,
                                      kColour.darkText);
  menu->DebugTimeText = W::Label("DebugTimeText", box, "", {0, -500}, {900, 70}, kSize.smallFont, kColour.darkText);
  engine::Ref<GameObject> panelRef = panel;
  // Closing hides the panel and does not destroy it, so the controller's label references stay
  // valid and the DEV button can show the same panel again.
  W::Button("CloseButton", box, "Close", {0, -700}, {380, 110}, kColour.button, [panelRef] {
    if (panelRef) panelRef->SetActive(false);
  });
  panel->SetActive(false);
  // HomeScreenParent is set while the pages are built. On the home page the button scrolls away
  // with it; the canvas is the fallback, where it would stay in view over every page.
  GameObject* home = parts.menu->HomeScreenParent ? parts.menu->HomeScreenParent->gameObject() : parts.canvas;
  W::Button("DeveloperButton", home, "DEV", {-440, 740}, {160, 70}, kColour.red, [panelRef] {
    if (panelRef) panelRef->SetActive(true);
  }, kSize.smallFont);
}

// Shown over the whole menu while the store handles a purchase, wherever it was started.
void BuildShopLoading(MenuParts& parts) {
  // A full-screen blocker, hidden until a purchase starts, that keeps the menu beneath from being
  // pressed while the store is busy.
  GameObject* loading = W::Fill("ShopLoading", parts.canvas, kColour.blocker);
  GameObject* box = W::Panel("Box", loading, {900, 180}, kColour.block);
  W::Label("Label", box, "Connecting to the store...", {0, 0}, {860, 100}, kSize.labelFont, kColour.text);
  loading->SetActive(false);
  parts.menu->shopLoading = loading;
}

}  // namespace

// An index outside 0 to 4 yields the fallback literal, so the result is never a null pointer.
const char* MenuScene::PageName(int page) { return page >= 0 && page < kPages ? kPageSpecs[page].name : ""; }

// The paths live in a static array built on the first call, so the returned pointer stays valid
// after the function ends; a pointer into a local string would not. The names must match those
// BuildBottomBar gives the tabs.
const char* MenuScene::TabPath(int page) {
  static const std::string kPaths[kPages] = {
      std::string(kTabBar) + "/Tab0", std::string(kTabBar) + "/Tab1", std::string(kTabBar) + "/Tab2",
      std::string(kTabBar) + "/Tab3", std::string(kTabBar) + "/Tab4"};
  return page >= 0 && page < kPages ? kPaths[page].c_str() : "";
}

// Creates the canvas and its components first, because the builders write into the controller and
// the banner from the very first page. The remaining order serves two needs: pointers must be set
// before they are read, and later layers are drawn above earlier ones.
void MenuScene::Build() {
  MenuParts parts;
  // The controller sits on the canvas, so that the pop-ups it opens under itself are drawn.
  parts.canvas = GameObject::Create(kCanvas);
  auto* canvas = parts.canvas->AddComponent<engine::Canvas>();
  parts.menu = parts.canvas->AddComponent<MenuManager>();
  auto* queue = parts.canvas->AddComponent<MenuSequence>();
  parts.banner = parts.canvas->AddComponent<BotBanner>();
  // Rewards of experience points go through it. On an object of its own: with leagues off it
  // switches its object off, which must not be the whole menu.
  GameObject::Create("LeaguesManager", parts.canvas)->AddComponent<LeaguesManager>();
  canvas->SetReferenceResolution(kSize.reference);
  canvas->SetMatchWidthOrHeight(0);  // the width is always 1080: the pages stay one screen wide
  // Made before the other visual layers, so it lies behind them, and taken out of touch testing
  // because it is pure decoration.
  W::Fill("Background", parts.canvas, kColour.background)->GetComponent<engine::Image>()->SetRaycastTarget(false);
  // Must come before the bars and the shop's panels: it sets the pager and shop page that the
  // bottom bar reads, and the right-hand panel passed to buildPanels.
  BuildPages(parts);
  BuildTopBar(parts);
  BuildBottomBar(parts);
  MenuManager::shopHooks.buildPanels(parts.canvas, parts.menu->RightHud->gameObject());
  BuildEffectLayer(parts);
  RegisterPopups(parts);
  BuildChestLayer(parts);
  MenuManager::shopHooks.buildOffers(parts.canvas);
  BuildDeveloperPanel(parts);
  GameObject* links = GameObject::Create("DeeplinkProcessor", parts.canvas);
  links->SetActive(false);  // wired before it starts listening
  links->AddComponent<DeeplinkProcessor>()->IsGameScene = false;
  links->SetActive(true);
  // The three page boxes were stored on the banner while the pages were built, so this call cannot
  // move ahead of BuildPages.
  MenuEvents::BuildAll({.canvas = parts.canvas,
                        .menu = parts.menu,
                        .eventsPage = parts.banner->page4Items.Get(),
                        .ranksPage = parts.banner->page3Items.Get(),
                        .roomsPage = parts.banner->RoomsScrollItems.Get()});
  // Last on the canvas: its layers are drawn over everything else.
  Stretched("Rewards", parts.canvas, 0, 0)->AddComponent<RewardSystem>();
  // Created after the rewards layer, so the store's cover also lies over the reward pop-ups.
  BuildShopLoading(parts);
  auto* preGame = parts.canvas->AddComponent<PreGamePopup>();
  engine::Ref<PreGamePopup> preGameRef = preGame;
  // The controller opens the pre-level pop-up through this function and does not need to know its
  // class. The continuation is handed straight on, and if the pop-up is gone the call does
  // nothing, so the continuation is not run either.
  parts.menu->preGamePopup = [preGameRef](engine::Callback<> onStart) {
    if (preGameRef) preGameRef->OpenPopup(onStart);
  };
  // The queue component was added before these widgets existed, so its fields are filled once the
  // pages have been built.
  queue->playButton = parts.play;
  queue->scroll = parts.sagaScroll;
  GameScenes::MakeFader(false);
}
