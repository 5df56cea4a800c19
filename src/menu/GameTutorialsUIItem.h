#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class TututrialItemPopup;

// One entry of the settings' tutorials list: its title and icon, and the clips with their
// texts that its pop-up shows.
class GameTutorialsUIItem : public engine::Component {
 public:
  std::string nameItem;  // translation key of the title
  std::string icon;      // sprite
  std::vector<std::string> tutClips;
  std::vector<std::string> tutTexts;  // translation keys, one per clip
  engine::Ref<engine::Text> name_Text;
  engine::Ref<engine::Image> icon_Img;
  engine::Ref<TututrialItemPopup> popup;
  engine::Ref<engine::GameObject> popupMain;  // the list, hidden while the pop-up shows

  void Clicked();

 protected:
  void Start() override;
};
