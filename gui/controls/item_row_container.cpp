/*
 * Puts a freely laid out row of items over a highlight bar and keeps the two the same width. Each
 * new layout leads to OnHeightChanged, which sizes the inner views. Events from the items arrive
 * in OnCommand, where focus_inside_ makes the focus highlight win over that of the pointer.
 */
#include "gui/controls/item_row_container.h"

#include <algorithm>

#include "gui/controls/container_focus.h"
#include "gui/controls/free_layout.h"

namespace ovi {
namespace {

// Above the highlight bar and below it.
constexpr int kHighlightInset = 3;

}  // namespace

// The observer is needed because a row with automatic height takes its height from the layout,
// which can change without a change of the row itself.
ItemRowContainer::ItemRowContainer(View& view)
    : ItemControl(view),
      highlight_(GetInnerView().CreateChild()),
      layout_view_(GetInnerView().CreateChild()),
      layout_(layout_view_.SetLayout<FreeLayout>()),
      layout_observer_(layout_view_.AddObserver(ViewChange::LaidOut, [this] { OnHeightChanged(); })) {
  SetOwner(kClassTag);
  // The open list of a drop-down hangs out of the row.
  GetInnerView().SetWindowRoot(false);
  highlight_.SetY(kHighlightInset);
}

void ItemRowContainer::ApplyProperty(const PropertyRecord& record) {
  if (record.id() == Property::PlacementMode) placement_mode_ = record.As<RowPlacementMode>();
}

void ItemRowContainer::OnPropertiesApplied() {
  layout_.SetPlacement(GetStyle().placement, GetApp());
  // Every mode but CycleFromCorner is laid out as a flow; the others differ in the keys they keep.
  layout_.SetMode(placement_mode_ == RowPlacementMode::CycleFromCorner ? FreeLayout::Mode::Corner
                                                                       : FreeLayout::Mode::Flow);
  layout_view_.Relayout();
  OnHeightChanged();
}

void ItemRowContainer::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  layout_view_.SetWidth(GetInnerView().GetWidth());
  highlight_.SetWidth(GetInnerView().GetWidth());
}

void ItemRowContainer::OnHeightChanged() {
  const View& view = GetView();
  // A fixed height of 40 with a margin of 4 leaves 32 inside, and a bar 26 high. Below 6 the bar's
  // height is held at 0.
  const int height = view.GetAutoHeight() ? layout_.GetExtent() : view.GetHeight() - 2 * GetVerticalMargin();
  GetInnerView().SetHeight(height);
  layout_view_.SetHeight(height);
  highlight_.SetHeight(std::max(height - 2 * kHighlightInset, 0));
}

void ItemRowContainer::OnCommand(ContainerEvent event) {
  const ByLook<kit::Color>& colors = GetStyle().background_color;
  switch (event) {
    case ContainerEvent::Relink:
      return RelinkInParent(GetView());
    case ContainerEvent::NavLeft:
    case ContainerEvent::NavRight:
    case ContainerEvent::NavTab:
      // Keys that the row does not keep go to the parent, which can then move the focus out of it.
      if (!KeepsKey(event)) return PassUp(event);
      MoveFocus(GetView(), DirectionOf(event), true);
      return;
    case ContainerEvent::Focus:
      return OnFocusEntered();
    case ContainerEvent::Blur:
      return OnFocusLeft();
    case ContainerEvent::PointerEnter:
      // The hovered colour needs a row without the focus; with the focus inside, or with no such
      // colour, the focused one is used.
      return ShowHighlight(!focus_inside_ && colors[Look::Hovered] ? colors[Look::Hovered] : colors[Look::Focused]);
    case ContainerEvent::PointerLeave:
      // The pointer must not take away the highlight that shows the focus.
      if (!focus_inside_) HideHighlight();
      return;
    default:
      PassUp(event);
  }
}

bool ItemRowContainer::KeepsKey(ContainerEvent event) const {
  // Tab stays in the row in CycleWithTab alone, the arrows in every mode but Flow. CycleFromCorner
  // thus keeps the arrows and passes Tab up.
  return event == ContainerEvent::NavTab ? placement_mode_ == RowPlacementMode::CycleWithTab
                                         : placement_mode_ != RowPlacementMode::Flow;
}

void ItemRowContainer::OnFocusEntered() {
  RecordFocus(GetView());
  focus_inside_ = true;
  ShowHighlight(GetStyle().background_color[Look::Focused]);
  Notify(ItemEvent::RowFocus);
}

void ItemRowContainer::OnFocusLeft() {
  // The parent learns of the blur before the row clears its own state and notifies.
  PassUp(ContainerEvent::Blur);
  focus_inside_ = false;
  HideHighlight();
  Notify(ItemEvent::RowFocus, kRowFocusLeft);
}

// A focus image takes the place of the bar.
void ItemRowContainer::ShowHighlight(kit::Color color) {
  if (!GetView().ShowImage(GetStyle().image[Look::Focused]) && color) highlight_.SetBackgroundColor(color);
}

void ItemRowContainer::HideHighlight() {
  // Without a focus image the view's image is not the highlight's, so it is left alone.
  if (GetStyle().image[Look::Focused].IsSet()) GetView().SetHasImage(false);
  highlight_.SetBackgroundColor(kit::kTransparent);
}

}  // namespace ovi
