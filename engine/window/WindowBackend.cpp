/*
 * Puts the engine's scene on screen through SDL, or into a picture in memory, and passes window
 * events back to the engine. Open starts the SDL subsystems, creates the window and renderer, then
 * registers a Render hook and the screen-capture source; Close undoes this in an order the SDL
 * objects depend on. Each turn of Run pumps events and steps the App, whose Render phase calls
 * RenderFrame through the hook. A non-null renderer_ is what counts as open, so most entry points
 * test it first.
 */
#include "engine/window/WindowBackend.h"

#include <SDL_ttf.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/present/ScreenCapture.h"
#include "engine/util/PngWriter.h"
#include "engine/window/SceneRenderer.h"

namespace engine {
namespace {

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// A variable set to an empty string counts as not set.
bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// SDL would fall back to its invisible drivers when no display is reachable; a window nobody
// sees is no window. Hidden windows may go there. An explicit SDL_VIDEODRIVER is obeyed.
bool ChooseVideoDriver(WindowBackend::Mode mode) {
  if (EnvSet("SDL_VIDEODRIVER")) return true;
  bool x11 = EnvSet("DISPLAY"), wayland = EnvSet("WAYLAND_DISPLAY");
  if (x11 && !wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");  // skips probing for Wayland
  if (x11 || wayland) return true;
  if (mode == WindowBackend::Mode::Hidden) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    return true;
  }
  Log::Error("No display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
             "run under xvfb-run, or use --headless or --screenshot");
  return false;
}

// Real elapsed time, used by Run to measure a frame's work; only differences between two readings
// mean anything.
int64_t WallNs() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

WindowBackend::WindowBackend() = default;
WindowBackend::~WindowBackend() { Close(); }

bool WindowBackend::Open(const std::string& title, int width, int height, Mode mode) {
  // Opening again replaces the current window instead of leaking it.
  Close();
  if (width <= 0 || height <= 0) {
    Log::Error("Window size must be positive; " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    return false;
  }
  mode_ = mode;
  quit_ = false;
  uint32_t wanted = mode == Mode::Offscreen ? SDL_INIT_EVENTS : SDL_INIT_VIDEO;
  if (mode != Mode::Offscreen && !ChooseVideoDriver(mode)) return false;
  if (SDL_InitSubSystem(wanted) != 0) {
    Log::Error(SdlError("Cannot start SDL"));
    return false;
  }
  // Recorded only after SDL has started, so Close quits exactly what was started and a failure
  // above leaves nothing to undo.
  subsystems_ = wanted;
  if (TTF_Init() == 0) {
    ttf_ = true;
  } else {
    Log::Warning(std::string("Cannot start SDL_ttf; texts are not drawn: ") + TTF_GetError());
  }
  if (mode != Mode::Offscreen) {
    uint32_t flags = SDL_WINDOW_RESIZABLE | (mode == Mode::Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
      Log::Error(SdlError("Cannot open the window"));
      Close();
      return false;
    }
  }
  if (!CreateRenderer(width, height)) {
    Close();
    return false;
  }
  if (window_) Log::Info(std::string("Window opened (") + SDL_GetCurrentVideoDriver() + ")");
  // Made last: a non-null self_ tells Close that the capture source was installed. Each Open makes
  // a new handle, so hooks from an earlier session stay dead.
  self_ = std::make_shared<WindowBackend*>(this);
  // Forgetting the last App makes EnsureHook add a hook even when the same App is still running,
  // since the old hook's handle has expired.
  hookApp_ = nullptr;
  EnsureHook();
  ScreenCapture::SetSource([this] { return ReadPixels(); });
  return true;
}

bool WindowBackend::CreateRenderer(int width, int height) {
  if (window_) {
    // Without flags SDL picks the first driver that works; the software renderer is the second
    // try.
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  } else {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  if (!renderer_) {
    Log::Error(SdlError("Cannot create the renderer"));
    return false;
  }
  // A failure above may leave surface_ set; both callers then call Close, which frees it.
  scene_ = std::make_unique<SceneRenderer>(renderer_);
  UpdateSize();
  return true;
}

void WindowBackend::DestroyRenderer() {
  scene_.reset();  // its textures go before their renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  // The software renderer draws into this surface, so the surface must outlive it.
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

// Works on a half-opened backend and when called twice: each step checks its own resource, and
// each handle is cleared afterwards.
void WindowBackend::Close() {
  if (self_) ScreenCapture::SetSource({});
  // Expires the weak handle in the Render hook, which FrameHooks may still hold.
  self_.reset();
  DestroyRenderer();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  // Comes after the scene is gone, because fonts must be closed before SDL_ttf shuts down.
  if (ttf_) TTF_Quit();
  ttf_ = false;
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
  // Full shutdown only when no other code still has an SDL subsystem running.
  if (subsystems_ && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // also lets go of D-Bus
  subsystems_ = 0;
  width_ = height_ = 0;
}

void WindowBackend::Resize(int width, int height) {
  if (!isOpen() || width <= 0 || height <= 0) {
    Log::Warning("WindowBackend::Resize needs an open window and a positive size; ignored");
    return;
  }
  if (window_) {
    SDL_SetWindowSize(window_, width, height);
    UpdateSize();
    return;
  }
  // The in-memory picture has a fixed size, so it is rebuilt with its renderer and scene. self_ is
  // kept, so the existing hook draws the new one.
  DestroyRenderer();
  if (!CreateRenderer(width, height)) Close();
}

// The engine's screen is the drawn picture, in its pixels.
void WindowBackend::UpdateSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  width_ = w;
  height_ = h;
  Vector2 scale{1, 1};
  if (window_) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse events come in window coordinates, drawing in pixels: an 800 wide window with a 1600
    // pixel output gives a scale of 2.
    if (ww > 0 && wh > 0) scale = {static_cast<float>(w) / static_cast<float>(ww), static_cast<float>(h) / static_cast<float>(wh)};
  }
  input_.SetGeometry(h, scale);
  if (w > 0 && h > 0) Screen::SetResolution(w, h);
}

// Frame hooks go with the App that was running when they were added; a new App gets a new one.
void WindowBackend::EnsureHook() {
  // Called on every pump, so it must be cheap when nothing changed: one pointer comparison, and at
  // most one hook per App.
  const App* app = App::Current();
  if (!self_ || app == hookApp_) return;
  hookApp_ = app;
  if (!app) {
    Log::Warning("The window was opened before the App started; it draws once an App runs and events are pumped");
    return;
  }
  std::weak_ptr<WindowBackend*> self = self_;
  FrameHooks::Add(FrameHooks::Phase::Render, [self] {
    if (auto backend = self.lock()) (*backend)->RenderFrame();
  });
  // Starting an App resets the screen size, so it is published again.
  UpdateSize();
}

void WindowBackend::HandleWindowEvent(const SDL_WindowEvent& e) {
  App* app = App::Current();
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (app) app->SetFocused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The button's release may go to another window, which would leave the finger down.
      input_.CancelTouch();
      if (app) app->SetFocused(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (app) app->SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (app) app->SetPaused(false);
      break;
    // Only raises the flag; the window stays until Close, and PumpEvents reports the wish to quit.
    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
    default: break;
  }
}

bool WindowBackend::PumpEvents() {
  if (!isOpen()) return false;
  EnsureHook();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      quit_ = true;
    } else if (e.type == SDL_WINDOWEVENT) {
      // Events for other windows are dropped, as are all window events when drawing off screen.
      if (window_ && e.window.windowID == SDL_GetWindowID(window_)) HandleWindowEvent(e.window);
    } else {
      input_.Handle(e);
    }
  }
  return !quit_;
}

void WindowBackend::RenderFrame() {
  if (!isOpen()) return;
  scene_->Draw(width_, height_);
  SDL_RenderPresent(renderer_);
  ++frames_;
}

PixelImage WindowBackend::ReadPixels() {
  PixelImage image;
  if (!isOpen()) {
    Log::Error("WindowBackend::ReadPixels: no window is open");
    return image;
  }
  // Drawn again because a renderer's back buffer is undefined after a present. Nothing is
  // presented here and the frame count stays as it is.
  scene_->Draw(width_, height_);
  image.width = width_;
  image.height = height_;
  // Four bytes per pixel without row padding, matching the pitch below; 640x480 takes 1,228,800
  // bytes.
  image.rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width_ * 4) != 0) {
    Log::Error(SdlError("Cannot read the picture back"));
    return {};
  }
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the screen is opaque
  return image;
}

