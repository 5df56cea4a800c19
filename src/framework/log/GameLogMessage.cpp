/*
 * Turns a stored message into text according to its kind, which also tells which union member may
 * be read.
 */
#include "framework/log/GameLogMessage.h"

#include <charconv>
#include <locale>
#include <sstream>

#include "engine/core/Object.h"

namespace {
template <class F>
std::string Shortest(F value) {
  // to_chars never reads the locale: 1.5 stays "1.5" under a decimal comma.
  char buffer[64];
  // The shortest form of a double takes at most 24 characters, so the buffer suffices. No
  // terminator is written; result.ptr marks the end.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
}  // namespace

std::string GameLogMessage::Text() const {
  switch (kind_) {
    case Kind::Null: return "Null";
    case Kind::Text: return std::string(text_);
    case Kind::Char: return std::string(1, static_cast<char>(int_));
    case Kind::Bool: return int_ ? "True" : "False";
    case Kind::Int: return std::to_string(int_);
    case Kind::UInt: return std::to_string(uint_);
    // Kept apart from double: 0.1f gives "0.1", but widened first it would give
    // "0.10000000149011612".
    case Kind::Float: return Shortest(float_);
    case Kind::Double: return Shortest(double_);
    case Kind::Object: return object_->name();
    case Kind::Streamed: {
      std::ostringstream os;
      os.imbue(std::locale::classic());
      // custom_ points at the caller's value, which must still be alive here.
      write_(os, custom_);
      return os.str();
    }
  }
  return {};
}
