#include "gui/controls/list_adaptor.h"

#include "gui/framework/view.h"

namespace ovi {

// Not in the drawing order: a row that is raised to show an open drop-down list keeps its place.
void ListAdaptor::Arrange(View& view) {
  int position = leading_gap_;
  for (View* child : view.GetChildrenInAddedOrder()) {
    if (!child->GetVisible() || child->GetNoParentRelayout()) continue;
    orientation_ == Orientation::Vertical ? child->SetY(position) : child->SetX(position);
    position += LengthOf(child->GetBounds(), orientation_) + spacing_;
  }
}

}  // namespace ovi
