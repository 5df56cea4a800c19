#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A group of paint icons that show the themed paint in themed mode and, where asked, crowns
// while the champions league runs. Looked at each time the group is enabled.
class PaintSwap : public engine::Component {
 public:
  bool stopOnRoomFinish = false;  // no themed icons once the themed room is done
  std::vector<engine::Ref<engine::GameObject>> paintIconsnormal, paintIconThemed, crownIcons;
  std::vector<engine::Ref<engine::Image>> imagesToreplace;
  std::string themedSprite, crownIcon;
  bool replaceWithCrown = false;

  // The swap as the record stands now (the enabling runs it at the end of its frame).
  void Apply();

 protected:
  void OnEnable() override;

 private:
  engine::Routine AtEndOfFrame();
  void Swap(const std::vector<engine::Ref<engine::GameObject>>& shown, const std::string& sprite);
};
