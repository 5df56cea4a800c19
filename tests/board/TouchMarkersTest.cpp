/*
 * Checks how a link of pieces is drawn under the finger: a ball marker on each piece, and a
 * segment from each piece to the next, with the last one reaching for the finger. Tests lay out
 * pieces with Link, pass them and a finger point to UpdateTouchMarker, and then read the marker
 * pools. The pools grow with the link and hide their surplus when it shrinks, until ClearMarkers
 * destroys the markers. ShowTouchLinkMarker, which sets a segment's place, length and turn, is
 * also tested directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/BallManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/anim/LineRenderer.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "board/TouchMarkersManager.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The markers of a link of pieces laid on the board plane, with the finger somewhere near.
class TouchMarkersTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    markers = GameObject::Create("TouchMarkersManager")->AddComponent<TouchMarkersManager>();
  }
  // Pieces at the given (x, z) points, in link order.
  std::vector<Ref<BallManager>> Link(const std::vector<std::pair<float, float>>& points) {
    // Pieces are kept between calls, so a second Link in a test moves the same pieces instead of
    // making new ones, and a list returned earlier sees the new positions.
    std::vector<Ref<BallManager>> link;
    for (auto [x, z] : points) {
      while (pieces.size() <= link.size()) pieces.push_back(GameObject::Create("Piece")->AddComponent<BallManager>());
      // The size of the link so far is the index of the piece to place; the line above has made
      // sure that it exists.
      BallManager* piece = pieces[link.size()].Get();
      piece->transform().SetPosition({x, 0, z});
      link.push_back(piece);
    }
    return link;
  }
  static int Shown(const std::vector<Ref<GameObject>>& pool) {
    int n = 0;
    // Skips references to destroyed markers and asks for the marker's own switch, so a hidden
    // container does not change the count.
    for (const auto& marker : pool) n += marker && marker->activeSelf() ? 1 : 0;
    return n;
  }
  // The far end of a segment in the world.
  static Vector3 Tip(const GameObject* segment) { return segment->transform().TransformPoint({0, 0, 1}); }

  TouchMarkersManager* markers = nullptr;
  std::vector<Ref<BallManager>> pieces;
};

TEST_F(TouchMarkersTest, OnePieceHasOneBallMarkerAndOneSegmentToTheFinger) {
  markers->UpdateTouchMarker(true, Link({{0, 0}}), {0.5f, 0, 0});
  ASSERT_EQ(markers->BallMarkers.size(), 1u);
  ASSERT_EQ(markers->LinkMarkers.size(), 1u);
  EXPECT_TRUE(markers->ContainerGO->activeSelf());
  EXPECT_EQ(markers->ActiveLink.Get(), markers->LinkMarkers[0].Get());
  // A segment is scaled along its z axis to its length, so its local point (0, 0, 1) lands on the
  // finger, 0.5 away.
  EXPECT_NEAR(Tip(markers->ActiveLink.Get()).x, 0.5f, 1e-4f);
  // The finger up hides the whole container, the markers stay.
  markers->UpdateTouchMarker(false, Link({{0, 0}}), {});
  // The call passes the same link, so it is the false flag that hides the container.
  EXPECT_FALSE(markers->ContainerGO->activeSelf());
  EXPECT_EQ(markers->BallMarkers.size(), 1u);
}

TEST_F(TouchMarkersTest, EachSegmentJoinsAPieceToTheNextAndTheLastRunsToTheFinger) {
  // The pieces are 1 apart and the finger is 0.5 from the last one (0.3 across, 0.4 up), so no
  // segment reaches the 1.4 limit and each tip must meet its target exactly.
  const std::vector<std::pair<float, float>> path = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}};
  const Vector3 finger{0.3f, 0, 2.4f};
  auto link = Link(path);
  markers->UpdateTouchMarker(true, link, finger);
  ASSERT_EQ(markers->LinkMarkers.size(), path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    SCOPED_TRACE(i);
    const GameObject* ball = markers->BallMarkers[i].Get();
    const GameObject* segment = markers->LinkMarkers[i].Get();
    EXPECT_EQ(ball->transform().position(), link[i]->transform().position());
    EXPECT_EQ(segment->transform().position(), link[i]->transform().position()) << "a segment starts at its piece";
    // For i = 4, the last of the five pieces, there is no next piece and the finger is the end.
    Vector3 end = i + 1 < path.size() ? link[i + 1]->transform().position() : finger;
    Vector3 tip = Tip(segment);
    EXPECT_NEAR(tip.x, end.x, 1e-4f);
    EXPECT_NEAR(tip.z, end.z, 1e-4f);
  }
  EXPECT_EQ(markers->ActiveLink.Get(), markers->LinkMarkers[4].Get());
}

TEST_F(TouchMarkersTest, BackingUpHidesTheSurplusAndKeepsThePools) {
  markers->UpdateTouchMarker(true, Link({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}), {4, 0, 0});
  // Plain pointers, kept to show later that the same objects are still in the pool.
  std::vector<GameObject*> made;
  for (const auto& marker : markers->BallMarkers) made.push_back(marker.Get());
  markers->UpdateTouchMarker(true, Link({{0, 0}, {1, 0}, {2, 0}}), {2.5f, 0, 0});
  ASSERT_EQ(markers->BallMarkers.size(), 5u);
  ASSERT_EQ(markers->LinkMarkers.size(), 5u);
  // Five markers minus the two that were backed over; both pools must hide the same number.
  EXPECT_EQ(Shown(markers->BallMarkers), 3);
  EXPECT_EQ(Shown(markers->LinkMarkers), 3);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(markers->BallMarkers[i].Get(), made[i]) << "hidden, not destroyed";
  EXPECT_FALSE(markers->LinkMarkers[3]->activeSelf());
  EXPECT_EQ(markers->ActiveLink.Get(), markers->LinkMarkers[2].Get());
  // Growing again reuses the hidden ones.
  markers->UpdateTouchMarker(true, Link({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), {3, 0, 0});
  EXPECT_EQ(markers->BallMarkers.size(), 5u);
  // The fourth piece takes back the marker it had before instead of adding a sixth.
  EXPECT_EQ(markers->BallMarkers[3].Get(), made[3]);
  EXPECT_TRUE(markers->BallMarkers[3]->activeSelf());
}

TEST_F(TouchMarkersTest, ASegmentsLengthAndTurnFollowTheBoardPlane) {
  // The length is the distance in x and z, cut at 1.4, and the yaw is the angle from z towards x.
  // For (-0.6, 0, 0.6) that is 0.6 times the square root of 2, or 0.8485, at -45 degrees. With the
  // finger on the piece there is no direction, and the turn must be 0.
  struct Row {
    Vector3 to;
    float length;
    float yaw;  // degrees about the up axis, from the board's forward axis
  } rows[] = {
      {{0, 0, 0}, 0, 0},             // finger over the piece
      {{0, 0, 1}, 1, 0},
      {{1, 0, 0}, 1, 90},
      {{-1, 0, 0}, 1, -90},
      {{0, 0, -0.8f}, 0.8f, 180},
      {{3, 0, 0}, 1.4f, 90},         // never longer than 1.4
      {{1, 0, 1}, 1.4f, 45},         // sqrt 2 is cut too
      {{-0.6f, 0, 0.6f}, 0.8485f, -45},
      {{0, 5, 0.5f}, 0.5f, 0},       // the height is ignored
  };
  // One segment serves all the rows, so each call has to overwrite the scale and turn left by the
  // row before; the first row leaves a length of 0.
  GameObject* segment = GameObject::Create("Segment");
  auto link = Link({{0, 0}});
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.to.x) + "," + std::to_string(row.to.y) + "," + std::to_string(row.to.z));
    TouchMarkersManager::ShowTouchLinkMarker({0, 0, 0}, row.to, segment, link[0].Get());
    EXPECT_NEAR(segment->transform().localScale().z, row.length, 1e-3f);
    EXPECT_FLOAT_EQ(segment->transform().localScale().x, 1);
    // Turned about the up axis only: the forward axis goes to (sin yaw, 0, cos yaw).
    Vector3 forward = segment->transform().localRotation() * Vector3{0, 0, 1};
    // Comparing the turned axis instead of the angle lets 180 and -180 degrees count as the same
    // turn.
    const float radians = row.yaw * 3.14159265f / 180;
    EXPECT_NEAR(forward.x, std::sin(radians), 1e-4f);
    EXPECT_NEAR(forward.y, 0, 1e-5f);
    EXPECT_NEAR(forward.z, std::cos(radians), 1e-4f);
    EXPECT_EQ(segment->transform().position(), link[0]->transform().position());
  }
}

TEST_F(TouchMarkersTest, ClearingDestroysEveryMarkerAndTheNextUpdateDrawsFreshOnesInTheNewColour) {
  markers->UpdateTouchMarker(true, Link({{0, 0}, {1, 0}}), {1, 0, 1});
  // Copied before the clearing because ClearMarkers empties the pools; the copies show whether the
  // objects themselves are gone.
  std::vector<Ref<GameObject>> old = markers->BallMarkers;
  old.insert(old.end(), markers->LinkMarkers.begin(), markers->LinkMarkers.end());
  // Set before the clearing, so the markers made by the next update are the ones that must carry
  // it.
  markers->MarkerColor = engine::Color{0.9f, 0.2f, 0.3f, 1};
  markers->ClearMarkers();
  // The references are checked after a step, which gives the engine time to carry out the
  // destruction.
  Step();
  for (const auto& marker : old) EXPECT_FALSE(marker) << "destroyed";
  EXPECT_TRUE(markers->BallMarkers.empty());
  EXPECT_EQ(markers->ActiveLink.Get(), nullptr);
  markers->UpdateTouchMarker(true, Link({{0, 0}, {1, 0}}), {1, 0, 1});
  ASSERT_EQ(markers->BallMarkers.size(), 2u);
  // The stand-in markers are drawn: a ring on each piece and a line along each segment, with a
  // collider along the segment for the sweep linking.
  const auto* ring = markers->BallMarkers[0]->GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(ring, nullptr);
  // Markers take their colour when they are made, so a fresh ring must show the new one.
  EXPECT_EQ(ring->color(), markers->MarkerColor);
  const auto* line = markers->LinkMarkers[0]->GetComponent<engine::LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->startColor(), markers->MarkerColor);
  EXPECT_NE(markers->LinkMarkers[0]->GetComponent<engine::BoxCollider>(), nullptr);
}

}  // namespace
