#include "data/FlatJson.h"

#include <algorithm>
#include <array>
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
  for (uint32_t c = raw().first; c != 0; c = doc_->nodes_[c].next) {
    all.emplace_back(std::string(doc_->nodes_[c].key), Node(doc_, c));
  }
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
  pendingKey_ = {};
  decoded_.clear();
}

FlatJson::Raw& FlatJson::Add(Type type) {
  uint32_t index = static_cast<uint32_t>(nodes_.size());
  Raw& node = nodes_.emplace_back();
  node.type = type;
  if (!open_.empty()) {
    Raw& parent = nodes_[open_.back()];
    if (parent.type == Type::Object) node.key = pendingKey_;
    if (parent.last != 0) {
      nodes_[parent.last].next = index;
    } else {
      parent.first = index;
    }
    parent.last = index;
    ++parent.count;
  }
  if (type == Type::Array || type == Type::Object) open_.push_back(index);
  return node;
}

// The parser's events; any error ends the reading. Keys and strings come as views that last as
// long as the document: of its copy of the text from the plain reader, of decoded_ from nlohmann.
struct FlatJson::Handler {
  using json = nlohmann::json;
  FlatJson* doc;
  bool null() { return doc->Add(Type::Null), true; }
  bool boolean(bool value) { return doc->Add(Type::Bool).integer = value ? 1 : 0, true; }
  bool number_integer(json::number_integer_t value) { return doc->Add(Type::Int).integer = value, true; }
  bool number_unsigned(json::number_unsigned_t value) {
    return doc->Add(Type::Unsigned).integer = static_cast<int64_t>(value), true;
  }
  bool number_float(json::number_float_t value, const json::string_t&) { return Float(value); }
  bool string(json::string_t& value) { return String(Keep(value)); }
  bool binary(json::binary_t&) { return doc->Add(Type::Binary), true; }
  bool start_object(std::size_t) { return doc->Add(Type::Object), true; }
  bool key(json::string_t& value) { return Key(Keep(value)); }
  bool end_object() { return doc->open_.pop_back(), true; }
  bool start_array(std::size_t) { return doc->Add(Type::Array), true; }
  bool end_array() { return doc->open_.pop_back(), true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  bool Float(double value) { return doc->Add(Type::Float).real = value, true; }
  bool String(std::string_view kept) { return doc->Add(Type::String).text = kept, true; }
  bool Key(std::string_view kept) { return doc->pendingKey_ = kept, true; }
  std::string_view Keep(json::string_t& value) { return doc->decoded_.emplace_back(std::move(value)); }
};

// The JSON our files are written in, read straight into the same events nlohmann's parser sends:
// strings of printable ASCII without escapes, numbers read as the same C functions read them, and
// shallow nesting. The general lexer costs about 80 instructions a byte, and every start reads
// the files. Anything else it declines (false), malformed text included, and leaves to
// nlohmann's parser, so what is accepted and how it reads stay nlohmann's.
//
// The text ends in a NUL past its size, which no rule below takes (it is no space, digit, letter
// of a literal or string character), so each scan stops there without testing the size; the
// NUL's place then tells the text's end from a NUL inside it.
class FlatJson::PlainReader {
 public:
  PlainReader(const std::string& text, Handler& out) : text_(text.c_str()), size_(text.size()), out_(out) {}

  bool Read() {
    SkipSpace();
    if (!Value(0)) return false;
    SkipSpace();
    return at_ == size_;
  }

 private:
  static constexpr int kMaxDepth = 32;
  static constexpr size_t kUnknownSize = static_cast<size_t>(-1);  // what nlohmann passes
  // Up to 18 digits stay below 10^18, inside both integer types.
  static constexpr size_t kShortDigits = 18;

