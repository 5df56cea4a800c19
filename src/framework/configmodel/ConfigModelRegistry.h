#pragma once

#include <string_view>
#include <vector>

#include "framework/configmodel/ConfigModelClass.h"

// The closed list of model classes of this build. A new sheet class is one entry here.
class ConfigModelRegistry {
 public:
  static const std::vector<const ConfigModelClass*>& All();
  // The class of that full name ("Quorlan.Data.Remote.Config.Model.RCM_Cards"), or null.
  static const ConfigModelClass* Find(std::string_view fullName);
  // Adds a class for this run (tests' own sheet kinds); the built-in ones stay.
  static void AddForTests(const ConfigModelClass* modelClass);
};
