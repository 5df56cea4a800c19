/*
 * Builds a red strip with white text on a canvas of its own, drawn above the scenes and kept when
 * they change. The strip hangs from the canvas and the label from the strip, so keeping the canvas
 * keeps all three.
 */
#include "DataFolderNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/math/Color.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"

namespace {
// Above the scenes' own overlays (the fader's is 1000).
constexpr int kSortingOrder = 2000;
constexpr float kStripHeight = 110, kTextWidth = 1020, kFontSize = 40;
constexpr engine::Color kStrip{0.75f, 0.08f, 0.08f, 1};
}  // namespace

// Each call builds another canvas, so it is meant to be called once per run, as Start in main
// does.
void DataFolderNotice::Show() {
  engine::GameObject* canvas = engine::GameObject::Create("DataFolderNoticeCanvas");
  auto* c = canvas->AddComponent<engine::Canvas>();
  c->SetReferenceResolution({1080, 1920});
  c->SetSortingOrder(kSortingOrder);
  engine::GameObject* strip = engine::GameObject::Create("DataFolderNotice", canvas);
  engine::RectTransform* rect = engine::RectTransform::Of(strip);
  // Both anchors lie on the top edge, from the left corner to the right: a width delta of 0 means
  // full width, and the pivot at the top makes the strip hang down by its height.
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDeltaAndAnchoredPosition({0, kStripHeight}, {0, 0});
  auto* image = strip->AddComponent<engine::Image>();
  image->SetColor(kStrip);
  image->SetRaycastTarget(false);  // the buttons under it still take the finger
  engine::GameObject* label = engine::GameObject::Create("Text", strip);
  engine::RectTransform* labelRect = engine::RectTransform::Of(label);
  labelRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  labelRect->SetSizeDeltaAndAnchoredPosition({kTextWidth, kStripHeight}, {0, 0});
  auto* text = label->AddComponent<engine::Text>();
  text->SetText(kText);
  text->SetFontSize(kFontSize);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(engine::Color::White());
  text->SetRaycastTarget(false);
  engine::Objects::DontDestroyOnLoad(canvas);
}
