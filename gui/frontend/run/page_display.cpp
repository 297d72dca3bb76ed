#include "gui/frontend/run/page_display.h"

#include <algorithm>

#include "base/scoped.h"
#include "gui/framework/framed_text.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/items/page.h"
#include "gui/frontend/run/setup_control_host.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {
namespace {

// In reference pixels.
constexpr int kTooltipWidth = 115;
constexpr int kTooltipDrop = 32;
constexpr int kTooltipScreenMargin = 10;

}  // namespace

PageDisplay::PageDisplay(GuiApp& app) : app_(app), page_timer_(app.GetTimerService()) {
  page_timer_.Start(TimerService::kTicksPerSecond, [this] {
    if (Page* page = shown_page(); page && page->IsShown()) page->OnTick();
  });
}

PageDisplay::~PageDisplay() = default;

void PageDisplay::ShowPage(Page& page, ItemNode* focus) {
  if (!page.IsBuilt()) return;
  const Weak<ItemNode> wanted = focus;
  const bool newly_shown = !page.IsShown();
  HideTooltip();
  if (newly_shown) LeaveShownPage();

  page.root().Refresh();
  if (newly_shown) {
    Stack(page);
    page.RegisterFocusables();
    app_.GetFocusGroup().SetKeySink(page.root().view());
  }
  if (wanted) wanted->Focus();
  if (!page.FocusedItem()) page.OnFocusMissing();
  app_.GetFocusGroup().EnsureFocus();
  page.run().Get<SetupControlHost>().bridge().OnPageShown(page.CoversInputPanel());
}

void PageDisplay::ReturnToCurrentPage() {
  if (!current_) return;
  if (current_->IsShown()) {
    current_->Show();
  } else {
    current_->Resume();
  }
}

void PageDisplay::RunModal(Page& popup, ItemNode* focus) {
  {
    const ScopedValue modal(modal_, true);
    ShowPage(popup, focus);
    app_.RunModalLoop();
  }
  ReturnToCurrentPage();
}

void PageDisplay::DrawOnce(Page& page) {
  const ScopedValue modal(modal_, true);
  ShowPage(page);
  app_.DrawAndDiscardInput();
}

void PageDisplay::GuiRefreshAllPages() {
  for (Page* page : std::vector(visible_)) page->root().Refresh();
}

void PageDisplay::LeaveShownPage() {
  if (Page* page = shown_page(); page && page->IsShown()) page->last_focus_ = page->FocusedItem();
  app_.ResetPointerListeners();
  app_.ClearFocusGroups();
  front_root_ = nullptr;
}

void PageDisplay::Stack(Page& page) {
  const auto covered = page.CoversScreen() ? visible_.begin() : std::find(visible_.begin(), visible_.end(), &page);
  for (auto other = covered; other != visible_.end(); ++other) {
    if (View* view = (*other)->root().view(); view && *other != &page) view->SetVisible(false);
  }
  visible_.erase(covered, visible_.end());
  visible_.push_back(&page);
  front_root_ = &page.root();

  View& view = *page.root().view();
  view.SetVisible(true);
  view.Raise();
}

void PageDisplay::AttachTooltip(ItemNode& button, ItemText text) {
  button.AddStyle({{Property::NotifyHover, true}}).OnHoverChange([this, &button, text = std::move(text)](bool hovered) {
    if (hovered) {
      ShowTooltip(button, text);
    } else {
      HideTooltip();
    }
  });
}

void PageDisplay::ShowTooltip(const ItemNode& button, const ItemText& text) {
  View& tooltip = app_.GetTooltip().GetView();
  tooltip.SetWidth(app_.ScaleX(kTooltipWidth));
  app_.GetTooltip().SetText(text.Resolve());

  const int rightmost = app_.GetScreenWidth() - app_.ScaleX(kTooltipScreenMargin) - tooltip.GetWidth();
  const int below = button.view()->GetAbsY() + app_.ScaleY(kTooltipDrop);
  const bool fits_below = below + tooltip.GetHeight() <= app_.GetScreenHeight();
  tooltip.SetPosition({std::min(button.view()->GetAbsX(), rightmost),
                       fits_below ? below : button.view()->GetAbsY() - tooltip.GetHeight()});
  tooltip.SetVisible(true);
}

void PageDisplay::HideTooltip() { app_.GetTooltip().GetView().SetVisible(false); }

}  // namespace ovi
