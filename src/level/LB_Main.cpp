/*
 * Builds the league leaderboard and plays the player's climb in it. Make assembles the widgets and
 * panels; Start then reads the stars, and InitLeaderData works out the old and new rank, fills the
 * rows and schedules StartAnim. The climb scrolls the rows down behind a player row that stays in
 * place, and UpdateBotRank settles ranks and scores at its end. move_ holds the ranks and scores
 * these steps share, while isRunning and climbing_ make InitLeaderDataX2 wait its turn. Apart from
 * the climb, CheckPeriod polls the time left and leads once to ProcessLeagueEnd, whose settlement_
 * feeds the closing panels.
 */
#include "level/LB_Main.h"

#include <algorithm>
#include <cmath>

#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/UtilsVibrate.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "data/ABTestManager.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RawImage.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/util/Random.h"
#include "engine/util/TextFormat.h"
#include "events/competitive/LeaguesRandom.h"
#include "events/competitive/LeaguesManager.h"
#include "events/competitive/RandomizePseudo.h"
#include "level/GameMenuManager.h"
#include "level/LB_Slote.h"
#include "level/LevelPanel.h"
#include "level/LeaguesInfoPanel.h"
#include "level/LevelPass.h"
#include "level/RankUpPanelController.h"
#include "meta/profile/PlayerInfo.h"

using engine::GameObject;
using Utils = LeagueLeaderboardUtils;
using W = PanelWidgets;

namespace {

constexpr engine::Color kBoard{0.12f, 0.15f, 0.30f, 1};
// The four bubble arrays share one index, the state from PromotionState: 0 promote, 1 remain, 2
// demote. Their entries have to keep the same order.
constexpr engine::Color kBubbleColours[] = {{0.53f, 1.0f, 0, 1}, {1.0f, 0.87f, 0.27f, 1}, {1.0f, 0.27f, 0, 1}};
constexpr const char* kBubbleHex[] = {"#88ff00", "#ffdd44", "#ff4400"};
constexpr const char* kBubbleKeys[] = {"Leagues_V3_Promote", "Leagues_V3_Remain", "Leagues_V3_Demote"};
constexpr const char* kBubbleSprites[] = {"BubblePromote", "BubbleRemain", "BubbleDemote"};
constexpr float kHeaderHeight = 40, kPodiumHeight = 50, kRowHeight = 68, kFont = 34;
constexpr float kRowUp = 250, kPlayerUp = 245, kNumber1Time = 1, kPassTime = 0.2f, kPassStagger = 0.02f;
constexpr float kPodiumSpreadMin = 0.6f, kPodiumSpreadMax = 0.625f;
constexpr engine::Vector2 kRankUpBanner{600, 110}, kRankUpIcon{150, 150};
constexpr float kRankUpIconX = 120, kRankUpIconY = 320;

// Fills a translated pattern with its arguments. A pattern that cannot be formatted is returned
// raw, so the label shows its placeholders rather than staying empty.
std::string Translated(const std::string& key, std::initializer_list<std::string_view> args) {
  const std::string pattern = Localization::GetTranslation(key, false);
  if (args.size() == 0) return pattern;
  if (auto text = engine::TextFormat::Format(pattern, args)) return *text;
  return pattern;
}

float LocalY(const GameObject* go) { return go->transform().localPosition().y; }

}  // namespace

engine::KeyframeCurve LB_Main::DefaultEasing() {
  return engine::KeyframeCurve({{0, 0, 0, 0.4f}, {0.25f, 0.3f, 1.6f, 1.6f}, {0.8f, 0.95f, 0.5f, 0.5f}, {1, 1, 0, 0}});
}

