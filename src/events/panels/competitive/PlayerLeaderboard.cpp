/*
 * Builds the world leaderboard page, fills it with rows and plays the player's rise through them.
 * Build assembles the page while it is switched off; OnEnable then waits a moment before StartStep
 * picks the bot names and has CreateWorld make the rows. When a rise is pending, CreateWorld
 * splits the player's row in two: an empty place that scrolls with the list, and the visible row
 * in a parent that stays over it. Update starts the rise once the Ranks page is in front, and
 * FinishRise puts the row into its place. The flags started_, AnimateLeaderboard and rising_ keep
 * these steps in order, and DeleteWorld must run before rows are made again.
 */
#include "events/panels/competitive/PlayerLeaderboard.h"

#include <algorithm>
#include <cmath>

#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/competitive/LeaguesManager.h"
#include "events/competitive/RandomizePseudo.h"
#include "events/competitive/WorldLeaderboardUtils.h"
#include "events/panels/competitive/LeaderboardBanner.h"
#include "level/LB_Main.h"
#include "menu/BotBanner.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::GameObject;
using engine::Prefs;
using W = MenuWidgets;
using Utils = WorldLeaderboardUtils;

namespace {

constexpr engine::LogTag kLogTag{"WorldLeaderboard"};
// The page under the tabs: a header with the league, the list below it.
constexpr float kPanelWidth = 900, kPanelHeight = 1100, kPanelY = -230;
constexpr float kHeaderHeight = 110, kListWidth = 880, kRowWidth = 860;
// Twelve units less than the row spacing: 158 - 12 = 146, which leaves a gap between neighbouring
// rows.
constexpr float kRowHeight = PlayerLeaderboard::BANNER_SPAN - 12;
constexpr float kBudSize = 36;

// Gives the centre of a row, measured down from the top of its parent, hence the half span: row 0
// is at -79, row 1 at -237.
float RowY(int index) {
  return -PlayerLeaderboard::BANNER_SPAN * (static_cast<float>(index) + 0.5f);
}

// The container of the player's row in the list, with the confetti of the rise's end.
GameObject* MakePlayerPlace(GameObject* parent) {
  // The confetti starts hidden; the end of the rise finds it by the name "Confetti", so the two
  // names must stay the same.
  GameObject* place = W::Box("PlayerBannerParent", parent, {kRowWidth, kRowHeight});
  W::Picture("Confetti", place, {kRowWidth, kRowHeight}, {}, "ConfettiYellowDot")->gameObject()->SetActive(false);
  return place;
}

// Anchors to the parent's top edge but keeps the pivot in the middle, so y is the object's centre,
// as RowY computes it, and scaling grows it evenly to both sides.
void PinTop(GameObject* go, float y) {
  engine::RectTransform* rect = W::Pin(go, {0.5f, 1}, {0, y});
  rect->SetPivot({0.5f, 0.5f});
}

}  // namespace

