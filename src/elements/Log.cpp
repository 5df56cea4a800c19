/*
 * Draws a whole log from its main cell and animates its shrinking. SetVisual needs the members and
 * the piece's direction in place, since they fix the segment count and the line the segments lie
 * on. Each HitAnimation then slides the shared parent one cell towards the shredder and uses up
 * the first entry of logsParts. Wiggle can be called on any cell and is passed on to the main,
 * which holds the art and the cool-downs.
 */
#include "elements/Log.h"

#include <algorithm>

#include "board/BoardArt.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/present/tween/Tweens.h"

namespace {
constexpr engine::Color kWood{0.55f, 0.36f, 0.2f, 1};
constexpr engine::Color kTopWood{0.72f, 0.5f, 0.3f, 1};
}  // namespace

Log* Log::mainLog() const { return main ? main->GetComponent<Log>() : nullptr; }

engine::Vector3 Log::Step(PlayerDirection dir) {
  switch (dir) {
    case PlayerDirection::Up: return {0, 0, 1};
    case PlayerDirection::Down: return {0, 0, -1};
    case PlayerDirection::Left: return {-1, 0, 0};
    case PlayerDirection::Right: return {1, 0, 0};
    // Without one of the four directions the step is zero, so segments pile up on the shredder and
    // a hit slides nothing.
    default: return {0, 0, 0};
  }
}

void Log::SetVisual() {
  if (!isMain) return;
  const BallManager* piece = GetComponent<BallManager>();
  PlayerDirection dir = piece ? piece->CurBallDirection : PlayerDirection::Original;
  engine::GameObject* images = engine::GameObject::Create("imagesParent", gameObject());
  engine::GameObject* shredder = engine::GameObject::Create("woodShreder", images);
  BoardArt::Add(shredder, {"shredder_cross", {0.35f, 0.35f, 0.38f, 1}, BoardArt::kPieceOrder + 4, 0.7f});
  engine::GameObject* sliding = engine::GameObject::Create("logsParent", images);
  imagesParent = images;
  woodShreder = shredder;
  logsParent = sliding;
  int children = static_cast<int>(members.size());
  for (int i = 0; i < kSegments; ++i) {
    engine::GameObject* segment = engine::GameObject::Create("LogPart", sliding);
    // The shredder holds the main's own cell, so segment 0 starts one step out.
    segment->transform().SetLocalPosition(Step(dir) * static_cast<float>(i + 1));
    BoardArt::Add(segment, {"log_bar", kWood, BoardArt::kPieceOrder + 3, 0.9f});
    logsParts.emplace_back(segment);
  }
  // A log longer than its art keeps every segment; its cells still work.
  if (children > kSegments) {
    // Returning here skips the trimming below, which would otherwise grow the list with empty
    // references, and leaves the far end in plain wood.
    engine::Log::Error("Max child Log count reached!");
    return;
  }
  for (int i = 0; i < kSegments; ++i) {
    // With 4 members, segments 0 to 3 stay and 4 to 10 are destroyed after a short delay.
    if (i >= children) engine::Objects::Destroy(logsParts[static_cast<size_t>(i)].Get(), 0.1);
  }
  // Cuts the surplus references at once, so that back() below is the far end and hits never pick a
  // segment due to go.
  logsParts.resize(static_cast<size_t>(children));
  // The far end's look; a one-cell log has no segment to give it.
  if (children > 0) {
    if (engine::SpriteRenderer* top = BoardArt::Of(logsParts.back().Get())) top->SetColor(kTopWood);
  }
}

void Log::Update() {
  float dt = engine::Time::deltaTime();
  hitCooldown = std::max(0.f, hitCooldown - dt);
  wiggleCoolDown = std::max(0.f, wiggleCoolDown - dt);
}

void Log::Punch() {
  // Cells other than the main have no art, so both checks fail there and nothing moves.
  if (engine::GameObject* images = imagesParent.Get()) {
    engine::Tweens::PunchPosition(images->transform(), {0.08f, 0, 0}, 1.f, 22, 1)->SetEase(engine::Ease::Linear);
  }
  if (engine::GameObject* shredder = woodShreder.Get()) {
    engine::Tweens::PunchRotation(shredder->transform(), {0, 0, 5}, 1.f, 24, 1)->SetEase(engine::Ease::Linear);
  }
}

void Log::HitAnimation() {
  Punch();
  const BallManager* piece = GetComponent<BallManager>();
  engine::Vector3 step = Step(piece ? piece->CurBallDirection : PlayerDirection::Original);
  if (engine::GameObject* sliding = logsParent.Get()) {
    // The parent moves, not the segments, so their local spots stay as built. For a log pointing
    // right the step is (1, 0, 0) and the parent goes 1 to the left.
    engine::Tweens::MoveLocal(sliding->transform(), sliding->transform().localPosition() - step, 0.5f)
        ->SetEase(engine::Ease::Linear);
  }
  // The segment nearest the shredder goes into it; a log longer than its art may have run out.
  if (logsParts.empty()) return;
  // Copied before the erase, which destroys the list's own reference; the next segment then
  // becomes the front for the next hit.
  engine::Ref<engine::GameObject> first = logsParts.front();
  logsParts.erase(logsParts.begin());
  if (!first) return;
  engine::Tweens::Scale(first->transform(), 0.5f, 0.5f)->SetEase(engine::Ease::Linear);
  // The 0.6 s delay outlasts the 0.5 s shrink, so the segment is still there until the tween ends.
  engine::Objects::Destroy(first.Get(), 0.6);
}

void Log::Wiggle() {
  Log* head = mainLog();
  // The cool-down is read from the main, so calls from several cells of one log within a second
  // give a single shake.
  if (!head || head->wiggleCoolDown > 0) return;
  head->wiggleCoolDown = 1;
  head->Punch();
}
