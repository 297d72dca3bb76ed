/*
 * Keeps the focus order of its tiles in step with where they lie. Placement values are scaled to
 * the screen and handed to the flow layout, and the content view follows the inner view's size.
 * Releasing the pointer ends the drag and gives the focus group the tiles in their new order. The
 * navigation keys then walk that group, whether they come as actions or as container events.
 */
#include "gui/controls/tile_board_container.h"

#include <algorithm>

#include "gui/controls/reorder_layout.h"
#include "gui/framework/gui_app.h"

namespace ovi {

TileBoardContainer::TileBoardContainer(View& view)
    : ItemControl(view),
      content_(GetInnerView().CreateChild()),
      layout_(content_.SetLayout<TileFlowLayout>(content_)) {}

void TileBoardContainer::OnPropertiesApplied() {
  const GuiApp& app = GetApp();
  const ChildPlacement& placement = GetStyle().placement;
  layout_.Configure({app.ScaleX(placement.start_x), app.ScaleY(placement.start_y)},
                    {app.ScaleX(placement.horizontal_gap), app.ScaleY(placement.vertical_gap)});
  content_.Relayout();
}

void TileBoardContainer::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  content_.SetWidth(GetInnerView().GetWidth());
}

void TileBoardContainer::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  content_.SetHeight(GetInnerView().GetHeight());
}

// The focus goes through the tiles from left to right, whatever their rows.
void TileBoardContainer::OnLeftUp(const PointerInfo&) {
  layout_.Drop();
  std::vector<View*> tiles = layout_.GetItems();
  // Equal x is settled by y: tiles at (120, 0), (0, 90) and (0, 0) become (0, 0), (0, 90), (120,
  // 0).
  std::sort(tiles.begin(), tiles.end(), [](const View* a, const View* b) {
    return std::pair(a->GetX(), a->GetY()) < std::pair(b->GetX(), b->GetY());
  });
  GetApp().GetFocusGroup().Reorder(tiles);
}

bool TileBoardContainer::HandleCommand(BrowserAction action) {
  using enum FocusGroup::Target;
  FocusGroup& group = GetApp().GetFocusGroup();
  View* target = nullptr;
  // The tests exclude one another, so Navigate runs at most once. An action that none of them
  // names leaves `target` null and gives false.
  if (action == BrowserAction::Left || action == BrowserAction::Up) target = group.Navigate(Previous);
  if (action == BrowserAction::Right || action == BrowserAction::Down) target = group.Navigate(Next);
  if (action == BrowserAction::Home) target = group.Navigate(FirstEnabled);
  if (action == BrowserAction::End) target = group.Navigate(LastEnabled);
  group.SetFocus(target);
  return target != nullptr;
}

// A focused tile turns the keys into container events, so this is the way they come.
void TileBoardContainer::OnCommand(ContainerEvent event) {
  if (const std::optional<BrowserAction> key = ActionOfNavigationEvent(event)) {
    HandleCommand(*key);
  } else {
    ItemControl::OnCommand(event);
  }
}

}  // namespace ovi