// Does nothing without a Ranks page, and logs a warning when that page lacks its world tab. The
// holder stays inactive until the last line, so that OnEnable does not run before the parts below
// are assigned.
void PlayerLeaderboard::Build(const MenuEvents::Places& places) {
  if (!places.ranksPage) return;
  engine::Transform* panelTransform = places.ranksPage->transform().Find("WorldPanel");
  if (!panelTransform) {
    engine::Log::Warning(kLogTag, "the Ranks page has no world tab; the world leaderboard is not built");
    return;
  }
  const auto& colours = MenuStyle::palette;
  const auto& sizes = MenuStyle::spacing;
  GameObject* panel = panelTransform->gameObject();
  engine::RectTransform::Of(panel)->SetSizeDeltaAndAnchoredPosition({kPanelWidth, kPanelHeight}, {0, kPanelY});
  GameObject* holder = W::Group("WorldLeaderboard", panel);
  holder->SetActive(false);
  auto* page = holder->AddComponent<PlayerLeaderboard>();
  page->pseudoPool.LoadAsset(LB_Main::kPoolAsset);

  const float top = kPanelHeight / 2;
  page->LeagueIcon = W::Picture("LeagueIcon", holder, {90, 90}, {-260, top - kHeaderHeight / 2}, "");
  page->LeagueText = W::Label("LeagueText", holder, "", {60, top - kHeaderHeight / 2}, {520, kHeaderHeight},
                              sizes.labelFont, colours.text);

  // The view takes what the header leaves: 1100 - 110 - 20 = 970 high. Centred at -65 it spans 420
  // to -550, which is 20 under the header and flush with the panel's bottom.
  const float viewHeight = kPanelHeight - kHeaderHeight - 20;
  GameObject* view = W::Box("View", holder, {kListWidth, viewHeight}, {0, -kHeaderHeight / 2 - 10});
  view->AddComponent<engine::RectMask2D>();
  GameObject* content = W::Box("Content", view, {kListWidth, 0});
  engine::RectTransform* contentRect = W::Pin(content, {0.5f, 1}, {0, 0});
  // With the pivot at the top, a change of the content's height in PlaceRows extends the list
  // downwards and leaves the first row where it is.
  contentRect->SetPivot({0.5f, 1});
  page->Content = contentRect;
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetContent(contentRect);
  scroll->SetViewport(engine::RectTransform::Of(view));
  scroll->SetHorizontal(false);
  page->ScrollRect = scroll;
  page->Banner = LeaderboardBanner::Make(content, "Banner", {kRowWidth, kRowHeight});
  GameObject* place = MakePlayerPlace(content);
  place->SetActive(false);
  page->PlayerBannerParent = place;
  // Over the list, where the player's row stands: the row rises there while the list scrolls.
  GameObject* animated = W::Box("AnimatedBannerParent", view, {kRowWidth, kRowHeight});
  // At rest the content's top meets the view's top, so the same RowY fits both parents and the
  // rising row covers its place in the list.
  page->AnimatedBannerInitialPosition = RowY(WorldLeaderboardUtils::kPlayerRowLeaguesOn);
  PinTop(animated, page->AnimatedBannerInitialPosition);
  page->AnimatedBannerParent = animated;

  // The dot on the page's tab after a level-up.
  if (engine::Transform* tab = places.ranksPage->transform().Find("WorldTab")) {
    const engine::Vector2 size = engine::RectTransform::Of(tab->gameObject())->sizeDelta();
    // Half the tab minus half the dot puts the dot inside the tab's top right corner: a 300 x 100
    // tab gives {132, 32}.
    GameObject* bud = W::Picture("NotificationBud", tab->gameObject(), {kBudSize, kBudSize},
                                 {size.x / 2 - kBudSize / 2, size.y / 2 - kBudSize / 2}, "NotificationRedCircle")
                          ->gameObject();
    bud->SetActive(false);
    page->NotificationBud = bud;
  }
  if (LeaguesManager* leagues = LeaguesManager::Instance()) {
    // Gains arrive here even while the page is hidden: the dot is still updated, while
    // RefreshWorld returns early and the rows wait for the next OnEnable.
    leagues->experienceGained = engine::Callback<bool>::Method(page, &PlayerLeaderboard::OnExperienceGained);
  }
  holder->SetActive(true);
}

// Clears the old rows at once and builds new ones after kStartDelay. Until then started_ is false,
// which keeps Update from starting a rise and RefreshWorld from building rows early. Cancelling
// first prevents two pending StartSteps.
void PlayerLeaderboard::OnEnable() {
  engine::Scheduler::CancelAll(this);
  DeleteWorld();
  started_ = false;
  engine::Scheduler::After(kStartDelay, [this] { StartStep(); }, this);
}

void PlayerLeaderboard::OnDisable() {
  // A rise left half way is shown again from its start next time: the entry still asks for it.
  engine::Scheduler::CancelAll(this);
  engine::Tweens::Kill(this);
  rising_ = false;
}

void PlayerLeaderboard::Update() {
  // The rise plays when the player sees the page.
  if (!started_ || !AnimateLeaderboard || rising_) return;
  const BotBanner* banner = BotBanner::Instance();
  if (banner && banner->currentPage == BotBanner::Leaderboard) TryAnimateLeaderboard();
}

void PlayerLeaderboard::StartStep() {
  // Names are picked once per showing, and RefreshWorld reuses them, so a gain while the page is
  // open does not draw a new set.
  m_BotsNames = RandomizePseudo::GetRandomPseudos(&pseudoPool, kNames, false, 1, -1);
  if (ABTestManager::LeaguesConfig.Leagues) {
    const bool bud = Prefs::GetInt(LeaguesManager::kLeaguesNotificationBudOn, 0) == 1;
    // The stored request is used up here: the dot shows during this showing, and the next
    // StartStep with leagues on hides it.
    if (bud) Prefs::SetInt(LeaguesManager::kLeaguesNotificationBudOn, 0);
    if (NotificationBud) NotificationBud->SetActive(bud);
  }
  DeleteWorld();
  CreateWorld();
  UpdateLeaguesHeader();
  started_ = true;
}

