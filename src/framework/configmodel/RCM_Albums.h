/*
 * Holds one album row for reading: the accessors expose protected members, and Class() describes
 * those members by name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/configmodel/ConfigModelClass.h"
#include "framework/configmodel/IConfigModel.h"

// A row of the Albums sheet.
class RCM_Albums : public IConfigModel {
 public:
  static constexpr const char* kFullName = "Quorlan.Data.Remote.Config.Model.RCM_Albums";
  static const ConfigModelClass& Class();

  // The reference is valid only while this row exists.
  const std::string& Id() const override { return id; }
  const std::string& Name() const { return name; }
  int32_t NumCards() const { return numCards; }

 protected:
  std::string id;
  std::string name;
  int32_t numCards = 0;
};
