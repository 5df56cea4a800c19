/*
 * Runs the menu scene's shared services: start-up repairs, the way from the play button into a
 * level, pop-ups, HUD slides, reward flights and the developer panel. Enabling the menu first puts
 * the saved counters and unfinished rewards in order, then reads them for the rest of the scene. A
 * play press passes an optional booster pop-up, then the lives check, the scene change and last
 * the spending of a life. Flights are display only: they clone a template, move the copy and
 * refresh labels or call back on arrival. Callbacks that run later hold Refs and test them, since
 * the menu or the flying object may be gone by then.
 */
#include "menu/MenuManager.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "data/EconomyManager.h"
#include "data/DebugHack.h"
#include "data/ElevatixManager.h"
#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
#include "core/Nimbrel.h"
#include "data/PlaneModeController.h"
#include "data/ScreenDebuger.h"
#include "menu/UtilsTween.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/RRenData.h"
#include "data/TimeManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/UiTweens.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "level/PlayButton.h"
#include "menu/BlackoutFader.h"
#include "menu/BotBanner.h"
#include "menu/CoinText.h"
#include "menu/GrantJournal.h"
#include "menu/LivesButton.h"
#include "menu/NotificationsManager.h"
#include "menu/RewardSystem.h"
#include "menu/RewardLayer.h"
#include "menu/MenuSequence.h"
#include "menu/TopBar.h"

namespace {
constexpr engine::LogTag kLogTag{"Menu"};
}  // namespace

using engine::GameObject;
using engine::Prefs;
using engine::Vector3;
using Game::Scripts::Data::GameData;

namespace {

// Without an economy manager the answer is false, and lives are then counted as usual.
bool UnlimitedLives() {
  EconomyManager* economy = EconomyManager::Instance();
  return economy && economy->GetInfinitLives();
}

bool DoubleRewards() {
  EconomyManager* economy = EconomyManager::Instance();
  return economy && economy->GetX2Rewards();
}

void PlayBill() {
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBill(0);
}

void StarBurst(Vector3 at, engine::Transform* parent, float scale) {
  if (FXManager* fx = FXManager::Instance()) fx->StarsSlamUI(at, parent, scale);
}

engine::Transform* TransformOf(const engine::Ref<engine::RectTransform>& rect) {
  return rect ? &rect->transform() : nullptr;
}

// Null while there is no top bar or it has no coin icon, so callers have to test it.
engine::Transform* CoinTarget() {
  TopBar* bar = TopBar::Instance();
  return bar ? TransformOf(bar->CoinIcon) : nullptr;
}

}  // namespace

void MenuManager::Awake() { engine::Time::SetTargetFrameRate(60); }

void MenuManager::OnEnable() {
  GameData* game = DataManager::Get<GameData>();
  // A missing record does not stop the menu: the code below then works with level 0.
  if (!game) {
    engine::Log::Error(kLogTag, "no game record; the menu opens without its level");
  }
  isMetaOnboarding = game && game->Level + 1 <= ABTestManager::GlobalConfig2.NoSagaStart;
  // Comes before the paint multiplier and the skip button's caption are worked out, because a
  // restored level changes both.
  RepairLevelCounters();
  // Rewards an earlier run showed but did not finish crediting, before anything reads them.
  GrantJournal::Recover();
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBackgroundEventLegacy();
  if (TimeManager* clock = TimeManager::Instance()) clock->SaveCurrentTime();
  ABTestManager::RRenConfigs.PaintMultiplier = PaintMultiplierFor(game ? game->Level : 0);
  if (Prefs::GetInt(kUnlimitedLives, 0) == 1) LivesButton::SetLives(LivesButton::GetMaximumLives());
  StartCoroutine(Entrance());
  ForcedMiniGame = Prefs::GetInt(kForcedMiniGame, 0);
  UpdateDebugSkipButton(game ? game->Level : 0);
  UpdateDebugSkipDrawLevelButton();
  if (PlayButton_) {
    // OnEnable can run more than once on the same button. Without this clearing, each run would
    // add another listener and one press would start the level several times.
    PlayButton_->onClick.RemoveAllListeners();
    engine::Ref<MenuManager> self = this;
    PlayButton_->onClick.AddListener([self] {
      if (self) self->PlayButtonSagaClicked();
    });
  }
}

