// The view's position and size, and how they follow its parent, its children and its layout.
#include <algorithm>

#include "gui/framework/control.h"
#include "gui/framework/gui_app.h"
#include "gui/framework/view.h"

namespace ovi {
namespace {

int AlignedStart(Alignment alignment, int room, int size, int margin) {
  if (alignment == Alignment::Center) return (room - size) / 2;
  return alignment == Alignment::End ? room - margin - size : margin;
}

// How far a span must move to lie inside another; one that is too long keeps its start in sight.
int ShiftInto(int start, int end, int outer_start, int outer_end) {
  if (start < outer_start) return outer_start - start;
  return end > outer_end ? outer_end - end : 0;
}

}  // namespace

void View::SetX(int x) { Move({x, position_.y}, ViewChange::X); }

void View::SetY(int y) { Move({position_.x, y}, ViewChange::Y); }

void View::SetPosition(Position position) { Move(position, ViewChange::Place); }

void View::SetWidth(int width) {
  const bool nested = std::exchange(setting_width_, true);
  Resize(width, height_, ViewChange::Width);
  setting_width_ = nested;
}

void View::SetHeight(int height) {
  const bool nested = std::exchange(setting_height_, true);
  Resize(width_, height, ViewChange::Height);
  setting_height_ = nested;
}

void View::SetSize(int width, int height) {
  SetWidth(width);
  SetHeight(height);
}

void View::Move(Position position, ViewChange change) {
  const bool moved = position != position_;
  if (moved) {
    app_.GetRenderManager().InvalidateSubtreeAround(*this, [&] {
      position_ = position;
      MarkPositionsStale();
    });
  }
  NotifyObservers(change);
  if (control_ && Overlap(change, ViewChange::X)) control_->OnXChanged();
  if (control_ && Overlap(change, ViewChange::Y)) control_->OnYChanged();
  if (moved && parent_) parent_->OnChildMoved(*this);
}

void View::Resize(int width, int height, ViewChange change) {
  const bool resized = width != width_ || height != height_;
  if (resized) {
    // What the subtree covers afterwards holds the view's own area.
    app_.GetRenderManager().InvalidateSubtreeAround(*this, [&] {
      width_ = width;
      height_ = height;
      content_.SetSize(width, height);
      content_.MarkStale();
      composite_ = {};
    });
    NotifyObservers(ViewChange::Repaint);
    if (layout_ && layout_->FollowsOwnSize()) Arrange();
    ApplyAlignment();
    for (const Ref<View>& child : children_) child->ApplyAlignment();
  }
  NotifyObservers(change);
  if (control_) change == ViewChange::Width ? control_->OnWidthChanged() : control_->OnHeightChanged();
  if (resized && parent_) parent_->OnChildResized();
  if (keep_in_window_) KeepInsideWindow();
}

void View::OnChildMoved(const View& child) {
  if (arranging_) {
    child_moved_ = true;
    return;
  }
  if (PostponesArrangement()) return;
  if (!child.no_parent_relayout_) Relayout();
  AutoSize();
}

// The rows of a list learn their heights through deferred calls, each in turn. Arranged after each, the list would move
// every row once for each row above it; so within a run of deferred calls it is arranged once, after the rest.
void View::OnChildResized() {
  if (PostponesArrangement()) return;
  if (arrange_call_ && app_.GetDeferredCallList().IsRunning()) return arrange_call_->Post();
  Relayout();
  AutoSize();
}

// A child has come, gone, been shown or been hidden. Only a layout closes the gap, so only then does the size follow.
void View::OnChildSetChanged() {
  if (PostponesArrangement()) return;
  Relayout();
  if (layout_) AutoSize();
}

bool View::PostponesArrangement() {
  if (!arrangement_held_) return false;
  arrangement_due_ = true;
  return true;
}

Position View::WorkOutAbsolutePosition() const {
  const View* reference = position_reference_ ? position_reference_.get() : parent_;
  const Position origin = reference ? reference->GetAbsolutePosition() : Position{};
  absolute_ = {origin.x + position_.x, origin.y + position_.y};
  absolute_epoch_ = position_epoch_;
  return absolute_;
}

bool View::IsOnScreen() const {
  return GetBounds().Intersects(kit::IntRect::FromSize(app_.GetScreenWidth(), app_.GetScreenHeight()));
}

void View::SetPositionReference(View* reference) {
  InvalidateRect();
  position_reference_ = reference;
  MarkPositionsStale();
  InvalidateRect();
  SetPosition(position_);
}

void View::SetHAlign(Alignment alignment) {
  horizontal_alignment_ = alignment;
  ApplyAlignment();
}

void View::SetVAlign(Alignment alignment) {
  vertical_alignment_ = alignment;
  ApplyAlignment();
}

void View::ApplyAlignment() {
  if (!parent_) return;
  if (horizontal_alignment_ != Alignment::None) {
    SetX(AlignedStart(horizontal_alignment_, parent_->width_, width_, alignment_margin_.x));
  }
  if (vertical_alignment_ != Alignment::None) {
    SetY(AlignedStart(vertical_alignment_, parent_->height_, height_, alignment_margin_.y));
  }
}

void View::KeepInsideWindow() {
  const kit::IntRect window = GetWindow().GetBounds();
  const kit::IntRect bounds = GetBounds();
  if (window.Contains(bounds)) return;
  SetPosition({position_.x + ShiftInto(bounds.left, bounds.right, window.left, window.right),
               position_.y + ShiftInto(bounds.top, bounds.bottom, window.top, window.bottom)});
}

// A size that is being set stands: the children that change on the way are only following it.
void View::AutoSize() {
  const auto fitting_size = [this] {
    // With no child in sight the view keeps just its extra room.
    Position extent;
    for (const Ref<View>& child : children_) {
      if (!child->visible_) continue;
      extent.x = std::max(extent.x, child->position_.x + child->width_);
      extent.y = std::max(extent.y, child->position_.y + child->height_);
    }
    return Position{extent.x + auto_size_extra_.x, extent.y + auto_size_extra_.y};
  };
  if ((auto_size_ || auto_width_) && !setting_width_) {
    if (const int width = fitting_size().x; width != width_) SetWidth(width);
  }
  if ((auto_size_ || auto_height_) && !setting_height_) {
    if (const int height = fitting_size().y; height != height_) SetHeight(height);
  }
}

void View::RequestLayout(View& child) {
  if (!layout_) return;
  layout_->OnChildAdded(child);
  OnChildSetChanged();
}

// The arrangement's deferred call is as old as the layout: younger than the calls of the views around the list, which
// then see it arranged, and older than those of the rows, which it follows.
void View::AdoptLayout(std::unique_ptr<Layout> layout) {
  layout_ = std::move(layout);
  if (!arrange_call_) {
    arrange_call_ = MakeRef<DeferredCall>(app_.GetDeferredCallList(), [this] {
      Relayout();
      AutoSize();
    });
  }
  Arrange();
}

void View::Relayout() {
  Arrange();
  NotifyObservers(ViewChange::LaidOut);
}

// Every child that the layout moves would ask for another arrangement, and for a list that is as deep as it is long.
void View::Arrange() {
  if (!layout_ || arranging_) return;
  if (PostponesArrangement()) return;
  arranging_ = true;
  layout_->Arrange(*this);
  arranging_ = false;
  if (!std::exchange(child_moved_, false)) return;
  NotifyObservers(ViewChange::LaidOut);
  AutoSize();
}

}  // namespace ovi
