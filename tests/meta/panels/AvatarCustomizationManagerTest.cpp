/*
 * Drives the player's profile panel in a running menu: first set-up, buying and equipping items,
 * the name and its introduction, the league header, and what is left on disk after a kill. Install
 * puts the panel in the menu's event table and OpenMenuAndSettle then brings it up, so the table
 * has to be set before the menu opens and again after a restart. Tests act through the panel and
 * read the result from the saved player data, the coin balance and the reported events.
 */
#include "meta/panels/AvatarCustomizationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/InputField.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "menu/MenuEvents.h"
#include "events/competitive/LeaguesManager.h"
#include "menu/MenuFixture.h"
#include "menu/MenuSequence.h"
#include "meta/profile/AvatarCustomizationAssets.h"
#include "meta/profile/AvatarCustomizationUtils.h"

namespace {

using Game::Scripts::Data::PlayerData;
using Manager = AvatarCustomizationManager;

class AvatarCustomizationManagerTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Install();
    // Level 10 is past the unlock level, so the name introduction comes up in a new profile's
    // menu.
    game().Level = 10;
    data->Save(game());
  }
  void TearDown() override {
    // The table is static state; emptied here, it can't bring this panel into the menus of later
    // tests.
    MenuEvents::SetTable({});
    MenuFixture::TearDown();
  }
  static void Install() {
    // Static storage keeps the rows valid after Install returns.
    static const MenuEvents::Row rows[] = {{"AvatarCustomizationManager", &Manager::Build, &Manager::Dismiss}};
    MenuEvents::SetTable(rows);
  }
  void OpenMenuAndSettle() {
    OpenMenu();
    StepSeconds(1);
  }
  PlayerData& player() { return *DataManager::Get<PlayerData>(); }
  // Looked up on every call, so that after the menu is opened again or the run restarted the tests
  // use the current panel and not a kept pointer.
  Manager* profile() { return Manager::Instance(); }
  int Reports(const std::string& name) const {
    int n = 0;
    // An event without a name counts as an empty string and so doesn't match the names asked for
    // here.
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) n += call.args.value("name", "") == name ? 1 : 0;
    return n;
  }
  // SetCoinsNoTrack takes a change and not a balance, so the difference is passed: to reach 260
  // from 50 it gets 210.
  void SetCoins(int coins) { economy->SetCoinsNoTrack(coins - economy->GetCoins()); }
  static int Avatars() { return static_cast<int>(AvatarCustomizationAssets::Get().Avatars.size()); }
};

TEST_F(AvatarCustomizationManagerTest, AFreshInstallGetsTheDefaultProfileWithEveryAvatar) {
  OpenMenuAndSettle();
  ASSERT_NE(profile(), nullptr);
  EXPECT_EQ(player().PlayerName.value_or(""), "Player Name");
  EXPECT_EQ(player().CurrentAvatarId, 0);
  EXPECT_EQ(player().CurrentFrameId, 0);
  EXPECT_EQ(player().CurrentBackgroundId, 0);
  EXPECT_EQ(player().UnlockedFrames, std::vector<int>{0});
  EXPECT_EQ(player().UnlockedBackgrounds, std::vector<int>{0});
  // All avatars are owned from the start, while frames and backgrounds begin with number 0 alone.
  EXPECT_EQ(static_cast<int>(player().UnlockedAvatars.size()), Avatars());
  EXPECT_EQ(engine::Prefs::GetInt(Manager::kPlayerDataInitialized), 1);
}

TEST_F(AvatarCustomizationManagerTest, AProfileRestoredFromTheCloudIsKeptByTheFirstSetUp) {
  player().PlayerName = "Ann";
  player().UnlockedFrames = {0, 3};
  player().CurrentFrameId = 3;
  player().UnlockedAvatars = {0, 1, 2};  // art with more avatars came since
  data->Save(player());
  // Without this mark the set-up runs as if for the first time, but meets a record that is already
  // filled, as after a restore.
  engine::Prefs::DeleteKey(Manager::kPlayerDataInitialized);
  OpenMenuAndSettle();
  EXPECT_EQ(player().PlayerName.value_or(""), "Ann");
  EXPECT_EQ(player().CurrentFrameId, 3);
  EXPECT_EQ(player().UnlockedFrames, (std::vector<int>{0, 3}));
  EXPECT_EQ(static_cast<int>(player().UnlockedAvatars.size()), Avatars());
  // The missing avatars are added behind the stored 0, 1 and 2, so index 3 holds avatar 3.
  EXPECT_EQ(player().UnlockedAvatars[3], 3);
}

