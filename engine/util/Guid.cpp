/*
 * Builds random identifiers from a per-thread generator and checks the shape of identifier text.
 * IsGuid looks at length, hyphens and hex digits, not at the version or variant bits that NewGuid
 * sets.
 */
#include "engine/util/Guid.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <random>

namespace engine {
namespace {

bool IsHyphenAt(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// Device ids are made this way, so the seed must be wide: 256 bits from the system.
std::mt19937_64 SeededFromEntropy() {
  std::random_device entropy;
  std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
  return std::mt19937_64(seed);
}

}  // namespace

std::string Guid::NewGuid() {
  // Seeded once per thread, on its first call; threads share no generator state, so no lock is
  // needed.
  thread_local std::mt19937_64 generator = SeededFromEntropy();
  std::array<uint8_t, 16> bytes;
  // Two 64-bit words fill the 16 bytes, low byte first.
  for (size_t i = 0; i < bytes.size(); i += 8) {
    uint64_t word = generator();
    for (size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  // Keeps the low six bits and sets the top two to 10, so 0xff becomes 0xbf and this group starts
  // with 8, 9, a or b.
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Byte indexes, not text positions: these hyphens land at 8, 13, 18 and 23, as IsHyphenAt
    // expects.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0f];
  }
  return text;
}

bool Guid::IsGuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool ok = IsHyphenAt(i) ? text[i] == '-' : std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    if (!ok) return false;
  }
  return true;
}

}  // namespace engine
