#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/present/anim/Material.h"

// Gives the first particle renderer of its object (or children) one of the materials at random.
class ParticleSysMatRandomizer : public engine::Component {
 public:
  std::vector<engine::Material> AvatarDeathMats;

 protected:
  void Start() override;
};
