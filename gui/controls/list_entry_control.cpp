#include "gui/controls/list_entry_control.h"

#include "gui/framework/label_control.h"

namespace ovi {
namespace {

// On the right this keeps the text clear of a list's scroll bar.
constexpr int kTextIndent = 10;

}  // namespace

ListEntryControl::ListEntryControl(View& view) : TextItemControl(view) {
  SetOwner(kClassTag);
  SetFocusable(true);
  fits_height_ = true;
  GetStyle().text_color[Look::Normal] = kit::kWhite;
  label_.GetView().SetColor(kit::kWhite);
  label_.GetView().SetX(kTextIndent);
  label_.SetRightInset(kTextIndent);
  label_.SetVerticalAlignment(VerticalAlignment::Middle);
  // Entries are often file names, which have no blanks to break at.
  label_.SetWordWrap(false);
  view.SetWidth(view.GetParent()->GetWidth());
}

void ListEntryControl::SetHighlighted(bool highlighted) {
  SetFocused(highlighted);
  UpdateVisualState();
}

bool ListEntryControl::HandleCommand(BrowserAction action) {
  return action != BrowserAction::Tab && ActivateOnEnter(action);
}

void ListEntryControl::OnWidthChanged() {
  TextItemControl::OnWidthChanged();
  if (!fits_width_) FitToShownText();
}

void ListEntryControl::OnPropertiesApplied() {
  fits_height_ = true;
  TextItemControl::OnPropertiesApplied();
}

}  // namespace ovi
