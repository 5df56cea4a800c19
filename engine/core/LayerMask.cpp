/*
 * Keeps one process-wide table of 32 layer names, built on first use, and turns names into layer
 * numbers and bit masks by a linear search of it.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {
constexpr int kLayers = 32;
constexpr int kFirstUserLayer = 6;

std::array<std::string, kLayers>& Names() {
  static std::array<std::string, kLayers> names = [] {
    std::array<std::string, kLayers> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so without this an empty name would match the first of
  // them, such as layer 3.
  if (name.empty()) return -1;
  auto& names = Names();
  for (int i = 0; i < kLayers; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < kLayers ? Names()[static_cast<size_t>(layer)] : std::string();
}

bool LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < kFirstUserLayer || layer >= kLayers) return false;
  Names()[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    // Layers 4 and 5 give 16 | 32 = 48; a name given twice sets the same bit again.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace engine
