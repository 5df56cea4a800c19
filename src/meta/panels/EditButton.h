#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RRTask;

// One button of the edit window, standing over a bought task: opens the picker to restyle it.
class EditButton : public engine::Component {
 public:
  engine::Ref<RRTask> targetTask;

  void OnClickEdit();
};
