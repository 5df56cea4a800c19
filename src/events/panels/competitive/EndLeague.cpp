/*
 * Runs the crown league on the rooms page, from entry through the leaderboard to the payout and
 * the next league. Build creates the component with its windows hidden and gives NewRRScreen a
 * hook into EnterLeague, while Start resumes a league already saved in RRenData. UpdateLeaderBoard
 * is the hub: it gets the ranking from EndLeagueUtils, fills the rows and leaves the player's
 * place in rank_, which the button, the notification and the payout read afterwards, so a refresh
 * has to precede them. A claim pays first and then calls MoveOn, because leagueStartDate
 * identifies the league being paid and EnterLeague overwrites it.
 */
#include "events/panels/competitive/EndLeague.h"

#include <algorithm>
#include <string>

#include "core/CollectionRewardType.h"
#include "core/Localization.h"
#include "core/PlacementType.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "events/competitive/EndLeagueUtils.h"
#include "events/panels/competitive/RankBar.h"
#include "menu/GrantJournal.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "meta/panels/NewRRScreen.h"
#include "meta/panels/RomesCollectionScreen.h"
#include "meta/panels/RoomLoader.h"
#include "meta/panels/RoomMapItem.h"

using engine::GameObject;
using engine::Prefs;
using Game::Scripts::Data::RRenData;
using Utils = EndLeagueUtils;
using W = MenuWidgets;

namespace {

constexpr const char* kPoolAsset = "Names/PseudoPool.json";
constexpr engine::Vector2 kWindowSize{960, 1560};
constexpr engine::Vector2 kButtonSize{520, 150};
constexpr engine::Vector2 kButtonAt{0, -120};
constexpr float kRowWidth = 900, kRowHeight = 110, kListHeight = 1000, kListY = -40;
constexpr float kFooterHeight = 300;
// Upper edge of the list inside the box: -40 + 1000 / 2 = 460. UpdateLeaderBoard keeps this edge
// fixed and moves the lower one.
constexpr float kListTop = kListY + kListHeight / 2;
// Works out to -780 + 150 + 300 + 10 = -320. BuildWidgets centres the footer at -480 with a height
// of 300, so its top edge is at -330 and the list stops 10 above it. Moving the footer there means
// changing this sum too.
constexpr float kEndedListBottom = -kWindowSize.y / 2 + 150 + kFooterHeight + 10;  // clear of the end footer
constexpr engine::Color kLeagueButton{0.98f, 0.67f, 0.15f, 1};

std::string T(const char* key) { return Localization::GetTranslation(key, false); }
std::string RankLine(int rank) { return "Rank " + std::to_string(rank); }

}  // namespace

// --- building ---

void EndLeague::Build(const MenuEvents::Places& places) {
  if (!ABTestManager::RRenConfigs.RRen || !ABTestManager::RRenConfigs.ChampionsLeague) return;
  if (!places.canvas || !places.roomsPage || !NewRRScreen::Instance()) {
    engine::Log::Warning("[EndLeague] no renovation page to stand beside; the champions league is not built");
    return;
  }
  auto* league = GameObject::Create("EndLeague", places.canvas)->AddComponent<EndLeague>();
  // The pool has to be loaded before the hook below can fire, since EnterLeague draws the rivals
  // from it.
  league->pseudoPool.LoadAsset(kPoolAsset);
  league->BuildWidgets(places.canvas, places.roomsPage);
  // The hook looks the instance up when it is called instead of capturing league, so a call after
  // the component is gone does nothing. OnDestroy clears it.
  NewRRScreen::enterLeague = [] {
    if (EndLeague* self = Instance()) self->EnterLeague();
  };
#ifdef ORBILUNE_DEBUG_BUILD
  // The developer panel's crowns switch, beside the other league switches: ten crowns more.
  if (engine::Transform* box = places.canvas->transform().Find("DeveloperPanel/Box")) {
    engine::Ref<EndLeague> self = league;
    W::Button("LeagueCrowns", box->gameObject(), "League crowns +10", {230, -210}, {430, 100},
              MenuStyle::palette.button, [self] {
                if (!self || !self->rrendata) return;
                // CheatSetCrown writes an absolute count, so the step is added to the current
                // crowns first: with 25 crowns saved, DebugSetCrowns becomes 35.
                self->DebugSetCrowns = self->rrendata->leagueCrowns + kDebugCrownsStep;
                self->CheatSetCrown();
                self->UpdateLeaderBoard();
              }, MenuStyle::spacing.smallFont);
  }
#endif
}

