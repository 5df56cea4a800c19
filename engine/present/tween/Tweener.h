#pragma once

#include <functional>
#include <utility>

#include "engine/present/tween/Tween.h"
#include "engine/present/tween/TweenMath.h"

namespace engine {

// A tween of one value read through a getter and written through a setter. Plain tweens
// interpolate start -> end; shaped ones (punch, shake, jump, path) compute the value from the
// eased progress themselves.
template <class T>
class Tweener final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Eased progress in, value out. Must give the start at 0 and the end at 1 unless the shape
  // returns somewhere else on purpose (a punch comes back to its start).
  using Shape = std::function<T(const T& start, const T& end, float eased)>;
  // The last word on the ends once the start is known (shortest rotation, building a path);
  // relative tells whether the builder's values were offsets from the start.
  using Adjust = std::function<void(T& start, T& end, bool relative)>;
  // The distance a speed-based tween covers.
  using Measure = std::function<float(const T& start, const T& end)>;

  Tweener(Getter getter, Setter setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {
    SetDuration(duration);
  }

  void SetShape(Shape shape, Adjust adjust = {}, Measure measure = {}) {
    shape_ = std::move(shape);
    adjust_ = std::move(adjust);
    measure_ = std::move(measure);
  }

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Prepare() override {
    start_ = getter_();
    if (from()) {
      T given = fromRelative() ? TweenMath::Add(start_, end_) : end_;
      end_ = start_;
      start_ = given;
    } else if (relative()) {
      end_ = TweenMath::Add(start_, end_);
    }
    if (adjust_) adjust_(start_, end_, relative() || fromRelative());
    first_ = ValueAt(0);
    last_ = ValueAt(1);
    if (speedBased()) SetDurationFromSpeed(measure_ ? measure_(start_, end_) : TweenMath::Distance(start_, end_));
  }

  void Advance(int, float, int toLoop, float toFraction) override { Apply(toLoop, EasedAt(toLoop, toFraction)); }
  void Rewind() override { Apply(0, EasedAt(0, 0)); }

  void Release() override {
    Tween::Release();
    getter_ = nullptr;
    setter_ = nullptr;
    shape_ = nullptr;
    adjust_ = nullptr;
    measure_ = nullptr;
  }

 private:
  T ValueAt(float eased) const { return shape_ ? shape_(start_, end_, eased) : TweenMath::Lerp(start_, end_, eased); }

  void Apply(int loop, float eased) {
    T value = ValueAt(eased);
    if (incremental() && loop > 0) value = TweenMath::Shift(value, first_, last_, loop);
    if (setter_) setter_(value);
  }

  Getter getter_;
  Setter setter_;
  Shape shape_;
  Adjust adjust_;
  Measure measure_;
  T start_{};
  T end_;
  T first_{};
  T last_{};
};

}  // namespace engine
