#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

// The grass art of a cell: two turf layers, the bridges towards the four diagonal neighbours,
// and the patch number the growth pass gives it. The lower turf is the template's tile; the upper
// turf is a tuft in three corners (gone at the first hit); a bridge is a diamond on the corner it
// shares with its partner. Hay is drawn in straw colours, grass in greens.
class GooLayer : public engine::Component {
 public:
  static constexpr engine::Color kGrassLower{0.35f, 0.65f, 0.3f, 1}, kGrassUpper{0.1f, 0.36f, 0.12f, 1};
  static constexpr engine::Color kHayLower{0.88f, 0.76f, 0.4f, 1}, kHayUpper{0.58f, 0.4f, 0.1f, 1};
  static constexpr float kTuftScale = 0.2f;
  static constexpr float kBridgeScale = 0.5f;

  engine::Ref<engine::GameObject> layers;  // the upper turf, hidden at the first hit
  engine::Ref<engine::GameObject> layer1;  // the lower turf
  int groupIdentity = 0;
  engine::Ref<engine::GameObject> topLeftBridge, topRightBridge, bottomLeftBridge, bottomRightBridge;
  bool isTopLeftBridge = false, isTopRightBridge = false, isBottomLeftBridge = false, isBottomRightBridge = false;
  std::string hay1 = "hay_lower_tile", hay2 = "hay_upper_square", hayConnector = "hay_bridge_diamond";
  // The pictures now used by the turf layers and the bridges.
  std::string lowerSprite = "grass_lower_tile", upperSprite = "grass_upper_square",
              bridgeSprite = "grass_bridge_diamond";

  void ChangeToHay();
  bool IsHay() const { return hay_; }

 protected:
  void Awake() override;

 private:
  bool hay_ = false;
  // Puts the current pictures and their colours on the turf and the bridges.
  void Redraw();
};
