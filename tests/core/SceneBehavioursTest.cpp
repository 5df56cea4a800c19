// The small components scene designers attach to objects.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "data/AbCustomSwitch.h"
#include "core/ArtDifficultCustomizer.h"
#include "core/ActiveAfterDelay.h"
#include "core/CopyObjectInside.h"
#include "core/DestroySelfAfterDelay.h"
#include "core/FakeChild.h"
#include "core/FollowTarget.h"
#include "core/HideAllMeshes.h"
#include "core/LookAtMainCamera.h"
#include "core/MoveToParent.h"
#include "core/ParticleSysMatRandomizer.h"
#include "core/Rope.h"
#include "core/SafeAreaUIAdjust.h"
#include "core/ToggleAttachedObjects.h"
#include "core/TweenDestoryChecker.h"
#include "core/dontDistroy.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/present/anim/LineRenderer.h"
#include "engine/present/anim/MeshRenderer.h"
#include "engine/present/anim/ParticleSystemRenderer.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "OrthoMainCamera.h"

using namespace engine;

namespace {

class SceneBehavioursTest : public EngineTest {
 protected:
  void TearDown() override {
    // The configuration is static and outlives a test. The switch test leaves ThreeShape true,
    // which would otherwise carry over into the tests after it.
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }
};

// Compares each axis on its own, so a failure names the axis that is off; rotations need a wider
// tolerance than the default.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(SceneBehavioursTest, AbCustomSwitchFollowsTheTriangleShapeFlag) {
  for (bool on : {false, true}) {
    ABTestManager::GamePlayConfig.ThreeShape = on;
    GameObject* hint = GameObject::Create("TriangleHint");
    hint->AddComponent<AbCustomSwitch>();
    // The component acts on its object during the step, not when it is added.
    Step();
    EXPECT_EQ(hint->activeSelf(), on);
  }
}

TEST_F(SceneBehavioursTest, ArtDifficultCustomizerKeepsOneListAndRefusesADifficultyItHasNot) {
  struct Row {
    int value;
    bool normal, hard, superHard;  // which lists are left
  };
  // 0 and 2 are the ends of the accepted range and keep the first and the last list. -1 and 3 lie
  // just outside it and must leave all three lists alone.
  for (const Row& row : {Row{0, true, false, false}, Row{2, false, false, true}, Row{-1, true, true, true},
                         Row{3, true, true, true}}) {
    // Cleared for every row, so the count at the end belongs to this difficulty only.
    engine::Log::Clear();
    auto* art = GameObject::Create("Art")->AddComponent<ArtDifficultCustomizer>();
    art->normal = {GameObject::Create("Normal")};
    art->hard = {GameObject::Create("Hard")};
    art->supper_hard = {GameObject::Create("SuperHard")};
    art->Setup(row.value);
    // Destruction takes effect with the step; before it the unwanted objects would still be there.
    Step();
    // The entry stays in the list, but it converts to false once its object has been destroyed.
    EXPECT_EQ(static_cast<bool>(art->normal[0]), row.normal) << row.value;
    EXPECT_EQ(static_cast<bool>(art->hard[0]), row.hard) << row.value;
    EXPECT_EQ(static_cast<bool>(art->supper_hard[0]), row.superHard) << row.value;
    const bool refused = row.value < 0 || row.value > 2;
    EXPECT_EQ(engine::Log::Count("ArtDifficultCustomizer: difficulty " + std::to_string(row.value)), refused ? 1 : 0);
  }
}

