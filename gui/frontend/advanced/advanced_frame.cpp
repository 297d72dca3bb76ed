#include "gui/frontend/advanced/advanced_frame.h"

#include "gui/frontend/frame/frame_style.h"
#include "resources/images/advanced.h"

namespace ovi::advanced {
namespace {

using enum LayoutTypeId;
using frame::kButtonWith;

constexpr int kPanelLeft = 844;
constexpr int kPanelWidth = theme::kScreenWidth - kPanelLeft;
constexpr int kPanelHeight = frame::kFooterTop - frame::kHeaderHeight;
constexpr int kPanelPadding = 14;
constexpr int kPanelTicks = 2;

// From the top of the body, which lies below the header's rule.
constexpr int kBodyTop = frame::kHeaderHeight + 1;
constexpr int kBodyHeight = frame::kFooterTop - kBodyTop;
constexpr int kTabBarHeight = 29;
constexpr int kFormAreaTop = kTabBarHeight + 1;
constexpr int kHelpRuleTop = kFormAreaTop + kFormAreaHeight;
constexpr int kHelpTop = 514;
constexpr int kHelpLeft = 50;
constexpr int kHelpTextSize = 13;

constexpr ItemSpec kTopBar = {
    .type = PageContainer,
    .style = {frame::kTopBar},
    .children = {
        {.type = Clock, .id = Id::Clock, .style = {frame::kClock}},
        frame::kClockDivider,
        {.type = HorizontalList,
         .style = {frame::kTopButtons},
         .children =
             {
                 {.type = Button,
                  .id = Id::Language,
                  .text = StringId::LanguageButton,
                  .style = {kButtonWith<ImageId::LanguageIcon, ImageId::LanguageIconFocused>}},
                 {.type = Button,
                  .id = Id::Favorites,
                  .text = StringId::FavoritesButton,
                  .style = {kButtonWith<ImageId::FavoritesIcon, ImageId::FavoritesIconFocused>}},
                 {.type = Button,
                  .id = Id::Fans,
                  .text = StringId::FanControlButton,
                  .style = {kButtonWith<ImageId::FanControlIcon, ImageId::FanControlIconFocused>}},
                 {.type = Button,
                  .id = Id::HotKeys,
                  .text = StringId::HotKeysButton,
                  .style = {kButtonWith<ImageId::HotKeysIcon, ImageId::HotKeysIconFocused>}},
             }},
    }};

constexpr Style kHelpLine = {
    Box(kHelpLeft, kHelpTop, 777, kBodyHeight - kHelpTop),
    TextSize(kHelpTextSize),
    TextColor(theme::kDim),
    {Property::LabelX, frame::kLeftEdge - kHelpLeft},
};

constexpr ItemSpec kBody = {
    .type = SetupPageContainer,
    .style = {Box(0, kBodyTop, theme::kScreenWidth, kBodyHeight)},
    .children = {
        {.type = Image, .style = {Size(kPanelLeft, kTabBarHeight), Background(theme::kPanel)}},
        {.type = Image, .style = {theme::kRule, At(0, kTabBarHeight), Width(kPanelLeft)}},
        {.type = HorizontalList,
         .id = Id::TabBar,
         .style = {Box(44, 0, 749, kTabBarHeight), {Property::ActivateOnFocus, true}}},
        {.type = PageContainer,
         .id = Id::FormArea,
         .style = {Box(0, kFormAreaTop, kFormAreaWidth, kFormAreaHeight),
                   {Property::ClipChildren, true},
                   {Property::NavigationMode, PageNavMode::Transparent}}},
        {.type = Image, .style = {theme::kRule, At(0, kHelpRuleTop), Width(kPanelLeft), Background(theme::kBand)}},
        {.type = Image, .id = Id::HelpIcon, .style = {Box(26, kHelpTop - 1, 18, 18), Picture(ImageId::HelpIcon)}},
        {.type = TextLabel, .id = Id::HelpLine, .style = {kHelpLine}},
    }};

constexpr ItemSpec kMonitorPanel = {
    .type = PageContainer,
    .id = Id::MonitorPanel,
    .style = {Box(kPanelLeft, frame::kHeaderHeight, kPanelWidth, kPanelHeight),
              Background(theme::kPanel),
              {Property::TimerPeriod, kPanelTicks}},
    .children = {
        {.type = Image, .style = {Size(1, kPanelHeight), Background(theme::kHairline)}},
        {.type = Image, .style = {Box(kPanelPadding, 7, 18, 18), Picture(ImageId::MonitorIcon)}},
        {.type = TextLabel,
         .text = StringId::HardwareMonitor,
         .style = {theme::kMiddle, Box(kPanelPadding + 26, 1, kPanelWidth - kPanelPadding - 28, kTabBarHeight)}},
        {.type = Image, .style = {theme::kRule, At(0, kFormAreaTop), Width(kPanelWidth)}},
        {.type = ItemRow,
         .id = Id::MonitorSections,
         .style = {Box(kPanelPadding, kFormAreaTop + 1, kPanelWidth - 2 * kPanelPadding,
                       kPanelHeight - kFormAreaTop - 1)}},
    }};

constexpr ItemSpec kBottomBar = {.type = ItemRow,
                                 .style = {frame::kBottomBar},
                                 .children = {
                                     {.type = Button,
                                      .id = Id::LastModified,
                                      .text = StringId::LastModifiedButton,
                                      .style = {kButtonWith<ImageId::HistoryIcon, ImageId::HistoryIconFocused>}},
                                     frame::kBarDivider,
                                     {.type = Button,
                                      .id = Id::OviMode,
                                      .text = StringId::OviModeButton,
                                      .style = {kButtonWith<ImageId::SwitchModeIcon, ImageId::SwitchModeIconFocused>}},
                                     frame::kBarDivider,
                                     {.type = Button,
                                      .id = Id::Faq,
                                      .text = StringId::FaqButton,
                                      .style = {kButtonWith<ImageId::SearchIcon, ImageId::SearchIconFocused>}},
                                 }};

}  // namespace

constexpr ItemSpec kFrame = {
    .type = PageContainer,
    .style = {frame::kRoot},
    .children = {
        frame::kHeader,
        {.type = Image,
         .id = Id::Ornament,
         .style = {Box(theme::kScreenWidth - 260, 0, 260, frame::kHeaderHeight), Picture(ImageId::HeaderTraces)}},
        frame::kLogo,
        {.type = TextLabel, .text = StringId::AdvancedTitle, .style = {frame::kPageTitle}},
        frame::kFooter,
        {.type = TextLabel,
         .id = Id::Model,
         .style = {theme::kCaption, theme::kMiddle,
                   Box(frame::kLeftEdge, frame::kBottomBarTop, 200, frame::kBarButtonHeight)}},
        frame::kVersionLine,
        kTopBar,
        kBody,
        kMonitorPanel,
        kBottomBar,
        frame::kHeaderRule,
        frame::kFooterRule,
    }};

}  // namespace ovi::advanced
