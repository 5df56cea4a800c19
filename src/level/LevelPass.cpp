/*
 * Builds the win screen on a LevelPanel card and then runs it on timers. Make fills the
 * component's references; Start records the stars, picks which rows show and schedules one
 * AnimatedStar call per star. The opening run and the video's second run both go through
 * AnimatedStar and CreatePart, so moving targetPos redirects the stars launched after it. A
 * watched video passes from ShowRVLeader to DidWatchRV, where `doubled` lets it through once, and
 * on to GiveRVStarts.
 */
#include "level/LevelPass.h"

#include <algorithm>
#include <cstdlib>

#include "data/EconomyManager.h"
#include "core/FMODAudioManager.h"
#include "core/Nimbrel.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "level/GameMenuManager.h"
#include "level/LB_Main.h"
#include "level/LevelScene.h"
#include "level/LevelGoal.h"
#include "level/LevelPanel.h"

using engine::GameObject;
using engine::Prefs;
using Game::Scripts::Data::GameData;
using Game::Scripts::Data::RRenData;

namespace {

constexpr engine::Color kStar{1.0f, 0.82f, 0.2f, 1};
constexpr engine::Color kPaint{0.55f, 0.85f, 1.0f, 1};  // light enough on the rows
constexpr engine::Color kPiggy{1.0f, 0.6f, 0.7f, 1};
constexpr engine::Color kRow{0.24f, 0.30f, 0.50f, 1};
constexpr engine::Color kVideo{0.12f, 0.38f, 0.72f, 1};  // dark enough under white text
// The card's lines from the top: the stars, the leaderboard, the paint, the video.
constexpr float kCompleteY = 280, kStarsY = 188, kBoardY = 2, kPaintY = -175, kVideoY = -270;
// Around kBoardY the height spans y from -138 to 142, which just fits between the star line's
// lower edge (188 - 40 = 148) and the paint row's upper edge (-175 + 35 = -140). Changing one
// height or position means checking its neighbours.
constexpr engine::Vector2 kBoardSize{780, 280};

// Without game data this is 0, so the sums below that add 1 then work with level 1.
int ClearedLevel() {
  const GameData* game = DataManager::Get<GameData>();
  return game ? game->Level : 0;
}

void Pulse() {
  if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::LightImpact);
}

// The image takes no touches, so a disc lying or flying over a button does not block it.
GameObject* Disc(GameObject* parent, const std::string& name, float x, float y, float size, engine::Color colour,
                 const char* sprite) {
  GameObject* go = GameObject::Create(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(go);
  rect->SetSizeDelta({size, size});
  rect->SetAnchoredPosition({x, y});
  auto* image = go->AddComponent<engine::Image>();
  image->SetColor(colour);
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  return go;
}

GameObject* Row(GameObject* parent, const std::string& name, float y, float width, float height, engine::Color colour) {
  GameObject* go = GameObject::Create(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(go);
  rect->SetSizeDelta({width, height});
  rect->SetAnchoredPosition({0, y});
  go->AddComponent<engine::Image>()->SetColor(colour);
  return go;
}

// Fills all three flags from the player's RRenData; without that data they all come out false. The
// league flag also needs the ChampionsLeague switch, whereas the end-of-league flag does not,
// which is why callers test the two together.
bool RoomsRule(bool& inLeague, bool& maxRooms, bool& endLeague) {
  const RRenData* rooms = DataManager::Get<RRenData>();
  inLeague = ABTestManager::RRenConfigs.ChampionsLeague && rooms && rooms->inLeague;
  maxRooms = rooms && rooms->IsMaxRoomsUnlocked(false, false);
  endLeague = rooms && rooms->IsEndLeagueActive();
  return rooms != nullptr;
}

}  // namespace

// A function-local static is built on first use, so a hook may be registered during static
// initialisation in any order.
std::vector<std::pair<std::string, std::function<void(LevelPass&)>>>& LevelPass::Hooks() {
  static std::vector<std::pair<std::string, std::function<void(LevelPass&)>>> hooks;
  return hooks;
}

void LevelPass::AddShownHook(const std::string& name, std::function<void(LevelPass&)> hook) {
  // Dropping the old entry first keeps names unique. A replaced hook moves to the end of the list
  // and so runs after the others.
  RemoveShownHook(name);
  Hooks().emplace_back(name, std::move(hook));
}

void LevelPass::RemoveShownHook(const std::string& name) {
  auto& hooks = Hooks();
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [&](const auto& h) { return h.first == name; }), hooks.end());
}

