/*
 * Runs the player's profile: name, avatar, frame and background, with the buying of items, in a
 * panel built in code. Build makes the widgets while the component's object is inactive; enabling
 * it then runs SetUp, which corrects the saved record and copies the equipped ids into the
 * selection. A tile click reaches OnItemClicked, which equips an owned item or opens the buy box,
 * and BuyItem unlocks and charges. The player record holds the lasting state and is saved after a
 * change, while the Selected fields hold only what was clicked last.
 */
#include "meta/panels/AvatarCustomizationManager.h"

#include <algorithm>

#include "data/EconomyManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/InputField.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/competitive/LeaguesManager.h"
#include "events/pass/CollectorsPassUtils.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "menu/TopBar.h"
#include "meta/panels/PlayerAvatarController.h"
#include "meta/profile/AvatarCustomizationAssets.h"
#include "meta/profile/AvatarCustomizationUtils.h"

namespace {

using W = MenuWidgets;
using Game::Scripts::Data::PlayerData;
constexpr engine::Vector2 kPanelSize{940, 1400};
constexpr engine::Vector2 kUnlockHudSize{384, 168};  // UNLOCK_HUD_SIZE
constexpr float kTile = 130;
constexpr float kTileGap = 16;
constexpr float kGridTop = 170;  // the first row's centre, under the tab buttons
constexpr int kColumns = 5;
constexpr engine::Color kLock{0.35f, 0.35f, 0.40f, 1};
constexpr engine::Color kCheck{0.16f, 0.68f, 0.32f, 1};
constexpr engine::Color kTileColour{0.86f, 0.84f, 0.80f, 1};
constexpr int kNameLimit = 16;
constexpr engine::Vector2 kHeaderSize{560, 110};
constexpr engine::Vector2 kLeagueIconSize{90, 90};
constexpr engine::Vector2 kHeaderSlider{330, 40};
constexpr engine::Color kSliderTrack{0.30f, 0.28f, 0.34f, 1};
constexpr engine::Color kSliderFill{0.35f, 0.72f, 0.95f, 1};
constexpr engine::Vector2 kIntroFieldSize{620, 100};

// Can be null, so each user tests it before touching the record.
PlayerData* Player() { return DataManager::Get<PlayerData>(); }
void Save(PlayerData& player) {
  if (DataManager* data = DataManager::Instance()) data->Save(player);
}
// Hands out the record's own list, so a push_back on the result changes the record, and the caller
// has to save it. A kind that is neither avatar nor frame falls through to the backgrounds.
std::vector<int>& Owned(PlayerData& player, int kind) {
  return kind == AvatarCustomizationManager::kAvatar  ? player.UnlockedAvatars
         : kind == AvatarCustomizationManager::kFrame ? player.UnlockedFrames
                                                      : player.UnlockedBackgrounds;
}
// A reference for the same reason: assigning to the result equips the item in the record.
int& Current(PlayerData& player, int kind) {
  return kind == AvatarCustomizationManager::kAvatar  ? player.CurrentAvatarId
         : kind == AvatarCustomizationManager::kFrame ? player.CurrentFrameId
                                                      : player.CurrentBackgroundId;
}
// An item's id is its index in this list. Reordering the art would change what the ids in saved
// records show.
const std::vector<std::string>& Art(int kind) {
  const AvatarCustomizationAssets& art = AvatarCustomizationAssets::Get();
  return kind == AvatarCustomizationManager::kAvatar  ? art.Avatars
         : kind == AvatarCustomizationManager::kFrame ? art.Frames
                                                      : art.Backgrounds;
}
bool PassRunning() {
  return ABTestManager::CollectorsPassConfig.CollectorsPass && CollectorsPassUtils::IsCollectorsPassActive();
}
// The stored level counts from 0 and this one from 1: a stored 4 gives 5. Without game data the
// player counts as being on level 1.
int CurrentLevel() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return game ? game->Level + 1 : 1;
}

}  // namespace

