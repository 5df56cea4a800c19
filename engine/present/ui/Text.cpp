/*
 * Derives the shown string from the stored one on each call, removing markup before changing case
 * so that tags are not upper-cased along with the words.
 */
#include "engine/present/ui/Text.h"

#include "engine/present/text/RichText.h"

namespace engine {

std::string Text::PlainText() const { return richText_ ? RichText::Strip(text_) : text_; }

std::string Text::DisplayText() const { return upperCase_ ? ToUpper(PlainText()) : PlainText(); }

std::string Text::ToUpper(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // U+00E0..U+00FE (but not U+00F7, the division sign) are 0xC3 0xA0..0xBE; upper = -0x20.
      auto next = static_cast<unsigned char>(out[i + 1]);
      // Both cases take two bytes, so the edit is made in place: 0xC3 0xA9 becomes 0xC3 0x89. The
      // second byte is then skipped, whether changed or not.
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    } else if (c == 0xC5 && i + 1 < out.size() && static_cast<unsigned char>(out[i + 1]) == 0x93) {
      out[++i] = static_cast<char>(0x92);  // oe ligature
    }
  }
  return out;
}

}  // namespace engine
