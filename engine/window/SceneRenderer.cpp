/*
 * Turns the current state of the scene's components into one frame of 2D drawing. Draw works out
 * how engine screen points map to pixels, has Collect gather the world items and root canvases,
 * then draws the world far to near and the canvases over it. World positions become pixels through
 * the camera and PixelX/PixelY, UI rectangles through PixelRect, and the results go to painter_ or
 * text_. The draw methods rely on kx_, ky_, height_ and view_, so these must be set first. clip_
 * mirrors the clip last given to painter_, which is why clip changes while drawing go through
 * ApplyClip.
 */
#include "engine/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/present/anim/LineRenderer.h"
#include "engine/present/anim/MeshFilter.h"
#include "engine/present/anim/MeshRenderer.h"
#include "engine/present/anim/ParticleSystem.h"
#include "engine/present/anim/ParticleSystemRenderer.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/text/RichText.h"
#include "engine/present/ui/Button.h"
#include "engine/present/anim/TextMesh.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Graphic.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/TextAnchor.h"

namespace engine {
namespace {

using Shape = SpriteLook::Shape;

// The clear colour when the scene has no camera; the canvases are still drawn over it.
constexpr Color kNoCameraBackground{0.12f, 0.12f, 0.14f, 1};
constexpr int kParticleDots = 6;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The weights add up to 1, so white and greys keep their brightness, while pure red becomes 0.3 in
// all three channels. Alpha passes through unchanged.
Color Greyed(Color c) {
  float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {l, l, l, c.a};
}

// A renderer's own colour over its material's main colour.
Color MaterialColor(const Renderer& r) {
  // A main colour set in the property block replaces the material's colour; the two are not
  // multiplied.
  if (r.propertyBlock().HasColor(Material::kMainColor)) return r.propertyBlock().color();
  return r.material().color();
}

// Null, destroyed and disabled all count as absent, so the result of GetComponent can be passed in
// unchecked.
bool Live(const Component* c) { return c && !c->destroyed() && c->enabled(); }

template <class T>
const T* LiveComponent(const GameObject* go) {
  const T* c = go->GetComponent<T>();
  return Live(c) ? c : nullptr;
}

// The smallest whole-pixel rectangle that covers r, so that a clip does not cut off partly covered
// edge pixels: x 10.4 with width 5.2 spans 10 to 16, a width of 6. A negative size becomes 0.
SDL_Rect Outer(const SDL_FRect& r) {
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// No value in a means no limit yet, so b alone is the result.
std::optional<SDL_Rect> Intersect(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
  if (!a) return b;
  SDL_Rect out{};
  // Rectangles that do not overlap give a zero-size rectangle, not an empty optional, because an
  // empty optional would lift the clip altogether.
  if (!SDL_IntersectRect(&*a, &b, &out)) out = {a->x, a->y, 0, 0};
  return out;
}

// Floor, unlike truncation, keeps negative input in the range from 0 up to 1: -0.25 gives 0.75.
float Fraction(float v) { return v - std::floor(v); }

}  // namespace

// The engine's y is the bottom edge and SDL's is the top, so the top edge s.y + s.height is the
// one converted. With height_ 600 and ky_ 1, a rectangle at y 100 and 50 high starts at pixel row
// 450.
SDL_FRect SceneRenderer::PixelRect(const Rect& s) const {
  return {PixelX(s.x), PixelY(s.y + s.height), s.width * kx_, s.height * ky_};
}

void SceneRenderer::Draw(int width, int height) {
  height_ = height;
  // Pixels per engine screen point: 1280 pixels over a Screen width of 640 gives 2. The lower
  // bound of 1 avoids a division by zero while Screen has no size.
  kx_ = static_cast<float>(width) / static_cast<float>(std::max(1, Screen::width()));
  ky_ = static_cast<float>(height) / static_cast<float>(std::max(1, Screen::height()));
  counts_ = {};
  Collect();
  // The painter's clip and its mirror are reset together. ApplyClip skips a clip equal to clip_,
  // so if the two disagreed it could leave out a change that is needed.
  painter_.SetClip(nullptr);
  clip_.reset();
  painter_.Clear(view_.camera ? view_.camera->backgroundColor : kNoCameraBackground);
  if (view_.camera) DrawWorld();
  for (const Canvas* canvas : canvases_) DrawCanvas(*canvas);
  // The last widget may have left its mask's clip in place.
  ApplyClip(std::nullopt);
  // Must follow all text drawing of the frame, since it frees the text layouts that were not drawn
  // in it.
  text_.EndFrame();
  painter_.EndFrame();
}

// One pass over the scene: what the camera sees, and the root canvases.
void SceneRenderer::Collect() {
  items_.clear();
  canvases_.clear();
  const Camera* camera = Camera::main();
  // When there is no main camera, another one found in the scene serves. With none at all,
  // view_.camera stays null, only canvases are collected and Draw skips DrawWorld.
  if (!camera) camera = Objects::FindObjectOfType<Camera>();
  view_ = {};
  if (camera) view_ = {camera, camera->transform().right(), camera->transform().up()};
  int seq = 0;
  World::Get().ForEachObject([&](GameObject* go) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
      const Component* comp = c.get();
      if (!Live(comp)) continue;
      if (auto* canvas = dynamic_cast<const Canvas*>(comp)) {
        // DrawWidget walks the whole tree below a root, so a nested canvas is reached from there
        // and would be drawn twice if it were listed here too.
        if (canvas->isRootCanvas()) canvases_.push_back(canvas);
        continue;
      }
      if (!camera) continue;
      Kind kind;
      int order = 0;
      if (auto* line = dynamic_cast<const LineRenderer*>(comp)) {
        kind = Kind::Line, order = line->sortingOrder();
      } else if (auto* label = dynamic_cast<const TextMesh*>(comp)) {
        kind = Kind::Label, order = label->sortingOrder();
      } else if (dynamic_cast<const SpriteRenderer*>(comp) || dynamic_cast<const MeshRenderer*>(comp)) {
        kind = Kind::Shape, order = static_cast<const Renderer*>(comp)->sortingOrder();
      } else if (auto* ps = dynamic_cast<const ParticleSystem*>(comp)) {
        if (!ps->IsAlive()) continue;
        auto* look = go->GetComponent<ParticleSystemRenderer>();
        // A dead or disabled renderer hides the particles, but a system without a renderer is
        // still shown, at sorting order 0.
        if (look && !Live(look)) continue;
        kind = Kind::Particles, order = look ? look->sortingOrder() : 0;
      } else {
        continue;
      }
      // Rounding to thousandths makes nearly equal depths compare as equal: 5.0004 and 5.0001 both
      // become 5000. The tie then goes to seq, so tiny float differences do not make coplanar
      // items swap places from frame to frame.
      float depth = camera->WorldToScreenPoint(comp->transform().position()).z;
      items_.push_back({comp, kind, order, std::llround(depth * 1000.0), seq++});
    }
  });
  // Lower sorting order first, then farther items, then the order in which the scene was walked.
  // No two items share a seq, so the result is fully determined although std::sort is not stable.
  std::sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.seq < b.seq;
  });
  // Canvases have no tie-breaker of their own; the stable sort keeps those of equal order as the
  // scene listed them.
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
}