// Handles one window per call and returns true if it did, so several open windows take several
// calls. False means that none of the three was open. Each branch goes through the window's own
// button handler, which keeps the saved state and the home screen in step with the press.
bool EndLeague::Dismiss() {
  EndLeague* league = Instance();
  if (!league) return false;
  if (league->entrancWindow && league->entrancWindow->activeSelf()) {
    league->OnClickCloseEntranceWindow();
    return true;
  }
  if (league->newRoomWindow && league->newRoomWindow->activeSelf()) {
    league->OnClickEnterNewRoom();
    return true;
  }
  if (league->leaderBoardWindow && league->leaderBoardWindow->activeSelf()) {
    // The footer is switched on by UpdateLeaderBoard once the league has ended. From then on the
    // press has to claim, because closing would leave the reward unpaid and the league where it
    // is.
    if (league->leagueEndBottom && league->leagueEndBottom->activeSelf()) {
      league->OnCLickClaimLeagueReward();
    } else {
      league->OnClickCloseLeagueLeaderboard();
    }
    return true;
  }
  return false;
}

void EndLeague::BuildWidgets(GameObject* canvas, GameObject* page) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;

  // The home: the league button over the rooms button's place, the treasure room on stage.
  if (engine::Transform* rooms = page->transform().Find("RoomsButton")) {
    roomsButton = rooms->gameObject();
    // Remembered before ShowHome can tint the button, so that leaving the league can put the
    // original colour back.
    if (auto* image = roomsButton->GetComponent<engine::Image>()) roomsButtonColour_ = image->color();
  }
  roomCollection = page->GetComponent<RomesCollectionScreen>();
  RoomLoader* loader = RoomLoader::Instance();
  // The stage belongs to the loader and is built just when it has none; treasureRoom below then
  // points at whichever stage the loader holds.
  if (loader && !loader->treasureRoom) {
    GameObject* stage = W::Box("TreasureRoomStage", page, {860, 200}, {0, 60});
    W::Picture("Crown", stage, {120, 120}, {-300, 0}, "CrownGoldDiamond");
    W::Label("Title", stage, T("EndLeague_Title"), {60, 0}, {600, 120}, sizes.titleFont, colours.gold);
    stage->SetActive(false);
    loader->treasureRoom = stage;
  }
  treasureRoom = loader ? loader->treasureRoom : engine::Ref<GameObject>();
  engine::Button* button = W::Button("LeagueButton", page, "", kButtonAt, kButtonSize, kLeagueButton,
                                     W::Calls(this, &EndLeague::OnClickOpenLeagueLeaderboard));
  leagueButton = button->gameObject();
  leagueButtonRank = W::Label("Rank", leagueButton.Get(), RankLine(kUnseenRank), {0, 30}, {480, 70}, sizes.labelFont,
                              colours.darkText);
  buttonTimer = W::Label("Timer", leagueButton.Get(), "", {0, -35}, {480, 60}, sizes.smallFont, colours.darkText);
  leagueButtonNotification = W::Panel("Notification", leagueButton.Get(), {56, 56}, colours.red, {250, 60});
  leagueButtonNotification->SetActive(false);
  leagueButton->SetActive(false);
  Crown = W::Picture("FlyingCrown", canvas, {90, 90}, {}, "CrownGoldDiamond")->gameObject();
  Crown->SetActive(false);

  // The welcome window of a new league.
  entrancWindow = W::Fill("EndLeagueEntrance", canvas, colours.blocker);
  GameObject* welcome = W::Frame("Box", entrancWindow.Get(), sizes.popup, colours.popup, T("EndLeague_Title"),
                                 colours.darkText);
  W::Label("Text", welcome, T("EndLeague_Welcome"), {0, 20}, {sizes.popup.x - 2 * sizes.textMargin, 300},
           sizes.labelFont, colours.darkText);
  W::Button("Start", welcome, T("Continue"), {0, -sizes.popup.y / 2 + 110}, sizes.button, colours.play,
            W::Calls(this, &EndLeague::OnClickCloseEntranceWindow));
  entrancWindow->SetActive(false);

  // The leaderboard: headers, the scrolled list of the 20 rows, the end footer.
  leaderBoardWindow = W::Fill("EndLeagueLeaderboard", canvas, colours.blocker);
  leaderBoardParent = W::Panel("Box", leaderBoardWindow.Get(), kWindowSize, colours.card);
  GameObject* box = leaderBoardParent.Get();
  const float top = kWindowSize.y / 2;
  leagueNormalTop = W::Box("NormalTop", box, {kWindowSize.x, 220}, {0, top - 120});
  W::Label("Title", leagueNormalTop.Get(), T("EndLeague_Title"), {0, 40}, {kWindowSize.x - 80, 100}, sizes.titleFont,
           colours.gold);
  leaderboardTimer = W::Label("Timer", leagueNormalTop.Get(), "", {0, -50}, {kWindowSize.x - 80, 70}, sizes.labelFont,
                              colours.text);
  leagueEndTop = W::Box("EndTop", box, {kWindowSize.x, 220}, {0, top - 120});
  W::Label("Title", leagueEndTop.Get(), T("EndLeague_Ended"), {0, 0}, {kWindowSize.x - 80, 120}, sizes.titleFont,
           colours.gold);
  leagueEndTop->SetActive(false);
  GameObject* viewport = W::Box("ScrollView", box, {kRowWidth, kListHeight}, {0, kListY});
  viewport->AddComponent<engine::RectMask2D>();
  scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  const float contentHeight = kRowHeight * kRows;
  // The content is 110 * 20 = 2200 high in a view of 1000, so its centre starts at (1000 - 2200) /
  // 2 = -600, which puts the list's top edge level with the view's.
  listParent = W::Box("List", viewport, {kRowWidth, contentHeight}, {0, (kListHeight - contentHeight) / 2});
  scroll->SetContent(engine::RectTransform::Of(listParent.Get()));
  // The index in dummyRanks is the rival number that Utils::Ranking reports in row.rival, so the
  // rows must stay in this order. Where they stand on screen is set separately, by rank, in
  // PopulateRankings.
  for (int i = 0; i < Utils::kRivals; ++i) {
    dummyRanks.emplace_back(RankBar::Make(listParent.Get(), "Rival" + std::to_string(i), kRowWidth, kRowHeight, false));
  }
  playerRankBar = RankBar::Make(listParent.Get(), "Player", kRowWidth, kRowHeight, true);
  leagueEndBottom = W::Box("EndBottom", box, {kWindowSize.x, kFooterHeight}, {0, -top + kFooterHeight / 2 + 150});
  endRewardText = W::Label("Reward", leagueEndBottom.Get(), "", {0, 60}, {kWindowSize.x - 80, 90}, sizes.labelFont,
                           colours.coin);
  W::Button("Claim", leagueEndBottom.Get(), T("Collect"), {0, -60}, sizes.button, colours.play,
            W::Calls(this, &EndLeague::OnCLickClaimLeagueReward));
  leagueEndBottom->SetActive(false);
  W::Button("Close", box, T("Close"), {0, -top + 80}, {300, 110}, colours.red,
            W::Calls(this, &EndLeague::OnClickCloseLeagueLeaderboard));
  leaderBoardWindow->SetActive(false);

  // The new-room window: the room the player goes back to.
  newRoomWindow = W::Fill("EndLeagueNewRoom", canvas, colours.blocker);
  GameObject* room = W::Frame("Box", newRoomWindow.Get(), sizes.popup, colours.popup, T("EndLeague_NewRooms"),
                              colours.darkText);
  newRoomImage = W::Picture("Picture", room, {300, 200}, {0, 90}, "");
  newRoomName = W::Label("Name", room, "", {0, -60}, {sizes.popup.x - 80, 90}, sizes.labelFont, colours.darkText);
  W::Button("Enter", room, T("RRen_Enter"), {0, -sizes.popup.y / 2 + 110}, sizes.button, colours.play,
            W::Calls(this, &EndLeague::OnClickEnterNewRoom));
  newRoomWindow->SetActive(false);
}

