/*
 * Runs the gift meter from a won level to the credited reward. Start turns the win flag into a
 * saved point and queues PointFlight if a point was won or a gift is due. PointFlight leads to
 * Filled, which animates the meter and then either ends the queued effect or calls GiveReward.
 * GiveReward writes the gift to the grant journal and credits it before the reward layer shows it.
 * Paths that finish the effect go through EndEffect, which takes it off the menu queue.
 */
#include "menu/Gift_Button.h"

#include <vector>

#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "events/pass/CollectorsPassUtils.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "menu/RewardLayer.h"
#include "menu/RewardSystem.h"

using engine::Prefs;
using Kind = CollectionRewardItem::CollectionRewardType;

// Linear between the two ends: 5 points give 0.15 + 0.5 * 0.7 = 0.5. The cast keeps the division
// from truncating, and nothing caps the result above ten points.
float Gift_Button::FillFor(int points) { return 0.15f + static_cast<float>(points) / 10.0f * 0.7f; }

void Gift_Button::OpenInfo() {
  if (infoBubble) infoBubble->SetActive(!infoBubble->activeSelf());
}

void Gift_Button::Start() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const int level = game ? game->Level : 0;
  const ::CollectorsPassConfig& pass = ABTestManager::CollectorsPassConfig;
  MenuManager* menu = MenuManager::Instance();
  // The pass replaces the meter from its start level on: with FeatureStartLevel 10 the button
  // hides once Level is 9. Leaving here also keeps the stored points untouched.
  if ((pass.CollectorsPass && level + 1 >= pass.FeatureStartLevel) || (menu && menu->isMetaOnboarding)) {
    gameObject()->SetActive(false);  // the flag waits for the meter to show again
    return;
  }
  points_ = Prefs::GetInt(kGiftPoints, 0);
  // Shows the fill before the new point is added, so Filled has a visible step to animate.
  if (FillImage) FillImage->SetFillAmount(FillFor(points_));
  bool fly = false;
  if (Prefs::GetInt(kGive1Gift, 0) > 0) {
    Prefs::SetInt(kGive1Gift, 0);
    points_ += 1;
    Prefs::SetInt(kGiftPoints, points_);
    Prefs::Save();  // a win is counted once, even if the run ends now
    fly = true;
  }
  // A full meter pays its gift, also one whose flight a closed run did not finish.
  due_ = points_ > kPointsForGift - 1;
  if (fly || due_) {
    if (MenuSequence* queue = MenuSequence::Instance()) queue->AddSequenceEff(MenuSequence::Action::Method(this, &Gift_Button::PointFlight));
  }
}

// Without a point object the flight is skipped, but the meter still fills and the effect still
// ends.
void Gift_Button::PointFlight() {
  if (!giftPoint) {
    Filled();
    return;
  }
  engine::Transform& point = giftPoint->transform();
  giftPoint->SetActive(true);
  engine::Tweens::Scale(point, engine::Vector3{0.9f, 1.2f, 1}, 0.5f)->SetDelay(0.7f)->SetEase(engine::Ease::InBack)->SetTarget(&point);
  engine::Transform* parent = point.parent();
  // JumpLocal works in the space of the point's parent, so the button's world position is
  // converted to it first.
  const engine::Vector3 home = parent ? parent->InverseTransformPoint(transform().position()) : transform().position();
  engine::Ref<Gift_Button> self = this;
  engine::Tweens::JumpLocal(point, home, 150, 1, 0.8f)
      ->SetDelay(0.3f)
      ->SetEase(engine::Ease::InBack)
      ->SetTarget(&point)
      ->OnStart([] {
        if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJump(engine::Random::Range(0, 3));
      })
      ->OnComplete([self] {
        if (!self) return;
        if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayGift(2);
        if (self->giftPoint) engine::Objects::Destroy(self->giftPoint.Get());
        UtilsVibrate::Vibrate(HapticTypes::LightImpact);
        if (FXManager* fx = FXManager::Instance()) fx->StarsSlamUI(self->transform().position(), &self->transform(), 1);
        if (self->giftTop) {
          engine::Transform& lid = self->giftTop->transform();
          const float y = lid.localPosition().y;
          engine::Tweens::MoveLocalY(lid, y + 20, 0.2f)->SetTarget(&lid);
          engine::Tweens::MoveLocalY(lid, y, 0.1f)->SetDelay(0.2f)->SetTarget(&lid);
        }
        self->Filled();
      });
}