GameObject* LevelPass::Make(GameObject* parent, const std::string& name, const std::string& title) {
  GameObject* panel = LevelPanel::Make(parent, name, title);
  GameObject* card = LevelPanel::Card(panel);
  auto* pass = panel->AddComponent<LevelPass>();
  LevelPanel::AddLine(panel, "Complete", "Complete!", kCompleteY, 56);

  // The stars: the counter, and the star template that flies from it.
  Disc(card, "StarIcon", kStarIconX, kStarsY, 80, kStar, "StarCircle");
  pass->starsText = LevelPanel::MakeText(card, "Stars", "", kStarsTextX, kStarsY, 360, 80, 56, kStar);
  GameObject* star = Disc(card, "FlyingStar", kStarIconX, kStarsY, 70, kStar, "StarCircle");
  // The templates stay hidden; the flights clone them and switch the copies on. A hidden template
  // still has a position, which is where the flights start.
  star->SetActive(false);
  pass->starPart = star;

  // The piggy bank indicator the coins fly to (shown only with the piggy bank).
  GameObject* piggy = Disc(card, "PiggyIndicator", 330, kStarsY, 80, kPiggy, "PiggyCircle");
  pass->coinTargetPos = piggy;
  GameObject* coin = Disc(card, "FlyingCoin", kStarIconX, kStarsY, 60, kStar, "CoinCircle");
  coin->SetActive(false);
  pass->coinPart = coin;
  piggy->SetActive(PiggyBankRule());

  // The league leaderboard; the stars land on its header, after the video on the player's row.
  LB_Main* board = LB_Main::Make(card, parent, {0, kBoardY}, kBoardSize);
  pass->leaderboard = board;
  pass->leader2 = board->gameObject();
  // Placed from the board's centre at (365, 120), its upper right corner. GiveRVStarts later moves
  // this same object, so it must not be used as fixed decoration.
  GameObject* landing = Disc(board->gameObject(), "StarTarget", kBoardSize.x / 2 - 25, kBoardSize.y / 2 - 20, 36, kStar,
                             "StarCircle");
  pass->leaderPlayerSlot = board->ItemsParent.Get();
  pass->targetPos = landing;

  // Paint (or league crowns) earned.
  GameObject* paint = Row(card, "Paint", kPaintY, 420, 70, kRow);
  // Named, so that the number reads as the paint earned.
  Disc(paint, "PaintIcon", -165, 0, 56, kPaint, "PaintCircle");
  LevelPanel::MakeText(paint, "Name", "Paint", -40, 0, 160, 70, 44);
  pass->PaintText = LevelPanel::MakeText(paint, "Amount", "", 125, 0, 150, 70, 48, kPaint);
  pass->paint = paint;
  GameObject* flyingPaint = Disc(card, "FlyingPaint", 0, kVideoY, 60, kPaint, "PaintCircle");
  flyingPaint->SetActive(false);
  pass->paintPart = flyingPaint;

  // Slot for a feature's reward of the win (empty unless a hook fills it).
  GameObject* reward = GameObject::Create("RewardSlot", card);
  engine::RectTransform::Of(reward)->SetSizeDelta({760, 70});
  // This is the paint row's own place, so a reward shown while that row is visible would overlap
  // it.
  engine::RectTransform::Of(reward)->SetAnchoredPosition({0, kPaintY});
  pass->rewardSlot = reward;

  // The doubling video with its two faces: stars and paint, or stars only.
  GameObject* video = Row(card, "DoubleVideo", kVideoY, 560, 86, kVideo);
  // The click handlers hold references rather than plain pointers and test them, so a press
  // arriving after the screen is destroyed does nothing.
  engine::Ref<LevelPass> self = pass;
  engine::Ref<GameObject> videoRef = video;
  video->AddComponent<engine::Button>()->onClick.AddListener([self, videoRef] {
    if (self) self->ShowRVLeader(videoRef.Get());
  });
  pass->RVPaint = LevelPanel::MakeText(video, "PaintAndStars", "Video: x2 stars + paint", 0, 0, 540, 80, 40)
                      ->gameObject();
  pass->RVStar = LevelPanel::MakeText(video, "StarsOnly", "Video: x2 stars", 0, 0, 540, 80, 40)->gameObject();
  pass->RVStar->SetActive(false);
  pass->RVButtonParent = video;

  LevelPanel::AddButton(panel, GameMenuManager::kContinueButton, "Continue", -400, [self] {
    if (self) self->GoToSaga();
  });
  return panel;
}

