#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A JSON value of a configuration file that keeps the source text of its numbers: an id
// written 7.50 counts as "7.50", not as the number 7.5. Objects keep their members in source
// order (a repeated key: the last one counts).
class ConfigJsonValue {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };

  // The document, or nullopt when the text is not JSON.
  static std::optional<ConfigJsonValue> Parse(std::string_view text);

  static ConfigJsonValue Null() { return ConfigJsonValue(); }
  static ConfigJsonValue Bool(bool value);
  static ConfigJsonValue Number(std::string sourceText, double value, std::optional<int64_t> integer);
  static ConfigJsonValue String(std::string text);
  static ConfigJsonValue Array();
  static ConfigJsonValue Object();

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isArray() const { return type_ == Type::Array; }
  bool isObject() const { return type_ == Type::Object; }
  bool isString() const { return type_ == Type::String; }
  bool isNumber() const { return type_ == Type::Number; }
  bool isBool() const { return type_ == Type::Bool; }

  bool boolean() const { return boolean_; }
  double number() const { return number_; }
  // The whole number when the source was written as one.
  const std::optional<int64_t>& integer() const { return integer_; }
  // The text of a string, the source text of a number.
  const std::string& text() const { return text_; }

  const std::vector<ConfigJsonValue>& items() const { return items_; }
  std::vector<ConfigJsonValue>& items() { return items_; }
  const std::vector<std::string>& keys() const { return keys_; }
  // The member's value, or null when the object has no such member.
  const ConfigJsonValue* Find(std::string_view key) const;
  void Set(std::string key, ConfigJsonValue value);

  // The value as a text: a string itself, a number its source text, "True"/"False", "" for
  // null, the JSON text of an array or object.
  std::string Text() const;
  // JSON text; numbers keep their source text.
  std::string Dump() const;

 private:
  Type type_ = Type::Null;
  bool boolean_ = false;
  double number_ = 0;
  std::optional<int64_t> integer_;
  std::string text_;
  std::vector<ConfigJsonValue> items_;  // array elements, or object member values
  std::vector<std::string> keys_;       // object member names, beside items_
};