void MenuManager::RepairLevelCounters() {
  GameData* game = DataManager::Get<GameData>();
  if (!game) return;
  // The preferences keep the highest level seen: a record that lost progress gets it back.
  const int safeLevel = Prefs::GetInt(kLevelSafe, 0);
  // Whichever side is behind is raised to the other. A record at 12 with a copy at 15 becomes 15
  // and is saved; a record at 18 with a copy at 15 moves the copy to 18. Neither number goes down
  // here.
  if (game->Level < safeLevel) {
    engine::Log::Warning(kLogTag, "the saved level " + std::to_string(game->Level) + " is behind its copy " +
                         std::to_string(safeLevel) + "; restored");
    game->Level = safeLevel;
    game->Save();
  } else {
    Prefs::SetInt(kLevelSafe, game->Level);
  }
  // The dots counter has its own copy and is compared on its own, so one counter can be restored
  // while the other only refreshes its copy.
  const int safeDots = Prefs::GetInt(kLevelDotSafe, 0);
  if (game->DotsLevels < safeDots) {
    game->DotsLevels = safeDots;
    game->Save();
  } else {
    Prefs::SetInt(kLevelDotSafe, game->DotsLevels);
  }
}

engine::Routine MenuManager::Entrance() {
  co_await engine::WaitForSeconds{kEntranceDelay};
  // This asks the economy manager, while OnEnable went by the preference flag; either one being
  // set fills the stored lives.
  if (UnlimitedLives()) LivesButton::SetLives(LivesButton::GetMaximumLives());
  SlideFrom(LeftHud.Get(), -kSideSlide);
  SlideFrom(RightHud.Get(), kSideSlide);
  if (shopLoading) shopHooks.loadingCover(shopLoading.Get());
  if (ElevatixManager* liveOps = ElevatixManager::Instance()) liveOps->TrackEnterMainScreen();
}

// The panel starts at the absolute x given and slides back to where it is.
void MenuManager::SlideFrom(engine::RectTransform* panel, float startX) {
  if (!panel) return;
  // The resting place has to be read before the panel is moved, as it is the goal of the tween.
  // Only x is replaced: a panel resting at x 40 with a start of -400 begins at -400, not at -360,
  // and keeps its y.
  engine::Vector2 rest = panel->anchoredPosition();
  panel->SetAnchoredPosition({startX, rest.y});
  engine::UiTweens::AnchorPos(*panel, rest, kSlideTime)->SetDelay(kSlideDelay)->SetEase(engine::Ease::OutQuad);
}

// The upper bounds are inclusive: level 5 still gives 4, level 6 gives 3, level 15 gives 2 and
// level 16 gives 1. OnEnable passes 0 when there is no record, which gives 4.
int MenuManager::PaintMultiplierFor(int level) {
  if (level <= 5) return 4;
  if (level <= 10) return 3;
  if (level <= 15) return 2;
  return 1;
}

// --- play flow ---

void MenuManager::PlayButtonSagaClicked() {
  const GameData* game = DataManager::Get<GameData>();
  const ::GlobalConfig2& config = ABTestManager::GlobalConfig2;
  // Both ways into the level share this continuation, so the lives check and the spending are
  // written once, in PlayButtonDone.
  auto done = engine::Callback<>::Method(this, &MenuManager::PlayButtonDone);
  // The pop-up needs its switch on, a game record and a level at or past the start level. Once
  // shown it owns the continuation, and TryStartGame below is not reached.
  if (config.PreBoostersv2 && game && game->Level >= config.PreGameBoostersStartLevel) {
    if (preGamePopup) {
      preGamePopup(done);
      return;
    }
    engine::Log::Warning(kLogTag, "no pre-level booster pop-up in the menu; the level starts without it");
  }
  PlaneModeController::TryStartGame([done] { done.Invoke(); });
}

void MenuManager::PlayButtonDone() {
  if (UnlimitedLives()) LivesButton::SetLives(LivesButton::GetMaximumLives());
  // The scene change must come before LessLive, because GoToGameScene refuses a stored count of 0.
  // With one life left the level opens and the count then drops to 0; the other way round the last
  // life would be spent and the no-lives pop-up shown. With no life stored the pop-up opens, and
  // LessLive spends nothing at zero.
  GoToGameScene(true);
  Prefs::SetInt(kFirstLunch, 1);
  if (LivesButton* lives = LivesButton::Instance()) {
    lives->LessLive();
  } else {
    engine::Log::Warning(kLogTag, "no lives widget; no life is spent");
  }
}

void MenuManager::GoToGameScene(bool /*IsPuzzle*/) {
  const int lives = LivesButton::StoredLives();
  // Tested before the count, so a stored 0 does not hold back a player whose unlimited lives are
  // running.
  if (UnlimitedLives()) {
    LivesButton::SetLives(LivesButton::GetMaximumLives());
  } else if (lives == 0) {
    ShowNoLives();
    return;
  }
  ReplaceScene(BlackoutFader::kGameScene);
}

void MenuManager::ReplaceScene(const std::string& sceneName) {
  if (!fader) {
    engine::Log::Error(kLogTag, "no fader to open " + sceneName + " with");
    return;
  }
  fader->GoToScene(sceneName);
}

// --- panels ---

