#include "tests/gui/controls/control_fixture.h"

#include <map>

#include "base/format.h"
#include "base/text.h"
#include "core/hii_strings.h"
#include "gui/controls/page_container.h"
#include "platform/firmware.h"

namespace ovi {
namespace {

constexpr kit::Color kPageColor = 0xFF121416;
constexpr kit::Color kAccent = 0xFF1CECFE;

std::string Describe(const ItemReport& report) {
  using enum ItemEvent;
  static const std::map<ItemEvent, std::string> kNames = {{Commit, "Commit"},
                                                          {Cancel, "Cancel"},
                                                          {Tick, "Tick"},
                                                          {FocusGained, "FocusGained"},
                                                          {FocusLost, "FocusLost"},
                                                          {PointerEntered, "PointerEntered"},
                                                          {PointerLeft, "PointerLeft"},
                                                          {Edited, "Edited"},
                                                          {TextClicked, "TextClicked"},
                                                          {Erase, "Erase"}};
  std::string text = kNames.contains(report.event) ? kNames.at(report.event) : "Key";
  if (const auto* number = std::get_if<uint64_t>(&report.value)) text += Format(" %d", static_cast<int64_t>(*number));
  if (const auto* string = std::get_if<std::u16string>(&report.value)) text += " " + ToAscii(*string);
  if (const auto* time = std::get_if<efi::Time>(&report.value)) {
    text += Format(" %d-%d-%d %d:%d:%d", time->year, time->month, time->day, time->hour, time->minute, time->second);
  }
  return text;
}

}  // namespace

Style operator+(Style first, const Style& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Style Box(int x, int y, int width, int height) {
  return {{Property::X, x}, {Property::Y, y}, {Property::Width, width}, {Property::Height, height}};
}

Style Themed() {
  using namespace Property;
  return {{TextSize, 14},
          {TextColor, 0xFFE8EAED},
          {FocusedTextColor, kAccent},
          {GrayedTextColor, 0xFF5F6368},
          {HoveredTextColor, kit::kWhite},
          {HoveredFocusedTextColor, kAccent},
          {OutlineColor, 0xFF3C4043},
          {FocusedOutlineColor, kAccent},
          {GrayedOutlineColor, 0xFF2B2C2D},
          {HoveredOutlineColor, 0xFF9AA0A6},
          {FillColor, 0x0CFFFFFF},
          {FocusedFillColor, 0x221CECFE},
          {HoveredFillColor, 0x18FFFFFF},
          {ListTextColor, 0xFFE8EAED},
          {ListBackgroundColor, 0xFF1C1E21},
          {EntryFocusedTextColor, 0xFF08181A},
          {EntryFocusedBackgroundColor, kAccent},
          {EntryHoveredBackgroundColor, 0xFF3C4043}};
}

OptionList NumberedOptions(int count) {
  OptionList options;
  for (int i = 0; i < count; ++i) options.texts.push_back(Format(u"Option %d", i));
  return options;
}

ControlTest::ControlTest(std::optional<bed::Resolution> resolution)
    : GuiTest({}, resolution),
      page_(layer().Add<CPageContainer>().GetView()),
      item_([](ItemControl& control, ItemReport& report) {
        if (report.event == ItemEvent::Commit && report.value.index() != 0) control.SetValue(report.value);
      }) {
  // Some controls name their parts in the current language.
  (void)HiiLocateProtocols();
  (void)RegisterDriverStrings(ImageHandle());
  page_.SetSize(app().GetScreenWidth(), app().GetScreenHeight());
  page_.SetBackgroundColor(kPageColor);
}

void ControlTest::Bind(ItemControl& control, const Style& properties, const Binding& binding) {
  control.ApplyProperties(properties);
  control.SetCallback([this, &control](ItemReport& report) {
    reports_.push_back(Describe(report));
    item_(control, report);
  });
  control.SetQuestionInfo(binding.info);
  control.SetValueType(binding.type);
  control.SetValue(binding.value);
  control.SetFocusable(binding.focusable);
  Enable(control, ControlState::Normal);
}

void ControlTest::Focus(ItemControl& control) {
  app().FocusView(control.GetView());
  ASSERT_TRUE(control.IsFocused());
  TakeReports();
}

void ControlTest::Stage(ItemControl& control, Look look) {
  if (look == Look::Grayed) Enable(control, ControlState::Grayed);
  if (look == Look::Focused || look == Look::HoveredFocused) control.OnFocus();
  if (look == Look::Hovered || look == Look::HoveredFocused) control.OnPointerEnter({});
}

testing::AssertionResult ControlTest::LooksLike(const std::string& picture, int width, int height) {
  bed::RunFor(Milliseconds(200));
  return bed::MatchesPicture("controls/" + picture, Snapshot({0, 0, width, height}));
}

// The real box takes the focus from the field and gives it back.
void ControlTest::ShowRangeError(ItemControl& field) {
  reports_.push_back("RangeError");
  app().GetFocusGroup().DropFocus(field.GetView());
  app().FocusView(field.GetView());
}

void ControlTest::SetStepDirection(StepDirection direction) { reports_.push_back(Format("Step %d", direction)); }

}  // namespace ovi
