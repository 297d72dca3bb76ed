// The controls that only show something.
#include "core/languages.h"
#include "gui/controls/clock_control.h"
#include "gui/controls/gauge_control.h"
#include "gui/controls/graph_control.h"
#include "gui/controls/image_control.h"
#include "gui/controls/image_transition_control.h"
#include "gui/controls/progress_bar_control.h"
#include "gui/controls/separator_control.h"
#include "gui/controls/spinner_control.h"
#include "gui/controls/titled_image_control.h"
#include "gui/framework/label_control.h"
#include "platform/firmware.h"
#include "resources/images/controls.h"
#include "tests/gui/controls/control_fixture.h"

namespace ovi {
namespace {

using bed::RunFor;
using namespace Property;
using namespace std::string_literals;
using Points = std::vector<kit::Point>;

using IndicatorTest = ControlTest;

// A sample of 100 reaches the top of the plot.
constexpr ovi::GraphSettings kHistory{.sample_maximum = 100};
constexpr ovi::GraphSettings kCurve{.curve_mode = 1};

// Curve n of the table runs through (30 i, 10 n + 8 (4 - i)).
std::array<int32_t, 56> FanRecord(int profile) {
  // Word 1 holds the profile. The curves start at word 4 and take ten words each, five x and then
  // five y, so the last one ends at word 53 and the two words after it stay 0.
  std::array<int32_t, 56> words{0, profile};
  for (size_t curve = 0; curve < 5; ++curve) {
    for (size_t i = 0; i < 5; ++i) {
      words[4 + 10 * curve + i] = static_cast<int32_t>(30 * i);
      // The values fall from left to right: curve 3 goes 62, 54, 46, 38, 30. Its last value is 10
      // times its number, which is how a test can tell the curves apart.
      words[9 + 10 * curve + i] = static_cast<int32_t>(10 * curve + 8 * (4 - i));
    }
  }
  return words;
}

Style Dial(int x, int y, int start, int end) {
  return Box(x, y, 200, 200) + Style{{StartAngle, start},
                                     {EndAngle, end},
                                     {FaceImage, ImageId::GaugeFace},
                                     {NeedleImage, ImageId::GaugeNeedle},
                                     {OverlayImage, ImageId::GaugeHub}};
}

// The bar has 200 of the 202 pixels to fill. A maximum of 0 counts as 100, so 50 gives 100 pixels.
// One of 3 is 33 whole percent, thus 66, and 7 of 3 stops at 200. The last case, times 100, does
// not fit in 32 bits and would come out wrong if multiplied there.
TEST_F(IndicatorTest, ProgressBarShowsWholePercentUpToFullInOrange) {
  constexpr kit::Color kFrame = 0xFF1C1E21;
  auto& bar = Make<ProgressBarControl>(Box(0, 0, 202, 20) + Style{{BackgroundColor, kFrame}});
  EXPECT_EQ(bar.GetBar().GetBackgroundColor(), kFrame);
  const struct {
    uint64_t count;
    uint32_t maximum;
    int width;
  } kCases[] = {{50, 0, 100}, {1, 3, 66}, {7, 3, 200}, {0x80000000, 0xFFFFFFFF, 100}};
  for (const auto& row : kCases) {
    // The maximum goes in first, so that the value is measured against the maximum of its own row.
    bar.SetMaximum(row.maximum);
    bar.SetValue(row.count);
    EXPECT_EQ(bar.GetBar().GetWidth(), row.width) << row.count;
  }
  // Only the filled part has changed its colour; the frame around it keeps the one from the page.
  EXPECT_EQ(bar.GetView().GetBackgroundColor(), kFrame);
  EXPECT_EQ(bar.GetBar().GetBackgroundColor(), 0xFFF08040);
}

// Two seconds before midnight at the end of February in a leap year, one short run changes the
// minute, the day and the weekday together, and the date must become the 29th and not 1 March.
TEST_F(IndicatorTest, ClockFollowsTheFirmwareAndOnlyAPressReachesItsItem) {
  const efi::Time before_midnight{2024, 2, 28, 23, 59, 58};
  ASSERT_EQ(RuntimeServices().SetTime(&before_midnight), Status::Success);
  bed::LetClockRun();
  auto& clock = Make<ClockControl>(Box(0, 0, 180, 44));
  const auto shown = [&] {
    std::u16string texts;
    // The first three children are the labels for date, time and weekday, in this order. The cast
    // relies on it.
    for (const Ref<View>& label : clock.GetInnerView().GetChildren().first(3)) {
      texts += static_cast<LabelControl*>(label->GetControl())->GetText() + u" ";
    }
    return texts;
  };
  EXPECT_EQ(shown(), u"02/28/2024 23:59 Wednesday ");
  RunFor(Seconds(3));
  EXPECT_EQ(shown(), u"02/29/2024 00:00 Thursday ");

  // Moving in, and later out, must not be reported: the single Commit comes from the click.
  bed::MovePointer(160, 8);
  bed::Click(160, 8);
  bed::MovePointer(400, 400);
  EXPECT_EQ(TakeReports(), Reports{"Commit"});
}

// The Russian word for Sunday is long for its label. The two limits belong together: the text has
// to fit, but not by becoming smaller than size 10.
TEST_F(IndicatorTest, ClockNamesTheWeekdayInTheLanguageWithinItsRoom) {
  const efi::Time sunday{2024, 3, 3, 12, 0, 0};
  ASSERT_EQ(RuntimeServices().SetTime(&sunday), Status::Success);
  SetCurrentLanguage("ru-RU");
  auto& clock = Make<ClockControl>(Box(0, 0, 180, 44));
  const auto& weekday = *static_cast<LabelControl*>(clock.GetInnerView().GetChildren()[2]->GetControl());
  EXPECT_EQ(weekday.GetText(), u"Воскресенье");
  EXPECT_LE(weekday.MeasureWidth(), weekday.GetView().GetWidth());
  EXPECT_GE(weekday.GetFontSize(), 10);
}

// On this wide screen x and y are scaled by different factors, so boxes meant to be square come
// out wider than high, like those of 375 by 281 below.
class LargeScreenTest : public ControlTest {
 protected:
  LargeScreenTest() : ControlTest(bed::Resolution{1920, 1080}) {}
};

TEST_F(LargeScreenTest, ClockKeepsItsPartsInside) {
  auto& clock = Make<ClockControl>(Box(0, 0, app().ScaleX(172), app().ScaleY(44)));
  for (const Ref<View>& part : clock.GetInnerView().GetChildren()) {
    EXPECT_TRUE(clock.GetView().GetBounds().Contains(part->GetBounds()));
  }
}

// Six images are played from 1843 down to 1839 and then 1844, so the seventh cycle shows 1843
// again. Each cycle turns the angle by 24, which makes 168 before the stop sets it back to 0.
TEST_F(IndicatorTest, SpinnerPlaysItsSequenceDownwardsUntilStopped) {
  auto& spinner = Make<SpinnerControl>(Box(0, 0, 31, 31));
  std::vector<int> images;
  spinner.SetCycleCallback([&](uint64_t cycles) {
    images.push_back(spinner.GetShownImage());
    EXPECT_EQ(spinner.GetAngle(), static_cast<int>(cycles) * 24);
    // Stopping from within the callback must take effect at once; an eighth cycle would add
    // another image to the list.
    if (cycles == 7) spinner.Run(false);
  });
  spinner.SetSpeed(SpinnerControl::Speed::FastFan);
  spinner.Run(true);
  RunFor(Seconds(2));
  EXPECT_EQ(images, (std::vector{1843, 1842, 1841, 1840, 1839, 1844, 1843}));
  EXPECT_EQ(spinner.GetAngle(), 0);
}

// A run takes 400 ms. After 100 ms the picture has come a quarter of the way from the right edge,
// from 200 to 150. Changing the mode and starting again in the middle begins a new run: 200 ms
// later the width is half of 200. The margin of 10 allows for the steps of the timer.
TEST_F(IndicatorTest, TransitionComesToRestEvenWhenRestarted) {
  auto& control = Make<ImageTransitionControl>(Box(0, 0, 200, 50) + Style{{Image, ImageId::SwitchOff}});
  const View& sliding = control.GetSlidingView();
  control.SetImage(ImageId::SwitchOn);
  control.Start();
  RunFor(Milliseconds(100));
  EXPECT_NEAR(sliding.GetX(), 150, 10);

  control.SetGrowMode(true);
  control.Start();
  RunFor(Milliseconds(200));
  EXPECT_EQ(sliding.GetX(), 0);
  EXPECT_NEAR(sliding.GetWidth(), 100, 10);
  RunFor(Milliseconds(300));
  EXPECT_EQ(sliding.GetWidth(), 200);
}

// A wide screen keeps a square picture in the middle of its control.
TEST_F(LargeScreenTest, TransitionComesToRestWhereThePictureLies) {
  auto& control = Make<ImageTransitionControl>(Box(0, 0, 375, 281) + Style{{Image, ImageId::SwitchOff}});
  const View& sliding = control.GetSlidingView();
  const int rest_x = sliding.GetX();
  const int rest_width = sliding.GetWidth();
  // With a rest position of 0 the checks below could not tell the edge of the picture from the
  // edge of the control.
  ASSERT_GT(rest_x, 0);

  control.Start();
  RunFor(Milliseconds(100));
  // The slide starts one picture width to the right of the rest position, not at the edge of the
  // control, so three quarters of that width remain after a quarter of the time.
  EXPECT_NEAR(sliding.GetX(), rest_x + rest_width * 3 / 4.0, 10);
  RunFor(Milliseconds(400));
  EXPECT_EQ(sliding.GetX(), rest_x);
  EXPECT_EQ(sliding.GetWidth(), rest_width);

  control.SetGrowMode(true);
  control.Start();
  RunFor(Milliseconds(200));
  // While it grows, the picture keeps its left edge in place and only the width changes.
  EXPECT_EQ(sliding.GetX(), rest_x);
  EXPECT_NEAR(sliding.GetWidth(), rest_width / 2.0, 10);
  RunFor(Milliseconds(300));
  EXPECT_EQ(sliding.GetWidth(), rest_width);
}

TEST_F(LargeScreenTest, TitleLiesOnItsPicture) {
  const Style square = Box(0, 0, 375, 281) + Style{{Image, ImageId::SwitchOff}};
  const Binding reading{ValueTypeCode::RawText, u"1.350 V"s};
  auto& centred = Make<TitledImageControl>(square, reading);
  const View& picture = centred.GetContentView();
  const kit::IntRect title = centred.GetTitle().GetView().GetBounds();
  ASSERT_GT(picture.GetX(), 0);
  // Sums of opposite edges are twice the centre, so nothing is halved and rounded; a difference of
  // 4 means 2 pixels. The control lies at the origin, which lets screen bounds be compared with
  // the picture's own position.
  EXPECT_NEAR(title.left + title.right, 2 * picture.GetX() + picture.GetWidth(), 4);
  EXPECT_NEAR(title.top + title.bottom, picture.GetHeight(), 2);

  auto& placed = Make<TitledImageControl>(square + Style{{TitleX, 10}}, reading);
  // TitleX counts from the left edge of the picture and not of the control. Both controls have the
  // same box, so the first one's picture gives the offset for the second.
  EXPECT_EQ(placed.GetTitle().GetView().GetPosition(), (Position{picture.GetX() + 10, -1}));
  // A number is no text for a RawText title, and the old reading must not stay on show.
  placed.SetValue(uint64_t{5});
  EXPECT_EQ(placed.GetTitle().GetText(), u"");
}

TEST_F(IndicatorTest, HoveredPictureGoesWithThePointer) {
  auto& image =
      Make<ImageControl>(Box(0, 0, 120, 28) + Style{{Image, ImageId::SwitchOff}, {HoveredImage, ImageId::SwitchOn}});
  const kit::IntRect area = image.GetView().GetBounds();
  // The pointer has to be away before the first snapshot, or the hovered picture could be taken
  // for the one at rest.
  bed::MovePointer(400, 400);
  const bed::Picture at_rest = Snapshot(area);
  HoverOver(image.GetView());
  EXPECT_TRUE(Snapshot(area) != at_rest);
  bed::MovePointer(400, 400);
  EXPECT_TRUE(Snapshot(area) == at_rest);
}

// Three pixels of width hold three samples, so the oldest, 9, drops out. With a maximum of 100 and
// a height of 50, the samples 0, 50 and 100 lie at y 50, 25 and 0.
TEST_F(IndicatorTest, GraphScalesItsHistoryAndTicks) {
  auto& graph = Make<GraphControl>(Box(0, 0, 3, 50) + Style{{Property::GraphSettings, BytesOf(kHistory)}});
  for (const uint16_t sample : {9, 0, 50, 100}) graph.AppendSample(sample);
  EXPECT_EQ(graph.GetPoints(), (Points{{0, 50}, {1, 25}, {2, 0}}));

  // Empty settings leave no scale to draw by, and all three points lie on the bottom line.
  graph.ApplyProperties({{Property::GraphSettings, ByteSpan()}});
  EXPECT_EQ(graph.GetPoints(), (Points{{0, 50}, {1, 50}, {2, 50}}));
  // Five tenths of a second put the ticks at 500 and 1000 ms, both within the 1100.
  graph.StartTimer(5);
  RunFor(Milliseconds(1100));
  EXPECT_EQ(TakeReports(), (Reports{"Tick", "Tick"}));
}

TEST_F(IndicatorTest, GraphFindsEachProfilesCurve) {
  auto& graph = Make<GraphControl>(
      Box(0, 0, 200, 120) + Style{{Property::GraphSettings, BytesOf(kCurve)}, {PlotInsetX, 10}, {PlotInsetY, 5}});
  // Curve n ends at 10 n, and the inset adds 5. The 25 for profile 1 therefore belongs to curve 2
  // and the 15 for profile 2 to curve 1; profiles 3 and 4 are crossed in the same way.
  const float kLastY[] = {5, 25, 15, 45, 35};
  for (int profile = 0; profile < 5; ++profile) {
    graph.SetCurveTable(BytesOf(FanRecord(profile)));
    const Points points = graph.GetPoints();
    ASSERT_EQ(points.size(), 8u);
    // The insets of 10 and 5 leave a plot from x 10 to 190 and from y 5 to 115. The line starts in
    // the bottom left corner and is carried on to the right edge, though the curve's own x values
    // end at 120.
    EXPECT_EQ(points.front(), (kit::Point{10, 115}));
    EXPECT_EQ(points.back(), (kit::Point{190, kLastY[profile]}));
    EXPECT_EQ(points[2].y == points[3].y, profile == 3);
  }
  // A profile without a curve and a record cut to 100 of its 224 bytes both draw nothing, and the
  // curve shown before has to go too.
  graph.SetCurveTable(BytesOf(FanRecord(5)));
  EXPECT_TRUE(graph.GetPoints().empty());
  graph.SetCurveTable(BytesOf(FanRecord(0)).first(100));
  EXPECT_TRUE(graph.GetPoints().empty());
}

// The scale ends at 900 and the needle picture is turned by a further 90, so 450 gives 90 + 180 /
// 2 = 180. Uint8 reads only the low byte 0x32, which is 50 and gives 100. 0x10000 stops at the
// end, where its low 16 bits would have read 0. 0xFF as Int8 is -1 and stays at the start.
TEST_F(IndicatorTest, GaugeReadsItsValueByType) {
  auto& gauge = Make<GaugeControl>(Dial(0, 0, 0, 180));
  const struct {
    ValueTypeCode type;
    uint64_t value;
    int rotation;
  } kCases[] = {{ValueTypeCode::Uint16, 450, 180},
                {ValueTypeCode::Uint8, 0x1232, 100},
                {ValueTypeCode::Uint32, 0x10000, 270},
                {ValueTypeCode::Int8, 0xFF, 90}};
  for (const auto& row : kCases) {
    gauge.SetValueType(row.type);
    gauge.SetValue(row.value);
    EXPECT_EQ(gauge.GetNeedleRotation(), row.rotation) << row.value;
  }
}

TEST_F(IndicatorTest, AllMatchTheirPicture) {
  // This dial runs past the full circle, from 120 to 420, and 450 puts the needle in the middle of
  // it.
  Make<GaugeControl>(Dial(10, 10, 120, 420), {ValueTypeCode::Uint16, uint64_t{450}}).SetLegend(u"MHz");
  Make<GaugeControl>(Dial(220, 10, 0, 360), {ValueTypeCode::Uint16, uint64_t{600}});

  auto& history = Make<GraphControl>(Box(430, 10, 200, 60) + Style{{Property::GraphSettings, BytesOf(kHistory)}});
  // The samples zigzag between 80 and 40 and repeat after 80 of them.
  for (int i = 0; i < 200; ++i) history.AppendSample(static_cast<uint16_t>(40 + std::abs(i % 80 - 40)));
  const auto record = FanRecord(3);
  Make<GraphControl>(Box(430, 80, 200, 90) + Style{{Property::GraphSettings, BytesOf(kCurve)},
                                                   {CurveTable, BytesOf(record)},
                                                   {PlotInsetX, 10},
                                                   {PlotInsetY, 5}});
  Make<SpinnerControl>(Box(430, 180, 31, 31));
  Make<SpinnerControl>(Box(470, 180, 31, 31)).SetSecondaryImage(ImageId::FanStopped);
  Make<TitledImageControl>(Box(520, 182, 92, 28) + Style{{Image, ImageId::PickerCancel}, {TextSize, 12}},
                           {ValueTypeCode::RawText, u"1.350 V"s});

  Make<SeparatorControl>(Box(0, 215, 640, 21) + Style{{HorizontalMargin, 10}, {TextColor, 0xFF3C4043}});
  Make<ProgressBarControl>(Box(10, 240, 300, 16), {ValueTypeCode::Uint32, uint64_t{40}});
  Make<ProgressBarControl>(Box(330, 240, 300, 16) + Style{{BackgroundColor, 0xFF2B2C2D}, {TextColor, 0xFF1CECFE}},
                           {ValueTypeCode::Uint32, uint64_t{75}});
  EXPECT_TRUE(LooksLike("indicators", 640, 270));
}

}  // namespace
}  // namespace ovi
