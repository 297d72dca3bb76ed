#include "gui/controls/button_control.h"

#include <algorithm>

#include "gui/controls/label_parts.h"
#include "gui/controls/value_text.h"

namespace ovi {
namespace {

constexpr int kEdgeGap = 2;
// Between the edge and whichever of icon and title comes second, besides the width of the first.
constexpr int kSecondPartOffset = 5;
constexpr int kGapsAroundIcon = kSecondPartOffset + 2 * kEdgeGap;
constexpr uint8_t kFocusChainAlpha = 0x14;

// The values that go with the two focus events.
constexpr uint64_t kHasFocus = 1;
constexpr uint64_t kHasNoFocus = 0;

}  // namespace

ButtonControl::ButtonControl(View& view)
    : ResponsiveControl(view),
      title_view_(GetInnerView().CreateChild()),
      icon_view_(GetInnerView().CreateChild()),
      label_(AddLabel(title_view_, kDefaultTextSize, ItemStyle::kDefaultTextColor)) {
  SetOwner(kClassTag);
  SetFocusable(true);
}

void ButtonControl::ApplyProperty(const PropertyRecord& record) {
  switch (record.id()) {
    case Property::HorizontalTextAlignment:
      horizontal_alignment_ = record.As<HorizontalAlignment>();
      break;
    case Property::VerticalTextAlignment:
      vertical_alignment_ = record.As<VerticalAlignment>();
      break;
    case Property::AutoHeight:
      fits_height_ = record.AsBool();
      label_fits_text_ = false;
      break;
    case Property::TitleAutoHeight:
      label_fits_text_ = false;
      break;
    case Property::AutoSize:
      label_fits_text_ = record.AsBool();
      break;
    case Property::TitleAutoSize:
      fits_width_ = record.AsBool();
      break;
    case Property::LabelX:
      label_x_ = record.AsInt();
      break;
    case Property::TitleY:
      label_y_ = record.AsInt();
      break;
    case Property::IconSize:
      icon_view_.SetSize(record.AsInt(), record.AsInt());
      break;
    case Property::ButtonWidth:
      button_width_ = record.AsInt();
      GetView().SetWidth(button_width_);
      break;
    case Property::IconPlacement:
      icon_placement_ = record.As<IconPlacement>();
      break;
    case Property::PressOnFocus:
      presses_on_focus_ = record.AsBool();
      break;
    case Property::TitleBackgroundColor:
      title_background_ = record.AsColor();
      break;
    case Property::FocusedTitleBackgroundColor:
      focused_title_background_ = record.AsColor();
      break;
    case Property::NotifyWhenNotFocusable:
      commits_when_not_focusable_ = record.AsBool();
      break;
    case Property::NotifyHover:
      reports_hover_ = record.AsBool();
      break;
    default:
      break;
  }
}

void ButtonControl::OnPropertiesApplied() {
  StopFollowingChildren(GetView());
  ApplyFont(label_, GetStyle());
  label_.SetHorizontalAlignment(horizontal_alignment_);
  OnWidthChanged();
  OnHeightChanged();
  if (!GetText().empty() || HasIcons()) LayOutTitle();
}

void ButtonControl::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  title_view_.SetWidth(GetInnerView().GetWidth());
}

void ButtonControl::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  title_view_.SetHeight(GetInnerView().GetHeight());
}

const std::u16string& ButtonControl::GetText() const { return label_.GetText(); }

void ButtonControl::SetText(std::u16string_view text) {
  label_.SetText(text);
  LayOutTitle();
}

void ButtonControl::SetValue(ItemValue value) {
  ItemControl::SetValue(std::move(value));
  if (const auto text = FormatItemValue(GetValue(), GetValueType())) SetText(*text);
}

bool ButtonControl::HasIcons() const {
  return std::any_of(kLooks.begin(), kLooks.end(), [&](Look look) { return GetStyle().icon[look].IsSet(); });
}

void ButtonControl::LayOutTitle() {
  if (icon_placement_ == IconPlacement::None || !HasIcons()) {
    LayOutWithoutIcon();
  } else if (icon_placement_ == IconPlacement::AboveText) {
    LayOutBelowIcon();
  } else {
    LayOutBesideIcon();
  }
  AlignLabel();
}

// `room` is the width that the title view can have, unless the button adapts to the title instead.
void ButtonControl::FitLabel(int room) {
  int width = room - label_x_;
  if (label_fits_text_) width = fits_width_ ? label_.MeasureWidth() : std::min(label_.MeasureWidth(), width);
  label_.GetView().SetWidth(std::max(width, 0));
  label_.GetView().SetHeight(label_.MeasureHeight());
}

void ButtonControl::AlignLabel() {
  View& label = label_.GetView();
  const auto share = [](int spare, auto alignment) { return spare * static_cast<int>(alignment) / 2; };
  const bool below_icon = icon_placement_ == IconPlacement::AboveText;
  const int spare_width = title_view_.GetWidth() - label_x_ - label.GetWidth();
  label.SetPosition({label_x_ + share(spare_width, below_icon ? HorizontalAlignment::Center : horizontal_alignment_),
                     label_y_ + share(title_view_.GetHeight() - label_y_ - label.GetHeight(), vertical_alignment_)});
}