void AvatarCustomizationManager::Build(const MenuEvents::Places& places) {
  engine::GameObject* canvas = places.canvas;
  if (!canvas) return;
  engine::GameObject* go = engine::GameObject::Create("AvatarCustomizationManager", canvas);
  // Kept inactive until the end of Build, so that OnEnable finds the panel, the tiles and the
  // notification bud already there.
  go->SetActive(false);
  auto* manager = go->AddComponent<AvatarCustomizationManager>();
  manager->BuildPanel(canvas);
  // The top bar's badge shows the player and opens the panel.
  if (TopBar* bar = TopBar::Instance(); bar && bar->AvatarCustomizationIndicator) {
    engine::GameObject* indicator = bar->AvatarCustomizationIndicator.Get();
    // The button belongs to the top bar and not to this object, so the listener keeps a Ref and
    // tests it before use.
    engine::Ref<AvatarCustomizationManager> self = manager;
    auto* press = indicator->AddComponent<engine::Button>();
    press->onClick.AddListener([self] {
      // Below the unlock level the badge still shows the player, but a press does nothing.
      if (!self || !self->IsUnlocked()) return;
      self->CheckPanelOpenedForFirstTime();
      self->TogglePanelParent(true);
    });
    PlayerAvatarController::Create(indicator, 110, 0);
    manager->NotificationBud = W::Panel("NotificationBud", indicator, {30, 30}, MenuStyle::palette.red, {45, 45});
    // Starts hidden; OnEnable decides whether it shows.
    manager->NotificationBud->SetActive(false);
  }
  go->SetActive(true);
}

// Closes one layer per call, the introduction before the profile, and returns true only when
// something was closed. The introduction goes through its toggle, so leaving it this way also
// marks it as shown and frees the menu queue.
bool AvatarCustomizationManager::Dismiss() {
  AvatarCustomizationManager* manager = Instance();
  if (!manager) return false;
  if (manager->IsIntroductionShown()) {
    manager->ToggleIntroductionPanel(false);
    return true;
  }
  if (!manager->PanelParent || !manager->PanelParent->activeSelf()) return false;
  manager->TogglePanelParent(false);
  return true;
}

// Compares the level counted from 1: an unlock level of 10 is reached at a stored level of 9.
bool AvatarCustomizationManager::IsUnlocked() const {
  return CurrentLevel() >= ABTestManager::AvatarCustomizationConfig.FeatureUnlockLevel;
}

void AvatarCustomizationManager::OnEnable() {
  // With the feature off the object switches itself off again before the record is read or
  // changed.
  if (!ABTestManager::AvatarCustomizationConfig.AvatarCustomization) {
    gameObject()->SetActive(false);
    return;
  }
  SetUp();
  const PlayerData* player = Player();
  // OnEnable can run again while the introduction still waits in the queue; introductionQueued_
  // keeps it from being added twice. The flag goes up before AddSequence, so it is already set
  // should the queue start the step at once.
  if (IsUnlocked() && player && !player->NameIntroductionPanelShown && !introductionQueued_) {
    if (MenuSequence* queue = MenuSequence::Instance()) {
      introductionQueued_ = true;
      queue->AddSequence(MenuSequence::Action::Method(this, &AvatarCustomizationManager::ShowIntroductionPanel));
    } else {
      engine::Log::Warning("[Profile] no menu queue; the name introduction waits for the next menu");
    }
  }
  // A stored 1 means the panel has been opened before, and then the bud stays away.
  if (NotificationBud) NotificationBud->SetActive(IsUnlocked() && engine::Prefs::GetInt(kNotificationBudFirstTime) != 1);
  engine::Ref<AvatarCustomizationManager> self = this;
  // The tiles and the header are refreshed a tenth of a second later, not within this call. The
  // callback is bound to this component and also tests self, so it does not touch a destroyed one.
  engine::Scheduler::After(0.1, [self] {
    if (!self) return;
    for (int kind = 0; kind < kKinds; ++kind) self->UpdateTab(kind);
    if (ABTestManager::LeaguesConfig.Leagues) self->UpdateLeaguesHeader();
  }, this);
}

