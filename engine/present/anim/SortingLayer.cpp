/*
 * Keeps one program-wide list of layer names, where a layer's index is both its id and its drawing
 * place. The list only grows at its end, which keeps ids stable.
 */
#include "engine/present/anim/SortingLayer.h"

#include <algorithm>

namespace engine {
namespace {
// Ids are the order of adding; the drawing order is the list's order.
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default", "UI"};
  return layers;
}
}  // namespace

int SortingLayer::Add(std::string_view name) {
  if (name.empty()) return 0;
  auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), name);
  // Adding a name twice gives the same id; the first new name after the two built-in ones gets 2.
  if (it != layers.end()) return static_cast<int>(it - layers.begin());
  layers.emplace_back(name);
  return static_cast<int>(layers.size()) - 1;
}

int SortingLayer::NameToID(std::string_view name) {
  auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), name);
  // An unknown name and "Default" both give 0; Exists tells them apart.
  return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

std::string SortingLayer::IDToName(int id) {
  auto& layers = Layers();
  return id >= 0 && id < static_cast<int>(layers.size()) ? layers[static_cast<size_t>(id)] : std::string();
}

bool SortingLayer::Exists(std::string_view name) {
  auto& layers = Layers();
  return std::find(layers.begin(), layers.end(), name) != layers.end();
}

int SortingLayer::GetLayerValueFromID(int id) {
  // The id is its own place, so only the range needs checking.
  return id >= 0 && id < static_cast<int>(Layers().size()) ? id : -1;
}

std::vector<std::string> SortingLayer::Names() { return Layers(); }

}  // namespace engine
