/*
 * Keeps the process-wide list of model classes and finds one by exact full name with a linear
 * scan.
 */
#include "framework/configmodel/ConfigModelRegistry.h"

#include "framework/configmodel/RCM_Albums.h"
#include "framework/configmodel/RCM_Cards.h"
#include "framework/configmodel/RCM_Events.h"

namespace {
std::vector<const ConfigModelClass*>& Classes() {
  static std::vector<const ConfigModelClass*> classes = {&RCM_Albums::Class(), &RCM_Cards::Class(),
                                                         &RCM_Events::Class()};
  return classes;
}
}  // namespace

const std::vector<const ConfigModelClass*>& ConfigModelRegistry::All() { return Classes(); }

const ConfigModelClass* ConfigModelRegistry::Find(std::string_view fullName) {
  for (const ConfigModelClass* c : Classes()) {
    if (c->fullName == fullName) return c;
  }
  return nullptr;
}

// Null and already registered names are ignored, so an existing entry cannot be replaced. Only the
// pointer is kept: the class object must outlive its use here.
void ConfigModelRegistry::AddForTests(const ConfigModelClass* modelClass) {
  if (modelClass && !Find(modelClass->fullName)) Classes().push_back(modelClass);
}