// Starts once the cleared level reaches the configured start level: with a start of 10, clearing 9
// gives 10 < 10 and no bank, clearing 10 gives 10 < 11 and the bank is on.
bool LevelPass::PiggyBankRule() {
  return ABTestManager::PiggyBankConfig.PiggyBank &&
         ABTestManager::PiggyBankConfig.PiggyBankFeatureStartLevel < ClearedLevel() + 1;
}

// The goal's count is raised to at least 1, so a win with 0 stars still counts one. A drawing
// level keeps its 0, and without a LevelGoal its count comes from miniGameHooks.
int LevelPass::LevelStars() {
  const LevelGoal* goal = LevelGoal::Instance();
  const GameMenuManager* menu = GameMenuManager::Instance();
  // A drawing level keeps its own count, with no minimum.
  if (menu && menu->IsLevelDraw && !goal) return GameMenuManager::miniGameHooks.stars();
  const int stars = goal ? goal->starsNumber : 0;
  if (menu && menu->IsLevelDraw) return stars;
  return std::max(stars, 1);
}

void LevelPass::ShowStars(int value) {
  shownStars_ = value;
  if (starsText) starsText->SetText(std::to_string(value) + (value == 1 ? " star" : " stars"));
}

void LevelPass::Start() {
  const int stars = LevelStars();
  recordedStars = stars;
  ShowStars(stars);
  const int level = ClearedLevel();
  bool inLeague = false, maxRooms = false, endLeague = false;
  RoomsRule(inLeague, maxRooms, endLeague);
  std::string paintShown = std::to_string(ABTestManager::RRenConfigs.PaintMultiplier);
  if (maxRooms) paintShown = "0";
  // The league test comes last so that it wins: a player in the league with all rooms unlocked
  // sees "1", not "0".
  if (inLeague) paintShown = "1";
  if (PaintText) PaintText->SetText(paintShown);

  Prefs::SetInt(kStarsForLevel + std::to_string(level), stars);
  Prefs::SetInt(kSavedLevel, 0);
  // Star i leaves at 1.5 + 0.12 * i seconds: three stars leave at 1.5, 1.62 and 1.74 and land one
  // second later. With the piggy bank those times are the coins', and each star follows its coin
  // by 2 seconds.
  for (int i = 0; i < stars; ++i) {
    engine::Scheduler::After(kFirstStar + kStarSpacing * i, [this] { AnimatedStar(); }, this);
  }
  TrackStarsEarnedEvent(stars, "end_level");
  Prefs::SetInt(kGameWon, 1);
  engine::Scheduler::After(kInterstitialDelay, [] { GameMenuManager::ShowInterstitial({}); }, this);
  if (level == 5) {
    GameMenuManager::menuHooks.askNotifications();
  }
  // The reference is read when the timer fires, and Make does not set it, so whoever opens the
  // screen has 0.2 s after Start to assign it. Left empty, nothing is hidden.
  engine::Scheduler::After(kHideMenuDelay, [this] {
    if (gameMenu) gameMenu->SetActive(false);
  }, this);

  const auto show = [](engine::Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
  };
  if (!ABTestManager::RRenConfigs.RRen) {
    show(paint, false);
    show(RVPaint, false);
    show(RVStar, true);
  } else {
    show(paint, true);
    if (maxRooms) {
      show(paint, false);
      show(RVPaint, false);
      show(RVStar, true);
    }
    // Must follow the maxRooms block, because it brings back the row that block hides: at the
    // league's end there is a crown to earn even with all rooms unlocked.
    if (inLeague && endLeague) {
      show(paint, true);
      show(RVPaint, true);
      show(RVStar, false);
    }
  }
  // Loops over a copy of the list, so a hook may add or remove hooks while it runs; such a change
  // counts from the next screen. Running last, hooks find the rows' visibility already settled.
  for (auto& [name, hook] : std::vector(Hooks())) {
    if (hook) hook(*this);
  }
}

