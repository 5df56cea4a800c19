#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A row of tab buttons that shows one of its panels (tabs counted from 1).
class TabUI : public engine::Component {
 public:
  static constexpr engine::Color kIdle{0.21568628f, 0.32156864f, 0.39607844f, 1};
  static constexpr engine::Color kChosen{0.25882354f, 0.5411765f, 0.7372549f, 1};

  std::vector<engine::Ref<engine::Image>> buttonsImage;
  std::vector<engine::Ref<engine::Text>> buttonsText;  // not read
  std::vector<engine::Ref<engine::GameObject>> tabs;

  void ActiveTab(int value);
  int activeTab() const { return active_; }

 protected:
  void Start() override { ActiveTab(1); }

 private:
  int active_ = 0;
};
