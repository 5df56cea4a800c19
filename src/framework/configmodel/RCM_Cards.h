#pragma once

#include <cstdint>
#include <string>

#include "framework/configmodel/ConfigModelClass.h"
#include "framework/configmodel/IConfigModel.h"
#include "framework/configmodel/RCM_Albums.h"
#include "framework/configmodel/RCM_Events.h"

// A row of the Cards sheet. The references point into the loaded model and stay valid until
// the next load empties it.
class RCM_Cards : public IConfigModel {
 public:
  static constexpr const char* kFullName = "Quorlan.Data.Remote.Config.Model.RCM_Cards";
  static const ConfigModelClass& Class();

  const std::string& Id() const override { return id; }
  const RCM_Events* EventNum() const { return eventNum; }
  const RCM_Albums* SetNum() const { return setNum; }
  const std::string& Name() const { return name; }
  const std::string& Image() const { return image; }
  int32_t Stars() const { return stars; }
  bool Epic() const { return epic; }

 protected:
  std::string id;
  const RCM_Events* eventNum = nullptr;
  const RCM_Albums* setNum = nullptr;
  std::string name;
  std::string image;
  int32_t stars = 0;
  bool epic = false;
};