// The casts rely on the kind Collect stored after its dynamic_cast. A new kind needs a branch in
// both places, and a kind that does not match its component would make the cast invalid.
void SceneRenderer::DrawWorld() {
  for (const WorldItem& item : items_) {
    switch (item.kind) {
      case Kind::Shape: DrawShape(*static_cast<const Renderer*>(item.component)); break;
      case Kind::Line: DrawLine(*static_cast<const LineRenderer*>(item.component)); break;
      case Kind::Particles: DrawParticles(*static_cast<const ParticleSystem*>(item.component)); break;
      case Kind::Label: DrawLabel(*static_cast<const TextMesh*>(item.component)); break;
    }
  }
}

// Finds the size on screen by moving the point by half the size along the camera's right and up
// axes and measuring how far its image moves, which works for a turned camera and for perspective
// alike. If half a unit to the right lands 25 screen points away and kx_ is 2, hw is 50 pixels.
// Returns false for a point outside the near and far planes and then leaves the outputs unset, so
// callers must check the result before using them.
bool SceneRenderer::Project(Vector3 world, Vector3 halfSize, float& cx, float& cy, float& hw, float& hh) const {
  const Camera& cam = *view_.camera;
  Vector3 s = cam.WorldToScreenPoint(world);
  if (s.z < cam.nearClipPlane || s.z > cam.farClipPlane) return false;
  Vector3 r = cam.WorldToScreenPoint(world + view_.right * halfSize.x);
  Vector3 u = cam.WorldToScreenPoint(world + view_.up * halfSize.y);
  cx = PixelX(s.x);
  cy = PixelY(s.y);
  hw = std::hypot((r.x - s.x) * kx_, (r.y - s.y) * ky_);
  hh = std::hypot((u.x - s.x) * kx_, (u.y - s.y) * ky_);
  return true;
}

