#include "data/FlatJson.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

std::optional<FlatJson::Node> FlatJson::Node::Find(std::string_view key) const {
  std::optional<Node> found;
  if (!is_object()) return found;
  for (uint32_t c = raw().first; c != 0; c = doc_->nodes_[c].next) {
    if (doc_->nodes_[c].key == key) found = Node(doc_, c);
  }
  return found;
}

std::vector<FlatJson::Node> FlatJson::Node::Elements() const {
  std::vector<Node> out;
  out.reserve(raw().count);
  for (uint32_t c = raw().first; c != 0; c = doc_->nodes_[c].next) out.emplace_back(doc_, c);
  return out;
}

std::vector<std::pair<std::string, FlatJson::Node>> FlatJson::Node::Items() const {
  std::vector<std::pair<std::string, Node>> all;
  if (!is_object()) return all;
  for (uint32_t c = raw().first; c != 0; c = doc_->nodes_[c].next) all.emplace_back(doc_->nodes_[c].key, Node(doc_, c));
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::string, Node>> unique;
  for (size_t i = 0; i < all.size(); ++i) {
    if (i + 1 < all.size() && all[i + 1].first == all[i].first) continue;
    unique.push_back(std::move(all[i]));
  }
  return unique;
}

void FlatJson::Clear(size_t textSize) {
  nodes_.clear();
  nodes_.reserve(textSize / 16 + 2);
  nodes_.emplace_back();  // index 0 stands for none
  open_.clear();
}

FlatJson::Raw& FlatJson::Add(Type type) {
  uint32_t index = static_cast<uint32_t>(nodes_.size());
  nodes_.emplace_back();
  nodes_.back().type = type;
  if (!open_.empty()) {
    Raw& parent = nodes_[open_.back()];
    if (parent.type == Type::Object) nodes_.back().key = std::move(pendingKey_);
    if (parent.last != 0) {
      nodes_[parent.last].next = index;
    } else {
      parent.first = index;
    }
    parent.last = index;
    ++parent.count;
  }
  if (type == Type::Array || type == Type::Object) open_.push_back(index);
  return nodes_[index];
}