void LevelPass::AnimatedStar() {
  if (PiggyBankRule()) {
    CreateCoinPart();
    // The targets are read after the wait, not before it, so a star whose coin is still flying
    // follows targetPos if the video moves it meanwhile.
    engine::Scheduler::After(kPiggyWait, [this] {
      CreatePart(starPart.Get(), targetPos.Get());
    }, this);
    return;
  }
  CreatePart(starPart.Get(), targetPos.Get());
}

// One star from `from` to `to` in 1 s, shrinking to 0.8; a pulse and the star sound on landing.
void LevelPass::CreatePart(GameObject* from, GameObject* to) {
  // `from` gives only the starting place; the object that flies is always a copy of starPart.
  if (!starPart || !from || !to) return;
  engine::Transform* parent = starPart->transform().parent();
  GameObject* copy = engine::Objects::Clone(starPart.Get(), parent ? parent->gameObject() : nullptr);
  copy->transform().SetAsLastSibling();
  // World positions are used because the start and the target can hang under different parents,
  // such as the card and the leaderboard.
  copy->transform().SetPosition(from->transform().position());
  copy->SetActive(true);
  engine::Ref<GameObject> flying = copy;
  engine::Tweens::Move(copy->transform(), to->transform().position(), kFlightTime)
      ->SetEase(engine::Ease::InBack)
      ->SetLink(copy)
      ->OnComplete([flying] {
        if (flying) engine::Objects::Destroy(flying.Get());
      });
  engine::Tweens::Scale(copy->transform(), 0.8f, 0.5f)->SetLink(copy);
  ++starsFlown;
  engine::Scheduler::After(kFlightTime, [] {
    Pulse();
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLeaderboardStarEvent();
  }, this);
}

void LevelPass::CreateCoinPart() {
  if (!coinPart || !coinTargetPos) return;
  engine::Transform* parent = coinPart->transform().parent();
  GameObject* copy = engine::Objects::Clone(coinPart.Get(), parent ? parent->gameObject() : nullptr);
  copy->transform().SetAsLastSibling();
  copy->transform().SetPosition(coinPart->transform().position());
  copy->SetActive(true);
  // Worked out after the copy is placed, since the point is 400 units along x in the copy's own
  // space. Path then takes two control points followed by the end point.
  const engine::Vector3 control1 = copy->transform().TransformPoint({400, 0, 0});
  // The arc dips under the bank, clear of the lines above the stars.
  const engine::Vector3 control2 = coinTargetPos->transform().TransformPoint({0, -200, 0});
  engine::Ref<GameObject> flying = copy;
  engine::Tweens::Path(copy->transform(), {control1, control2, coinTargetPos->transform().position()}, kFlightTime,
                       engine::PathType::CubicBezier)
      ->SetEase(engine::Ease::InBack)
      ->SetLink(copy)
      ->OnComplete([flying] {
        // The bank rule is asked again on landing, and the credit is skipped when no feature has
        // set piggyCoinLanded. The copy is removed either way.
        if (PiggyBankRule() && piggyCoinLanded) piggyCoinLanded(ABTestManager::PiggyBankConfig.CoinsForOneStar);
        if (flying) engine::Objects::Destroy(flying.Get());
      });
  engine::Tweens::Scale(copy->transform(), 0.5f, 0.5f)->SetLink(copy);
  ++coinsFlown;
  engine::Scheduler::After(kFlightTime, [] {
    Pulse();
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayCoinEventLegacy();
  }, this);
}

void LevelPass::ShowRVLeader(GameObject* /*button*/) {
  if (doubled) return;
  GameMenuManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &LevelPass::DidWatchRV), kVideoPlacement,
                                     nullptr);
}