float SceneRenderer::PixelsPerUnit(Vector3 world) const {
  float cx, cy, hw, hh;
  return Project(world, {1, 1, 0}, cx, cy, hw, hh) ? hw : 0;
}

void SceneRenderer::DrawLook(Shape shape, const SDL_FRect& box, Color color) {
  float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  switch (shape) {
    case Shape::Circle: painter_.FillEllipse(cx, cy, box.w / 2, box.h / 2, color); break;
    case Shape::Ring:
      // The band is 12% of the shorter side, 6 pixels for a 100 by 50 box, and at least one pixel
      // so that small rings stay visible.
      painter_.Ring(cx, cy, box.w / 2, box.h / 2, std::max(1.f, std::min(box.w, box.h) * 0.12f), color);
      break;
    case Shape::Rect: painter_.FillRect(box, color); break;
    case Shape::Diamond: painter_.FillDiamond(box, color); break;
    // One full-width bar and two stubs above and below it, not two crossing bars: an overlap would
    // blend a translucent colour twice in the middle. In a 100 by 100 box the bar is 36 high and
    // each stub 32.
    case Shape::Cross: {
      float w = box.w * 0.36f, h = box.h * 0.36f;
      painter_.FillRect({box.x, cy - h / 2, box.w, h}, color);
      painter_.FillRect({cx - w / 2, box.y, w, (box.h - h) / 2}, color);
      painter_.FillRect({cx - w / 2, cy + h / 2, w, (box.h - h) / 2}, color);
      break;
    }
    case Shape::Gift: {
      // A plain box would read as any panel: the ribbon says a reward waits inside.
      painter_.FillRect(box, color);
      const Color ribbon = Color::Lerp(color, Color::White(), 0.65f);
      float w = box.w * 0.16f, h = box.h * 0.16f;
      painter_.FillRect({cx - w / 2, box.y, w, box.h}, ribbon);
      painter_.FillRect({box.x, cy - h / 2, box.w, h}, ribbon);
      break;
    }
  }
}

