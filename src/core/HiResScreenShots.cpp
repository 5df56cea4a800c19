/*
 * Handles keyboard shortcuts for pausing and for taking screenshots. Update toggles the time
 * scale, while LateUpdate starts a coroutine for each picture key. The coroutines wait for the end
 * of a frame, read the screen and pass the image to Save. Store and grid shots take their number
 * from a counter kept in Prefs, so numbering goes on across runs; the level picture has one fixed
 * name per scene.
 */
#include "core/HiResScreenShots.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/present/ScreenCapture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/util/PngWriter.h"

using engine::KeyCode;

namespace {

// The picture moved up by `rows` (rows from the top); what moves in from below stays clear.
engine::PixelImage MovedUp(const engine::PixelImage& image, int rows) {
  engine::PixelImage out{image.width, image.height, std::vector<uint8_t>(image.rgba.size(), 0)};
  size_t row = static_cast<size_t>(image.width) * 4;
  // With 1920 rows and a shift of 960, row 960 lands on row 0 and the lower 960 rows stay zero. A
  // shift of the full height or more copies nothing.
  for (int y = 0; y + rows < image.height; ++y) {
    std::memcpy(&out.rgba[static_cast<size_t>(y) * row], &image.rgba[static_cast<size_t>(y + rows) * row], row);
  }
  return out;
}

bool Save(const std::string& path, const engine::PixelImage& image) {
  if (image.empty()) return false;  // ScreenCapture said why
  return engine::PngWriter::Write(path, image);
}

}  // namespace

std::string HiResScreenShots::LevelImagePath() {
  return engine::DataFolder::Root() + "/" + kLevelImagesFolder + "/" + engine::Scenes::ActiveName() + "_Frame.png";
}

// In the data folder, not beside it: the name once ran straight on from the folder's path.
std::string HiResScreenShots::StorePath(int counter) {
  return engine::DataFolder::Root() + "/" + engine::Scenes::ActiveName() + "_" + std::to_string(counter) + "_" +
         std::to_string(engine::Screen::width()) + "X" + std::to_string(engine::Screen::height()) + ".png";
}

void HiResScreenShots::Awake() {
  // Only the first instance stays; a later one removes its whole object, not just this component.
  if (!KeepAsInstance()) {
    engine::Objects::Destroy(gameObject());
    return;
  }
  // Only an object without a parent is kept across scene loads; a child shares its parent's fate.
  if (!transform().parent()) engine::Objects::DontDestroyOnLoad(gameObject());
}

void HiResScreenShots::OnDestroySpecific() { DropAsInstance(); }

void HiResScreenShots::Update() {
  // Resuming sets the scale to 1, whatever it was before: 0.5 goes to 0 and then to 1.
  if (engine::Input::GetKeyDown(KeyCode::Space)) engine::Time::SetTimeScale(engine::Time::timeScale() == 0 ? 1.f : 0.f);
}

void HiResScreenShots::LateUpdate() {
  // The count goes up first, so a store or grid shot leaves it at the shot's own number.
  if (engine::Input::GetKeyDown(KeyCode::T)) {
    ++screenshotCount;
    StartCoroutine(TakeLevelImage(), "LevelImage");
  }
  if (engine::Input::GetKeyDown(KeyCode::S)) {
    ++screenshotCount;
    StartCoroutine(TakeStoreShot(false), "StoreShot");
  }
  if (engine::Input::GetKeyDown(KeyCode::G)) {
    ++gridScreenshotCount;
    StartCoroutine(TakeStoreShot(true), "GridShot");
  }
}

engine::Routine HiResScreenShots::TakeLevelImage() {
  // Hidden so they don't show in the level picture; a name that isn't found is skipped.
  for (const char* name : {"Canvas Tutorial", "Background"}) {
    if (engine::GameObject* go = engine::Objects::Find(name)) go->SetActive(false);
  }
  engine::Log::Warning("starting to take screenshot LEVELS");
  // Waiting gives the screen time to be drawn without the hidden objects before it is read.
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  engine::DataFolder::CreateDirectory(kLevelImagesFolder);
  if (Save(LevelImagePath(), engine::ScreenCapture::Read())) engine::Log::Info("screenshot done");
}

// The file holds PNG data, as its name says.
engine::Routine HiResScreenShots::TakeStoreShot(bool grid) {
  const char* key = grid ? kGridScreenshotKey : kScreenshotKey;
  int counter = engine::Prefs::GetInt(key, 0) + 1;
  // Stored before the capture, so a shot that fails still uses up its number: a stored 4 makes
  // this shot 5 and the next one 6.
  engine::Prefs::SetInt(key, counter);
  (grid ? gridScreenshotCount : screenshotCount) = counter;
  engine::Log::Info(grid ? "starting to take GRID screenshot" : "starting to take screenshot");
  co_await engine::EndOfFrame{};
  engine::PixelImage image = engine::ScreenCapture::Read();
  // An empty capture passes through here without copying a row, and Save then rejects it.
  if (grid) image = MovedUp(image, kGridOffset);
  if (Save(StorePath(counter), image)) engine::Log::Info("screenshot store done");
}
