#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <utility>

#include "engine/core/ObjectPool.h"

namespace engine {

// Base of everything that lives in the scene graph (objects and components). Each one has a
// slot in the ObjectTable; handles (Ref<T>) go through that slot, so a destroyed object reads
// as null through every handle instead of dangling. They come from the object pool: made and
// destroyed by the thousand, they would each cost the general heap far more.
class Object : public Pooled {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return *shownName_; }
  void SetName(std::string name) {
    ++graphVersion_;
    std::string previous = std::exchange(name_, std::move(name));
    shownName_ = &name_;
    Renamed(previous);
  }
  // Changes whenever an object or component is made, renamed, moved in the scene graph or
  // destroyed: an answer found by name, place or type can be kept while it stays the same.
  // Transform::treeVersion() is the same for one object and what lies under it.
  static uint64_t graphVersion() { return graphVersion_; }

  // Counts objects and components destroyed so far: while it stays, every live handle stays live.
  static uint64_t destroyedCount() { return destroyedCount_; }

  uint32_t refIndex() const { return refIndex_; }
  uint32_t refGeneration() const { return refGeneration_; }
  // True once the object has been destroyed (its handles already read null).
  bool destroyed() const { return destroyed_; }

 protected:
  explicit Object(std::string&& name);
  // Shows shared, a name kept elsewhere for the whole life of this object, until SetName.
  explicit Object(const std::string* shared);
  // Copies the name only; the copy gets its own slot (used when cloning components).
  Object(const Object& other, int /*cloneTag*/);
  // previous: the name shown until now, which this may take.
  virtual void Renamed(std::string& /*previous*/) {}

 private:
  friend class World;
  friend class Transform;
  friend class GameObject;
  friend struct SchedulerTally;
  void Register();
  void Unregister();
  // Takes a copy of the name it shows as its own, where that name is kept by another object.
  void KeepShownName() {
    if (shownName_ == &name_) return;
    name_ = *shownName_;
    shownName_ = &name_;
  }

  static inline uint64_t graphVersion_ = 0;
  static inline uint64_t destroyedCount_ = 0;
  // Steps and delayed calls still to run that belong to a destroyed object, and how many
  // belong to this one; kept by the Scheduler, moved over here when this one is destroyed.
  static inline uint64_t orphanSteps_ = 0;
  static inline uint64_t orphanCalls_ = 0;
  uint32_t steps_ = 0;
  uint32_t calls_ = 0;

  std::string name_;
  // The name read: name_, or one kept by another object (a component shows its object's name
  // without a copy of its own, until that object is renamed: see GameObject::Renamed).
  const std::string* shownName_ = &name_;
  uint32_t refIndex_ = 0;
  uint32_t refGeneration_ = 0;
  bool destroyed_ = false;
  bool dying_ = false;  // destruction has begun (hooks are running)
};

}  // namespace engine
