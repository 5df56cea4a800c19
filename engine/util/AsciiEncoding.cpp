#include "engine/util/AsciiEncoding.h"

namespace engine {

namespace {

// The length of the UTF-8 sequence a lead byte opens; 0 for a byte that opens none.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::string AsciiEncoding::Encode(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t length = SequenceLength(lead);
    if (length == 1) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    size_t end = i + 1;
    if (length > 1 && i + length <= utf8.size()) {
      end = i + length;
      for (size_t k = i + 1; k < end; ++k) {
        if ((static_cast<unsigned char>(utf8[k]) & 0xC0) != 0x80) {
          end = k;  // a broken sequence: its lead stands alone
          break;
        }
      }
    }
    out.push_back('?');
    i = end;
  }
  return out;
}

}  // namespace engine