// --- enabling ---

void EndLeague::Start() {
  rrendata = DataManager::Get<RRenData>();
  if (!rrendata) {
    engine::Log::Error("[EndLeague] no rooms record; the champions league shows nothing");
    return;
  }
  // Outside a league nothing is switched on: the league button and the stage keep the inactive
  // state they were built with until EnterLeague runs.
  if (!rrendata->inLeague) return;
  // A claim paid before a kill, its league not yet moved on: move on without paying again.
  if (Prefs::GetString(kClaimedLeague) == engine::PrefDate::ToText(rrendata->leagueStartDate)) {
    engine::Log::Info("[EndLeague] the last league's coins were paid; moving on");
    MoveOn();
    return;
  }
  ShowHome(true);
  StartCoroutine(Timers(), "Timers");
  engine::Scheduler::After(kEnableDelay, [this] {
    // The refresh comes first because the notification compares rank_, which holds the default 20
    // until a ranking has been made. The leaderboard is closed at this point, so the slide-in is
    // skipped.
    noanimation = true;
    UpdateLeaderBoard();
    ShowRankUpdateNotification();
  }, this);
}

void EndLeague::OnDestroy() {
  // The hook is left alone when a different instance is the current one, as it then serves that
  // instance.
  if (Instance() == this || !Instance()) NewRRScreen::enterLeague = nullptr;
}

