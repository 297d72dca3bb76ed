/*
 * Drives the setup's fan page by keys and pointer and compares what its charts show with what the
 * fan controller does. The tests start at OpenFanPage, move curve points with Pull and DragPoint
 * and read them back through ShownPoints. FanSpeedAt and ActiveFanRecord give the other side, so
 * that an edit which is only drawn can be told from one that has reached the fan. The page must be
 * open before a point is moved or read.
 */
#include "gui/frontend/fan/fan_page.h"

#include "board/fan_controller.h"
#include "core/languages.h"
#include "gui/controls/fan_chart.h"
#include "gui/controls/fan_chart_scale.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/fan/fan_config.h"
#include "gui/frontend/fan/fan_page_table.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "tests/gui/frontend/setup_fixture.h"
#include "tests/gui/frontend/text_fit.h"

namespace ovi::bed {
namespace {

using board::FanSpeedAt;
using efi::FanCurve;
using efi::FanType;
using efi::ScanCode;
using fan_page::Id;
using enum FanCurve::Point;

// The three inner points, each as degrees and percent.
using Points = std::vector<std::pair<int, int>>;
const Points kFactoryPoints = {{30, 20}, {50, 50}, {70, 100}};

void OpenFanPage() {
  EnterSetup();
  Press(ScanCode::F6);
  ASSERT_TRUE(The<FanPage>().IsShown());
}

ItemNode& PageItem(Id id) { return The<FanPage>().item(id); }
void ClickItem(Id id) { ClickView(*PageItem(id).view()); }
bool IsOffered(Id id) { return PageItem(id).state() == ControlState::Normal; }

// Turns the chart's points back into a curve and its duties into percent. A curve has five points,
// and the first and last, which lie outside kLower to kUpper, are left out.
Points ShownPoints(FanType fan = FanType::Cpu) {
  const FanCurve curve = ZorbChartToCurve(The<FanPage>().ChartOf(fan).GetPoints());
  Points points;
  for (size_t i = kLower; i <= kUpper; ++i) points.emplace_back(curve.temperature[i], DutyToPercent(curve.duty[i]));
  return points;
}

// Takes a point to that place of the plot, which may lie outside it, and keeps the button down.
void Pull(size_t point, int degrees, int percent, FanType fan = FanType::Cpu) {
  FanChart& chart = The<FanPage>().ChartOf(fan);
  const Position from = chart.GetPointCenter(point);
  const kit::IntRect plot = chart.GetInnerView().GetBounds();
  MovePointer(from.x, from.y);
  HoldButton(Button::Left);
  // Degrees and percent are hundredths of the plot's width and height, and the 50 rounds to the
  // nearest pixel: in a plot 333 wide, 60 degrees give (19980 + 50) / 100 = 200. Screen rows count
  // downwards, hence the subtraction from the bottom.
  MovePointer(plot.left + (plot.width() * degrees + 50) / 100, plot.bottom - (plot.height() * percent + 50) / 100);
}

void DragPoint(size_t point, int degrees, int percent, FanType fan = FanType::Cpu) {
  Pull(point, degrees, percent, fan);
  HoldButton(Button::None);
}

using FanPageTest = SetupTest;

TEST_F(FanPageTest, EachProfileReachesTheFanAtOnce) {
  OpenFanPage();
  EXPECT_EQ(FocusedText(), u"Standard");
  EXPECT_TRUE(ScreenMatches("fan/standard"));
  // Only a manual curve can be edited, so this drag must change nothing.
  DragPoint(kMiddle, 60, 80);
  EXPECT_EQ(ShownPoints(), kFactoryPoints);

  // The duties at 45 degrees, with the controller's truncated slopes.
  const std::pair<Id, uint32_t> duties[] = {
      {Id::Silent, 76}, {Id::Turbo, 184}, {Id::FullSpeed, 255}, {Id::Manual, 107}, {Id::Standard, 101}};
  // Standard is chosen already when the page opens. It comes last so that its click has something
  // to change.
  for (const auto& [button, duty] : duties) {
    ClickItem(button);
    // A duty is a share of 255: Silent gives 2400 * 76 / 255 = 715 and FullSpeed the whole 2400.
    EXPECT_EQ(FanSpeedAt(FanType::Cpu, 45), 2400 * duty / 255) << duty;
    EXPECT_FALSE(IsOffered(Id::Apply));
  }
}

TEST_F(FanPageTest, ADraggedPointCountsOnceItIsAppliedAndIsThereAfterARestart) {
  const Points applied = {{30, 20}, {60, 40}, {70, 100}};
  InEarlierBoot([&] {
    OpenFanPage();
    ClickText(u"Manual");
    // The factory points give about 35% at 40 degrees. With the middle point at 60 degrees and 40%
    // it is about 27%, so the speed has to drop, but not before Apply.
    const uint32_t speed = FanSpeedAt(FanType::Cpu, 40);
    Pull(kMiddle, 60, 40);
    EXPECT_TRUE(Shows(u"Temperature: 60°C\nFan Power Duty: 40%"));
    EXPECT_TRUE(ScreenMatches("fan/dragging"));
    HoldButton(Button::None);
    EXPECT_FALSE(ShowsPart(u"Temperature: "));
    EXPECT_EQ(FanSpeedAt(FanType::Cpu, 40), speed);

    // Undo returns to the curve applied last: the factory points here, those in applied further
    // down.
    ClickText(u"Undo");
    EXPECT_EQ(ShownPoints(), kFactoryPoints);
    EXPECT_FALSE(IsOffered(Id::Undo) || IsOffered(Id::Apply));
    EXPECT_EQ(FocusedText(), u"Manual");

    DragPoint(kMiddle, 60, 40);
    ClickText(u"Apply");
    EXPECT_LT(FanSpeedAt(FanType::Cpu, 40), speed);
    DragPoint(kLower, 10, 30);
    ClickText(u"Undo");
    EXPECT_EQ(ShownPoints(), applied);

    Press(ScanCode::Escape);
    Press(ScanCode::F10);
    PressEnter();
    EXPECT_TRUE(RunUntil([] { return !InSetup(); }));
  });
  OpenFanPage();
  EXPECT_EQ(FocusedText(), u"Manual");
  EXPECT_EQ(ShownPoints(), applied);
}

TEST_F(FanPageTest, PointsKeepTheirDistanceAndTheCurveNeverFalls) {
  // Neighbours stay 5 degrees apart, so the middle point stops at 35 and 65 between 30 and 70. The
  // lower point reaches down to 0 degrees, the upper one up to 75, and duties stay within 20% and
  // 100%. Where the curve would fall, the dragged point takes its neighbour along: the upper one
  // at 30% pulls the middle one down from 50% to 30%.
  const struct {
    size_t point;
    int degrees;
    int percent;
    Points result;
  } cases[] = {
      {kMiddle, 10, 50, {{30, 20}, {35, 50}, {70, 100}}},   {kMiddle, 67, 50, {{30, 20}, {65, 50}, {70, 100}}},
      {kLower, 46, 20, {{45, 20}, {50, 50}, {70, 100}}},    {kLower, -20, -20, {{0, 20}, {50, 50}, {70, 100}}},
      {kLower, 30, 120, {{30, 100}, {50, 100}, {70, 100}}}, {kUpper, 95, 30, {{30, 20}, {50, 30}, {75, 30}}},
      {kUpper, 20, 0, {{30, 20}, {50, 20}, {55, 20}}},
  };
  OpenFanPage();
  ClickText(u"Manual");
  for (const auto& test : cases) {
    DragPoint(test.point, test.degrees, test.percent);
    EXPECT_EQ(ShownPoints(), test.result);
    ClickText(u"Undo");
  }
  // There is nothing to apply after a drag that ends where it began.
  DragPoint(kMiddle, 60, 50);
  EXPECT_TRUE(IsOffered(Id::Apply));
  DragPoint(kMiddle, 50, 50);
  EXPECT_FALSE(IsOffered(Id::Apply));
}

TEST_F(FanPageTest, ALargerScreenGivesTheFanTheSameNumbers) {
  SetDisplayModes({{1920, 1080}});
  OpenFanPage();
  ASSERT_EQ(TheRun().app().GetScreenWidth(), 1920);
  ClickText(u"Manual");
  DragPoint(kMiddle, 60, 40);
  ClickText(u"Apply");
  // The record counts duties up to 255, so 20% is 51 and 40% is 102. The outer points have the
  // duties of their neighbours, 51 at 0 degrees and 255 at 75.
  EXPECT_EQ(ActiveFanRecord(FanType::Cpu).manual, (FanCurve{{0, 30, 60, 70, 75}, {51, 51, 102, 255, 255}}));
}

TEST_F(FanPageTest, OnlyADcChassisFanOnAManualCurveMayStop) {
  const auto dc_pin = [] { return (hardware::ReadMmio32(0xFEC30000) & 8) != 0; };
  OpenFanPage();
  EXPECT_FALSE(Shows(u"PWM") || Shows(u"Fan off"));
  ClickText(u"CHA1 FAN");
  EXPECT_EQ(PageItem(Id::FanOff).state(), ControlState::Grayed);
  ClickText(u"Manual");

  ClickItem(Id::FanOff);
  ClickText(u"Undo");
  EXPECT_FALSE(The<FanPage>().ChartOf(FanType::Chassis).IsStopEnabled());
  ClickItem(Id::FanOff);
  // The fan keeps turning until Apply. After that it stands still below the lower point, at 29
  // degrees, and turns from 30 on.
  EXPECT_NE(FanSpeedAt(FanType::Chassis, 29), 0u);
  ClickText(u"Apply");
  EXPECT_EQ(FanSpeedAt(FanType::Chassis, 29), 0u);
  EXPECT_NE(FanSpeedAt(FanType::Chassis, 30), 0u);
  EXPECT_TRUE(dc_pin());
  EXPECT_TRUE(ScreenMatches("fan/chassis_stopping"));

  // Another drive takes effect without Apply and ends the stopping: at 29 degrees the fan is back
  // at 1400 * 51 / 255 = 280.
  ClickText(u"PWM");
  EXPECT_FALSE(Shows(u"Fan off") || dc_pin());
  EXPECT_EQ(FanSpeedAt(FanType::Chassis, 29), 1400u * 51 / 255);

  // Both drives share the upper point, which must not stay below what a DC fan needs.
  DragPoint(kUpper, 70, 30, FanType::Chassis);
  ClickText(u"Apply");
  Press(ScanCode::Escape);
  Press(ScanCode::F6);
  ClickText(u"CHA1 FAN");
  ClickText(u"DC");
  // The 30% applied under PWM show as 60% here, the least duty of the DC drive.
  EXPECT_EQ(ShownPoints(FanType::Chassis).back(), std::pair(70, 60));
}

TEST_F(FanPageTest, OptimizeAllLowersTheLeastDutyToWhatTheBoardFinds) {
  OpenFanPage();
  ClickText(u"Manual");
  DragPoint(kUpper, 60, 60);
  ClickText(u"Optimize All");
  EXPECT_EQ(ShownPoints(), kFactoryPoints);
  EXPECT_EQ(FocusedText(), u"Manual");
  // A pull to 0% ends at the least duty, which is now 15% instead of 20%. The chassis fan gets its
  // own, 45%, though only the CPU fan's tab was used.
  DragPoint(kLower, 30, 0);
  EXPECT_EQ(ShownPoints().front(), std::pair(30, 15));
  EXPECT_EQ(DutyToPercent(ActiveFanRecord(FanType::Chassis).minimum_duty), 45u);
}

TEST_F(FanPageTest, TheKeyboardReachesEverythingAndEscReturns) {
  EnterSetup();
  const std::u16string focus_before = FocusedText();
  Press(ScanCode::F10);
  // F6 must do nothing while the dialog of F10 is open.
  Press(ScanCode::F6);
  EXPECT_FALSE(The<FanPage>().IsShown());
  Press(ScanCode::Escape);

  Press(ScanCode::F6);
  MoveFocusTo(u"CPU FAN", ScanCode::Left);
  EXPECT_TRUE(ScreenMatches("fan/on_a_tab"));
  ClickText(u"Turbo");
  EXPECT_EQ(FocusedText(), u"CPU FAN");
  MoveFocusTo(u"Optimize All");
  MoveFocusTo(u"CHA1 FAN", ScanCode::Up);
  PressEnter();
  MoveFocusTo(u"Manual", ScanCode::Right);
  PressEnter();
  MoveFocusTo(u"PWM", ScanCode::Left);
  Press(ScanCode::Left);
  PressEnter();
  MoveFocusTo(u"Undo", u'\t');
  MoveFocusTo(u"Apply", ScanCode::Right);
  PressEnter();
  EXPECT_EQ(FindVariableBuffer(efi::kFanSettings.name, efi::kFanSettings.vendor)[33], 1);

  MoveFocusTo(u"Exit (ESC)", u'\t');
  PressEnter();
  EXPECT_TRUE(TheRun().AdvancedPageShown());
  EXPECT_EQ(FocusedText(), focus_before);
}

TEST_F(FanPageTest, EveryLanguageFits) {
  EnterSetup();
  // The loop walks a copy of the list, so switching the language inside it cannot disturb the
  // iteration.
  for (const LanguageEntry& language : std::vector(Languages())) {
    SetCurrentLanguage(language.code);
    Press(ScanCode::F6);
    // Found by its id, as its text may change with the language. This tab has the drive and stop
    // controls that the CPU fan's lacks.
    ClickItem(Id::ChassisTab);
    EXPECT_TRUE(AllTextsFit()) << language.code;
    if (language.code == "de-DE" || language.code == "ru-RU" || language.code == "ja-JP") {
      EXPECT_TRUE(ScreenMatches("fan/chassis_" + language.code));
    }
    Press(ScanCode::Escape);
  }
}

}  // namespace
}  // namespace ovi::bed
