#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/window/Painter.h"
#include "engine/window/SpriteLook.h"
#include "engine/window/TextPainter.h"

namespace engine {

class Camera;
class Canvas;
class Component;
class Image;
class LineRenderer;
class Mesh;
class ParticleSystem;
class Renderer;
class Text;
class TextMesh;
class Transform;

// Draws what the scene holds, from the state the engine's components keep: sprites and meshes
// as shapes (see SpriteLook), lines, a few dots for each playing particle system, all seen
// through the main camera; then the UI canvases over them, widget by widget in tree order.
class SceneRenderer {
 public:
  // What the last Draw put on screen, for tests and benchmarks.
  struct Counts {
    int shapes = 0, lines = 0, particleSystems = 0, images = 0, texts = 0, meshTriangles = 0;
  };

  explicit SceneRenderer(SDL_Renderer* renderer) : painter_(renderer), text_(renderer) {}

  // Fills the renderer's width x height pixels; the engine's Screen size maps onto them.
  void Draw(int width, int height);
  const Counts& counts() const { return counts_; }

 private:
  enum class Kind { Shape, Line, Particles, Label };
  struct WorldItem {
    const Component* component;
    Kind kind;
    int order;
    int64_t depth;  // thousandths of a world unit in front of the camera; farther is drawn first
    int seq;
  };
  struct View {
    const Camera* camera = nullptr;
    Vector3 right, up;
  };

  void Collect();
  void DrawWorld();
  void DrawShape(const Renderer& renderer);
  void DrawMesh(const Renderer& renderer, const Mesh& mesh, Color color);
  void DrawLine(const LineRenderer& line);
  void DrawParticles(const ParticleSystem& system);
  void DrawLabel(const TextMesh& label);
  void DrawCanvas(const Canvas& canvas);
  void DrawWidget(const Transform& t, std::optional<SDL_Rect> clip);
  void DrawImage(const Image& image, const SDL_FRect& box);
  void DrawFill(const Image& image, const SDL_FRect& box, SpriteLook::Shape shape, Color color);
  void DrawLook(SpriteLook::Shape shape, const SDL_FRect& box, Color color);
  void DrawText(const Text& text, const SDL_FRect& box, float scale);
  void ApplyClip(const std::optional<SDL_Rect>& clip);

  // Engine screen points (bottom-left origin) to renderer pixels (top-left origin).
  float PixelX(float x) const { return x * kx_; }
  float PixelY(float y) const { return static_cast<float>(height_) - y * ky_; }
  SDL_FRect PixelRect(const Rect& screen) const;
  // The centre and the half size on screen of a world box facing the camera.
  bool Project(Vector3 world, Vector3 halfSize, float& cx, float& cy, float& hw, float& hh) const;
  float PixelsPerUnit(Vector3 world) const;

  Painter painter_;
  TextPainter text_;
  View view_;
  std::vector<WorldItem> items_;
  std::vector<SDL_Vertex> meshVertices_;
  std::vector<int> meshIndices_;
  std::vector<const Canvas*> canvases_;
  std::optional<SDL_Rect> clip_;
  Counts counts_;
  int height_ = 0;
  float kx_ = 1, ky_ = 1;
};

}  // namespace engine
