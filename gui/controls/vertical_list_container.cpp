/*
 * Scrolls a column of rows by moving the content view inside the inner view, and keeps the focus
 * and the scroll position together. Single steps look for the next control that can take the focus
 * and reveal it, or else scroll to the list's end. Paging goes the other way round: it moves the
 * content first and then focuses something that has come into sight. Keys arrive as actions or as
 * container events, and events not used here go up to the parent.
 */
#include "gui/controls/vertical_list_container.h"

#include <algorithm>

#include "gui/controls/container_focus.h"
#include "gui/controls/item_row_container.h"
#include "gui/controls/list_adaptor.h"
#include "gui/framework/gui_app.h"

namespace ovi {

CVerticalListContainer::CVerticalListContainer(View& view)
    : ListContainer(view, DragAxes::Y), adaptor_(content_.SetLayout<ListAdaptor>(Orientation::Vertical)) {
  SetOwner(kClassTag);
  // The content is as tall as its rows. Its y is 0 at the top of the list and negative once
  // scrolled, and the paging below counts on that.
  content_.SetAutoHeight(true);
}

void CVerticalListContainer::ApplyProperty(const PropertyRecord& record) {
  if (record.id() == Property::ScrollBarColor) body_.SetThumbColor(record.AsColor());
}

void CVerticalListContainer::OnPropertiesApplied() {
  adaptor_.SetLeadingGap(GetLeadingGap());
  adaptor_.SetSpacing(GetSpacing());
  content_.Relayout();
}

int CVerticalListContainer::GetLeadingGap() const { return GetApp().ScaleX(GetStyle().placement.leading_gap); }

int CVerticalListContainer::GetSpacing() const { return GetApp().ScaleX(GetStyle().placement.spacing); }

int CVerticalListContainer::GetScrollMargin() const { return GetApp().ScaleY(GetStyle().placement.spacing); }

bool CVerticalListContainer::HandleCommand(BrowserAction action) {
  Settle();
  switch (action) {
    case BrowserAction::Up:
    case BrowserAction::Down:
      StepFocus(DirectionOf(action));
      return true;
    case BrowserAction::PageUp:
    case BrowserAction::PageDown:
      MovePage(DirectionOf(action));
      return true;
    case BrowserAction::Home:
    case BrowserAction::End:
      GetApp().FocusView(ScrollToEnd(DirectionOf(action)));
      return true;
    default:
      return false;
  }
}

void CVerticalListContainer::OnCommand(ContainerEvent event) {
  switch (event) {
    case ContainerEvent::Relink:
      return RelinkInParent(GetView());
    case ContainerEvent::RevealFocused:
      return RevealFocused();
    case ContainerEvent::Focus:
      return RecordFocusInChain(GetView());
    case ContainerEvent::Blur:
      return;
    default:
      const std::optional<BrowserAction> key = ActionOfNavigationEvent(event);
      // A navigation event stops here once it is handled; one that is not, or an event that is no
      // key, goes to the container above.
      if (!key || !HandleCommand(*key)) PassUp(event);
  }
}

// A row lights up with its control, so it is brought into sight as a whole if there is room.
const View& CVerticalListContainer::WithItsRow(const View& item) const {
  const View* row = item.FindControlAncestor();
  return ControlAs<ItemRowContainer>(row) && row->GetHeight() <= GetInnerView().GetHeight() ? *row : item;
}

// Past the last row that can take the focus, the list still scrolls on to show the titles and notes beyond it.
void CVerticalListContainer::StepFocus(Edge towards) {
  // Without a focus child there is no place to step from.
  if (!GetView().GetFocusChild()) return;
  View* target = FindFocusableBesideFocus(GetView(), towards);
  if (target) {
    Reveal(WithItsRow(*target), Orientation::Vertical, GetScrollMargin());
  } else {
    target = ScrollToEnd(towards);
  }
  // At the end of the list the control found may be the one that has the focus, and it is not
  // focused a second time.
  if (target != GetApp().GetFocusGroup().GetFocusedView()) GetApp().FocusView(target);
}

// Gives the view nearest to that end that can take the focus.
View* CVerticalListContainer::ScrollToEnd(Edge edge) {
  const bool top = edge == Edge::Start;
  // The rows of a long list may not all have their controls yet.
  Notify(ItemEvent::ListEnd, top ? ItemValue{} : ItemValue{kLastRows});
  // The children are read only after the notice, since its handler may add to them.
  View* row = top ? content_.GetFirstChild() : content_.GetLastChild();
  while (row && !row->GetVisible()) row = top ? row->GetNextSibling() : row->GetPrevSibling();
  if (!row) return nullptr;
  // Content that fits the view stays where it is.
  if (content_.GetHeight() > GetInnerView().GetHeight()) ScrollTo(*row, Orientation::Vertical, edge, GetScrollMargin());
  // The search runs inwards from the end row, past rows that cannot take the focus.
  return FindFocusable(row, top ? Edge::End : Edge::Start);
}

void CVerticalListContainer::RevealLastRow() {
  Settle();
  View* last = ScrollToEnd(Edge::End);
  if (!last || last == GetApp().GetFocusGroup().GetFocusedView()) return;
  // The handlers behind OnFocus may drop the view, which must outlive the OnBlur call. The real
  // focus does not move.
  const KeepAlive alive(last);
  last->OnFocus();
  last->OnBlur();
}

// A row that the edge cuts through is shown whole on the next page.
int CVerticalListContainer::GetPageStep(Edge towards) const {
  const kit::IntRect viewport = GetInnerView().GetBounds();
  const int edge = EdgeOf(viewport, Orientation::Vertical, towards);
  for (const Ref<View>& row : content_.GetChildren()) {
    const kit::IntRect bounds = row->GetBounds();
    if (!row->GetVisible() || bounds.top >= edge || bounds.bottom <= edge) continue;
    // With a viewport from 100 to 500, paging down over a row from 480 to 520 gives 480 - 100 =
    // 380, which brings the row to the top. Paging up over one from 80 to 120 gives 500 - 120 =
    // 380, which brings its end to the bottom.
    const int step = towards == Edge::Start ? viewport.bottom - bounds.bottom : bounds.top - viewport.top;
    // A row that also reaches the opposite edge gives no forward step, so the full height is used
    // and paging gets through rows taller than the view.
    if (step > 0) return step;
  }
  return viewport.height();
}

void CVerticalListContainer::MovePage(Edge towards) {
  // Content 1000 high at y = -500 in a view of 400 hides 500 above and 1000 - 500 - 400 = 100
  // below. The step is held to that, so paging does not run past the ends.
  const int hidden_above = -content_.GetY();
  const int hidden_below = content_.GetHeight() - hidden_above - GetInnerView().GetHeight();
  const int step = std::min(GetPageStep(towards), towards == Edge::Start ? hidden_above : hidden_below);
  if (step <= 0) return;
  content_.SetY(content_.GetY() + (towards == Edge::Start ? step : -step));
  FocusFirstRowInSight();
}

void CVerticalListContainer::FocusFirstRowInSight() {
  const kit::IntRect viewport = GetInnerView().GetBounds();
  for (const Ref<View>& row : content_.GetChildren()) {
    if (!row->GetVisible() || row->GetBounds().bottom <= viewport.top) continue;
    // The control found may lie beyond this row. If it is below the view, nothing in sight can
    // take the focus, which then stays. If it is above the view, in a row that the top edge cuts,
    // the next row is tried.
    View* target = View::FindNextFocusable(row.get());
    if (!target || target->GetAbsY() >= viewport.bottom) return;
    if (target->GetAbsY() >= viewport.top) return GetApp().FocusView(target);
  }
}

void CVerticalListContainer::RevealFocused() {
  const View* item = GetApp().GetFocusedItemView();
  // A focused item outside this list must not scroll it.
  if (!item || !item->IsDescendantOf(content_)) return;
  Settle();
  // The bottom edge is tested first, and only the first edge that the row crosses is dealt with.
  for (const Edge edge : {Edge::End, Edge::Start}) {
    if (SticksOut(WithItsRow(*item), Orientation::Vertical, edge)) {
      return LayoutPlaceAfterSibling(content_, WithItsRow(*item), GetInnerView(), GetScrollMargin(), edge);
    }
  }
}

}  // namespace ovi