bool EndLeague::running() const { return rrendata && rrendata->inLeague && rrendata->IsEndLeagueActive(); }

// Swaps the rooms button for the league button and the treasure stage, or back. Each part may be
// missing and is then passed over.
void EndLeague::ShowHome(bool inLeague) {
  if (roomsButton) {
    roomsButton->SetActive(!inLeague);
    if (auto* image = roomsButton->GetComponent<engine::Image>()) image->SetColor(inLeague ? kLeagueTint : roomsButtonColour_);
  }
  if (leagueButton) leagueButton->SetActive(inLeague);
  if (treasureRoom) treasureRoom->SetActive(inLeague);
}

// Writes the time left to both labels once per kTimerStep and finishes when it reaches zero. It
// does not start itself again; EnterLeague launches a fresh loop for the next league.
engine::Routine EndLeague::Timers() {
  while (rrendata) {
    const engine::TimeSpan left = rrendata->leagueEndDate - engine::DeviceClock::Now();
    const std::string text = Utils::TimerText(left);
    for (const auto& timer : {buttonTimer, leaderboardTimer}) {
      if (timer) timer->SetText(text);
    }
    if (left.TotalSeconds() <= 0) {
      // The end footer is the player's next step: draw it at once when the leaderboard shows.
      if (leaderBoardWindow && leaderBoardWindow->activeSelf()) {
        noanimation = true;
        UpdateLeaderBoard();
      }
      co_return;
    }
    co_await engine::WaitForSeconds{kTimerStep};
  }
}

// --- entering ---

void EndLeague::EnterLeague() {
  // The hook may call this before Start has fetched the record, so it is fetched here when needed.
  if (!rrendata) rrendata = DataManager::Get<RRenData>();
  if (!rrendata) {
    engine::Log::Error("[EndLeague] no rooms record; the league cannot begin");
    return;
  }
  // One clock reading gives both the start and the end date, so the two belong to the same moment.
  // The start date also becomes the league's identity for the claim mark, and a new value here is
  // what lets the next reward be paid.
  const engine::DateTime now = engine::DeviceClock::Now();
  rrendata->inLeague = true;
  rrendata->leagueCrowns = 0;
  rrendata->leagueEndDate = Utils::GetLeagueEndTime(now);
  rrendata->leagueStartDate = now;
  rrendata->Save();
  Utils::CreateCompetetors(&pseudoPool, minGainRate, maxGainRate);
  if (entrancWindow) entrancWindow->SetActive(true);
  ShowHome(true);
  // A loop from the previous league may still be running. Stopping it first keeps two loops from
  // writing the same labels.
  StopCoroutine("Timers");
  StartCoroutine(Timers(), "Timers");
}

