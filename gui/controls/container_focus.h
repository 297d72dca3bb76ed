// What the containers do alike: remember the focus, move it among their children, and put those back in order.
#pragma once

#include "gui/framework/geometry.h"
#include "gui/framework/view_events.h"
#include "textui/browser_action.h"

namespace ovi {

// For ContainerEvent::Focus: notes the view through which the focus arrived as the container's focus child, and tells
// the container above that it has now arrived through this one.
void RecordFocus(View& container);
// The same, and a focus scope marks the focused view.
void RecordFocusInChain(View& container);

// The first view that can take the focus, searching from `start` towards the start or the end of its siblings.
View* FindFocusable(View* start, Edge towards);
// The same from beside the container's focus child; null when it has none.
View* FindFocusableBesideFocus(const View& container, Edge towards);
// The same from the far end of the focus child's siblings: where a search that has run out goes on.
View* FindFocusableAfterWrap(const View& container, Edge towards);
// Focuses what the first search finds, or with `wrap` what the second does. False when the focus has not moved.
bool MoveFocus(const View& container, Edge towards, bool wrap);

// Left, Up, Page Up and Home go towards the start; the other navigation keys towards the end.
Edge DirectionOf(ContainerEvent event);
Edge DirectionOf(BrowserAction action);

// For ContainerEvent::Relink: the view may have been raised among its siblings, and so may the containers above it.
void RelinkInParent(View& view);

}  // namespace ovi