// Everything on the board hangs under card, but the info, league-up and ended panels are made on
// canvas. The bubble, podium, confetti and both result panels start hidden and are switched on by
// later steps.
LB_Main* LB_Main::Make(GameObject* card, GameObject* canvas, engine::Vector2 position, engine::Vector2 size) {
  const auto& palette = PanelStyle::palette;
  GameObject* board = W::Panel("Leaderboard", card, size, kBoard, position);
  auto* lb = board->AddComponent<LB_Main>();
  lb->m_BotsAnimationEasing = DefaultEasing();
  const float top = size.y / 2;

  // The header: the league's icon and title, the time left, the promotion bubble.
  lb->LeagueIcon = W::Picture("LeagueIcon", board, {kHeaderHeight, kHeaderHeight}, {-size.x / 2 + 30, top - 20}, "");
  lb->LeagueText = W::Label("LeagueText", board, "", {-size.x / 2 + 200, top - 20}, {300, kHeaderHeight}, kFont,
                            palette.text);
  lb->TimerTexts.push_back(
      W::Label("Timer", board, "", {size.x / 2 - 150, top - 20}, {200, kHeaderHeight}, kFont, palette.gold));
  // The league's icon opens the info panel: the ladder, the gifts, how a period settles.
  lb->InfoPanel = LeaguesInfoPanel::Make(canvas);
  W::Button("InfoButton", board, "?", {size.x / 2 - 25, top - 20}, {kHeaderHeight, kHeaderHeight}, palette.button,
            [panel = lb->InfoPanel] {
              if (panel) panel->ToggleLeaguesInfoPanel(true);
            }, kFont * 0.7f);
  GameObject* bubble = W::Box("PromotionBubble", board, {220, kHeaderHeight}, {60, top - 20});
  lb->PromotionBubbleParent = bubble;
  lb->BubbleIcon = W::Picture("Icon", bubble, {30, 30}, {-95, 0}, kBubbleSprites[0]);
  lb->BubbleText = W::Label("Text", bubble, "", {15, 0}, {190, kHeaderHeight}, kFont * 0.7f, palette.text);
  bubble->SetActive(false);

  // The podium of three leaders, side by side.
  GameObject* podium = W::Box("Podium", board, {size.x, kPodiumHeight}, {0, top - kHeaderHeight - kPodiumHeight / 2});
  lb->PodiumParent = podium;
  LB_Slote* podiumTemplate = LB_Slote::Make(podium, {size.x / 3 - 8, kPodiumHeight - 6});
  for (int i = 0; i < 3; ++i) {
    LB_Slote* slot = podiumTemplate->Clone(podium, 0);
    // With a width of 900 the factors -1, 0 and 1 put the slots at -300, 0 and 300.
    slot->transform().SetLocalPosition({(static_cast<float>(i) - 1) * size.x / 3, 0, 0});
    slot->BypassSpriteReplacement = true;
    lb->PodiumSlots.push_back(slot);
  }
  podium->SetActive(false);

  // The list: a masked area holding the scrolling rows and, over them, the player's row.
  GameObject* items = W::Box("Items", board, {size.x, lb->listHeight}, {0, -top + lb->listHeight / 2});
  items->AddComponent<engine::RectMask2D>();
  lb->ItemsParent = items;
  // Bot rows scroll as children of this box, while Create puts the player's row directly under
  // items. That split lets the climb move one object and leave the player in place.
  GameObject* scrolling = W::Box("Rows", items, {size.x, kRowHeight});
  lb->m_N1 = scrolling;
  lb->m_PlayerSlotObject = LB_Slote::Make(scrolling, {size.x - 20, kRowHeight});
  GameObject* confetti = W::Picture("Confetti", items, {size.x, kRowHeight}, {}, "Confetti")->gameObject();
  confetti->SetActive(false);
  lb->confit = confetti;
  lb->pseudoPool.LoadAsset(kPoolAsset);

  // The league-up panel: the league left and the next, the gift of a first arrival.
  GameObject* up = LevelPanel::Make(canvas, "LeagueUpPanel", "League up!");
  GameObject* upCard = LevelPanel::Card(up);
  auto* background = upCard->AddComponent<engine::RawImage>();
  background->SetTexture("LeagueUpPattern");
  lb->LeagueUpBackground = background;
  lb->LeagueUpLeagueText = LevelPanel::AddLine(up, "League", "", 160, 64);
  // The rank-up: the league left and the next side by side above the title, on its banner.
  auto* rankUp = up->AddComponent<RankUpPanelController>();
  rankUp->Banner = W::Picture("Banner", upCard, kRankUpBanner, {0, 160}, "");
  rankUp->Banner->transform().SetAsFirstSibling();
  rankUp->LeagueIcon = W::Picture("LeagueIcon", upCard, kRankUpIcon, {-kRankUpIconX, kRankUpIconY}, "");
  rankUp->NextLeagueIcon = W::Picture("NextLeagueIcon", upCard, kRankUpIcon, {kRankUpIconX, kRankUpIconY}, "");
  // Both holders point at the same label, which is why ToggleLeagueUpPanel writes the league name
  // itself only when there is no RankUp.
  rankUp->LeagueText = lb->LeagueUpLeagueText;
  lb->RankUp = rankUp;
  lb->LeagueUpPercentageText = LevelPanel::AddLine(up, "Percentage", "", 40, 44);
  GameObject* gift = LevelPanel::AddButton(up, "Gift", "Open gift", -200, W::Calls(lb, &LB_Main::ClaimLeagueUpGift));
  lb->LeagueUpGiftParent = gift;
  LevelPanel::AddButton(up, "Close", "OK", -380, [self = engine::Ref<LB_Main>(lb)] {
    if (self) self->ToggleLeagueUpPanel(false);
  });
  up->SetActive(false);
  lb->LeagueUpPanel = up;

  // The ended panel: the final rank (a medal for 1 to 3), the stars, the coins by rank.
  GameObject* ended = LevelPanel::Make(canvas, "LeagueEndedPanel", "League ended");
  lb->LeagueEndedBannerText = LevelPanel::AddLine(ended, "Banner", "", 250, 56);
  GameObject* endedCard = LevelPanel::Card(ended);
  lb->LeagueEndedRankMedal = W::Sprite("Medal", endedCard, {120, 120}, {0, 120}, "MedalGold");
  lb->LeagueEndedRankText = LevelPanel::AddLine(ended, "Rank", "", 120, 72);
  lb->LeagueEndedStarsText = LevelPanel::AddLine(ended, "Stars", "", 20, 48);
  GameObject* reward = W::Box("Reward", endedCard, {400, 70}, {0, -70});
  lb->LeagueEndedRewardText = W::Label("Coins", reward, "", {}, {400, 70}, 48, palette.coin);
  lb->LeagueEndedRewardParent = reward;
  lb->LeagueEndedBubbleText = LevelPanel::AddLine(ended, "Bubble", "", -160, 36);
  LevelPanel::AddButton(ended, "Next", "Next", -380, W::Calls(lb, &LB_Main::OnNextButtonPressed));
  ended->SetActive(false);
  lb->LeagueEndedPanel = ended;
  return lb;
}

