/*
 * Lays out a row of icon, text and action icon, and turns clicks and keys into one of two commits.
 * SetValue formats the text and, if the text area sizes itself, fits the row's width to it.
 * UpdateVisualState derives a look from the state and the focus chain, and the background, text
 * colour and both icons follow from that. The pointer's position separates the action zone from
 * the rest of the row, while icon_hovered_ keeps which of the two action pictures to show.
 */
#include "gui/controls/icon_label_control.h"

#include <algorithm>

#include "gui/controls/label_parts.h"
#include "gui/controls/value_text.h"
#include "gui/framework/gui_app.h"
#include "gui/framework/label_control.h"

namespace ovi {
namespace {

constexpr int kFontSize = 20;
constexpr int kActionIconSize = 10;
// From the row's right end: to the action icon's right edge, and to where a click counts as one on it.
constexpr int kActionIconMargin = 5;
constexpr int kActionZoneWidth = 23;
// Between the icon and the text, and before a text that comes first.
constexpr int kIconGap = 5;
constexpr int kTextMargin = 2;
// How faintly a row shows the focused look while the focus is only remembered there.
constexpr uint8_t kChainBackgroundAlpha = 0x14;
constexpr uint8_t kChainTextAlpha = 100;

}  // namespace

IconLabelControl::IconLabelControl(View& view)
    : ItemControl(view),
      icon_(GetInnerView().CreateChild()),
      text_area_(GetInnerView().CreateChild()),
      action_icon_(GetInnerView().CreateChild()),
      label_(text_area_.Add<LabelControl>()) {
  view.SetFocusable(true);
  action_icon_.SetSize(kActionIconSize, kActionIconSize);
  label_.SetFontSize(GetApp().ScaleY(kFontSize));
  label_.GetView().SetColor(ItemStyle::kDefaultTextColor);
  label_.GetView().SetAutoSize(true);
  label_.GetView().SetAutoHeight(true);
}

void IconLabelControl::ApplyProperty(const PropertyRecord& record) {
  switch (record.id()) {
    case Property::IconSize:
      return icon_.SetSize(record.AsInt(), record.AsInt());
    case Property::AutoHeight:
      return label_.GetView().SetAutoHeight(record.AsBool());
    case Property::TitleAutoSize:
      return text_area_.SetAutoSize(record.AsBool());
    case Property::ButtonWidth:
      // Kept as well as applied, because SetValue starts from this width each time it fits the row
      // to a new text.
      text_width_ = record.AsInt();
      return GetView().SetWidth(text_width_);
    case Property::IconPlacement:
      icon_placement_ = record.As<IconPlacement>();
      break;
    case Property::FocusedTitleBackgroundColor:
      focused_label_background_ = record.AsColor();
      break;
    case Property::ActionIcon:
      action_icon_id_ = record.AsImageId();
      break;
    case Property::HoveredActionIcon:
      hovered_action_icon_id_ = record.AsImageId();
      break;
    default:
      ApplyLabelProperty(label_, record);
  }
}

void IconLabelControl::OnPropertiesApplied() {
  ApplyFont(label_, GetStyle());
  label_.GetView().SetSize(GetView().GetWidth(), GetView().GetHeight());
}

void IconLabelControl::OnWidthChanged() {
  // The base class handles the change before the inner width is read. At an inner width of 200 the
  // action icon lies at x = 185.
  ItemControl::OnWidthChanged();
  text_area_.SetWidth(GetInnerView().GetWidth());
  action_icon_.SetX(GetInnerView().GetWidth() - kActionIconMargin - kActionIconSize);
}

void IconLabelControl::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  text_area_.SetHeight(GetInnerView().GetHeight());
  action_icon_.SetY((GetInnerView().GetHeight() - kActionIconSize) / 2);
}

bool IconLabelControl::HasIconPlace() const {
  return icon_placement_ == IconPlacement::BeforeText || icon_placement_ == IconPlacement::AfterText;
}

void IconLabelControl::SetValue(ItemValue value) {
  ItemControl::SetValue(std::move(value));
  const std::optional<std::u16string> text = FormatItemValue(GetValue(), GetValueType());
  // A value that yields no text leaves the earlier text and width in place.
  if (!text) return;
  if (!text_area_.GetAutoSize()) return label_.SetText(*text);

  View& label = label_.GetView();
  // Back to the configured width, 200 unless a property set it, before the new text goes in. The
  // label's width is read again afterwards to size the row.
  label.SetWidth(text_width_);
  label_.SetText(*text);
  const auto& icons = GetStyle().icon.values;
  // One picture for any look is enough to reserve the place, so the row's width does not depend on
  // the present look. AboveText counts as no place here.
  if (HasIconPlace() && std::any_of(icons.begin(), icons.end(), [](const ImageSlot& icon) { return icon.IsSet(); })) {
    FitAroundIcon();
  } else {
    GetView().SetWidth(label.GetWidth());
  }
}

void IconLabelControl::FitAroundIcon() {
  View& view = GetView();
  View& label = label_.GetView();
  // With a label of 80 and an icon of 16 the row becomes 80 + 16 + 5 + 4 = 105 wide. An icon in
  // front lies at 0 with the text at 21; otherwise the text lies at 2 and the icon at 85.
  view.SetWidth(label.GetWidth() + icon_.GetWidth() + kIconGap + 2 * kTextMargin);
  // Must follow the row's own width, since OnWidthChanged stretches the text area over the whole
  // inner view.
  text_area_.SetWidth(label.GetWidth());
  const bool icon_first = icon_placement_ == IconPlacement::BeforeText;
  icon_.SetX(icon_first ? 0 : label.GetWidth() + kIconGap);
  text_area_.SetX(icon_first ? icon_.GetWidth() + kIconGap : kTextMargin);
  label.SetY((view.GetHeight() - label.GetHeight()) / 2);
  // An icon taller than the row starts at the top edge instead of above it.
  icon_.SetY(std::max((view.GetHeight() - icon_.GetHeight()) / 2, 0));
}