// A sprite is one world unit across at scale 1, facing the camera.
void SceneRenderer::DrawShape(const Renderer& r) {
  // The look is read from the sprite's name, or from the material's name for other renderers; a
  // name without a shape word gives a circle. The colour is the product of the name's colour, the
  // material or property block colour and, for a sprite, its own tint.
  const auto* sprite = dynamic_cast<const SpriteRenderer*>(&r);
  const std::string& name = sprite ? sprite->sprite() : r.material().name();
  SpriteLook look = SpriteLook::Of(name, Shape::Circle);
  Color color = Multiply(look.color, MaterialColor(r));
  if (sprite) color = Multiply(color, sprite->color());
  if (dynamic_cast<const MeshRenderer*>(&r)) {
    // A mesh built at run time is drawn as it is, even when it is (for now) empty.
    if (const auto* filter = LiveComponent<MeshFilter>(r.gameObject()); filter && filter->mesh) {
      if (color.a > 0) DrawMesh(r, *filter->mesh, color);
      return;
    }
  }
  // The box is one unit across at scale 1, so half the scale is its half size: scale 3 reaches 1.5
  // units to each side.
  Vector3 scale = r.transform().lossyScale();
  float cx, cy, hw, hh;
  if (!Project(r.transform().position(), {std::fabs(scale.x) / 2, std::fabs(scale.y) / 2, 0}, cx, cy, hw, hh)) return;
  // Anything less than half a pixel across, or fully transparent, is neither drawn nor counted.
  if (hw < 0.25f || hh < 0.25f || color.a <= 0) return;
  DrawLook(look.shape, {cx - hw, cy - hh, 2 * hw, 2 * hh}, color);
  ++counts_.shapes;
}

// Each vertex through the camera; faces turned away from it are shaded darker, so walls seen at
// a slant stand apart from the face in front.
void SceneRenderer::DrawMesh(const Renderer& r, const Mesh& mesh, Color color) {
  const Camera& cam = *view_.camera;
  const Transform& t = r.transform();
  Vector3 forward = cam.transform().forward();
  // The buffers are members so that their memory is reused from one mesh to the next; they must be
  // emptied before each use.
  meshVertices_.clear();
  meshIndices_.clear();
  std::vector<bool> visible(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vector3 s = cam.WorldToScreenPoint(t.TransformPoint(mesh.vertices[i]));
    visible[i] = s.z >= cam.nearClipPlane && s.z <= cam.farClipPlane;
    float light = 1;
    // For unit normals the light runs from 0.6 edge-on to 1 facing the camera; a face turned by 60
    // degrees gets 0.6 + 0.4 * 0.5 = 0.8. The absolute value lights front and back alike. Vertices
    // without a normal keep full light.
    if (i < mesh.normals.size()) light = 0.6f + 0.4f * std::fabs(Vector3::Dot(t.TransformDirection(mesh.normals[i]), forward));
    Color c{color.r * light, color.g * light, color.b * light, color.a};
    // Vertices outside the clip planes are added too, so that the mesh's own indices still point
    // at the right entries.
    meshVertices_.push_back({{PixelX(s.x), PixelY(s.y)}, Painter::ToSdl(c), {0, 0}});
  }
  const size_t n = mesh.vertices.size();
  // The bound i + 2 ignores an incomplete triple at the end of the list.
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    bool ok = true;
    for (size_t k = 0; k < 3; ++k) {
      int v = mesh.triangles[i + k];
      // The range checks must come before the look into visible, which they guard. A triangle with
      // a bad index or a vertex outside the clip planes is dropped whole, not cut at the plane.
      ok = ok && v >= 0 && static_cast<size_t>(v) < n && visible[static_cast<size_t>(v)];
    }
    if (!ok) continue;
    meshIndices_.insert(meshIndices_.end(), mesh.triangles.begin() + static_cast<std::ptrdiff_t>(i),
                        mesh.triangles.begin() + static_cast<std::ptrdiff_t>(i) + 3);
  }
  if (meshIndices_.empty()) return;
  painter_.Triangles(meshVertices_, meshIndices_);
  counts_.meshTriangles += static_cast<int>(meshIndices_.size() / 3);
  ++counts_.shapes;
}

