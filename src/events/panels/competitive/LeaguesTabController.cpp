/*
 * Shows the league ladder, a podium and a leaderboard whose other rows are generated around the
 * player's rank. Build makes the widgets once; each enabling drops the old rows and, after a
 * delay, StartStep reads the current and last shown rank and stars and draws the list around the
 * last shown rank. If the two ranks differ, a request through TryToAnimateLeaderboard slides the
 * rows past the player's fixed row, and UpdateBotRank(false) then stores the new values.
 * SetUpScrollView finally moves the rows into the settled list. A smaller rank number is a better
 * place, so a climb makes Rank less than PreviousRank.
 */
#include "events/panels/competitive/LeaguesTabController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "engine/util/TextFormat.h"
#include "events/competitive/LeaguesRandom.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/competitive/LeaguesManager.h"
#include "events/competitive/RandomizePseudo.h"
#include "level/LB_Main.h"
#include "events/panels/pass/EventRewardCell.h"
#include "menu/BotBanner.h"
#include "menu/CollectionReward.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/LeaguesUtils.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "menu/NotificationsManager.h"
#include "menu/NotificationsUtils.h"
#include "meta/profile/PlayerInfo.h"

using engine::GameObject;
using engine::Prefs;
using Utils = LeagueLeaderboardUtils;
using W = MenuWidgets;

namespace {

constexpr engine::Color kGlow{1.0f, 0.85f, 0.25f, 0.5f};
constexpr engine::Color kIcon{1, 1, 1, 1};
constexpr engine::Color kLockedIcon{1, 1, 1, 0.5f};
// Indexed by league number in Build, so it needs an entry for each of LeaguesManager::kLeagues,
// from the lowest league up.
constexpr const char* kLeagueSprites[] = {"LeagueBronze", "LeagueSilver", "LeagueGold",
                                          "LeagueEmerald", "LeagueRuby", "LeagueDiamond"};
constexpr float kLadderY = 250, kHeaderY = 175, kPodiumY = 115, kRowHeight = 100, kIconSize = 80;
constexpr float kRowUp = 250, kPlayerUp = 245, kListTop = 560, kRefreshLowering = 336;
// kNamesExtra is added to the places climbed when names are requested; kRowsAboveExtra is how many
// rows are drawn above the new rank.
constexpr int kNamesExtra = 25, kRowsAboveExtra = 5;
// Largest growth of the rank number that StartStep still accepts from the last visit: from 10 to
// 24 the old rank is kept, from 10 to 25 it is dropped.
constexpr int kMaxFall = 14;
constexpr float kBubbleY = 100, kBubbleTipRise = 90;
constexpr float kBubbleCell = CollectionRewardVisualizer::BUBBLE_CELL_SIZE;
constexpr int kBubbleColumns = CollectionRewardVisualizer::BUBBLE_MAXIMUM_COLUMN_COUNT;  // the places a list drawn around the last rank still covers

float LocalY(const GameObject* go) { return go->transform().localPosition().y; }

}  // namespace

