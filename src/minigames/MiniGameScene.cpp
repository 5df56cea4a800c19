/*
 * Assembles what stands around a mini-game session, camera, in-level UI and pop-ups, and routes
 * that UI's requests to the session. Listen fills the hook table that GameMenuManager holds
 * statically; its handlers keep no session pointer but look one up at each call, so they do
 * nothing or answer 0 or false while none runs. MakeInLevelUi has to come before MakeGoalStrip and
 * MakeSkipButton, which hang their widgets on the menu it returns. The returned structs hold plain
 * pointers, so they must not be used once the scene's objects are gone.
 */
#include "minigames/MiniGameScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/Camera.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "data/ABTestManager.h"
#include "events/competitive/LeaguesManager.h"
#include "events/pass/QuestsUtils.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"
#include "level/LevelHud.h"
#include "level/LevelPanel.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/dig/DigGameGoal.h"
#include "minigames/dig/DigTemplates.h"
#include "minigames/dig/MiniGameState.h"
#include "minigames/draw/DrawGameState.h"
#include "minigames/draw/DrawGoal.h"
#include "minigames/draw/DrawSkipButton.h"
#include "minigames/draw/DrawTemplates.h"

namespace {

const engine::Color kSkipColor{0.16f, 0.68f, 0.32f, 1};
constexpr float kSkipY = -820;
constexpr float kTutorialButtonY = -200;
constexpr float kFirstLineY = 120, kLineGap = 80, kLineFont = 48;
constexpr float kSlot = 110, kSlotGap = 130, kMark = 56, kMarkAt = 30, kIconInset = 24;
// Slot order, left to right. Red comes before blue here while BallColor numbers blue first, so
// that enum's values are no index into this list.
const std::array<const char*, MiniGameScene::kColors> kGoalSprites = {"GoalRedCircle", "GoalBlueCircle", "GoalGreenCircle",
                                                                     "GoalYellowCircle", "GoalPurpleCircle"};

}  // namespace

void MiniGameScene::Listen() {
  DrawTemplates::Register();
  DigTemplates::Register();
  MiniGameHooks& hooks = GameMenuManager::miniGameHooks;
  // The continue and the pop-up's give-up serve the drawing session only: a digging level has
  // no continue and gives up by itself.
  hooks.addMoviesCoins = [](int stage) {
    if (DrawGameState* state = DrawGameState::Instance()) state->AddMoviesCoins(stage);
  };
  hooks.addMoviesVideo = [](SkipItButton* button) {
    if (DrawGameState* state = DrawGameState::Instance()) state->AddMoviesVideo(button);
  };
  hooks.addMoves = [](int moves) {
    DrawGameState* state = DrawGameState::Instance();
    if (state) state->AddMovies(true, moves);
    return state != nullptr;
  };
  hooks.stopAskingForMovies = [] {
    if (DrawGameState* state = DrawGameState::Instance()) state->StopAskingForMovies();
  };
  hooks.quit = [] {
    if (DrawGameState* state = DrawGameState::Instance()) {
      state->ResetStreaks();
      state->ResetCollectibles();
    }
    if (MiniGameState* state = MiniGameState::Instance()) {
      state->ResetStreaks();
      state->ResetCollectibles();
    }
  };
  // The drawing session is asked first and the digging one only when there is none; with neither
  // the answer is 0.
  hooks.level = [] {
    if (const DrawGameState* state = DrawGameState::Instance()) return state->levelNumber;
    const MiniGameState* dig = MiniGameState::Instance();
    return dig ? dig->levelNumber : 0;
  };
  hooks.changeSkin = [] {
    if (DrawGameState* state = DrawGameState::Instance()) state->ChangeSkin();
    if (MiniGameState* state = MiniGameState::Instance()) state->ChangeSkin();
  };
  hooks.stars = [] {
    if (const DrawGoal* goal = DrawGoal::Instance()) return goal->stars;
    const DigGameGoal* dig = DigGameGoal::Instance();
    return dig ? dig->stars : 0;
  };
  // A star that lands counts in a drawing level only; a digging level counted its stars as they left.
  hooks.starLanded = [] {
    // Without a drawing goal the return also skips both quest reports, so this hook reports
    // nothing for a digging level.
    DrawGoal* goal = DrawGoal::Instance();
    if (!goal) return;
    goal->stars += 1;
    // The star-collected reports.
    if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(3, 1);
    if (ABTestManager::QuestsConfig.WeeklyQuests) QuestsUtils::AddWeeklyQuestValue(8, 1);
  };
}

void MiniGameScene::KeepLevelModes() {
  // The object outlives scene changes, so a later scene finds the first one's instance and must
  // not make another; the lists are loaded once, with the instance.
  if (CreatRandomLevel::Instance()) return;
  engine::GameObject* kept = engine::GameObject::Create("CreatRandomLevel");
  kept->AddComponent<CreatRandomLevel>()->LoadDifficultyLists();
  engine::Objects::DontDestroyOnLoad(kept);
}

