/*
 * Consumes pointer events inside its area, even without a handler, unless the page is modal.
 */
#include "textui/click_area_object.h"

namespace ovi {

Status ClickAreaObject::HandleAction(ActionObject& action) {
  const PointerEvent* event = action.pointer();
  if (!event || page_is_modal_() || !area_.Contains(event->column, event->row)) return Status::Unsupported;
  // The handler gets a copy, independent of the action.
  if (handler_) handler_(PointerEvent(*event));
  action.Clear();
  return Status::Success;
}

}  // namespace ovi
