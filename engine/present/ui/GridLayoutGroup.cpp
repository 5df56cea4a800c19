/*
 * Derives a column count from the constraint, then uses it both to measure the block of cells and
 * to place the children by index. Measuring and placing share BlockSize, which counts gaps only
 * between cells.
 */
#include "engine/present/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/present/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up, for a of zero or more and b above zero: 7 children over 3 rows give (7 + 2) / 3 = 3
// columns.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::ColumnCount() const {
  int n = static_cast<int>(RectChildren().size());
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      return constraintCount_;
    case Constraint::FixedRowCount:
      return std::max(1, CeilDiv(n, constraintCount_));
    case Constraint::Flexible:
      break;
  }
  float width = InnerSize().x;
  // A row has one gap fewer than cells, so one spacing is added to the width first: width 320,
  // cells of 100 and spacing 10 give 330.001 / 110, so 3 columns. The 0.001 keeps rounding from
  // losing a column that fits exactly.
  int fit = static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
  return std::max(1, fit);
}

Vector2 GridLayoutGroup::BlockSize(int columns, int rows) const {
  return {columns * cellSize_.x + std::max(0, columns - 1) * spacing_.x,
          rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y};
}

Vector2 GridLayoutGroup::PreferredSize() const {
  int n = static_cast<int>(RectChildren().size());
  // Fewer children than columns count only the columns they fill; the lower bound of 1 keeps
  // CeilDiv from dividing by zero when there are none.
  int columns = std::min(ColumnCount(), std::max(1, n));
  Vector2 block = BlockSize(columns, CeilDiv(n, columns));
  RectOffset p = padding();
  return {block.x + p.left + p.right, block.y + p.top + p.bottom};
}

void GridLayoutGroup::PlaceChildren() {
  std::vector<RectTransform*> children = RectChildren();
  if (children.empty()) return;
  int n = static_cast<int>(children.size());
  int columns = ColumnCount();
  Vector2 block = BlockSize(std::min(columns, n), CeilDiv(n, columns));
  Vector2 inner = InnerSize();
  Vector2 align = AnchorFraction(childAlignment());
  RectOffset p = padding();
  Vector2 start{p.left + (inner.x - block.x) * align.x, p.top + (inner.y - block.y) * align.y};
  for (int i = 0; i < n; ++i) {
    // With 3 columns, child 5 lands in column 2 of row 1, counting from 0.
    Vector2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
    Vector2 offset{start.x + cell.x * (cellSize_.x + spacing_.x), start.y + cell.y * (cellSize_.y + spacing_.y)};
    children[i]->SetRectFromParentTopLeft(offset, cellSize_);
  }
}

}  // namespace engine
