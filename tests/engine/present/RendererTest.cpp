/*
 * Checks the state that renderers and materials hold, without drawing anything. Materials are
 * plain values with defaults for missing names, renderer components carry their settings through a
 * clone, and line points are bounds-checked. A bad index or count ends in a log line or a default
 * value, not a failure.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/anim/LineRenderer.h"
#include "engine/present/anim/Material.h"
#include "engine/present/anim/MeshRenderer.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RendererTest : public EngineTest {};

TEST(MaterialTest, NamedValuesWithDefaults) {
  Material m("Glow");
  EXPECT_EQ(m.GetFloat("_VisibilityOffset"), 0);
  // Reading the missing float gave 0 but must not have stored it; otherwise asking for a default
  // would make the name look set.
  EXPECT_FALSE(m.HasFloat("_VisibilityOffset"));
  m.SetFloat("_VisibilityOffset", 0.4f);
  m.SetColor(Color::Red());
  m.SetColor("_Tint", Color::Blue());
  EXPECT_EQ(m.GetFloat("_VisibilityOffset"), 0.4f);
  // The unnamed colour and the one named "_Tint" are separate entries, so setting blue second
  // leaves red in place.
  EXPECT_EQ(m.color(), Color::Red());
  EXPECT_EQ(m.GetColor("_Tint"), Color::Blue());
  EXPECT_EQ(m.GetColor("_Missing"), Color::White());
  Material copy = m;
  copy.SetFloat("_VisibilityOffset", 1);
  EXPECT_EQ(m.GetFloat("_VisibilityOffset"), 0.4f) << "a value type: copies are independent";
}

TEST_F(RendererTest, SpriteStateSurvivesACloneAndRenderersSwitchOff) {
  GameObject* go = GameObject::Create("Piece");
  auto* sprite = go->AddComponent<SpriteRenderer>("ball_red");
  sprite->SetColor(Color(1, 0, 0, 0.5f));
  sprite->SetFlipX(true);
  sprite->SetSortingOrder(4);
  auto* mesh = go->AddComponent<MeshRenderer>();
  mesh->material().SetFloat("_VisibilityOffset", 2);
  mesh->SetEnabled(false);

  GameObject* copy = Objects::Clone(go);
  auto* sprite2 = copy->GetComponent<SpriteRenderer>();
  ASSERT_NE(sprite2, nullptr);
  EXPECT_EQ(sprite2->sprite(), "ball_red");
  // Alpha is the fourth component of the colour set on the source.
  EXPECT_EQ(sprite2->alpha(), 0.5f);
  EXPECT_TRUE(sprite2->flipX());
  EXPECT_EQ(sprite2->sortingOrder(), 4);
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->material().GetFloat("_VisibilityOffset"), 2);
  EXPECT_FALSE(copy->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(RendererTest, LinePointsAreGuarded) {
  auto* line = GameObject::Create("Link")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {3, 4, 0});
  EXPECT_EQ(line->GetPosition(1), Vector3(3, 4, 0));
  EXPECT_EQ(line->GetPosition(0), Vector3::Zero());
  // With a count of 2 the valid indices are 0 and 1, so index 2 is refused and logged and the list
  // does not grow.
  line->SetPosition(2, {1, 1, 1});
  EXPECT_TRUE(Log::Contains("cannot set point 2 of 2"));
  // An index outside the range reads as zero, and below, a negative count is taken as 0.
  EXPECT_EQ(line->GetPosition(-1), Vector3::Zero());
  line->SetPositionCount(-3);
  EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
