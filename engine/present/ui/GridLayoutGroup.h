#pragma once

#include "engine/present/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, row by row from the top-left. The column count comes from
// the constraint: fixed, derived from a fixed row count, or as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

  int ColumnCount() const;
  Vector2 PreferredSize() const override;

 protected:
  void PlaceChildren() override;

 private:
  Vector2 BlockSize(int columns, int rows) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
