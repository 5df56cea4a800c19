#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A JSON text read into flat nodes, for the files every start reads (the piece kind table, the
// level definition): nlohmann's general document costs a map and an allocation per value and
// several times the reading itself. Plain text (printable ASCII strings without escapes) is read
// by a small reader of its own; anything else goes through nlohmann's parser, so what is accepted
// and how values read stay nlohmann's: an object's key given twice holds its last value, a
// non-negative whole number is unsigned, one with a fraction or exponent is a float.
class FlatJson {
  enum class Type : uint8_t { Null, Bool, Int, Unsigned, Float, String, Array, Object, Binary };
  struct Raw {
    Type type = Type::Null;
    uint32_t first = 0, last = 0, next = 0, count = 0;  // children (0: none), then siblings
    int64_t integer = 0;
    double real = 0;
    // Views of the document's own copy of the text, or of the strings nlohmann's parser decoded.
    std::string_view key;
    std::string_view text;
  };

 public:
  class Node {
   public:
    Node(const FlatJson* doc, uint32_t index) : doc_(doc), index_(index) {}
    bool is_null() const { return raw().type == Type::Null; }
    bool is_string() const { return raw().type == Type::String; }
    bool is_boolean() const { return raw().type == Type::Bool; }
    bool is_number_integer() const { return raw().type == Type::Int || raw().type == Type::Unsigned; }
    bool is_number_unsigned() const { return raw().type == Type::Unsigned; }
    bool is_number() const { return is_number_integer() || raw().type == Type::Float; }
    bool is_array() const { return raw().type == Type::Array; }
    bool is_object() const { return raw().type == Type::Object; }
    // A string's value; valid as long as the document.
    std::string_view text() const { return raw().text; }
    bool boolean() const { return raw().integer != 0; }
    // As nlohmann's get<T>() for a number: a cast from the stored integer or float.
    template <class T>
    T number() const {
      const Raw& r = raw();
      if (r.type == Type::Int) return static_cast<T>(r.integer);
      if (r.type == Type::Unsigned) return static_cast<T>(static_cast<uint64_t>(r.integer));
      return static_cast<T>(r.real);
    }
    // Entries of an array or members of an object.
    size_t size() const { return raw().count; }
    // The member named key (its last value), else none.
    std::optional<Node> Find(std::string_view key) const;
    // Every member whose name `slotOf` knows, in one walk of the members: out[slotOf(name)] is the
    // member's last value, as Find(name) gives it; members it does not know (slotOf gives a
    // value past out's end) are skipped. Leaves out as it is when this is not an object.
    template <class SlotOf>
    void FindEach(SlotOf slotOf, std::span<std::optional<Node>> out) const {
      if (!is_object()) return;
      for (uint32_t c = raw().first; c != 0; c = doc_->nodes_[c].next) {
        size_t slot = slotOf(doc_->nodes_[c].key);
        if (slot < out.size()) out[slot] = Node(doc_, c);
      }
    }
    // An array's entries (an object's members) in order.
    std::vector<Node> Elements() const;
    // An object's members in key order, each key once (its last value).
    std::vector<std::pair<std::string, Node>> Items() const;

   private:
    const Raw& raw() const { return doc_->nodes_[index_]; }
    const FlatJson* doc_;
    uint32_t index_;
  };

  FlatJson() = default;
  // Nodes point into the document's own storage.
  FlatJson(const FlatJson&) = delete;
  FlatJson& operator=(const FlatJson&) = delete;

  // False when the text is not JSON.
  bool Parse(std::string_view text);
  // As Parse, keeping the text itself instead of a copy of it.
  bool ParseOwned(std::string&& text);
  Node Root() const { return Node(this, 1); }

 private:
  struct Handler;
  class PlainReader;
  bool ParseSource();
  void Clear(size_t textSize);
  Raw& Add(Type type);

  std::vector<Raw> nodes_;
  std::vector<uint32_t> open_;  // containers being read
  std::string_view pendingKey_;
  // The text as read, ending in a NUL the plain reader stops at; the keys and strings of plain
  // text are views of it.
  std::string source_;
  // The keys and strings nlohmann's parser decoded (a deque keeps each in place as more come).
  std::deque<std::string> decoded_;
};