TEST_F(AvatarCustomizationManagerTest, BuyingABackgroundCostsItsPriceOnceAcrossARestart) {
  OpenMenuAndSettle();
  SetCoins(300);
  profile()->TogglePanelParent(true);
  // A click on a tile not yet owned only selects it and shows the unlock button; the coins go in
  // BuyItem.
  profile()->OnItemClicked(Manager::kBackground, 2, 250);
  EXPECT_TRUE(profile()->UnlockHud->activeSelf());
  profile()->BuyItem();
  profile()->BuyItem();  // a second press buys nothing more
  EXPECT_EQ(economy->GetCoins(), 50);
  EXPECT_TRUE(profile()->Owns(Manager::kBackground, 2));
  EXPECT_EQ(player().CurrentBackgroundId, 2);
  EXPECT_EQ(Reports("background_bought"), 1);
  // Restart, then buy the next one.
  Restart();
  // The restarted run needs its services and the event table back before its menu can open with
  // the panel.
  StartServices();
  Install();
  OpenMenuAndSettle();
  EXPECT_EQ(economy->GetCoins(), 50);
  EXPECT_EQ(player().CurrentBackgroundId, 2);
  // 260 - 250 leaves 10. The frame is bought with the panel still closed, so buying doesn't depend
  // on its being shown.
  SetCoins(260);
  profile()->OnItemClicked(Manager::kFrame, 4, 250);
  profile()->BuyItem();
  EXPECT_EQ(economy->GetCoins(), 10);
  EXPECT_EQ(player().CurrentFrameId, 4);
  EXPECT_EQ(player().UnlockedFrames, (std::vector<int>{0, 4}));
}

TEST_F(AvatarCustomizationManagerTest, ShortOfCoinsNothingIsBoughtAndTheMessageShows) {
  OpenMenuAndSettle();
  SetCoins(200);
  profile()->TogglePanelParent(true);
  profile()->OnItemClicked(Manager::kBackground, 2, 250);
  // The message is recognised by the Text object it adds, so the count is taken just before the
  // purchase and the wording doesn't matter.
  const size_t before = engine::Objects::FindObjectsOfType<engine::Text>().size();
  profile()->BuyItem();
  EXPECT_EQ(economy->GetCoins(), 200);
  EXPECT_FALSE(profile()->Owns(Manager::kBackground, 2));
  EXPECT_EQ(player().CurrentBackgroundId, 0);
  EXPECT_GT(engine::Objects::FindObjectsOfType<engine::Text>().size(), before) << "the floating message";
  EXPECT_EQ(Reports("background_bought"), 0);
}

TEST_F(AvatarCustomizationManagerTest, ClickingOwnedTilesEquipsAndReportsOnlyAChange) {
  OpenMenuAndSettle();
  // Avatar 0 is already worn, so this click changes nothing and reports nothing.
  profile()->OnItemClicked(Manager::kAvatar, 0, 250);
  EXPECT_EQ(Reports("avatar_changed"), 0);
  // Owned like every avatar, number 5 is put on at once; the price passed along isn't charged.
  profile()->OnItemClicked(Manager::kAvatar, 5, 250);
  EXPECT_EQ(player().CurrentAvatarId, 5);
  EXPECT_EQ(Reports("avatar_changed"), 1);
  profile()->OnItemClicked(Manager::kAvatar, 5, 250);
  EXPECT_EQ(Reports("avatar_changed"), 1);
}

TEST_F(AvatarCustomizationManagerTest, TheGoldenFrameTileIsOfferedOnlyWhileThePassRuns) {
  // The golden frame is the last of the frame tiles. The lambda fetches it anew each time, since a
  // reference kept across a menu opening could point into a panel that is gone.
  auto goldenTile = [&]() -> const Manager::Tile& { return profile()->Tiles[Manager::kFrame].back(); };
  OpenMenuAndSettle();
  ASSERT_EQ(goldenTile().id, AvatarCustomizationUtils::kGoldenFrameId);
  EXPECT_FALSE(goldenTile().root->activeSelf());
  ABTestManager::CollectorsPassConfig.CollectorsPass = true;
  // The tile's visibility is looked at after the menu has opened again with the pass switched on.
  OpenMenuAndSettle();
  EXPECT_TRUE(goldenTile().root->activeSelf());
  EXPECT_FALSE(goldenTile().lockIcon->activeSelf());
  profile()->OnItemClicked(Manager::kFrame, AvatarCustomizationUtils::kGoldenFrameId, 0);
  EXPECT_EQ(player().CurrentFrameId, AvatarCustomizationUtils::kGoldenFrameId);
  // With the pass switched off the badges fall back to frame 0.
  ABTestManager::CollectorsPassConfig.CollectorsPass = false;
  OpenMenuAndSettle();
  // The golden frame was equipped and is no longer valid without the pass, so the stored number
  // itself goes back to 0.
  EXPECT_EQ(player().CurrentFrameId, 0);
}