void PlayerLeaderboard::RefreshWorld() {
  if (!isActiveAndEnabled() || !started_) return;
  DeleteWorld();
  CreateWorld();
  UpdateLeaguesHeader();
}

void PlayerLeaderboard::OnExperienceGained(bool levelUp) {
  if (levelUp) ToggleNotificationBud(true);
  RefreshWorld();
}

void PlayerLeaderboard::ToggleNotificationBud(bool active) {
  // The dot is switched on directly below, so the stored request is no longer needed; left at 1,
  // it would bring the dot back at the next StartStep.
  if (active) Prefs::SetInt(LeaguesManager::kLeaguesNotificationBudOn, 0);
  if (NotificationBud) NotificationBud->SetActive(active);
}

void PlayerLeaderboard::DeleteWorld() {
  // The tweens go first because their callbacks write to the rows and the content that are about
  // to be removed or rebuilt.
  engine::Tweens::Kill(this);
  rising_ = false;
  for (auto& entry : LeaderboardEntries) {
    if (entry) engine::Objects::Destroy(entry.Get());
  }
  LeaderboardEntries.clear();
  // A row still rising is not in the list.
  if (PlayerEntry && AnimatedBannerParent && PlayerEntry->transform().parent() == &AnimatedBannerParent->transform()) {
    engine::Objects::Destroy(PlayerEntry->gameObject());
  }
  PlayerEntry = nullptr;
  PlayerBannerParentInstance = nullptr;
  if (AnimatedBannerParent) {
    // A killed rise can leave the parent enlarged and part of the way up, so scale and position go
    // back to their starting values for the next row.
    AnimatedBannerParent->transform().SetLocalScale({1, 1, 1});
    engine::RectTransform* rect = engine::RectTransform::Of(AnimatedBannerParent.Get());
    rect->SetAnchoredPosition({rect->anchoredPosition().x, AnimatedBannerInitialPosition});
  }
}

void PlayerLeaderboard::CreateWorld() {
  if (!Banner || !Content) return;
  const auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>();
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const bool leagues = ABTestManager::LeaguesConfig.Leagues;
  const int level = player ? player->ExperienceLevel : 1;
  const int points = player ? player->ExperiencePoints : 0;
  const int total = Utils::TotalExperience(level, points);
  const int stars = Prefs::GetInt(LeagueLeaderboardUtils::kScore, 0);
  Utils::Rise rise;
  // With leagues off the stored threshold is not consulted. With leagues on, it and the current
  // level decide the rise; FinishRise sets it back to 0 once the rise has been shown.
  if (leagues) rise = Utils::RiseFor(level, Prefs::GetInt(LeaguesManager::kLeaderboardAnimationThreshold, 0));
  AnimateLeaderboard = rise.scope > 0;
  AnimationScope = rise.scope;
  AnimationDuration = rise.duration;
  AnimationPadding = rise.padding;
  // Dragging is off while a rise is pending, since the player's hand and the scroll tween would
  // both move the content.
  if (ScrollRect) ScrollRect->SetEnabled(!AnimateLeaderboard);
  // Starts the list scrolled down by the padding: with 10 rows, 640 + 1580 = 2220, and the rise
  // brings it back to 640. Without padding the list starts at rest.
  SetContentY(CONTENT_ABSOLUTE_TOP + BANNER_SPAN * static_cast<float>(AnimationPadding));

  const std::vector<Utils::Row> rows =
      Utils::CreateWorld(leagues, stars, game ? game->RankLeaderboard : 0, level, points, AnimationScope);
  for (const Utils::Row& row : rows) {
    if (row.player && AnimateLeaderboard) {
      if (AnimatedBannerParent) {
        engine::Transform& parent = AnimatedBannerParent->transform();
        // Empties the parent from the last child to the first, so a removal does not shift the
        // indices still to be visited.
        for (int c = parent.childCount() - 1; c >= 0; --c) engine::Objects::Destroy(parent.GetChild(c)->gameObject());
        LeaderboardBanner* rising = Banner->Clone(AnimatedBannerParent.Get());
        W::Stretch(rising->gameObject());
        // The row starts at a worse rank and counts down to its real one: rank 500 with a padding
        // of 10 starts at 510.
        AnimatedRank = row.rank + AnimationPadding;
        rising->SetData(AnimatedRank, stars, "", "", true, level, total);
        PlayerEntry = rising;
      }
      // The place takes the player's position in the entries, so the rows below keep their right
      // index; the rising row itself stays out of that list.
      GameObject* place = MakePlayerPlace(Content->gameObject());
      PlayerBannerParentInstance = place;
      LeaderboardEntries.emplace_back(place);
      continue;
    }
    LeaderboardBanner* banner = Banner->Clone(Content->gameObject());
    LeaderboardEntries.emplace_back(banner->gameObject());
    if (row.player) {
      banner->SetData(row.rank, row.score, "", "", true, level, total);
      PlayerEntry = banner;
    } else {
      const size_t i = static_cast<size_t>(row.index);
      // An index beyond the drawn names gives an empty name instead of reading past the end of the
      // list.
      banner->SetData(row.rank, row.score, i < m_BotsNames.size() ? m_BotsNames[i] : "", "Rand", false, row.level,
                      row.points);
    }
  }
  PlaceRows();
}

