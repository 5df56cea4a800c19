/*
 * Hits the pieces of one colour across the board, draws a staggered line to each, and then has the
 * item itself removed. Initialized fixes the colour that the look, the line template and the later
 * scan go by, so it has to run before Trigger. The trigger routine waits, runs the scan, and
 * derives from the time it returns when to remove the item and when to give back gravity, columns
 * and the in-flight count. That last step runs from a scheduled callback that holds the board and
 * the boosters, not the item.
 */
#include "board/ColorClearItem.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardTurn.h"

#include "board/BallManager.h"
#include "board/BoardTime.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardEffects.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "events/pass/QuestsUtils.h"

void ColorClearItem::BuildLooks() {
  r = LookChild("r");
  g = LookChild("g");
  b = LookChild("b");
  y = LookChild("y");
  p = LookChild("p");
  part_r = LookChild("part_r");
  part_g = LookChild("part_g");
  part_b = LookChild("part_b");
  part_y = LookChild("part_y");
  part_p = LookChild("part_p");
  TutorialHand = LookChild("TutorialHand");
  runningBall = r;
}

engine::Ref<engine::GameObject> ColorClearItem::LookOf(PlayerColor colour) const {
  switch (colour) {
    case PlayerColor::Blue: return b;
    case PlayerColor::Green: return g;
    case PlayerColor::Purple: return p;
    case PlayerColor::Red: return r;
    case PlayerColor::Yellow: return y;
    default: return {};
  }
}

engine::Ref<engine::GameObject> ColorClearItem::ParticleOf(PlayerColor colour) const {
  switch (colour) {
    case PlayerColor::Blue: return part_b;
    case PlayerColor::Green: return part_g;
    case PlayerColor::Purple: return part_p;
    case PlayerColor::Red: return part_r;
    case PlayerColor::Yellow: return part_y;
    default: return {};
  }
}

void ColorClearItem::Initialized(PlayerColor colour) {
  if (FMODAudioManager* audio = Audio()) audio->PlayPowerupEvent();
  GameBoardManager* board = Board();
  // Arranging stays stopped from here until the callback at the end of TriggerRoutine turns it
  // back on.
  if (board && board->GBLayer()) board->GBLayer()->SetStopArrange(true);
  if (ABTestManager::GamePlayConfig.SquareItem) ShowHandOnce("HandTColorBoom");
  ColorType = colour;
  // The item itself never links with coloured pieces.
  if (ballMgr) ballMgr->CurBallColor = PlayerColor::Original;
  const std::string* line = nullptr;
  switch (colour) {
    case PlayerColor::Blue: line = &lineEffect_b; break;
    case PlayerColor::Green: line = &lineEffect_g; break;
    case PlayerColor::Purple: line = &lineEffect_p; break;
    case PlayerColor::Red: line = &lineEffect_r; break;
    case PlayerColor::Yellow: line = &lineEffect_y; break;
    default: break;
  }
  // For a colour without a look, such as Original, runningBall stays on r, no look is switched on
  // and lineEffect keeps the value it had.
  runningBall = r;
  if (engine::Ref<engine::GameObject> look = LookOf(colour)) {
    look->SetActive(true);
    runningBall = look;
  }
  if (line) lineEffect = *line;
  engine::Tweens::ShakeRotation(transform(), 0.3f, {30, 30, 30}, 10, 90, true);
}

void ColorClearItem::Trigger(float delay) {
  if (!BeginTrigger()) return;
  StartCoroutine(TriggerRoutine(delay));
}

