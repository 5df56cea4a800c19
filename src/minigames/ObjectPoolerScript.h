#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/SingletonMB.h"

namespace engine {
class GameObject;
}

// Copies of scene templates kept hidden under the pooler, handed out by tag. Set the pools on an
// inactive object: the copies are made when it wakes.
class ObjectPoolerScript : public SingletonMB<ObjectPoolerScript> {
 public:
  struct Pool {
    std::string tag;
    engine::GameObject* prefab = nullptr;
    int size = 0;
    bool CanGrow = true;
  };

  std::vector<Pool> pools;
  std::map<std::string, std::deque<engine::GameObject*>, std::less<>> poolDictionary;

  // The oldest object of the tag, shown; a new copy instead when every one is in use and the pool
  // may grow. None (with a warning) for an unknown tag.
  engine::GameObject* SpawnFromPool(const std::string& tag);
  void HideAllPoolObjects(const std::string& tag);

 protected:
  void Awake() override;

 private:
  const Pool* PoolOf(const std::string& tag) const;
  engine::GameObject* Copy(const Pool& pool);
};