// The result indexes the cap tables, so it is held between 0 and kLeagues - 1. Without a manager
// the lowest league is used.
int LB_Main::League() const {
  const LeaguesManager* leagues = LeaguesManager::Instance();
  return leagues ? std::clamp(leagues->GetCurrentLeague(), 0, Utils::kLeagues - 1) : 0;
}

void LB_Main::Start() {
  RankInitialValue = Utils::RankInitialValue(League());
  move_.pastRank = RankInitialValue;
  stars_ = LevelPass::LevelStars();
  engine::Scheduler::After(kInitDelay, [this] { InitLeaderData(); }, this);
}

void LB_Main::InitLeaderData() {
  const LeaguesRandom draws;
  // Has to read the stars before they are raised to 1 below, so a level without stars is ranked
  // with its true count.
  move_ = Utils::GetRankData(stars_, League());
  isRunning = true;
  CheckPeriod();
  if (stars_ == 0) stars_ = 1;  // the doubling counts one star at least
  engine::Scheduler::After(kClimbDelay, [this] { StartAnim(); }, this);
  // The number of places climbed. Going from 120 to 100 gives 20, so 20 rows plus kRowsAboveExtra
  // are asked for above the player; a rank that got worse counts as 0 and leaves just the extra
  // rows.
  const int k = move_.pastRank - move_.newRank;
  const std::vector<std::string> names =
      RandomizePseudo::GetRandomPseudos(&pseudoPool, std::max(k, 0) + kNamesExtra, false, 1, -1);
  Create(move_.pastRank, static_cast<int>(std::trunc(move_.pastScore)), kRowsBelow, std::max(k, 0) + kRowsAboveExtra,
         names);
  // Create leaves the bots with a score of -1; this call, with onInit true, fills in their scores
  // without sliding a row.
  UpdateBotRank(move_.newRank, move_.pastRank, true);
  UpdatePodium();
  UpdateLeaguesParent();
}

