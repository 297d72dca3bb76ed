#include "core/languages.h"
#include "gui/controls/button_control.h"
#include "gui/controls/check_control.h"
#include "gui/controls/text_item_control.h"
#include "gui/framework/label_control.h"
#include "resources/images/controls.h"
#include "tests/gui/controls/control_fixture.h"

namespace ovi {
namespace {

using bed::Press;
using bed::Type;
using namespace Property;
using namespace std::string_literals;

using ButtonTest = ControlTest;
using CheckBoxTest = ControlTest;
using TextItemTest = ControlTest;

const Binding kTitle{ValueTypeCode::String, u"Save"s};

TEST_F(ButtonTest, ReportsFocusAndHoverAroundItsPress) {
  ButtonControl& button = Make<ButtonControl>(Box(20, 20, 100, 30) + Style{{NotifyHover, true}}, kTitle);
  Make<ButtonControl>(Box(20, 60, 100, 30) + Style{{PressOnFocus, true}}, kTitle);

  HoverOver(button.GetView());
  bed::MovePointer(300, 300);
  EXPECT_EQ(TakeReports(), (Reports{"PointerEntered 0", "PointerLeft 1"}));
  Focus(button);
  Type(u"\r");
  EXPECT_EQ(TakeReports(), (Reports{"PointerLeft 1", "Commit"}));

  // The second button is pressed by the focus that the click brings, and not again by the click.
  bed::Click(50, 70);
  EXPECT_EQ(TakeReports(), (Reports{"PointerLeft 1", "FocusLost 0", "Commit"}));
}

TEST_F(ButtonTest, OneThatIsNotFocusableCommitsOnlyWhenAskedTo) {
  ButtonControl& button = Make<ButtonControl>(Box(20, 20, 100, 30), {.focusable = false});
  ClickOn(button.GetView());
  EXPECT_EQ(TakeReports(), Reports{});
  button.ApplyProperties({{NotifyWhenNotFocusable, true}});
  ClickOn(button.GetView());
  EXPECT_EQ(TakeReports(), Reports{"Commit"});
}

TEST_F(ButtonTest, TitleAndIconLayoutsMatchTheirPicture) {
  const Style base = Themed() + Style{{BackgroundColor, 0xFF2B2C2D}};
  const Style icon = base + Style{{Icon, ImageId::ClockSettings}, {IconSize, 18}};
  const Style hugging = {{TitleAutoSize, true}};
  const Style kLayouts[] = {
      base + Style{{LabelX, 8}},
      base + Style{{HorizontalTextAlignment, HorizontalAlignment::Right},
                   {VerticalTextAlignment, VerticalAlignment::Bottom}},
      base + hugging + Style{{HorizontalMargin, 8}},
      icon + Style{{Property::IconPlacement, IconPlacement::BeforeText}},
      icon + Style{{Property::IconPlacement, IconPlacement::AfterText}} + hugging,
      icon + Style{{Property::IconPlacement, IconPlacement::AboveText}, {ButtonWidth, 70}},
  };
  int x = 10;
  for (const Style& layout : kLayouts) {
    Make<ButtonControl>(Box(x, 10, 100, 34) + layout, kTitle);
    x += 110;
  }
  const Binding long_title{ValueTypeCode::String, u"Save the changes and start the computer again"s};
  ButtonControl& tall = Make<ButtonControl>(Box(10, 60, 150, 20) + base + Style{{AutoHeight, true}}, long_title);
  const int height = tall.GetView().GetHeight();
  tall.SetValue(long_title.value);
  EXPECT_EQ(tall.GetView().GetHeight(), height);
  EXPECT_TRUE(LooksLike("button_layouts", 660, 135));
}

TEST_F(CheckBoxTest, SwitchIsThrownByEnterOrByAClickOnItsOtherHalf) {
  CheckControl& control = Make<CheckControl>(Box(0, 0, 100, 28), {ValueTypeCode::Bool, uint64_t{1}});
  const struct {
    int x;
    bool checked;
  } kClicks[] = {{30, true}, {50, true}, {70, false}, {70, false}, {50, false}, {30, true}};
  for (const auto& click : kClicks) {
    bed::Click(click.x, 10);
    EXPECT_EQ(control.IsChecked(), click.checked) << "click " << &click - kClicks;
  }

  Focus(control);
  item_ = [](ItemControl&, ItemReport&) {};
  Type(u"\r");
  EXPECT_EQ(TakeReports(), Reports{"Commit 0"});
  EXPECT_TRUE(control.IsChecked());
}

// A switch names its positions once, in the words of whichever of its properties and its value comes first.
TEST_F(CheckBoxTest, SwitchNamesItsPositionsInTheCurrentLanguage) {
  const auto names = [](CheckControl& control) {
    std::u16string texts;
    for (const Ref<View>& label : control.GetContentView().GetChildren()) {
      texts += static_cast<LabelControl*>(label->GetControl())->GetText() + u" ";
    }
    return texts;
  };
  SetCurrentLanguage("de-DE");
  EXPECT_EQ(names(Make<CheckControl>(Box(0, 0, 126, 28), {ValueTypeCode::Bool, uint64_t{1}})), u"Ein Aus ");
  EXPECT_EQ(names(Make<CheckControl>(Box(0, 40, 126, 28) + Style{{Property::CheckKind, CheckKind::FanModeSwitch}})),
            u"PWM DC ");
  CheckControl& valued = page_.Add<CheckControl>();
  valued.SetValue(uint64_t{0});
  EXPECT_EQ(names(valued), u"EIN AUS ");
}

TEST_F(CheckBoxTest, PlainBoxTogglesWhereverItIsClicked) {
  CheckControl& box = Make<CheckControl>(Box(0, 0, 24, 24) + Style{{Property::CheckKind, CheckKind::Box}},
                                         {ValueTypeCode::Bool, uint64_t{0}});
  for (const bool checked : {true, false}) {
    bed::Click(20, 10);
    EXPECT_EQ(box.IsChecked(), checked);
  }
}

TEST_F(TextItemTest, SizesItselfToItsTextWithinMarginsAndMinimum) {
  const Style sizing = {{TextSize, 16}, {AutoHeight, true}, {MinimumHeight, 40}, {VerticalMargin, 4}};
  TextItemControl& label = Make<TextItemControl>(Box(0, 0, 200, 10) + sizing, kTitle);
  const View& view = label.GetView();
  EXPECT_EQ(view.GetHeight(), 40);
  label.SetValue(u"a\nb\nc"s);
  EXPECT_EQ(view.GetHeight(), 3 * 20 + 4 + 2 * 4);
  label.SetValue({});
  EXPECT_EQ(label.GetShownText(), u"a\nb\nc");
  label.SetValue(u""s);
  EXPECT_EQ(label.GetShownText(), u"");
  EXPECT_EQ(view.GetHeight(), 0);

  label.ApplyProperties({{AutoWidth, true}});
  label.SetValue(u"one line, however many words there are in it"s);
  EXPECT_GT(view.GetWidth(), 200);
  EXPECT_EQ(view.GetHeight(), 40);
}

}  // namespace
}  // namespace ovi