void MiniGameScene::MakeCamera(engine::Color background) {
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = background;
}

MiniGameScene::InLevelUi MiniGameScene::MakeInLevelUi() {
  engine::GameObject* menuGo = engine::GameObject::Create("GameMenuManager");
  auto* menu = menuGo->AddComponent<GameMenuManager>();
  // Its own object: with leagues off it switches that off, not the level's menus.
  menu->leagues = engine::GameObject::Create("LeaguesManager", menuGo)->AddComponent<LeaguesManager>();
  return {menu, LevelHud::Build(nullptr, menu, nullptr, nullptr)};
}

MiniGameScene::GoalStrip MiniGameScene::MakeGoalStrip(GameMenuManager* menu, const std::string& name) {
  // The strip becomes a sibling of the old goal row, not its child, so hiding that row leaves the
  // strip visible. A menu without a goal row gets the strip straight on its canvas.
  engine::GameObject* top = menu->Goals ? menu->Goals->transform().parent()->gameObject() : menu->menuCanvas.Get();
  if (menu->Goals) menu->Goals->SetActive(false);
  engine::GameObject* strip = Widget(name, top, 130, -5, 760, 200);
  GoalStrip out;
  for (size_t k = 0; k < kColors; ++k) {
    // The cast comes before the subtraction because k is unsigned: 0 - 2 would wrap to a huge
    // number. The five slots centre on the strip at x = -260, -130, 0, 130 and 260.
    const float x = (static_cast<float>(k) - 2) * kSlotGap;
    engine::GameObject* slot = Widget("Goal" + std::to_string(k + 1), strip, x, 0, kSlot, kSlot);
    out.frames.push_back(slot->AddComponent<engine::Image>());
    Widget("Icon", slot, 0, 0, kSlot - kIconInset, kSlot - kIconInset)->AddComponent<engine::Image>()->SetSprite(kGoalSprites[k]);
    // The done mark and the cross share one spot, offset (30, -30) in the slot, so whoever drives
    // the strip should show at most one of them at a time.
    engine::GameObject* done = Widget("Done", slot, kMarkAt, -kMarkAt, kMark, kMark);
    done->AddComponent<engine::Image>()->SetSprite("DoneCheckDotGreen");
    done->SetActive(false);
    engine::GameObject* pending = Widget("Cross", slot, kMarkAt, -kMarkAt, kMark, kMark);
    pending->AddComponent<engine::Image>()->SetSprite("RedCross");
    pending->SetActive(false);
    out.slot[k] = slot;
    out.done[k] = done;
    out.pending[k] = pending;
  }
  return out;
}

void MiniGameScene::MakeSkipButton(GameMenuManager* menu) {
  // The button's own object stands in for its skip-it variant.
  auto self = std::make_shared<engine::Ref<engine::GameObject>>();
  // The handler must know the button's object, which AddButton returns only after it has taken the
  // handler. Hence the shared holder: captured empty, filled right after the call and read at a
  // press.
  engine::GameObject* go =
      LevelPanel::AddButton(menu->menuCanvas.Get(), GameMenuManager::kSkipLevelButton, "Skip level", kSkipY, [self] {
        engine::GameObject* button = self->Get();
        if (auto* skip = button ? button->GetComponent<DrawSkipButton>() : nullptr) skip->SkipRV(button);
      });
  *self = go;
  go->AddComponent<DrawSkipButton>();
  if (auto* image = go->GetComponent<engine::Image>()) image->SetColor(kSkipColor);
}

engine::GameObject* MiniGameScene::MakeTutorial(MiniGameTutorial* tutorial, const std::string& name,
                                                const std::string& title, std::initializer_list<const char*> lines) {
  engine::GameObject* popUp = LevelPanel::Make(tutorial->gameObject(), name, title);
  float y = kFirstLineY;
  int n = 0;
  // Lines step down by 80 from 120: the first four stand at 120, 40, -40 and -120. A fifth would
  // come to -200, where the button is, so four is the most that fit.
  for (const char* line : lines) {
    LevelPanel::AddLine(popUp, "Line" + std::to_string(++n), line, y, kLineFont);
    y -= kLineGap;
  }
  engine::Ref<MiniGameTutorial> ref = tutorial;
  LevelPanel::AddButton(popUp, GameMenuManager::kTutorialButton, "Got it", kTutorialButtonY, [ref] {
    if (ref) ref->DestryGO();
  });
  popUp->SetActive(false);
  // MiniGameTutorial::Start shows whatever popup points to, so this must be set before the
  // component starts; left null, the pop-up would stay hidden.
  tutorial->popup = popUp;
  return tutorial->gameObject();
}

engine::GameObject* MiniGameScene::Widget(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                                          float h) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  engine::RectTransform::Of(go)->SetSizeDeltaAndAnchoredPosition({w, h}, {x, y});
  return go;
}