bool LB_Main::CheckPeriod() {
  const auto left = Utils::TimeLeft();
  // Having no time left to read also ends the polling, because the next check is scheduled only
  // while a period is running.
  if (!left) return false;
  if (left->TotalSeconds() > 0) {
    const std::string text = TimerUtils::GetTimerString(*left);
    for (auto& timer : TimerTexts) {
      if (timer) timer->SetText(text);
    }
    engine::Scheduler::After(kCheckEvery, [this] { CheckPeriod(); }, this);
    return false;
  }
  const std::string ended = Localization::GetTranslation("Ended", false);
  for (auto& timer : TimerTexts) {
    if (timer) timer->SetText(ended);
  }
  // The flag is read before it is set, so the settlement is scheduled on the first check that
  // finds the period over and not again.
  if (!CurrentLeagueEnded) engine::Scheduler::After(kSettleDelay, [this] { ProcessLeagueEnd(); }, this);
  CurrentLeagueEnded = true;
  return true;
}

void LB_Main::ClearRows() {
  for (auto& row : m_BotSlotList) {
    if (row) engine::Objects::Destroy(row->gameObject());
  }
  m_BotSlotList.clear();
  if (m_PlayerSlot) engine::Objects::Destroy(m_PlayerSlot->gameObject());
}

void LB_Main::Create(int rank, int score, int below, int above, const std::vector<std::string>& names) {
  if (!m_PlayerSlotObject || !m_N1 || !ItemsParent) {
    engine::Log::Warning("[Leagues] the leaderboard has no row template; no rows are drawn");
    return;
  }
  ClearRows();
  const PlayerInfo* info = PlayerInfo::Instance();
  m_PlayerSlot = m_PlayerSlotObject->Clone(ItemsParent.Get(), 0);
  m_PlayerSlot->Init("", rank, score, true, info ? info->myFlag : "");
  if (PromotionBubbleParent) ShowBubble(false);
  size_t name = 0;
  const auto nextName = [&]() -> std::string { return name < names.size() ? names[name++] : std::string(); };
  for (int i = 1; i <= below; ++i) {
    // Lower places lie below the player. From rank 120 the second row has rank 122 and sits two
    // slot offsets down.
    LB_Slote* row = m_PlayerSlotObject->Clone(m_N1.Get(), -static_cast<float>(i) * m_SlotOffset);
    row->Init(nextName(), rank + i, -1, false, LB_Slote::RandomFlag());
    m_BotSlotList.push_back(row);
  }
  for (int i = 1; i <= above; ++i) {
    const std::string rowName = nextName();
    if (rank - i < 1) break;  // no rows above the first place
    LB_Slote* row = m_PlayerSlotObject->Clone(m_N1.Get(), static_cast<float>(i) * m_SlotOffset);
    row->Init(rowName, rank - i, -1, false, LB_Slote::RandomFlag());
    m_BotSlotList.push_back(row);
  }
  m_PlayerSlot->UpdateMe(score, rank);
  // Puts the scroll back to zero, because StartAnim measures its target from pastRank at this
  // origin.
  m_N1->transform().SetLocalPosition({0, 0, 0});
}

void LB_Main::UpdateBotRank(int newRank, int pastRank, bool onInit) {
  isRunning = false;
  if (!onInit && m_PlayerSlot) {
    m_PlayerSlot->UpdateMe(static_cast<int>(std::trunc(move_.newScore)), newRank);
    if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLeaderboardScrollStopEvent();
    if (confit) {
      confit->transform().SetPosition(m_PlayerSlot->transform().position());
      confit->SetActive(true);
    }
  }
  bool passed = false;
  for (auto& ref : m_BotSlotList) {
    LB_Slote* row = ref.Get();
    if (!row) continue;
    const int r = row->rank();
    // Rows outside the span from newRank to pastRank keep their place, so only their score is
    // refreshed. For a climb from 120 to 100 these are ranks up to 99 and from 121 on.
    if (r > pastRank || r < newRank) {
      row->UpdateScore(Utils::BotScore(r, newRank, pastRank, move_.pastScore, move_.newScore));
      continue;
    }
    const int shown = Utils::PassedRank(r, onInit);
    row->UpdateMe(Utils::BotScore(shown, newRank, pastRank, move_.pastScore, move_.newScore), shown);
    if (onInit) continue;
    // The row that held the new place ends up at the player's height, so the passed rows each move
    // one slot down: the first frees that place, the last fills the gap the player left. The delay
    // grows by 0.02 seconds per rank, so with newRank 100 a row at 105 starts after 0.1 seconds.
    row->GotToPosition(LocalY(row->gameObject()) - m_SlotOffset, kPassTime, static_cast<float>(r - newRank) * kPassStagger);
    passed = true;
  }
  // A climb that passed no row shows no bubble, nor does one that finishes after the period has
  // ended.
  if (passed && !CurrentLeagueEnded) {
    // No bubble where it has nothing to say: above the top league's cap, below the bottom's.
    const int league = League();
    const bool top = league == Utils::kLeagues - 1 && newRank <= LeaguesManager::PromoteCap[5];
    const bool bottom = league == 0 && newRank > LeaguesManager::RemainCap[0];
    ShowBubble(!top && !bottom);
  }
}

