/*
 * Runs each showing of the chest as a chain of steps held in step_, which the open and video
 * controls check before they act. A draw picks the cards, puts them through the grant journal and
 * only then shows them, while a timer waits to end the step. RemoveChestLayer is reached twice in
 * a level chest's showing: the first call offers the video, the second closes the layer and takes
 * it off the menu's queue. didShow2x tells the two calls apart.
 */
#include "menu/ChestManager.h"

#include "data/EconomyManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "events/pass/QuestsUtils.h"
#include "menu/AdsGameManager.h"
#include "menu/Gift_Button.h"
#include "menu/GrantJournal.h"
#include "menu/MenuSequence.h"
#include "meta/skipit/SkipItButton.h"

using engine::Prefs;

namespace {

constexpr int kDailyQuestChests = 28;
constexpr int kThirdCardLevel = 21;
constexpr int kFixedCardsUpTo = 29;

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// Coins have no first-time flag; the null return makes Draw keep the configured amount for them.
const char* FirstFlag(int card) {
  switch (card) {
    case ChestManager::Bombs: return Gift_Button::kFirstBombCounter;
    case ChestManager::Rockets: return Gift_Button::kFirstRocketCounter;
    case ChestManager::Shuffles: return Gift_Button::kFirstColorCounter;
    default: return nullptr;
  }
}

}  // namespace

void ChestManager::OnEnable() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  // One above the record's level; Draw chooses its card rules by this number, so it is set before
  // a chest can open.
  levelNumber = (game ? game->Level : 0) + 1;
  if (Prefs::GetInt(kChestNumber, 0) > 0) {
    if (MenuSequence* queue = MenuSequence::Instance()) {
      queue->AddSequence(MenuSequence::Action::Method(this, &ChestManager::OpenPendingChest));
    }
  }
}

void ChestManager::OpenChestNow(int lookIndex) {
  // A negative look counts as 0, and a look past the end of a sprite list leaves that image
  // unchanged.
  const size_t look = static_cast<size_t>(std::max(lookIndex, 0));
  if (look < GiftSprites.size()) {
    if (Gift) Gift->SetSprite(GiftSprites[look]);
    if (GiftOpened) GiftOpened->SetSprite(GiftSprites[look]);
  }
  if (look < GiftTopSprites.size() && GiftTop) GiftTop->SetSprite(GiftTopSprites[look]);
  Show(openButton, true);
  Show(openRVButton, false);
  Show(exitButton, false);
  Show(chestImage, true);
  Show(chestLayer, true);
  step_ = Step::Shown;
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(kDailyQuestChests, 1);
}

void ChestManager::StartOpenEffect() {
  if (step_ != Step::Shown) return;  // the open button stays shown until the close step
  step_ = Step::Opened;
  Show(chestImage, false);
  Show(chestOpenEffect, true);
  engine::Scheduler::After(kCloseDelay, [this] { RemoveChestLayer(); }, this, {.name = "RemoveChestLayer"});
  // Every pending chest is consumed by this one opening, on disk together with its cards.
  Draw(PlacementType::FreeChest, "", true);
}

void ChestManager::RemoveChestLayer() {
  // The first call ends the free draw and keeps the layer open for the video offer; step_ has to
  // change here, or OpenRV would ignore the press.
  if (!didShow2x) {
    didShow2x = true;
    step_ = Step::VideoOffered;
    Show(openButton, false);
    Show(openRVButton, true);
    Show(exitButton, true);
    Show(chestImage, true);
    ResetValues();
    return;
  }
  ResetValues();
  Show(chestLayer, false);
  // Cleared at the close, so that the next showing gets its own video offer.
  didShow2x = false;
  step_ = Step::Closed;
  // Closed before its timed close (the exit during the video's cards): that close is void.
  engine::Scheduler::CancelNamed(this, "RemoveChestLayer");
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
}

