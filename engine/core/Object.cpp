#include "engine/core/Object.h"

#include "engine/core/ObjectTable.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)) {
  ObjectTable::Id id = ObjectTable::Add(this);
  refIndex_ = id.index;
  refGeneration_ = id.generation;
}

Object::Object(const Object& other, int) : Object(other.name_) {}

Object::~Object() { Unregister(); }

void Object::Unregister() {
  if (destroyed_) return;
  destroyed_ = true;
  ObjectTable::Remove(refIndex_, refGeneration_);
}

}  // namespace engine
