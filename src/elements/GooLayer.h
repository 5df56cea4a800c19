#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The grass art of a cell: two turf layers, the bridges towards the four diagonal neighbours,
// and the patch number the growth pass gives it.
class GooLayer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> layers;  // the upper turf, hidden at the first hit
  engine::Ref<engine::GameObject> layer1;  // the lower turf
  int groupIdentity = 0;
  engine::Ref<engine::GameObject> topLeftBridge, topRightBridge, bottomLeftBridge, bottomRightBridge;
  bool isTopLeftBridge = false, isTopRightBridge = false, isBottomLeftBridge = false, isBottomRightBridge = false;
  std::string hay1 = "hay_lower", hay2 = "hay_upper", hayConnector = "hay_bridge";
  // The pictures now used by the turf layers and the bridges.
  std::string lowerSprite = "grass_lower", upperSprite = "grass_upper", bridgeSprite = "grass_bridge";

  void ChangeToHay();

 protected:
  void Awake() override;
};
