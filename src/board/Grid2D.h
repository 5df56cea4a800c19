#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A W x H array indexed [x, z], stored with z varying fastest.
template <class T>
class Grid2D {
 public:
  void Allocate(int width, int height) {
    ++writes_;
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), T{});
  }
  void Clear() { Allocate(0, 0); }

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int z) const { return x >= 0 && z >= 0 && x < width_ && z < height_; }

  T& at(int x, int z) {
    ++writes_;
    return cells_[Index(x, z)];
  }
  const T& at(int x, int z) const { return cells_[Index(x, z)]; }
  // The same cell read from a grid held for writing, without counting as a write.
  const T& Read(int x, int z) const { return cells_[Index(x, z)]; }
  // Column x's cells from z = 0 up, read without counting as a write.
  std::span<const T> Column(int x) const { return {cells_.data() + Index(x, 0), static_cast<size_t>(height_)}; }
  // The slot, or a default value for a point off the grid.
  T Get(int x, int z) const { return Contains(x, z) ? at(x, z) : T{}; }

  // Counts the times a cell could have been written (every non-const access): while it stays
  // the same, no cell has changed. Read through the const at() or Read() wherever nothing is
  // written, so that a board only looked at does not seem changed.
  uint64_t writes() const { return writes_; }

  // Column by column, x outer, z inner: the board's scan order.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const T& cell : cells_) fn(cell);
  }

 private:
  size_t Index(int x, int z) const { return static_cast<size_t>(x) * static_cast<size_t>(height_) + static_cast<size_t>(z); }

  uint64_t writes_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<T> cells_;
};
