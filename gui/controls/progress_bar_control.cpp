#include "gui/controls/progress_bar_control.h"

#include <algorithm>

namespace ovi {
namespace {

constexpr int kBorder = 1;
constexpr uint64_t kFull = 100;
constexpr kit::Color kBarColor = 0xFFF08040;

}  // namespace

ProgressBarControl::ProgressBarControl(View& view) : ItemControl(view), bar_(GetInnerView().CreateChild()) {
  SetOwner(kClassTag);
  view.SetBackgroundColor(kit::kWhite);
  bar_.SetBackgroundColor(kBarColor);
  bar_.SetPosition({kBorder, kBorder});
}

// Until the first value comes, the bar has the page's colour for the frame.
void ProgressBarControl::OnPropertiesApplied() {
  if (const kit::Color given = GetStyle().background_color[Look::Normal]; given != 0) bar_.SetBackgroundColor(given);
  SizeBar();
}

void ProgressBarControl::SetMaximum(uint32_t maximum) {
  maximum_ = maximum;
  SizeBar();
}

void ProgressBarControl::SetValue(ItemValue value) {
  if (const auto* count = std::get_if<uint64_t>(&value)) {
    count_ = static_cast<uint32_t>(*count);
    bar_.SetVisible(true);
    bar_.SetBackgroundColor(kBarColor);
  }
  ItemControl::SetValue(std::move(value));
  SizeBar();
}

void ProgressBarControl::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  SizeBar();
}

void ProgressBarControl::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  SizeBar();
}

void ProgressBarControl::SizeBar() {
  const uint64_t percent = std::min(count_ * kFull / (maximum_ != 0 ? maximum_ : kFull), kFull);
  const auto room = static_cast<uint64_t>(std::max(GetInnerView().GetWidth() - 2 * kBorder, 0));
  bar_.SetSize(static_cast<int>(room * percent / kFull), std::max(GetInnerView().GetHeight() - 2 * kBorder, 0));
}

}  // namespace ovi
