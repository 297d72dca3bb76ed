#include "gui/frontend/dialogs/date_time_popup.h"

#include <algorithm>

#include "gui/controls/page_container.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/firmware.h"
#include "resources/strings/boxes.h"
#include "resources/strings/frontend.h"
#include "textui/calendar.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Month, Day, Year, Hour, Minute, Second, Save, Cancel };

// The field takes more years than the clock can keep.
constexpr uint16_t kFirstTypedYear = 1970;
constexpr uint16_t kLastTypedYear = 2999;
constexpr uint16_t kFirstClockYear = 1998;
constexpr uint16_t kLastClockYear = 2097;

constexpr uint8_t kLastMonth = 12;
constexpr uint8_t kLastHour = 23;
constexpr uint8_t kLastMinuteOrSecond = 59;

constexpr int kLeft = 254;
constexpr int kColumns[] = {370, 462, 554};
constexpr int kFieldWidth = 70;
constexpr int kFieldTop = 34;

constexpr Style kGroup = {Size(theme::kScreenWidth, 80), {Property::NavigationMode, PageNavMode::MiddleRow}};
constexpr Style kHead = {theme::kCaption, theme::kCentered, Size(kFieldWidth, 16)};
constexpr Style kDigits = {TextSize(theme::kDisplayTextSize), theme::kCentered, Height(46)};
constexpr Style kField = {
    theme::kEditBox, kDigits, Width(kFieldWidth), {Property::LabelX, 0}, {Property::ImmediateCommit, true}};
constexpr Style kDivider = {kDigits, TextColor(theme::kDim), Width(kColumns[1] - kColumns[0] - kFieldWidth)};

constexpr StyleEntry HeadAt(int column) { return At(kColumns[column], 17); }
constexpr StyleEntry FieldAt(int column) { return At(kColumns[column], kFieldTop); }
constexpr StyleEntry DividerAfter(int column) { return At(kColumns[column] + kFieldWidth, kFieldTop); }

constexpr ValueTypeCode kNumber = ValueTypeCode::Int16;

constexpr ItemSpec kDateGroup = {
    .type = PageContainer,
    .style = {kGroup, At(0, 306)},
    .children = {
        {.type = TextLabel, .text = StringId::MonthHead, .style = {kHead, HeadAt(0)}},
        {.type = TextLabel, .text = StringId::DayHead, .style = {kHead, HeadAt(1)}},
        {.type = TextLabel, .text = StringId::YearHead, .style = {kHead, HeadAt(2)}},
        {.type = EditBox, .id = Id::Month, .value_type = kNumber, .style = {kField, FieldAt(0)}},
        {.type = TextLabel, .text = StringId::DateDivider, .style = {kDivider, DividerAfter(0)}},
        {.type = EditBox, .id = Id::Day, .value_type = kNumber, .style = {kField, FieldAt(1)}},
        {.type = TextLabel, .text = StringId::DateDivider, .style = {kDivider, DividerAfter(1)}},
        {.type = EditBox, .id = Id::Year, .value_type = kNumber, .style = {kField, FieldAt(2)}},
    }};

constexpr ItemSpec kTimeGroup = {
    .type = PageContainer,
    .style = {kGroup, At(0, 386)},
    .children = {
        {.type = TextLabel, .text = StringId::HourHead, .style = {kHead, HeadAt(0)}},
        {.type = TextLabel, .text = StringId::MinuteHead, .style = {kHead, HeadAt(1)}},
        {.type = TextLabel, .text = StringId::SecondHead, .style = {kHead, HeadAt(2)}},
        {.type = EditBox, .id = Id::Hour, .value_type = kNumber, .style = {kField, FieldAt(0)}},
        {.type = TextLabel, .text = StringId::TimeDivider, .style = {kDivider, DividerAfter(0)}},
        {.type = EditBox, .id = Id::Minute, .value_type = kNumber, .style = {kField, FieldAt(1)}},
        {.type = TextLabel, .text = StringId::TimeDivider, .style = {kDivider, DividerAfter(1)}},
        {.type = EditBox, .id = Id::Second, .value_type = kNumber, .style = {kField, FieldAt(2)}},
    }};

constexpr ItemSpec kButtonBar = {
    .type = PageContainer,
    .style = {kGroup, At(0, 512)},
    .children = {
        {.type = Button, .id = Id::Save, .text = StringId::SaveClock, .style = {theme::kButton, At(493, 10)}},
        {.type = Button, .id = Id::Cancel, .text = StringId::CancelClock, .style = {theme::kButton, At(633, 10)}},
    }};

constexpr ItemSpec kDateTimePopup = {
    .type = Popup,
    .style = {theme::kFullScreen},
    .children = {
        theme::kPopupShade,
        {.type = Image, .style = {theme::kPopupBand, At(0, 216), Height(351)}},
        {.type = TextLabel, .text = StringId::DateTimeTitle, .style = {theme::kPopupTitle, At(kLeft, 224)}},
        {.type = TextLabel, .text = StringId::DateTimeHint, .style = {theme::kPopupMessage, At(kLeft, 251)}},
        kDateGroup,
        kTimeGroup,
        kButtonBar,
    }};

}  // namespace

void DateTimePopup::Open() {
  follows_clock_ = true;
  ReadClock();
  Build(kDateTimePopup);
  BindField(Id::Year, &efi::Time::year, kFirstTypedYear, [] { return kLastTypedYear; });
  BindField(Id::Month, &efi::Time::month, 1, [] { return kLastMonth; });
  BindField(Id::Day, &efi::Time::day, 1, [this] { return DaysInMonth(time_.year, time_.month); });
  BindField(Id::Hour, &efi::Time::hour, 0, [] { return kLastHour; });
  BindField(Id::Minute, &efi::Time::minute, 0, [] { return kLastMinuteOrSecond; });
  BindField(Id::Second, &efi::Time::second, 0, [] { return kLastMinuteOrSecond; });
  item(Id::Save).OnPress([this] { Save(); });
  item(Id::Cancel).OnPress([this] { PopupClose(); });
  Show();
}

void DateTimePopup::OnTick() {
  if (!follows_clock_) return;
  ReadClock();
  root().Refresh();
}

template <typename Number>
void DateTimePopup::BindField(ItemId id, Number efi::Time::*field, uint64_t minimum,
                              std::function<uint64_t()> maximum) {
  item(id)
      .SetInfoSource([minimum, maximum] {
        return NumericBounds{minimum, maximum(), 1};
      })
      .SetValueSource([this, field] { return uint64_t{time_.*field}; })
      .On(ItemEvent::Edited, [this](ItemReport&) { follows_clock_ = false; })
      .OnChoice([this, field](uint64_t value) {
        // The field has checked the value against its bounds, but it may not go with the other fields.
        time_.*field = static_cast<Number>(value);
        time_.year = std::clamp(time_.year, kFirstClockYear, kLastClockYear);
        time_.day = std::min<uint8_t>(time_.day, DaysInMonth(time_.year, time_.month));
        root().Refresh();
      });
}

// A clock that cannot be read shows the time last read, which the user then sets.
void DateTimePopup::ReadClock() { (void)RuntimeServices().GetTime(&time_, nullptr); }

void DateTimePopup::Save() {
  if (Succeeded(RuntimeServices().SetTime(&time_))) return PopupClose();
  run().Get<ConfirmBox>().ShowMessageBox(StringId::Error, StringId::ClockRefused);
  Resume();
}

}  // namespace ovi
