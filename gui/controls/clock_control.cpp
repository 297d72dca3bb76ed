#include "gui/controls/clock_control.h"

#include "core/hii_strings.h"
#include "gui/controls/label_parts.h"
#include "gui/controls/part_button.h"
#include "gui/controls/value_text.h"
#include "gui/framework/gui_app.h"
#include "platform/firmware.h"
#include "resources/images/controls.h"
#include "resources/strings/text_application.h"
#include "textui/calendar.h"

namespace ovi {
namespace {

// The names of the week's days follow one another, from Sunday, as DayOfWeek counts them.
constexpr StringToken kDaysPerWeek = 7;
static_assert(StringId::Saturday - StringId::Sunday == kDaysPerWeek - 1);

constexpr ButtonImages kButtonImages{ImageId::ClockSettings, ImageId::ClockSettingsFocused,
                                     ImageId::ClockSettingsHovered};

// From left to right: the date above the weekday, the time, the button.
constexpr int kSmallTextSize = 12;
constexpr int kSmallWidth = 70;
constexpr int kSmallHeight = 15;
constexpr int kDateDrop = 4;
constexpr int kTimeTextSize = 32;
constexpr int kTimeWidth = 82;
constexpr int kTimeHeight = 36;
constexpr int kTimeLift = 2;
constexpr int kButtonSize = 18;

LabelControl& AddField(View& parent, int text_size, int width, int height) {
  LabelControl& label = AddLabel(parent, text_size, kit::kWhite);
  KeepToOneLine(label);
  label.GetView().SetSize(parent.GetApp().ScaleX(width), parent.GetApp().ScaleY(height));
  return label;
}

void SetMiddle(LabelControl& label, int y) { label.GetView().SetY(y - label.GetView().GetHeight() / 2); }

}  // namespace

ClockControl::ClockControl(View& view)
    : ResponsiveControl(view),
      date_(AddField(GetInnerView(), kSmallTextSize, kSmallWidth, kSmallHeight)),
      time_(AddField(GetInnerView(), kTimeTextSize, kTimeWidth, kTimeHeight)),
      weekday_(AddField(GetInnerView(), kSmallTextSize, kSmallWidth, kSmallHeight)),
      button_(GetInnerView().Add<PartButton>(kButtonImages, [this] { Press(); })),
      timer_(GetApp().GetTimerService()) {
  SetOwner(kClassTag);
  SetFocusable(true);
  GetStyle().text_color[Look::Normal] = kit::kWhite;
  const GuiApp& app = GetApp();
  time_.GetView().SetX(app.ScaleX(kSmallWidth));
  button_.GetView().SetX(app.ScaleX(kSmallWidth + kTimeWidth));
  button_.GetView().SetSize(app.ScaleX(kButtonSize), app.ScaleY(kButtonSize));
  timer_.Start(1, [this] { ShowTime(); });
}

View& ClockControl::GetContentView() { return date_.GetView(); }

void ClockControl::OnPropertiesApplied() {
  button_.ReplaceImages(GetStyle().icon);
  for (LabelControl* label : {&date_, &time_, &weekday_}) label->SetFont(GetStyle().font);
  const int height = GetView().GetHeight();
  SetMiddle(date_, height / 4 + GetApp().ScaleY(kDateDrop));
  SetMiddle(time_, height / 2 - GetApp().ScaleY(kTimeLift));
  SetMiddle(weekday_, height / 4 + height / 2);
  ShowTime();
  ShrinkToWidth(weekday_, GetApp().ScaleY(kSmallTextSize));
}

void ClockControl::ShowTime() {
  efi::Time now{};
  if (RuntimeServices().GetTime(&now, nullptr) != Status::Success) return;
  date_.SetText(*FormatItemValue(now, ValueTypeCode::Date));
  time_.SetText(*FormatItemValue(now, ValueTypeCode::TimeShort));
  // Some languages have names too long for the room under the date: those are drawn smaller.
  const std::u16string weekday = OwnText(static_cast<StringToken>(StringId::Sunday + DayOfWeek(now)));
  if (weekday == weekday_.GetText()) return;
  weekday_.SetText(weekday);
  ShrinkToWidth(weekday_, GetApp().ScaleY(kSmallTextSize));
}

void ClockControl::SetState(ControlState state) {
  button_.SetState(state);
  ResponsiveControl::SetState(state);
}

void ClockControl::UpdateVisualState() {
  const Look look = IsHovered() ? Look::Hovered : IsFocused() ? Look::Focused : Look::Normal;
  for (LabelControl* label : {&date_, &time_, &weekday_}) ShowTextColor(*label, GetStyle().text_color[look]);
  button_.SetOwnerFocused(IsFocused());
}

}  // namespace ovi
