/*
 * Asks the store for a price, shows the result and reschedules itself until a price arrives.
 */
#include "shop/GetPriceTextShop.h"

#include "core/Nimbrel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"

void GetPriceTextShop::GetPrice() {
  const std::string price = Nimbrel::GetLocalizedProductPrice(productId);
  if (auto* label = GetComponent<engine::Text>()) label->SetText(price);
  engine::Image* button = nullptr;
  // The label sits inside the button, so the image to grey is the parent's; without a parent only
  // the text changes.
  if (engine::Transform* parent = transform().parent()) button = parent->gameObject()->GetComponent<engine::Image>();
  if (price.empty()) {
    if (!SkipMaterialUpdate && button) button->SetGreyscale(true);
    engine::Scheduler::After(kRetry, [this] { GetPrice(); }, this, {.name = "PriceRetry"});
    return;
  }
  if (!SkipMaterialUpdate && button) button->SetGreyscale(false);
}