bool WindowBackend::Screenshot(const std::string& path) {
  PixelImage image = ReadPixels();
  if (image.empty()) return false;
  if (!PngWriter::Write(path, image)) return false;
  Log::Info("Screenshot written to " + path);
  return true;
}

void WindowBackend::Run(App& app, double maxSeconds) {
  // The limit is on the engine's unscaled clock: 2.5 seconds is 2,500,000,000 ns from now. With 0
  // no frame runs, but the App is still told to quit.
  int64_t end = maxSeconds < 0 ? INT64_MAX : Time::UnscaledTimeNs() + static_cast<int64_t>(maxSeconds * 1e9);
  while (!app.hasQuit() && !Application::quitRequested() && Time::UnscaledTimeNs() < end) {
    int64_t frameStart = WallNs();
    if (!PumpEvents()) break;
    app.Step();
    // Virtual time does not follow the real clock, so frames run back to back.
    if (app.options().virtualTime) continue;
    // With a period of 16,666,667 ns and 5,000,000 ns of work, it sleeps 11,666,667 ns. An
    // overlong frame gives a negative rest and the next starts at once; lost time is not made up.
    int64_t spare = Time::FramePeriodNs() - (WallNs() - frameStart);
    if (spare > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(spare));
  }
  app.Quit();
}

}  // namespace engine
