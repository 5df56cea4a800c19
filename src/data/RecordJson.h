#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/time/DateTime.h"

namespace Game::Scripts::Data {

namespace record_json_detail {
struct RecoveringReader;
}

// JSON form of the saved records. A record lists its fields once in a member template
//   template <class V> void Fields(V& v) { v("Coins", Coins); ... }
// and is written as one compact object with the members in that (declared) order. Reading
// starts from a default object and fills in the members present; absent members keep their
// defaults, unknown members are ignored, and a member of the wrong type fails the whole read.
// A field declared as a count (v("Coins", Coins, RecordJson::Count)) is never negative.
// Dates are ISO 8601 round-trip texts: "0001-01-01T00:00:00", "...Z" for UTC and a UTC offset
// for local times.
class RecordJson {
 public:
  template <class T>
  static std::string Write(const T& record) {
    return ToJson(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }

  // The record read from text, or nullopt with the parser's message in `error`.
  template <class T>
  static std::optional<T> Read(std::string_view text, std::string* error = nullptr) {
    try {
      nlohmann::json json = nlohmann::json::parse(text);
      T record;
      FromJson(json, record);
      return record;
    } catch (const std::exception& e) {
      if (error) *error = e.what();
      return std::nullopt;
    }
  }

  // The saved record read field by field: a member that cannot be read keeps its default and a
  // number outside its range is clamped, each with a line in `problems` naming the field; the
  // other members are kept. nullopt (with the parser's message in `error`) only when the text
  // is not a JSON object at all.
  template <class T>
  static std::optional<T> Recover(std::string_view text, std::vector<std::string>* problems,
                                  std::string* error = nullptr);

  // Tag of fields that count something (balances, progress): never below 0.
  struct CountTag {};
  static constexpr CountTag Count{};

  static std::string FormatDate(engine::DateTime date);
  // nullopt on text that is not a round-trip date.
  static std::optional<engine::DateTime> ParseDate(std::string_view text);

  // Used by the field visitors below.
  template <class T>
  static nlohmann::ordered_json ToJson(const T& value);
  template <class T>
  static void FromJson(const nlohmann::json& json, T& value);

 private:
  static int32_t ReadInt32(const nlohmann::json& json);
  static int64_t ReadInt64(const nlohmann::json& json);
  // A whole number clamped into int32 (and to 0 and up for a count); `note` says what was
  // changed. Fails on anything that is not a whole number.
  static int32_t ReadInt32Clamped(const nlohmann::json& json, bool count, std::string* note);
  // The strict parser's message for text that does not parse.
  static std::string Describe(std::string_view text);
  [[noreturn]] static void Fail(const std::string& message);

  friend struct record_json_detail::RecoveringReader;
};

namespace record_json_detail {

template <class T, class = void>
struct HasFields : std::false_type {};
struct NoOp {
  template <class U>
  void operator()(const char*, U&) {}
  template <class U, class Tag>
  void operator()(const char*, U&, Tag) {}
};
template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<NoOp&>()))>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

struct Writer {
  nlohmann::ordered_json& out;
  template <class U>
  void operator()(const char* name, const U& value) {
    out[name] = RecordJson::ToJson(value);
  }
  template <class U, class Tag>
  void operator()(const char* name, const U& value, Tag) {
    (*this)(name, value);
  }
};

struct Reader {
  const nlohmann::json& in;
  template <class U>
  void operator()(const char* name, U& value) {
    auto it = in.find(name);
    if (it == in.end()) return;
    if (it->is_null() && !std::is_same_v<U, std::optional<std::string>>) return;
    RecordJson::FromJson(*it, value);
  }
  template <class U, class Tag>
  void operator()(const char* name, U& value, Tag) {
    (*this)(name, value);  // the strict read takes the stored value as it is
  }
};

// Reads each member on its own: a member that fails keeps its default, with a line in problems.
struct RecoveringReader {
  const nlohmann::json& in;
  std::vector<std::string>* problems;

  template <class U>
  void operator()(const char* name, U& value) {
    Read(name, value, false);
  }
  template <class U, class Tag>
  void operator()(const char* name, U& value, Tag) {
    Read(name, value, std::is_same_v<Tag, RecordJson::CountTag>);
  }

 private:
  void Note(const char* name, const std::string& what) {
    if (problems) problems->push_back(std::string("field \"") + name + "\": " + what);
  }
  template <class U>
  void Read(const char* name, U& value, bool count) {
    auto it = in.find(name);
    if (it == in.end()) return;
    if (it->is_null() && !std::is_same_v<U, std::optional<std::string>>) return;
    try {
      if constexpr (std::is_same_v<U, int32_t>) {
        std::string note;
        value = RecordJson::ReadInt32Clamped(*it, count, &note);
        if (!note.empty()) Note(name, note);
      } else {
        U read = value;
        RecordJson::FromJson(*it, read);
        value = std::move(read);
      }
    } catch (const std::exception& e) {
      Note(name, std::string(e.what()) + "; the default is used");
    }
  }
};

}  // namespace record_json_detail

// Defined here, where the reader it uses is complete.
template <class T>
std::optional<T> RecordJson::Recover(std::string_view text, std::vector<std::string>* problems, std::string* error) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    if (error) *error = json.is_discarded() ? Describe(text) : "expected an object";
    return std::nullopt;
  }
  T record;
  record_json_detail::RecoveringReader reader{json, problems};
  record.Fields(reader);
  return record;
}

template <class T>
nlohmann::ordered_json RecordJson::ToJson(const T& value) {
  using namespace record_json_detail;
  if constexpr (HasFields<T>::value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    Writer writer{out};
    const_cast<T&>(value).Fields(writer);  // the writer only reads
    return out;
  } else if constexpr (IsVector<T>::value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& item : value) out.push_back(ToJson(item));
    return out;
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return FormatDate(value);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
    return value;
  } else {
    static_assert(sizeof(T) == 0, "field type not supported in records");
  }
}

template <class T>
void RecordJson::FromJson(const nlohmann::json& json, T& value) {
  using namespace record_json_detail;
  if constexpr (HasFields<T>::value) {
    if (!json.is_object()) Fail("expected an object");
    Reader reader{json};
    value.Fields(reader);
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) Fail("expected an array");
    T items;
    for (const auto& item : json) {
      typename T::value_type element{};
      FromJson(item, element);
      items.push_back(std::move(element));
    }
    value = std::move(items);
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (json.is_null()) {
      value.reset();
    } else {
      if (!json.is_string()) Fail("expected a text");
      value = json.get<std::string>();
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) Fail("expected a text");
    value = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    if (!json.is_string()) Fail("expected a date text");
    std::optional<engine::DateTime> date = ParseDate(json.get<std::string>());
    if (!date) Fail("not a date: " + json.get<std::string>());
    value = *date;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) Fail("expected a boolean");
    value = json.get<bool>();
  } else if constexpr (std::is_same_v<T, int32_t>) {
    value = ReadInt32(json);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    value = ReadInt64(json);
  } else {
    static_assert(sizeof(T) == 0, "field type not supported in records");
  }
}

}  // namespace Game::Scripts::Data
