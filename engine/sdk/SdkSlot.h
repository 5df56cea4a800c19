#pragma once

#include <memory>
#include <utility>

#include "engine/present/AppSession.h"

namespace engine {

// Holds the SDK stand-in of one kind for the running App. Every run starts with the default
// (`Default`); a test or the program installs its own for the rest of that run.
template <class Interface, class Default>
class SdkSlot {
 public:
  Interface& Get() {
    Refresh();
    return *current_;
  }

  template <class T>
  T* Install(std::unique_ptr<T> sdk) {
    Refresh();
    T* raw = sdk.get();
    current_ = std::move(sdk);
    return raw;
  }

 private:
  void Refresh() {
    if (session_.Begin() || !current_) current_ = std::make_unique<Default>();
  }

  AppSession session_;
  std::unique_ptr<Interface> current_;
};

}  // namespace engine
