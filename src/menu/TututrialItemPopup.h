#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class TutorialClipPanal;

// The pop-up of one tutorial entry: its looping clips laid out as horizontal pages that ease
// into the centre once the finger lets go and the strip has slowed down.
class TututrialItemPopup : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> name_Text;
  engine::Ref<engine::ScrollRect> scrollContainer2;
  std::vector<engine::Ref<TutorialClipPanal>> allItems;
  engine::Ref<engine::RectTransform> anchorPoint;
  float scrollSpeed = 6;
  float triggerSpeed = 200;

  void LoadValues(const std::string& itemName, const std::string& itemSprite, const std::vector<std::string>& itemInfo,
                  const std::vector<std::string>& clip);
  // The page nearest the anchor (the first wins a tie) and its signed horizontal distance in
  // pixels (positive when the page lies right of the anchor).
  int NearestPage(float* distance = nullptr) const;

 protected:
  void Update() override;
};
