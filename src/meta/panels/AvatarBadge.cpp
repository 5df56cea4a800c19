/*
 * Builds the stacked pictures and level label of a badge and switches them between the plain and
 * the golden look. Build returns a struct of references to the widgets it made under root, and
 * Show later changes those widgets through them, skipping a missing one.
 */
#include "meta/panels/AvatarBadge.h"

#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

namespace {

constexpr engine::Color kLevelBadge{0.60f, 0.30f, 0.80f, 1};

}  // namespace

AvatarBadge AvatarBadge::Build(engine::GameObject* root, float size) {
  using W = MenuWidgets;
  AvatarBadge badge;
  badge.Frame = W::Picture("Frame", root, {size, size}, {}, "BorderGreyRing");
  badge.Avatar = W::Picture("Avatar", root, {size * 0.8f, size * 0.8f}, {}, "AvatarGreyCircle");
  badge.GoldenFrame = W::Picture("GoldenFrame", root, {size, size}, {}, kGoldenFrameSprite)->gameObject();
  badge.GoldenFrame->SetActive(false);
  // Sizes and offsets scale with the badge: at size 200 the label is 90 by 70 and sits at (76,
  // -70).
  badge.XPLabel = W::Panel("XPLabel", root, {size * 0.45f, size * 0.35f}, kLevelBadge, {size * 0.38f, -size * 0.35f});
  badge.XPLevelText = W::Label("Text", badge.XPLabel.Get(), "1", {}, {size * 0.45f, size * 0.35f},
                               MenuStyle::spacing.smallFont * 0.6f, MenuStyle::palette.text);
  return badge;
}

void AvatarBadge::Show(const std::string& avatar, const std::string& frame, bool golden, int level) const {
  if (Avatar) Avatar->SetSprite(avatar);
  if (GoldenFrame) GoldenFrame->SetActive(golden);
  if (Frame) {
    // The two rings swap, so one of them shows at a time.
    Frame->gameObject()->SetActive(!golden);
    if (!golden) Frame->SetSprite(frame);
  }
  if (ABTestManager::LeaguesConfig.Leagues && XPLabel && XPLevelText) {
    XPLabel->SetActive(true);
    XPLevelText->SetText(std::to_string(level));
  }
}

engine::Text::Style AvatarBadge::GoldenTextStyle() {
  engine::Text::Style style;
  style.bold = true;
  style.fontMaterial = "GoldenNameMaterial";
  style.enableVertexGradient = true;
  style.colorGradient = engine::Text::Style::Gradient::Vertical({1.0f, 0.95f, 0.60f, 1}, {0.90f, 0.62f, 0.12f, 1});
  return style;
}

// Sets both the flat colour and the style; a label going back to plain needs both undone.
void AvatarBadge::MakeGolden(engine::Text& label) {
  label.SetColor(kGoldenTextColor);
  label.SetStyle(GoldenTextStyle());
}