TEST_F(AvatarCustomizationManagerTest, TheNameIsTypedInItsFieldAndAnEmptyNameKeepsTheOldOne) {
  OpenMenuAndSettle();
  profile()->TogglePanelParent(true);
  engine::InputField* field = profile()->NameField.Get();
  ASSERT_NE(field, nullptr);
  // Emptied first, so that the typed text makes up the whole name and isn't added to the one
  // shown.
  field->SetText("");
  field->ActivateInputField();
  engine::Input::QueueText("Max_99");
  Step();
  // Return goes in a frame after the text, so the name is complete when it is submitted.
  engine::Input::QueueKey(engine::KeyCode::Return, true);
  Step();
  EXPECT_EQ(player().PlayerName.value_or(""), "Max_99");
  profile()->UpdatePlayerName("Zoe");
  EXPECT_EQ(player().PlayerName.value_or(""), "Zoe");
  profile()->UpdatePlayerName("");
  EXPECT_EQ(player().PlayerName.value_or(""), "Zoe");
  EXPECT_EQ(profile()->NameText->text(), "Zoe");
}

TEST_F(AvatarCustomizationManagerTest, TheNameIntroductionAsksOnceAndFreesTheQueueWhenClosed) {
  OpenMenuAndSettle();
  ASSERT_TRUE(profile()->IsIntroductionShown());
  // The introduction holds its place in the menu sequence while it shows, so nothing queued behind
  // it can come up over it.
  EXPECT_FALSE(MenuSequence::Instance()->IsSequenceEmpty());
  profile()->UpdateIntroductionPlayerName("");  // an empty name keeps the one there
  EXPECT_EQ(player().PlayerName.value_or(""), "Player Name");
  profile()->UpdateIntroductionPlayerName("Bob");
  EXPECT_EQ(player().PlayerName.value_or(""), "Bob");
  EXPECT_EQ(profile()->NameText->text(), "Bob") << "the panel's field follows";
  profile()->ToggleIntroductionPanel(false);
  profile()->ToggleIntroductionPanel(false);  // a second close frees nothing more
  EXPECT_TRUE(player().NameIntroductionPanelShown);
  // The sequence lets go only after its unlock delay; the extra second is a margin.
  StepSeconds(MenuSequence::kUnlockDelay + 1);
  EXPECT_TRUE(MenuSequence::Instance()->IsSequenceEmpty());
  // The next run does not ask again.
  Restart();
  StartServices();
  Install();
  OpenMenuAndSettle();
  // The shown flag is part of the saved player data, so it outlasts the restart together with the
  // name.
  EXPECT_FALSE(profile()->IsIntroductionShown());
  EXPECT_EQ(player().PlayerName.value_or(""), "Bob");
}

TEST_F(AvatarCustomizationManagerTest, TheNameIntroductionWaitsForTheUnlockLevelAndTheBotClosesIt) {
  // The level being compared is the next one, Level + 1. With an unlock level of 8, for example, a
  // Level of 6 is too early and 7 is enough.
  game().Level = ABTestManager::AvatarCustomizationConfig.FeatureUnlockLevel - 2;
  data->Save(game());
  OpenMenuAndSettle();
  EXPECT_FALSE(profile()->IsIntroductionShown());
  // Dismiss returns whether it closed something: false here, with no introduction up, and true
  // below, where closing also sets the shown flag.
  EXPECT_FALSE(Manager::Dismiss());
  game().Level = ABTestManager::AvatarCustomizationConfig.FeatureUnlockLevel - 1;
  data->Save(game());
  OpenMenuAndSettle();
  ASSERT_TRUE(profile()->IsIntroductionShown());
  EXPECT_TRUE(Manager::Dismiss());
  EXPECT_FALSE(profile()->IsIntroductionShown());
  EXPECT_TRUE(player().NameIntroductionPanelShown);
}

