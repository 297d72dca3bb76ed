#pragma once

#include <functional>
#include <utility>

#include "textui/action_object.h"
#include "textui/text_object.h"
#include "textui/text_screen.h"

namespace ovi {

// Calls a handler for pointer events inside a rectangle of cells.
class ClickAreaObject final : public TextObject {
 public:
  using Handler = std::function<void(const PointerEvent&)>;

  // The area is dead while `page_is_modal` says so.
  ClickAreaObject(CellRect area, Handler handler, std::function<bool()> page_is_modal)
      : area_(area), handler_(std::move(handler)), page_is_modal_(std::move(page_is_modal)) {}

  Status HandleAction(ActionObject& action) override;

 private:
  CellRect area_;
  Handler handler_;
  std::function<bool()> page_is_modal_;
};

}  // namespace ovi