void LB_Main::ShowBubble(bool show) {
  if (!PromotionBubbleParent) return;
  PromotionBubbleParent->SetActive(show);
  if (!show) return;
  const int league = League();
  const int state = Utils::PromotionState(league, move_.newRank);
  const size_t l = static_cast<size_t>(league);
  // Remain and demote both quote the remain cap, the last rank that keeps the league; only the
  // promote text uses the promote cap.
  const int cap = state == 0 ? LeaguesManager::PromoteCap[l] : LeaguesManager::RemainCap[l];
  if (BubbleText) BubbleText->SetText(Translated(kBubbleKeys[state], {kBubbleHex[state], std::to_string(cap)}));
  if (BubbleIcon) {
    BubbleIcon->SetSprite(kBubbleSprites[state]);
    BubbleIcon->SetColor(kBubbleColours[state]);
  }
}

void LB_Main::UpdatePodium() {
  const LeaguesRandom draws;
  const bool shown = move_.newRank > kRowsBelow;
  if (PodiumParent) PodiumParent->SetActive(shown);
  if (ItemsParent) {
    engine::RectTransform* rect = engine::RectTransform::Of(ItemsParent.Get());
    // The list keeps its bottom edge; the podium takes the room above it.
    const float height = shown ? listHeightWithPodium : listHeight;
    // The centre is recomputed from the fixed bottom. A centre at 0 with height 400 has its bottom
    // at -200, so at height 300 the centre moves to -50. A repeat call with the same height
    // changes nothing.
    const float bottom = rect->anchoredPosition().y - rect->sizeDelta().y / 2;
    rect->SetSizeDelta({rect->sizeDelta().x, height});
    rect->SetAnchoredPosition({rect->anchoredPosition().x, bottom + height / 2});
  }
  if (!shown) return;
  const std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(&pseudoPool, 3, false, 1, -1);
  // The leaders' scores start above the player's by roughly 0.6 per rank. At rank 100 with a score
  // of 50 and every draw at 0.61, the slots show 111, 109 and 108, since 111, 109.78 and 108.56
  // are cut to whole numbers.
  float t = move_.newScore + engine::Random::Range(kPodiumSpreadMin, kPodiumSpreadMax) * static_cast<float>(move_.newRank);
  for (size_t i = 0; i < PodiumSlots.size() && i < 3; ++i) {
    if (LB_Slote* slot = PodiumSlots[i].Get()) {
      slot->Init(i < names.size() ? names[i] : "", static_cast<int>(i) + 1, -1, false, LB_Slote::RandomFlag());
      slot->UpdateScore(static_cast<int>(std::trunc(t)));
    }
    t -= 2 * engine::Random::Range(kPodiumSpreadMin, kPodiumSpreadMax);
  }
}

void LB_Main::UpdateLeaguesParent() {
  const LeaguesManager* leagues = LeaguesManager::Instance();
  if (!leagues) return;
  const int league = League();
  if (LeagueIcon) LeagueIcon->SetSprite(leagues->GetLeagueIcon(league));
  if (LeagueText) leagues->ApplyLeagueTitle(*LeagueText, league);
}

void LB_Main::StartAnim() {
  const LeaguesRandom draws;
  m_ScoreShowed = static_cast<int>(std::trunc(move_.pastScore));
  // After a doubling the shown rank carries on from where the count stood instead of jumping back
  // to pastRank.
  if (!whatchedRV) RankToShowed = move_.pastRank;
  const float duration = 4.0f + engine::Random::Range(0.5f, 2.0f);
  StartAnim(move_.pastRank, move_.newRank, duration);
}