// Does nothing when the leagues are switched off or the page is absent. The tab goes into the
// page's "LeaguePanel" child if there is one, else straight into the page.
void LeaguesTabController::Build(const MenuEvents::Places& places) {
  if (!ABTestManager::LeaguesConfig.Leagues || !places.ranksPage) return;
  const auto& palette = MenuStyle::palette;
  GameObject* page = places.ranksPage;
  engine::Transform* panelTransform = page->transform().Find("LeaguePanel");
  GameObject* panel = panelTransform ? panelTransform->gameObject() : page;
  if (engine::Transform* placeholder = panel->transform().Find("Row")) placeholder->gameObject()->SetActive(false);
  GameObject* holder = W::Group("LeaguesTab", panel);
  // Kept inactive until the end of Build, so that OnEnable starts its steps when the widget fields
  // are filled.
  holder->SetActive(false);
  auto* tab = holder->AddComponent<LeaguesTabController>();
  tab->pseudoPool.LoadAsset(LB_Main::kPoolAsset);
  tab->BotsAnimationEasing = LB_Main::DefaultEasing();

  // The ladder: one icon per league, the gifts still to earn, the glow on the current league.
  GameObject* glow = W::Picture("Glow", holder, {kIconSize + 20, kIconSize + 20}, {0, kLadderY}, "Glow")->gameObject();
  glow->GetComponent<engine::Image>()->SetColor(kGlow);
  tab->LeagueIconGlow = glow;
  for (int i = 0; i < LeaguesManager::kLeagues; ++i) {
    // League 0 stands at -ICONS_RANGE and each next one ICONS_SPAN further right. UpdateBubble and
    // ShowBubbleParent repeat this formula, so the three have to change together.
    const float x = static_cast<float>(i) * ICONS_SPAN - ICONS_RANGE;
    tab->LeaguesIcons.push_back(W::Picture("League" + std::to_string(i), holder, {kIconSize, kIconSize}, {x, kLadderY},
                                           kLeagueSprites[i]));
    // A clear button of the icon's size over the icon; UpdateBubble enables it just for leagues
    // whose gift is still to earn.
    engine::Button* button = W::Button("LeagueButton" + std::to_string(i), holder, "", {x, kLadderY},
                                       {kIconSize, kIconSize}, palette.clear, [self = engine::Ref<LeaguesTabController>(tab), i] {
                                         if (self) self->ShowBubbleParent(i);
                                       });
    tab->IconParents.emplace_back(button);
    GameObject* gift = W::Picture("Gift" + std::to_string(i), holder, {36, 36}, {x + 30, kLadderY + 30}, "GiftIcon")
                           ->gameObject();
    tab->GiftsIcons.push_back(gift);
    GameObject* arrow = W::Picture("Arrow" + std::to_string(i), holder, {30, 30}, {x + 60, kLadderY}, "ArrowRight")
                            ->gameObject();
    tab->ActiveArrows.push_back(arrow);
  }
  tab->BubbleText = W::Label("Bubble", holder, "", {0, kLadderY - 60}, {860, 40}, 30, palette.text);
  tab->BubbleTip = W::Picture("BubbleTip", holder, {30, 20}, {0, kLadderY - 40}, "TipWhiteDiamond")->gameObject();

  // The gift bubble: a tap anywhere closes it.
  engine::Button* closer = W::Button("RewardsBubbleParent", holder, "", {}, {1, 1}, palette.clear,
                                     [self = engine::Ref<LeaguesTabController>(tab)] {
                                       if (self && self->RewardsBubbleParent) self->RewardsBubbleParent->SetActive(false);
                                     });
  W::Stretch(closer->gameObject());
  tab->RewardsBubbleParent = closer->gameObject();
  // The size for one item is a starting value; ShowBubbleParent sets size and place for the league
  // tapped.
  tab->RewardsBubble = W::Panel("RewardsBubble", closer->gameObject(), CollectionRewardVisualizer::BubbleSize(1),
                                palette.popup, {0, kBubbleY});
  tab->RewardsBubbleTip = W::Picture("Tip", closer->gameObject(), {30, 20}, {0, kBubbleY + kBubbleTipRise}, "TipWhiteDiamond")
                              ->gameObject();
  // A fixed set of cells, filled anew on each tap; those beyond the number of gifts are hidden.
  for (int k = 0; k < kBubbleWidgets; ++k) {
    tab->ProgressRewardVisualizers.emplace_back(
        EventRewardCell::Build(tab->RewardsBubble.Get(), "Reward" + std::to_string(k), {}, kBubbleCell));
  }
  tab->RewardsBubbleParent->SetActive(false);

  // The header: the league's title and the time left in the period.
  tab->LeagueText = W::Label("LeagueText", holder, "", {-180, kHeaderY}, {480, 60}, 44, palette.text);
  tab->TimerText = W::Label("Timer", holder, "", {280, kHeaderY}, {300, 60}, 40, palette.gold);

  // The podium of three leaders.
  GameObject* podium = W::Box("Podium", holder, {880, 70}, {0, kPodiumY});
  tab->PodiumParent = podium;
  LB_Slote* podiumTemplate = LB_Slote::Make(podium, {284, 64});
  for (int i = 0; i < 3; ++i) {
    LB_Slote* slot = podiumTemplate->Clone(podium, 0);
    // Gives x = -293, 0 and 293; slots 284 wide leave a gap of 9 between them.
    slot->transform().SetLocalPosition({(static_cast<float>(i) - 1) * 293, 0, 0});
    slot->BypassSpriteReplacement = true;
    tab->PodiumSlots.push_back(slot);
  }

  // The list: a masked area with the climb's containers and the settled rows.
  GameObject* items = W::Box("Items", holder, {880, kItemsHeight}, {0, -300 + kItemsHeight / 2});
  items->AddComponent<engine::RectMask2D>();
  tab->ItemsParent = items;
  // TempContainer carries the other rows and slides, while TempPlayerContainer holds the player's
  // row still; the movement between them makes the climb. Content takes over the rows once they
  // settle.
  tab->TempContainer = W::Box("TempContainer", items, {880, kRowHeight});
  tab->TempPlayerContainer = W::Box("TempPlayerContainer", items, {880, kRowHeight});
  tab->Content = W::Box("Content", items, {880, kRowHeight});
  // Template for the list's rows. It is also the reference point for the confetti and for the
  // player's last move in MoveIfNumber1.
  tab->Slot = LB_Slote::Make(items, {860, kRowHeight - 8});
  GameObject* confetti = W::Picture("Confetti", items, {880, kRowHeight}, {}, "Confetti")->gameObject();
  confetti->SetActive(false);
  tab->Confetti = confetti;
  // The callback may come before StartStep has run; TryToAnimateLeaderboard then notes the request
  // instead of acting on it.
  BotBanner::leaderboardPageFocused =
      engine::Callback<>::Method(tab, &LeaguesTabController::TryToAnimateLeaderboard);
  holder->SetActive(true);
}

