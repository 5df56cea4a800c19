/*
 * Passes the button's task to NewRRScreen::EditTask, which ignores a null one.
 */
#include "meta/panels/EditButton.h"

#include "meta/panels/NewRRScreen.h"
#include "meta/rooms/RRTask.h"

void EditButton::OnClickEdit() {
  if (NewRRScreen* screen = NewRRScreen::Instance()) screen->EditTask(targetTask.Get());
}
