#include "gui/controls/picker_control.h"

#include <algorithm>

#include "base/format.h"
#include "core/hii_strings.h"
#include "gui/controls/free_layout.h"
#include "gui/controls/image_properties.h"
#include "gui/controls/label_parts.h"
#include "gui/controls/part_button.h"
#include "gui/controls/value_text.h"
#include "gui/framework/font_table.h"
#include "gui/framework/gui_app.h"
#include "resources/images/controls.h"
#include "resources/strings/boxes.h"
#include "resources/strings/controls.h"

namespace ovi {
namespace {

// The sizes for which the built-in pictures are drawn.
constexpr int kColumnWidth = 60;
constexpr int kColumnHeight = 28;
constexpr int kSpinButtonHeight = 24;
constexpr int kGap = 4;

constexpr ButtonImages kUp{ImageId::PickerUp, ImageId::PickerUpFocused, ImageId::PickerUpHovered};
constexpr ButtonImages kDown{ImageId::PickerDown, ImageId::PickerDownFocused, ImageId::PickerDownHovered};
constexpr ButtonImages kSet{ImageId::PickerSet, ImageId::PickerSetFocused, ImageId::PickerSetHovered};
constexpr ButtonImages kCancel{ImageId::PickerCancel, ImageId::PickerCancelFocused, ImageId::PickerCancelHovered};

struct ButtonImageProperties {
  ImageProperties normal;
  ImageProperties hovered;
  ImageProperties focused;