void LB_Main::StartAnim(int from, int to, float duration) {
  if (!m_N1 || !m_PlayerSlot) return;
  climbing_ = true;
  ++climbs_;
  lastClimb_ = duration;
  m_PlayerSlot->HighLightMe();
  PreviousScrollingPosition = LocalY(m_N1.Get());
  engine::Ref<LB_Main> self = this;
  // The target is an absolute height counted from pastRank, the rank at which the rows were laid
  // out. A first climb from 120 to 100 ends 20 slots down, and a doubled one to 90 ends 30 down,
  // so it covers just the 10 that are new.
  engine::Tweens::MoveLocalY(m_N1->transform(), -m_SlotOffset * static_cast<float>(move_.pastRank - to), duration)
      ->SetEase(m_BotsAnimationEasing.Ease())
      ->SetLink(m_N1.Get())
      ->OnUpdate([self] {
        if (!self || !self->m_N1) return;
        const float y = LocalY(self->m_N1.Get());
        // At most one tick per frame, and only once the list has moved further than
        // kScrollThreshold since the last one, so the counters slow down with the easing.
        if (y >= self->PreviousScrollingPosition - kScrollThreshold) return;
        self->PreviousScrollingPosition = y;
        self->UpdateText();
        if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLeaderboardScrollEvent();
      });
  m_PlayerSlot->DeLightMe(duration - 0.1f);
  // Fires just before the tween is over. The passed rows can already slide, because their heights
  // are relative to m_N1, which carries them along. climbing_ is cleared after UpdateBotRank, so a
  // waiting doubling starts from settled ranks.
  engine::Scheduler::After(duration - 0.05, [this, from, to] {
    UpdateBotRank(to, from, false);
    climbing_ = false;
    engine::Scheduler::After(kMoveIfNumber1Delay, [this] { MoveIfNumber1(); }, this);
  }, this);
}

void LB_Main::UpdateText() {
  // Each tick adds one point and takes one rank, and both stop at their end value. From 40 to 45
  // the score stands still after five ticks while the rank may count on; UpdateBotRank writes the
  // exact result at the end.
  m_ScoreShowed = std::min(m_ScoreShowed + 1, static_cast<int>(std::trunc(move_.newScore)));
  RankToShowed = std::max(RankToShowed - 1, move_.newRank);
  if (m_PlayerSlot) m_PlayerSlot->UpdateMe(m_ScoreShowed, RankToShowed);
  UtilsVibrate::Vibrate(HapticTypes::LightImpact);
}

void LB_Main::MoveIfNumber1() {
  // Nothing is listed above first place, so the rows and the player are lifted by nearly the same
  // distance, 250 and 245, into the free room.
  if (move_.newRank != 1) return;
  for (auto& row : m_BotSlotList) {
    if (row) row->GotToPosition(LocalY(row->gameObject()) + kRowUp, kNumber1Time, 0);
  }
  if (m_PlayerSlot) m_PlayerSlot->GotToPosition(LocalY(m_PlayerSlot->gameObject()) + kPlayerUp, kNumber1Time, 0);
}

void LB_Main::InitLeaderDataX2() {
  const LeaguesRandom draws;
  // A climb still being shown would fight over the same rows, so the call puts itself off and
  // tries again after kRetryDelay.
  if (isRunning || climbing_) {
    engine::Scheduler::After(kRetryDelay, [this] { InitLeaderDataX2(); }, this);
    return;
  }
  whatchedRV = true;
  const int from = move_.pastRank;
  const auto doubled = Utils::InitLeaderDataX2(stars_, move_.newRank, settled_);
  move_.pastScore = doubled.pastScore;
  move_.newScore = doubled.newScore;
  // pastRank is left unchanged, because the rows are still laid out from it and StartAnim measures
  // against it.
  move_.newRank = doubled.newRank;
  if (settled_) {
    // The ended period's rows stay as they were; the new period's rank is in the records.
    return;
  }
  // Calls the three-argument StartAnim directly, so m_ScoreShowed and RankToShowed continue from
  // the first climb instead of starting over.
  engine::Scheduler::After(kX2Delay, [this, from] {
    StartAnim(from, move_.newRank, 4.0f + engine::Random::Range(0.5f, 2.0f));
  }, this);
}

