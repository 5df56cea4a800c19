#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/configmodel/ConfigModelField.h"
#include "framework/configmodel/ConfigModelTable.h"

// A model class as the processor uses it: its names, how to make an object and a table of
// them, and its fields in declaration order (`id` first).
struct ConfigModelClass {
  std::string name;      // "RCM_Cards"
  std::string fullName;  // "Quorlan.Data.Remote.Config.Model.RCM_Cards"
  std::unique_ptr<IConfigModel> (*makeObject)() = nullptr;
  std::unique_ptr<ConfigModelTable> (*makeTable)() = nullptr;
  std::vector<ConfigModelField> fields;

  template <class T>
  static ConfigModelClass Of(std::vector<ConfigModelField> fields) {
    ConfigModelClass c;
    c.fullName = T::kFullName;
    c.name = c.fullName.substr(c.fullName.rfind('.') + 1);
    c.makeObject = [] { return std::unique_ptr<IConfigModel>(std::make_unique<T>()); };
    c.makeTable = [] { return std::unique_ptr<ConfigModelTable>(std::make_unique<ConfigModelTableOf<T>>()); };
    c.fields = std::move(fields);
    return c;
  }
};