  void Take(const PropertyRecord& record, ByLook<ImageSlot>& images) const {
    normal.Take(record, images[Look::Normal]);
    hovered.Take(record, images[Look::Hovered]);
    focused.Take(record, images[Look::Focused]);
  }
};

constexpr ButtonImageProperties kUpProperties{
    {Property::UpSource, Property::UpFile, Property::UpImage},
    {Property::HoveredUpSource, Property::HoveredUpFile, Property::HoveredUpImage},
    {Property::FocusedUpSource, Property::FocusedUpFile, Property::FocusedUpImage}};
constexpr ButtonImageProperties kDownProperties{
    {Property::DownSource, Property::DownFile, Property::DownImage},
    {Property::HoveredDownSource, Property::HoveredDownFile, Property::HoveredDownImage},
    {Property::FocusedDownSource, Property::FocusedDownFile, Property::FocusedDownImage}};
constexpr ButtonImageProperties kSetProperties{
    {Property::SetSource, Property::SetFile, Property::SetImage},
    {Property::HoveredSetSource, Property::HoveredSetFile, Property::HoveredSetImage},
    {Property::FocusedSetSource, Property::FocusedSetFile, Property::FocusedSetImage}};
constexpr ButtonImageProperties kCancelProperties{
    {Property::CancelSource, Property::CancelFile, Property::CancelImage},
    {Property::HoveredCancelSource, Property::HoveredCancelFile, Property::HoveredCancelImage},
    {Property::FocusedCancelSource, Property::FocusedCancelFile, Property::FocusedCancelImage}};

}  // namespace

PickerControl::PickerControl(View& view)
    : LabeledControl(view),
      panel_(GetInnerView().CreateChild()),
      layout_(panel_.SetLayout<FreeLayout>()),
      parts_(BuildParts()),
      column_size_{GetApp().ScaleX(kColumnWidth), GetApp().ScaleY(kColumnHeight)},
      spin_button_size_{column_size_.width, GetApp().ScaleY(kSpinButtonHeight)} {
  KeepToOneLine(label_);
  panel_.SetVisible(false);
  GetStyle().placement.horizontal_gap = kGap;
}

PickerControl::Parts PickerControl::BuildParts() {
  Parts parts{};
  for (size_t i = 0; i < kColumnCount; ++i) parts.up[i] = &panel_.Add<PartButton>(kUp, [this, i] { Step(i, +1); });
  for (LabelControl*& column : parts.columns) {
    column = &AddLabel(panel_, kDefaultTextSize, ItemStyle::kDefaultTextColor);
    column->SetHorizontalAlignment(HorizontalAlignment::Center);
  }
  for (size_t i = 0; i < kColumnCount; ++i) parts.down[i] = &panel_.Add<PartButton>(kDown, [this, i] { Step(i, -1); });
  parts.set = &panel_.Add<PartButton>(kSet, [this] { Set(); });
  parts.cancel = &panel_.Add<PartButton>(kCancel, [this] { CommitAndClose({}); });
  return parts;
}

void PickerControl::ApplyProperty(const PropertyRecord& record) {
  kUpProperties.Take(record, up_images_);
  kDownProperties.Take(record, down_images_);
  kSetProperties.Take(record, set_images_);
  kCancelProperties.Take(record, cancel_images_);
  if (record.id() == Property::ColumnWidth) column_size_.width = record.AsInt();
  if (record.id() == Property::ColumnHeight) column_size_.height = record.AsInt();
  if (record.id() == Property::PickerButtonWidth) spin_button_size_.width = record.AsInt();
  if (record.id() == Property::PickerButtonHeight) spin_button_size_.height = record.AsInt();
  LabeledControl::ApplyProperty(record);
}

void PickerControl::OnPropertiesApplied() {
  LabeledControl::OnPropertiesApplied();
  const ItemStyle& style = GetStyle();
  for (PartButton* button : parts_.up) button->ReplaceImages(up_images_);
  for (PartButton* button : parts_.down) button->ReplaceImages(down_images_);
  parts_.set->ReplaceImages(set_images_);
  parts_.cancel->ReplaceImages(cancel_images_);
  for (PartButton* button : {parts_.set, parts_.cancel}) {
    button->GetStyle().text_color = style.text_color;
    button->ApplyProperties(
        {{Property::Font, style.font.value_or(kRegularFont)}, {Property::TextSize, style.text_size}});
    button->UpdateVisualState();
  }
}

// The panel is just wide enough for three columns, which makes its layout wrap after every third part.
void PickerControl::LayOutPanel() {
  const ChildPlacement& placement = GetStyle().placement;
  const int gap = GetApp().ScaleX(placement.horizontal_gap);
  const int column_width = std::max(column_size_.width, spin_button_size_.width);
  const int row_width = static_cast<int>(kColumnCount) * (column_width + gap) - gap;

  for (size_t i = 0; i < kColumnCount; ++i) {
    parts_.up[i]->GetView().SetSize(column_width, spin_button_size_.height);
    parts_.columns[i]->GetView().SetSize(column_width, column_size_.height);
    parts_.down[i]->GetView().SetSize(column_width, spin_button_size_.height);
  }
  for (PartButton* button : {parts_.set, parts_.cancel}) {
    button->GetView().SetSize((row_width - gap) / 2, column_size_.height);
  }
  parts_.set->SetText(OwnText(StringId::PickerSet));
  parts_.cancel->SetText(OwnText(StringId::Cancel));

  layout_.SetPlacement(placement, GetApp());
  panel_.SetWidth(GetApp().ScaleX(placement.start_x) + row_width);
  panel_.Relayout();
  panel_.SetHeight(layout_.GetExtent());
}

void PickerControl::SetValue(ItemValue value) {
  ItemControl::SetValue(std::move(value));
  label_.SetText(FormatItemValue(GetValue(), GetValueType()).value_or(u""));
  if (!open_) FitToShownText();
}

void PickerControl::SetState(ControlState state) {
  LabeledControl::SetState(state);
  if (!IsActive()) Close();
}

void PickerControl::UpdateVisualState() {
  ItemControl::UpdateVisualState();
  const ByLook<kit::Color>& colors = GetStyle().text_color;
  ShowTextColor(label_, colors[GetLook()] != 0 ? colors[GetLook()] : colors[Look::Normal]);
}

void PickerControl::Press() {
  const auto* time = std::get_if<efi::Time>(&GetValue());
  if (open_ || !time) return;
  open_ = true;
  numbers_ = ReadNumbers(*time);
  column_ = 0;
  LayOutPanel();
  ShowColumns();
  label_.GetView().SetVisible(false);
  panel_.SetVisible(true);
  closed_height_ = GetView().GetHeight();
  GetView().SetHeight(std::max(closed_height_, panel_.GetHeight() + 2 * GetVerticalMargin()));
  Notify(ItemEvent::Tick, kPickerOpened);
}

void PickerControl::Close() {
  if (!std::exchange(open_, false)) return;
  panel_.SetVisible(false);
  label_.GetView().SetVisible(true);
  GetView().SetHeight(closed_height_);
  Notify(ItemEvent::Tick, kPickerClosed);
}

void PickerControl::ShowColumns() {
  const ItemStyle& style = GetStyle();
  for (size_t i = 0; i < kColumnCount; ++i) {
    LabelControl& label = *parts_.columns[i];
    label.SetText(Format(u"%0*d", GetRule(i).digits, numbers_[i]));
    ShowTextColor(label, style.text_color[Look::Normal]);
    if (i == column_) ShowTextColor(label, style.text_color[Look::Focused]);
    label.GetView().SetBackgroundColor(i == column_ ? style.fill_color[Look::Focused] : kit::kTransparent);
  }
}

// Each column goes round by itself, without carrying into its neighbour.
void PickerControl::Step(size_t column, int direction) {
  const ColumnRule rule = GetRule(column);
  int& number = numbers_[column];
  if (direction > 0) {
    number = number >= rule.last ? rule.first : number + 1;
  } else {
    number = number <= rule.first ? rule.last : number - 1;
  }
  ShowColumns();
}

void PickerControl::Set() {
  const auto* old_time = std::get_if<efi::Time>(&GetValue());
  efi::Time time = old_time ? *old_time : efi::Time{};
  WriteNumbers(time);
  SetValue(time);
  CommitAndClose(time);
}

void PickerControl::CommitAndClose(ItemValue value) {
  Notify(ItemEvent::Commit, std::move(value));
  Close();
}

bool PickerControl::HandleCommand(BrowserAction action) {
  if (!open_) return ActivateOnEnter(action);
  switch (action) {
    case BrowserAction::Left:
    case BrowserAction::Right:
      column_ = (column_ + (action == BrowserAction::Right ? 1 : kColumnCount - 1)) % kColumnCount;
      ShowColumns();
      return true;
    case BrowserAction::Up:
    case BrowserAction::Down:
      Step(column_, action == BrowserAction::Up ? +1 : -1);
      return true;
    case BrowserAction::Enter:
      Set();
      return true;
    case BrowserAction::Escape:
      Close();
      return true;
    default:
      return false;
  }
}

void PickerControl::OnReleaseElsewhere(const PointerInfo& pointer) {
  if (!pointer.hit || !pointer.hit->IsDescendantOf(GetView())) Close();
}

void PickerControl::OnBlur() {
  LabeledControl::OnBlur();
  Close();
}

}  // namespace ovi