void IconLabelControl::UpdateVisualState() {
  const ItemStyle& style = GetStyle();
  // A row that is otherwise normal but lies in the focus chain borrows the focused look, with a
  // fainter background and text.
  const bool chain_only = GetLook() == Look::Normal && IsInFocusChain();
  const Look look = chain_only ? Look::Focused : GetLook();
  const bool focused = look == Look::Focused || look == Look::HoveredFocused;

  ShowBackground(look, chain_only);
  text_area_.SetAlpha(chain_only ? kChainTextAlpha : kit::kOpaque);
  // A look without a text colour keeps the one that was set before.
  if (style.text_color[look]) label_.GetView().SetColor(style.text_color[look]);
  label_.GetView().SetBackgroundColor(focused ? focused_label_background_ : kit::kTransparent);
  // The icon has no separate picture for hovered and focused together; it uses the hovered one.
  if (HasIconPlace()) icon_.ShowImage(style.icon[look == Look::HoveredFocused ? Look::Hovered : look]);
  // Both action pictures must be named, or neither is shown.
  ShowActionIcon(IsHovered() && action_icon_id_ && hovered_action_icon_id_);
}

// The look's image, or else its colour.
void IconLabelControl::ShowBackground(Look look, bool chain_only) {
  if (text_area_.ShowImage(GetStyle().image[look])) return;
  const kit::Color color = GetStyle().background_color[look];
  // Only the normal look takes away an image left by another look. It also goes on to set its
  // colour when that is 0, while any other look without a colour leaves the background as it is.
  if (look == Look::Normal) text_area_.SetHasImage(false);
  if (!color && look != Look::Normal) return;
  GetView().SetBackgroundColor(chain_only ? kit::WithAlpha(color, kChainBackgroundAlpha) : color);
}

void IconLabelControl::ShowActionIcon(bool shown) {
  if (!shown) return action_icon_.SetHasImage(false);
  action_icon_.ShowImage(
      {.file = GetStyle().image[Look::Hovered].file, .id = icon_hovered_ ? hovered_action_icon_id_ : action_icon_id_});
}

bool IconLabelControl::IsInActionZone(const PointerInfo& pointer) const {
  const View& inner = GetInnerView();
  // Positions count from 1: in a row 200 wide the zone covers x from 178 to 200.
  return pointer.x > inner.GetWidth() - kActionZoneWidth && pointer.x <= inner.GetWidth() && pointer.y >= 1 &&
         pointer.y <= inner.GetHeight();
}

// The icon, and half as much again below it.
bool IconLabelControl::IsOnActionIcon(const PointerInfo& pointer) const {
  // The added 1 matches pointer positions that count from 1. The area is 10 wide and 15 high.
  return kit::IntRect::FromXYWH(action_icon_.GetX() + 1, action_icon_.GetY() + 1, kActionIconSize,
                                kActionIconSize + kActionIconSize / 2)
      .Contains(pointer.x, pointer.y);
}

void IconLabelControl::Press() {
  // The commit runs before the redraw, so the view is held until both are done.
  const KeepAlive alive(&GetView());
  NotifyIfFocusable(ItemEvent::Commit, kItemAlternativeAction);
  UpdateVisualState();
}

void IconLabelControl::OnClick(const PointerInfo& pointer) {
  if (IsActive() && IsInActionZone(pointer)) NotifyIfFocusable(ItemEvent::Commit, kItemAction);
}

void IconLabelControl::OnThirdButton(const PointerInfo& pointer) {
  // The reverse of OnClick: inside the action zone the third button does nothing.
  if (IsActive() && !IsInActionZone(pointer)) Press();
}

void IconLabelControl::OnPointerEnter(const PointerInfo& pointer) {
  if (!IsActive()) return;
  const bool on_icon = IsOnActionIcon(pointer);
  // Stores the new answer and compares it with the old one. A repeat on a row already hovered ends
  // here, but crossing the edge of the action icon goes on, because its picture has to change.
  if (std::exchange(icon_hovered_, on_icon) == on_icon && IsHovered()) return;
  ItemControl::OnPointerEnter(pointer);
  UpdateVisualState();
  Control::OnPointerEnter(pointer);
}

void IconLabelControl::OnPointerLeave(const PointerInfo& pointer) {
  icon_hovered_ = false;
  if (OnPointerLeaveAndRedraw(pointer)) Control::OnPointerLeave(pointer);
}

bool IconLabelControl::HandleCommand(BrowserAction action) {
  // Enter counts as handled, though nothing is committed here.
  if (action == BrowserAction::Enter) return true;
  const efi::ScanCode key = GetLastKeyScan();
  // These two keys are told apart by their scan code, not by the action. An inactive row takes
  // them too, but commits nothing.
  if (key != efi::ScanCode::Delete && key != efi::ScanCode::F4) return ItemControl::HandleCommand(action);
  if (IsActive())
    NotifyIfFocusable(ItemEvent::Commit, key == efi::ScanCode::Delete ? kItemAction : kItemAlternativeAction);
  return true;
}

void IconLabelControl::OnBlur() {
  // Cleared before the redraw, so that it cannot pick the hovered action picture.
  icon_hovered_ = false;
  OnBlurAndRedraw();
}

}  // namespace ovi