void EndLeague::OnClickCloseEntranceWindow() {
  if (NewRRScreen* screen = NewRRScreen::Instance()) screen->SwitchHomeUI(true);
  if (entrancWindow) entrancWindow->SetActive(false);
  noanimation = true;
  UpdateLeaderBoard();
  if (leagueButtonRank) leagueButtonRank->SetText(RankLine(rank_));
}

// --- the leaderboard ---

void EndLeague::UpdateLeaderBoard() {
  if (!rrendata) return;
  // The headers, footer and reward text are switched just while the window is active, so a caller
  // that opens the window must activate it before calling this.
  const bool shown = leaderBoardWindow && leaderBoardWindow->activeSelf();
  const bool ended = !rrendata->IsEndLeagueActive();
  // Once ended the list makes room for the footer below it.
  if (scroll) {
    // Running, the lower edge is 460 - 1000 = -540, giving a height of 1000 centred at -40. Ended,
    // it is -320, giving 780 centred at 70. This has to happen before PopulateRankings, since
    // SnapTo reads the new height from the scroll view.
    const float bottom = ended ? kEndedListBottom : kListTop - kListHeight;
    engine::RectTransform::Of(scroll->gameObject())->SetSizeDelta({kRowWidth, kListTop - bottom});
    engine::RectTransform::Of(scroll->gameObject())->SetAnchoredPosition({0, (kListTop + bottom) / 2});
  }
  PopulateRankings();
  if (shown) {
    if (leagueNormalTop) leagueNormalTop->SetActive(!ended);
    if (leagueEndTop) leagueEndTop->SetActive(ended);
    if (leagueEndBottom) leagueEndBottom->SetActive(ended);
    if (ended && endRewardText) endRewardText->SetText("+" + std::to_string(Utils::RankReward(rank_)));
  }
  if (leagueButtonRank) leagueButtonRank->SetText(RankLine(rank_));
}

// Recomputes the ranking from the saved crowns, the league dates and the clock, then fills,
// numbers and places the rows. This is where rank_ is set. With a wrong number of rows it returns
// early, and rank_ keeps its last value.
void EndLeague::PopulateRankings() {
  if (static_cast<int>(dummyRanks.size()) != Utils::kRivals || !playerRankBar) {
    engine::Log::Error("[EndLeague] the leaderboard needs 19 rival rows and the player's; it is not filled");
    return;
  }
  const std::vector<Utils::Row> ranking = Utils::Ranking(rrendata->leagueCrowns, rrendata->leagueStartDate,
                                                         rrendata->leagueEndDate, engine::DeviceClock::Now());
  std::vector<RankBar*> byRank;
  for (const Utils::Row& row : ranking) {
    // A negative rival number marks the player's own entry; the others index dummyRanks directly
    // and must lie within it.
    RankBar* bar = row.rival < 0 ? playerRankBar.Get() : dummyRanks[static_cast<size_t>(row.rival)].Get();
    if (!bar) continue;
    if (row.rival < 0) {
      bar->SetCrowns(row.crowns);
      rank_ = row.rank;
    } else {
      bar->UpdateValues(row.name, row.crowns);
    }
    bar->SetRank(row.rank);
    // The rows stand in rank order from the top of the list.
    const float y = kRowHeight * kRows / 2 - kRowHeight * (static_cast<float>(row.rank) - 0.5f);
    bar->transform().SetLocalPosition({0, y, 0});
    byRank.push_back(bar);
  }
  SnapTo(playerRankBar.Get());
  // The flag is good for one refresh. Callers set it right before UpdateLeaderBoard, and clearing
  // it here lets the next opening slide again.
  if (noanimation) {
    noanimation = false;
    return;
  }
  SlideIn(byRank);
}