// The order matters: first the defaults of a new profile, then the correction of ids and the
// filling in of avatars, and only then the copies into the selection and the widgets, which would
// otherwise show uncorrected values.
void AvatarCustomizationManager::SetUp() {
  PlayerData* player = Player();
  if (!player) {
    engine::Log::Warning("[Profile] no player record; the profile waits for the next menu");
    return;
  }
  // This mark is kept in the preferences, apart from the player record, so it can be missing while
  // the record already holds a profile. It is set in both cases, and the defaults are considered
  // once.
  if (engine::Prefs::GetInt(kPlayerDataInitialized, 0) != 1) {
    engine::Prefs::SetInt(kPlayerDataInitialized, 1);
    // A reinstall whose record came back from the cloud keeps that profile.
    const bool restored = player->PlayerName.has_value() || !player->UnlockedFrames.empty() ||
                          !player->UnlockedBackgrounds.empty();
    if (restored) {
      engine::Log::Info("[Profile] the record holds a profile; the first set-up leaves it as it is");
    } else {
      player->PlayerName = GENERIC_PLAYER_NAME;
      player->CurrentAvatarId = 0;
      player->CurrentFrameId = 0;
      // Frame 0 and background 0 are owned from the start. Avatars are not listed here because the
      // code below grants them all.
      player->UnlockedFrames = {0};
      player->CurrentBackgroundId = 0;
      player->UnlockedBackgrounds = {0};
      Save(*player);
    }
  }
  bool changed = false;
  for (int kind = 0; kind < kKinds; ++kind) {
    int& current = Current(*player, kind);
    // Ids run from 0 to size - 1: with 12 frames a stored 12 is out of range and becomes 0, while
    // 11 stays.
    if (current >= static_cast<int>(Art(kind).size())) {
      current = 0;  // art that shrank; the golden frame's -999 stays
      changed = true;
    }
  }
  // Avatars are free, so the list is topped up to the number of pictures: with 8 owned and 10 in
  // the art, ids 8 and 9 are added. This counts on the list holding the ids from 0 up without
  // gaps, since its size serves as the next id.
  const int avatars = static_cast<int>(Art(kAvatar).size());
  for (int id = static_cast<int>(player->UnlockedAvatars.size()); id < avatars; ++id) {
    player->UnlockedAvatars.push_back(id);
    changed = true;
  }
  // One save covers both corrections, and none is made when the record was already in order.
  if (changed) Save(*player);
  if (!engine::Prefs::HasKey(kNotificationBudFirstTime)) engine::Prefs::SetInt(kNotificationBudFirstTime, 0);
  // Starts the selection on what is equipped, so the marker and the checkmark agree until a tile
  // is clicked.
  SelectedAvatar = player->CurrentAvatarId;
  SelectedFrame = player->CurrentFrameId;
  SelectedBackground = player->CurrentBackgroundId;
  WriteNameFields(player->PlayerName.value_or(GENERIC_PLAYER_NAME));
  if (CoinsText) CoinsText->SetText(std::to_string(EconomyManager::Instance() ? EconomyManager::Instance()->GetCoins() : 0));
}

// Opening refreshes the contents before the panel becomes visible; closing only hides it.
void AvatarCustomizationManager::TogglePanelParent(bool active) {
  if (!PanelParent) return;
  if (active) {
    SelectedItemType = kAvatar;
    ActivateTab(kAvatar);
    HideUnlockHud();
    if (PlayerData* player = Player()) {
      // Drops a selection left from the last visit: an item that was clicked but not bought is no
      // longer marked.
      SelectedAvatar = player->CurrentAvatarId;
      SelectedFrame = player->CurrentFrameId;
      SelectedBackground = player->CurrentBackgroundId;
      if (NameField) NameField->SetText(player->PlayerName.value_or(GENERIC_PLAYER_NAME));
    }
    for (int kind = 0; kind < kKinds; ++kind) UpdateTab(kind);
    if (ABTestManager::LeaguesConfig.Leagues) UpdateLeaguesHeader();
    if (CoinsText && EconomyManager::Instance()) CoinsText->SetText(std::to_string(EconomyManager::Instance()->GetCoins()));
    // Reported on opening only, and also when the panel was already open.
    Nimbrel::TrackCustomEvent("avatar_customization_opened", {{"current_level", CurrentLevel()}});
  }
  PanelParent->SetActive(active);
}

// From here on the stored 1 keeps the bud hidden, in OnEnable and after a purchase alike.
void AvatarCustomizationManager::CheckPanelOpenedForFirstTime() {
  if (engine::Prefs::GetInt(kNotificationBudFirstTime) == 1) return;
  engine::Prefs::SetInt(kNotificationBudFirstTime, 1);
  if (NotificationBud) NotificationBud->SetActive(false);
}

// Changes only which grid shows and how the tab buttons are coloured. The selection and the buy
// box stay as they are.
void AvatarCustomizationManager::ActivateTab(int tab) {
  if (tab < 0 || tab >= kKinds) {
    engine::Log::Warning("[Profile] no tab " + std::to_string(tab));
    return;
  }
  ActiveTab = tab;
  for (int kind = 0; kind < kKinds; ++kind) {
    if (Tabs[static_cast<size_t>(kind)]) Tabs[static_cast<size_t>(kind)]->SetActive(kind == tab);
    if (TabButtons[static_cast<size_t>(kind)]) {
      TabButtons[static_cast<size_t>(kind)]->SetColor(kind == tab ? MenuStyle::palette.tabChosen : MenuStyle::palette.tabIdle);
    }
  }
}

// Returns a reference, so OnItemClicked can assign through it.
int& AvatarCustomizationManager::Selection(int kind) {
  return kind == kAvatar ? SelectedAvatar : kind == kFrame ? SelectedFrame : SelectedBackground;
}

