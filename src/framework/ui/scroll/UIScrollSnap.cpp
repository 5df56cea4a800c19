/*
 * Lays out equal panels along one axis and moves the content until the chosen panel sits in the
 * middle of the viewport. Awake finds the ScrollRect and the axis, so it has to run before
 * Initialize, which places the panels and fills the lists the other methods index. From then on
 * Update drives the motion through _selected: a drag clears it, the first Update after the release
 * picks a target through GoToPanel, which sets it again, and later frames glide there. With
 * endless scrolling, panels that stray too far are moved to the other end by Wrap.
 */
#include "framework/ui/scroll/UIScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "framework/log/GameLog.h"

namespace Tessarine::UIFramework::ScrollExtensions {
namespace {
constexpr const char* kTag = "SimpleScrollSnap";
}

void UIScrollSnap::Raise(const Notification& notification) {
  // Runs over a copy, so a handler may add or remove handlers without upsetting the loop.
  Notification running = notification;
  for (const auto& h : running) {
    if (h) h();
  }
}

void UIScrollSnap::Awake() {
  _scrollRect = GetComponent<engine::ScrollRect>();
  engine::ScrollRect* scroll = _scrollRect.Get();
  // Horizontal wins when the ScrollRect allows both axes; without a ScrollRect the axis is
  // vertical.
  _movementAxis = scroll && scroll->horizontal() ? MovementAxis::Horizontal : MovementAxis::Vertical;
}

engine::RectTransform* UIScrollSnap::Content() const {
  engine::ScrollRect* scroll = _scrollRect.Get();
  return scroll ? scroll->content() : nullptr;
}

engine::RectTransform* UIScrollSnap::Viewport() const {
  engine::ScrollRect* scroll = _scrollRect.Get();
  return scroll ? scroll->viewport() : nullptr;
}

int UIScrollSnap::NumberOfPanels() const {
  engine::RectTransform* content = Content();
  return content ? content->transform().childCount() : 0;
}

float UIScrollSnap::FrameTime() const {
  return useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

engine::Vector2 UIScrollSnap::ViewportSize() const {
  engine::RectTransform* viewport = Viewport();
  if (!viewport) return {};
  engine::Rect box = viewport->rect();
  return {box.width, box.height};
}

// Panel and content positions add up to a point measured from the content's anchor, and the
// viewport's centre, measured from that same anchor, is taken off. With a viewport 1000 wide, a
// content anchor of 0, a panel at 200 and the content at 300, the x offset is 200 + 300 - 500 = 0:
// centred.
engine::Vector2 UIScrollSnap::Displacement(int panel) const {
  engine::RectTransform* content = Content();
  engine::RectTransform* rt = panel >= 0 && panel < static_cast<int>(PanelsRT.size()) ? PanelsRT[panel].Get() : nullptr;
  if (!content || !rt) return {};
  engine::Vector2 view = ViewportSize();
  engine::Vector2 anchor = content->anchorMin();
  engine::Vector2 p = rt->anchoredPosition() + content->anchoredPosition();
  return {p.x - view.x * (0.5f - anchor.x), p.y - view.y * (0.5f - anchor.y)};
}

// Displacement solved for the content position that makes it zero. It relies on the anchors
// Initialize sets, 0 along the axis and 0.5 across it. With a viewport 1000 wide and a panel at x
// 600, the content goes to 500 - 600 = -100.
engine::Vector2 UIScrollSnap::CentredContentPosition(int panel) const {
  engine::RectTransform* rt = panel >= 0 && panel < static_cast<int>(PanelsRT.size()) ? PanelsRT[panel].Get() : nullptr;
  engine::Vector2 p = rt ? rt->anchoredPosition() : engine::Vector2{};
  engine::Vector2 view = ViewportSize();
  if (_movementAxis == MovementAxis::Horizontal) return {view.x * 0.5f - p.x, 0 - p.y};
  return {0 - p.x, view.y * 0.5f - p.y};
}

void UIScrollSnap::Initialize(int startingIndex) {
  _startingPanel = startingIndex;
  engine::RectTransform* content = Content();
  if (!content || content->transform().childCount() == 0) return;
  bool horizontal = _movementAxis == MovementAxis::Horizontal;
  float w = contentItemSize.x;
  float h = contentItemSize.y;
  Panels.clear();
  PanelsRT.clear();
  int i = 0;
  for (engine::Transform* child : content->transform().children()) {
    engine::RectTransform* rt = engine::RectTransform::Of(child->gameObject());
    engine::Vector2 anchor = horizontal ? engine::Vector2{0, 0.5f} : engine::Vector2{0.5f, 0};
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w, h});
    float fi = static_cast<float>(i);
    // Panels sit edge to edge with their pivots in the middle: a width of 400 puts them at 200,
    // 600, 1000 and so on.
    rt->SetAnchoredPosition(horizontal ? engine::Vector2{w * 0.5f + w * fi, 0} : engine::Vector2{0, h * 0.5f + h * fi});
    Panels.push_back(child->gameObject());
    PanelsRT.emplace_back(rt);
    ++i;
  }
  float n = static_cast<float>(Panels.size());
  engine::Vector2 contentAnchor = horizontal ? engine::Vector2{0, 0.5f} : engine::Vector2{0.5f, 0};
  content->SetAnchors(contentAnchor, contentAnchor);
  content->SetPivot(contentAnchor);
  // Both anchors are the same point, so the size delta is the full size: three panels of 400 by
  // 250 in a row make 1200 by 250.
  content->SetSizeDelta(horizontal ? engine::Vector2{w * n, h} : engine::Vector2{w, h * n});
  if (infinitelyScroll) {
    _scrollRect->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    _contentLength = horizontal ? w * n : h * n;
    // Forced, because the velocity may still be zero here. It comes before the centring below,
    // which reads the panel's position after any shift.
    Wrap(true);
  }
  content->SetAnchoredPosition(CentredContentPosition(startingIndex));
  // Without this the first Update would take the jump to the starting panel for movement and
  // compute a velocity from it.
  _previousContentAnchoredPosition = content->anchoredPosition();
  CurrentPanel = _targetPanel = _nearestPanel = startingIndex;
  engine::Ref<UIScrollSnap> self(this);
  if (engine::Button* previous = previousButton.Get()) {
    // Clearing first keeps a second Initialize from making one click step twice; it also drops
    // listeners added elsewhere.
    previous->onClick.RemoveAllListeners();
    previous->onClick.AddListener([self] {
      if (self) self->GoToPreviousPanel();
    });
  }
  if (engine::Button* next = nextButton.Get()) {
    next->onClick.RemoveAllListeners();
    next->onClick.AddListener([self] {
      if (self) self->GoToNextPanel();
    });
  }
}

