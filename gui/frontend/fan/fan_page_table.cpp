#include "gui/frontend/fan/fan_page_table.h"

#include "gui/controls/check_control.h"
#include "gui/controls/fan_chart_scale.h"
#include "gui/frontend/frame/frame_style.h"
#include "resources/images/advanced.h"
#include "resources/images/controls.h"
#include "resources/images/fan.h"
#include "resources/strings/fan.h"
#include "resources/strings/menus.h"

namespace ovi::fan_page {
namespace {

using enum LayoutTypeId;

constexpr int kBodyTop = frame::kHeaderHeight + 1;
constexpr int kBodyHeight = frame::kFooterTop - kBodyTop;
constexpr int kGap = 24;

// The fans, at the left.

constexpr int kSideWidth = 248;
constexpr int kTabHeight = 48;
constexpr int kOptimizeHeight = theme::kButtonHeight + 2 * kGap;
constexpr int kDrawingSize = 160;
constexpr int kDrawingRoom = kBodyHeight - kGap - 2 * kTabHeight - 1 - kOptimizeHeight;

constexpr Style kTab = {
    theme::kFlatButton,
    Size(kSideWidth, kTabHeight),
    TextSize(theme::kLargeTextSize),
    Align(HorizontalAlignment::Left),
    {Property::HorizontalMargin, kGap},
    {Property::IconPlacement, IconPlacement::BeforeText},
    {Property::IconSize, 18},
    {Property::LabelX, 7},
    {Property::Icon, ImageId::FanControlIcon},
    {Property::FocusedIcon, ImageId::FanControlIconFocused},
    {Property::HoveredFocusedIcon, ImageId::FanControlIconFocused},
};
constexpr Style kChosenTab = {Background(theme::kBand),
                              TextColor(theme::kBright),
                              {Property::HoveredBackgroundColor, theme::kBand},
                              {Property::Icon, ImageId::FanControlIconFocused}};
constexpr Style kOtherTab = {Background(theme::kClear),
                             TextColor(theme::kDim),
                             {Property::HoveredBackgroundColor, theme::kHoverWash},
                             {Property::Icon, ImageId::FanControlIcon}};

constexpr ItemSpec kSide = {
    .type = VerticalList,
    .style = {Box(0, kBodyTop + kGap, kSideWidth, kBodyHeight - kGap)},
    .children = {
        {.type = Button, .id = Id::CpuTab, .text = StringId::CpuFanTab, .style = {kTab}},
        {.type = Button, .id = Id::ChassisTab, .text = StringId::ChassisFanTab, .style = {kTab}},
        {.type = Image,
         .style = {Size(kSideWidth, kDrawingRoom),
                   {Property::HorizontalMargin, (kSideWidth - kDrawingSize) / 2},
                   {Property::VerticalMargin, (kDrawingRoom - kDrawingSize) / 2},
                   Picture(ImageId::FanDrawing)}},
        {.type = Image, .style = {theme::kRule, Width(kSideWidth), Background(theme::kBand)}},
        {.type = PageContainer,
         .style = {Size(kSideWidth, kOptimizeHeight)},
         .children = {{.type = Button,
                       .id = Id::OptimizeAll,
                       .text = StringId::OptimizeAllFans,
                       .style = {theme::kButton, At(kGap, kGap), Width(kSideWidth - 2 * kGap)}}}},
    }};

// The chosen fan's panel. Positions count from its corner.

constexpr int kPanelLeft = kSideWidth + kGap;
constexpr int kPanelWidth = theme::kScreenWidth - kGap - kPanelLeft;
constexpr int kPanelHeight = 476;
constexpr int kHeadHeight = 56;

// The picture of the axes reaches this far beyond the plot, to the left and below.
constexpr int kAxisRoom = 40;
constexpr int kPlotWidth = kFanChartSize.width;
constexpr int kPlotHeight = kFanChartSize.height;
constexpr int kPlotLeft = (kPanelWidth - kPlotWidth) / 2;
constexpr int kPlotTop = 104;
constexpr int kPlotMargin = 14;

constexpr int kProfileTop = 416;
constexpr int kProfileGap = 10;
constexpr int kProfileWidth = (kPanelWidth - 2 * kGap - 4 * kProfileGap) / 5;
constexpr int kSwitchWidth = 120;
constexpr int kCheckSize = 24;
constexpr int kFanOffLeft = kPanelWidth - 2 * kGap - kSwitchWidth - kCheckSize;
constexpr int kFanOffLabelWidth = 240;

constexpr Style kChart = {
    Box(kPlotLeft - kPlotMargin, kPlotTop - kPlotMargin, kPlotWidth + 2 * kPlotMargin, kPlotHeight + 2 * kPlotMargin),
    {Property::HorizontalMargin, kPlotMargin},
    {Property::VerticalMargin, kPlotMargin},
};

template <int kColumn>
constexpr Style kProfile = {
    theme::kButton,
    Box(kGap + kColumn * (kProfileWidth + kProfileGap), kProfileTop, kProfileWidth, theme::kButtonHeight),
    Align(HorizontalAlignment::Left),
    {Property::HorizontalMargin, 5},
    {Property::IconPlacement, IconPlacement::BeforeText},
    {Property::IconSize, 16},
    {Property::LabelX, 2},
    {Property::Icon, ImageId::RadioOff},
};

template <uint16_t kIcon, uint16_t kFocusedIcon, uint16_t kGrayedIcon>
constexpr Style kRadio = {{Property::Icon, kIcon},
                          {Property::FocusedIcon, kFocusedIcon},
                          {Property::HoveredFocusedIcon, kFocusedIcon},
                          {Property::GrayedIcon, kGrayedIcon}};

constexpr Style kFanOff = {
    Box(kFanOffLeft, (kHeadHeight - kCheckSize) / 2, kCheckSize, kCheckSize),
    {Property::Focusable, true},
    Picture(ImageId::CheckBoxOff),
    {Property::FocusedImage, ImageId::CheckBoxOffFocused},
    {Property::HoveredImage, ImageId::CheckBoxOn},
    {Property::HoveredFocusedImage, ImageId::CheckBoxOnHovered},
};

constexpr ItemSpec kPanel = {
    .type = PageContainer,
    .style = {Box(kPanelLeft, kBodyTop + kGap, kPanelWidth, kPanelHeight)},
    .children = {
        {.type = Image, .id = Id::ActivePanel, .style = {Size(kPanelWidth, kPanelHeight), Picture(ImageId::FanPanel)}},
        {.type = Image,
         .id = Id::GrayedPanel,
         .style = {Size(kPanelWidth, kPanelHeight), Picture(ImageId::FanPanelGrayed)}},
        {.type = TextLabel,
         .id = Id::FanName,
         .style = {theme::kTitle, theme::kMiddle, Box(kGap, 0, 260, kHeadHeight)}},
        {.type = Image,
         .style = {Box(kPlotLeft - kAxisRoom, kPlotTop - kPlotMargin, kPlotWidth + 2 * kAxisRoom,
                       kPlotHeight + kPlotMargin + kAxisRoom),
                   Picture(ImageId::FanChartAxes)}},
        {.type = TextLabel,
         .text = StringId::FanDutyAxis,
         .style = {theme::kCaption, Box(kPlotLeft - 28, kPlotTop - 32, 300, 18)}},
        {.type = TextLabel,
         .text = StringId::FanTemperatureAxis,
         .style = {theme::kCaption, theme::kCentered, Box(kPlotLeft, kPlotTop + kPlotHeight + 28, kPlotWidth, 18)}},
        {.type = FanChart, .id = Id::CpuChart, .style = {kChart}},
        {.type = FanChart, .id = Id::ChassisChart, .style = {kChart}},
        {.type = TextLabel,
         .id = Id::FanOffLabel,
         .text = StringId::FanOff,
         .style = {theme::kMiddle, Align(HorizontalAlignment::Right),
                   Box(kFanOffLeft - kFanOffLabelWidth - 6, 0, kFanOffLabelWidth, kHeadHeight)}},
        {.type = ImageButton, .id = Id::FanOff, .style = {kFanOff}},
        {.type = CheckBox,
         .id = Id::Variant,
         .style = {theme::kSwitch,
                   At(kPanelWidth - kGap - kSwitchWidth, 14),
                   {Property::CheckKind, CheckKind::FanModeSwitch}}},
        {.type = Button, .id = Id::Standard, .text = StringId::FanStandard, .style = {kProfile<0>}},
        {.type = Button, .id = Id::Silent, .text = StringId::FanSilent, .style = {kProfile<1>}},
        {.type = Button, .id = Id::Turbo, .text = StringId::FanTurbo, .style = {kProfile<2>}},
        {.type = Button, .id = Id::FullSpeed, .text = StringId::FanFullSpeed, .style = {kProfile<3>}},
        {.type = Button, .id = Id::Manual, .text = StringId::FanManual, .style = {kProfile<4>}},
    }};

// Below the panel.

constexpr int kHelpTop = kBodyTop + kGap + kPanelHeight + 18;
constexpr int kHelpIndent = 28;
constexpr int kHelpTextSize = 13;

constexpr int kButtonStep = theme::kButtonWidth + theme::kButtonGap;
constexpr int kButtonBarWidth = 3 * kButtonStep - theme::kButtonGap;
constexpr int kButtonBarTop = (frame::kFooterTop + theme::kScreenHeight - theme::kButtonHeight) / 2;

constexpr Style kBarButton = {theme::kButton, {Property::GrayedBackgroundColor, theme::kBand}};

constexpr ItemSpec kButtonBar = {
    .type = PageContainer,
    .style = {Box(theme::kScreenWidth - kGap - kButtonBarWidth, kButtonBarTop, kButtonBarWidth, theme::kButtonHeight)},
    .children = {
        {.type = Button, .id = Id::Undo, .text = StringId::FanUndo, .style = {kBarButton}},
        {.type = Button, .id = Id::Apply, .text = StringId::FanApply, .style = {kBarButton, At(kButtonStep, 0)}},
        {.type = Button, .id = Id::Exit, .text = StringId::ExitButton, .style = {kBarButton, At(2 * kButtonStep, 0)}},
    }};

}  // namespace

constexpr ItemSpec kTable = {
    .type = PageContainer,
    .style = {frame::kRoot},
    .children = {
        frame::kHeader,
        {.type = Image,
         .style = {Box(theme::kScreenWidth - 260, 0, 260, frame::kHeaderHeight), Picture(ImageId::HeaderTraces)}},
        frame::kLogo,
        {.type = TextLabel, .text = StringId::FanPageTitle, .style = {frame::kPageTitle}},
        {.type = TextLabel,
         .text = StringId::FanControlTooltip,
         .style = {theme::kMiddle, TextColor(theme::kDim),
                   Box(frame::kLeftEdge, frame::kTopBarTop, 700, frame::kTopBarHeight)}},
        {.type = Image, .style = {Box(0, kBodyTop, kSideWidth, kBodyHeight), Background(theme::kPanel)}},
        {.type = Image, .style = {Box(kSideWidth, kBodyTop, 1, kBodyHeight), Background(theme::kHairline)}},
        {.type = Image, .style = {Box(kPanelLeft, kHelpTop - 1, 18, 18), Picture(ImageId::HelpIcon)}},
        {.type = TextLabel,
         .text = StringId::FanHelp,
         .style = {Box(kPanelLeft + kHelpIndent, kHelpTop, kPanelWidth - kHelpIndent, frame::kFooterTop - kHelpTop),
                   TextSize(kHelpTextSize), TextColor(theme::kDim)}},
        frame::kFooter,
        kSide,
        kPanel,
        kButtonBar,
        frame::kHeaderRule,
        frame::kFooterRule,
    }};

Style TabLook(bool chosen) { return chosen ? kChosenTab : kOtherTab; }

Style ProfileLook(bool chosen) {
  return chosen ? kRadio<ImageId::RadioOn, ImageId::RadioOnFocused, ImageId::RadioOnGrayed>
                : kRadio<ImageId::RadioOff, ImageId::RadioOffFocused, ImageId::RadioOffGrayed>;
}

}  // namespace ovi::fan_page