GameObject* MenuManager::OpenPopup(const std::string& templateName) {
  // A template that is not registered ends in a warning and a null result. Callers store that
  // null, and their later hide calls treat it as nothing open.
  if (templateName.empty() || !engine::Objects::HasTemplate(templateName)) {
    engine::Log::Warning(kLogTag, "no pop-up template \"" + templateName + "\"");
    return nullptr;
  }
  GameObject* popup = engine::Objects::Instantiate(templateName, gameObject());
  if (popup) popup->SetActive(true);
  return popup;
}

void MenuManager::ShowSettings() {
  // The old pop-up goes at once, before the new one is made, so pressing twice does not leave two
  // on screen with only the second one tracked.
  if (ActiveSettings) engine::Objects::DestroyImmediate(ActiveSettings.Get());
  ActiveSettings = OpenPopup(settings_UI);
  // Follows the pop-up itself, so a failed opening leaves the flag false.
  isOpenUI = static_cast<bool>(ActiveSettings);
}

void MenuManager::HidSettings() {
  isOpenUI = false;
  if (ActiveSettings) engine::Objects::Destroy(ActiveSettings.Get());
  ActiveSettings.Reset();
}

void MenuManager::ShowNoLives() {
  if (ActiveNoLives) engine::Objects::DestroyImmediate(ActiveNoLives.Get());
  ActiveNoLives = OpenPopup(noLives_UI);
}

void MenuManager::HideNoLives(bool Destroy) {
  if (!ActiveNoLives) return;
  // The two forms are used as a pair by LivesButton::AddFullLives. It first hides the pop-up,
  // keeping the object while the lives fly, and later destroys it: with 5 lives spaced 0.2 s
  // apart, that is 1.0 s after the purchase.
  if (Destroy) {
    engine::Objects::Destroy(ActiveNoLives.Get());
    ActiveNoLives.Reset();
  } else {
    ActiveNoLives->SetActive(false);
  }
}

void MenuManager::ShowNoInternet() { OpenPopup(noInternet_UI); }

void MenuManager::GoToShop() {
  if (BotBanner* bar = BotBanner::Instance()) bar->SetPage(BotBanner::Shop + 1);
}

// --- HUD ---

void MenuManager::EntranceAnimation() { SlideHud(true); }

void MenuManager::ExitAnimation() { SlideHud(false); }

// Each panel moves between its resting place and 400 (sides) or 600 (top, bottom) off it.
void MenuManager::SlideHud(bool entering) {
  struct Slide {
    engine::RectTransform* panel;
    float rest;
    engine::Vector2 offset;
  };
  for (const Slide& s : {Slide{LeftHud.Get(), LeftHudDefaultPos, {-kSideSlide, 0}},
                         Slide{RightHud.Get(), RightHudDefaultPos, {kSideSlide, 0}},
                         Slide{BottomHud.Get(), BottomHudDefaultPos, {0, -kEndSlide}},
                         Slide{TopHud.Get(), TopHudDefaultPos, {0, kEndSlide}}}) {
    if (!s.panel) continue;
    engine::Vector2 at = s.panel->anchoredPosition();
    // A non-zero x offset marks a side panel: its fixed rest is an x and the current y is kept.
    // For the top and bottom panels it is the reverse. The rest comes from the stored default and
    // not from the present position, which may be halfway through a slide.
    engine::Vector2 rest = s.offset.x != 0 ? engine::Vector2{s.rest, at.y} : engine::Vector2{at.x, s.rest};
    engine::Vector2 away = rest + s.offset;
    // A slide still running would go on moving the panel against the new one, for example when an
    // exit starts during the entrance.
    engine::Tweens::Kill(s.panel);
    // The starting point is set outright. A left panel with rest 0 at y 30 enters from (-400, 30)
    // to (0, 30) and leaves along the same line in reverse, wherever an interrupted slide had left
    // it.
    s.panel->SetAnchoredPosition(entering ? away : rest);
    engine::UiTweens::AnchorPos(*s.panel, entering ? rest : away, kSlideTime)
        ->SetDelay(kSlideDelay)
        ->SetEase(engine::Ease::OutQuad);
  }
}

void MenuManager::UpdateCoinText() {
  // Read once, so all the labels show the same number.
  const std::string balance = std::to_string(CoinText::Balance());
  for (auto& label : coinTexts) {
    if (label) label->SetText(balance);
  }
}

void MenuManager::AddCoins(int v) {
  if (EconomyManager* economy = EconomyManager::Instance()) economy->SetCoinsNoTrack(v);
  // The labels take the balance as it now stands instead of adding v to their text, so they stay
  // right even when nothing was credited.
  UpdateCoinText();
}

