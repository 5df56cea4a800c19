/*
 * Builds one leaderboard row from panel widgets and keeps it in step with its rank and score. A
 * template starts hidden; Clone builds a fresh visible row of the same size, and Init then gives
 * it a name, rank, flag and colour. Later changes come in through UpdateMe, and ShowRank lays the
 * row out again when the rank changes, because the rank decides the medal, the coins and the room
 * left for the name. Moving and highlighting are tweens on the row's transform and leave rank and
 * score alone.
 */
#include "level/LB_Slote.h"

#include <algorithm>

#include "core/Nimbrel.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/util/Random.h"
#include "events/competitive/LeaguesManager.h"
#include "events/competitive/LeaguesRandom.h"
#include "meta/profile/PlayerInfo.h"

namespace {

using W = PanelWidgets;

constexpr engine::Color kRowColour{0.24f, 0.30f, 0.50f, 1};
constexpr engine::Color kPlayerColour{0.98f, 0.67f, 0.15f, 1};
constexpr engine::Color kMedalColours[] = {{1.0f, 0.84f, 0.2f, 1}, {0.78f, 0.80f, 0.85f, 1}, {0.80f, 0.50f, 0.25f, 1}};
constexpr const char* kMedalSprites[] = {"MedalGold", "MedalSilver", "MedalBronze"};
constexpr float kRankX = -330, kFlagX = -250, kCoinsX = 300, kFont = 40, kHighlight = 1.05f, kScaleTime = 0.6f;
constexpr float kReferenceWidth = 780;  // the row the x positions are for; narrower rows scale them

}  // namespace

LB_Slote* LB_Slote::Make(engine::GameObject* parent, engine::Vector2 size) {
  engine::GameObject* row = W::Panel("Slot", parent, size, kRowColour);
  auto* slot = row->AddComponent<LB_Slote>();
  slot->size_ = size;
  // Capped at 1, so a row wider than 780 keeps the reference positions. A 390 wide row gets 0.5
  // and its stars sit at 134 instead of 268, while the font factor stops at 0.6, giving 24 rather
  // than 20.
  slot->scale_ = std::min(1.0f, size.x / kReferenceWidth);
  slot->Background = row->GetComponent<engine::Image>();
  const float h = size.y, k = slot->scale_;
  slot->m_TextRank = W::Label("Rank", row, "", {kRankX * k, 0}, {100 * k, h}, kFont * std::max(k, 0.6f), PanelStyle::palette.text);
  engine::GameObject* medal = W::Sprite("Medal", row, {h * 0.7f, h * 0.7f}, {kRankX * k, 0}, kMedalSprites[0]);
  W::LetTouchesThrough(medal);
  slot->RankMedal = medal;
  slot->m_FlagImage = W::Picture("Flag", row, {h * 0.5f, h * 0.5f}, {kFlagX * k, 0}, "");
  slot->m_TextName = W::Label("Name", row, "You", {-40 * k, 0}, {kNameWidth * k, h}, kFont * std::max(k, 0.6f), PanelStyle::palette.text);
  engine::GameObject* stars = W::Box("Stars", row, {140 * k, h}, {kStarsX * k, 0});
  slot->StarsParent = stars;
  slot->m_TextScore = W::Label("Score", stars, "0", {}, {140 * k, h}, kFont * std::max(k, 0.6f), PanelStyle::palette.gold);
  engine::GameObject* coins = W::Box("Coins", row, {110 * k, h}, {kCoinsX * k, 0});
  slot->CoinsParent = coins;
  slot->CoinsText = W::Label("Amount", coins, "", {}, {110 * k, h}, kFont * 0.8f * std::max(k, 0.6f), PanelStyle::palette.coin);
  coins->SetActive(false);
  row->SetActive(false);
  return slot;
}

// Without a profile the result is an empty string. The draws object lives until the function
// returns, so the Range call falls inside its lifetime.
std::string LB_Slote::RandomFlag() {
  const LeaguesRandom draws;
  const PlayerInfo* info = PlayerInfo::Instance();
  if (!info) return {};
  return info->flags[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(info->flags.size())))];
}