void SceneRenderer::DrawLine(const LineRenderer& line) {
  int n = line.positionCount();
  if (n == 0) return;
  std::vector<Painter::LinePoint> points;
  points.reserve(static_cast<size_t>(n));
  const Transform& t = line.transform();
  for (int i = 0; i < n; ++i) {
    // How far along the line the point is, by index and not by length: five points give 0, 0.25,
    // 0.5, 0.75 and 1. A single point uses 0, which avoids dividing 0 by 0.
    float f = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
    Vector3 p = line.useWorldSpace() ? line.GetPosition(i) : t.TransformPoint(line.GetPosition(i));
    float cx, cy, hw, hh;
    // With a half size of one unit, hw is the number of pixels per world unit at this point, so
    // the line thins with distance under a perspective camera. A point outside the clip planes is
    // left out of the list.
    if (!Project(p, {1, 1, 0}, cx, cy, hw, hh)) continue;
    // Halfway between widths 0.1 and 0.3, at 50 pixels per unit, this gives 0.2 * 50 = 10 pixels.
    // The stored width is at least 1, so distant lines do not vanish.
    float width = (line.startWidth() + (line.endWidth() - line.startWidth()) * f) * hw;
    Color color = Multiply(Color::Lerp(line.startColor(), line.endColor(), f), MaterialColor(line));
    points.push_back({cx, cy, std::max(width, 1.f), color});
  }
  painter_.Polyline(points, line.loop());
  ++counts_.lines;
}

// Particles are not simulated; a ring of dots drifting outwards shows that the effect plays.
void SceneRenderer::DrawParticles(const ParticleSystem& system) {
  const auto& m = system.main();
  float cx, cy, ppu, unused;
  if (!Project(system.transform().position(), {1, 1, 0}, cx, cy, ppu, unused)) return;
  float scale = std::fabs(system.transform().lossyScale().x);
  // Clamping keeps the effect readable at extreme settings: a start speed of 5 spreads one unit,
  // while 100 stops at 1.5 units, before scale and pixels per unit are applied.
  float spread = std::clamp(m.startSpeed * 0.2f, 0.3f, 1.5f) * scale * ppu;
  float dot = std::max(1.f, std::clamp(m.startSize * 0.12f, 0.04f, 0.3f) * scale * ppu);
  // The lower bound also keeps a zero lifetime from dividing by zero below.
  float cycle = std::max(m.startLifetime, 0.2f);
  for (int i = 0; i < kParticleDots; ++i) {
    float k = static_cast<float>(i) / kParticleDots;
    // Each dot runs the same cycle shifted by its share k, so at time 0 the six ages are 0, 1/6,
    // 2/6 and so on. Some dots are therefore near the centre while others are far out.
    float age = Fraction(system.time() / cycle + k);
    float angle = 2 * std::numbers::pi_v<float> * k + system.time();
    // Dots fade as they drift and reach zero alpha when their age wraps round, which hides the
    // jump back to the centre.
    Color c = m.startColor.WithAlpha(m.startColor.a * (1 - age));
    painter_.FillEllipse(cx + std::cos(angle) * spread * age, cy + std::sin(angle) * spread * age, dot, dot, c);
  }
  ++counts_.particleSystems;
}

// The letters are characterSize world units high; the box is wide enough for a short text.
void SceneRenderer::DrawLabel(const TextMesh& label) {
  if (label.text().empty() || label.color().a <= 0) return;
  float scale = std::fabs(label.transform().lossyScale().y);
  float cx, cy, ppu, unused;
  if (!Project(label.transform().position(), {1, 1, 0}, cx, cy, ppu, unused)) return;
  float height = label.characterSize() * scale * ppu;
  if (height < 1) return;
  const TextPainter::Run run{label.text(), label.color()};
  // Half the width of the box, taken as one letter height per byte of text and at least two
  // heights. Five ASCII letters 20 pixels high get a box 200 wide, centred on the projected point,
  // so the text has room on one line.
  float w = std::max(height * static_cast<float>(label.text().size()), 2 * height);
  text_.Draw({&run, 1}, static_cast<int>(std::lround(height)), {cx - w, cy - height, 2 * w, 2 * height}, {0.5f, 0.5f});
  ++counts_.texts;
}