engine::Routine ColorClearItem::TriggerRoutine(float delay) {
  co_await engine::WaitForSeconds{ExactSeconds(delay)};
  engine::Tweens::Scale(transform(), 1.f, 0.25f);
  // Ten hits return 0.1 + 10 * 0.015 = 0.25, so t is 0.4. With fixTime it is raised to 1.25, past
  // the hits at 1 s; the item is then removed at 1.26 and gravity released at 1.35.
  float t = ColorBoomTrigger(0, false, ColorType) + 0.15f;
  if (fixTime) t = std::max(t, 1.25f);
  GameBoardManager* board = Board();
  GameBoardBoosters* boosters = Boosters();
  if (board && ballMgr) board->Blast()->DestroyBallMgrAfterDelay(ballMgr.Get(), t + 0.01f);
  if (engine::Ref<engine::GameObject> part = ParticleOf(ColorType)) part->SetActive(true);
  // Bound to the boosters: the item itself is gone by then.
  if (!boosters) co_return;
  bool counted = countedInFlight;
  // The count passes to the callback below, and the flag is cleared so that the item no longer
  // claims it as well.
  countedInFlight = false;
  engine::Ref<GameBoardManager> boardRef = board;
  engine::Ref<GameBoardBoosters> boostersRef = boosters;
  engine::Scheduler::After(ExactSeconds(t + 0.1f), [boardRef, boostersRef, counted] {
    if (boardRef) {
      boardRef->Turn()->ReleaseGravity();
      boardRef->Turn()->ReleaseColumns();
      if (boardRef->GBLayer()) boardRef->GBLayer()->SetStopArrange(false);
    }
    engine::Log::Info("---------------------------------------------minus");
    // A colour clear nobody counted (the pre-game one) leaves the counter alone.
    if (counted && boostersRef) boostersRef->activeColorBooms -= 1;
  }, boosters);
}

float ColorClearItem::ColorBoomTrigger(float /*timerBlast*/, bool /*noballsDestroyed*/, PlayerColor colour) {
  if (FMODAudioManager* audio = Audio()) audio->PlayColorBoom();
  float d = kFirstLine;
  GameBoardManager* board = Board();
  if (!board) return d;
  // Original is "no colour": it would match boxes, walls and the item itself.
  if (colour == PlayerColor::Original) {
    engine::Log::Warning("A colour clear without a colour clears nothing");
    return d;
  }
  GameBoardEffects* effects = Effects();
  for (int x = 0; x < board->GridXSize(); ++x) {
    for (int z = 0; z < board->GridZSize(); ++z) {
      BallManager* piece = board->BallMgrsArr().Read(x, z).Get();
      // Pieces already on their way out are skipped, so two clears that overlap do not both hit
      // the same piece.
      if (!piece || piece->willBeBlast || piece->CurBallColor != colour) continue;
      const ContainerGrid* cell = board->ContainerGrids().at(x, z).Get();
      if (cell && cell->cloud) continue;
      engine::GameObject* line = LineFor(piece, d);
      // Set here because DamageBall does not mark kinds that are hit through their element. Such a
      // piece would otherwise still look free to other target searches during the delay.
      piece->willBeBlast = true;
      d += kLineStagger;
      // Without fixTime the hits follow the lines: the first line starts at 0.1 and its hit lands
      // at 0.115 + 0.25 = 0.365, the next 0.015 later. Each line outlasts its hit by 0.05 s.
      float h = fixTime ? kFixedHit : d + kLooseHit;
      board->Blast()->DamageBall(piece, h, false, 1);
      if (effects) effects->PlayBurstEvent(h);
      if (line) engine::Objects::Destroy(line, h + 0.05);
    }
  }
  // The pop comes at 1 s, together with the fixed hits. The audio manager is looked up again when
  // the callback runs, and may be absent by then.
  engine::Scheduler::After(1.0, [] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayColorBoomPop();
  }, board);
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(35, 1);
  return d;
}

// Builds a line at the item's x and z, at height 1, whose End child starts on the item and moves
// to the target once start seconds have passed. When the template or its End child is missing, a
// plain object takes its place, so the result can be used either way.
engine::GameObject* ColorClearItem::LineFor(BallManager* target, float start) {
  engine::GameObject* line = nullptr;
  if (!lineEffect.empty() && engine::Objects::HasTemplate(lineEffect)) {
    line = engine::Objects::Instantiate(lineEffect, gameObject());
  }
  if (!line) line = engine::GameObject::Create("LineEffect", gameObject());
  engine::Vector3 at = transform().position();
  line->transform().SetPosition({at.x, 1, at.z});
  engine::Transform* end = line->transform().Find("End");
  if (!end) end = &engine::GameObject::Create("End", line)->transform();
  end->SetPosition(at);
  engine::Tweens::Move(*end, target->transform().position(), kLineTime)->SetDelay(start);
  return line;
}
