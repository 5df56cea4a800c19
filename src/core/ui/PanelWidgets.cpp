/*
 * Builds interface objects in layers: Box and Group create a placed or a stretched object, Panel,
 * Sprite, Fill and Label put a graphic on one, and Button, Frame and Popup combine these. Each new
 * object hangs under the parent passed in, and no state is kept here. Child names matter where
 * code looks them up again, as LabelOf does.
 */
#include "core/ui/PanelWidgets.h"

#include "core/ui/ExitBackAndroid.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PopUpExit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/ContentSizeFitter.h"
#include "engine/present/ui/HorizontalLayoutGroup.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/VerticalLayoutGroup.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

GameObject* PanelWidgets::Panel(const std::string& name, GameObject* parent, Vector2 size, engine::Color color,
                                Vector2 position) {
  GameObject* panel = Box(name, parent, size, position);
  panel->AddComponent<engine::Image>()->SetColor(color);
  return panel;
}

GameObject* PanelWidgets::Sprite(const std::string& name, GameObject* parent, Vector2 size, Vector2 position,
                                 const std::string& sprite, engine::Color tint) {
  GameObject* go = Box(name, parent, size, position);
  Skin(go, sprite, tint);
  return go;
}

engine::Image* PanelWidgets::Picture(const std::string& name, GameObject* parent, Vector2 size, Vector2 position,
                                     const std::string& sprite) {
  auto* image = Sprite(name, parent, size, position, sprite)->GetComponent<engine::Image>();
  // An image takes touches by default, so without this a decorative picture would swallow those
  // meant for what lies beneath.
  image->SetRaycastTarget(false);
  return image;
}

engine::Image* PanelWidgets::Skin(GameObject* go, const std::string& sprite, engine::Color tint) {
  // Adds an Image on each call, so it is meant for an object that does not have one yet.
  auto* image = go->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetColor(tint);
  return image;
}

GameObject* PanelWidgets::Fill(const std::string& name, GameObject* parent, engine::Color color) {
  GameObject* fill = Group(name, parent);
  fill->AddComponent<engine::Image>()->SetColor(color);
  return fill;
}

GameObject* PanelWidgets::Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
  GameObject* box = GameObject::Create(name, parent);
  RectTransform::Of(box)->SetSizeDeltaAndAnchoredPosition(size, position);
  return box;
}

GameObject* PanelWidgets::Group(const std::string& name, GameObject* parent) {
  GameObject* group = GameObject::Create(name, parent);
  Stretch(group);
  return group;
}

RectTransform* PanelWidgets::Stretch(GameObject* go) {
  RectTransform* rect = RectTransform::Of(go);
  // With anchors on opposite corners the box follows its parent's size, and the size delta becomes
  // the difference from it: zero means exactly as large.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});  // on the parent's box, whatever its pivot
  return rect;
}