// The golden frame counts as owned even without a record, so its tile has no lock and does not
// open the buy box. What limits it is the tile itself, which UpdateTab shows only while the pass
// runs.
bool AvatarCustomizationManager::Owns(int kind, int id) const {
  if (kind == kFrame && id == AvatarCustomizationUtils::kGoldenFrameId) return true;
  PlayerData* player = Player();
  if (!player) return false;
  const std::vector<int>& owned = Owned(*player, kind);
  return std::find(owned.begin(), owned.end(), id) != owned.end();
}

int AvatarCustomizationManager::Equipped(int kind) const {
  PlayerData* player = Player();
  return player ? Current(*player, kind) : 0;
}

void AvatarCustomizationManager::OnItemClicked(int kind, int id, int cost) {
  if (kind < 0 || kind >= kKinds) {
    engine::Log::Warning("[Profile] a tile of no kind " + std::to_string(kind));
    return;
  }
  // Kept for items not owned as well: BuyItem later reads the kind, the id and the cost from these
  // fields.
  Selection(kind) = id;
  SelectedItemType = kind;
  SelectedItemCost = cost;
  if (Owns(kind, id)) {
    // Has to be read before Equip overwrites it. Clicking the item already worn leaves both ids
    // equal, and no change is reported.
    const int before = Equipped(kind);
    Equip(kind, id);
    HideUnlockHud();
    if (before != id) Report(kind, before, id, false);
  } else if (UnlockHud) {
    // The item is not owned, so nothing is equipped yet; the click only offers it at its price.
    if (CostCoinsText) CostCoinsText->SetText(std::to_string(cost));
    UnlockHud->SetActive(true);
  }
  // Moves the marker to the clicked tile, including one that is still locked.
  UpdateTab(kind);
}

void AvatarCustomizationManager::BuyItem() {
  EconomyManager* economy = EconomyManager::Instance();
  // The kind of the last clicked tile counts, not the open tab, as the player may have changed
  // tabs since that click.
  const int kind = SelectedItemType;
  const int id = Selection(kind);
  const int price = SelectedItemCost;
  if (!economy) {
    engine::Log::Warning("[Profile] no economy; nothing bought");
    return;
  }
  if (Owns(kind, id)) {
    HideUnlockHud();  // a second press of the buy control
  } else if (economy->GetCoins() < price) {
    if (NotEnoughCoinsText) {
      engine::GameObject* parent = NotEnoughCoinsText->transform().parent()
                                       ? NotEnoughCoinsText->transform().parent()->gameObject()
                                       : nullptr;
      // The original label stays hidden as a template. Each press shows a copy of its own for 1.5
      // seconds, so a new press does not cut an earlier message short.
      engine::GameObject* message = engine::Objects::Clone(NotEnoughCoinsText.Get(), parent);
      message->SetActive(true);
      engine::Objects::Destroy(message, 1.5);
    }
  } else {
    // The item is owned before the coins go: a quit between the two never leaves coins spent
    // on nothing.
    Unlock(kind, id);
    economy->SetCoinsNoTrack(-price);
    Report(kind, id, price, true);
    HideUnlockHud();
  }
  // Unlock changes the equipped item but, unlike Equip, does not redraw the badges, so it is done
  // here.
  UpdatePlayerAvatars();
  if (CoinsText) CoinsText->SetText(std::to_string(economy->GetCoins()));
  if (MenuManager* menu = MenuManager::Instance()) menu->UpdateCoinText();
  if (NotificationBud) NotificationBud->SetActive(IsUnlocked() && engine::Prefs::GetInt(kNotificationBudFirstTime) != 1);
}

void AvatarCustomizationManager::HideUnlockHud() {
  if (UnlockHud) UnlockHud->SetActive(false);
}

// A new item is also put on at once, and both changes go into one save. The ownership test keeps
// an id from being listed twice and keeps the golden frame out of the list.
void AvatarCustomizationManager::Unlock(int kind, int id) {
  PlayerData* player = Player();
  if (!player || Owns(kind, id)) return;
  Owned(*player, kind).push_back(id);
  Current(*player, kind) = id;
  Save(*player);
  UpdateTab(kind);
}

// Does not ask whether the item is owned; the caller has to, as OnItemClicked does. The tiles are
// left to the caller too.
void AvatarCustomizationManager::Equip(int kind, int id) {
  PlayerData* player = Player();
  if (!player) return;
  Current(*player, kind) = id;
  Save(*player);
  UpdatePlayerAvatars();
}