// Picks the target but leaves CurrentPanel alone until Glide comes close enough. The target is
// stored before the handlers run, so they can read it from TargetPanel(). Inertia goes off so that
// the ScrollRect's own momentum does not work against the glide.
void UIScrollSnap::GoToPanel(int panelNumber) {
  _selected = true;
  _targetPanel = panelNumber;
  Raise(OnPanelSelected);
  if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetInertia(false);
}

// Steps from the panel nearest the centre now, not from the current target: a second click while
// panel 0 is still nearest on the way to panel 1 selects panel 1 again. At the last panel it goes
// round to 0 when scrolling is endless and otherwise stays.
void UIScrollSnap::GoToNextPanel() {
  _nearestPanel = FindNearest();
  int last = static_cast<int>(Panels.size()) - 1;
  if (_nearestPanel == last) {
    GoToPanel(infinitelyScroll ? 0 : _nearestPanel);
  } else {
    GoToPanel(_nearestPanel + 1);
  }
}

void UIScrollSnap::GoToPreviousPanel() {
  _nearestPanel = FindNearest();
  if (_nearestPanel == 0) {
    GoToPanel(infinitelyScroll ? static_cast<int>(Panels.size()) - 1 : 0);
  } else {
    GoToPanel(_nearestPanel - 1);
  }
}

