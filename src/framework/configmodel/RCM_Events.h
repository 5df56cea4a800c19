/*
 * Holds one event row, an id and a name, for reading; Class() describes both members by name, and
 * card rows point at rows of this type.
 */
#pragma once

#include <string>

#include "framework/configmodel/ConfigModelClass.h"
#include "framework/configmodel/IConfigModel.h"

// A row of the Events sheet.
class RCM_Events : public IConfigModel {
 public:
  static constexpr const char* kFullName = "Quorlan.Data.Remote.Config.Model.RCM_Events";
  static const ConfigModelClass& Class();

  const std::string& Id() const override { return id; }
  const std::string& Name() const { return name; }

 protected:
  std::string id;
  std::string name;
};
