#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// A look's named shader values (floats and colours). Also serves as a renderer's property
// block: values one renderer sets for itself over its material.
class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  void SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }
  // 0 when never set.
  float GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
  }
  bool HasFloat(std::string_view name) const { return floats_.contains(name); }

  void SetColor(std::string_view name, Color value) { colors_.insert_or_assign(std::string(name), value); }
  // White when never set.
  Color GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::White() : it->second;
  }
  bool HasColor(std::string_view name) const { return colors_.contains(name); }

  // The main colour, "_Color".
  Color color() const { return GetColor(kMainColor); }
  void SetColor(Color value) { SetColor(kMainColor, value); }

  bool empty() const { return floats_.empty() && colors_.empty(); }
  bool operator==(const Material&) const = default;

  static constexpr std::string_view kMainColor = "_Color";

 private:
  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
