#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Creating, finding and destroying scene objects.
class Objects {
 public:
  // Templates are named builders of an object tree (the program's stand-in for prefab assets).
  using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;
  static void RegisterTemplate(std::string name, TemplateBuilder builder);
  static bool HasTemplate(std::string_view name);
  static GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);
  static GameObject* Instantiate(std::string_view templateName, Vector3 position,
                                 Quaternion rotation = Quaternion::Identity(), GameObject* parent = nullptr);
  static GameObject* Clone(GameObject* original, GameObject* parent = nullptr);
  static GameObject* Clone(GameObject* original, Vector3 position, Quaternion rotation = Quaternion::Identity(),
                           GameObject* parent = nullptr);

  // Destroy at the end of this frame, or after delay seconds of scaled time.
  static void Destroy(Object* target, double delay = 0);
  static void DestroyImmediate(Object* target);
  static void DontDestroyOnLoad(GameObject* object);

  // Components of type T on active objects of the loaded scenes, in creation order.
  template <class T>
  static T* FindObjectOfType();
  template <class T>
  static std::vector<T*> FindObjectsOfType();
  // How many FindObjectsOfType would give, counting no further than limit.
  template <class T>
  static size_t CountObjectsOfType(size_t limit = SIZE_MAX);
  // An active object by name, or by a path "root/child/grandchild".
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  static size_t Count() { return World::Get().ObjectCount(); }
};

template <class T>
T* Objects::FindObjectOfType() {
  Component* found = World::Get().FirstActiveOfKind(ComponentType::IdOf<std::remove_cv_t<T>>(),
                                                    &component_detail::IsA<T>);
  return found ? component_detail::As<T>(found) : nullptr;
}

template <class T>
size_t Objects::CountObjectsOfType(size_t limit) {
  return World::Get().CountActiveOfKind(ComponentType::IdOf<std::remove_cv_t<T>>(), &component_detail::IsA<T>,
                                        limit);
}

template <class T>
std::vector<T*> Objects::FindObjectsOfType() {
  std::vector<T*> out;
  for (Component* c : World::Get().ActiveOfKind(ComponentType::IdOf<std::remove_cv_t<T>>(), &component_detail::IsA<T>)) {
    out.push_back(component_detail::As<T>(c));
  }
  return out;
}

}  // namespace engine
