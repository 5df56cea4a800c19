#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/present/tween/Tween.h"
#include "engine/present/tween/TweenMath.h"

namespace engine {

// How a tweener reads and writes its value: here through a getter and a setter of any kind.
// A builder that knows its value's home may give a plainer access of the same shape (Get, Set,
// Release), which costs no std::function to build or to call on every step.
template <class T>
struct FunctionAccess {
  std::function<T()> getter;
  std::function<void(T)> setter;

  T Get() const { return getter(); }
  void Set(T value) const {
    if (setter) setter(value);
  }
  void Release() {
    getter = nullptr;
    setter = nullptr;
  }
};

// A tween of one value read and written through its access. Plain tweens interpolate
// start -> end; shaped ones (punch, shake, jump, path) compute the value from the eased
// progress themselves.
template <class T, class Access = FunctionAccess<T>>
class Tweener final : public Tween {
 public:
  // Eased progress in, value out. Must give the start at 0 and the end at 1 unless the shape
  // returns somewhere else on purpose (a punch comes back to its start).
  using Shape = std::function<T(const T& start, const T& end, float eased)>;
  // The last word on the ends once the start is known (shortest rotation, building a path);
  // relative tells whether the builder's values were offsets from the start.
  using Adjust = std::function<void(T& start, T& end, bool relative)>;
  // The distance a speed-based tween covers.
  using Measure = std::function<float(const T& start, const T& end)>;

  Tweener(Access access, T end, float duration) : access_(std::move(access)), end_(std::move(end)) {
    SetDuration(duration);
  }

  void SetShape(Shape shape, Adjust adjust = {}, Measure measure = {}) {
    if (!shaping_) shaping_ = std::make_unique<Shaping>();
    shaping_->shape = std::move(shape);
    shaping_->adjust = std::move(adjust);
    shaping_->measure = std::move(measure);
  }

  // SetTarget without the handle it returns, for the builders (they hold one already).
  using Tween::Target;

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Prepare() override {
    start_ = access_.Get();
    if (from()) {
      T given = fromRelative() ? TweenMath::Add(start_, end_) : end_;
      end_ = start_;
      start_ = given;
    } else if (relative()) {
      end_ = TweenMath::Add(start_, end_);
    }
    if (shaping_ && shaping_->adjust) shaping_->adjust(start_, end_, relative() || fromRelative());
    first_ = ValueAt(0);
    last_ = ValueAt(1);
    if (speedBased()) {
      SetDurationFromSpeed(shaping_ && shaping_->measure ? shaping_->measure(start_, end_)
                                                         : TweenMath::Distance(start_, end_));
    }
  }

  void Advance(int, float, int toLoop, float toFraction) override { Apply(toLoop, EasedAt(toLoop, toFraction)); }
  void Rewind() override { Apply(0, EasedAt(0, 0)); }

  void Release() override {
    Tween::Release();
    access_.Release();
    if (!shaping_) return;
    shaping_->shape = nullptr;
    shaping_->adjust = nullptr;
    shaping_->measure = nullptr;
  }

 private:
  T ValueAt(float eased) const {
    if (shaping_ && shaping_->shape) return shaping_->shape(start_, end_, eased);
    return TweenMath::Lerp(start_, end_, eased);
  }

  void Apply(int loop, float eased) {
    T value = ValueAt(eased);
    if (incremental() && loop > 0) value = TweenMath::Shift(value, first_, last_, loop);
    access_.Set(value);
  }

  // Only shaped tweens have one, made by SetShape: the plain ones (nearly all) carry no empty
  // functions.
  struct Shaping {
    Shape shape;
    Adjust adjust;
    Measure measure;
  };

  Access access_;
  std::unique_ptr<Shaping> shaping_;
  T start_{};
  T end_;
  T first_{};
  T last_{};
};

}  // namespace engine
