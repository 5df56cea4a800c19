/*
 * Keeps one process-wide string that SetText replaces, Text returns by reference and Reset
 * empties.
 */
#include "engine/present/device/Clipboard.h"

namespace engine {
namespace {
std::string& Held() {
  static std::string text;
  return text;
}
}  // namespace

void Clipboard::SetText(std::string text) { Held() = std::move(text); }
const std::string& Clipboard::Text() { return Held(); }
void Clipboard::Reset() { Held().clear(); }

}  // namespace engine
