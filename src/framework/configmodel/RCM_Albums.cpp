/*
 * Ties the field names "id", "name" and "numCards" to the members of an album row, in one shared
 * description built on first call.
 */
#include "framework/configmodel/RCM_Albums.h"

const ConfigModelClass& RCM_Albums::Class() {
  static const ConfigModelClass c = ConfigModelClass::Of<RCM_Albums>({
      ConfigModelField::Of("id", &RCM_Albums::id),
      ConfigModelField::Of("name", &RCM_Albums::name),
      ConfigModelField::Of("numCards", &RCM_Albums::numCards),
  });
  return c;
}