void ChestManager::ResetValues() {
  Show(exitButtn, false);
  Show(chestOpenEffect, false);
  for (auto& card : cards) {
    if (!card) continue;
    card->SetActive(false);
    engine::Transform& t = card->transform();
    // Stops the slides and shrinks of the last draw, which would otherwise go on moving the card
    // after its reset. They are found because Draw names the card's transform as their target.
    engine::Tweens::Kill(&t);
    engine::Vector3 p = t.localPosition();
    // Only x and the scale are put back, since those are what Draw animates; the card keeps its
    // own height.
    t.SetLocalPosition({0, p.y, p.z});
    t.SetLocalScale({1, 1, 1});
  }
}

void ChestManager::OpenRV(engine::GameObject* pressed) {
  if (step_ != Step::VideoOffered) return;  // one press until the answer
  // Moved on before the request: DidWatchRV drops an answer that finds another step, and the
  // answer may come inside the call.
  step_ = Step::VideoAsked;
  SkipItButton* ticket = pressed ? pressed->GetComponent<SkipItButton>() : nullptr;
  // The answer may come at once, inside the call.
  const bool asked =
      AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &ChestManager::DidWatchRV), "OpenChest", ticket);
  // No video could be asked for, so the offer opens again for another press.
  if (!asked && step_ == Step::VideoAsked) step_ = Step::VideoOffered;
}

void ChestManager::DidWatchRV(bool watched) {
  if (step_ != Step::VideoAsked) {
    AdsGameManager::KeepTicket();  // closed meanwhile: no second draw, nothing spent
    return;
  }
  // A video that earned nothing gives the offer back instead of closing the chest.
  if (!watched) {
    step_ = Step::VideoOffered;
    return;
  }
  step_ = Step::VideoDrawn;
  Show(chestImage, false);
  Show(chestOpenEffect, true);
  engine::Scheduler::After(kCloseDelay, [this] { RemoveChestLayer(); }, this, {.name = "RemoveChestLayer"});
  GiveReward(PlacementType::FreeChest, "RV");
}

void ChestManager::GiveReward(PlacementType placement, const std::string& subPlacement) {
  Draw(placement, subPlacement, false);
}

// The cards and their texts are ordered differently: coins are card 0 but text 3, and bombs are
// card 1 but text 0.
engine::Text* ChestManager::CardText(int card) const {
  // The texts run bombs, rockets, shuffles, coins.
  static constexpr int kTextOf[4] = {3, 0, 1, 2};
  return valuesCard[kTextOf[card]].Get();
}