void ButtonControl::LayOutWithoutIcon() {
  FitLabel(fits_width_ ? button_width_ : GetInnerView().GetWidth());
  const View& label = label_.GetView();
  if (fits_width_) {
    SetInnerWidth(label_x_ + label.GetWidth());
  } else if (fits_height_ && label.GetHeight() > GetInnerView().GetHeight()) {
    SetInnerHeight(label.GetHeight() + 2 * kEdgeGap);
  }
}

void ButtonControl::LayOutBesideIcon() {
  const int icon_width = icon_view_.GetWidth();
  const int room = fits_width_ ? button_width_ : GetInnerView().GetWidth() - icon_width - kSecondPartOffset;
  FitLabel(room);
  const int text_width = label_x_ + label_.GetView().GetWidth();
  if (fits_width_) SetInnerWidth(icon_width + text_width + kGapsAroundIcon);

  const bool hugs_text = fits_width_ || horizontal_alignment_ == HorizontalAlignment::Left;
  title_view_.SetWidth(hugs_text ? text_width : room);
  const bool icon_first = icon_placement_ == IconPlacement::BeforeText;
  View& first = icon_first ? icon_view_ : title_view_;
  View& second = icon_first ? title_view_ : icon_view_;
  first.SetX(kEdgeGap);
  second.SetX(first.GetWidth() + kSecondPartOffset);
  icon_view_.SetY(std::max(GetInnerView().GetHeight() - icon_view_.GetHeight(), 0) / 2);
}

void ButtonControl::LayOutBelowIcon() {
  FitLabel(button_width_);
  const int text_height = label_.GetView().GetHeight();
  GetView().SetWidth(button_width_);
  SetInnerHeight(icon_view_.GetHeight() + text_height);
  icon_view_.SetPosition({(GetInnerView().GetWidth() - icon_view_.GetWidth()) / 2, 0});
  title_view_.SetPosition({0, icon_view_.GetHeight()});
  title_view_.SetHeight(text_height);
}

void ButtonControl::SetInnerWidth(int width) { GetView().SetWidth(width + 2 * GetHorizontalMargin()); }

void ButtonControl::SetInnerHeight(int height) { GetView().SetHeight(height + 2 * GetVerticalMargin()); }

void ButtonControl::UpdateVisualState() {
  ItemControl::UpdateVisualState();
  const ItemStyle& style = GetStyle();
  Look look = IsSelected() ? Look::Grayed : GetLook();
  const bool chain_only = look == Look::Normal && IsInFocusChain();
  if (chain_only) look = Look::Focused;

  ShowBackground(look, chain_only);
  ShowTextColor(label_, chain_only ? style.focus_chain_text_color : style.text_color[look]);
  if (look == Look::Normal || look == Look::Hovered) {
    label_.GetView().SetBackgroundColor(title_background_);
  } else if (look != Look::Grayed && focused_title_background_ != 0) {
    label_.GetView().SetBackgroundColor(focused_title_background_);
  }
  if (icon_placement_ != IconPlacement::None && !icon_view_.ShowImage(style.icon[look])) {
    icon_view_.ShowImage(style.icon[Look::Normal]);
  }
}

void ButtonControl::ShowBackground(Look look, bool chain_only) {
  const ItemStyle& style = GetStyle();
  const bool at_rest = look == Look::Normal || look == Look::Grayed;
  const bool has_image = title_view_.ShowImage(style.image[at_rest ? Look::Normal : look]);
  if (at_rest) {
    title_view_.SetHasImage(has_image);
  } else if (has_image) {
    return;
  }

  if (chain_only && style.background_color[look] != 0) {
    GetView().SetBackgroundColor(kit::WithAlpha(style.background_color[look], kFocusChainAlpha));
  } else {
    ShowBackgroundColor(look);
  }
}

void ButtonControl::Press() {
  if (reports_hover_) ReportHover(false);
  if (commits_when_not_focusable_ || GetView().GetFocusable()) Notify(ItemEvent::Commit);
  UpdateVisualState();
}

// The click has moved the focus here, which pressed a button that presses on focus.
void ButtonControl::OnClick(const PointerInfo&) {
  if (!presses_on_focus_) ClickUnlessInactive();
}

void ButtonControl::OnFocus() {
  ItemControl::OnFocus();
  if (!presses_on_focus_) {
    NotifyIfFocusable(ItemEvent::FocusGained, kHasFocus);
  } else if (IsActive()) {
    Press();
  }
  UpdateVisualState();
}

void ButtonControl::OnBlur() {
  ItemControl::OnBlur();
  SetHovered(false);
  if (reports_hover_) ReportHover(false);
  NotifyIfFocusable(ItemEvent::FocusLost, kHasNoFocus);
  UpdateVisualState();
}

void ButtonControl::OnHoverChanged(bool entered, const PointerInfo& pointer) {
  PassHoverToParent(entered, pointer);
  if (reports_hover_) ReportHover(entered);
}

}  // namespace ovi