RectTransform* PanelWidgets::Pin(GameObject* go, Vector2 anchor, Vector2 position) {
  RectTransform* rect = RectTransform::Of(go);
  // Equal anchors leave the box its own size whatever the parent's. Anchor {1, 1} with position
  // {-50, -50} puts the pivot 50 units in from the top right corner.
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::Text* PanelWidgets::Label(const std::string& name, GameObject* parent, std::string text, Vector2 position,
                                  Vector2 size, float fontSize, engine::Color color, bool takesTouches) {
  auto* label = Box(name, parent, size, position)->AddComponent<engine::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetRaycastTarget(takesTouches);
  return label;
}

void PanelWidgets::LetTouchesThrough(GameObject* go) {
  // Asking for the base Graphic lets one call serve images and texts; a null object or one without
  // a graphic is left alone.
  if (auto* graphic = go ? go->GetComponent<engine::Graphic>() : nullptr) graphic->SetRaycastTarget(false);
}

engine::Text* PanelWidgets::LabelOf(GameObject* button) {
  // Depends on the child name that Button gives its label; renaming it there makes this return
  // null.
  engine::Transform* label = button ? button->transform().Find("Label") : nullptr;
  return label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::Button* PanelWidgets::Button(const std::string& name, GameObject* parent, std::string label, Vector2 position,
                                     Vector2 size, engine::Color color, std::function<void()> onClick,
                                     float fontSize) {
  // The panel's image is what receives the press. The label on top lets touches through, so
  // pressing the text works as well.
  GameObject* object = Panel(name, parent, size, color, position);
  auto* button = object->AddComponent<engine::Button>();
  // An empty std::function throws when called, so it is never registered.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  // Zero or less, the default included, selects the style's label size.
  Label("Label", object, std::move(label), {0, 0}, size, fontSize > 0 ? fontSize : PanelStyle::spacing.labelFont,
        PanelStyle::palette.text);
  return button;
}

GameObject* PanelWidgets::Row(const std::string& name, GameObject* parent, Vector2 size, Vector2 position,
                              float spacing) {
  GameObject* row = Box(name, parent, size, position);
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(spacing);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // With control or forced expansion on, the layout would resize the children or spread them out
  // instead of keeping the sizes they were built with.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  return row;
}

engine::VerticalLayoutGroup* PanelWidgets::Stack(GameObject* box, float spacing) {
  auto* column = box->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(spacing);
  column->SetChildAlignment(engine::TextAnchor::UpperCenter);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  // The fitter takes its height from the layout group's preferred size, so it replaces the height
  // the box was created with. The width stays as it was.
  box->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  return column;
}

GameObject* PanelWidgets::Frame(const std::string& name, GameObject* parent, Vector2 size, engine::Color color,
                                std::string title, engine::Color titleColor) {
  const PanelStyle::Spacing& sizes = PanelStyle::spacing;
  GameObject* box = Panel(name, parent, size, color);
  // Positions count from the centre, so size.y / 2 is the top edge: in a box 700 high the title is
  // centred at 350 - 90 = 260 and its band spans 205 to 315.
  Label("Title", box, std::move(title), {0, size.y / 2 - sizes.titleInset}, {size.x - sizes.textMargin, sizes.titleBand},
        sizes.titleFont, titleColor);
  return box;
}

GameObject* PanelWidgets::Popup(const std::string& name, GameObject* parent, std::string title, std::string text,
                                std::string closeLabel, std::function<void()> onClose) {
  const PanelStyle::Palette& colours = PanelStyle::palette;
  const PanelStyle::Spacing& sizes = PanelStyle::spacing;
  // The blocker is the root of the whole pop-up: its image catches touches beside the box, and
  // switching it off hides everything at once.
  GameObject* root = Fill(name, parent, colours.blocker);
  GameObject* box = Frame("Box", root, sizes.popup, colours.popup, std::move(title), colours.darkText);
  Label("Text", box, std::move(text), {0, 20}, {sizes.popup.x - 80, 300}, sizes.labelFont, colours.darkText);
  // Created before the button, whose click handler captures it.
  auto* exit = root->AddComponent<PopUpExit>();
  exit->popup = root;
  // At a box height of 700 the centre is at -350 + 110 = -240, which leaves 40 units between the
  // 140 high button and the lower edge.
  Button("CloseButton", box, std::move(closeLabel), {0, -sizes.popup.y / 2 + 110}, sizes.button, colours.button,
         [exit = engine::Ref<PopUpExit>(exit), onClose = std::move(onClose)] {
           // The handler holds a Ref and tests it, so if the component is gone the exit is skipped
           // and onClose still runs.
           if (exit) exit->ExitPopUp();
           if (onClose) onClose();
         });
  // Has to sit on the root, because it hides the object that carries it. This way round the
  // button's handler is not involved, so onClose belongs to the button alone.
  root->AddComponent<ExitBackAndroid>();
  root->SetActive(false);
  return root;
}

void PanelWidgets::DockVertically(GameObject* box, int edge, float height) {
  RectTransform* rect = RectTransform::Of(box);
  // An edge of zero counts as the bottom.
  float anchorY = edge > 0 ? 1.0f : 0.0f;
  rect->SetAnchors({0, anchorY}, {1, anchorY});
  // The pivot lies on the same edge as the anchors, so position zero sets the bar flush inside the
  // parent; with a centred pivot half its height would stick out.
  rect->SetPivot({0.5f, anchorY});
  // The anchors already span the full width, so x adds nothing, while y, between equal anchors, is
  // the actual height.
  rect->SetSizeDelta({0, height});
  rect->SetAnchoredPosition({0, 0});
}
