#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/present/ui/Graphic.h"
#include "engine/present/ui/TextAnchor.h"

namespace engine {

// A label. The text is kept as set, markup included; PlainText is what it reads without the
// markup and DisplayText what is shown (upper-cased by the upper-case style).
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  std::string PlainText() const;
  std::string DisplayText() const;

  // Markup is read only with richText on; otherwise it shows as typed.
  bool richText() const { return richText_; }
  void SetRichText(bool on) { richText_ = on; }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
  bool upperCase() const { return upperCase_; }
  void SetUpperCase(bool on) { upperCase_ = on; }
  // Best fit: drawn smaller than fontSize when the text would not fit its box otherwise (a
  // count that grows past its label's width).
  bool bestFit() const { return bestFit_; }
  void SetBestFit(bool on) { bestFit_ = on; }

  // The look beyond the colour: bold, a font material by name ("" the font's own), and a
  // four-corner colour gradient over the glyphs when switched on. A style is set whole, so a
  // label keeps one until it is given another.
  struct Style {
    struct Gradient {
      Color topLeft{1, 1, 1, 1}, topRight{1, 1, 1, 1}, bottomLeft{1, 1, 1, 1}, bottomRight{1, 1, 1, 1};
      bool operator==(const Gradient&) const = default;
      // Top colour on both top corners, bottom colour on both bottom ones.
      static Gradient Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }
    };
    bool bold = false;
    std::string fontMaterial;
    bool enableVertexGradient = false;
    Gradient colorGradient;
    bool operator==(const Style&) const = default;
  };
  const Style& style() const { return style_; }
  void SetStyle(Style style) { style_ = std::move(style); }

  // Upper case of UTF-8 text: ASCII and the accented Latin letters of French and its neighbours.
  static std::string ToUpper(std::string_view text);

 private:
  std::string text_;
  bool richText_ = true;
  float fontSize_ = 36;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool upperCase_ = false;
  bool bestFit_ = false;
  Style style_;
};

}  // namespace engine