  bool Peek(char c) const { return text_[at_] == c; }
  bool Skip(char c) {
    if (!Peek(c)) return false;
    ++at_;
    return true;
  }
  bool PeekDigit() const { return text_[at_] >= '0' && text_[at_] <= '9'; }
  void SkipDigits() {
    while (PeekDigit()) ++at_;
  }
  void SkipSpace() { at_ = Span(kSpace, at_); }
  // Where the run of `what` characters from `from` on ends. The scan keeps its place in a local:
  // stepping the member would store it back at every character, as any char read may alias it.
  size_t Span(uint8_t what, size_t from) const {
    const char* c = text_ + from;
    while (Is(what, *c)) ++c;
    return static_cast<size_t>(c - text_);
  }
  // What a character may be, one bit each: a table costs one look-up a character.
  static constexpr uint8_t kSpace = 1;  // space, tab, line feed, carriage return
  static constexpr uint8_t kPlain = 2;  // inside a plain string: printable ASCII but the quote and the backslash
  static constexpr std::array<uint8_t, 256> kClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (int c = 0x20; c < 0x80; ++c) classes[static_cast<size_t>(c)] = kPlain;
    classes['"'] = classes['\\'] = 0;
    for (char c : {' ', '\t', '\n', '\r'}) classes[static_cast<unsigned char>(c)] |= kSpace;
    return classes;
  }();
  static bool Is(uint8_t what, char c) { return (kClasses[static_cast<unsigned char>(c)] & what) != 0; }

  bool Value(int depth) {
    switch (text_[at_]) {
      case '{': return depth < kMaxDepth && Object(depth + 1);
      case '[': return depth < kMaxDepth && Array(depth + 1);
      case '"': {
        std::string_view value;
        return String(value) && out_.String(value);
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
      std::string_view key;
      if (!Peek('"') || !String(key)) return false;
      out_.Key(key);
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

  bool String(std::string_view& out) {
    size_t start = ++at_;
    at_ = Span(kPlain, start);
    if (text_[at_] != '"') return false;
    out = std::string_view(text_ + start, at_++ - start);
    return true;
  }

  bool Literal(std::string_view word) {
    if (std::string_view(text_ + at_, std::min(word.size(), size_ - at_)) != word) return false;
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
    size_t length = at_ - start;
    if (integer && length - (negative ? 1 : 0) <= kShortDigits) {
      // What strtoll and strtoull give for so few digits, without their locale and errno.
      uint64_t value = 0;
      for (size_t i = start + (negative ? 1 : 0); i < at_; ++i) {
        value = value * 10 + static_cast<uint64_t>(text_[i] - '0');
      }
      return negative ? out_.number_integer(-static_cast<int64_t>(value)) : out_.number_unsigned(value);
    }
    if (double value = 0; !integer && ShortDecimal(start, negative, value)) return out_.Float(value);
    char digits[32];
    if (length >= sizeof digits) return false;
    std::copy(text_ + start, text_ + at_, digits);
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
    return end == digits + length && std::isfinite(value) && out_.Float(value);
  }

  // A decimal without an exponent and of at most 15 digits, as strtod reads it: its digits make a
  // whole number below 2^53 and ten to the power of its fraction digits is at most 10^15, both
  // exact as doubles, so their one division rounds the exact value once, as strtod does. Declines
  // (false) any other number.
  bool ShortDecimal(size_t start, bool negative, double& out) const {
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    uint64_t digits = 0;
    size_t count = 0, fraction = 0;
    bool inFraction = false;
    for (size_t i = start + (negative ? 1 : 0); i < at_; ++i) {
      char c = text_[i];
      if (c == '.') {
        inFraction = true;
        continue;
      }
      if (c < '0' || c > '9') return false;  // an exponent
      digits = digits * 10 + static_cast<uint64_t>(c - '0');
      ++count;
      if (inFraction) ++fraction;
    }
    if (count >= std::size(kTens)) return false;
    double value = static_cast<double>(digits) / kTens[fraction];
    out = negative ? -value : value;
    return true;
  }

  const char* text_;
  size_t size_;
  Handler& out_;
  size_t at_ = 0;
};

bool FlatJson::Parse(std::string_view text) {
  source_.assign(text);
  return ParseSource();
}

bool FlatJson::ParseOwned(std::string&& text) {
  source_ = std::move(text);
  return ParseSource();
}

bool FlatJson::ParseSource() {
  Handler handler{this};
  Clear(source_.size());
  if (PlainReader{source_, handler}.Read()) return nodes_.size() > 1;
  // Whatever the plain reader declines (escapes, other text than ASCII, malformed JSON) is read
  // again by nlohmann's parser, which reads it or refuses it as before.
  Clear(source_.size());
  return nlohmann::json::sax_parse(std::string_view(source_), &handler) && nodes_.size() > 1;
}
