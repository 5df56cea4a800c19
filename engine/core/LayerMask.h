#pragma once

#include <string>
#include <initializer_list>
#include <string_view>

namespace engine {

// The 32 named render layers of scene objects (GameObject::layer). The built-in names are
// "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4 and "UI" 5; a project names
// the others once at start-up.
class LayerMask {
 public:
  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Names layer 6..31; false (nothing changed) for a built-in or out-of-range layer.
  static bool SetLayerName(int layer, std::string name);
  // The bit mask of the named layers (unknown names add nothing).
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
