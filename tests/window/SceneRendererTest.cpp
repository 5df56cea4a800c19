/*
 * Tests what the scene renderer puts in the window: each drawing test builds a small scene of
 * sprites, meshes, lines, particles, UI or text, steps the engine, reads the pixels back and
 * compares chosen points or areas with expected colours. Everything rests on one known background
 * colour, since a pixel near it counts as not drawn. Points are worked out for a 360x640 window
 * where a world unit is 64 pixels and screen y runs upward. Text tests put up one label at a time
 * and take it down before the next, so that no earlier ink is measured. Draw counts are checked
 * after a read, to tell a thing left out from one drawn invisibly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WindowTest.h"
#include "engine/input/Screen.h"
#include "engine/present/anim/LineRenderer.h"
#include "engine/present/anim/MeshRenderer.h"
#include "engine/present/anim/ParticleSystem.h"
#include "engine/core/Objects.h"
#include "engine/present/anim/TextMesh.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/SpriteLook.h"

using namespace engine;

namespace {

// Stands for "nothing drawn here" in the tests, so the colours drawn must differ from it by more
// than the tolerances used. A scene colour close to this dark blue would be taken for an empty
// pixel.
constexpr Color kBackground{0.05f, 0.05f, 0.2f, 1};

// Expected colours are asked of SpriteLook instead of being written out, so the tests check that
// the window shows the look's colour, not which colour a name gets.
Color Look(const char* sprite) { return SpriteLook::Of(sprite, SpriteLook::Shape::Circle).color; }

class SceneRendererTest : public WindowTest {
 protected:
  void SetUp() override {
    // This override replaces the base SetUp, so it has to call it itself, and does so before the
    // camera is made.
    WindowTest::SetUp();
    camera = MakeCamera(kBackground);
  }

  // Reads the whole window for a single point. Tests that look at several points of one frame read
  // the image once and sample that instead.
  Color PixelAtWorld(Vector3 world) {
    PixelImage image = window.ReadPixels();
    return image.AtScreenPoint(ScreenOf(world));
  }

  GameObject* MakeCanvas() {
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<Canvas>();
    return go;
  }
  // A widget of the given size, anchored and pivoted at `corner` of its parent.
  Image* MakeImage(GameObject* parent, const std::string& sprite, Vector2 corner, Vector2 size, Color color) {
    GameObject* go = GameObject::Create(sprite, parent);
    RectTransform* rt = RectTransform::Of(go);
    // Both anchors on one point leave nothing to stretch, so the size delta is the full size. With
    // a corner of {1, 1} and a size of {100, 50} the box covers x 260 to 360 and y 590 to 640 of
    // the 360x640 screen.
    rt->SetAnchors(corner, corner);
    rt->SetPivot(corner);
    rt->SetSizeDelta(size);
    // With the pivot on the anchor, a zero offset puts the box flush against its corner of the
    // parent.
    rt->SetAnchoredPosition({});
    auto* image = go->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
  }

  // A text at the centre of a new canvas, drawn once; returns its box on screen.
  Rect Label(const std::string& content, Vector2 size, float fontSize, bool bestFit = false,
             const Text::Style& style = Text::Style()) {
    // Only the latest canvas is remembered. A second Label without DropLabel in between leaves the
    // first text on screen with nothing here pointing to it.
    labelCanvas = MakeCanvas();
    GameObject* label = GameObject::Create("Label", labelCanvas);
    RectTransform::Of(label)->SetSizeDelta(size);
    auto* text = label->AddComponent<Text>();
    text->SetText(content);
    text->SetFontSize(fontSize);
    text->SetBestFit(bestFit);
    text->SetStyle(style);
    Step();
    return RectTransform::Of(label)->ScreenRect();
  }

  // Takes the last label away.
  void DropLabel() {
    // The label hangs under this canvas and goes with it. It is destroyed at once because callers
    // put up the next label without a step in between.
    Objects::DestroyImmediate(labelCanvas);
    labelCanvas = nullptr;
  }

  Camera* camera = nullptr;
  // Canvas of the label now showing, null when there is none; set by Label and cleared by
  // DropLabel.
  GameObject* labelCanvas = nullptr;
};

TEST_F(SceneRendererTest, SpritesShowTheirShapeAndColourWhereTheCameraSeesThem) {
  struct Case {
    const char* sprite;
    Vector3 position;
    Color tint;
    float scale;
    Color expected;
    // At scale 1 the offset {0.4, 0.4} is 0.57 from the centre: past a circle's radius of 0.5, yet
    // within the square's half side of 0.5. At scale 1.5 the offset {0.6, 0.6} is 0.85 away,
    // against a radius and half side of 0.75.
    Vector3 corner;  // offset to a point inside the square but outside the circle
    bool cornerFilled;
  };
  // Keeps red and green and halves blue, so a tint that was ignored, or that replaced the sprite's
  // colour instead of multiplying it, would show.
  const Color tint{1, 1, 0.5f};
  const std::vector<Case> cases = {
      {"Ball_Red", {-2, 2, 0}, Color::White(), 1, Look("Ball_Red"), {0.4f, 0.4f, 0}, false},
      {"ball", {2, 2, 0}, Color::Green(), 1, Color::Green(), {0.4f, -0.4f, 0}, false},
      {"PieceBlue", {-2, -2, 0}, tint,
       1, {Look("blue").r, Look("blue").g, Look("blue").b * 0.5f}, {-0.4f, 0.4f, 0}, false},
      {"cellYellow", {2, -2, 0}, Color::White(), 1.5f, Look("yellow"), {0.6f, 0.6f, 0}, true},
  };
  for (const Case& c : cases) MakeSprite(c.sprite, c.position, c.tint, c.scale);
  Step();
  PixelImage image = window.ReadPixels();
  // The size is asserted before any sampling, since the points below only make sense in an image
  // of this size.
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf(c.position)), c.expected));
    Color corner = image.AtScreenPoint(ScreenOf(c.position + c.corner));
    EXPECT_TRUE(ColorNear(corner, c.cornerFilled ? c.expected : kBackground));
  }
  // The centre lies between the four sprites; even the largest, with its half side of 0.75, ends
  // well short of it.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({0, 0, 0})), kBackground));
  EXPECT_EQ(window.scene()->counts().shapes, 4);
}

// Smaller z is nearer the camera. Blue at -5 stands in front of red at 0 but loses to red's order
// of 1, while white at 0 and green at 3 share an order, so depth decides. Red is also made before
// blue, so painting in creation order would fail at that point.
TEST_F(SceneRendererTest, SortingOrderThenNearnessDecidesWhatIsOnTop) {
  MakeSprite("red", {-2, 0, 0})->SetSortingOrder(1);
  MakeSprite("blue", {-2, 0, -5});  // nearer, but a lower order
  MakeSprite("green", {2, 0, 3});   // same order: the nearer white covers it
  MakeSprite("white", {2, 0, 0});
  MakeSprite("yellow", {0, 3, -12});  // behind the camera
  Step();
  PixelImage image = window.ReadPixels();
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({-2, 0, 0})), Look("red")));
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({2, 0, 0})), Look("white")));
  // Yellow would land on this point if sprites behind the camera were projected like the others.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({0, 3, 0})), kBackground));
}

// Four ways to hide a sprite, one in each corner: inactive object, disabled renderer, zero alpha
// and zero scale. The half-transparent one in the middle shows that drawing itself still works.
TEST_F(SceneRendererTest, HiddenSpritesAreNotDrawnAndAlphaBlends) {
  MakeSprite("red", {-2, 2, 0})->gameObject()->SetActive(false);
  MakeSprite("red", {2, 2, 0})->SetEnabled(false);
  MakeSprite("red", {-2, -2, 0})->SetAlpha(0);
  MakeSprite("red", {2, -2, 0}, Color::White(), 0);
  MakeSprite("white", {0, 0, 0})->SetAlpha(0.5f);
  Step();
  PixelImage image = window.ReadPixels();
  for (Vector3 p : {Vector3{-2, 2, 0}, Vector3{2, 2, 0}, Vector3{-2, -2, 0}, Vector3{2, -2, 0}}) {
    EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf(p)), kBackground));
  }
  // Halfway from the background to white is {0.525, 0.525, 0.6}.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({0, 0, 0})), Color::Lerp(kBackground, Color::White(), 0.5f)));
  // The hidden four must be skipped altogether; drawing them with no visible effect would raise
  // this count.
  EXPECT_EQ(window.scene()->counts().shapes, 1);
}

TEST_F(SceneRendererTest, MeshesAreDrawnInTheirMaterialColour) {
  GameObject* go = GameObject::Create("Piece");
  go->transform().SetPosition({1, 1, 0});
  auto* mesh = go->AddComponent<MeshRenderer>();
  mesh->SetMaterial(Material("BallMat"));
  // The colour is changed through the renderer's own material after it was assigned, not on the
  // object passed in.
  mesh->material().SetColor(Color::Blue());
  Step();
  EXPECT_TRUE(ColorNear(PixelAtWorld({1, 1, 0}), Color::Blue()));
  Material block;
  block.SetColor(Color::Red());
  mesh->SetPropertyBlock(block);  // the renderer's own colour wins over the material's
  // No step follows the property block, so this relies on the read showing the change by itself.
  EXPECT_TRUE(ColorNear(PixelAtWorld({1, 1, 0}), Color::Red()));
}

TEST_F(SceneRendererTest, LinesRunThroughTheirPointsWithChangingColour) {
  GameObject* go = GameObject::Create("Link");
  go->transform().SetPosition({0, 2, 0});
  auto* line = go->AddComponent<LineRenderer>();
  line->SetUseWorldSpace(false);  // points relative to the object
  // With the object at {0, 2, 0} the line runs in the world from {-2, 2} to {0, 2} and down to {0,
  // -2}.
  line->SetPositions({{-2, 0, 0}, {0, 0, 0}, {0, -4, 0}});
  line->SetWidths(0.3f, 0.3f);
  line->SetColors(Color::Red(), Color::Blue());
  Step();
  PixelImage image = window.ReadPixels();
  // Sampled 0.1 short of the line's start, where a little of the end colour is already mixed in;
  // hence the wider tolerance. The blue sample near the other end works the same way.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({-1.9f, 2, 0})), Color::Red(), 0.08f));
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({0, -1.9f, 0})), Color::Blue(), 0.08f));
  // Half a unit above the line, whose half width is only 0.15.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({-1, 2.5f, 0})), kBackground));
  // This is the midpoint of a straight run from the first point to the last, so it is empty only
  // if the line really bends through its middle point.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({-1, 0, 0})), kBackground));
  EXPECT_EQ(window.scene()->counts().lines, 1);
}

TEST_F(SceneRendererTest, ParticleDotsShowOnlyWhileTheSystemIsAlive) {
  GameObject* go = GameObject::Create("Sparkles");
  auto* particles = go->AddComponent<ParticleSystem>();
  particles->main().startColor = Color::Yellow();
  Step(10);
  // The image is not needed; the read is made so that the count below follows a draw.
  window.ReadPixels();
  EXPECT_EQ(window.scene()->counts().particleSystems, 1);
  particles->Stop(true, true);
  // One step after being stopped with both flags set, the system must already be gone from the
  // count, with no time allowed for dots to fade.
  Step();
  window.ReadPixels();
  EXPECT_EQ(window.scene()->counts().particleSystems, 0);
}

TEST_F(SceneRendererTest, UiImagesSitInTheirBoxesOverTheWorld) {
  // The top-right 100x50 box of the 360x640 screen, over a red sprite.
  MakeSprite("red", {(310 - 180) / 64.f, (615 - 320) / 64.f, 0}, Color::White(), 0.5f);
  GameObject* canvas = MakeCanvas();
  MakeImage(canvas, "panel", {1, 1}, {100, 50}, {1, 0.8f, 0, 1});
  Step();
  PixelImage image = window.ReadPixels();
  // The red sprite is centred on this very pixel with a radius of 16, so the panel's colour here
  // proves that UI is painted over the world.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint({310, 615}), {1, 0.8f, 0, 1}));
  // Just inside the box's lower left corner at {260, 590}. The next two points lie 5 pixels
  // outside its left and bottom edges, so together they pin down place and size.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint({262, 592}), {1, 0.8f, 0, 1}));
  EXPECT_TRUE(ColorNear(image.AtScreenPoint({255, 615}), kBackground));
  EXPECT_TRUE(ColorNear(image.AtScreenPoint({310, 585}), kBackground));
  EXPECT_EQ(window.scene()->counts().images, 1);
}

TEST_F(SceneRendererTest, FilledImagesShowTheirFillAmount) {
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 filled, empty;  // points as fractions of the box from its bottom-left
  };
  // Each pair of points lies on either side of the fill's edge. Filling 0.3 from the right covers
  // fractions 0.7 to 1 of the width, so 0.85 is coloured and 0.6 is not. Half of the sweep about
  // the bottom edge goes clockwise from the left up to the vertical, which is the left half.
  const std::vector<Case> cases = {
      {"from the left", Image::FillMethod::Horizontal, 0, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
      {"from the right", Image::FillMethod::Horizontal, 1, true, 0.3f, {0.85f, 0.5f}, {0.6f, 0.5f}},
      {"from the bottom", Image::FillMethod::Vertical, 0, true, 0.5f, {0.5f, 0.25f}, {0.5f, 0.75f}},
      {"from the top", Image::FillMethod::Vertical, 1, true, 0.5f, {0.5f, 0.75f}, {0.5f, 0.25f}},
      {"quarter clockwise from the top", Image::FillMethod::Radial360, 2, true, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
      {"quarter anticlockwise from the top", Image::FillMethod::Radial360, 2, false, 0.25f, {0.25f, 0.75f},
       {0.75f, 0.75f}},
      {"half about the bottom edge", Image::FillMethod::Radial180, 0, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
  };
  GameObject* canvas = MakeCanvas();
  const Color color{0.2f, 0.9f, 0.4f, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image* image = MakeImage(canvas, "bar", {0.5f, 0.5f}, {200, 120}, color);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    Step();
    PixelImage shot = window.ReadPixels();
    Rect box = image->rectTransform()->ScreenRect();
    // Turns a fraction of the box into a screen point. The 200x120 box starts at {80, 260}, so
    // {0.25, 0.5} becomes {130, 320}.
    auto at = [&](Vector2 f) { return shot.AtScreenPoint({box.x + box.width * f.x, box.y + box.height * f.y}); };
    EXPECT_TRUE(ColorNear(at(c.filled), color));
    EXPECT_TRUE(ColorNear(at(c.empty), kBackground));
    // All cases use the same centred box, so each image is switched off before the next; otherwise
    // its colour would show at the next case's empty point.
    image->gameObject()->SetActive(false);
  }
}

TEST_F(SceneRendererTest, CanvasScaleGroupsMasksAndGreyAreHonoured) {
  GameObject* canvas = MakeCanvas();
  canvas->GetComponent<Canvas>()->SetReferenceResolution({720, 1280});  // 0.5 on this screen
  MakeImage(canvas, "box", {0.5f, 0.5f}, {200, 200}, Color::Red());
  Image* faded = MakeImage(canvas, "box", {0, 0}, {100, 100}, Color::Green());
  faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
  Image* grey = MakeImage(canvas, "box", {1, 0}, {100, 100}, Color::Red());
  grey->SetGreyscale(true);
  // A 100x100 mask at the top-left holding a 300x300 child: only the mask's box shows it.
  Image* mask = MakeImage(canvas, "box", {0, 1}, {100, 100}, Color::Clear());
  // The mask's own image is fully clear, so any blue seen inside its box comes from the child.
  mask->gameObject()->AddComponent<RectMask2D>();
  MakeImage(mask->gameObject(), "box", {0, 1}, {300, 300}, Color::Blue());
  Step();
  PixelImage image = window.ReadPixels();
  // At half scale the 200 unit box is 100 pixels wide, reaching 50 from the centre: 45 is inside
  // and 55 outside. Unscaled it would reach 100, and the second point would be red.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint({180 + 45, 320 + 45}), Color::Red()));
  EXPECT_TRUE(ColorNear(image.AtScreenPoint({180 + 55, 320}), kBackground));
  EXPECT_TRUE(ColorNear(image.AtScreenPoint({20, 20}), kBackground));
  // Pure red turned grey comes out as 0.3 in each channel, not as an even third or the full 1.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint({340, 20}), {0.3f, 0.3f, 0.3f, 1}));
  EXPECT_TRUE(ColorNear(image.AtScreenPoint({20, 620}), Color::Blue()));
  // At half scale the mask covers x 0 to 50 and y 590 to 640, while its child reaches x 150 and y
  // 490. This point and the next are inside the child but outside the mask, one to the right and
  // one below.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint({70, 620}), kBackground));
  EXPECT_TRUE(ColorNear(image.AtScreenPoint({20, 570}), kBackground));
}

// The share of the box's pixels that differ from the background.
float Inked(const PixelImage& image, Rect box) {
  int inked = 0, all = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x, ++all) {
      // The tolerance keeps the faintest blended edges of glyphs from counting as ink.
      if (!Near(image.AtScreenPoint({static_cast<float>(x), static_cast<float>(y)}), kBackground, 0.1f)) ++inked;
    }
  }
  // A box that holds no whole pixel gives 0 instead of dividing by zero.
  return all ? static_cast<float>(inked) / static_cast<float>(all) : 0;
}

TEST_F(SceneRendererTest, TextsAreWrittenInsideTheirBoxInTheirColours) {
  Rect box = Label("Moves <color=red>12</color>", {300, 80}, 40);
  PixelImage image = window.ReadPixels();
  float inked = Inked(image, box);
  // The lower bound shows that something was written, the upper one that it is glyphs and not a
  // filled block.
  EXPECT_GT(inked, 0.02f);
  EXPECT_LT(inked, 0.6f);
  // Strips below and above the box, across the full screen width, must stay empty. The 2 pixels of
  // slack allow for smoothed edges.
  EXPECT_EQ(Inked(image, {0, 0, 360, box.y - 2}), 0);
  EXPECT_EQ(Inked(image, {0, box.y + box.height + 2, 360, 640 - (box.y + box.height + 2)}), 0);
  bool red = false, white = false;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
      Color c = image.AtScreenPoint({static_cast<float>(x), static_cast<float>(y)});
      // One pixel near each colour is enough: red can only come from the tagged number, white from
      // the untagged word.
      red = red || Near(c, Color::Red(), 0.15f);
      white = white || Near(c, Color::White(), 0.15f);
    }
  }
  EXPECT_TRUE(red);
  EXPECT_TRUE(white);
  EXPECT_EQ(window.scene()->counts().texts, 1);
}

// A number on a piece: centred on its object, as high as its characterSize in world units, over
// the sprite it sits on; it goes with its object.
TEST_F(SceneRendererTest, WorldTextsAreWrittenOnTheirObjectAtTheirSize) {
  MakeCamera(kBackground);
  GameObject* go = GameObject::Create("Label");
  go->transform().SetPosition({-1, 2, 0});
  auto* label = go->AddComponent<TextMesh>();
  label->SetText("42");
  label->SetCharacterSize(0.8f);
  label->SetSortingOrder(5);
  MakeSprite("ring", {-1, 2, 0}, Color::Red(), 1.5f)->SetSortingOrder(1);
  Step();
  PixelImage image = window.ReadPixels();
  Vector2 at = ScreenOf({-1, 2, 0});
  float unit = static_cast<float>(kHeight) / 10;  // pixels per world unit
  // One unit wide and 0.8 high about the object: the object lands on {116, 448}, so the area runs
  // from x 84 to 148 and from y 422.4 to 473.6.
  Rect around{at.x - unit * 0.5f, at.y - unit * 0.4f, unit, unit * 0.8f};
  bool white = false;
  for (int y = static_cast<int>(around.y); y < static_cast<int>(around.y + around.height); ++y) {
    for (int x = static_cast<int>(around.x); x < static_cast<int>(around.x + around.width); ++x) {
      // The ring beneath is red, so white here can only be the digits, drawn above it by their
      // higher sorting order.
      white = white || Near(image.AtScreenPoint({static_cast<float>(x), static_cast<float>(y)}), Color::White(), 0.15f);
    }
  }
  EXPECT_TRUE(white) << "the digits over the ring";
  // The strip ends at y 390.4, just under the ring, whose radius of 48 pixels brings its lower
  // edge to y 400.
  EXPECT_EQ(Inked(image, {0, 0, 360, around.y - unit * 0.5f}), 0) << "nothing written away from it";
  EXPECT_EQ(window.scene()->counts().texts, 1);
  go->SetActive(false);
  Step();
  window.ReadPixels();
  EXPECT_EQ(window.scene()->counts().texts, 0);
}

TEST_F(SceneRendererTest, LongTextsBreakBetweenWordsToStayInsideTheirBox) {
  Rect box = Label("one two three four five", {140, 200}, 30);
  PixelImage image = window.ReadPixels();
  // The box spans x 110 to 250; the strips on both sides run the full screen height, so a line
  // spilling sideways is caught wherever it sits.
  EXPECT_EQ(Inked(image, {0, 0, box.x - 2, 640}), 0);
  EXPECT_EQ(Inked(image, {box.x + box.width + 2, 0, 360 - (box.x + box.width + 2), 640}), 0);
  // Several lines, centred as a block: ink in the upper and the lower part of the box.
  EXPECT_GT(Inked(image, {box.x, box.y + box.height * 0.55f, box.width, box.height * 0.2f}), 0.02f);
  // The bands cover 55 to 75 and 25 to 45 percent of the box's height, leaving out the middle
  // where a single centred line would have its core.
  EXPECT_GT(Inked(image, {box.x, box.y + box.height * 0.25f, box.width, box.height * 0.2f}), 0.02f);
}

// The language names of the settings in Chinese, Japanese and Korean are written in their own
// letters: each draws unlike the same count of letters that no font has (the boxes a font draws
// for what it lacks).
TEST_F(SceneRendererTest, ChineseJapaneseAndKoreanAreWrittenInTheirLetters) {
  // Returns one flag per pixel of the box, row by row. The box is the same size and place for
  // every content, so two results can be compared index by index.
  auto ink = [this](const std::string& content) {
    Rect box = Label(content, {300, 80}, 40);
    PixelImage image = window.ReadPixels();
    std::vector<bool> inked;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
        inked.push_back(!Near(image.AtScreenPoint({static_cast<float>(x), static_cast<float>(y)}), kBackground, 0.1f));
      }
    }
    DropLabel();
    return inked;
  };
  const std::string missing = "\uE000";  // a private-use letter: no font has it
  for (const char* name : {"\u65E5\u672C\u8A9E", "\u4E2D\u6587", "\uD55C\uAD6D\uC5B4"}) {
    SCOPED_TRACE(name);
    const std::string text = name;
    size_t letters = 0;
    // Counts letters, not bytes: in UTF-8 every byte after a letter's first has the top bits 10
    // and is skipped. The first name has nine bytes but three letters.
    for (unsigned char c : text) letters += (c & 0xC0) != 0x80;
    std::string boxes;
    for (size_t i = 0; i < letters; ++i) boxes += missing;
    std::vector<bool> drawn = ink(text), tofu = ink(boxes);
    // The loop below indexes both by one counter, so differing sizes must end the test here.
    ASSERT_EQ(drawn.size(), tofu.size());
    int differ = 0, inked = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
      differ += drawn[i] != tofu[i];
      inked += drawn[i];
    }
    EXPECT_GT(inked, 40) << "the letters are written";
    // More than a quarter as many pixels as the text inks must differ; with 400 inked, at least
    // 101.
    EXPECT_GT(differ, inked / 4) << "not as the boxes of letters the font lacks";
  }
}

// A word wider than its box cannot break: it spills over both sides, unless the text is drawn to
// fit. A text that fits is drawn at its own size either way.
TEST_F(SceneRendererTest, BestFitShrinksATextToItsBoxAndLeavesAFittingOneAlone) {
  struct Case {
    const char* content;
    bool bestFit;
    bool spills;
  };
  for (const Case& c : {Case{"123456789012", false, true}, Case{"123456789012", true, false}}) {
    SCOPED_TRACE(std::string(c.content) + (c.bestFit ? " fitted" : " as set"));
    Rect box = Label(c.content, {120, 60}, 40, c.bestFit);
    PixelImage image = window.ReadPixels();
    // Only the rows of the box are searched, to its left and right, since a word that cannot break
    // spills sideways. The box spans x 120 to 240.
    float outside = Inked(image, {0, box.y, box.x - 1, box.height}) +
                    Inked(image, {box.x + box.width + 1, box.y, 360 - (box.x + box.width + 1), box.height});
    EXPECT_EQ(outside > 0, c.spills);
    // Without this, a fitted text that was not drawn at all would pass as one that does not spill.
    EXPECT_GT(Inked(image, box), 0.02f) << "the digits are written";
    DropLabel();
  }
  // The same short count, fitted or not, inks the same pixels.
  Label("42", {120, 60}, 40, false);
  PixelImage plain = window.ReadPixels();
  DropLabel();
  Label("42", {120, 60}, 40, true);
  PixelImage fitted = window.ReadPixels();
  int differ = 0;
  // Every second pixel in both directions is compared, 57,600 points in all, with a tolerance that
  // admits almost no change in size or position.
  for (int y = 0; y < kHeight; y += 2) {
    for (int x = 0; x < kWidth; x += 2) differ += Near(plain.At(x, y), fitted.At(x, y), 0.01f) ? 0 : 1;
  }
  EXPECT_EQ(differ, 0);
}

// Bold glyphs ink more, a gradient colours the block from its corners, a font material shows as
// an outline in the colour its name says.
TEST_F(SceneRendererTest, TextStylesAreDrawnBoldGradedAndOutlined) {
  const std::string word = "Trophies";
  const Vector2 size{300, 80};
  auto inkOf = [&](const Text::Style& style) {
    const Rect box = Label(word, size, 40, false, style);
    const float inked = Inked(window.ReadPixels(), box);
    DropLabel();
    return inked;
  };
  Text::Style bold;
  bold.bold = true;
  // Both shares are taken over boxes of the same size, so their ratio compares the ink itself;
  // bold must add more than a tenth.
  EXPECT_GT(inkOf(bold), inkOf({}) * 1.1f);

  // Share of the inked pixels of a band near a colour.
  auto share = [](const PixelImage& image, Rect band, Color colour) {
    int inked = 0, near = 0;
    for (int y = static_cast<int>(band.y); y < static_cast<int>(band.y + band.height); ++y) {
      for (int x = static_cast<int>(band.x); x < static_cast<int>(band.x + band.width); ++x) {
        const Color c = image.AtScreenPoint({static_cast<float>(x), static_cast<float>(y)});
        // Background pixels are left out, so the result does not depend on how much of the band
        // the glyphs cover.
        if (Near(c, kBackground, 0.1f)) continue;
        ++inked;
        near += Near(c, colour, 0.3f) ? 1 : 0;
      }
    }
    // With nothing inked the share is 0, so the greater-than checks below fail if the text is
    // missing.
    return inked > 0 ? static_cast<float>(near) / static_cast<float>(inked) : 0.f;
  };
  Text::Style graded;
  graded.enableVertexGradient = true;
  graded.colorGradient = Text::Style::Gradient::Vertical(Color::Red(), Color::Green());
  Rect box = Label(word, size, 40, false, graded);
  PixelImage image = window.ReadPixels();
  // The glyphs' upper rows are reddish, their lower rows greenish (the box is taller than the line).
  const Rect upper{box.x, box.y + box.height * 0.5f, box.width, box.height * 0.18f};
  const Rect lower{box.x, box.y + box.height * 0.25f, box.width, box.height * 0.15f};
  // The gradient blends the two colours over the height, so no row need be pure; it is enough that
  // the nearer end's colour outweighs the other.
  EXPECT_GT(share(image, upper, Color::Red()), share(image, upper, Color::Green()));
  EXPECT_GT(share(image, lower, Color::Green()), share(image, lower, Color::Red()));
  DropLabel();

  Text::Style outlined;
  outlined.fontMaterial = "TitleOutlineRedMaterial";
  box = Label(word, size, 40, false, outlined);
  EXPECT_GT(share(window.ReadPixels(), box, Color::Red()), 0.1f);
  DropLabel();
  box = Label(word, size, 40);
  // The same word without the material has no red at all, so the red measured before came from the
  // outline.
  EXPECT_EQ(share(window.ReadPixels(), box, Color::Red()), 0.f);
}

TEST_F(SceneRendererTest, TheScreenFollowsTheWindowSize) {
  EXPECT_EQ(Screen::width(), kWidth);
  EXPECT_EQ(Screen::height(), kHeight);
  // The new size has to be reported right away, before any step.
  window.Resize(640, 360);
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_EQ(Screen::height(), 360);
  // With ten units to the screen's height, half the width is 2.8 units in portrait and 8.9 in
  // landscape, so x = 4 shows only if the camera follows the new shape.
  MakeSprite("red", {4, 0, 0});  // off a portrait screen, on a landscape one
  Step();
  PixelImage image = window.ReadPixels();
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 360);
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({4, 0, 0})), Look("red")));
}

TEST_F(SceneRendererTest, EveryFrameIsDrawnInTheRenderPhase) {
  // Counting from the present value keeps frames drawn earlier out of the sum. No pixels are read
  // here, so the three draws must come from the steps alone.
  int before = window.framesDrawn();
  Step(3);
  EXPECT_EQ(window.framesDrawn(), before + 3);
}

}  // namespace
