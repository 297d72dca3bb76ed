#include "gui/controls/list_adaptor.h"

#include "gui/framework/view.h"

namespace ovi {

// Not in the drawing order: a row that is raised to show an open drop-down list keeps its place. A list is arranged
// again for each row that is added or grows, so the rows that stay where they are are left alone.
void ListAdaptor::Arrange(View& view) {
  const bool vertical = orientation_ == Orientation::Vertical;
  int position = leading_gap_;
  for (View* child : view.GetChildrenInAddedOrder()) {
    if (!child->GetVisible() || child->GetNoParentRelayout()) continue;
    if (vertical && child->GetY() != position) child->SetY(position);
    if (!vertical && child->GetX() != position) child->SetX(position);
    position += (vertical ? child->GetHeight() : child->GetWidth()) + spacing_;
  }
}

}  // namespace ovi
