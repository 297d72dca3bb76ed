#include "gui/frontend/ovi_page/ovi_layout.h"

#include "gui/frontend/frame/frame_style.h"
#include "resources/images/ovi_page.h"
#include "resources/strings/ovi.h"

namespace ovi::ovi_layout {
namespace {

using enum LayoutTypeId;
using frame::kButtonWith;

constexpr int kBodyTop = frame::kHeaderHeight + 1;
constexpr int kBodyHeight = frame::kFooterTop - kBodyTop;
constexpr int kSideLeft = 726;
constexpr int kSideWidth = theme::kScreenWidth - kSideLeft;

// The cards stand in two columns and three rows.
constexpr int kGap = 12;
constexpr int kPadding = 12;
constexpr int kNarrowLeft = 14;
constexpr int kNarrow = 300;
constexpr int kWideLeft = kNarrowLeft + kNarrow + kGap;
constexpr int kWide = kSideLeft - kGap - kWideLeft;
constexpr int kFirstTop = kGap;
constexpr int kFirstHeight = 154;
constexpr int kSecondTop = kFirstTop + kFirstHeight + kGap;
constexpr int kSecondHeight = 192;
constexpr int kThirdTop = kSecondTop + kSecondHeight + kGap;
constexpr int kThirdHeight = kBodyHeight - kGap - kThirdTop;

constexpr int kTitleHeight = 36;
constexpr int kTitleLeft = frame::kLeftEdge - kNarrowLeft;
constexpr int kIconSize = 18;
constexpr int kLineHeight = 21;

constexpr Style kCard = {Background(theme::kPanel)};
constexpr Style kLine = {theme::kMiddle, TextSize(theme::kCompactTextSize), Height(kLineHeight)};
constexpr Style kBigReading = {theme::kMiddle, TextSize(theme::kDisplayTextSize), TextColor(theme::kBright)};
constexpr Style kSmallButton = {theme::kButton, Height(24), TextSize(theme::kSmallTextSize)};

template <uint16_t kImage>
constexpr ItemSpec kIcon = {
    .type = Image, .style = {Box(kPadding, (kTitleHeight - kIconSize) / 2, kIconSize, kIconSize), Picture(kImage)}};
template <StringToken kText, int kRight>
constexpr ItemSpec kTitle = {
    .type = TextLabel, .text = kText, .style = {theme::kMiddle, Box(kTitleLeft, 0, kRight - kTitleLeft, kTitleHeight)}};

// The first row.

template <Id kId, int kTop, int kHeight = kLineHeight>
constexpr ItemSpec kFact = {
    .type = TextLabel, .id = kId, .style = {kLine, Box(kPadding, kTop, kNarrow - 2 * kPadding, kHeight)}};

constexpr ItemSpec kInformation = {
    .type = PageContainer,
    .style = {kCard, Box(kNarrowLeft, kFirstTop, kNarrow, kFirstHeight)},
    .children = {kIcon<ImageId::InformationIcon>, kTitle<StringId::InformationCard, kNarrow>, kFact<Id::Version, 38>,
                 kFact<Id::CpuName, 61, 36>, kFact<Id::CpuSpeed, 99>, kFact<Id::Memory, 122>}};

constexpr int kHistoryCardWidth = 212;
constexpr Style kHistoryArea = {Box(kPadding, 74, kHistoryCardWidth - 2 * kPadding, 69)};

constexpr ItemSpec kCpuTemperature = {
    .type = PageContainer,
    .style = {kCard, Box(kWideLeft, kFirstTop, kHistoryCardWidth, kFirstHeight)},
    .children = {
        kIcon<ImageId::ThermometerIcon>,
        kTitle<StringId::CpuTemperatureCard, kHistoryCardWidth>,
        {.type = TextLabel, .id = Id::CpuTemperature, .style = {kBigReading, Box(kPadding, 34, 180, 32)}},
        {.type = Image, .style = {kHistoryArea, Picture(ImageId::HistoryGrid)}},
        {.type = Graph, .id = Id::History, .style = {kHistoryArea}},
    }};

constexpr int kTileLeft = kWideLeft + kHistoryCardWidth + kGap;
constexpr int kTileWidth = kWide - kHistoryCardWidth - kGap;
constexpr int kTileHeight = (kFirstHeight - kGap) / 2;

template <StringToken kName, Id kId, int kTop>
constexpr ItemSpec kTile = {
    .type = PageContainer,
    .style = {kCard, Box(kTileLeft, kTop, kTileWidth, kTileHeight)},
    .children = {
        {.type = TextLabel,
         .text = kName,
         .style = {theme::kCaption, theme::kMiddle, Box(kPadding, 8, kTileWidth - kPadding, 20)}},
        {.type = TextLabel, .id = kId, .style = {kBigReading, Box(kPadding, 30, kTileWidth - kPadding, 32)}},
    }};

// The second row.

constexpr int kDimmCardHeight = 90;
constexpr int kProfileTop = kSecondTop + kDimmCardHeight + kGap;
constexpr int kFrameInset = 3;  // of a field's outline
constexpr int kProfileWidth = 148;

constexpr ItemSpec kDramStatus = {
    .type = PageContainer,
    .style = {kCard, Box(kNarrowLeft, kSecondTop, kNarrow, kDimmCardHeight)},
    .children = {
        kIcon<ImageId::MemoryModuleIcon>,
        kTitle<StringId::DramStatusCard, kNarrow>,
        {.type = ItemRow, .id = Id::DimmList, .style = {Box(kPadding, 37, kNarrow - 2 * kPadding, 2 * kLineHeight)}},
    }};

constexpr ItemSpec kDramProfile = {
    .type = PageContainer,
    .style = {kCard, Box(kNarrowLeft, kProfileTop, kNarrow, kSecondHeight - kDimmCardHeight - kGap)},
    .children = {
        kIcon<ImageId::DramProfileIcon>,
        kTitle<StringId::DramProfileCard, kNarrow>,
        {.type = TextLabel,
         .id = Id::DramProfileName,
         .style = {theme::kCaption, theme::kMiddle,
                   Box(2 * kPadding + kProfileWidth, 38, kNarrow - 3 * kPadding - kProfileWidth, 40)}},
        {.type = DropDown,
         .id = Id::DramProfile,
         .style = {theme::kDropDown, Box(kPadding - kFrameInset, 41, kProfileWidth, theme::kFieldHeight),
                   TextSize(theme::kCompactTextSize)}},
    }};

constexpr int kStorageLineHeight = 29;

constexpr ItemSpec kStorage = {.type = PageContainer,
                               .style = {kCard, Box(kWideLeft, kSecondTop, kWide, kSecondHeight)},
                               .children = {
                                   kIcon<ImageId::DriveListIcon>,
                                   kTitle<StringId::SataInformationCard, kWide>,
                                   {.type = ItemRow,
                                    .id = Id::StorageList,
                                    .style = {Box(kPadding, 38, kWide - 2 * kPadding, 5 * kStorageLineHeight)}},
                               }};

// The third row.

constexpr int kFanRowHeight = 84;

constexpr ItemSpec kFans = {
    .type = PageContainer,
    .style = {kCard, Box(kNarrowLeft, kThirdTop, kNarrow, kThirdHeight)},
    .children = {
        kIcon<ImageId::FanControlIconFocused>,
        kTitle<StringId::FanProfileCard, kNarrow>,
        {.type = ItemRow, .id = Id::FanList, .style = {Box(kPadding, 38, kNarrow - 2 * kPadding, 2 * kFanRowHeight)}},
    }};

constexpr int kFanButtonWidth = 124;

constexpr ItemSpec kFanCurveCard = {
    .type = PageContainer,
    .id = Id::FanCurveCard,
    .style = {kCard, Box(kWideLeft, kThirdTop, kWide, kThirdHeight)},
    .children = {
        kIcon<ImageId::FanCurveIcon>,
        kTitle<StringId::FanCurveCard, kWide - kFanButtonWidth - kPadding>,
        {.type = Button,
         .id = Id::FanControl,
         .text = StringId::OpenFanControl,
         .style = {kSmallButton, At(kWide - kPadding - kFanButtonWidth, 8), Width(kFanButtonWidth)}},
    }};

// The side column.

constexpr int kSideContent = kSideWidth - 2 * kPadding;
constexpr int kTuningHeight = 244;
constexpr int kBootMenuTop = kBodyHeight - kGap - theme::kButtonHeight;
constexpr int kBootAreaBottom = kBootMenuTop - kGap;
constexpr int kBootListTop = 62;
constexpr int kSwitchAllWidth = 84;

constexpr int kSelectorTop = 198;
constexpr int kArrowWidth = 34;
constexpr int kBalanceMiddle = 206;

template <StringToken kText, int kMiddle, int kTop, int kWidth>
constexpr ItemSpec kAxisName = {
    .type = TextLabel,
    .text = kText,
    .style = {theme::kScaleMark, Align(HorizontalAlignment::Center), At(kMiddle - kWidth / 2, kTop), Width(kWidth)}};

// A new picture slides in from the edge of its own place.
template <Id kId, int kLeft, int kTop, int kWidth, int kHeight>
constexpr ItemSpec kChangingPicture = {
    .type = PageContainer,
    .style = {Box(kLeft, kTop, kWidth, kHeight), {Property::ClipChildren, true}},
    .children = {{.type = ImageTransition, .id = kId, .style = {Size(kWidth, kHeight)}}}};

constexpr Style kSelectorButton = {theme::kFlatButton, Height(theme::kFieldHeight), Background(theme::kPage)};

template <uint16_t kImage, uint16_t kFocusedImage>
constexpr Style kArrow = {kButtonWith<kImage, kFocusedImage>,
                          kSelectorButton,
                          Width(kArrowWidth),
                          {Property::TitleAutoSize, false},
                          {Property::HorizontalMargin, 6}};

constexpr ItemSpec kTuning = {
    .type = PageContainer,
    .id = Id::Tuning,
    .style = {Size(kSideWidth, kTuningHeight + 1)},
    .children = {
        kIcon<ImageId::TuningIcon>,
        kTitle<StringId::TuningTitle, kSideWidth>,
        {.type = TextLabel,
         .text = StringId::TuningHint,
         .style = {theme::kCaption, Box(kPadding, kTitleHeight, kSideContent, 34)}},
        kChangingPicture<Id::TuningDial, 20, 86, 104, 104>,
        kChangingPicture<Id::TuningBalance, kBalanceMiddle - 48, 90, 96, 84>,
        kAxisName<StringId::TuningPerformance, kBalanceMiddle, 74, 140>,
        kAxisName<StringId::TuningQuiet, kBalanceMiddle - 43, 174, 80>,
        kAxisName<StringId::TuningEnergySaving, kBalanceMiddle + 43, 174, 84>,
        {.type = Button,
         .id = Id::PreviousMode,
         .style = {kArrow<ImageId::PreviousMode, ImageId::PreviousModeFocused>, At(kPadding, kSelectorTop)}},
        {.type = Button,
         .id = Id::Mode,
         .style = {kSelectorButton, TextSize(theme::kLargeTextSize), At(kPadding + kArrowWidth + 1, kSelectorTop),
                   Width(kSideContent - 2 * kArrowWidth - 2)}},
        {.type = Button,
         .id = Id::NextMode,
         .style = {kArrow<ImageId::NextMode, ImageId::NextModeFocused>,
                   At(kPadding + kSideContent - kArrowWidth, kSelectorTop)}},
        {.type = Image, .style = {theme::kRule, At(0, kTuningHeight), Width(kSideWidth)}},
    }};

template <int kTop>
constexpr Style kBootAreaFrom = {Box(0, kTop, kSideWidth, kBootAreaBottom - kTop)};
template <int kTop>
constexpr Style kBootListFrom = {Box(kPadding, kBootListTop, kSideContent, kBootAreaBottom - kTop - kBootListTop)};
constexpr int kUsualBootTop = kTuningHeight + 3;

constexpr ItemSpec kBootArea = {
    .type = PageContainer,
    .id = Id::BootArea,
    .style = {kBootAreaFrom<kUsualBootTop>},
    .children = {
        kIcon<ImageId::BootPriorityIcon>,
        kTitle<StringId::BootPriorityTitle, kSideWidth - kPadding - kSwitchAllWidth>,
        {.type = TextLabel,
         .text = StringId::BootPriorityHint,
         .style = {theme::kCaption, Box(kPadding, kTitleHeight + 1, kSideContent, 18)}},
        {.type = Button,
         .id = Id::SwitchAll,
         .text = StringId::SwitchAll,
         .style = {kSmallButton, At(kSideWidth - kPadding - kSwitchAllWidth, 6), Width(kSwitchAllWidth)}},
        {.type = ScrollList,
         .id = Id::BootList,
         .style = {kBootListFrom<kUsualBootTop>,
                   {Property::Orientation, Orientation::Vertical},
                   {Property::LeadingGap, 0},
                   {Property::Spacing, 6}}},
    }};

constexpr ItemSpec kSide = {.type = PageContainer,
                            .style = {kCard, Box(kSideLeft, 0, kSideWidth, kBodyHeight)},
                            .children = {
                                {.type = Image, .style = {Size(1, kBodyHeight), Background(theme::kHairline)}},
                                kTuning,
                                kBootArea,
                                {.type = Button,
                                 .id = Id::BootMenu,
                                 .text = StringId::BootMenuButton,
                                 .style = {theme::kButton, At(kPadding, kBootMenuTop), Width(kSideContent)}},
                            }};

// The frame.

constexpr int kBannerWidth = 370;

constexpr ItemSpec kTopBar = {
    .type = PageContainer,
    .style = {frame::kTopBar, Width(theme::kScreenWidth - kBannerWidth)},
    .children = {
        {.type = Clock, .id = Id::Clock, .style = {frame::kClock}},
        frame::kClockDivider,
        {.type = Button,
         .id = Id::Language,
         .text = StringId::LanguageButton,
         .style = {frame::kTopButtons, kButtonWith<ImageId::LanguageIcon, ImageId::LanguageIconFocused>}},
    }};

constexpr ItemSpec kBody = {
    .type = PageContainer,
    .id = Id::Body,
    .style = {Box(0, kBodyTop, theme::kScreenWidth, kBodyHeight)},
    .children = {
        kInformation,
        kCpuTemperature,
        kTile<StringId::CoreVoltageCard, Id::CoreVoltage, kFirstTop>,
        kTile<StringId::BoardTemperatureCard, Id::BoardTemperature, kFirstTop + kTileHeight + kGap>,
        kDramStatus,
        kStorage,
        kFans,
        kDramProfile,
        kFanCurveCard,
        kSide,
    }};

template <Id kId, StringToken kText, uint16_t kImage, uint16_t kFocusedImage>
constexpr ItemSpec kBarButton = {
    .type = Button, .id = kId, .text = kText, .style = {kButtonWith<kImage, kFocusedImage>}};

constexpr ItemSpec kBottomBar = {
    .type = ItemRow,
    .style = {frame::kBottomBar},
    .children = {
        kBarButton<Id::Defaults, StringId::DefaultButton, ImageId::DefaultsIcon, ImageId::DefaultsIconFocused>,
        frame::kBarDivider,
        kBarButton<Id::SaveAndExit, StringId::SaveAndExitButton, ImageId::SaveAndExitIcon,
                   ImageId::SaveAndExitIconFocused>,
        frame::kBarDivider,
        kBarButton<Id::AdvancedMode, StringId::AdvancedModeButton, ImageId::SwitchModeIcon,
                   ImageId::SwitchModeIconFocused>,
        frame::kBarDivider,
        kBarButton<Id::Faq, StringId::FaqButton, ImageId::SearchIcon, ImageId::SearchIconFocused>,
    }};

}  // namespace

constexpr ItemSpec kPage = {
    .type = PageContainer,
    .style = {frame::kRoot},
    .children = {
        frame::kHeader,
        frame::kFooter,
        {.type = Spinner,
         .id = Id::HeaderBanner,
         .style = {Box(theme::kScreenWidth - kBannerWidth, 0, kBannerWidth, frame::kHeaderHeight)}},
        {.type = Spinner,
         .id = Id::FooterBanner,
         .style = {Box(0, frame::kFooterTop, kBannerWidth, theme::kScreenHeight - frame::kFooterTop)}},
        {.type = Image, .id = Id::Logo, .style = {frame::kLogo.style}},
        {.type = TextLabel, .text = StringId::OviTitle, .style = {frame::kPageTitle, Width(500)}},
        frame::kVersionLine,
        kTopBar,
        kBody,
        kBottomBar,
        frame::kHeaderRule,
        frame::kFooterRule,
    }};

constexpr ItemSpec kDimmLine = {.type = TextLabel, .style = {kLine, Width(kNarrow - 2 * kPadding)}};

constexpr ItemSpec kStorageLine = {
    .type = PageContainer,
    .style = {Size(kWide - 2 * kPadding, kStorageLineHeight)},
    .children = {
        {.type = Image, .style = {theme::kRule, Width(kWide - 2 * kPadding), Background(theme::kBand)}},
        {.type = TextLabel, .id = Id::Drive, .style = {kLine, Box(0, 1, kWide - 2 * kPadding, kStorageLineHeight - 1)}},
    }};

constexpr ItemSpec kFanRow = {
    .type = PageContainer,
    .style = {Size(kNarrow - 2 * kPadding, kFanRowHeight)},
    .children = {
        {.type = Image, .style = {theme::kRule, Width(kNarrow - 2 * kPadding), Background(theme::kBand)}},
        {.type = Spinner, .id = Id::FanSpinner, .style = {Box(8, 27, 31, 31)}},
        {.type = TextLabel, .id = Id::FanName, .style = {theme::kCaption, theme::kMiddle, Box(56, 16, 210, 20)}},
        {.type = TextLabel, .id = Id::FanSpeed, .style = {kBigReading, Box(56, 36, 210, 32)}},
    }};

constexpr ItemSpec kBootRow = {.type = Button,
                               .style = {theme::kFlatButton,
                                         Size(kSideContent, 42),
                                         Align(HorizontalAlignment::Left),
                                         TextSize(theme::kCompactTextSize),
                                         Background(theme::kBand),
                                         {Property::HoveredBackgroundColor, theme::kRaised},
                                         {Property::HorizontalMargin, 6},
                                         {Property::LabelX, 6}}};

constexpr BootAreaLayout kUsualBootArea = {{kBootAreaFrom<kUsualBootTop>}, {kBootListFrom<kUsualBootTop>}};
constexpr BootAreaLayout kExpandedBootArea = {{kBootAreaFrom<0>}, {kBootListFrom<0>}};

}  // namespace ovi::ovi_layout