TEST_F(SceneBehavioursTest, ActiveAfterDelayHidesItsObjectForTheDelay) {
  // Built in a scene, so that the delay is set before the component wakes.
  Scenes::Register("Delayed", [] {
    GameObject* go = GameObject::Create("Banner");
    go->AddComponent<ActiveAfterDelay>()->delay = 1.5f;
  });
  Scenes::LoadAsync("Delayed");
  ASSERT_TRUE(app().StepUntil([] { return Scenes::ActiveName() == "Delayed"; }, 1));
  // Taken right after the load is seen, as the starting point for measuring the delay.
  double loaded = Time::timeAsDouble();
  // Find passes over inactive objects, so a null result stands for "hidden" here, and a later hit
  // for "shown again".
  EXPECT_EQ(Objects::Find("Banner"), nullptr) << "hidden as soon as it exists";
  ASSERT_TRUE(app().StepUntil([] { return Objects::Find("Banner") != nullptr; }, 3));
  // The tolerance absorbs the length of a frame on either side of the 1.5 seconds.
  EXPECT_NEAR(Time::timeAsDouble() - loaded, 1.5, 0.05);
}

TEST_F(SceneBehavioursTest, HideAllMeshesReachesHiddenChildrenToo) {
  GameObject* root = GameObject::Create("Avatar");
  auto* own = root->AddComponent<MeshRenderer>();
  GameObject* hat = GameObject::Create("Hat", root);
  auto* hidden = hat->AddComponent<MeshRenderer>();
  // Hidden before the component is added, so a search limited to active children would miss this
  // renderer.
  hat->SetActive(false);
  root->AddComponent<HideAllMeshes>();
  Step();
  EXPECT_FALSE(own->enabled());
  EXPECT_FALSE(hidden->enabled());
}

TEST_F(SceneBehavioursTest, ParticleSysMatRandomizerDrawsEveryMaterialOfItsList) {
  std::set<std::string> drawn;
  // With an even draw from three materials, a given one is missed in all 60 rounds with
  // probability (2/3)^60, about 3 in 10^11, so the test does not fail by chance.
  for (int i = 0; i < 60; ++i) {
    GameObject* root = GameObject::Create("Death");
    auto* renderer = GameObject::Create("Sparks", root)->AddComponent<ParticleSystemRenderer>();
    root->AddComponent<ParticleSysMatRandomizer>()->AvatarDeathMats = {Material("Red"), Material("Blue"),
                                                                        Material("Gold")};
    Step();
    drawn.insert(renderer->material().name());
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"Red", "Blue", "Gold"}));

  // There is a renderer but no material to draw from; the component must report it and not index
  // into an empty list.
  GameObject* empty = GameObject::Create("Empty");
  empty->AddComponent<ParticleSystemRenderer>();
  empty->AddComponent<ParticleSysMatRandomizer>();
  Step();
  EXPECT_TRUE(Log::Contains("needs a particle renderer and at least one material"));
}

TEST_F(SceneBehavioursTest, SafeAreaUIAdjustMovesDownOnlyBelowANotch) {
  struct Case {
    const char* label;
    Rect safeArea;
    float expectedY;
  };
  // On a 1920 pixel high screen, a safe area ending at 1840 leaves 80 pixels at the top, and the
  // bar drops by 50, from 300 to 250. A safe area from x = 40 to 1040 narrows only the sides and
  // moves nothing.
  for (const Case& c : {Case{"no notch", Rect(0, 0, 1080, 1920), 300},
                        Case{"side cut-outs only", Rect(40, 0, 1000, 1920), 300},
                        Case{"notch", Rect(0, 0, 1080, 1840), 250}}) {
    SCOPED_TRACE(c.label);
    Screen::SetResolution(1080, 1920);
    Screen::SetSafeArea(c.safeArea);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* bar = GameObject::Create("TopBar", canvas);
    // The x of 20 is there to show that only the height changes.
    RectTransform::Of(bar)->SetAnchoredPosition({20, 300});
    bar->AddComponent<SafeAreaUIAdjust>();
    Step();
    EXPECT_EQ(RectTransform::Of(bar)->anchoredPosition(), Vector2(20, c.expectedY));
  }
}