void AvatarCustomizationManager::UpdatePlayerName(const std::string& text) {
  PlayerData* player = Player();
  if (!player) return;
  // An empty text leaves the stored name alone, and the write below puts that name back into the
  // fields.
  if (!text.empty()) {
    player->PlayerName = text;
    Save(*player);
  }
  // Writes both fields, so a name typed in the introduction also appears in the profile and the
  // other way round.
  WriteNameFields(player->PlayerName.value_or(GENERIC_PLAYER_NAME));
  UpdatePlayerAvatars();
}

void AvatarCustomizationManager::WriteNameFields(const std::string& name) {
  if (NameField) NameField->SetText(name);
  if (IntroductionNameInputField) IntroductionNameInputField->SetText(name);
}

void AvatarCustomizationManager::ShowIntroductionPanel() {
  if (!IntroductionPanel) {
    engine::Log::Warning("[Profile] no name introduction panel; the queue moves on");
    // Closing is needed even with nothing to show: it frees the queue, which would otherwise wait
    // on this step. It also marks the introduction as shown.
    ToggleIntroductionPanel(false);
    return;
  }
  if (const PlayerData* player = Player()) WriteNameFields(player->PlayerName.value_or(GENERIC_PLAYER_NAME));
  IntroductionPanel->SetActive(true);
}

bool AvatarCustomizationManager::IsIntroductionShown() const {
  return IntroductionPanel && IntroductionPanel->activeSelf();
}

// The OK button, Dismiss and a missing panel all close through here. Closing records that the
// introduction was shown, saving only the first time, and releases the queue; opening just shows
// the panel.
void AvatarCustomizationManager::ToggleIntroductionPanel(bool active) {
  if (!active) {
    if (PlayerData* player = Player(); player && !player->NameIntroductionPanelShown) {
      player->NameIntroductionPanelShown = true;
      Save(*player);
    }
    // Only the queued showing holds the queue, and it frees it once.
    if (introductionQueued_) {
      // Lowered before the queue moves on, so a second close finds nothing left to release and
      // cannot remove another step.
      introductionQueued_ = false;
      if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
    }
  }
  if (IntroductionPanel) IntroductionPanel->SetActive(active);
}

// The introduction's field names the player as the profile's own does.
void AvatarCustomizationManager::UpdateIntroductionPlayerName(const std::string& text) { UpdatePlayerName(text); }

void AvatarCustomizationManager::UpdateLeaguesHeader() {
  LeaguesManager* leagues = LeaguesManager::Instance();
  const PlayerData* player = Player();
  if (!leagues || !player) return;
  const int league = leagues->GetCurrentLeague();
  const int level = player->ExperienceLevel;
  // At the top level there is no next step to count towards: the bar is full and the text empty.
  const bool top = level >= LeaguesManager::kMaxLevel;
  const int needed = LeaguesManager::GetExperienceByLevel(level);
  if (ProgressSlider) {
    // 150 points of 600 needed fill a quarter of the bar. A need of 0 or less counts as full,
    // which also avoids dividing by zero.
    ProgressSlider->SetValue(top || needed <= 0 ? 1.0f : static_cast<float>(player->ExperiencePoints) / static_cast<float>(needed));
  }
  if (ProgressText) {
    ProgressText->SetText(top ? "" : "XP " + std::to_string(player->ExperiencePoints) + " / " + std::to_string(needed));
  }
  if (XPLevelText) XPLevelText->SetText(std::to_string(level));
  if (LeagueIcon) LeagueIcon->SetSprite(leagues->GetLeagueIcon(league));
  if (LeagueText) leagues->ApplyLeagueTitle(*LeagueText, league);
  if (LeagueBanner) LeagueBanner->SetSprite(leagues->GetLeagueBanner(league));
}

// Adding the same badge again has no effect, so it is not redrawn twice per update.
void AvatarCustomizationManager::AddPlayerAvatar(PlayerAvatarController* badge) {
  for (const auto& listed : playerAvatars_) {
    if (listed.Get() == badge) return;
  }
  playerAvatars_.push_back(badge);
}

void AvatarCustomizationManager::UpdatePlayerAvatars() {
  // Badges destroyed since the last update are dropped first; the loop below calls each remaining
  // one without a test.
  std::erase_if(playerAvatars_, [](const engine::Ref<PlayerAvatarController>& badge) { return !badge; });
  for (auto& badge : playerAvatars_) badge->UpdateAvatar();
}

