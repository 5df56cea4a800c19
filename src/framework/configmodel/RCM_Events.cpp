/*
 * Describes an event row by tying "id" and "name" to its two members.
 */
#include "framework/configmodel/RCM_Events.h"

const ConfigModelClass& RCM_Events::Class() {
  static const ConfigModelClass c = ConfigModelClass::Of<RCM_Events>({
      ConfigModelField::Of("id", &RCM_Events::id),
      ConfigModelField::Of("name", &RCM_Events::name),
  });
  return c;
}
