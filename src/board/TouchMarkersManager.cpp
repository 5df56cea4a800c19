/*
 * Draws the link under the finger from two pools of markers that are reused between updates.
 * UpdateTouchMarker is the entry: it hides the whole container when there is no touch or no piece,
 * and otherwise has both pools grown and placed. Index i in either pool belongs to piece i of the
 * link. ClearMarkers empties the pools, after which the next update fills them again through
 * MakeMarker.
 */
#include "board/TouchMarkersManager.h"

#include <algorithm>
#include <cmath>

#include "board/BallManager.h"
#include "board/BoardArt.h"
#include "board/RefGOManager.h"
#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"
#include "engine/present/anim/LineRenderer.h"
#include "engine/physics/BoxCollider.h"

void TouchMarkersManager::Awake() {
  if (!RGOM) RGOM = RefGOManager::Instance();
  ContainerGO = engine::GameObject::Create("Container", gameObject());
}

engine::GameObject* TouchMarkersManager::MakeMarker(const std::string& templateName, bool segment) {
  if (!templateName.empty() && engine::Objects::HasTemplate(templateName)) {
    return engine::Objects::Instantiate(templateName, ContainerGO.Get());
  }
  // Without a template: a ring on the piece, or a line along the segment's local z axis (its
  // length is the z scale) with the collider the smart link sweeps.
  engine::GameObject* go = engine::GameObject::Create(segment ? "LinkMarker" : "BallMarker", ContainerGO.Get());
  if (segment) {
    // The offset of 0.5 makes the unit box span z 0 to 1, like the line below, so scaling z
    // stretches both away from the piece and not around their middle.
    go->AddComponent<engine::BoxCollider>(engine::Vector3{kSegmentWidth, kSegmentWidth, 1}, engine::Vector3{0, 0, 0.5f});
    auto* line = go->AddComponent<engine::LineRenderer>();
    // Local points follow the marker's position, yaw and z scale, so the line's points need no
    // update per frame.
    line->SetUseWorldSpace(false);
    line->SetPositions({{0, 0, 0}, {0, 0, 1}});
    line->SetWidths(kSegmentWidth, kSegmentWidth);
    line->SetColors(MarkerColor, MarkerColor);
  } else {
    BoardArt::Add(go, {"marker_ring", MarkerColor, BoardArt::kPieceOrder + 2, kBallMarkerSize});
  }
  return go;
}

void TouchMarkersManager::UpdateTouchMarker(bool isTouchDown, const std::vector<engine::Ref<BallManager>>& ballMgrs,
                                            engine::Vector3 dragPos) {
  if (!ContainerGO) return;
  if (!isTouchDown || ballMgrs.empty()) {
    if (ContainerGO->activeSelf()) ContainerGO->SetActive(false);
    return;
  }
  ContainerGO->SetActive(true);
  UpdateBallMarker(ballMgrs);
  UpdateLinkMarker(ballMgrs, dragPos);
}

void TouchMarkersManager::UpdateBallMarker(const std::vector<engine::Ref<BallManager>>& ballMgrs) {
  while (BallMarkers.size() < ballMgrs.size()) {
    BallMarkers.push_back(MakeMarker(RGOM ? RGOM->TouchBallMarkerPrefab : std::string(), false));
  }
  for (size_t i = 0; i < BallMarkers.size(); ++i) {
    engine::GameObject* marker = BallMarkers[i].Get();
    if (!marker) continue;
    // Null both for a surplus marker and for a piece that is gone; either way the marker is
    // hidden.
    const BallManager* piece = i < ballMgrs.size() ? ballMgrs[i].Get() : nullptr;
    marker->SetActive(piece != nullptr);
    if (piece) marker->transform().SetPosition(piece->transform().position());
  }
}

void TouchMarkersManager::UpdateLinkMarker(const std::vector<engine::Ref<BallManager>>& ballMgrs,
                                           engine::Vector3 dragPos) {
  size_t n = ballMgrs.size();
  while (LinkMarkers.size() < n) LinkMarkers.push_back(MakeMarker(RGOM ? RGOM->TouchLinkMarkerPrefab : std::string(), true));
  for (size_t i = 0; i < LinkMarkers.size(); ++i) {
    engine::GameObject* marker = LinkMarkers[i].Get();
    if (!marker) continue;
    const BallManager* from = i < n ? ballMgrs[i].Get() : nullptr;
    if (!from) {
      marker->SetActive(false);
      continue;
    }
    marker->SetActive(true);
    const BallManager* to = i + 1 < n ? ballMgrs[i + 1].Get() : nullptr;
    // With three pieces, marker 0 runs from piece 0 to 1, marker 1 from 1 to 2, and marker 2 from
    // piece 2 to dragPos. If the next piece is gone, the end equals the start and the segment
    // shrinks to zero length.
    engine::Vector3 end = i + 1 < n ? (to ? to->transform().position() : from->transform().position()) : dragPos;
    ShowTouchLinkMarker(from->transform().position(), end, marker, from);
    if (i + 1 == n) ActiveLink = marker;
  }
}

void TouchMarkersManager::ShowTouchLinkMarker(engine::Vector3 fromPos, engine::Vector3 toPos,
                                              engine::GameObject* markerGO, const BallManager* fromBallMgr) {
  if (!markerGO || !fromBallMgr) return;
  float dx = toPos.x - fromPos.x, dz = toPos.z - fromPos.z;
  float d = std::sqrt(dx * dx + dz * dz);
  engine::Transform& t = markerGO->transform();
  // An offset of dx 3, dz 0 gives d = 3, a length capped at 1.4 and a yaw of 90 degrees; dx -3
  // gives -90.
  t.SetLocalScale({1, 1, std::min(d, kMaxSegment)});
  float yaw = 0;
  // Avoids dividing by zero when the finger is right on the piece; the yaw then stays 0.
  if (d > 0.00001f) {
    // Rounding can push the ratio just past 1, where acos would return NaN.
    float cosine = std::clamp(dz / d, -1.f, 1.f);
    yaw = std::acos(cosine) * 57.29578f;
    // forward x direction = (0, dx, 0) up to the length: points down when dx < 0.
    if (dx < 0) yaw = -yaw;
  }
  t.SetLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
  t.SetPosition(fromBallMgr->transform().position());
}

void TouchMarkersManager::ClearMarkers() {
  for (auto* pool : {&BallMarkers, &LinkMarkers}) {
    for (auto& marker : *pool) {
      if (marker) engine::Objects::Destroy(marker.Get());
    }
    pool->clear();
  }
  // It pointed at one of the markers just destroyed.
  ActiveLink = nullptr;
}
