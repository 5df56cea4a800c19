#pragma once

#include <memory>
#include <vector>

#include "engine/present/tween/Tween.h"

namespace engine {

class Sequence;
using SequenceHandle = std::shared_ptr<Sequence>;

// Tweens and callbacks laid out on one timeline, played as one tween (delay, loops, yoyo and
// callbacks of its own). A tween joins with its own delay and loops counted in its length; its
// values are read when the timeline first reaches it. Build the sequence before it starts.
// Made by Tweens::NewSequence(); runs linear unless given an ease.
class Sequence final : public Tween {
 public:
  Sequence();

  // At the end of the timeline.
  SequenceHandle Append(TweenHandle tween);
  // At the start of the item added last.
  SequenceHandle Join(TweenHandle tween);
  SequenceHandle Insert(float atTime, TweenHandle tween);
  // At the start, moving everything else later.
  SequenceHandle Prepend(TweenHandle tween);
  SequenceHandle AppendInterval(float seconds);
  SequenceHandle PrependInterval(float seconds);
  SequenceHandle AppendCallback(TweenCallback fn);
  // Runs when the timeline passes atTime, in either direction (once per pass).
  SequenceHandle InsertCallback(float atTime, TweenCallback fn);

  int itemCount() const { return static_cast<int>(items_.size()); }

 protected:
  void Advance(int fromLoop, float fromFraction, int toLoop, float toFraction) override;
  void Rewind() override;
  void Release() override;
  void OnKilled() override;
  int KillMatching(const void* key, bool complete) override;
  bool Involves(const void* key) const override;

 private:
  struct Item {
    float start = 0;
    float end = 0;
    TweenHandle tween;
    TweenCallback callback;
  };

  SequenceHandle Self();
  bool CanChange() const;
  bool CanTake(const TweenHandle& tween) const;
  // Takes the tween into the timeline at atTime (not yet placed).
  Item Adopt(float atTime, TweenHandle tween);
  void Place(Item item);
  void Shift(float seconds);
  // Moves the timeline from one time to another, updating the items it passes in time order.
  bool Seek(float from, float to, bool fireCallbacks);
  float TimeAt(int loop, float fraction) const;

  std::vector<Item> items_;  // sorted by start
  float lastStart_ = 0;
  float position_ = -1;  // -1: before the start
};

}  // namespace engine
