#pragma once

#include "base/ref.h"
#include "gui/controls/layout_type.h"

namespace ovi {

class ControlHost;
class View;

// Builds the control or container of that type in `parent` and returns its view, which the parent owns. A plain view
// has neither control nor parent, so it lives only as long as the result. Null for an id that names nothing.
Ref<View> CreateWidget(LayoutTypeId type, View& parent, ControlHost& host);

}  // namespace ovi