void ChestManager::Draw(PlacementType placement, const std::string& subPlacement, bool consumeChests) {
  const int n = levelNumber;
  // Gives three different cards out of four: c is drawn again until it differs from a, and b until
  // it differs from both.
  int a = engine::Random::Range(0, 4);
  int c = engine::Random::Range(0, 4);
  while (c == a) c = engine::Random::Range(0, 4);
  int b = engine::Random::Range(0, 4);
  while (b == a || b == c) b = engine::Random::Range(0, 4);
  // Replaces the random cards up to level 29. Levels below 21 therefore give coins and bombs,
  // levels 21 to 29 add rockets, and from 30 on three random cards are given.
  if (n <= kFixedCardsUpTo) {
    a = Coins;
    c = Bombs;
    b = Rockets;
  }
  lastDraw_ = {a, c};
  if (n >= kThirdCardLevel) lastDraw_.push_back(b);

  // The cards, the consumed chests and the first-time flags go to the journal together.
  std::vector<GrantJournal::Line> lines;
  std::vector<GrantJournal::Setting> settings;
  if (consumeChests) settings.push_back({kChestNumber, 0});
  std::vector<int> amounts;
  for (int card : lastDraw_) {
    int amount = ABTestManager::EconomyConfig.Gift;
    if (const char* flag = FirstFlag(card)) {
      // The first booster of a kind gives 3 and later ones 1. At level 10 the free draw can give 3
      // bombs, and the video's draw 1 once the flag is stored.
      const bool first = Prefs::GetInt(flag, 0) == 0;
      amount = first ? 3 : 1;
      if (first) settings.push_back({flag, 1});
    }
    amounts.push_back(amount);
    GrantJournal::Line line = GrantJournal::BaseLine(card, amount, static_cast<int>(lines.size()));
    line.Placement = static_cast<int>(placement);
    line.SubPlacement = subPlacement;
    lines.push_back(line);
  }
  // A ticket that stood in for the video is spent in the same write as its cards.
  if (auto ticket = AdsGameManager::TakeTicket()) lines.push_back(*ticket);
  // The entry is opened with all its lines before any is credited and closed after the credit, so
  // everything that belongs to this draw, the ticket included, has to be gathered by now.
  const int id = GrantJournal::Open(lines, settings);
  GrantJournal::CreditAll(id, true);
  GrantJournal::Close(id);

  for (size_t i = 0; i < lastDraw_.size(); ++i) {
    // The amounts follow the order of the draw and are read by i, while the card objects are read
    // by card number.
    const int card = lastDraw_[i];
    if (engine::Text* text = CardText(card)) text->SetText("+" + std::to_string(amounts[i]));
    if (cards[card]) cards[card]->SetActive(true);
  }
  if (coinsText) {
    if (EconomyManager* economy = EconomyManager::Instance()) coinsText->SetText(std::to_string(economy->GetCoins()));
  }
  // c behind, a in front; a slides left, b right, each shrinking.
  auto card = [this](int index) -> engine::Transform* { return cards[index] ? &cards[index]->transform() : nullptr; };
  // Card a slides at 1.0 s and shrinks at 1.5, b follows at 1.5 and 2.0, and c shrinks at 2.5. The
  // last tween ends at 3.0 s, before the 4 s timer resets the cards.
  if (engine::Transform* tc = card(c)) {
    tc->SetAsFirstSibling();
    engine::Tweens::Scale(*tc, 0.8f, 0.5f)->SetDelay(2.5f)->SetEase(engine::Ease::OutBack)->SetTarget(tc);
  }
  if (engine::Transform* ta = card(a)) {
    ta->SetAsLastSibling();
    engine::Tweens::MoveLocalX(*ta, -360, 0.5f)->SetDelay(1.0f)->SetTarget(ta);
    engine::Tweens::Scale(*ta, 0.8f, 0.5f)->SetDelay(1.5f)->SetEase(engine::Ease::OutBack)->SetTarget(ta);
  }
  if (lastDraw_.size() > 2) {
    if (engine::Transform* tb = card(b)) {
      engine::Tweens::MoveLocalX(*tb, 360, 0.5f)->SetDelay(1.5f)->SetTarget(tb);
      engine::Tweens::Scale(*tb, 0.8f, 0.5f)->SetDelay(2.0f)->SetEase(engine::Ease::OutBack)->SetTarget(tb);
    }
  }
}

void ChestManager::OpenChestGoblin() {
  Show(chestImage, false);
  Show(chestLayer, true);
  step_ = Step::Shown;
}

void ChestManager::StartOpenChestGoblin() {
  // A second tap finds the step already at Opened and draws nothing more.
  if (step_ != Step::Shown) return;
  step_ = Step::Opened;
  Show(chestImage, false);
  Show(chestOpenEffect_Chest, true);
  engine::Scheduler::After(kCloseDelay, [this] { RemoveChestGoblin(); }, this, {.name = "RemoveChestGoblin"});
  // GiveReward does not consume chests, so level chests still waiting in "ChestNumber" stay
  // pending.
  GiveReward(PlacementType::GoblinChest, "");
}

void ChestManager::RemoveChestGoblin() {
  Show(exitButtn, true);
  // Makes the next RemoveChestLayer close the layer at once instead of offering a video.
  didShow2x = true;
  step_ = Step::VideoDrawn;  // no video step: only the exit is left
}
