#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Composite formatting with text arguments: "{0}" is replaced by the first argument, "{1}" by the
// second and so on; "{0,5}" right-aligns in 5 columns, "{0,-5}" left-aligns, and a ":format" part
// is accepted and ignored (the arguments are texts already); "{{" and "}}" are literal braces.
// Patterns often come from translation tables, so a bad one is an answer, not a crash.
class TextFormat {
 public:
  // nullopt when the pattern is not a valid format for that many arguments (a lone brace, a
  // placeholder that is not a number, an index past the last argument). Logs nothing.
  static std::optional<std::string> Format(std::string_view pattern, std::initializer_list<std::string_view> args);
  // The same with numbers: "{0:0.0}" writes the first with one decimal, "{0:0.##}" with at most
  // two, "{0}" as it is, in the device's culture (DeviceCulture: its separator, halves to even).
  // nullopt for a bad pattern or a numeric format other than digits ('0', '#') and one '.'.
  static std::optional<std::string> FormatNumbers(std::string_view pattern, std::initializer_list<double> args);
  // True when the pattern is valid for `argumentCount` arguments and has a placeholder `index`.
  static bool Uses(std::string_view pattern, int index, int argumentCount);
};

}  // namespace engine