// The parser's events; any error ends the reading.
struct FlatJson::Handler {
  using json = nlohmann::json;
  FlatJson* doc;
  bool null() { return doc->Add(Type::Null), true; }
  bool boolean(bool value) { return doc->Add(Type::Bool).integer = value ? 1 : 0, true; }
  bool number_integer(json::number_integer_t value) { return doc->Add(Type::Int).integer = value, true; }
  bool number_unsigned(json::number_unsigned_t value) {
    return doc->Add(Type::Unsigned).integer = static_cast<int64_t>(value), true;
  }
  bool number_float(json::number_float_t value, const json::string_t&) {
    return doc->Add(Type::Float).real = value, true;
  }
  bool string(json::string_t& value) { return doc->Add(Type::String).text = std::move(value), true; }
  bool binary(json::binary_t&) { return doc->Add(Type::Binary), true; }
  bool start_object(std::size_t) { return doc->Add(Type::Object), true; }
  bool key(json::string_t& value) { return doc->pendingKey_ = std::move(value), true; }
  bool end_object() { return doc->open_.pop_back(), true; }
  bool start_array(std::size_t) { return doc->Add(Type::Array), true; }
  bool end_array() { return doc->open_.pop_back(), true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

// The JSON our files are written in, read straight into the same events nlohmann's parser sends:
// strings of printable ASCII without escapes, numbers converted by the same C functions, and
// shallow nesting. The general lexer costs about 80 instructions a byte, and every start reads
// the files. Anything else it declines (false), malformed text included, and leaves to
// nlohmann's parser, so what is accepted and how it reads stay nlohmann's.
class FlatJson::PlainReader {
 public:
  PlainReader(std::string_view text, Handler& out) : text_(text), out_(out) {}

  bool Read() {
    SkipSpace();
    if (!Value(0)) return false;
    SkipSpace();
    return at_ == text_.size();
  }

 private:
  static constexpr int kMaxDepth = 32;
  static constexpr size_t kUnknownSize = static_cast<size_t>(-1);  // what nlohmann passes

  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  bool Skip(char c) {
    if (!Peek(c)) return false;
    ++at_;
    return true;
  }
  bool PeekDigit() const { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; }
  void SkipDigits() {
    while (PeekDigit()) ++at_;
  }
  void SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }
  static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

  bool Value(int depth) {
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{': return depth < kMaxDepth && Object(depth + 1);
      case '[': return depth < kMaxDepth && Array(depth + 1);
      case '"': {
        std::string value;
        return String(value) && out_.string(value);
      }
      case 't': return Literal("true") && out_.boolean(true);
      case 'f': return Literal("false") && out_.boolean(false);
      case 'n': return Literal("null") && out_.null();
      default: return Number();
    }
  }

  bool Object(int depth) {
    ++at_;
    out_.start_object(kUnknownSize);
    SkipSpace();
    if (Skip('}')) return out_.end_object();
    for (;;) {
      SkipSpace();
      std::string key;
      if (!Peek('"') || !String(key)) return false;
      out_.key(key);
      SkipSpace();
      if (!Skip(':')) return false;
      SkipSpace();
      if (!Value(depth)) return false;
      SkipSpace();
      if (Skip('}')) return out_.end_object();
      if (!Skip(',')) return false;
    }
  }

  bool Array(int depth) {
    ++at_;
    out_.start_array(kUnknownSize);
    SkipSpace();
    if (Skip(']')) return out_.end_array();
    for (;;) {
      SkipSpace();
      if (!Value(depth)) return false;
      SkipSpace();
      if (Skip(']')) return out_.end_array();
      if (!Skip(',')) return false;
    }
  }

  bool String(std::string& out) {
    size_t start = ++at_;
    for (; at_ < text_.size(); ++at_) {
      unsigned char c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        out.assign(text_.substr(start, at_++ - start));
        return true;
      }
      if (c == '\\' || c < 0x20 || c >= 0x80) return false;
    }
    return false;
  }

  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  // The JSON number grammar, then the conversions nlohmann makes: an integer without a fraction
  // or exponent (declined when it does not fit), else a finite double.
  bool Number() {
    size_t start = at_;
    bool negative = Skip('-');
    if (!PeekDigit()) return false;
    if (!Skip('0')) SkipDigits();
    bool integer = true;
    if (Skip('.')) {
      if (!PeekDigit()) return false;
      SkipDigits();
      integer = false;
    }
    if (Skip('e') || Skip('E')) {
      if (!Skip('+')) Skip('-');
      if (!PeekDigit()) return false;
      SkipDigits();
      integer = false;
    }
    char digits[32];
    size_t length = at_ - start;
    if (length >= sizeof digits) return false;
    text_.copy(digits, length, start);
    digits[length] = '\0';
    char* end = nullptr;
    errno = 0;
    if (integer && negative) {
      long long value = std::strtoll(digits, &end, 10);
      return errno == 0 && end == digits + length && out_.number_integer(value);
    }
    if (integer) {
      unsigned long long value = std::strtoull(digits, &end, 10);
      return errno == 0 && end == digits + length && out_.number_unsigned(value);
    }
    double value = std::strtod(digits, &end);
    std::string raw;
    return end == digits + length && std::isfinite(value) && out_.number_float(value, raw);
  }

  std::string_view text_;
  Handler& out_;
  size_t at_ = 0;
};

bool FlatJson::Parse(std::string_view text) {
  Handler handler{this};
  Clear(text.size());
  if (PlainReader{text, handler}.Read()) return nodes_.size() > 1;
  // Whatever the plain reader declines (escapes, other text than ASCII, malformed JSON) is read
  // again by nlohmann's parser, which reads it or refuses it as before.
  Clear(text.size());
  return nlohmann::json::sax_parse(text, &handler) && nodes_.size() > 1;
}