// The meaning of a and b depends on bought: the item's id and its price for a purchase, the old
// and the new id for a change. The kind has to be in range, as it indexes the names unchecked.
void AvatarCustomizationManager::Report(int kind, int a, int b, bool bought) {
  const std::string name = kKindNames[static_cast<size_t>(kind)];
  Nimbrel::Properties properties = {{"current_level", CurrentLevel()}};
  if (bought) {
    properties[name + "_index"] = a;
    properties["price"] = b;
  } else {
    properties["old_" + name + "_index"] = a;
    properties["new_" + name + "_index"] = b;
  }
  Nimbrel::TrackCustomEvent(name + (bought ? "_bought" : "_changed"), properties);
}

// Brings one kind's tiles in line with the record and the selection. The kind has to be valid, and
// without a record or tiles nothing happens.
void AvatarCustomizationManager::UpdateTab(int kind) {
  PlayerData* player = Player();
  std::vector<Tile>& tiles = Tiles[static_cast<size_t>(kind)];
  if (!player || tiles.empty()) return;
  int& equipped = Current(*player, kind);
  // The highest id that has a picture. The golden tile comes last and is not counted: 12 frames
  // and the golden one make 13 tiles, so last is 11, the same as for 12 tiles without it.
  const int last = tiles.back().id == AvatarCustomizationUtils::kGoldenFrameId ? static_cast<int>(tiles.size()) - 2
                                                                               : static_cast<int>(tiles.size()) - 1;
  if (equipped != AvatarCustomizationUtils::kGoldenFrameId && equipped > last) {
    // Since equipped refers into the record, this corrects the saved choice. The max covers a list
    // holding only the golden tile, where last is -1.
    equipped = std::max(last, 0);
    Save(*player);
  }
  for (Tile& tile : tiles) {
    if (!tile.root) continue;
    // Only the golden tile comes and goes, with the pass; the others stay visible, locked or not.
    if (tile.id == AvatarCustomizationUtils::kGoldenFrameId) tile.root->SetActive(PassRunning());
    if (tile.lockIcon) tile.lockIcon->SetActive(!Owns(kind, tile.id));
    // The checkmark follows what is worn and the marker below what was clicked last. They part
    // when the player clicks an item that is not owned.
    if (tile.checkmarkIcon) tile.checkmarkIcon->SetActive(tile.id == equipped);
    if (tile.selectionMarker) tile.selectionMarker->SetActive(tile.id == Selection(kind));
  }
}

// The count must not exceed the number of pictures, because each id up to it indexes the art.
// Tiles are appended, so this is meant to run once per kind.
void AvatarCustomizationManager::BuildTiles(engine::GameObject* parent, int kind, int count) {
  const std::vector<std::string>& art = Art(kind);
  std::vector<int> ids;
  for (int id = 0; id < count; ++id) ids.push_back(id);
  // Has to stay last: UpdateTab looks for the golden frame at the end of the list.
  if (kind == kFrame) ids.push_back(AvatarCustomizationUtils::kGoldenFrameId);
  for (size_t i = 0; i < ids.size(); ++i) {
    const int id = ids[i];
    // Rows of five centred on the parent, 146 units apart: tile 0 lies at x -292, tile 2 at 0, and
    // tile 7 is the third of the second row, at (0, -146).
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * (kTile + kTileGap);
    const float y = -static_cast<float>(i / kColumns) * (kTile + kTileGap);
    engine::Ref<AvatarCustomizationManager> self = this;
    // Kind and id are captured by value, so each tile reports its own.
    engine::Button* button = W::Button("Tile" + std::to_string(i), parent, "", {x, y}, {kTile, kTile}, kTileColour,
                                       [self, kind, id] {
                                         if (self) self->OnItemClicked(kind, id, UNLOCKABLE_ITEM_COST);
                                       });
    Tile tile;
    tile.id = id;
    tile.root = button->gameObject();
    tile.selectionMarker = W::Panel("SelectionMarker", tile.root.Get(), {kTile, 10}, MenuStyle::palette.marker,
                                    {0, -kTile / 2 + 5});
    // The golden frame's id is negative and has no place in the art list, so its sprite is named
    // directly.
    const std::string sprite = id >= 0 ? art[static_cast<size_t>(id)] : "GoldenYellowRing";
    W::Picture("ItemIcon", tile.root.Get(), {kTile * 0.8f, kTile * 0.8f}, {}, sprite);
    tile.lockIcon = W::Panel("LockIcon", tile.root.Get(), {44, 44}, kLock, {kTile / 2 - 26, kTile / 2 - 26});
    tile.checkmarkIcon = W::Panel("CheckmarkIcon", tile.root.Get(), {44, 44}, kCheck, {-kTile / 2 + 26, kTile / 2 - 26});
    Tiles[static_cast<size_t>(kind)].push_back(tile);
  }
}

