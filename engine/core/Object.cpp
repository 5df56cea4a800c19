/*
 * Ties each object to a table slot from construction until Unregister, keeping the shared version
 * and destruction counts in step.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectTable.h"

namespace engine {

Object::Object(std::string&& name) : name_(std::move(name)) { Register(); }

Object::Object(const std::string* shared) : shownName_(shared) { Register(); }

Object::Object(const Object& other, int) : Object(std::string(other.name())) {}

void Object::Register() {
  ++graphVersion_;
  ObjectTable::Id id = ObjectTable::Add(this);
  refIndex_ = id.index;
  refGeneration_ = id.generation;
}

Object::~Object() { Unregister(); }

void Object::Unregister() {
  // The destructor may follow an earlier call; stopping here keeps the counts and the slot from
  // being handled twice.
  if (destroyed_) return;
  destroyed_ = true;
  ++graphVersion_;
  ++destroyedCount_;
  orphanSteps_ += steps_;
  orphanCalls_ += calls_;
  steps_ = calls_ = 0;
  ObjectTable::Remove(refIndex_, refGeneration_);
}

}  // namespace engine