void LB_Main::ProcessLeagueEnd() {
  if (settled_) return;
  // Set before the work, so a second call cannot settle again. The result is kept in settlement_,
  // from which the panels and the gift claim read, so they describe the league that ended and not
  // whatever League() returns by then.
  settled_ = true;
  settlement_ = Utils::ProcessLeagueEnd(League(), move_.newRank, move_.newScore);
  if (settlement_.leagueUp) {
    ToggleLeagueUpPanel(true);
  } else {
    ShowLeagueEndedPanel();
  }
}

void LB_Main::ToggleLeagueUpPanel(bool active) {
  if (!LeagueUpPanel) return;
  UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
  LeagueUpPanelActive = active;
  if (!active) {
    LeagueUpPanel->SetActive(false);
    return;
  }
  const int from = settlement_.league;
  // In the top league there is no next one, so to stays equal to from.
  const int to = std::min(from + 1, Utils::kLeagues - 1);
  if (RankUp) {
    RankUp->Play(from, to);
  } else if (LeagueUpLeagueText) {
    LeagueUpLeagueText->SetText(Localization::GetTranslation(std::string(LeaguesManager::LeaguesNames[static_cast<size_t>(to)]) + "_League", false));
  }
  if (LeagueUpPercentageText) {
    LeagueUpPercentageText->SetText(Translated(
        "Leagues_Percentage", {std::to_string(LeaguesManager::TopPlayersPercentages[static_cast<size_t>(from)])}));
  }
  if (LeagueUpGiftParent) LeagueUpGiftParent->SetActive(!Utils::GiftClaimed(to));
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayWinEvent();
  LeagueUpPanel->SetActive(true);
}

void LB_Main::Update() {
  if (!LeagueUpPanelActive || !LeagueUpBackground) return;
  LeagueUpBackgroundOffset += kBackgroundSpeed * engine::Time::deltaTime();
  // Keeps only the fraction, so 1.03 becomes 0.03. The value stays below 1 however long the panel
  // is open, and as it serves for both x and y the pattern drifts diagonally.
  LeagueUpBackgroundOffset -= std::floor(LeagueUpBackgroundOffset);
  LeagueUpBackground->SetUVRect({LeagueUpBackgroundOffset, LeagueUpBackgroundOffset, 2, 4});
}

void LB_Main::ClaimLeagueUpGift() {
  GameMenuManager::menuHooks.claimLeagueUpGift(settlement_.newLeague);
  ToggleLeagueUpPanel(false);
}

void LB_Main::ShowLeagueEndedPanel() {
  if (!LeagueEndedPanel) return;
  const int rank = settlement_.rank;
  const bool medal = rank <= 3;
  if (LeagueEndedBannerText) {
    if (const LeaguesManager* leagues = LeaguesManager::Instance()) {
      leagues->ApplyLeagueTitle(*LeagueEndedBannerText, settlement_.league);
    }
  }
  if (LeagueEndedRankMedal) LeagueEndedRankMedal->SetActive(medal);
  if (LeagueEndedRankText) LeagueEndedRankText->SetText(medal ? "" : std::to_string(rank));
  if (LeagueEndedStarsText) LeagueEndedStarsText->SetText(std::to_string(settlement_.stars) + " stars");
  if (LeagueEndedRewardParent) LeagueEndedRewardParent->SetActive(settlement_.coins != 0);
  if (LeagueEndedRewardText) LeagueEndedRewardText->SetText(std::to_string(settlement_.coins) + " coins");
  if (LeagueEndedBubbleText) {
    // A negative bubbleValue marks a text without a number, so the pattern is used as it is.
    LeagueEndedBubbleText->SetText(settlement_.bubbleValue < 0
                                       ? Translated(settlement_.bubbleKey, {})
                                       : Translated(settlement_.bubbleKey, {std::to_string(settlement_.bubbleValue)}));
  }
  LeagueEndedPanel->SetActive(true);
}

void LB_Main::OnNextButtonPressed() {
  GameMenuManager::menuHooks.payOwedCoins();
  if (LeagueEndedPanel) LeagueEndedPanel->SetActive(false);
}