void MenuManager::AddLabelRed(const std::string& text) {
  if (!errorLabel) {
    engine::Log::Warning(kLogTag, "no red message label for: " + text);
    return;
  }
  // The text goes onto the original before it is cloned, which is how the copy gets it. When a
  // plate is set, the label must therefore sit inside that plate.
  errorLabel->SetText(text);
  GameObject* source = errorPlate ? errorPlate.Get() : errorLabel->gameObject();
  engine::Transform* parent = source->transform().parent();
  GameObject* copy = engine::Objects::Clone(source, parent ? parent->gameObject() : nullptr);
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->SetActive(true);
  // Each message is a copy with its own lifetime, so a second message does not cut the first one
  // short.
  engine::Objects::Destroy(copy, kRedMessageLife);
}

// --- flights ---

engine::Transform* MenuManager::EffectLayer() const {
  // The coin template's parent doubles as the layer for flying coins and icons. Without the
  // template this is null, and the clones are made with no parent.
  return coinPrefab ? coinPrefab->transform().parent() : nullptr;
}

void MenuManager::DoCoinAnimation(int max, Vector3 startPoint, Vector3 /*endPoint*/, float delay) {
  if (!coinPrefab) {
    engine::Log::Warning(kLogTag, "no coin template to fly");
    return;
  }
  // A start point at the origin, within about 0.00001 units, means that the caller gave none; the
  // coins then start from the template's own place.
  if (startPoint.SqrMagnitude() < 1e-10f) startPoint = coinPrefab->transform().position();
  // The bound is inclusive: max 5 sends six coins, the last one 0.2 s after the first.
  for (int i = 0; i <= max; ++i) {
    // Unscaled time keeps the coins coming while game time is slowed or paused.
    engine::Scheduler::After(0.04 * i, [this, startPoint, delay] { SpawnCoin(startPoint, delay); }, this,
                             {.name = "", .unscaled = true});
  }
}

GameObject* MenuManager::SpawnCoin(Vector3 startPoint, float delay) {
  if (!coinPrefab) return nullptr;
  engine::Transform* layer = EffectLayer();
  GameObject* coin = engine::Objects::Clone(coinPrefab.Get(), layer ? layer->gameObject() : nullptr);
  coin->SetActive(true);
  // Spreads the coins over a disc of radius 120 around the start point, so that they do not leave
  // as one stack.
  engine::Vector2 scatter = engine::Random::InsideUnitCircle() * 120.0f;
  coin->transform().SetPosition({startPoint.x + scatter.x, startPoint.y + scatter.y, startPoint.z});
  coin->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
  engine::Tweens::Scale(coin->transform(), 0.8f, 0.3f);
  engine::Ref<GameObject> flying = coin;
  engine::Ref<MenuManager> self = this;
  UtilsTween::MoveWithCurve(&coin->transform(), CoinTarget(), kFlightSpeed, delay, 10, 10, [flying, self, layer] {
    PlayBill();
    if (flying) StarBurst(flying->transform().position(), layer, 0.4f);
    // Refreshes the labels only. The coins must be credited elsewhere, and the first arrival
    // already shows the whole new balance if that has happened.
    if (self) self->UpdateCoinText();
    if (flying) engine::Objects::Destroy(flying.Get());
  });
  // With no icon to land on, the coin is removed here instead of being left on the screen.
  if (!CoinTarget()) {
    engine::Log::Warning(kLogTag, "no coin icon to fly to");
    engine::Objects::Destroy(coin);
  }
  return coin;
}

void MenuManager::DoVovoriVizaAnimation(engine::Transform* Target, int Count, engine::Callback<> OnCompleted) {
  DoParticlesAnimation(RocketParticle.Get(), RocketParticleText.Get(), Target, Count, std::move(OnCompleted), {}, 0);
}

void MenuManager::DoRurorOrozudAnimation(engine::Transform* Target, int Count, engine::Callback<> OnCompleted) {
  DoParticlesAnimation(GreenBallParticle.Get(), GreenBallParticleText.Get(), Target, Count, std::move(OnCompleted),
                       {}, 0);
}

// Particle and Target must not be null; DoParticlesAnimation tests both before it calls. The copy
// goes under the template's own parent, and the template itself does not move.
GameObject* MenuManager::FlyCollectible(GameObject* Particle, engine::Transform* Target, float delay,
                                 std::function<void()> onArrival) {
  engine::Transform* layer = Particle->transform().parent();
  GameObject* copy = engine::Objects::Clone(Particle, layer ? layer->gameObject() : nullptr);
  copy->SetActive(true);
  copy->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  engine::Tweens::Scale(copy->transform(), 1.25f, 0.25f);
  engine::Ref<GameObject> flying = copy;
  UtilsTween::MoveWithCurve(&copy->transform(), Target, kFlightSpeed, delay, 10, 10,
                            [flying, layer, onArrival = std::move(onArrival)] {
                              PlayBill();
                              if (flying) {
                                StarBurst(flying->transform().position(), layer, 0.5f);
                                // The short wait keeps the copy visible while the star burst
                                // starts at its place.
                                engine::Objects::Destroy(flying.Get(), 0.1);
                              }
                              // Stands outside the test of the copy, so the caller hears of the
                              // arrival even if the copy was destroyed on the way.
                              if (onArrival) onArrival();
                            });
  return copy;
}

