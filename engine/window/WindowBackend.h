#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/util/PixelImage.h"
#include "engine/window/WindowInput.h"

namespace engine {

class App;
class SceneRenderer;

// The desktop face of the engine: a window (or an off-screen picture) that shows the scene
// every frame and feeds the mouse, keys and window size to the engine. Open it after the App
// has started (the App resets the screen size and the frame hooks); it draws in the App's
// Render phase.
class WindowBackend {
 public:
  enum class Mode {
    Visible,
    Hidden,     // a real window that is not shown (needs a video driver)
    Offscreen,  // SDL's software renderer on a picture in memory: no display needed
  };

  WindowBackend();
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // Logs and returns false when SDL cannot give what is asked.
  bool Open(const std::string& title, int width, int height, Mode mode = Mode::Visible);
  void Close();
  bool isOpen() const { return renderer_ != nullptr; }
  Mode mode() const { return mode_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void Resize(int width, int height);

  // Hands the pending events to the engine; false once the window was closed.
  bool PumpEvents();
  // Draws the scene and shows it (the Render hook).
  void RenderFrame();
  int framesDrawn() const { return frames_; }

  // The scene as it stands, drawn afresh and read back.
  PixelImage ReadPixels();
  bool Screenshot(const std::string& path);

  // Runs the App on its clock until the window closes or the game quits (maxSeconds < 0: no
  // limit), pumping events before every frame and, in real time, keeping to the frame rate.
  void Run(App& app, double maxSeconds = -1);

  const SceneRenderer* scene() const { return scene_.get(); }
  // The SDL window (null off screen), for what drives it from outside.
  SDL_Window* handle() const { return window_; }

 private:
  bool CreateRenderer(int width, int height);
  void DestroyRenderer();
  void UpdateSize();
  void EnsureHook();
  void HandleWindowEvent(const SDL_WindowEvent& e);

  Mode mode_ = Mode::Visible;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  WindowInput input_;
  uint32_t subsystems_ = 0;
  bool ttf_ = false;
  int width_ = 0, height_ = 0;
  int frames_ = 0;
  bool quit_ = false;
  // The Render hook holds a weak handle, so it does nothing once this backend is closed.
  std::shared_ptr<WindowBackend*> self_;
  const App* hookApp_ = nullptr;
};

}  // namespace engine
