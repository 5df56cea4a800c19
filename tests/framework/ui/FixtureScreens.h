/*
 * Supplies screen classes and a template builder for the frame tests. JournalScreen turns the
 * lifecycle hooks into lines of one shared journal, in the order they run. Its subclasses differ
 * in type or in the properties they accept, so the frame can tell them apart by class.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/ui/UIScreen.h"

// Screens a client of the frame would write: each records its hooks in a shared journal.
namespace fixture {

using Tessarine::UIFramework::IScreenProperties;
using Tessarine::UIFramework::UIScreen;

inline std::vector<std::string>& Journal() {
  // An inline function's static is one object for all files that include it, so entries carry over
  // between tests until someone clears them.
  static std::vector<std::string> journal;
  return journal;
}

struct TitleProps : IScreenProperties {
  std::string title;
  explicit TitleProps(std::string t) : title(std::move(t)) {}
};
// Shares a base with TitleProps but is another type, so TitledScreen must refuse it.
struct OtherProps : IScreenProperties {};

template <class TProps = IScreenProperties>
class JournalScreen : public UIScreen<TProps> {
 public:
  using UIScreen<TProps>::Properties;
  void CloseSelf() { this->UI_Close(); }

 protected:
  void OnCreated() override { Journal().push_back("created"); }
  void OnOpening() override { Journal().push_back("hook opening"); }
  void OnOpened() override { Journal().push_back("hook opened"); }
  void OnClosing() override { Journal().push_back("hook closing"); }
  void OnClosed() override { Journal().push_back("hook closed"); }
  void OnDestroyed() override { Journal().push_back("hook destroyed"); }
};

class TitledScreen : public JournalScreen<TitleProps> {};
class PopupA : public JournalScreen<> {};
class PopupB : public JournalScreen<> {};
class PopupC : public JournalScreen<> {};
class MainPanel : public JournalScreen<> {};

// An inactive template object carrying screen T.
template <class T>
inline engine::GameObject* Template(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->AddComponent<T>();
  object->SetActive(false);
  return object;
}

}  // namespace fixture
