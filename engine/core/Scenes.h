#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Scenes are named builder functions (scene content is code). Loading one replaces every
// object that is not kept across scene loads; it completes on a later frame.
class Scenes {
 public:
  using Builder = std::function<void()>;
  struct LoadOperation {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
  };

  static void Register(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  static std::shared_ptr<const LoadOperation> LoadAsync(std::string name, std::function<void()> onLoaded = {});
  // Loads a registered scene built by `build` instead of its registered builder: a scene that
  // is opened with a value (the level to play) gets it bound in here, not left in a static.
  // An empty `build` loads the scene as registered.
  static std::shared_ptr<const LoadOperation> LoadWith(std::string name, Builder build,
                                                       std::function<void()> onLoaded = {});
  static const std::string& ActiveName();
  static int ActiveHandle();
  static bool IsLoading();
  // Called after each load with the new scene's name; returns an id for RemoveLoadedListener.
  static int AddLoadedListener(std::function<void(const std::string&)> listener);
  static void RemoveLoadedListener(int id);

  // Driven by the App.
  static void ProcessPending();
  static void Reset();
};

}  // namespace engine
