#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class BallManager;
class RefGOManager;

// The markers of the link being drawn: one ball marker per linked piece and one segment from
// each linked piece to the next, the last one running to the finger (ActiveLink). Both pools only
// grow; surplus markers are hidden.
class TouchMarkersManager : public SingletonMB<TouchMarkersManager> {
 public:
  // A segment is never drawn longer than this.
  static constexpr float kMaxSegment = 1.4f;
  // Width of the stand-in segment's collider and line when the scene has no segment template.
  static constexpr float kSegmentWidth = 0.2f;
  // Size of the stand-in ball marker: a ring around the piece.
  static constexpr float kBallMarkerSize = 0.8f;

  engine::Ref<RefGOManager> RGOM;
  engine::Ref<engine::GameObject> ContainerGO;
  std::vector<engine::Ref<engine::GameObject>> BallMarkers;
  std::vector<engine::Ref<engine::GameObject>> LinkMarkers;
  // The segment from the last linked piece to the finger.
  engine::Ref<engine::GameObject> ActiveLink;
  // The colour of the link being drawn; markers take it when they are made, so a new colour
  // comes with ClearMarkers.
  engine::Color MarkerColor = engine::Color::White();

  void UpdateTouchMarker(bool isTouchDown, const std::vector<engine::Ref<BallManager>>& ballMgrs,
                         engine::Vector3 dragPos);
  void UpdateBallMarker(const std::vector<engine::Ref<BallManager>>& ballMgrs);
  void UpdateLinkMarker(const std::vector<engine::Ref<BallManager>>& ballMgrs, engine::Vector3 dragPos);
  // Places a segment at the piece, turned toward toPos in the board plane, length min(d, 1.4).
  static void ShowTouchLinkMarker(engine::Vector3 fromPos, engine::Vector3 toPos, engine::GameObject* markerGO,
                                  const BallManager* fromBallMgr);
  // Destroys every marker; the next update makes fresh ones from the current templates.
  void ClearMarkers();

 protected:
  void Awake() override;

 private:
  engine::GameObject* MakeMarker(const std::string& templateName, bool segment);
};
