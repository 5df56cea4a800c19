#pragma once

#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class Object;
}

// A tag of the tagged forms; a null text counts as the empty tag.
class GameLogTag {
 public:
  GameLogTag(const char* tag) : text_(tag ? tag : "") {}
  GameLogTag(std::string_view tag) : text_(tag) {}
  GameLogTag(const std::string& tag) : text_(tag) {}
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

// Any value handed to GameLog as a message. It keeps only a view of the value, so a message
// that the level filter drops costs no text; the text is made by Text() once it passes.
class GameLogMessage {
 public:
  GameLogMessage(std::nullptr_t) {}
  GameLogMessage(const char* text) : kind_(text ? Kind::Text : Kind::Null), text_(text ? text : "") {}
  GameLogMessage(std::string_view text) : kind_(Kind::Text), text_(text) {}
  GameLogMessage(const std::string& text) : kind_(Kind::Text), text_(text) {}
  GameLogMessage(bool value) : kind_(Kind::Bool), int_(value ? 1 : 0) {}
  GameLogMessage(char c) : kind_(Kind::Char), int_(c) {}
  template <std::signed_integral I>
  GameLogMessage(I value) : kind_(Kind::Int), int_(value) {}
  template <std::unsigned_integral U>
    requires(!std::same_as<U, bool>)
  GameLogMessage(U value) : kind_(Kind::UInt), uint_(value) {}
  GameLogMessage(float value) : kind_(Kind::Float), float_(value) {}
  GameLogMessage(double value) : kind_(Kind::Double), double_(value) {}
  // A scene object or asset: its name; a null one reads "Null".
  GameLogMessage(const engine::Object* object) : kind_(object ? Kind::Object : Kind::Null), object_(object) {}
  // Anything that can write itself to a stream (formatted in the classic locale).
  template <class T>
    requires(!std::is_pointer_v<T> && !std::is_arithmetic_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
             requires(std::ostream& os, const T& v) { os << v; })
  GameLogMessage(const T& value) : kind_(Kind::Streamed), custom_(&value), write_(&WriteStreamed<T>) {}

  // "Null" for a null message; numbers with a point as decimal separator whatever the locale.
  std::string Text() const;

 private:
  enum class Kind { Null, Text, Char, Bool, Int, UInt, Float, Double, Object, Streamed };
  template <class T>
  static void WriteStreamed(std::ostream& os, const void* value) {
    os << *static_cast<const T*>(value);
  }

  Kind kind_ = Kind::Null;
  std::string_view text_;
  union {
    int64_t int_ = 0;
    uint64_t uint_;
    float float_;
    double double_;
    const engine::Object* object_;
    const void* custom_;
  };
  void (*write_)(std::ostream&, const void*) = nullptr;
};