// Clamped because callers use the result as an index into per-league tables; without a manager the
// lowest league is taken.
int LeaguesTabController::League() const {
  const LeaguesManager* leagues = LeaguesManager::Instance();
  return leagues ? std::clamp(leagues->GetCurrentLeague(), 0, LeaguesManager::kLeagues - 1) : 0;
}

void LeaguesTabController::OnEnable() {
  // Shown again (the page's own tabs switch it): built anew from the entries.
  engine::Scheduler::CancelAll(this);
  Clear();
  started_ = animating_ = false;
  engine::Scheduler::After(kStartDelay, [this] { StartStep(); }, this);
}

// Before the list settles the rows are in BotSlotList, afterwards in listed_, so both are emptied.
void LeaguesTabController::Clear() {
  for (auto& row : BotSlotList) {
    if (row) engine::Objects::Destroy(row->gameObject());
  }
  for (auto& row : listed_) {
    if (row) engine::Objects::Destroy(row->gameObject());
  }
  if (PlayerSlot) engine::Objects::Destroy(PlayerSlot->gameObject());
  BotSlotList.clear();
  listed_.clear();
  // A climb leaves the container shifted by the places climbed; the next rows are placed relative
  // to it and would start off by that much.
  if (TempContainer) TempContainer->transform().SetLocalPosition({0, 0, 0});
}

// Reads the state that the drawing methods below share, so it has to finish that before
// UpdatePodium and InitializeLeaderboard run.
void LeaguesTabController::StartStep() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  Rank = game ? game->RankLeaderboard : 0;
  // On the first visit the current rank also counts as the last shown one, so there is no climb.
  if (!Prefs::HasKey(Utils::kPreviousRank)) Prefs::SetInt(Utils::kPreviousRank, Rank);
  PreviousRank = Prefs::GetInt(Utils::kPreviousRank, Rank);
  Stars = Prefs::GetInt(Utils::kScore, 0);
  PreviousStars = Prefs::GetInt(Utils::kPreviousStars, 0);
  // With a last rank of 10 and a rank of 25, 10 < 25 - 14 holds and the old rank is dropped.
  if (PreviousRank < Rank - kMaxFall) {
    // An older period's rank (the league set-up restarts the rank): the rows drawn around it
    // would not reach the player's; the list starts from the rank, with no climb to show.
    engine::Log::Info("[Leagues] the tab's last rank " + std::to_string(PreviousRank) + " is far above the rank " +
                      std::to_string(Rank) + "; the list starts from the rank");
    PreviousRank = Rank;
    Prefs::SetInt(Utils::kPreviousRank, Rank);
  }
  started_ = true;
  UpdateBubble();
  if (const LeaguesManager* leagues = LeaguesManager::Instance(); leagues && LeagueText) {
    leagues->ApplyLeagueTitle(*LeagueText, League());
  }
  UpdatePodium();
  InitializeLeaderboard();
  ScheduleReminder();
  TimerStep();
  // The page was shown before the tab had read its entries: the climb is due now.
  if (std::exchange(animationAsked_, false)) TryToAnimateLeaderboard();
}

