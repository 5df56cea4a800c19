#pragma once

// Plain structs to and from JSON text by public field name.
//
// A struct lists its fields once, right after its definition and in the same namespace:
//
//   struct Settings {
//     int volume = 80;
//     bool muted = false;
//     std::vector<std::string> seen;
//   };
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Settings, volume, muted, seen)
//
// Reading starts from a default-constructed struct: members missing from the text keep their
// defaults, as do members that are null; unknown members are ignored; a member of the wrong
// type fails the whole read.
// Objects are written with their members sorted by name (nlohmann::json keeps objects sorted),
// so readers must not depend on member order.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Json {
 public:
  // Compact text (no indentation). Invalid UTF-8 in texts is replaced, never thrown.
  template <class T>
  static std::string ToText(const T& value) {
    try {
      return Dump(nlohmann::json(value));
    } catch (const nlohmann::json::exception& e) {
      LogError("write", "", e.what());
      return {};
    }
  }

  // The struct read from text, or nullopt with a log line naming typeName on a parse error or
  // a member of the wrong type. Never throws.
  template <class T>
  static std::optional<T> FromText(std::string_view text, std::string_view typeName = "") {
    try {
      return ParseForRead(text).get<T>();
    } catch (const nlohmann::json::exception& e) {
      LogError("read", typeName, e.what());
      return std::nullopt;
    }
  }

  // Any JSON document; nullopt with a log line when the text is not JSON.
  static std::optional<nlohmann::json> Parse(std::string_view text);
  static std::string Dump(const nlohmann::json& json);

 private:
  // Parses (throwing) and drops null members of every object, so they read as missing.
  static nlohmann::json ParseForRead(std::string_view text);
  static void LogError(std::string_view action, std::string_view typeName, std::string_view message);
};

}  // namespace engine
