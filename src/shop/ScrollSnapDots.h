#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class PagedScrollView;
}  // namespace engine

// The page dots under a snapping scroll view: one dot per page, cloned from the template beside
// it once the pages are known; the current page's dot is opaque, the others faint. A view with
// no page loses its dots' row.
class ScrollSnapDots : public engine::Component {
 public:
  static constexpr double kBuildDelay = 0.1;
  static constexpr float kFade = 0.1f;
  static constexpr float kCurrentAlpha = 1.0f;
  static constexpr float kOtherAlpha = 0.2f;

  engine::Ref<engine::PagedScrollView> scrollSnap;
  engine::Ref<engine::GameObject> DotPref;
  std::vector<engine::Ref<engine::GameObject>> dots;
  int currentPage = -1;

 protected:
  void Start() override;
  void Update() override;

 private:
  void BuildDots();
};
