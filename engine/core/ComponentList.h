#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Component;

// The components of one scene object, in the order they were added. Nearly every object carries
// three or fewer, so room for three sits inside the list itself and only a larger set takes a
// block of its own: most objects cost no allocation for their components. Reads like a vector of
// owning pointers; entries keep their order through additions and removals, and the destructor
// lets go of them first to last, as a vector does.
class ComponentList {
 public:
  using Entry = std::unique_ptr<Component>;
  static constexpr uint32_t kInline = 3;

  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;
  ~ComponentList() {
    for (Entry& e : *this) e.reset();
  }

  Entry* begin() { return data(); }
  Entry* end() { return data() + size_; }
  const Entry* begin() const { return data(); }
  const Entry* end() const { return data() + size_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Entry& operator[](size_t i) { return data()[i]; }
  const Entry& operator[](size_t i) const { return data()[i]; }

  void push_back(Entry entry) {
    if (size_ == capacity_) Grow();
    data()[size_++] = std::move(entry);
  }
  // Removes the entry at (which must be empty or moved from, or is let go of here); the ones
  // after it move up one place.
  Entry* erase(Entry* at) {
    Entry* last = end();
    std::move(at + 1, last, at);
    (last - 1)->reset();
    --size_;
    return at;
  }

 private:
  Entry* data() { return spill_ ? spill_.get() : inline_; }
  const Entry* data() const { return spill_ ? spill_.get() : inline_; }
  void Grow() {
    uint32_t capacity = capacity_ * 2;
    std::unique_ptr<Entry[]> bigger(new Entry[capacity]);
    std::move(begin(), end(), bigger.get());
    spill_ = std::move(bigger);
    capacity_ = capacity;
  }

  uint32_t size_ = 0;
  uint32_t capacity_ = kInline;
  Entry inline_[kInline];
  std::unique_ptr<Entry[]> spill_;  // null while the entries fit inline_
};

}  // namespace engine