// Positions follow from the order of LeaderboardEntries alone, so this must run after entries are
// added or removed. Nine rows give a height of 1422, with the last row's centre at -1343.
void PlayerLeaderboard::PlaceRows() {
  for (size_t j = 0; j < LeaderboardEntries.size(); ++j) {
    if (LeaderboardEntries[j]) PinTop(LeaderboardEntries[j].Get(), RowY(static_cast<int>(j)));
  }
  if (Content) {
    Content->SetSizeDelta({kListWidth, BANNER_SPAN * static_cast<float>(LeaderboardEntries.size())});
  }
}

// Drops rows from the bottom until nine are left, so the player's place keeps its index as long as
// it is among the first nine. The content's height shrinks to match.
void PlayerLeaderboard::CleanExcessLeaderboard() {
  while (LeaderboardEntries.size() > static_cast<size_t>(LEAGUES_LEADERBOARD_SCOPE)) {
    if (LeaderboardEntries.back()) engine::Objects::Destroy(LeaderboardEntries.back().Get());
    LeaderboardEntries.pop_back();
  }
  PlaceRows();
}

void PlayerLeaderboard::UpdateLeaguesHeader() {
  const LeaguesManager* leagues = LeaguesManager::Instance();
  if (!leagues) return;
  const int league = leagues->GetCurrentLeague();
  if (LeagueIcon) LeagueIcon->SetSprite(leagues->GetLeagueIcon(league));
  if (LeagueText) {
    LeagueText->SetText(leagues->GetLeagueName(league, false));
    // Replaces the palette colour that Build gave the label with the league's own.
    LeagueText->SetColor(leagues->GetLeagueColor(league));
  }
}

// Page units are the anchored position plus 640, so 640 means unscrolled. SetContentY subtracts
// the same offset, and without content the resting value is returned.
float PlayerLeaderboard::ContentY() const {
  return Content ? Content->anchoredPosition().y + CONTENT_ABSOLUTE_TOP : CONTENT_ABSOLUTE_TOP;
}

void PlayerLeaderboard::SetContentY(float y) {
  if (Content) Content->SetAnchoredPosition({0, y - CONTENT_ABSOLUTE_TOP});
}