// Plans the notification once per set flag, for the time left in the period plus
// REMINDER_DELAY_HOURS. Without an end time there is nothing to count from.
void LeaguesTabController::ScheduleReminder() {
  if (NotificationsCreated) return;
  NotificationsCreated = true;
  const auto left = Utils::TimeLeft();
  if (!left) return;
  const engine::TimeSpan delay = *left + engine::TimeSpan::FromHours(REMINDER_DELAY_HOURS);
  if (delay.TotalSeconds() < 1) return;  // the reminder's time has passed
  NotificationsManager* notices = NotificationsManager::Instance();
  if (!notices) return;
  // The delay is cut to whole seconds, 90.7 to 90; the test above makes sure that at least one
  // second remains.
  notices->CreateNotification(NotificationsUtils::LEAGUES_REMINDER_NOTIFICATION_ID,
                              Localization::GetTranslation("Leagues_Reminder_Notification_Title"),
                              Localization::GetTranslation("Leagues_Reminder_Notification_Body"),
                              engine::TimeSpan::FromSeconds(std::floor(delay.TotalSeconds())));
}

void LeaguesTabController::TimerStep() {
  // Without an end time the tab shows no time.
  if (const auto left = Utils::TimeLeft(); left && TimerText) {
    TimerText->SetText(left->TotalSeconds() > 0 ? TimerUtils::GetTimerString(*left)
                                                : Localization::GetTranslation("Ended", false));
  }
  // Books itself again every second. StartStep begins the chain, and CancelAll in OnEnable ends it
  // before a new one starts.
  engine::Scheduler::After(1, [this] { TimerStep(); }, this);
}

// Sets the ladder by the current league. In league 2, icons 0 and 1 show arrows, icon 2 is in full
// colour, and the higher ones are half transparent, with a gift and a working button as long as
// the gift is unclaimed.
void LeaguesTabController::UpdateBubble() {
  const int league = League();
  for (int i = 0; i < LeaguesManager::kLeagues; ++i) {
    const size_t k = static_cast<size_t>(i);
    const bool pending = i > league && !Utils::GiftClaimed(i);
    if (k < GiftsIcons.size() && GiftsIcons[k]) GiftsIcons[k]->SetActive(pending);
    if (k < IconParents.size() && IconParents[k]) IconParents[k]->SetEnabled(pending);
    if (k < LeaguesIcons.size() && LeaguesIcons[k]) LeaguesIcons[k]->SetColor(i > league ? kLockedIcon : kIcon);
    if (k < ActiveArrows.size() && ActiveArrows[k]) ActiveArrows[k]->SetActive(i < league);
  }
  const float x = static_cast<float>(league) * ICONS_SPAN - ICONS_RANGE;
  for (const auto& marker : {LeagueIconGlow, BubbleTip}) {
    if (!marker) continue;
    engine::RectTransform* rect = engine::RectTransform::Of(marker.Get());
    // Just x follows the league; the height given in Build stays.
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
  }
  if (BubbleText) {
    const std::string pattern = Localization::GetTranslation("Leagues_Leaderboard_Bubble", false);
    const std::string percent = std::to_string(LeaguesManager::TopPlayersPercentages[static_cast<size_t>(league)]);
    // If the pattern cannot be filled in, it is shown as it stands rather than leaving the label
    // empty.
    BubbleText->SetText(engine::TextFormat::Format(pattern, {percent}).value_or(pattern));
  }
}

