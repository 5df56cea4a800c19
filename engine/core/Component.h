#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ComponentType.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a scene object. The engine calls its hooks through the object's life:
// Awake when the object is first active, OnEnable/OnDisable as it is switched on and off, Start
// before its first Update, Update and LateUpdate every frame, FixedUpdate every physics step,
// OnDestroy when it goes.
class Component : public Object {
 public:
  // The per-frame hooks a component's type overrides: the engine visits only those.
  enum Hooks : uint8_t { kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4, kEveryHook = 7 };

  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  template <class T>
  T* GetComponent() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // Switches per-frame hooks this type overrides off (the engine stops visiting them) or back on
  // (visited again in attach order, from the pass running now if its place is still ahead):
  // for a component that has work only on some frames. Every hook starts on.
  void SetFrameHooks(uint8_t hooks, bool on);
  // The concrete type (null only for a component the engine was handed without one).
  const ComponentType* componentType() const { return type_; }

  // Steps: they stop when this component is destroyed or its object is deactivated. The name
  // (for StopCoroutine by name) is copied only when there is one.
  Coroutine StartCoroutine(Routine routine, std::string_view name = {});
  void StopCoroutine(Coroutine coroutine);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  // Delayed calls on scaled time: cancelled when this component is destroyed.
  void Invoke(std::string name, double delay, std::function<void()> fn);
  void InvokeRepeating(std::string name, double delay, double rate, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

 protected:
  // Named "Component" until attached (a name shared by all, never copied).
  Component() : Object(&UnattachedName()) {}
  // Used by the copy constructors of derived components when an object is cloned.
  Component(const Component& other)
      : Object(other, 0), enabled_(other.enabled_), hooks_(other.hooks_), type_(other.type_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

 private:
  friend class World;
  friend class GameObject;
  // The world names a component after its object when attaching it, without this hook.
  void Renamed(std::string& /*previous*/) final {}
  static const std::string& UnattachedName();

  // The flags come first: they fill the room Object leaves at its end.
  bool enabled_ = true;
  uint8_t hooks_ = kEveryHook;
  uint8_t hooksOff_ = 0;         // hooks switched off by SetFrameHooks
  bool startCandidate_ = false;  // waits in the world's list of components to look at for Start
  bool awoken_ = false;
  bool started_ = false;
  bool enableApplied_ = false;  // OnEnable ran and OnDisable has not yet
  int32_t typeSlot_ = -1;       // place in the world's list of live components of its type
  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;  // also knows how to copy a component of the type
  uint64_t attachOrder_ = 0;  // place in the frame lists, which are in attach order; Start goes by it too
};

}  // namespace engine

// Component::GetComponent is defined in GameObject.h, which every user of components includes.