// Skips a clip that is already set, so neighbouring widgets under one mask cause no repeated state
// changes. Both optionals empty also counts as the same.
void SceneRenderer::ApplyClip(const std::optional<SDL_Rect>& clip) {
  bool same = clip_.has_value() == clip.has_value() &&
              (!clip || (clip->x == clip_->x && clip->y == clip_->y && clip->w == clip_->w && clip->h == clip_->h));
  if (same) return;
  clip_ = clip;
  painter_.SetClip(clip ? &*clip : nullptr);
}

void SceneRenderer::DrawCanvas(const Canvas& canvas) { DrawWidget(canvas.transform(), std::nullopt); }

// Parents before children, siblings in order: later widgets cover earlier ones.
void SceneRenderer::DrawWidget(const Transform& t, std::optional<SDL_Rect> clip) {
  const GameObject* go = t.gameObject();
  // Checking the object's own flag is enough, because the recursion never gets below an inactive
  // parent and Collect took root canvases from active hierarchies.
  if (!go->activeSelf()) return;
  const auto* rt = go->GetComponent<RectTransform>();
  // An object without a live RectTransform draws nothing itself, but its children are still
  // visited.
  if (rt && !rt->destroyed()) {
    SDL_FRect box = PixelRect(rt->ScreenRect());
    // Done before the component loop so that the mask also clips graphics on its own object,
    // wherever it stands among the components.
    if (LiveComponent<RectMask2D>(go)) clip = Intersect(clip, Outer(box));
    bool drawn = false;
    for (const auto& c : go->components()) {
      if (!Live(c.get())) continue;
      if (auto* image = dynamic_cast<const Image*>(c.get())) {
        ApplyClip(clip);
        DrawImage(*image, box);
        drawn = true;
      } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
        ApplyClip(clip);
        DrawText(*text, box, std::fabs(t.lossyScale().y));
        drawn = true;
      }
    }
    // A button with nothing to show still gets an outline, so that it can be found and pressed.
    if (!drawn && LiveComponent<Button>(go)) {
      ApplyClip(clip);
      painter_.OutlineRect(box, 2, Color::White().WithAlpha(0.6f));
    }
  }
  for (const Transform* child : t.children()) DrawWidget(*child, clip);
}

void SceneRenderer::DrawImage(const Image& image, const SDL_FRect& box) {
  SpriteLook look = SpriteLook::Of(image.sprite(), Shape::Rect);
  Color color = Multiply(look.color, image.color());
  // Replaces the alpha that Multiply produced; the image's opacity comes from EffectiveAlpha
  // alone, times that of the look.
  color.a = look.color.a * image.EffectiveAlpha();
  if (image.greyscale()) color = Greyed(color);
  if (color.a <= 0 || box.w <= 0 || box.h <= 0) return;
  SDL_FRect shapeBox = box;
  // Fits the largest centred square: a 200 by 100 box gives a side of 100, moved 50 to the right.
  // Plain rectangles keep the whole box, as they have no proportions to spoil.
  if (image.preserveAspect() && look.shape != Shape::Rect) {
    float side = std::min(box.w, box.h);
    shapeBox = {box.x + (box.w - side) / 2, box.y + (box.h - side) / 2, side, side};
  }
  if (image.type() == Image::Type::Filled && image.fillAmount() < 1) {
    DrawFill(image, shapeBox, look.shape, color);
  } else {
    DrawLook(look.shape, shapeBox, color);
  }
  ++counts_.images;
}