void MenuManager::DoParticlesAnimation(GameObject* Particle, engine::Text* ParticleText, engine::Transform* Target,
                                       int Count, engine::Callback<> OnCompleted, Vector3 /*StartPoint*/,
                                       float delay) {
  if (!Particle || !Target) {
    engine::Log::Warning(kLogTag, "a collectible flight without its template or target");
    return;
  }
  // Written on the template before the clone is made, so the copy carries it. Count is only this
  // caption: 12 shows \"+12\" on one flying copy, not twelve copies.
  if (ParticleText) ParticleText->SetText("+" + std::to_string(Count));
  const bool x2 = DoubleRewards();
  // Under double rewards the first copy waits one second longer, which gives the x2 tag time to
  // jump onto it: a delay of 0 becomes 1.0. Only this flight carries OnCompleted, so the second
  // copy does not call it again.
  GameObject* first = FlyCollectible(Particle, Target, x2 ? delay + 1.0f : delay, [OnCompleted] { OnCompleted.Invoke(); });
  if (!x2 || !X2RewardsTag) return;
  // The x2 tag jumps onto the flying collectible; a second one follows it.
  engine::Transform* tagLayer = X2RewardsTag->transform().parent();
  GameObject* tag = engine::Objects::Clone(X2RewardsTag.Get(), tagLayer ? tagLayer->gameObject() : nullptr);
  tag->SetActive(true);
  engine::Ref<GameObject> tagRef = tag;
  engine::Ref<GameObject> particle = Particle;
  engine::Ref<GameObject> target = Target->gameObject();
  engine::Ref<MenuManager> self = this;
  // The second copy leaves when the jump ends, with the caller's original delay and no arrival
  // callback. Template and target are tested again, because either may have been destroyed during
  // the jump.
  UtilsTween::DoJump(&tag->transform(), &first->transform(), [tagRef, particle, target, self, delay] {
    if (tagRef) tagRef->SetActive(false);
    if (self && particle && target) self->FlyCollectible(particle.Get(), &target->transform(), delay, {});
  });
}

void MenuManager::CopyAndMove(GameObject* obj, engine::Transform* target, engine::Callback<> onFinish) {
  if (!obj || !target) {
    engine::Log::Warning(kLogTag, "an icon flight without its icon or target");
    return;
  }
  engine::Transform* layer = EffectLayer();
  GameObject* copy = engine::Objects::Clone(obj, layer ? layer->gameObject() : nullptr);
  // The copy lives under the effect layer and not beside its original, so the world position has
  // to be carried over for the flight to start at the icon.
  copy->transform().SetPosition(obj->transform().position());
  copy->SetActive(true);
  engine::Tweens::Scale(copy->transform(), 1.1f, 0.2f)->SetEase(engine::Ease::OutBack);
  // Waits out the 0.2 s of the growth above, so that the two tweens do not drive the scale at the
  // same time. The flight has the same delay: the icon swells to 1.1 in place, then shrinks
  // towards 0.8 as it travels.
  engine::Tweens::Scale(copy->transform(), 0.8f, 1.0f)->SetDelay(0.2f)->SetEase(engine::Ease::InSine);
  engine::Ref<GameObject> flying = copy;
  UtilsTween::MoveWithCurve(&copy->transform(), target, kFlightSpeed, 0.2f, 4, 2, [flying, layer, onFinish] {
    UtilsVibrate::Vibrate(HapticTypes::LightImpact);
    if (flying) {
      StarBurst(flying->transform().position(), layer, 1.0f);
      for (int i = 0; i < flying->transform().childCount(); ++i) {
        engine::Transform* child = flying->transform().GetChild(i);
        // Only direct children are searched, and the name has to match exactly.
        if (child->gameObject()->name() != "StarsTrail") continue;
        // Moving the child out changes the list that this loop is indexing, which is one reason
        // the loop stops right after it.
        child->SetParent(layer);  // the trail outlives the icon
        engine::Objects::Destroy(child->gameObject(), 1.0);
        break;
      }
    }
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayGift(0);
    // Runs before the icon is destroyed, and also when the icon is already gone.
    onFinish.Invoke();
    if (flying) engine::Objects::Destroy(flying.Get());
  });
}

// --- analytics ---

