#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace singleton_detail {
// Short type name ("EconomyManager") from the compiler's mangled name.
std::string ShortTypeName(const std::type_info& type);
}

// Base of the game's scene managers: T::Instance() finds the one manager of type T among the
// loaded scene objects and caches it. It never creates one; null when there is none.
// A manager that publishes itself (it declares `static constexpr bool kPublishesItself = true`)
// is found only from its KeepAsInstance() on, even while its object is switched off, and never
// by a search: it refuses a second of its kind and may give its place up before it goes.
// `Base` is the component class the manager extends (a shared base of twin managers).
template <class T, class Base = engine::Component>
class SingletonMB : public Base {
 public:
  using Base::Base;

  static T* Instance() {
    // The kept manager is read without the lock: its handle, like every handle, is read through
    // the object table, which only the main thread uses, so the lock could not guard this read
    // anyway; it guards the search below. Most calls end here (several a frame).
    if (T* cached = instance_.Get()) return cached;
    if constexpr (requires { requires T::kPublishesItself; }) return nullptr;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // Live components are indexed by type: a missing manager costs no more to ask for than a
    // present one, and one created or switched on later is found on the next call.
    T* found = engine::Objects::FindObjectOfType<T>();
    instance_ = found;
    if (found && engine::Objects::CountObjectsOfType<T>(2) >= 2) {
      engine::Log::Warning("Il y a plusieurs managers du meme type sur la scène : " +
                           singleton_detail::ShortTypeName(typeid(T)));
    }
    return found;
  }

  // Shows or hides the object that carries the manager; needs a manager to exist.
  static void SetActive(bool _Active) {
    T* instance = Instance();
    if (!instance) {
      engine::Log::Error("SetActive on a missing " + singleton_detail::ShortTypeName(typeid(T)));
      return;
    }
    instance->gameObject()->SetActive(_Active);
  }

  static bool IsQuitting() { return isQuitting_; }

 protected:
  // True when this one is now the instance; false when another one already is (the caller
  // refuses itself then).
  bool KeepAsInstance() {
    T* self = static_cast<T*>(this);
    if (instance_ && instance_.Get() != self) return false;
    instance_ = self;
    return true;
  }
  // Gives the place up: the next Instance() reads null, or looks again for a searched one.
  void DropAsInstance() {
    if (instance_.Get() == static_cast<T*>(this)) instance_ = nullptr;
  }

  virtual void OnDestroySpecific() {}
  void OnDestroy() override {
    OnDestroySpecific();
    Base::OnDestroy();
  }
  void OnApplicationQuit() override {
    isQuitting_ = true;
    Base::OnApplicationQuit();
  }

 private:
  static inline engine::Ref<T> instance_;
  static inline std::recursive_mutex lock_;
  static inline bool isQuitting_ = false;
};