void EndLeague::SnapTo(const RankBar* row) {
  if (!row || !listParent) return;
  // The list's top at the viewport's top moved down by the rows above the player, less half a
  // view, kept inside the list.
  const float view = scroll ? engine::RectTransform::Of(scroll->gameObject())->sizeDelta().y : kListHeight;
  const float contentHeight = kRowHeight * kRows;
  const float lowest = (view - contentHeight) / 2;
  const float highest = -lowest;
  // With a view of 1000, lowest is -600. Rank 10 gives -600 + 1045 - 500 = -55, which centres the
  // row. Rank 1 gives -1045 and is held at -600, the top of the list; rank 20 gives 1045 and is
  // held at 600, the bottom. The clamp needs the content to be taller than the view, which holds
  // for both view heights.
  const float y = lowest + kRowHeight * (static_cast<float>(row->rank) - 0.5f) - view / 2;
  engine::RectTransform* list = engine::RectTransform::Of(listParent.Get());
  list->SetAnchoredPosition({list->anchoredPosition().x, std::clamp(y, lowest, highest)});
}

// Moves every row out to the right and tweens it back with a growing delay. It takes byRank as
// best place first. Scrolling is off and sliding_ is true until the closing callback.
void EndLeague::SlideIn(const std::vector<RankBar*>& byRank) {
  sliding_ = true;
  if (scroll) scroll->SetEnabled(false);
  // The rows more than ten places above the player come together, the others one by one.
  const int p = kRows - rank_;  // the player's place counted from the fewest crowns
  float delay = kSlideFirst;
  for (size_t i = 0; i < byRank.size(); ++i) {
    RankBar* bar = byRank[i];
    const int fromLowest = kRows - 1 - static_cast<int>(i);
    engine::Transform& t = bar->transform();
    t.SetLocalPosition({kSlideOffset, t.localPosition().y, 0});
    engine::Tweens::MoveLocalX(t, 0, kSlideTime)->SetDelay(delay)->SetLink(bar->gameObject());
    // In ranks, this adds a step from ten places above the player downwards. For a player at 20, p
    // is 0, so ranks 1 to 9 add nothing and start together at 0.1 s. Rank 10 also starts then, as
    // the step is added after its tween is set, and rank 11 follows at 0.15 s.
    if (fromLowest <= p + kSlideTogetherAbove) delay += kSlideStagger;
  }
  // By now delay includes the step after the last row, so the callback runs once that row has
  // arrived: 0.2 + 0.65 + 0.1 = 0.95 s for a player at rank 20.
  engine::Scheduler::After(kSlideTime + delay + kSlideFirst, [this] {
    if (scroll) scroll->SetEnabled(true);
    sliding_ = false;
    if (!playerRankBar) return;
    engine::Transform& t = playerRankBar->transform();
    engine::Tweens::Scale(t, kPulse, kPulseTime)->SetLink(playerRankBar->gameObject());
    // The shrink waits two pulse times: the row grows for 0.3 s, holds until 0.6 s and is back to
    // normal size at 0.9 s.
    engine::Tweens::Scale(t, 1.0f, kPulseTime)->SetDelay(2 * kPulseTime)->SetLink(playerRankBar->gameObject());
  }, this);
}

void EndLeague::ShowRankUpdateNotification() {
  // Compares with the rank saved at the last opening, so a move in either direction lights the
  // badge: 20 saved and 17 now shows it, 17 and 17 hides it.
  if (leagueButtonNotification) leagueButtonNotification->SetActive(rank_ != Prefs::GetInt(kPlayerOldRank, kUnseenRank));
}

void EndLeague::OnClickOpenLeagueLeaderboard() {
  if (!rrendata || !rrendata->inLeague) {
    engine::Log::Warning("[EndLeague] the leaderboard opens only in a league");
    return;
  }
  if (NewRRScreen* screen = NewRRScreen::Instance()) screen->SwitchHomeUI(false);
  // The room map lies behind the window, and its scrolling stays off until the close handler or
  // ExitLeague turns it on again.
  if (roomCollection && roomCollection->scroll) roomCollection->scroll->SetEnabled(false);
  if (leaderBoardWindow) leaderBoardWindow->SetActive(true);
  if (leagueButtonNotification) leagueButtonNotification->SetActive(false);
  UpdateLeaderBoard();
  // Saved after the refresh, so the stored rank is the one the player is being shown.
  Prefs::SetInt(kPlayerOldRank, rank_);
  Prefs::Save();
  if (leaderBoardParent) {
    engine::Transform& t = leaderBoardParent->transform();
    t.SetLocalScale({kOpenFrom, kOpenFrom, 1});
    engine::Tweens::Scale(t, 1.0f, kOpenTime)->SetLink(leaderBoardParent.Get());
  }
}