TEST_F(AvatarCustomizationManagerTest, TheLeagueHeaderShowsTheLevelItsProgressAndTheLeague) {
  struct Case {
    int level, points;
    float slider;
    std::string text;
  };
  // The needed experience comes from LeaguesManager, so the expected texts and the fill of 90 /
  // need9 follow its table if that changes.
  const int need9 = LeaguesManager::GetExperienceByLevel(9);
  const int need1 = LeaguesManager::GetExperienceByLevel(1);
  const Case cases[] = {
      {1, 0, 0, "XP 0 / " + std::to_string(need1)},
      {9, 90, 90.f / static_cast<float>(need9), "XP 90 / " + std::to_string(need9)},
      {LeaguesManager::kMaxLevel, 0, 1, ""},  // the top level: a full bar and no text
  };
  OpenMenuAndSettle();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    player().ExperienceLevel = c.level;
    player().ExperiencePoints = c.points;
    player().CurrentLeagueIndex = 2;
    // The header is filled when the panel is opened, so the player's values are set before this
    // call. The panel isn't closed between the rounds; a repeated call must refresh it.
    profile()->TogglePanelParent(true);
    EXPECT_NEAR(profile()->ProgressSlider->value(), c.slider, 1e-4f);
    EXPECT_EQ(profile()->ProgressText->text(), c.text);
    EXPECT_EQ(profile()->XPLevelText->text(), std::to_string(c.level));
    const LeaguesManager* leagues = LeaguesManager::Instance();
    EXPECT_EQ(profile()->LeagueText->text(), leagues->GetLeagueName(2, true));
    EXPECT_TRUE(profile()->LeagueText->style().enableVertexGradient);
    EXPECT_EQ(profile()->LeagueIcon->sprite(), leagues->GetLeagueIcon(2));
    EXPECT_EQ(profile()->LeagueBanner->sprite(), leagues->GetLeagueBanner(2));
  }
}

TEST_F(AvatarCustomizationManagerTest, AKillBetweenTheItemAndTheCoinsNeverLeavesCoinsSpentOnNothing) {
  OpenMenuAndSettle();
  SetCoins(300);
  // Taken after the balance is set and before the purchase, so its economy record still holds 300
  // coins.
  const std::unique_ptr<TempDir> before = CopyOfData();
  profile()->OnItemClicked(Manager::kFrame, 2, 250);
  profile()->BuyItem();
  ASSERT_EQ(economy->GetCoins(), 50);
  // The item is written first: a kill before the coins' write keeps the old balance on disk.
  const std::unique_ptr<TempDir> killed = CopyOfData();
  int economyFiles = 0;
  // Puts the old economy record over the one in the killed copy, at the same relative path. That
  // disk then has the frame already owned but the coins not yet taken.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(before->path())) {
    if (entry.path().filename().string().find("EconomyData") == std::string::npos) continue;
    std::filesystem::copy_file(entry.path(), killed->path() / std::filesystem::relative(entry.path(), before->path()),
                               std::filesystem::copy_options::overwrite_existing);
    ++economyFiles;
  }
  // With no file replaced, the killed copy would equal the paid one and the case between the two
  // writes wouldn't be tried at all.
  ASSERT_EQ(economyFiles, 1) << "the economy's record on disk";
  struct Case {
    const TempDir* disk;
    int coins;
  };
  // The finished purchase is copied before the loop, because RestartFrom replaces the running
  // data.
  const std::unique_ptr<TempDir> paid = CopyOfData();
  // A kill in between may leave the player with the frame and all 300 coins, but not with 50 coins
  // and no frame.
  const Case cases[] = {{killed.get(), 300}, {paid.get(), 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    RestartFrom(*c.disk);
    Install();
    OpenMenuAndSettle();
    EXPECT_TRUE(profile()->Owns(Manager::kFrame, 2));
    EXPECT_EQ(player().CurrentFrameId, 2);
    EXPECT_EQ(economy->GetCoins(), c.coins);
    // Buying it again costs nothing: it is owned.
    profile()->OnItemClicked(Manager::kFrame, 2, 250);
    // The click has only equipped the owned frame, so there is nothing to buy: the balance stays
    // and frame 2 isn't listed twice.
    profile()->BuyItem();
    EXPECT_EQ(economy->GetCoins(), c.coins);
    EXPECT_EQ(player().UnlockedFrames, (std::vector<int>{0, 2}));
  }
}

}  // namespace