// Bars fill from their origin edge; radial fills sweep a slice from the origin, clipped to the
// box (Radial90 turns about a corner, Radial180 about the middle of an edge).
void SceneRenderer::DrawFill(const Image& image, const SDL_FRect& box, Shape shape, Color color) {
  float f = image.fillAmount();
  if (f <= 0) return;
  int origin = image.fillOrigin();
  // Kept as a copy, because ApplyClip overwrites clip_ and the widget's clip has to be put back
  // after the fill.
  std::optional<SDL_Rect> outer = clip_;
  auto method = image.fillMethod();
  if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
    // The filled part is a clip and not a smaller shape: a half-filled circle shows as half a
    // circle, not a squeezed one. With width 200, fill 0.25 and origin 1, the part is 50 wide and
    // starts 150 from the left.
    SDL_FRect part = box;
    if (method == Image::FillMethod::Horizontal) {
      part.w = box.w * f;
      if (origin == 1) part.x = box.x + box.w - part.w;
    } else {
      part.h = box.h * f;
      if (origin != 1) part.y = box.y + box.h - part.h;  // origin 0: from the bottom
    }
    ApplyClip(Intersect(outer, Outer(part)));
    DrawLook(shape, box, color);
    ApplyClip(outer);
    return;
  }
  float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  // Angles are in degrees, with 0 pointing up and growing clockwise, as the tables show: a quarter
  // turn about the bottom-left corner runs from 0, up, to 90, right, and so covers the box.
  float start = 0, range = 360;
  // The diagonal reaches past the farthest corner from any pivot used here, so the slice covers
  // its whole share of the box; the clip below trims what sticks out.
  float radius = std::hypot(box.w, box.h);
  if (method == Image::FillMethod::Radial90) {
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const float xs[] = {box.x, box.x, box.x + box.w, box.x + box.w};
    const float ys[] = {box.y + box.h, box.y, box.y, box.y + box.h};
    int o = std::clamp(origin, 0, 3);
    cx = xs[o], cy = ys[o], start = 90.f * static_cast<float>(o), range = 90;
  } else if (method == Image::FillMethod::Radial180) {
    // Edges: bottom, left, top, right.
    const float xs[] = {cx, box.x, cx, box.x + box.w};
    const float ys[] = {box.y + box.h, cy, box.y, cy};
    const float starts[] = {270, 0, 90, 180};
    int o = std::clamp(origin, 0, 3);
    cx = xs[o], cy = ys[o], start = starts[o], range = 180;
  } else {
    const float starts[] = {180, 90, 0, 270};  // bottom, right, top, left
    start = starts[std::clamp(origin, 0, 3)];
  }
  float sweep = range * f;
  // Counter-clockwise fills keep the far end of the range fixed and grow back from it: range 90
  // from 0 at fill 0.25 sweeps 22.5 degrees starting at 67.5.
  if (!image.fillClockwise()) start += range - sweep;
  ApplyClip(Intersect(outer, Outer(box)));
  // A full-turn circle is cut as a pie of its own ellipse, so its outline stays round; the other
  // cases fill a slice of the box.
  if (method == Image::FillMethod::Radial360 && shape == Shape::Circle) {
    painter_.FillPie(cx, cy, box.w / 2, box.h / 2, start, sweep, color);
  } else {
    painter_.FillPie(cx, cy, radius, radius, start, sweep, color);
  }
  ApplyClip(outer);
}

void SceneRenderer::DrawText(const Text& text, const SDL_FRect& box, float scale) {
  float alpha = text.EffectiveAlpha();
  if (alpha <= 0) return;
  std::vector<TextPainter::Run> runs;
  // Upper-casing happens per run, after the markup has been split off, so it cannot touch the
  // tags. Runs without a colour of their own take the text's colour.
  auto add = [&](std::string s, std::optional<Color> c) {
    if (text.upperCase()) s = Text::ToUpper(s);
    Color base = c.value_or(text.color());
    runs.push_back({std::move(s), base.WithAlpha(c ? base.a * alpha : alpha)});  // alpha: own times groups
  };
  if (text.richText()) {
    for (auto& run : RichText::Runs(text.text())) add(std::move(run.text), run.color);
  } else {
    add(text.text(), std::nullopt);
  }
  // Font size in screen points times the widget's vertical scale and pixels per point: size 20 at
  // scale 1.5 with ky_ 2 gives 60 pixels. With bestFit this is the upper limit.
  int pixels = static_cast<int>(std::lround(text.fontSize() * scale * ky_));
  Vector2 anchor = AnchorFraction(text.alignment());
  text_.Draw(runs, pixels, box, anchor, text.bestFit());
  ++counts_.texts;
}

}  // namespace engine
