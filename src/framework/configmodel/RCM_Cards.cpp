/*
 * Ties seven field names to the members of a card row. "eventNum" and "setNum" are bound to
 * pointer members, so they stand for an event row and an album row, not plain values.
 */
#include "framework/configmodel/RCM_Cards.h"

const ConfigModelClass& RCM_Cards::Class() {
  static const ConfigModelClass c = ConfigModelClass::Of<RCM_Cards>({
      ConfigModelField::Of("id", &RCM_Cards::id),
      ConfigModelField::Of("eventNum", &RCM_Cards::eventNum),
      ConfigModelField::Of("setNum", &RCM_Cards::setNum),
      ConfigModelField::Of("name", &RCM_Cards::name),
      ConfigModelField::Of("image", &RCM_Cards::image),
      ConfigModelField::Of("stars", &RCM_Cards::stars),
      ConfigModelField::Of("epic", &RCM_Cards::epic),
  });
  return c;
}
