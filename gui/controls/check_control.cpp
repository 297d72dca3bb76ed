#include "gui/controls/check_control.h"

#include "core/hii_strings.h"
#include "gui/controls/image_properties.h"
#include "gui/controls/label_parts.h"
#include "resources/images/controls.h"
#include "resources/strings/controls.h"

namespace ovi {
namespace {

constexpr int kTextSize = 14;
constexpr kit::Color kTextColor = 0xFFF2B700;

constexpr ByLook<ImageProperties> kCheckedProperties{{{
    {Property::CheckedSource, Property::CheckedFile, Property::CheckedImage},
    {Property::FocusedCheckedSource, Property::FocusedCheckedFile, Property::FocusedCheckedImage},
    {Property::GrayedCheckedSource, Property::GrayedCheckedFile, Property::GrayedCheckedImage},
    {Property::HoveredCheckedSource, Property::HoveredCheckedFile, Property::HoveredCheckedImage},
    {Property::HoveredFocusedCheckedSource, Property::HoveredFocusedCheckedFile, Property::HoveredFocusedCheckedImage},
}}};

constexpr ByLook<ImageProperties> kUncheckedProperties{{{
    {Property::UncheckedSource, Property::UncheckedFile, Property::UncheckedImage},
    {Property::FocusedUncheckedSource, Property::FocusedUncheckedFile, Property::FocusedUncheckedImage},
    {Property::GrayedUncheckedSource, Property::GrayedUncheckedFile, Property::GrayedUncheckedImage},
    {Property::HoveredUncheckedSource, Property::HoveredUncheckedFile, Property::HoveredUncheckedImage},
    {Property::HoveredFocusedUncheckedSource, Property::HoveredFocusedUncheckedFile,
     Property::HoveredFocusedUncheckedImage},
}}};

// Each set has its five images in the order of the looks.
uint16_t BuiltInImage(CheckKind kind, bool checked, Look look) {
  const uint16_t box = checked ? ImageId::CheckBoxOn : ImageId::CheckBoxOff;
  const uint16_t switch_image = checked ? ImageId::SwitchOn : ImageId::SwitchOff;
  return static_cast<uint16_t>((kind == CheckKind::Box ? box : switch_image) + static_cast<uint16_t>(look));
}

}  // namespace

CheckControl::CheckControl(View& view)
    : ResponsiveControl(view),
      box_(GetInnerView().CreateChild()),
      on_label_(AddLabel(box_, kTextSize, kTextColor)),
      off_label_(AddLabel(box_, kTextSize, kTextColor)) {
  SetOwner(kClassTag);
  GetStyle().text_color[Look::Normal] = kTextColor;
  for (LabelControl* label : {&on_label_, &off_label_}) {
    KeepToOneLine(*label);
    label->SetHorizontalAlignment(HorizontalAlignment::Center);
  }
}

void CheckControl::ApplyProperty(const PropertyRecord& record) {
  if (record.id() == Property::CheckKind) kind_ = record.As<CheckKind>();
  for (const Look look : kLooks) {
    kCheckedProperties[look].Take(record, checked_images_[look]);
    kUncheckedProperties[look].Take(record, unchecked_images_[look]);
  }
}

void CheckControl::OnPropertiesApplied() {
  for (LabelControl* label : {&on_label_, &off_label_}) {
    ApplyFont(*label, GetStyle());
    label->GetView().SetVisible(kind_ != CheckKind::Box);
  }
  NamePositions(StringId::SwitchOn, StringId::SwitchOff);
  UpdateVisualState();
}

void CheckControl::SetValue(ItemValue value) {
  if (const auto* number = std::get_if<uint64_t>(&value)) checked_ = static_cast<uint8_t>(*number) != 0;
  ItemControl::SetValue(std::move(value));
  NamePositions(StringId::SwitchOnValue, StringId::SwitchOffValue);
  UpdateVisualState();
}

// The first texts stay.
void CheckControl::NamePositions(StringToken on, StringToken off) {
  if (kind_ == CheckKind::Box || !on_label_.GetText().empty()) return;
  const bool on_off = kind_ == CheckKind::OnOffSwitch;
  on_label_.SetText(OwnText(on_off ? on : StringId::FanModePwm));
  off_label_.SetText(OwnText(on_off ? off : StringId::FanModeDc));
}

void CheckControl::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  LayOut();
}

void CheckControl::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  LayOut();
}

void CheckControl::LayOut() {
  box_.SetSize(GetInnerView().GetWidth(), GetInnerView().GetHeight());
  const int half = box_.GetWidth() / 2;
  on_label_.GetView().SetSize(half, box_.GetHeight());
  off_label_.GetView().SetSize(half, box_.GetHeight());
  off_label_.GetView().SetX(half);
}

// A look that lacks one of its two pictures takes the normal ones, which still tell the value.
ImageSlot CheckControl::FindImage(Look look) const {
  if (!checked_images_[look].IsSet() || !unchecked_images_[look].IsSet()) {
    if (!unchecked_images_[Look::Normal].IsSet()) return {.id = BuiltInImage(kind_, checked_, look)};
    look = Look::Normal;
  }
  return checked_ && checked_images_[look].IsSet() ? checked_images_[look] : unchecked_images_[look];
}

void CheckControl::UpdateVisualState() {
  const Look look = IsMarked() ? Look::Grayed : GetLook();
  box_.ShowImage(FindImage(look));
  ShowTextColor(on_label_, GetStyle().text_color[look]);
  ShowTextColor(off_label_, GetStyle().text_color[look]);
}

void CheckControl::Press() { NotifyIfFocusable(ItemEvent::Commit, uint64_t{!checked_}); }

// A switch is thrown by a click on the position that it does not have.
void CheckControl::OnClick(const PointerInfo& pointer) {
  const int middle = GetView().GetWidth() / 2;
  if (kind_ == CheckKind::Box || (checked_ ? pointer.x > middle : pointer.x < middle)) ClickUnlessInactive();
}

}  // namespace ovi