void LeaguesTabController::UpdatePodium() {
  const LeaguesRandom draws;
  // From rank 9 on the three leaders get the podium; at 8 or better it is hidden and the list
  // takes the extended height.
  const bool shown = Rank > 8;
  if (PodiumParent) PodiumParent->SetActive(shown);
  if (ItemsParent) {
    engine::RectTransform* rect = engine::RectTransform::Of(ItemsParent.Get());
    const float height = shown ? kItemsHeight : kItemsHeightExtended;
    // Taken from the old centre and height before they change. The new centre is then half the new
    // height above it, so the list grows or shrinks at its top edge and repeated calls do not
    // shift it.
    const float bottom = rect->anchoredPosition().y - rect->sizeDelta().y / 2;
    rect->SetSizeDelta({rect->sizeDelta().x, height});
    rect->SetAnchoredPosition({rect->anchoredPosition().x, bottom + height / 2});
  }
  if (!shown) return;
  const std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(&pseudoPool, 3, false, 1, -1);
  // The first place's score is the player's stars plus a drawn offset for each place of the rank:
  // 100 stars, rank 20 and a draw of 3 give 160. Each next place takes off twice a new draw, so a
  // draw of 2 makes the second 156.
  float t = static_cast<float>(Stars) +
            engine::Random::Range(MINIMUM_STARS_OFFSET, MAXIMUM_STARS_OFFSET) * static_cast<float>(Rank);
  for (size_t k = 0; k < PodiumSlots.size() && k < 3; ++k) {
    if (LB_Slote* slot = PodiumSlots[k].Get()) {
      slot->Init(k < names.size() ? names[k] : "", static_cast<int>(k) + 1, -1, false, "");
      slot->UpdateScore(static_cast<int>(std::trunc(t)));
    }
    t -= 2 * engine::Random::Range(MINIMUM_STARS_OFFSET, MAXIMUM_STARS_OFFSET);
  }
}

// Draws the rows around the last shown rank p by one rule: a row stands (p - rank) * SLOT_OFFSET
// from the player's row. Rows go into BotSlotList from the worst rank to the best, an order
// SetUpScrollView depends on.
void LeaguesTabController::InitializeLeaderboard() {
  const LeaguesRandom draws;
  if (!Slot || !TempContainer || !TempPlayerContainer) return;
  const int p = PreviousRank, r = Rank;
  const int d = p - r;
  const std::vector<std::string> names =
      RandomizePseudo::GetRandomPseudos(&pseudoPool, std::max(d + kNamesExtra, kRowsBelow), false, 1, -1);
  const auto nameAt = [&](int i) { return i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : ""; };
  const PlayerInfo* info = PlayerInfo::Instance();
  // Without a change of rank no climb will update the number, so the current stars show at once;
  // otherwise the row starts from the old ones.
  const int s0 = p == r ? Stars : PreviousStars;
  PlayerSlot = Slot->Clone(TempPlayerContainer.Get(), 0);
  PlayerSlot->Init("", p, s0, true, info ? info->myFlag : "");
  for (int i = 0; i < kRowsBelow; ++i) {
    // The first row is the lowest: i = 0 has rank p + kRowsBelow, and the last one, directly under
    // the player, has p + 1.
    LB_Slote* row = Slot->Clone(TempContainer.Get(), static_cast<float>(i) * SLOT_OFFSET - SLOT_OFFSET * kRowsBelow);
    row->Init(nameAt(i), p + kRowsBelow - i, 0, false, LB_Slote::RandomFlag());
    BotSlotList.push_back(row);
  }
  // Reaches five places above the new rank: from 20 to 15, d is 5 and ten rows take ranks 19 to
  // 10. From 5 to 3 it stops after rank 1.
  for (int i = 0; i < d + kRowsAboveExtra; ++i) {
    if (p - 1 - i <= 0) break;  // nothing above the first place
    LB_Slote* row = Slot->Clone(TempContainer.Get(), SLOT_OFFSET + static_cast<float>(i) * SLOT_OFFSET);
    row->Init(nameAt(kRowsBelow + i), p - 1 - i, 0, false, LB_Slote::RandomFlag());
    BotSlotList.push_back(row);
  }
  PlayerSlot->UpdateMe(s0, p);
  UpdateBotRank(true);
  // With a changed rank the rows have to stay in their containers for the climb, and
  // UpdateBotRank(false) books this step instead.
  if (r == p) engine::Scheduler::After(kScrollSetUpDelay, [this] { SetUpScrollView(); }, this);
}

