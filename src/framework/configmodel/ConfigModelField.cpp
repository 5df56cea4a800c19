/*
 * Maps an array kind to the kind of its elements, so each element converts like a plain cell;
 * other kinds come back unchanged.
 */
#include "framework/configmodel/ConfigModelField.h"

ConfigFieldKind ConfigModelField::elementKind() const {
  switch (kind) {
    case ConfigFieldKind::BoolArray: return ConfigFieldKind::Bool;
    case ConfigFieldKind::IntArray: return ConfigFieldKind::Int;
    case ConfigFieldKind::FloatArray: return ConfigFieldKind::Float;
    case ConfigFieldKind::TextArray: return ConfigFieldKind::Text;
    default: return kind;
  }
}
