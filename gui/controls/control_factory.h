#pragma once

#include <optional>

#include "base/ref.h"
#include "gui/controls/layout_type.h"
#include "gui/framework/item_value.h"

namespace ovi {

class ControlHost;
class View;

// What the catalogue knows of a type of control or container.
struct CatalogueEntry {
  Ref<View> (*build)(View& parent, ControlHost& host);
  // What the items of the type show, where their table does not say.
  ValueTypeCode usual_value = ValueTypeCode::String;
  // Whether they take the focus, where their style does not say.
  bool focusable = false;
};

// Nothing for an id that names no type, such as 1014.
std::optional<CatalogueEntry> FindCatalogueEntry(LayoutTypeId type);

// Builds the control or container of that type in `parent` and returns its view, which the parent owns. A plain view
// has neither control nor parent, so it lives only as long as the result. Null for an id that names nothing.
Ref<View> CreateWidget(LayoutTypeId type, View& parent, ControlHost& host);

}  // namespace ovi