// Called with true when the rows are drawn, to give them scores, and with false at the end of the
// climb, to make room for the player, store the result and book the settled list.
void LeaguesTabController::UpdateBotRank(bool onInit) {
  for (auto& ref : BotSlotList) {
    LB_Slote* row = ref.Get();
    if (!row) continue;
    const int r = row->rank();
    // Rows outside the span between the new and the last rank keep their place and just get a
    // score.
    if (r < Rank || r > PreviousRank) {
      row->UpdateScore(Utils::TabBotScore(r, Rank, PreviousRank, Stars, PreviousStars));
      continue;
    }
    const int shown = Utils::PassedRank(r, onInit);
    row->UpdateMe(Utils::TabBotScore(shown, Rank, PreviousRank, Stars, PreviousStars), shown);
    if (!onInit) {
      // After the slide the row that held the new rank lies at the player's height. The passed
      // rows each move down one slot, which frees that place and fills the gap the player left at
      // the old rank. Each starts 0.02 seconds after the one above it.
      row->GotToPosition(LocalY(row->gameObject()) - SLOT_OFFSET, 0.2f, static_cast<float>(r - Rank) * 0.02f);
    }
  }
  if (onInit) return;
  if (PlayerSlot) PlayerSlot->UpdateMe(Stars, Rank);
  if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLeaderboardScrollStopEvent();
  if (Confetti && Slot) {
    Confetti->transform().SetPosition(Slot->transform().position());
    Confetti->SetActive(true);
  }
  // Shown once: the next visit starts from here.
  PreviousRank = Rank;
  // Stored at the end of the climb, not at its start: if the tab is enabled again before this,
  // OnEnable cancels the pending step and the climb is shown from the old rank again.
  Prefs::SetInt(Utils::kPreviousRank, Rank);
  Prefs::SetInt(Utils::kPreviousStars, Stars);
  Prefs::Save();
  engine::Scheduler::After(kScrollSetUpDelay, [this] { SetUpScrollView(); }, this);
}

// Three cases: before StartStep the request is kept for later, with equal ranks or a climb under
// way nothing happens, and otherwise the climb starts after a delay.
void LeaguesTabController::TryToAnimateLeaderboard() {
  if (!started_) {
    animationAsked_ = true;
    return;
  }
  if (Rank == PreviousRank || animating_) return;
  // Set before the delay and not in StartAnimation, so a second request during the wait does not
  // book another climb.
  animating_ = true;
  engine::Scheduler::After(kAnimationDelay, [this] { StartAnimation(); }, this);
}