TEST_F(SceneBehavioursTest, CopyObjectInsideEnabledTwiceKeepsExactlyOneCopy) {
  GameObject* original = GameObject::Create("Avatar");
  GameObject* frame = GameObject::Create("Frame");
  frame->transform().SetPosition({5, 5, 0});
  auto* copier = frame->AddComponent<CopyObjectInside>();
  copier->target = original;
  // The target was set after the component was added, so switching the frame off and on gives an
  // enable that finds it.
  frame->SetActive(false);
  frame->SetActive(true);
  StepSeconds(0.05);
  EXPECT_EQ(frame->transform().childCount(), 0) << "copies 0.1 s after the enable";
  // Brings the total to 0.15 s after the enable, past the 0.1 s delay.
  StepSeconds(0.1);
  ASSERT_EQ(frame->transform().childCount(), 1);
  // A Ref turns false when its object is destroyed, which lets the test ask about this copy after
  // it has been replaced.
  Ref<GameObject> first = copier->child;
  EXPECT_EQ(first->name(), "Avatar");
  // The copy sits at the frame's own origin, so at (5, 5, 0) in the world and not where the
  // original stands.
  EXPECT_EQ(first->transform().localPosition(), Vector3());

  // Off and on again, once after the copy and twice within one delay.
  frame->SetActive(false);
  frame->SetActive(true);
  StepSeconds(0.05);
  frame->SetActive(false);
  // Comes 0.05 s into the previous delay, while that copy is still due. Both requests must end in
  // a single copy.
  frame->SetActive(true);
  StepSeconds(0.3);
  EXPECT_EQ(frame->transform().childCount(), 1);
  EXPECT_FALSE(first) << "the previous copy is replaced";
  EXPECT_TRUE(copier->child);
  int avatars = 0;
  for (Transform* t : frame->transform().children()) avatars += t->gameObject()->name() == "Avatar" ? 1 : 0;
  EXPECT_EQ(avatars, 1);
}

TEST_F(SceneBehavioursTest, DestroySelfAfterDelayDefaultsToTwoSeconds) {
  // Held by a Ref, since the object is gone when it is last asked about; the checks fall 0.1 s
  // before and after the two seconds.
  Ref<GameObject> popup = GameObject::Create("Popup");
  popup->AddComponent<DestroySelfAfterDelay>();
  StepSeconds(1.9);
  EXPECT_TRUE(popup);
  StepSeconds(0.2);
  EXPECT_FALSE(popup);
}

TEST_F(SceneBehavioursTest, DontDistroyKeepsItsObjectAcrossASceneLoad) {
  Ref<GameObject> kept = GameObject::Create("Kept");
  kept->AddComponent<dontDistroy>();
  Ref<GameObject> dropped = GameObject::Create("Dropped");
  // Gives the component a frame to protect its object before the scene changes.
  Step();
  Scenes::Register("Next", [] {});
  Scenes::LoadAsync("Next");
  ASSERT_TRUE(app().StepUntil([] { return Scenes::ActiveName() == "Next"; }, 1));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

TEST_F(SceneBehavioursTest, FollowTargetCopiesTheWorldPositionWhileTheTargetExists) {
  GameObject* target = GameObject::Create("Ball");
  GameObject* parent = GameObject::Create("Ui");
  // The offset separates world from local copying: writing (3, 4, 0) as a local position would put
  // the marker at (13, 4, 0).
  parent->transform().SetPosition({10, 0, 0});
  GameObject* marker = GameObject::Create("Marker", parent);
  marker->AddComponent<FollowTarget>()->target = target;
  target->transform().SetPosition({3, 4, 0});
  Step();
  EXPECT_EQ(marker->transform().position(), Vector3(3, 4, 0));
  Objects::Destroy(target);
  // Leaves at least one frame in which the target is already gone; the marker must stay put and
  // not jump to the origin.
  Step(2);
  EXPECT_EQ(marker->transform().position(), Vector3(3, 4, 0));
}

TEST_F(SceneBehavioursTest, LookAtMainCameraGivesTheCanvasTheCameraAndTurnsItAway) {
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 10, -10});
  auto* camera = cam->AddComponent<Camera>();
  GameObject* label = GameObject::Create("Label");
  label->transform().SetPosition({0, 0, 0});
  auto* canvas = label->AddComponent<Canvas>();
  // The canvas is set to draw through a camera but has none yet; the component must supply the
  // main one.
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  label->AddComponent<LookAtMainCamera>();
  Step();
  EXPECT_EQ(canvas->worldCamera(), camera);
  // From the camera at (0, 10, -10) to the label at the origin the direction is (0, -10, 10). The
  // label's forward runs along it, away from the camera.
  ExpectNear(label->transform().forward(), Vector3(0, -1, 1).Normalized());
}

