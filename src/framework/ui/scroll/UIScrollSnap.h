#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/PointerHandlers.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"

namespace Tessarine::UIFramework::ScrollExtensions {

// A row (or column) of equal panels in the ScrollRect on the same object that always comes to
// rest with one panel centred: the player drags through the ScrollRect, a release picks the
// panel by the snap rule and the release direction, and the content glides there. Panels may
// wrap around for endless scrolling. The owner calls Initialize once the panels are in place.
class UIScrollSnap : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  enum class MovementAxis { Horizontal = 0, Vertical = 1 };
  enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };
  enum class SnapTarget { Nearest = 0, Previous = 1, Next = 2 };
  using Notification = std::vector<std::function<void()>>;

  engine::Vector2 contentItemSize{400, 250};
  bool infinitelyScroll = false;
  engine::Ref<engine::Button> previousButton;
  engine::Ref<engine::Button> nextButton;
  SnapTarget snapTarget = SnapTarget::Next;
  float snappingSpeed = 10;
  bool useUnscaledTime = false;

  Notification OnPanelSelecting;
  Notification OnPanelSelected;
  Notification OnPanelChanging;
  Notification OnPanelChanged;

  int CurrentPanel = 0;
  std::vector<engine::GameObject*> Panels;

  void Initialize(int startingIndex);
  void GoToPanel(int panelNumber);
  void GoToNextPanel();
  void GoToPreviousPanel();

  engine::GameObject* Add(engine::GameObject* panel, int index);
  engine::GameObject* AddToFront(engine::GameObject* panel) { return Add(panel, 0); }
  engine::GameObject* AddToBack(engine::GameObject* panel) { return Add(panel, NumberOfPanels()); }
  void Remove(int index);
  void RemoveFromFront() { Remove(0); }
  void RemoveFromBack() { Remove(NumberOfPanels() > 0 ? NumberOfPanels() - 1 : 0); }

  int NumberOfPanels() const;
  int TargetPanel() const { return _targetPanel; }
  int NearestPanel() const { return _nearestPanel; }
  MovementAxis Axis() const { return _movementAxis; }
  bool Selected() const { return _selected; }
  engine::RectTransform* Content() const;
  engine::RectTransform* Viewport() const;
  // Panel i's offset from the viewport centre.
  engine::Vector2 Displacement(int panel) const;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnBeginDrag(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  static void Raise(const Notification& notification);
  float FrameTime() const;
  engine::Vector2 ViewportSize() const;
  engine::Vector2 CentredContentPosition(int panel) const;
  int FindNearest() const;
  void ChooseTarget();
  void Glide();
  void Wrap(bool forced);

  engine::Ref<engine::ScrollRect> _scrollRect;
  MovementAxis _movementAxis = MovementAxis::Horizontal;
  int _startingPanel = 0;
  bool _dragging = false;
  bool _pressing = false;
  bool _selected = true;
  float _releaseSpeed = 0;
  Direction _releaseDirection = Direction::Left;
  float _contentLength = 0;
  engine::Vector2 _previousContentAnchoredPosition;
  engine::Vector2 _velocity;
  int _targetPanel = 0;
  int _nearestPanel = 0;
  std::vector<engine::Ref<engine::RectTransform>> PanelsRT;
};

}  // namespace Tessarine::UIFramework::ScrollExtensions
