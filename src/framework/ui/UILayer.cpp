/*
 * Keeps a layer's screens by class and runs their opening and closing. Registration records a
 * class and may create its screen at once; otherwise OpenScreen creates it on first use. Opening
 * and closing raise a block request first and the matching unblock when the screen reports its
 * transition done. In a pop-up layer, sibling order decides what is on top, so the blocker and the
 * screens are reordered at each opening and closing.
 */
#include "framework/ui/UILayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "framework/log/GameLog.h"
#include "framework/ui/TypeNames.h"

namespace Tessarine::UIFramework {
namespace {
constexpr const char* kTag = "UIFrame";
}

// Runs over a copy, so a handler may change the list while it is being called.
void UILayer::Raise(const Notification& notification) {
  Notification running = notification;
  for (const auto& h : running) {
    if (h) h();
  }
}

// In order of registration; classes whose screen is not yet created, or was destroyed on closing,
// are left out.
std::vector<UIScreenBase*> UILayer::GetAllScreens() const {
  std::vector<UIScreenBase*> out;
  for (std::type_index type : _types) {
    if (UIScreenBase* s = GetScreen(type)) out.push_back(s);
  }
  return out;
}

std::vector<UIScreenBase*> UILayer::GetVisibleScreens() const {
  std::vector<UIScreenBase*> out;
  for (UIScreenBase* s : GetAllScreens()) {
    // Screens still opening or closing count as visible.
    if (s->GetState() != ScreenState::Closed) out.push_back(s);
  }
  return out;
}

bool UILayer::IsAnyScreenVisible() const { return !GetVisibleScreens().empty(); }

// Null both for an unknown class and for one whose screen does not exist at the moment; InfoOf
// tells the two apart.
UIScreenBase* UILayer::GetScreen(std::type_index screenType) const {
  auto it = _screensByType.find(screenType);
  return it == _screensByType.end() ? nullptr : it->second.Get();
}

const ScreenInfo* UILayer::InfoOf(std::type_index screenType) const {
  auto it = _screenInfosByType.find(screenType);
  return it == _screenInfosByType.end() ? nullptr : &it->second;
}

void UILayer::InitializeLayer(LayerInfo layerInfo) {
  // Stored first, because the steps below read the name, the layer type and the blocker colour
  // from it.
  _layerInfo = std::move(layerInfo);
  for (const ScreenInfo& info : _layerInfo.Screens) AddScreenInfo(info);
  if (IsPopup()) CreateBackgroundBlocker();
}

bool UILayer::AddScreenInfo(const ScreenInfo& screenInfo) {
  engine::GameObject* templ = screenInfo.Template.Get();
  if (!templ) {
    GameLog::LogError(kTag, "Layer " + _layerInfo.Name + " has a null reference.", this);
    return false;
  }
  auto* screen = templ->GetComponent<UIScreenBase>();
  if (!screen) {
    GameLog::LogError(kTag,
                      "UIScreenBase component not found on " + templ->name() + " in layer " + _layerInfo.Name + ".",
                      this);
    return false;
  }
  std::type_index type = screen->ScreenType();
  if (_screensByType.contains(type) || _screenInfosByType.contains(type)) {
    GameLog::LogError(kTag, "Screen " + TypeNames::ShortName(type) + " already added to the layer!", this);
    return false;
  }
  // The null entry marks the class as registered but not created. Both maps and _types must hold
  // the same classes, so RemoveScreenInfo erases from all three.
  _screensByType.emplace(type, nullptr);
  _screenInfosByType.emplace(type, screenInfo);
  _types.push_back(type);
  if (!screenInfo.LoadOnDemand) CreateScreen(screenInfo);
  return true;
}

UIScreenBase* UILayer::CreateScreen(const ScreenInfo& info) {
  engine::GameObject* clone = engine::Objects::Clone(info.Template.Get(), gameObject());
  // The clone of an active template would show at once; it stays inactive until Open activates it.
  if (clone->activeSelf()) clone->SetActive(false);
  auto* screen = clone->GetComponent<UIScreenBase>();
  std::type_index type = screen->ScreenType();
  _screensByType[type] = screen;
  engine::Ref<UILayer> self(this);
  // A screen's own close control ends up in CloseScreen, and so gets the same state check and
  // input block as any other closing.
  screen->CloseRequest = [self](std::type_index closing) {
    if (UILayer* layer = self.Get()) layer->CloseScreen(closing);
  };
  auto append = [](UIScreenBase::ScreenHandlers& to, const UIScreenBase::ScreenHandlers& from) {
    to.insert(to.end(), from.begin(), from.end());
  };
  // Copied once, at creation: a handler added to the layer's lists later does not reach this
  // screen.
  append(screen->OnScreenOpening, onScreenOpening);
  append(screen->OnScreenOpened, onScreenOpened);
  append(screen->OnScreenClosing, onScreenClosing);
  append(screen->OnScreenClosed, onScreenClosed);
  append(screen->OnScreenDestroyed, onScreenDestroyed);
  // Listeners hear of the screen before its own OnCreated hook runs. It is already in the map, so
  // GetScreen finds it.
  UIScreenBase::Raise(onScreenCreated, screen);
  screen->InitScreen();
  return screen;
}

UIScreenBase* UILayer::OpenScreen(std::type_index screenType, std::shared_ptr<IScreenProperties> properties) {
  const ScreenInfo* info = InfoOf(screenType);
  if (!info) {
    GameLog::LogError(kTag, "Screen info not found: " + TypeNames::FullName(screenType), this);
    return nullptr;
  }
  UIScreenBase* screen = GetScreen(screenType);
  if (!screen) screen = CreateScreen(*info);
  if (screen->GetState() != ScreenState::Closed) {
    GameLog::LogError(kTag, "Screen is not in 'Closed' state, can not open: " + TypeNames::FullName(screenType),
                      screen);
    return screen;
  }
  // Must precede Open: without a transition the screen completes inside that call. The unblock
  // would then come before its block, and input would stay off.
  Raise(RequestUIInteractionBlock);
  engine::Ref<UILayer> self(this);
  screen->Open(std::move(properties), [self] {
    if (UILayer* layer = self.Get()) Raise(layer->RequestUIInteractionUnblock);
  });
  if (screen->GetState() == ScreenState::Closed) {
    // The screen refused to open and will never call back: give the block back, and keep the
    // blocker where it is so it does not cover the layer with nothing on top.
    Raise(RequestUIInteractionUnblock);
    return screen;
  }
  // The blocker goes last and then the screen, which leaves the blocker directly beneath it. From
  // blocker, A, B, opening A gives B, blocker, A.
  if (IsPopup()) {
    if (PopupBackgroundBlocker* blocker = _backgroundBlocker.Get()) {
      blocker->gameObject()->SetActive(true);
      blocker->transform().SetAsLastSibling();
    }
    screen->transform().SetAsLastSibling();
  }
  return screen;
}

void UILayer::CloseScreen(std::type_index screenType) {
  UIScreenBase* screen = GetScreen(screenType);
  if (!screen) {
    GameLog::LogError(kTag, "Screen is not instantiated, can not close: " + TypeNames::FullName(screenType), this);
    return;
  }
  // A screen in mid-transition is refused, so a closing cannot cut into an opening or start twice.
  if (screen->GetState() != ScreenState::Opened) {
    GameLog::LogError(kTag, "Screen is not in 'Opened' state, can not close: " + TypeNames::FullName(screenType),
                      screen);
    return;
  }
  Raise(RequestUIInteractionBlock);
  engine::Ref<UILayer> self(this);
  // The callback may run many frames later, so layer and screen are held by Ref and looked up
  // again then.
  engine::Ref<UIScreenBase> closing(screen);
  screen->Close([self, closing, screenType] {
    UILayer* layer = self.Get();
    if (!layer) return;
    if (layer->IsPopup()) {
      // Sets up the step back in RefreshBackgroundBlocker. Closing B in A, blocker, B gives B, A,
      // blocker; the blocker then moves from 2 to 1, which leaves B, blocker, A with the blocker
      // beneath A.
      if (UIScreenBase* s = closing.Get()) s->transform().SetAsFirstSibling();
      Raise(layer->RequestUIInteractionUnblock);
      layer->ApplyDestroyOnClose(screenType);
      layer->RefreshBackgroundBlocker();
      return;
    }
    Raise(layer->RequestUIInteractionUnblock);
    layer->ApplyDestroyOnClose(screenType);
  });
}

void UILayer::ApplyDestroyOnClose(std::type_index screenType) {
  const ScreenInfo* info = InfoOf(screenType);
  if (!info || !info->DestroyOnClose) return;
  if (UIScreenBase* screen = GetScreen(screenType)) engine::Objects::Destroy(screen->gameObject());
  // Cleared so that the next OpenScreen makes a fresh clone; the class itself stays registered.
  _screensByType[screenType] = nullptr;
}

void UILayer::RemoveScreenInfo(std::type_index screenType) {
  if (UIScreenBase* screen = GetScreen(screenType)) {
    // A visible screen is refused and everything stays registered, which UIFrame::RemoveScreenInfo
    // detects by asking for the info again.
    if (screen->GetState() != ScreenState::Closed) {
      GameLog::LogError(kTag, "Screen should be in closed state.", screen);
      return;
    }
    engine::Objects::Destroy(screen->gameObject());
  }
  _screensByType.erase(screenType);
  _screenInfosByType.erase(screenType);
  std::erase(_types, screenType);
}

void UILayer::CreateBackgroundBlocker() {
  engine::GameObject* object = engine::GameObject::Create("BackgroundBlocker", gameObject());
  auto* blocker = object->AddComponent<PopupBackgroundBlocker>();
  blocker->Init(gameObject(), _layerInfo.BackgroundBlockerColor);
  engine::Ref<UILayer> self(this);
  blocker->OnBackgroundBlockerClick.push_back([self] {
    if (UILayer* layer = self.Get()) layer->OnBackgroundBlockerClick();
  });
  // Hidden until a pop-up opens; OpenScreen activates it.
  object->SetActive(false);
  _backgroundBlocker = blocker;
}

void UILayer::RefreshBackgroundBlocker() {
  PopupBackgroundBlocker* blocker = _backgroundBlocker.Get();
  if (!blocker) return;
  // The closed screen no longer counts here, as its state is set to Closed before the layer's
  // callback runs.
  if (!IsAnyScreenVisible()) {
    blocker->gameObject()->SetActive(false);
    return;
  }
  int index = blocker->transform().GetSiblingIndex();
  blocker->transform().SetSiblingIndex(std::max(0, index - 1));
}

UIScreenBase* UILayer::TopVisibleScreen() const {
  std::vector<UIScreenBase*> visible = GetVisibleScreens();
  if (visible.empty()) return nullptr;
  // Siblings are drawn in index order, so the highest index is on top.
  return *std::max_element(visible.begin(), visible.end(), [](UIScreenBase* a, UIScreenBase* b) {
    return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
  });
}

// Only the layer's last child counts: anything else there (the blocker itself, a screen that
// refused to open) closes nothing.
void UILayer::OnBackgroundBlockerClick() {
  if (!IsAnyScreenVisible()) return;
  const auto& children = transform().children();
  if (children.empty()) return;
  engine::GameObject* last = children.back()->gameObject();
  for (UIScreenBase* screen : GetVisibleScreens()) {
    if (screen->gameObject() != last) continue;
    const ScreenInfo* info = InfoOf(screen->ScreenType());
    // A pop-up without CloseWithBgClick swallows the click; the pop-ups beneath it are not tried.
    if (info && info->CloseWithBgClick) CloseScreen(screen->ScreenType());
    return;
  }
}

}  // namespace Tessarine::UIFramework
