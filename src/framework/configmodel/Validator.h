#pragma once

#include <string>

class RemoteConfigModel;

// Messages of the validation hook.
struct ValidationMessages {
  static constexpr const char* Ok = "Data is Valid";
};

// A check of a loaded model that the settings may carry for the editor tooling; the loader
// never calls it.
class Validator {
 public:
  virtual ~Validator() = default;
  // ValidationMessages::Ok for a model that passes, else what is wrong.
  virtual std::string ValidateModel(const RemoteConfigModel& configModel) = 0;
};
