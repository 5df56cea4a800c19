#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

// A node of the scene graph: a name, tag, layer, active flag, transform and components.
class GameObject final : public Object {
 public:
  // Creates an object in the scene being built (or the active scene), under parent if given.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& tag() const { return tag_ ? *tag_ : UntaggedTag(); }
  void SetTag(std::string tag) { tag_ = &SharedTag(std::move(tag)); }
  bool CompareTag(std::string_view tag) const { return tag_ ? *tag_ == tag : tag == kUntagged; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  int scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  // Kept up to date by the world whenever this object or one above it is switched or moved.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const ComponentList& components() const { return components_; }
  // As GetComponents / GetComponentsInChildren, added to the end of out (no list of their own).
  template <class T>
  void AppendComponents(std::vector<T*>& out) const;
  template <class T>
  void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

 private:
  friend class World;
  explicit GameObject(std::string&& name);
  // A name is searched for from above: the parent's part of the graph changes, not this one's.
  // The components keep the name they have shown since they were attached: the first of them
  // takes the old one, any others a copy.
  void Renamed(std::string& previous) override {
    const std::string* kept = nullptr;
    for (const auto& c : components_) {
      if (c->shownName_ != &name_) continue;
      if (kept) {
        c->name_ = *kept;
      } else {
        c->name_ = std::move(previous);
      }
      c->shownName_ = kept = &c->name_;
    }
    if (transform_.parent_) transform_.parent_->TreeChanged();
  }
  void AttachComponent(std::unique_ptr<Component> component);
  // Tags are few and the same on many objects: each object points at one copy of its tag, kept
  // for the whole run (never freed, so a tag read stays valid while static objects go at exit).
  static constexpr std::string_view kUntagged = "Untagged";
  static const std::string& UntaggedTag();
  static const std::string& SharedTag(std::string tag);

  // The small fields come first: they fill the room Object leaves at its end.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  int layer_ = 0;
  Transform transform_{this};
  ComponentList components_;
  const std::string* tag_ = nullptr;  // null: untagged
  int scene_ = 0;
  // Place in the world's object list, which is in creation order (closing its holes keeps the
  // order), so live objects compare by it in creation order too.
  uint32_t slot_ = 0;
};

namespace component_detail {

template <class U>
bool IsA(Component* c) {
  return dynamic_cast<U*>(c) != nullptr;
}

// U is a component type reached from Component by a plain (non-virtual) derivation.
template <class U>
concept ComponentKind = requires(Component* c) { static_cast<U*>(c); };

// The type number U is looked up by (0 for a type that is not a component kind, which goes by a
// cast). A search that tests many components takes it once: each take tests a first-use guard.
template <class U>
uint32_t KindNumber() {
  if constexpr (ComponentKind<U>) {
    return ComponentType::IdOf<std::remove_cv_t<U>>();
  } else {
    return 0;
  }
}

// c as a U, or null: by type number (kind, from KindNumber<U>) for component kinds, else by a cast.
template <class U>
U* As(Component* c, uint32_t kind) {
  if constexpr (ComponentKind<U>) {
    if (const ComponentType* type = c->componentType()) {
      return type->Is(kind, c, &IsA<U>) ? static_cast<U*>(c) : nullptr;
    }
  }
  return dynamic_cast<U*>(c);
}

template <class U>
U* As(Component* c) {
  return As<U>(c, KindNumber<U>());
}

// The per-frame hooks T overrides: a hook's member pointer names the class that declares it last.
// A type that cannot be told (final, or a hook it makes private or overloads) gets every hook.
template <class T>
struct HookProbe : T {
  template <class P = HookProbe>
  static constexpr uint8_t Hooks() {
    uint8_t hooks = 0;
    if constexpr (requires { &P::Update; }) {
      if (!std::is_same_v<decltype(&P::Update), void (Component::*)()>) hooks |= Component::kUpdateHook;
    } else {
      hooks |= Component::kUpdateHook;
    }
    if constexpr (requires { &P::LateUpdate; }) {
      if (!std::is_same_v<decltype(&P::LateUpdate), void (Component::*)()>) hooks |= Component::kLateUpdateHook;
    } else {
      hooks |= Component::kLateUpdateHook;
    }
    if constexpr (requires { &P::FixedUpdate; }) {
      if (!std::is_same_v<decltype(&P::FixedUpdate), void (Component::*)()>) hooks |= Component::kFixedUpdateHook;
    } else {
      hooks |= Component::kFixedUpdateHook;
    }
    return hooks;
  }
};

template <class T>
constexpr uint8_t HooksOf() {
  if constexpr (std::is_final_v<T>) {
    return Component::kEveryHook;
  } else {
    return HookProbe<T>::Hooks();
  }
}

}  // namespace component_detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  Component& base = *raw;
  ComponentType::CloneFn cloneFn = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) {
    cloneFn = [](const Component& c) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(c));
    };
  }
  base.type_ = ComponentType::Of<T>(cloneFn);
  base.hooks_ = component_detail::HooksOf<T>();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  uint32_t kind = component_detail::KindNumber<T>();
  for (const auto& c : components_) {
    if (c->destroyed()) continue;
    if (T* t = component_detail::As<T>(c.get(), kind)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  AppendComponents(out);
  return out;
}

template <class T>
void GameObject::AppendComponents(std::vector<T*>& out) const {
  uint32_t kind = component_detail::KindNumber<T>();
  for (const auto& c : components_) {
    if (c->destroyed()) continue;
    if (T* t = component_detail::As<T>(c.get(), kind)) out.push_back(t);
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children()) {
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  AppendComponentsInChildren(out, includeInactive);
  return out;
}

template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  AppendComponents(out);
  for (Transform* child : transform_.children()) child->gameObject()->AppendComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
