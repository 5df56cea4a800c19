#pragma once

#include <functional>
#include <utility>

#include "engine/present/Event.h"

template <class T>
class PoolBase;

// One event of a pool: anyone may subscribe and unsubscribe; only the pool raises it.
template <class... Args>
class PoolEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener listener) { return event_.AddListener(std::move(listener)); }
  void RemoveListener(int id) { event_.RemoveListener(id); }
  int listenerCount() const { return event_.listenerCount(); }

 private:
  template <class>
  friend class PoolBase;
  engine::Event<Args...> event_;
};

// Base of both pools: the five events, raised in the order the pools document.
template <class T>
class PoolBase {
 public:
  virtual ~PoolBase() = default;

  // A new instance has been made and parked.
  PoolEvent<T&> OnInstanceCreated;
  // An instance has been taken out.
  PoolEvent<T&> OnInstancePopped;
  // An instance has been given back.
  PoolEvent<T&> OnInstancePushed;
  // An instance has been dropped by DisposePool.
  PoolEvent<T&> OnInstanceDisposed;
  // DisposePool has dropped every parked instance.
  PoolEvent<> OnPoolDisposed;

  virtual void DisposePool() = 0;

 protected:
  PoolBase() = default;
  void RaiseOnInstanceCreated(T& instance) { OnInstanceCreated.event_.Invoke(instance); }
  void RaiseOnInstancePopped(T& instance) { OnInstancePopped.event_.Invoke(instance); }
  void RaiseOnInstancePushed(T& instance) { OnInstancePushed.event_.Invoke(instance); }
  void RaiseOnInstanceDisposed(T& instance) { OnInstanceDisposed.event_.Invoke(instance); }
  void RaiseOnPoolDisposed() { OnPoolDisposed.event_.Invoke(); }
};