LB_Slote* LB_Slote::Clone(engine::GameObject* parent, float y) const {
  // Built again from the template's size rather than copied: a copied row's parts would still
  // name the template's widgets.
  LB_Slote* copy = Make(parent, size_);
  // Make leaves this flag at its default, so it is carried over by hand, before Init reads it to
  // decide whether to colour the background.
  copy->BypassSpriteReplacement = BypassSpriteReplacement;
  copy->gameObject()->SetActive(true);
  engine::RectTransform::Of(copy->gameObject())->SetAnchoredPosition({0, y});
  return copy;
}

// The name is stored in both cases, but the player's label keeps the "You" set in Make. The score
// is applied here for the player alone; a fresh row for anyone else shows 0 until UpdateMe or
// UpdateScore is called.
void LB_Slote::Init(const std::string& name, int rank, int score, bool isPlayer, const std::string& flag) {
  m_IsPlayer = isPlayer;
  name_ = name;
  m_Rank = rank;
  if (!isPlayer && m_TextName) m_TextName->SetText(name);
  ShowRank();
  if (isPlayer) UpdateScore(score);
  if (m_FlagImage) {
    const PlayerInfo* info = PlayerInfo::Instance();
    // With purchases disabled the profile's map flag replaces the one passed in, whoever the row
    // stands for; if there is no profile the passed flag is used.
    m_FlagImage->SetSprite(!Nimbrel::IsIAPEnabled() && info ? info->mapFlag : flag);
  }
  // The template is styled as the player's row; the others get the plain look.
  if (Background && !BypassSpriteReplacement) Background->SetColor(isPlayer ? kPlayerColour : kRowColour);
}

// Coins stay 0 outside the V2 rules, which selects the wide layout. At scale 1, a rank that earns
// coins moves the stars from 268 to 176 and narrows the name from 320 to 232 to make room.
void LB_Slote::ShowRank() {
  int coins = 0;
  if (ABTestManager::LeaguesConfig.LeaguesV2) {
    coins = LeaguesManager::GetCoinsLeagueReward(m_Rank);
    if (CoinsParent) CoinsParent->SetActive(coins != 0);
    if (CoinsText) CoinsText->SetText(std::to_string(coins));
  }
  if (StarsParent) engine::RectTransform::Of(StarsParent.Get())->SetAnchoredPosition({(coins > 0 ? kStarsXWithCoins : kStarsX) * scale_, 0});
  if (m_TextName) {
    engine::RectTransform* rect = engine::RectTransform::Of(m_TextName->gameObject());
    rect->SetSizeDelta({(coins > 0 ? kNameWidthWithCoins : kNameWidth) * scale_, rect->sizeDelta().y});
  }
  // The range test also guards the two medal tables below, which are indexed by rank - 1, so rank
  // 3 reads entry 2.
  const bool medal = m_Rank >= 1 && m_Rank <= 3;
  if (RankMedal) {
    RankMedal->SetActive(medal);
    if (medal) {
      auto* image = RankMedal->GetComponent<engine::Image>();
      image->SetSprite(kMedalSprites[m_Rank - 1]);
      image->SetColor(kMedalColours[m_Rank - 1]);
    }
  }
  if (m_TextRank) {
    m_TextRank->gameObject()->SetActive(!medal);
    m_TextRank->SetText(std::to_string(m_Rank));
  }
}

// An unchanged rank skips ShowRank, so the row is not laid out again for a score change alone.
void LB_Slote::UpdateMe(int score, int rank) {
  if (rank != -1 && rank != m_Rank) {
    m_Rank = rank;
    ShowRank();
  }
  if (score != -1) UpdateScore(score);
}

void LB_Slote::UpdateScore(int score) {
  score_ = score;
  if (m_TextScore) m_TextScore->SetText(std::to_string(score));
}

void LB_Slote::GotToPosition(float y, float duration, float delay) {
  engine::Tweens::MoveLocalY(transform(), y, duration)
      ->SetDelay(delay)
      ->SetEase(engine::Ease::OutSine)
      ->SetLink(gameObject());
}

void LB_Slote::DeLightMe(float delay) {
  // The wait is held by the scheduler, so the tween back to normal size is not created until the
  // delay has passed.
  engine::Scheduler::After(delay, [this] {
    engine::Tweens::Scale(transform(), 1.0f, kScaleTime)->SetEase(engine::Ease::OutBack)->SetLink(gameObject());
  }, this);
}

void LB_Slote::HighLightMe() {
  engine::Tweens::Scale(transform(), kHighlight, kScaleTime)->SetEase(engine::Ease::OutBack)->SetLink(gameObject());
}
