#pragma once

#include <string>

// Every model class: one row of a configuration sheet, keyed by its id.
class IConfigModel {
 public:
  virtual ~IConfigModel() = default;
  virtual const std::string& Id() const = 0;
};