void LeaguesTabController::StartAnimation() {
  const LeaguesRandom draws;
  if (!TempContainer || !PlayerSlot) return;
  ++animations_;
  double g = (Rank - PreviousRank) * 0.005;
  // From rank 20 to 15 the product is -0.025, so g becomes 1; with the draw of 0.5 to 2 and the
  // fixed 3, the slide takes 4.5 to 6 seconds.
  g = g >= 1 ? std::min(g, 3.0) : 1.0;
  const double duration = g + engine::Random::Range(0.5f, 2.0f) + 3;
  StarsToShow = PreviousStars;
  RankToShow = PreviousRank;
  PlayerSlot->HighLightMe();
  PreviousScrollingPosition = LocalY(TempContainer.Get());
  engine::Ref<LeaguesTabController> self = this;
  // From 20 to 15 the container goes down five slots, so the row of rank 15, drawn five slots up,
  // ends level with the player.
  engine::Tweens::MoveLocalY(TempContainer->transform(), SLOT_OFFSET * static_cast<float>(Rank - PreviousRank),
                             static_cast<float>(duration))
      ->SetEase(BotsAnimationEasing.Ease())
      ->SetLink(TempContainer.Get())
      ->OnUpdate([self] {
        if (!self || !self->TempContainer) return;
        const float y = LocalY(self->TempContainer.Get());
        // Counts a tick whenever the container has dropped more than SCROLL_THRESHOLD since the
        // last tick, so numbers and sound follow the easing and not the frame rate alone.
        if (y >= self->PreviousScrollingPosition - SCROLL_THRESHOLD) return;
        self->PreviousScrollingPosition = y;
        self->UpdateText();
        if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLeaderboardScrollEvent();
      });
  PlayerSlot->DeLightMe(static_cast<float>(duration - 0.1));
  // Booked 0.05 seconds before the slide's end; animating_ is released after UpdateBotRank has
  // made the ranks equal, so a request arriving then finds nothing to show.
  engine::Scheduler::After(duration - 0.05, [this] {
    UpdateBotRank(false);
    animating_ = false;
    engine::Scheduler::After(0.2, [this] { MoveIfNumber1(); }, this);
  }, this);
}

// Moves the shown numbers by one per tick and stops at the final values. Ticks need not match the
// gap: from 100 to 140 stars, five ticks show 105, and UpdateBotRank(false) sets 140.
void LeaguesTabController::UpdateText() {
  StarsToShow = std::min(StarsToShow + 1, Stars);
  RankToShow = std::max(RankToShow - 1, Rank);
  if (PlayerSlot) PlayerSlot->UpdateMe(StarsToShow, RankToShow);
  UtilsVibrate::Vibrate(HapticTypes::LightImpact);
}

// In first place there are no rows above the player, so the whole group moves up. The other rows
// go up from where they are; the player's row has its own container and takes its height from the
// template.
void LeaguesTabController::MoveIfNumber1() {
  if (Rank != 1) return;
  for (auto& row : BotSlotList) {
    if (row) row->GotToPosition(LocalY(row->gameObject()) + kRowUp, 1, 0);
  }
  if (PlayerSlot && Slot) PlayerSlot->GotToPosition(LocalY(Slot->gameObject()) + kPlayerUp, 1, 0);
}

// Turns the rows of the climb into the settled list, read from the top down, and destroys those
// that do not fit in kShownRows.
void LeaguesTabController::SetUpScrollView() {
  if (!Content || !PlayerSlot) return;
  std::vector<engine::Ref<LB_Slote>> list = BotSlotList;
  const int n = static_cast<int>(list.size());
  // The best ranks are at the end, so the player goes in before as many rows as should stand
  // above: at rank 3 that is 2, further down PADDING_SLOTS_COUNT. The clamp covers a list with
  // fewer rows.
  const int at = std::clamp(n - std::min(Rank - 1, PADDING_SLOTS_COUNT), 0, n);
  list.insert(list.begin() + at, PlayerSlot);
  listed_.clear();
  const int count = static_cast<int>(list.size());
  for (int j = 0; j < kShownRows && j < count; ++j) {
    // Read from the end, because the list runs from worst to best and the top row should be the
    // best.
    LB_Slote* row = list[static_cast<size_t>(count - 1 - j)].Get();
    if (!row) continue;
    // A shift or a first-place move may still be running and would overwrite the position set
    // below.
    engine::Tweens::Kill(&row->transform());
    row->transform().SetParent(&Content->transform(), false);
    row->transform().SetLocalPosition({0, kListTop - SLOT_OFFSET * static_cast<float>(j), 0});
    listed_.push_back(row);
  }
  for (auto& row : BotSlotList) {
    if (row && std::find(listed_.begin(), listed_.end(), row) == listed_.end()) {
      engine::Objects::Destroy(row->gameObject());
    }
  }
  // The kept rows now belong to listed_; leaving them here too would make Clear destroy them
  // twice.
  BotSlotList.clear();
  // The player's row (with five rows above) in the middle of the area.
  Content->transform().SetLocalPosition({0, -kRefreshLowering + SLOT_OFFSET * 0, 0});
  if (!listed_.empty()) {
    const auto player = std::find(listed_.begin(), listed_.end(), PlayerSlot);
    // A player in sixth position stands at 560 - 5 * SLOT_OFFSET; moving Content by the negative
    // of that brings the row to the middle of the area.
    const float playerY = kListTop - SLOT_OFFSET * static_cast<float>(player - listed_.begin());
    Content->transform().SetLocalPosition({0, -playerY, 0});
  }
}

