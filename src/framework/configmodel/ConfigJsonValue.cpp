/*
 * Parses JSON text into a tree of values and writes such a tree back as compact JSON. Parse runs
 * nlohmann's SAX parser over the text with Builder as the receiver; its stack holds the containers
 * still open, and scalars and finished containers alike pass through Add into the innermost one,
 * or become the root. An object's names and values sit in two vectors with matching indexes, which
 * Set keeps in step and Find and Dump rely on.
 */
#include "framework/configmodel/ConfigJsonValue.h"

#include <nlohmann/json.hpp>

namespace {

// Builds the tree from the parser's events, which hand over the source text of numbers.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::optional<ConfigJsonValue> root;

  bool null() override { return Add(ConfigJsonValue::Null()); }
  bool boolean(bool value) override { return Add(ConfigJsonValue::Bool(value)); }
  bool number_integer(number_integer_t value) override {
    // This event carries no source text, so the integer's decimal form is stored in its place.
    return Add(ConfigJsonValue::Number(std::to_string(value), static_cast<double>(value), value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    std::optional<int64_t> integer;
    // A value above INT64_MAX leaves integer empty: 9223372036854775808 keeps all its digits in
    // the text but has no int64_t form.
    if (value <= static_cast<number_unsigned_t>(INT64_MAX)) integer = static_cast<int64_t>(value);
    return Add(ConfigJsonValue::Number(std::to_string(value), static_cast<double>(value), integer));
  }
  bool number_float(number_float_t value, const string_t& source) override {
    return Add(ConfigJsonValue::Number(source, value, std::nullopt));
  }
  bool string(string_t& value) override { return Add(ConfigJsonValue::String(std::move(value))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override {
    Open(ConfigJsonValue::Object());
    return true;
  }
  bool key(string_t& value) override {
    pendingKey_ = std::move(value);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override {
    Open(ConfigJsonValue::Array());
    return true;
  }
  bool end_array() override { return Close(); }
  // Returning false makes sax_parse report failure, which Parse turns into nullopt instead of an
  // exception.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Frame {
    ConfigJsonValue value;
    std::string key;  // the key this container goes under in its parent object
  };

  bool Add(ConfigJsonValue value) {
    if (stack_.empty()) {
      root = std::move(value);
      return true;
    }
    ConfigJsonValue& top = stack_.back().value;
    if (top.isObject()) {
      top.Set(std::move(pendingKey_), std::move(value));
    } else {
      top.items().push_back(std::move(value));
    }
    return true;
  }
  // The container's own key is saved in its frame, because the keys of its members will overwrite
  // pendingKey_.
  void Open(ConfigJsonValue container) { stack_.push_back({std::move(container), std::move(pendingKey_)}); }
  bool Close() {
    Frame frame = std::move(stack_.back());
    stack_.pop_back();
    // The saved key must be back before Add runs. In {"a":{"b":1}} pendingKey_ was last used for
    // "b"; restoring "a" puts the inner object under its own name.
    pendingKey_ = std::move(frame.key);
    return Add(std::move(frame.value));
  }

  std::vector<Frame> stack_;
  std::string pendingKey_;
};

}  // namespace

std::optional<ConfigJsonValue> ConfigJsonValue::Parse(std::string_view text) {
  Builder builder;
  // The parser also rejects text after the first value, so "1 2" gives nullopt although root was
  // already set by the 1.
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder) || !builder.root) return std::nullopt;
  return std::move(builder.root);
}

ConfigJsonValue ConfigJsonValue::Bool(bool value) {
  ConfigJsonValue v;
  v.type_ = Type::Bool;
  v.boolean_ = value;
  return v;
}

ConfigJsonValue ConfigJsonValue::Number(std::string sourceText, double value, std::optional<int64_t> integer) {
  ConfigJsonValue v;
  v.type_ = Type::Number;
  v.text_ = std::move(sourceText);
  v.number_ = value;
  v.integer_ = integer;
  return v;
}

ConfigJsonValue ConfigJsonValue::String(std::string text) {
  ConfigJsonValue v;
  v.type_ = Type::String;
  v.text_ = std::move(text);
  return v;
}

ConfigJsonValue ConfigJsonValue::Array() {
  ConfigJsonValue v;
  v.type_ = Type::Array;
  return v;
}

ConfigJsonValue ConfigJsonValue::Object() {
  ConfigJsonValue v;
  v.type_ = Type::Object;
  return v;
}

// The pointer aims into items_, so a later Set on this object may invalidate it.
const ConfigJsonValue* ConfigJsonValue::Find(std::string_view key) const {
  for (size_t i = keys_.size(); i-- > 0;) {
    if (keys_[i] == key) return &items_[i];
  }
  return nullptr;
}

void ConfigJsonValue::Set(std::string key, ConfigJsonValue value) {
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) {
      // A repeated key takes the new value but keeps its first position: a, b, a gives the order
      // a, b.
      items_[i] = std::move(value);
      return;
    }
  }
  keys_.push_back(std::move(key));
  items_.push_back(std::move(value));
}

std::string ConfigJsonValue::Text() const {
  switch (type_) {
    case Type::Null: return {};
    case Type::Bool: return boolean_ ? "True" : "False";
    case Type::Number:
    case Type::String: return text_;
    case Type::Array:
    case Type::Object: return Dump();
  }
  return {};
}

std::string ConfigJsonValue::Dump() const {
  switch (type_) {
    case Type::Null: return "null";
    case Type::Bool: return boolean_ ? "true" : "false";
    case Type::Number: return text_;
    // Non-ASCII characters stay unescaped, and invalid UTF-8 is replaced, where the default
    // handler would throw.
    case Type::String: return nlohmann::json(text_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    case Type::Array: {
      std::string out = "[";
      for (size_t i = 0; i < items_.size(); ++i) out += (i ? "," : "") + items_[i].Dump();
      return out + "]";
    }
    case Type::Object: {
      std::string out = "{";
      for (size_t i = 0; i < items_.size(); ++i) {
        out += (i ? "," : "") + String(keys_[i]).Dump() + ":" + items_[i].Dump();
      }
      return out + "}";
    }
  }
  return {};
}