void LevelPass::DidWatchRV(bool success) {
  // The video doubles once; a second answer (or a second press that got through) is ignored.
  if (!success || doubled) return;
  doubled = true;
  if (ABTestManager::RRenConfigs.RRen) {
    bool inLeague = false, maxRooms = false, endLeague = false;
    RRenData* rooms = DataManager::Get<RRenData>();
    RoomsRule(inLeague, maxRooms, endLeague);
    bool bonus = false;
    // In the league the video pays one crown, and only at the league's end. Outside it, it pays
    // the level's paint a second time unless all rooms are unlocked: with a multiplier of 3 the
    // row shows "6" while AddPaint receives 3, the added half.
    if (inLeague) {
      if (endLeague && rooms) {
        if (PaintText) PaintText->SetText("2");
        rooms->AddCrowns(1);
        bonus = true;
      }
    } else if (!maxRooms && rooms) {
      const int multiplier = ABTestManager::RRenConfigs.PaintMultiplier;
      Prefs::SetInt(k2xPaints, 1);
      if (PaintText) PaintText->SetText(std::to_string(2 * multiplier));
      rooms->AddPaint(multiplier, false);
      bonus = true;
    }
    if (bonus && paintPart && PaintText) {
      paintPart->SetActive(true);
      engine::Tweens::Move(paintPart->transform(), PaintText->transform().position(), kFlightTime)
          ->SetDelay(1.0f)
          ->SetEase(engine::Ease::InBack)
          ->SetLink(paintPart.Get());
      // The flight has a 1 s delay and takes 1 s, so it lands at 2.0; removing the object at 2.1
      // lets it arrive first.
      engine::Objects::Destroy(paintPart.Get(), 2.1);
    }
  }
  GiveRVStarts();
}

// Plays two sets of flights. With 3 stars, three leave the video button at 0, 0.05 and 0.1 s for
// the star icon and land by 1.1 s, before the first onward flight or coin leaves at 1.5 s. The
// economy receives the doubled total, 6, while the tracking event and piggyCredited receive the 3
// added.
void LevelPass::GiveRVStarts() {
  if (RVButtonParent) RVButtonParent->SetActive(false);
  const LevelGoal* goal = LevelGoal::Instance();
  // Without a goal, as on some drawing levels, the number on the counter is what gets doubled. It
  // has to be read before the counter starts to climb.
  const int stars = goal ? std::max(goal->starsNumber, 1) : shownStars_;
  for (int i = 0; i < stars; ++i) {
    engine::Scheduler::After(kFirstStar + kStarSpacing * i, [this] { AnimatedStar(); }, this);
    engine::Scheduler::After(0.05 * i, [this] {
      CreatePart(RVButtonParent.Get(), starPart.Get());
    }, this);
  }
  if (EconomyManager* economy = EconomyManager::Instance()) {
    economy->SetStars(2 * stars, 0, PlacementType::Leaderboard, "RV");
  }
  TrackStarsEarnedEvent(stars, "multiplier");
  if (piggyCredited) piggyCredited(stars);
  if (leaderboard) leaderboard->InitLeaderDataX2();
  const int from = stars;
  // The counter waits for the first star from the button to land, then climbs for a second. The
  // cast drops fractions, so 3 to 6 shows 3, 4, 5 and reaches 6 only at the end.
  engine::Scheduler::After(1.0, [this, from] {
    engine::Tweens::Float(static_cast<float>(from), static_cast<float>(2 * from), 1.0f, [this](float v) {
      ShowStars(static_cast<int>(v));
    })->SetLink(gameObject());
  }, this);
  // The flights scheduled above look up targetPos when they launch, so this move already applies
  // to them and they land on the player's row.
  if (targetPos && leaderPlayerSlot) targetPos->transform().SetPosition(leaderPlayerSlot->transform().position());
}

void LevelPass::TrackStarsEarnedEvent(int NumberStars, const std::string& Source) {
  Nimbrel::Properties properties;
  properties["nb_stars"] = NumberStars;
  properties["source"] = Source;
  // Reports the level after the one just cleared, the same sum PiggyBankRule uses.
  properties["current_level"] = ClearedLevel() + 1;
  Nimbrel::TrackCustomEvent("stars_earned", properties);
}

void LevelPass::GoToSaga() {
  if (GameMenuManager* menu = GameMenuManager::Instance()) menu->ReplaceScene(LevelScene::kMenuScene);
}