void EndLeague::OnClickCloseLeagueLeaderboard() {
  if (NewRRScreen* screen = NewRRScreen::Instance()) screen->SwitchHomeUI(true);
  if (roomCollection && roomCollection->scroll) roomCollection->scroll->SetEnabled(true);
  if (leaderBoardWindow) leaderBoardWindow->SetActive(false);
}

// --- the end ---

void EndLeague::OnCLickClaimLeagueReward() {
  if (!rrendata || !rrendata->inLeague || rrendata->IsEndLeagueActive()) {
    engine::Log::Warning("[EndLeague] a claim before the league's end was refused");
    return;
  }
  GiveRankReward();
  if (leaderBoardWindow) leaderBoardWindow->SetActive(false);
  MoveOn();
}

void EndLeague::GiveRankReward() {
  const std::string league = engine::PrefDate::ToText(rrendata->leagueStartDate);
  // Makes a repeated call harmless: the mark written with the coins below already names this
  // league, so nothing more is granted.
  if (Prefs::GetString(kClaimedLeague) == league) return;  // paid already
  const int coins = Utils::RankReward(rank_);
  const int id = GrantJournal::Open({GrantJournal::BaseLine(static_cast<int>(CollectionRewardType::Coins), coins)}, {},
                                    {GrantJournal::TextMark(kClaimedLeague, league)});
  GrantJournal::GrantAllBase(id, PlacementType::RoomRen, false);
  GrantJournal::Close(id);
  engine::Log::Info("[EndLeague] rank " + std::to_string(rank_) + " of the league paid " + std::to_string(coins) +
                    " coins");
}

void EndLeague::MoveOn() {
  // The league's stage is the last room itself, so "every room done" also holds while no room
  // lies after the current one; only rooms added since call the player back to renovating.
  const bool newRooms = !rrendata->IsMaxRoomsUnlocked(true, true) &&
                        static_cast<int>(rrendata->Rooms.size()) > rrendata->CurrentRoom;
  if (!newRooms) {
    EnterLeague();
    return;
  }
  ShowHome(true);
  if (!newRoomWindow) {
    ExitLeague();
    return;
  }
  RomesCollectionScreen* map = roomCollection.Get();
  // CurrentRoom counts from 1 and the list from 0, so room 12 is read at index 11. The max keeps a
  // value of 0 from wrapping round to a huge size_t.
  const size_t index = static_cast<size_t>(std::max(rrendata->CurrentRoom, 1) - 1);
  if (map && index < map->rooms.size() && map->rooms[index]) {
    const RoomSOS& room = map->rooms[index]->sos;
    if (newRoomImage) newRoomImage->SetSprite(room.uiSprite);
    if (newRoomName) newRoomName->SetText(Localization::GetTranslation(room.roomName, false));
  }
  newRoomWindow->SetActive(true);
}

void EndLeague::OnClickEnterNewRoom() {
  ExitLeague();
  if (newRoomWindow) newRoomWindow->SetActive(false);
}

// Ends league mode in the save first, then stops the timer and brings back the rooms button, the
// home screen and the map with its scrolling.
void EndLeague::ExitLeague() {
  if (!rrendata) return;
  rrendata->inLeague = false;
  rrendata->Save();
  StopCoroutine("Timers");
  ShowHome(false);
  if (NewRRScreen* screen = NewRRScreen::Instance()) screen->SwitchHomeUI(true);
  if (RomesCollectionScreen* map = roomCollection.Get()) {
    if (map->scroll) map->scroll->SetEnabled(true);
    map->ShowAllRooms();
  }
}

#ifdef ORBILUNE_DEBUG_BUILD
void EndLeague::CheatSetCrown() {
  if (!rrendata) return;
  rrendata->leagueCrowns = DebugSetCrowns;
  rrendata->Save();
}
#endif
