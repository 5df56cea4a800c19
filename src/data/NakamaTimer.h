#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

// The account layer's own timer: delayed and per-frame callbacks on the unscaled clock. A
// callback is known by its target and operation name, so it can be cancelled by them.
class NakamaTimer : public engine::Component {
 public:
  struct Callback {
    const void* target = nullptr;
    std::string operation;
    std::function<void()> fn;
    bool SameAs(const Callback& other) const { return target == other.target && operation == other.operation; }
  };

  void DelayedCallback(float delaySeconds, Callback callback);
  void UpdateCallback(Callback callback);
  void CancelCallback(const Callback& callback);
  int Pending(const void* target, std::string_view operation) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct NakamaDelayedCallback {
    double CallbackTime = 0;
    Callback callback;
    bool Periodic = false;
    int id = 0;
  };
  static double Now();

  std::vector<NakamaDelayedCallback> _callbacks;
  int nextId_ = 0;
};