// The tween's end and the case without a fill image share one closure, so both decide in the same
// way between ending the effect and paying the gift.
void Gift_Button::Filled() {
  engine::Ref<Gift_Button> self = this;
  auto done = [self] {
    if (!self) return;
    if (!self->due_) {
      self->EndEffect();
      return;
    }
    self->gameObject()->SetActive(false);
    self->GiveReward(self->gameObject());
  };
  if (!FillImage) {
    done();
    return;
  }
  // The tween holds its own reference to the image and checks it at each step, as the image may go
  // before the tween ends.
  engine::Ref<engine::Image> fill = FillImage;
  engine::Tweens::Float(FillImage->fillAmount(), FillFor(points_), 0.4f, [fill](float v) {
    if (fill) fill->SetFillAmount(v);
  })->SetDelay(0.1f)->SetTarget(&FillImage->transform())->OnComplete(done);
}

void Gift_Button::EndEffect() {
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequenceEff();
}

// The boosters depend on the level about to be played: Level 24 gives n = 25, so three rockets and
// one bomb. From n = 40 on, a pair is drawn and no first-time flag is set.
void Gift_Button::GiveReward(engine::GameObject* start) {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const int n = (game ? game->Level : 0) + 1;
  const int coins = ABTestManager::EconomyConfig.Gift;
  struct Slot {
    Kind kind;
    int count;
  };
  std::vector<Slot> boosters;
  const char* flag = nullptr;
  if (n <= 19) {
    boosters = {{Kind::Bomb, 3}};
    flag = kFirstBombCounter;
  } else if (n <= 29) {
    boosters = {{Kind::Rocket, 3}, {Kind::Bomb, 1}};
    flag = kFirstRocketCounter;
  } else if (n <= 39) {
    boosters = {{Kind::Rocket, 1}, {Kind::Shuffle, 3}};
    flag = kFirstColorCounter;
  } else {
    static constexpr Slot kPairs[3][2] = {{{Kind::Bomb, 1}, {Kind::Shuffle, 1}},
                                          {{Kind::Bomb, 1}, {Kind::Rocket, 1}},
                                          {{Kind::Shuffle, 1}, {Kind::Rocket, 1}}};
    const int draw = engine::Random::Range(0, 3);
    boosters = {kPairs[draw][0], kPairs[draw][1]};
  }
  // The gift, the emptied meter and the flag go to the journal together, then are credited.
  std::vector<GrantJournal::Line> lines = {GrantJournal::BaseLine(static_cast<int>(Kind::Coins), coins, 0)};
  // Coins take cell 0 and the boosters the cells from 1, matching their places in the records
  // below.
  for (size_t i = 0; i < boosters.size(); ++i) {
    lines.push_back(GrantJournal::BaseLine(static_cast<int>(boosters[i].kind), boosters[i].count, static_cast<int>(i) + 1));
  }
  // These settings are stored in the journal entry, so a recovery after an interrupted run empties
  // the meter again.
  std::vector<GrantJournal::Setting> settings = {{kGiftPoints, 0}};
  if (flag) settings.push_back({flag, 1});
  points_ = 0;
  const int id = GrantJournal::Open(lines, settings);
  GrantJournal::CreditAll(id, true);

  RewardLayer::Records records;
  records[0] = ChestReward(RewardType::Coins, coins);
  for (size_t i = 0; i < boosters.size(); ++i) {
    records[i + 1] = ChestReward(static_cast<RewardType>(boosters[i].kind), boosters[i].count);
  }
  RewardSystem* system = RewardSystem::Instance();
  RewardLayer* layer = system ? system->InitRewardLayer() : nullptr;
  // No layer will take over the entry, so it is closed here and the queue is released.
  if (!layer) {
    GrantJournal::Close(id);
    EndEffect();
    return;
  }
  layer->UseGrantEntry(id);
  engine::Ref<Gift_Button> self = this;
  // The queue is released kFinishDelay seconds after the layer calls back, in unscaled time. Both
  // closures check self, since the button may be gone by then.
  layer->ShowGift(GiftType::Normal, start, 0.7f, records, true, engine::Callback<>::Closure([self] {
    if (!self) return;
    engine::Scheduler::After(kFinishDelay, [self] {
      if (self) self->EndEffect();
    }, self.Get(), {.name = "", .unscaled = true});
  }, this));
}