TEST_F(SceneBehavioursTest, MoveToParentKeepsTheWorldPlace) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform().SetPosition({2, 0, 0});
  GameObject* item = GameObject::Create("Item");
  item->transform().SetPosition({5, 1, 0});
  item->AddComponent<MoveToParent>()->target = holder;
  Step();
  EXPECT_EQ(item->transform().parent(), &holder->transform());
  // Under the holder at (2, 0, 0) the local position becomes (3, 1, 0). Keeping the old local
  // position would have moved the item to (7, 1, 0).
  ExpectNear(item->transform().position(), {5, 1, 0});
}

TEST_F(SceneBehavioursTest, ToggleAttachedObjectsShowsHidesAndDestroysThem) {
  GameObject* a = GameObject::Create("A");
  // Needs a Ref because it is destroyed together with its owner at the end.
  Ref<GameObject> b = GameObject::Create("B");
  a->SetActive(false);
  GameObject* owner = GameObject::Create("Owner");
  // The owner is off while the list is filled, so its first enable already sees both objects.
  owner->SetActive(false);
  owner->AddComponent<ToggleAttachedObjects>()->AttachedObjects = {a, b};
  owner->SetActive(true);
  EXPECT_TRUE(a->activeSelf());
  owner->SetActive(false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  // Destroying the owner also destroys the objects attached to it, though they are not its
  // children.
  Objects::Destroy(owner);
  Step();
  EXPECT_FALSE(b);
}

TEST_F(SceneBehavioursTest, TweenDestoryCheckerKillsTheTransformsTweensWithoutCompleting) {
  GameObject* icon = GameObject::Create("Icon");
  auto* checker = icon->AddComponent<TweenDestoryChecker>();
  int completed = 0;
  Tweens::Move(icon->transform(), {10, 0, 0}, 1)->OnComplete([&] { ++completed; });
  StepSeconds(0.3);
  // Only the component goes. The icon lives on, so nothing but the checker can be what ends its
  // tween.
  Objects::Destroy(checker);
  Step();
  // Read after the kill; a further second is longer than the rest of the tween, so a surviving one
  // would change it.
  float x = icon->transform().position().x;
  EXPECT_FALSE(Tweens::IsTweening(&icon->transform()));
  StepSeconds(1);
  EXPECT_EQ(icon->transform().position().x, x);
  // Being short of 10 shows that the kill did not jump to the end value.
  EXPECT_LT(x, 10);
  EXPECT_EQ(completed, 0);
}

TEST_F(SceneBehavioursTest, FakeChildGoesRoundAParentTurningNinetyDegrees) {
  for (bool attemptScale : {false, true}) {
    SCOPED_TRACE(attemptScale);
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({1, 1, 0});
    GameObject* child = GameObject::Create("Child");
    // The child is never put under the parent in the hierarchy; whatever it follows comes from
    // FakeChild alone.
    child->transform().SetPosition({3, 1, 0});
    child->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* fake = child->AddComponent<FakeChild>();
    fake->parentTransform = parent;
    fake->attemptChildScale = attemptScale;
    Step();
    // The first step stores the offset from the parent: (3, 1, 0) minus (1, 1, 0).
    ExpectNear(fake->startChildPosition, {2, 0, 0});

    parent->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    Step();
    // A quarter turn about z takes the offset (2, 0) to (0, 2), and adding the parent's (1, 1)
    // gives (1, 3).
    ExpectNear(child->transform().position(), {1, 3, 0});
    // Angles read back from a quaternion are less exact, hence the wider tolerance.
    ExpectNear(child->transform().eulerAngles(), {0, 0, 90}, 1e-2f);
    ExpectNear(child->transform().localScale(), {0.5f, 0.5f, 0.5f});

    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetPosition({0, 0, 0});
    Step();
    // The parent's scale of 2 stretches the turned offset to (0, 4) in both runs. The child's own
    // size follows only with attemptChildScale set, from 0.5 to 1.
    ExpectNear(child->transform().position(), {0, 4, 0});
    ExpectNear(child->transform().localScale(), attemptScale ? Vector3(1, 1, 1) : Vector3(0.5f, 0.5f, 0.5f));
  }
}

TEST_F(SceneBehavioursTest, RopeSegmentsSettleRopeSegLenApartBelowThePointer) {
  Camera* camera = MakeOrthoMainCamera({0, 0, -10}, 10);
  // An orthographic size of 10 shows 20 units over 1920 pixels, so 96 pixels to a unit: (1500 -
  // 960) / 96 = 5.625, and 540 is the middle of the width.
  Input::QueueMouseMove({540, 1500});  // x = 0, y = 5.625 in the world
  // Takes in the queued mouse move, so the rope has the right pointer from its first frame.
  Step();

  GameObject* go = GameObject::Create("Rope");
  auto* line = go->AddComponent<LineRenderer>();
  auto* rope = go->AddComponent<Rope>();
  rope->SetColor(Color::Red());
  // Long enough for the swinging to die out before the segments are measured.
  StepSeconds(10);

  ASSERT_EQ(rope->ropeSegments.size(), 35u);
  const Vector2 pointer = camera->ScreenToWorldPoint(Vector3(540, 1500, 0)).xy();
  // The first segment is pinned to the pointer; the loop then compares each later one with the one
  // above it.
  EXPECT_NEAR(rope->ropeSegments[0].posNow.y, pointer.y, 1e-4f);
  for (size_t i = 1; i < rope->ropeSegments.size(); ++i) {
    SCOPED_TRACE(i);
    Vector2 above = rope->ropeSegments[i - 1].posNow, here = rope->ropeSegments[i].posNow;
    // 50 constraint passes a step leave the top of the rope a few per cent stretched by its weight.
    EXPECT_GE(Vector2::Distance(above, here), 0.25f - 1e-4f);
    EXPECT_LE(Vector2::Distance(above, here), 0.25f * 1.07f);
    EXPECT_NEAR(here.x, pointer.x, 1e-4f) << "hangs straight down";
    EXPECT_LT(here.y, above.y);
    // posOld is the position one step earlier, so its difference from posNow is the segment's
    // movement in that step.
    EXPECT_NEAR(here.y - rope->ropeSegments[i].posOld.y, 0, 1e-4f) << "at rest";
  }
  // The lowest link carries only the last segment and is hardly stretched, so it is held to a much
  // tighter bound than the 7 per cent above.
  EXPECT_NEAR(Vector2::Distance(rope->ropeSegments[33].posNow, rope->ropeSegments[34].posNow), 0.25f, 1e-3f);

  Input::QueueMouseMove({600, 1500});
  Step(2);
  // Compared exactly: the top is placed on the pointer and not pulled towards it by the
  // constraints.
  EXPECT_EQ(rope->ropeSegments[0].posNow, camera->ScreenToWorldPoint(Vector3(600, 1500, 0)).xy()) << "the top follows";
  EXPECT_EQ(line->positionCount(), 35);
  // The line must mirror the segments after each step, the last point included.
  EXPECT_EQ(line->GetPosition(34), Vector3(rope->ropeSegments[34].posNow));
  EXPECT_FLOAT_EQ(line->startWidth(), 0.1f);
  // SetColor reaches only the far end; the line runs from white at the pointer to the given
  // colour.
  EXPECT_EQ(line->startColor(), Color::White());
  EXPECT_EQ(line->endColor(), Color::Red());
}

}  // namespace