// The lowest index wins a tie.
int UIScrollSnap::FindNearest() const {
  if (PanelsRT.empty()) return _nearestPanel;
  int best = 0;
  float bestDistance = Displacement(0).Magnitude();
  for (int i = 1; i < static_cast<int>(PanelsRT.size()); ++i) {
    float d = Displacement(i).Magnitude();
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void UIScrollSnap::Update() {
  engine::RectTransform* content = Content();
  if (!content || content->transform().childCount() == 0 || PanelsRT.empty()) return;
  if (_selected) {
    // A finger held down pauses the glide even before it becomes a drag.
    if (!_dragging && !_pressing) Glide();
  } else if (!_dragging) {
    ChooseTarget();
  }
  // Uses the velocity measured at the end of the previous Update, since this frame's is worked out
  // below.
  Wrap(false);
  float dt = FrameTime();
  engine::Vector2 position = content->anchoredPosition();
  // A frame time of zero, as when scaled time is stopped, would otherwise divide by zero.
  _velocity = dt > 0 ? (position - _previousContentAnchoredPosition) / dt : engine::Vector2{};
  _previousContentAnchoredPosition = position;
}

void UIScrollSnap::ChooseTarget() {
  _nearestPanel = FindNearest();
  engine::Vector2 d = Displacement(_nearestPanel);
  if (snapTarget == SnapTarget::Nearest || !(_releaseSpeed > 0)) {
    GoToPanel(_nearestPanel);
    return;
  }
  // Previous: the panel the content moves away from; Next: the one it moves towards.
  bool previousRule = snapTarget == SnapTarget::Previous;
  // The step counts in panel indices, which grow to the right and upwards. Under Next, a release
  // to the left with panel 2 nearest at x -60 means it has already passed the centre, so panel 3
  // is chosen; at +60 it is still arriving and stays the target. Under Previous, +60 goes back to
  // panel 1. For releases right or up the approaching panel has the lower index, so the signs turn
  // round.
  int step = 0;  // +1 next, -1 previous, 0 nearest
  switch (_releaseDirection) {
    case Direction::Up:
      if (previousRule ? d.y < 0 : d.y > 0) step = previousRule ? 1 : -1;
      break;
    case Direction::Down:
      if (previousRule ? d.y > 0 : d.y < 0) step = previousRule ? -1 : 1;
      break;
    case Direction::Left:
      if (previousRule ? d.x > 0 : d.x < 0) step = previousRule ? -1 : 1;
      break;
    case Direction::Right:
      if (previousRule ? d.x < 0 : d.x > 0) step = previousRule ? 1 : -1;
      break;
  }
  if (step > 0) {
    GoToNextPanel();
  } else if (step < 0) {
    GoToPreviousPanel();
  } else {
    GoToPanel(_nearestPanel);
  }
}

void UIScrollSnap::Glide() {
  engine::RectTransform* content = Content();
  // Worked out anew each frame, because Wrap may have moved the target panel since the last one.
  engine::Vector2 target = CentredContentPosition(_targetPanel);
  // The share of the remaining way covered this frame: at speed 10 and 60 frames a second about a
  // sixth. The clamp makes a frame of 0.1 s or longer land on the target instead of overshooting.
  float t = std::clamp(FrameTime() * snappingSpeed, 0.f, 1.f);
  engine::Vector2 position = content->anchoredPosition();
  content->SetAnchoredPosition(position + (target - position) * t);
  if (CurrentPanel == _targetPanel) return;
  // The change is announced once, within a tenth of the viewport's width (100 units of 1000),
  // while the content keeps easing in. Until then OnPanelChanging is raised on each gliding frame.
  if (Displacement(_targetPanel).Magnitude() < ViewportSize().x / 10) {
    CurrentPanel = _targetPanel;
    Raise(OnPanelChanged);
  } else {
    Raise(OnPanelChanging);
  }
}

void UIScrollSnap::Wrap(bool forced) {
  if (!infinitelyScroll || !(forced || _velocity.Magnitude() > 0)) return;
  engine::RectTransform* content = Content();
  if (!content) return;
  bool horizontal = _movementAxis == MovementAxis::Horizontal;
  engine::Rect box = content->rect();
  float length = horizontal ? box.width : box.height;
  for (int i = 0; i < static_cast<int>(PanelsRT.size()); ++i) {
    engine::RectTransform* rt = PanelsRT[i].Get();
    if (!rt) continue;
    engine::Vector2 disp = Displacement(i);
    float d = horizontal ? disp.x : disp.y;
    float shift = 0;
    // A panel more than half the content's length from the centre moves by one whole length. With
    // three panels of 400 and panel 2 centred, panel 0 lies at -800 and moves to +400, so going on
    // from the last panel to the first is a single step forward.
    if (d > length * 0.5f) {
      shift = -_contentLength;
    } else if (d < -length * 0.5f) {
      shift = _contentLength;
    }
    if (shift == 0) continue;
    engine::Vector2 p = rt->anchoredPosition();
    rt->SetAnchoredPosition(horizontal ? engine::Vector2{p.x + shift, p.y} : engine::Vector2{p.x, p.y + shift});
  }
}

engine::GameObject* UIScrollSnap::Add(engine::GameObject* panel, int index) {
  int n = NumberOfPanels();
  // With no panels yet the index is ignored and the clone goes to place 0. The clone joins Panels
  // and gets its size and position when Initialize runs again.
  if (!panel || (n > 0 && (index < 0 || index > n))) {
    GameLog::LogError(kTag, "Index must be an integer from 0 to " + std::to_string(n) + ".", gameObject());
    return nullptr;
  }
  engine::GameObject* clone = engine::Objects::Clone(panel, Content()->gameObject());
  clone->transform().SetSiblingIndex(n > 0 ? index : 0);
  return clone;
}

void UIScrollSnap::Remove(int index) {
  int n = NumberOfPanels();
  if (n == 0) {
    GameLog::LogError(kTag, "There are no panels to remove.", gameObject());
    return;
  }
  if (index < 0 || index > n - 1) {
    GameLog::LogError(kTag, "Index must be an integer from 0 to " + std::to_string(n - 1) + ".", gameObject());
    return;
  }
  // The captured panels may be fewer than the children (Add without Initialize).
  if (index < static_cast<int>(Panels.size())) {
    engine::GameObject* panel = Panels[static_cast<size_t>(index)];
    if (engine::Ref<engine::GameObject>(panel)) engine::Objects::DestroyImmediate(panel);
  }
}

void UIScrollSnap::OnPointerDown(const engine::PointerEventData&) { _pressing = true; }
void UIScrollSnap::OnPointerUp(const engine::PointerEventData&) { _pressing = false; }

void UIScrollSnap::OnBeginDrag(const engine::PointerEventData&) {
  if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetInertia(true);
  _dragging = true;
  // Stops the glide and leaves the choice of a new target to the first Update after the release.
  _selected = false;
}

void UIScrollSnap::OnDrag(const engine::PointerEventData&) {
  if (_dragging) Raise(OnPanelSelecting);
}

void UIScrollSnap::OnEndDrag(const engine::PointerEventData&) {
  _dragging = false;
  engine::ScrollRect* scroll = _scrollRect.Get();
  engine::Vector2 v = scroll ? scroll->velocity() : engine::Vector2{};
  if (_movementAxis == MovementAxis::Horizontal) {
    _releaseDirection = v.x > 0 ? Direction::Right : Direction::Left;
  } else {
    _releaseDirection = v.y > 0 ? Direction::Up : Direction::Down;
  }
  // A release at rest is recorded as Left or Down, but its speed of zero makes ChooseTarget take
  // the nearest panel whatever the direction.
  _releaseSpeed = v.Magnitude();
}

}  // namespace Tessarine::UIFramework::ScrollExtensions
