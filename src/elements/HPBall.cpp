/*
 * Gives a paint ball its number label on a separate holder, so the number can leave the piece and
 * come back. LateUpdate copies the piece's text onto the label, wherever the holder is at the
 * time.
 */
#include "elements/HPBall.h"

#include "board/BallManager.h"
#include "board/BoardArt.h"

namespace {
constexpr float kLabelSize = 0.34f;
}  // namespace

void HPBall::MakeLabel() {
  if (labelHolder) return;
  labelHolder = engine::GameObject::Create("LabelHolder", gameObject());
  engine::GameObject* text = engine::GameObject::Create("Label", labelHolder.Get());
  label_ = text->AddComponent<engine::TextMesh>();
  label_->SetCharacterSize(kLabelSize);
  label_->SetSortingOrder(BoardArt::kPieceOrder + 3);
}

void HPBall::ReturnLabel() {
  if (!labelHolder) return;
  engine::Transform& t = labelHolder->transform();
  // The parent comes first, since the position and scale set next are local to it.
  t.SetParent(&transform(), false);
  t.SetLocalPosition(engine::Vector3::Zero());
  t.SetLocalScale(engine::Vector3::One());
}

void HPBall::LateUpdate() {
  const BallManager* piece = GetComponent<BallManager>();
  // Comparing first means the text is set only when it has changed.
  if (piece && label_ && label_->text() != piece->ballValueAmountText) label_->SetText(piece->ballValueAmountText);
}
