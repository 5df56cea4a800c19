/*
 * Checks once, at start, and does not show the object again itself.
 */
#include "shop/HideForChina.h"

#include "core/Nimbrel.h"
#include "engine/core/GameObject.h"

void HideForChina::Start() {
  if (!Nimbrel::IsIAPEnabled()) gameObject()->SetActive(false);
}