void PlayerLeaderboard::TryAnimateLeaderboard() {
  // Update asks again while a rise is pending, so rising_ blocks a second start; the other checks
  // need the row, its place and its parent from CreateWorld.
  if (!AnimateLeaderboard || rising_ || !PlayerEntry || !PlayerBannerParentInstance || !AnimatedBannerParent) return;
  rising_ = true;
  // Rows dropped above the first place move the player's place up: the row rises that far too.
  const auto at = std::find(LeaderboardEntries.begin(), LeaderboardEntries.end(), PlayerBannerParentInstance);
  // k is how many rows higher than usual the place stands. With k = 2 the row has to climb 2 x 158
  // = 316 units to meet it; with 0 it stays put while the list moves.
  const int k = WorldLeaderboardUtils::kPlayerRowLeaguesOn - static_cast<int>(at - LeaderboardEntries.begin());
  engine::Transform& animated = AnimatedBannerParent->transform();
  if (k > 0) {
    engine::RectTransform* rect = engine::RectTransform::Of(AnimatedBannerParent.Get());
    const float from = rect->anchoredPosition().y, to = from + BANNER_SPAN * static_cast<float>(k);
    engine::Tweens::To([rect] { return rect->anchoredPosition().y; },
                       [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, to,
                       AnimationDuration)
        ->SetTarget(this);
  }
  engine::Tweens::Scale(animated, kRiseScale, kScaleTime)->SetTarget(this);
  lastTick_ = ContentY();
  // Scroll, climb and rank count share AnimationDuration, so they end together. They carry this
  // page as target, which lets DeleteWorld and OnDisable stop them as a group.
  engine::Tweens::To([this] { return ContentY(); }, [this](float y) { SetContentY(y); }, CONTENT_ABSOLUTE_TOP,
                     AnimationDuration)
      ->SetTarget(this)
      ->OnUpdate([this] {
        const float y = ContentY();
        // One sound per row scrolled: from 2220 the first comes at 2062 or just below. A frame
        // that crosses several rows still plays a single one, because the mark moves to the
        // current position.
        if (lastTick_ - y < BANNER_SPAN) return;
        lastTick_ = y;
        if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLeaderboardScrollEvent();
        if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::LightImpact);
      })
      ->OnComplete([this] {
        if (PlayerBannerParentInstance) {
          if (engine::Transform* confetti = PlayerBannerParentInstance->transform().Find("Confetti")) {
            confetti->gameObject()->SetActive(true);
          }
        }
        if (!AnimatedBannerParent) return;
        engine::Tweens::Scale(AnimatedBannerParent->transform(), 1.0f, kScaleTime)
            ->SetTarget(this)
            ->OnComplete([this] { FinishRise(); });
      });
  const float from = static_cast<float>(AnimatedRank), to = static_cast<float>(AnimatedRank - AnimationPadding);
  engine::Tweens::Float(from, to, AnimationDuration, [this](float value) {
    // Rounds to the nearest whole rank, so the label shows integers while the value moves between
    // them; FinishRise then sets the exact final rank.
    if (PlayerEntry) PlayerEntry->SetRank(static_cast<int>(std::lround(value)));
  })->SetTarget(this);
}

// Moves the row from the overlay into its place, then unlocks scrolling and clears the pending
// rise. The row must leave AnimatedBannerParent before that parent returns to its starting
// position, or it would jump with it.
void PlayerLeaderboard::FinishRise() {
  if (PlayerEntry && PlayerBannerParentInstance) {
    PlayerEntry->transform().SetParent(&PlayerBannerParentInstance->transform(), false);
    W::Stretch(PlayerEntry->gameObject());
    PlayerEntry->transform().SetLocalPosition({0, 0, 0});
    PlayerEntry->SetRank(AnimatedRank - AnimationPadding);
  }
  if (ScrollRect) ScrollRect->SetEnabled(true);
  AnimateLeaderboard = false;
  rising_ = false;
  // Stored and saved at the end of the rise, so a rise that was cut short keeps its entry.
  Prefs::SetInt(LeaguesManager::kLeaderboardAnimationThreshold, 0);
  Prefs::Save();
  CleanExcessLeaderboard();
  if (AnimatedBannerParent) {
    engine::RectTransform* rect = engine::RectTransform::Of(AnimatedBannerParent.Get());
    rect->SetAnchoredPosition({rect->anchoredPosition().x, AnimatedBannerInitialPosition});
  }
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLeaderboardScrollStopEvent();
  UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
}

std::vector<LeaderboardBanner*> PlayerLeaderboard::Rows() const {
  std::vector<LeaderboardBanner*> rows;
  for (const auto& entry : LeaderboardEntries) {
    if (!entry) continue;
    if (entry == PlayerBannerParentInstance) {
      // During a rise the place is still empty and is skipped, so the result is one row shorter
      // than the list; after FinishRise the place yields the player's row.
      if (PlayerEntry && PlayerEntry->transform().parent() == &entry->transform()) rows.push_back(PlayerEntry.Get());
      continue;
    }
    if (auto* banner = entry->GetComponent<LeaderboardBanner>()) rows.push_back(banner);
  }
  return rows;
}
