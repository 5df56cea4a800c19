#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/pools/PoolBase.h"

// A stack of spare plain objects: the last one given back is the first taken. The pool owns
// what is parked; Pop hands the instance over to the caller and Push takes it back.
template <class T>
class ObjectPool final : public PoolBase<T> {
 public:
  static std::unique_ptr<ObjectPool> CreatePool() { return std::unique_ptr<ObjectPool>(new ObjectPool()); }

  // Makes allocateCount instances (none for 0 or less) with T's constructor of these arguments.
  template <class... CtorArgs>
  void Allocate(int allocateCount, const CtorArgs&... constructorArgs) {
    for (int i = 0; i < allocateCount; ++i) CreateInstance(constructorArgs...);
  }

  // With nothing parked, first makes one instance from the arguments (ignored otherwise).
  template <class... CtorArgs>
  std::unique_ptr<T> Pop(const CtorArgs&... constructorArgs) {
    if (_objectPool.empty()) CreateInstance(constructorArgs...);
    std::unique_ptr<T> instance = std::move(_objectPool.back());
    _objectPool.pop_back();
    this->RaiseOnInstancePopped(*instance);
    return instance;
  }

  void Push(std::unique_ptr<T> obj) {
    if (!obj) return;
    T& instance = *obj;
    _objectPool.push_back(std::move(obj));
    this->RaiseOnInstancePushed(instance);
  }

  // Drops the parked instances top first; the pool stays usable and empty.
  void DisposePool() override {
    while (!_objectPool.empty()) {
      std::unique_ptr<T> instance = std::move(_objectPool.back());
      _objectPool.pop_back();
      this->RaiseOnInstanceDisposed(*instance);
    }
    this->RaiseOnPoolDisposed();
  }

  int Count() const { return static_cast<int>(_objectPool.size()); }

 private:
  ObjectPool() = default;

  // Parked without a push: OnInstancePushed is not raised.
  template <class... CtorArgs>
  T& CreateInstance(const CtorArgs&... constructorArgs) {
    _objectPool.push_back(std::make_unique<T>(constructorArgs...));
    T& instance = *_objectPool.back();
    this->RaiseOnInstanceCreated(instance);
    return instance;
  }

  std::vector<std::unique_ptr<T>> _objectPool;
};