// Builds the whole profile once and leaves it hidden. Positions are measured from the centre of
// the box, so with a height of 1400 the title, 70 below the top edge, lies at y 630.
void AvatarCustomizationManager::BuildPanel(engine::GameObject* canvas) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  engine::Ref<AvatarCustomizationManager> self = this;
  PanelParent = W::Fill("ProfilePanel", canvas, colours.blocker);
  engine::GameObject* box = W::Panel("Box", PanelParent.Get(), kPanelSize, colours.popup);
  W::Label("Title", box, Localization::GetTranslation("Profile"), {0, kPanelSize.y / 2 - 70}, {kPanelSize.x - 60, 100},
           sizes.titleFont, colours.darkText);
  PlayerAvatarController::Create(box, 200, -300, kPanelSize.y / 2 - 260);
  // The name: a field the player types into; an empty edit gives the old name back.
  engine::GameObject* nameBox = W::Panel("NameField", box, {560, 90}, kTileColour, {100, kPanelSize.y / 2 - 200});
  NameField = nameBox->AddComponent<engine::InputField>();
  NameField->characterLimit = kNameLimit;
  NameText = W::Label("Name", nameBox, GENERIC_PLAYER_NAME, {}, {540, 80}, sizes.labelFont, colours.darkText);
  // Connects the label to the field, so that it displays what is typed.
  NameField->textComponent = NameText;
  NameField->onEndEdit.AddListener([self](const std::string& text) {
    if (self) self->UpdatePlayerName(text);
  });
  BuildLeaguesHeader(box, {100, kPanelSize.y / 2 - 315});
  CoinsText = W::Label("Coins", box, "0", {kPanelSize.x / 2 - 150, -kPanelSize.y / 2 + 90}, {240, 70}, sizes.smallFont,
                       colours.coin);
  const char* tabKeys[kKinds] = {"Avatars", "Frames", "Backgrounds"};
  for (int kind = 0; kind < kKinds; ++kind) {
    // Kinds 0, 1 and 2 put the buttons at x -290, 0 and 290.
    engine::Button* tab = W::Button("TabButton" + std::to_string(kind), box, Localization::GetTranslation(tabKeys[kind]),
                                    {(static_cast<float>(kind) - 1) * 290, kPanelSize.y / 2 - 425}, {270, 100},
                                    colours.tabIdle, [self, kind] {
                                      if (self) self->ActivateTab(kind);
                                    }, sizes.smallFont);
    // The button's image is kept because ActivateTab recolours it to show the chosen tab.
    TabButtons[static_cast<size_t>(kind)] = tab->GetComponent<engine::Image>();
    Tabs[static_cast<size_t>(kind)] = W::Box("Tab" + std::to_string(kind), box, {kPanelSize.x - 60, 700}, {0, -20});
    // The grid is one tile high and centred on the first row; further rows hang below it, at 24
    // and -122 within the tab.
    engine::GameObject* grid = W::Box("Grid", Tabs[static_cast<size_t>(kind)].Get(), {kPanelSize.x - 60, kTile}, {0, kGridTop});
    BuildTiles(grid, kind, static_cast<int>(Art(kind).size()));
  }
  UnlockHud = W::Panel("UnlockHud", box, kUnlockHudSize, colours.bar, {0, -kPanelSize.y / 2 + 260});
  // Only a starting text: OnItemClicked writes the real cost before it shows the box.
  CostCoinsText = W::Label("Cost", UnlockHud.Get(), "250", {-90, 0}, {180, 80}, sizes.labelFont, colours.coin);
  W::Button("BuyButton", UnlockHud.Get(), Localization::GetTranslation("Buy"), {90, 0}, {170, 100}, colours.play,
            [self] {
              if (self) self->BuyItem();
            }, sizes.smallFont);
  UnlockHud->SetActive(false);
  // The hidden template that BuyItem copies for each message.
  NotEnoughCoinsText = W::Label("NotEnoughCoins", box, Localization::GetTranslation("Not_Enough_Coins"),
                                {0, -kPanelSize.y / 2 + 400}, {kPanelSize.x - 80, 70}, sizes.labelFont, colours.red)
                           ->gameObject();
  NotEnoughCoinsText->SetActive(false);
  W::Button("CloseButton", box, Localization::GetTranslation("Close"), {0, -kPanelSize.y / 2 + 90}, sizes.button,
            colours.button, [self] {
              if (self) self->TogglePanelParent(false);
            });
  // Comes after the loop, because ActivateTab skips tabs and buttons that do not exist yet.
  ActivateTab(kAvatar);
  PanelParent->SetActive(false);
  // A child of the canvas and not of the profile panel, so it can show while the profile is
  // closed.
  BuildIntroductionPanel(canvas);
}

