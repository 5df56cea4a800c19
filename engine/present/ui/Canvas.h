#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Camera.h"
#include "engine/present/ui/InstanceCensus.h"

namespace engine {

class RectTransform;

// The root of a UI tree. A root canvas covers the screen: its box is the screen size divided
// by the scale factor, and it places its own Transform at the screen centre scaled by that
// factor, so the widgets' world positions are screen pixels. With ScaleWithScreenSize the
// factor maps the reference resolution onto the screen, matching its width (0), height (1)
// or a blend. Headless, a camera canvas is laid out like an overlay covering the screen; it
// only keeps its camera for the window backend.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  // How ScaleWithScreenSize meets the reference: blend width and height by matchWidthOrHeight,
  // expand (the whole reference stays visible, the canvas grows on one axis) or shrink.
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  Camera* worldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  ScaleMode scaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode mode);
  Vector2 referenceResolution() const { return referenceResolution_; }
  // Also switches to ScaleWithScreenSize.
  void SetReferenceResolution(Vector2 resolution);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode);
  // Sprite pixels that make one canvas unit at the reference resolution.
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float pixels);
  // The named sorting layer the canvas draws in (see SortingLayer); the id follows the name.
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  int sortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerName(std::string name);
  void SetSortingLayerID(int id);
  // The factor of ConstantPixelSize.
  void SetConstantScaleFactor(float factor);

  float scaleFactor() const;
  // The canvas box in its own units.
  Vector2 size() const;
  bool isRootCanvas() const;
  RectTransform* rectTransform();

  // Screen pixels to the canvas's local units (origin at its centre) and back.
  Vector2 ScreenToCanvasPoint(Vector2 screen) const;
  Vector2 CanvasToScreenPoint(Vector2 local) const;
  // A root canvas puts its Transform where the screen is.
  void ApplyScreenPose();

  // Canvases made so far, clones included: while it stays, an object found without one still
  // has none (a canvas never moves to another object).
  static uint64_t madeCount() { return InstanceCensus<Canvas>::made(); }

 protected:
  void Awake() override;

 private:
  // A setting the factor depends on changed: work it out again, and tell the boxes.
  void ScaleChanged();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  int sortingOrder_ = 0;
  ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
  Vector2 referenceResolution_{800, 600};
  float match_ = 0;
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float referencePixelsPerUnit_ = 100;
  std::string sortingLayerName_ = "Default";
  int sortingLayerID_ = 0;
  float constantFactor_ = 1;

  // scaleFactor() for the screen size it was worked out at (width 0: not worked out); the
  // setters above clear it.
  mutable float factor_ = 0;
  mutable int factorWidth_ = 0;
  mutable int factorHeight_ = 0;
  // isRootCanvas() while the scene graph stays as it was.
  mutable uint64_t rootGraph_ = UINT64_MAX;
  mutable bool root_ = false;
  [[no_unique_address]] InstanceCensus<Canvas> census_;
};

}  // namespace engine
