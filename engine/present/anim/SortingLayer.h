#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers renderers and canvases draw in, bottom first. "Default" (id 0) and
// "UI" always exist; a project adds its own once at start-up. Ids stay stable once given.
class SortingLayer {
 public:
  // The id of an existing layer, or adds the layer on top; the id of "Default" for an empty name.
  static int Add(std::string_view name);
  // 0 ("Default") for a name no layer has.
  static int NameToID(std::string_view name);
  // "" for an id no layer has.
  static std::string IDToName(int id);
  static bool Exists(std::string_view name);
  // The layer's place in the drawing order (0 at the bottom), -1 for an unknown id.
  static int GetLayerValueFromID(int id);
  static std::vector<std::string> Names();
};

}  // namespace engine
