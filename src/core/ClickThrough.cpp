/*
 * Hands the current pointer position to the UI as a click.
 */
#include "core/ClickThrough.h"

#include "engine/input/Input.h"
#include "engine/present/ui/UIEvents.h"

void ClickThrough::ResimulateClick() { engine::UIEvents::Click(engine::Input::mousePosition().xy()); }
