#pragma once

// A component of a pooled object that is told each time the pool hands the object out.
class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  virtual void onObjectSpawn() = 0;
};