void AvatarCustomizationManager::BuildLeaguesHeader(engine::GameObject* box, engine::Vector2 at) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  LeaguesHeader = W::Sprite("LeaguesHeader", box, kHeaderSize, at, "LeagueBannerBar");
  LeagueBanner = LeaguesHeader->GetComponent<engine::Image>();
  const float left = -kHeaderSize.x / 2;
  LeagueIcon = W::Picture("LeagueIcon", LeaguesHeader.Get(), kLeagueIconSize, {left + 60, 0}, "LeagueIconCircle");
  XPLevelText = W::Label("XPLevel", LeagueIcon->gameObject(), "1", {}, kLeagueIconSize, sizes.labelFont, colours.text);
  // The middle of the space to the right of the icon: left is -280, so this gives -280 + 120 + 165
  // = 5, and the bar runs from -160 to 170.
  const float right = left + 120 + kHeaderSlider.x / 2;
  LeagueText = W::Label("LeagueText", LeaguesHeader.Get(), "", {right, 26}, {kHeaderSlider.x + 60, 50}, sizes.smallFont,
                        colours.text);
  engine::GameObject* track = W::Panel("ProgressSlider", LeaguesHeader.Get(), kHeaderSlider, kSliderTrack, {right, -26});
  engine::GameObject* fill = W::Panel("Fill", track, kHeaderSlider, kSliderFill);
  engine::RectTransform* fillRect = engine::RectTransform::Of(fill);
  // Clears the size and offset the panel was made with before the slider takes the rectangle as
  // its fill.
  fillRect->SetSizeDelta({0, 0});
  fillRect->SetAnchoredPosition({0, 0});
  ProgressSlider = track->AddComponent<engine::Slider>();
  ProgressSlider->SetFillRect(fillRect);
  // The bar only displays progress; the player cannot drag it.
  ProgressSlider->SetInteractable(false);
  ProgressText = W::Label("ProgressText", track, "", {}, kHeaderSlider, sizes.smallFont - 10, colours.text);
  // Built even with leagues off and merely hidden, so the references are set either way.
  LeaguesHeader->SetActive(ABTestManager::LeaguesConfig.Leagues);
}

void AvatarCustomizationManager::BuildIntroductionPanel(engine::GameObject* canvas) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  engine::Ref<AvatarCustomizationManager> self = this;
  IntroductionPanel = W::Fill("NameIntroductionPanel", canvas, colours.blocker);
  engine::GameObject* box = W::Panel("Box", IntroductionPanel.Get(), sizes.popup, colours.popup);
  W::Label("Title", box, Localization::GetTranslation("Name_Introduction_Title"), {0, sizes.popup.y / 2 - 90},
           {sizes.popup.x - 60, 110}, sizes.titleFont, colours.darkText);
  W::Label("Text", box, Localization::GetTranslation("Name_Introduction_Text"), {0, 110}, {sizes.popup.x - 80, 160},
           sizes.labelFont, colours.darkText);
  engine::GameObject* field = W::Panel("NameField", box, kIntroFieldSize, kTileColour, {0, -40});
  IntroductionNameInputField = field->AddComponent<engine::InputField>();
  // The same limit as in the profile, since both fields write the same name.
  IntroductionNameInputField->characterLimit = kNameLimit;
  IntroductionNameText = W::Label("Name", field, GENERIC_PLAYER_NAME, {}, {kIntroFieldSize.x - 20, kIntroFieldSize.y - 10},
                                  sizes.labelFont, colours.darkText);
  IntroductionNameInputField->textComponent = IntroductionNameText;
  IntroductionNameInputField->onEndEdit.AddListener([self](const std::string& text) {
    if (self) self->UpdateIntroductionPlayerName(text);
  });
  W::Button("OkButton", box, Localization::GetTranslation("Continue"), {0, -sizes.popup.y / 2 + 110}, sizes.button,
            colours.play, [self] {
              if (!self) return;
              // Takes the text straight from the field, so the name counts even if the edit has
              // not ended. A repeat of the same name does no harm, and an empty one keeps the old.
              if (self->IntroductionNameInputField) self->UpdateIntroductionPlayerName(self->IntroductionNameInputField->text());
              // Comes after the name is stored, as closing lets the menu queue go on.
              self->ToggleIntroductionPanel(false);
            });
  // Stays hidden until the menu queue calls ShowIntroductionPanel.
  IntroductionPanel->SetActive(false);
}