std::string MenuManager::TabName(int TabIndex) {
  static constexpr const char* kNames[] = {"shop", "rooms", "home", "leaderboard", "events"};
  // The order of the names is the order of the tabs: 0 is shop, 2 is home. An index outside 0 to 4
  // gives an empty name, and the event is still sent with its number.
  return TabIndex >= 0 && TabIndex < 5 ? kNames[TabIndex] : "";
}

void MenuManager::TrackOpenedTabEvent(int TabIndex) {
  Nimbrel::Properties properties;
  properties["tab_index"] = TabIndex;
  properties["tab_name"] = TabName(TabIndex);
  Nimbrel::TrackCustomEvent("tab_opened", properties, "", {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

// ---------------------------------------------------------------- developer panel

bool MenuManager::DeveloperSwitchesAllowed() {
  // Either condition is enough, so a release build accepts the switches once the developer mode is
  // on.
  return engine::Application::isDebugBuild() || DebugHack::IsDeveloperMode();
}

namespace {
// A developer switch pressed outside a development build or the developer mode says what it refused.
bool DeveloperSwitchAllowed(std::string_view what) {
  // Each switch that changes something calls this first. The panel's buttons stay pressable, and a
  // refusal shows up only in the log.
  if (MenuManager::DeveloperSwitchesAllowed()) return true;
  engine::Log::Warning(kLogTag, "developer switch " + std::string(what) + " refused outside the developer mode");
  return false;
}
}  // namespace

void MenuManager::SkipLevel() {
  if (!DeveloperSwitchAllowed("SkipLevel")) return;
  GameData* game = DataManager::Get<GameData>();
  if (!game) return;
  game->Level += 1;
  const int n = game->Level;
  const DotsConfig& dots = ABTestManager::DotsConfig;
  // Every fifth level from the variations on is played as the drawing game: it has no board level.
  if (dots.Enable && n >= ABTestManager::LevelVariations.StartLevel && n % 5 != 0) {
    // With variations starting at level 20, moving from 23 to 24 raises the dots counter and
    // moving from 24 to 25 does not. The cap keeps it at MaxLevels however far the levels are
    // skipped.
    game->DotsLevels = std::min(game->DotsLevels + 1, dots.MaxLevels);
  }
  // One save for both counters, so the record is not written with the level moved and the dots
  // counter behind.
  game->Save();
  UpdateDebugSkipButton(n);
}

void MenuManager::SkipLevel10() {
  // Goes one level at a time so that the dots rule is applied at each. With variations from 20,
  // skipping from 20 to 30 passes 25 and 30 without counting them and adds 8 dots levels, unless
  // the cap comes first.
  for (int i = 0; i < 10; ++i) SkipLevel();
}

void MenuManager::SkipDrawLevel() {
  if (!DeveloperSwitchAllowed("SkipDrawLevel")) return;
  // This number lives in the preferences alone; the game record is not touched.
  Prefs::SetInt(kDrawLevelNumber, Prefs::GetInt(kDrawLevelNumber, 0) + 1);
  UpdateDebugSkipDrawLevelButton();
}

void MenuManager::ResetLevel() {
  if (!DeveloperSwitchAllowed("ResetLevel")) return;
  if (GameData* game = DataManager::Get<GameData>()) {
    game->Level = 0;
    game->Save();
  }
  Prefs::SetInt(kLevelNumber, 0);
  // The menu start's safety copy then brings the level back.
  if (fader) fader->GoToScene(BlackoutFader::kMenuScene);
}

void MenuManager::CycleForcedMiniGame() {
  if (!DeveloperSwitchAllowed("CycleForcedMiniGame")) return;
  // Steps through 0, 1, 2 and back to 0, where 0 is shown as None. The choice is stored because
  // OnEnable reads it again at the next menu.
  ForcedMiniGame = (ForcedMiniGame + 1) % 3;
  Prefs::SetInt(kForcedMiniGame, ForcedMiniGame);
  if (ForcedMiniGameNameText) {
    ForcedMiniGameNameText->SetText(ForcedMiniGame == 0 ? std::string("None") : "MiniGame" + std::to_string(ForcedMiniGame));
  }
}

void MenuManager::AddPaints() {
  if (!DeveloperSwitchAllowed("AddPaints")) return;
  if (auto* rooms = DataManager::Get<Game::Scripts::Data::RRenData>()) rooms->AddPaint(10, true);
}

void MenuManager::TriggerNotification() {
  if (!DeveloperSwitchAllowed("TriggerNotification")) return;
  NotificationsManager* notifications = NotificationsManager::Instance();
  if (!notifications) return;
  struct Test {
    int id;
    const char* title;
    const char* body;
    int minutes;
  };
  // The minutes of a row must agree with the wait its body text names, since nothing derives one
  // from the other.
  static constexpr Test kTests[] = {
      {997, "Test Notification #1", "This test notification was triggered 1 minute ago.", 1},
      {998, "Test Notification #2", "This test notification was triggered 2 minutes ago.", 2},
      {999, "Test Notification #3", "This test notification was triggered 5 minutes ago.", 5},
  };
  for (const Test& test : kTests) {
    notifications->CreateNotification(test.id, test.title, test.body, engine::TimeSpan::FromMinutes(test.minutes));
  }
}

void MenuManager::SwitchCloudDataLoad() {
  if (!DeveloperSwitchAllowed("SwitchCloudDataLoad")) return;
  // The preference stores the stop and not the load, so 1 means off. The old state is read before
  // the write, and the message names the new state.
  const bool wasOff = Prefs::GetInt(kStopDataCloudLoad, 0) == 1;
  Prefs::SetInt(kStopDataCloudLoad, wasOff ? 0 : 1);
  if (ScreenDebuger* screen = ScreenDebuger::Instance()) {
    screen->AddText(wasOff ? "Cloud Data Load On" : "Cloud Data Load Off");
  }
}

void MenuManager::LeaguesAdvanceTime() {
  if (!DeveloperSwitchAllowed("LeaguesAdvanceTime")) return;
  Prefs::SetString(kWeeklyLBTime, engine::PrefDate::ToText(engine::DeviceClock::Now()));
}

void MenuManager::LeaguesAdvanceRank() {
  if (!DeveloperSwitchAllowed("LeaguesAdvanceRank")) return;
  if (GameData* game = DataManager::Get<GameData>()) {
    game->RankLeaderboard = 5;
    game->Save();
  }
}

void MenuManager::SetCurrentLeague(const std::string& field) {
  if (!DeveloperSwitchAllowed("SetCurrentLeague")) return;
  int league = 0;
  const char* end = field.data() + field.size();
  // The whole field has to be a number: \"3\" is taken, while \"3a\", \" 3\", an empty field and a
  // value too large for an int are refused, leaving the saved league unchanged.
  auto [ptr, ec] = std::from_chars(field.data(), end, league);
  if (field.empty() || ec != std::errc() || ptr != end) {
    engine::Log::Warning(kLogTag, "SetCurrentLeague: \"" + field + "\" is not a league number");
    return;
  }
  if (auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>()) {
    player->CurrentLeagueIndex = league;
    player->Save();
  }
}

void MenuManager::DebugStartWeekend(const std::string& field) {
  if (!DeveloperSwitchAllowed("DebugStartWeekend")) return;
  if (TimeManager* clock = TimeManager::Instance()) clock->DebugStartWeekend(field);
}

void MenuManager::DebugEndWeekend(const std::string& field) {
  if (!DeveloperSwitchAllowed("DebugEndWeekend")) return;
  if (TimeManager* clock = TimeManager::Instance()) clock->DebugEndWeekend(field);
}

void MenuManager::UpdateListenersCount(int value) {
  // The value is a change and not a total, so a listener that leaves passes -1. The count is kept
  // even without a label to show it.
  ListenersCount += value;
  if (ListenersCountText) ListenersCountText->SetText("Listeners:\n" + std::to_string(ListenersCount));
}

void MenuManager::DebugAddX2Rewards() {
  if (!DeveloperSwitchAllowed("DebugAddX2Rewards")) return;
  if (EconomyManager* economy = EconomyManager::Instance()) economy->SetX2Rewards(30);
  UpdatePlayButton2xRewards();
}

void MenuManager::UpdatePlayButton2xRewards() {
  // The component is looked up at each call, and a menu without the button or its component is
  // left as it is.
  PlayButton* play = PlayButtonTransform ? PlayButtonTransform->gameObject()->GetComponent<PlayButton>() : nullptr;
  if (play) play->Update2xRewards();
}

void MenuManager::UpdateDebugSkipButton(int levelNumber) {
  GameData* game = DataManager::Get<GameData>();
  // Both parts are shown one above the stored number: level 7 with 3 dots levels reads 8_4.
  // Without a record the second part is 1.
  if (skipText) skipText->SetText(std::to_string(levelNumber + 1) + "_" + std::to_string((game ? game->DotsLevels : 0) + 1));
}

void MenuManager::UpdateDebugSkipDrawLevelButton() {
  if (skipDrawLevelText) skipDrawLevelText->SetText(std::to_string(Prefs::GetInt(kDrawLevelNumber, 0) + 1));
}

// --- reward demos ---

namespace {
RewardLayer::Records DisplayRecords(const std::optional<std::vector<CollectionRewardItem>>& items) {
  RewardLayer::Records records;
  if (!items) return records;
  // Takes as many items as there are slots. Surplus items are not shown, and unused slots keep
  // their default record. This decides the display only; the grant works from the bundle itself.
  for (size_t i = 0; i < items->size() && i < records.size(); ++i) records[i] = (*items)[i].ToChestReward();
  return records;
}
RewardLayer* NewRewardLayer() {
  RewardSystem* system = RewardSystem::Instance();
  return system ? system->InitRewardLayer() : nullptr;
}
// Takes the finished demo off the queue. Every path of a queued demo has to end here, including
// those that could not open a layer, or its entry would stay in the queue.
void EndDemo() {
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
}
}  // namespace

void MenuManager::GiveReward() {
  if (!DeveloperSwitchAllowed("GiveReward")) return;
  // Only queues the demo; the layer is made in ShowDemoReward when the queue calls it.
  if (MenuSequence* queue = MenuSequence::Instance()) queue->AddSequence(engine::Callback<>::Method(this, &MenuManager::ShowDemoReward));
}

void MenuManager::GiveRewards() {
  if (!DeveloperSwitchAllowed("GiveRewards")) return;
  if (MenuSequence* queue = MenuSequence::Instance()) queue->AddSequence(engine::Callback<>::Method(this, &MenuManager::ShowDemoRewards));
}

void MenuManager::ShowDemoReward() {
  RewardLayer* layer = NewRewardLayer();
  if (!layer) return EndDemo();
  engine::Ref<MenuManager> self = this;
  layer->ShowActiveReward(Reward_0.ToChestReward(), &transform(), engine::Callback<>::Closure([self] {
    // The grant belongs in the layer's finish callback: the reward layer runs it inside its
    // journal entry, so it takes the lines written at the showing instead of opening an entry of
    // its own.
    if (self) self->Reward_0.Grant(PlacementType::BlitzBattle, false);
    EndDemo();
  }), 1.0f, nullptr, 1.0f, true, "", false);
}

void MenuManager::ShowDemoRewards() {
  RewardLayer* layer = NewRewardLayer();
  if (!layer) return EndDemo();
  engine::Ref<MenuManager> self = this;
  // One layer shows both rewards as one queue entry, so EndDemo is called once, after both grants.
  layer->ShowActiveRewards({Reward_0.ToChestReward(), Reward_1.ToChestReward()}, engine::Callback<>::Closure([self] {
    if (self) {
      self->Reward_0.Grant(PlacementType::BlitzBattle, false);
      self->Reward_1.Grant(PlacementType::BlitzBattle, false);
    }
    EndDemo();
  }), 0.0f, "");
}

void MenuManager::GiveGift(GiftType type) {
  if (!DeveloperSwitchAllowed("GiveGift")) return;
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) return;
  // Worked out at the press and copied into the closure, while the grant reads Gift when the
  // showing ends. Changing Gift in between would show one thing and pay another.
  const RewardLayer::Records records = DisplayRecords(Gift.GetBundleRewardItems());
  engine::Ref<MenuManager> self = this;
  queue->AddSequence(engine::Callback<>::Closure([self, type, records] {
    // The menu may be gone when the queue reaches this entry. No layer is made then, and the entry
    // is still taken off the queue.
    RewardLayer* layer = self ? NewRewardLayer() : nullptr;
    if (!layer) return EndDemo();
    layer->ShowGift(type, self->gameObject(), 0.5f, records, false, engine::Callback<>::Closure([self] {
      if (self) self->Gift.Grant(PlacementType::Leagues, false);
      EndDemo();
    }));
  }));
}

void MenuManager::GiveChest(ChestType type) {
  if (!DeveloperSwitchAllowed("GiveChest")) return;
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) return;
  // As with the gift, the records are fixed at the press while the grant uses Chest as it stands
  // at the end.
  const RewardLayer::Records records = DisplayRecords(Chest.GetBundleRewardItems());
  engine::Ref<MenuManager> self = this;
  queue->AddSequence(engine::Callback<>::Closure([self, type, records] {
    RewardLayer* layer = self ? NewRewardLayer() : nullptr;
    if (!layer) return EndDemo();
    layer->ShowChest(type, self->gameObject(), 0.5f, records, false, engine::Callback<>::Closure([self] {
      if (self) self->Chest.Grant(PlacementType::Leagues, false);
      EndDemo();
    }));
  }));
}

// Adds ten queue entries in this order: two single rewards, two pairs, three gifts and three
// chests. Each call makes its own check of the developer mode, so a refusal is logged ten times.
void MenuManager::DebugGiveRewards() {
  GiveReward();
  GiveReward();
  GiveRewards();
  GiveRewards();
  for (GiftType type : {GiftType::Normal, GiftType::RurorOrozud, GiftType::TrophyTournament}) GiveGift(type);
  for (ChestType type : {ChestType::Normal, ChestType::VovoriViza, ChestType::BlitzBattle}) GiveChest(type);
}
