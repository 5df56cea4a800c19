#pragma once

#include "engine/present/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children stacked top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
