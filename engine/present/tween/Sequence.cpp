/*
 * Plays tweens and callbacks laid out on one timeline as a single tween. The building calls are
 * refused once the sequence has started or died. In play, the base class hands each step to
 * Advance, which turns loop and fraction into timeline seconds through TimeAt and has Seek move
 * the items in between. position_ carries the point reached over to the next step.
 */
#include "engine/present/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() { SetDefaultEase(Ease::Linear); }

SequenceHandle Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::CanChange() const {
  if (started_ || !active_) {
    Log::Warning("A sequence cannot change once it has started or died");
    return false;
  }
  return true;
}

bool Sequence::CanTake(const TweenHandle& tween) const {
  if (!CanChange()) return false;
  if (!tween) {
    Log::Warning("Sequence: no tween to add");
    return false;
  }
  if (tween.get() == this || tween->parent_ || !tween->active_ || tween->started_) {
    Log::Warning("Sequence: a tween joins one sequence only, before it starts");
    return false;
  }
  return true;
}

// The loop count is settled before Span is taken, as it decides the item's length. With parent_
// set, SetDurationFromSpeed does nothing, so it cannot move the end worked out here.
Sequence::Item Sequence::Adopt(float atTime, TweenHandle tween) {
  if (tween->loops_ < 0) {
    Log::Warning("An endless tween runs once inside a sequence");
    tween->loops_ = 1;
  }
  if (tween->speedBased_) Log::Warning("Inside a sequence a speed-based tween takes its speed as its duration");
  tween->parent_ = this;
  ++ended_;  // it leaves the manager's own list
  tween->playing_ = true;
  float end = atTime + static_cast<float>(tween->Span());
  duration_ = std::max(duration_, end);
  lastStart_ = atTime;
  return Item{atTime, end, std::move(tween), {}};
}

// upper_bound puts an item behind those with the same start, so ties stay in order of arrival.
void Sequence::Place(Item item) {
  auto at =
      std::upper_bound(items_.begin(), items_.end(), item.start, [](float t, const Item& i) { return t < i.start; });
  items_.insert(at, std::move(item));
}

void Sequence::Shift(float seconds) {
  for (Item& item : items_) {
    item.start += seconds;
    item.end += seconds;
  }
  duration_ += seconds;
}

SequenceHandle Sequence::Append(TweenHandle tween) {
  if (CanTake(tween)) Place(Adopt(duration_, std::move(tween)));
  return Self();
}

SequenceHandle Sequence::Join(TweenHandle tween) {
  if (CanTake(tween)) Place(Adopt(lastStart_, std::move(tween)));
  return Self();
}

SequenceHandle Sequence::Insert(float atTime, TweenHandle tween) {
  if (CanTake(tween)) Place(Adopt(std::max(0.f, atTime), std::move(tween)));
  return Self();
}

SequenceHandle Sequence::Prepend(TweenHandle tween) {
  if (!CanTake(tween)) return Self();
  float before = duration_;
  Item item = Adopt(0, std::move(tween));
  // Adopt may have stretched duration_, so the old length is restored before Shift adds the new
  // one: 3 s put before a 2 s timeline give 5. The item is inserted after the shift and so stays
  // at 0.
  duration_ = before;
  Shift(item.end);
  items_.insert(items_.begin(), std::move(item));
  return Self();
}

SequenceHandle Sequence::AppendInterval(float seconds) {
  if (!CanChange()) return Self();
  // A Join after this starts together with the gap, an Append after it.
  lastStart_ = duration_;
  duration_ += std::max(0.f, seconds);
  return Self();
}

SequenceHandle Sequence::PrependInterval(float seconds) {
  if (CanChange()) Shift(std::max(0.f, seconds));
  return Self();
}

SequenceHandle Sequence::AppendCallback(TweenCallback fn) { return InsertCallback(duration_, std::move(fn)); }

SequenceHandle Sequence::InsertCallback(float atTime, TweenCallback fn) {
  if (!CanChange() || !fn) return Self();
  atTime = std::max(0.f, atTime);
  Place(Item{atTime, atTime, nullptr, std::move(fn)});
  duration_ = std::max(duration_, atTime);
  lastStart_ = atTime;
  return Self();
}

float Sequence::TimeAt(int loop, float fraction) const { return EasedAt(loop, fraction) * duration_; }

bool Sequence::Seek(float from, float to, bool fireCallbacks) {
  // Forward the items are visited first to last, backward last to first, so that of two
  // tweens on one value the one later in time has the last word going forward and the
  // earlier one going back.
  const bool forward = to >= from;
  const size_t count = items_.size();
  for (size_t k = 0; k < count; ++k) {
    Item& item = items_[forward ? k : count - 1 - k];
    if (item.tween) {
      Tween& t = *item.tween;
      // Both ends count as touched, and the clamp stops at the item's length: a step from 0.9 to
      // 1.3 sends an item lying at 0 to 1 exactly to its end.
      bool touched = forward ? (item.start <= to && item.end >= from) : (item.start <= from && item.end >= to);
      if (t.active_ && touched)
        t.Goto(std::clamp(static_cast<double>(to) - item.start, 0.0, static_cast<double>(item.end - item.start)));
    } else if (fireCallbacks) {
      // The time left is excluded and the time reached included, so a callback at 2 s fires when a
      // yoyo loop arrives at 2 and not again as it turns back from there.
      bool passed = forward ? (item.start > from && item.start <= to) : (item.start >= to && item.start < from);
      if (passed && !Fire(item.callback)) return false;
    }
    if (!active_) return false;
  }
  return true;
}

// The fraction it came from is unused, as position_ has it in seconds. In a 2 s linear yoyo, going
// from 1.5 s to a quarter of loop 1 seeks 1.5 to 2, then 2 to 1.5.
void Sequence::Advance(int fromLoop, float, int toLoop, float toFraction) {
  float at = position_;
  int loop = std::max(fromLoop, 0);
  // Finish every loop passed in this step, then run into the current one.
  while (loop < toLoop) {
    float end = TimeAt(loop, 1);
    if (!Seek(at, end, true)) return;
    at = end;
    ++loop;
    if (loopType_ != LoopType::Yoyo) {
      Seek(at, 0, false);  // a restart rewinds quietly, then plays from before the start again
      if (!active_) return;
      at = -1;
    }
  }
  float target = TimeAt(toLoop, toFraction);
  // Stored before the last Seek, so that a Rewind set off by a callback starts from the new point
  // and its -1 is not overwritten.
  position_ = target;
  Seek(at, target, true);
}

void Sequence::Rewind() {
  if (position_ > 0) Seek(position_, 0, false);
  position_ = -1;
}

void Sequence::OnKilled() {
  for (Item& item : items_) {
    if (item.tween && item.tween->active_) item.tween->Die();
  }
}

int Sequence::KillMatching(const void* key, bool complete) {
  if (!active_) return 0;
  if (Matches(key)) {
    Kill(complete);
    return 1;
  }
  int killed = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].tween) killed += items_[i].tween->KillMatching(key, complete);
  }
  return killed;
}

bool Sequence::Involves(const void* key) const {
  if (!active_) return false;
  if (Matches(key)) return true;
  return std::ranges::any_of(items_, [key](const Item& i) { return i.tween && i.tween->Involves(key); });
}

// Nested tweens are marked dead without Die, so no onKill runs here; a nested sequence releases
// its own items in turn.
void Sequence::Release() {
  Tween::Release();
  for (Item& item : items_) {
    if (!item.tween) continue;
    item.tween->active_ = item.tween->playing_ = false;
    ++ended_;
    item.tween->Release();
  }
  items_.clear();
}

}  // namespace engine