// Ranks from top to bottom, with 0 standing for the player's own row and for a row that no longer
// exists.
std::vector<int> LeaguesTabController::ListedRanks() const {
  std::vector<int> ranks;
  for (const auto& row : listed_) ranks.push_back(row && row != PlayerSlot ? row->rank() : 0);
  return ranks;
}

// Gives -1 as long as the list has not settled.
int LeaguesTabController::PlayerRowIndex() const {
  for (size_t i = 0; i < listed_.size(); ++i) {
    if (listed_[i] == PlayerSlot) return static_cast<int>(i);
  }
  return -1;
}

// Fills the shared bubble with one league's gifts and opens it under that league's icon.
void LeaguesTabController::ShowBubbleParent(int league) {
  if (league < 0 || league >= LeaguesManager::kLeagues) {
    engine::Log::Warning("[Leagues] no gift bubble for league " + std::to_string(league));
    return;
  }
  if (!RewardsBubbleParent || !RewardsBubble) return;
  const std::vector<CollectionRewardItem> items = LeaguesUtils::GiftItems(league);
  const int n = static_cast<int>(items.size());
  const int columns = std::min(n, kBubbleColumns);
  for (int k = 0; k < static_cast<int>(ProgressRewardVisualizers.size()); ++k) {
    CollectionRewardVisualizer* widget = ProgressRewardVisualizers[static_cast<size_t>(k)].Get();
    if (!widget) continue;
    widget->gameObject()->SetActive(k < n);
    if (k >= n) continue;
    widget->VisualizeReward(std::make_shared<CollectionReward>(items[static_cast<size_t>(k)]));
    // Rows of four from the top, each row centred.
    const int row = k / kBubbleColumns, inRow = std::min(n - row * kBubbleColumns, kBubbleColumns);
    // Seven items make rows of 4 and 3: the first at -1.5, -0.5, 0.5 and 1.5 cells from the
    // middle, the second at -1, 0 and 1. A single row has no vertical offset.
    const float cx = (static_cast<float>(k % kBubbleColumns) - static_cast<float>(inRow - 1) / 2) * kBubbleCell;
    const float cy = n > kBubbleColumns ? (row == 0 ? kBubbleCell / 2 : -kBubbleCell / 2) : 0;
    engine::RectTransform::Of(widget->gameObject())->SetAnchoredPosition({cx, cy});
  }
  // The bubble stays on the page; its tip stays under the icon.
  const float x = static_cast<float>(league) * ICONS_SPAN - ICONS_RANGE;
  // A narrower bubble may go further out: each column short of four adds half a cell on either
  // side, so two items give one whole cell.
  const float margin = static_cast<float>(((kBubbleColumns - columns) * static_cast<int>(kBubbleCell)) / 2);
  engine::RectTransform* bubble = engine::RectTransform::Of(RewardsBubble.Get());
  bubble->SetSizeDelta(CollectionRewardVisualizer::BubbleSize(n));
  // The clamp applies to the bubble alone; the tip below takes x as it is and so keeps pointing at
  // the icon tapped.
  bubble->SetAnchoredPosition({std::clamp(x, -BUBBLE_RANGE - margin, BUBBLE_RANGE + margin), bubble->anchoredPosition().y});
  if (RewardsBubbleTip) {
    engine::RectTransform* tip = engine::RectTransform::Of(RewardsBubbleTip.Get());
    tip->SetAnchoredPosition({x, tip->anchoredPosition().y});
  }
  RewardsBubbleParent->SetActive(true);
}
