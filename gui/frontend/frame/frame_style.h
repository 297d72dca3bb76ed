// What the Advanced page and the Ovi page have in common: the header with its clock and buttons, and the footer.
#pragma once

#include "gui/controls/icon_label_control.h"
#include "gui/controls/item_row_container.h"
#include "gui/controls/page_container.h"
#include "gui/frontend/items/theme.h"
#include "resources/images/frame.h"
#include "resources/strings/advanced.h"
#include "resources/strings/core.h"

namespace ovi::frame {

// The logo, the clock, the tabs' texts and the prompts all start here.
inline constexpr int kLeftEdge = 54;
inline constexpr int kHeaderHeight = 80;
inline constexpr int kFooterTop = 688;

inline constexpr int kTopBarTop = 40;
inline constexpr int kTopBarHeight = 38;
inline constexpr int kBarButtonHeight = 29;
inline constexpr int kBottomBarTop = 699;
inline constexpr int kVersionLineTop = 738;

// The header.

inline constexpr ItemSpec kHeader = {
    .type = LayoutTypeId::Image, .style = {Box(0, 0, theme::kScreenWidth, kHeaderHeight), Background(theme::kPanel)}};
inline constexpr ItemSpec kHeaderRule = {.type = LayoutTypeId::Image,
                                         .style = {theme::kRule, At(0, kHeaderHeight), Width(theme::kScreenWidth)}};
inline constexpr ItemSpec kLogo = {.type = LayoutTypeId::Image,
                                   .style = {Box(kLeftEdge, 11, 68, 22),
                                             Picture(ImageId::HeaderLogo),
                                             {Property::PictureAlignment, HorizontalAlignment::Left}}};
// The name of the page, after the logo.
inline constexpr Style kPageTitle = {theme::kMiddle, TextSize(theme::kLargeTextSize), Box(kLeftEdge + 78, 10, 600, 24)};

// A page container for the clock, kClockDivider and a horizontal list of kBarButton.
inline constexpr Style kTopBar = {Box(0, kTopBarTop, theme::kScreenWidth, kTopBarHeight),
                                  {Property::NavigationMode, PageNavMode::TopRow}};
inline constexpr Style kClock = {Box(kLeftEdge, 0, 176, kTopBarHeight),
                                 {Property::FocusedTextColor, theme::kAccent},
                                 {Property::HoveredTextColor, theme::kBright}};
inline constexpr ItemSpec kClockDivider = {.type = LayoutTypeId::Image,
                                           .style = {Box(kLeftEdge + 186, 8, 1, 22), Background(theme::kHairline)}};
inline constexpr Style kTopButtons = {
    Box(kLeftEdge + 196, 4, 760, kBarButtonHeight), {Property::Spacing, 2}, {Property::StopAtEnds, true}};

// As wide as its text.
inline constexpr Style kBarButton = {
    theme::kFlatButton,
    Height(kBarButtonHeight),
    Align(HorizontalAlignment::Left),
    {Property::TitleAutoSize, true},
    {Property::HorizontalMargin, 8},
};
// Add the icon and its focused form.
inline constexpr Style kIconButton = {
    kBarButton, {Property::IconPlacement, IconPlacement::BeforeText}, {Property::IconSize, 18}, {Property::LabelX, 3}};

template <uint16_t kIcon, uint16_t kFocusedIcon>
inline constexpr Style kButtonWith = {kIconButton,
                                      {Property::Icon, kIcon},
                                      {Property::FocusedIcon, kFocusedIcon},
                                      {Property::HoveredFocusedIcon, kFocusedIcon}};

// The footer.

inline constexpr ItemSpec kFooter = {
    .type = LayoutTypeId::Image,
    .style = {Box(0, kFooterTop, theme::kScreenWidth, theme::kScreenHeight - kFooterTop), Background(theme::kPanel)}};
inline constexpr ItemSpec kFooterRule = {.type = LayoutTypeId::Image,
                                         .style = {theme::kRule, At(0, kFooterTop), Width(theme::kScreenWidth)}};
// An item row, which sets its buttons and their dividers against the right edge.
inline constexpr Style kBottomBar = {Box(0, kBottomBarTop, theme::kScreenWidth, kBarButtonHeight),
                                     {Property::PlacementMode, RowPlacementMode::CycleFromCorner}};
inline constexpr ItemSpec kBarDivider = {.type = LayoutTypeId::Image,
                                         .style = {Size(1, kBarButtonHeight), Picture(ImageId::BarDivider)}};
inline constexpr ItemSpec kVersionLine = {
    .type = LayoutTypeId::TextLabel,
    .text = StringId::VersionLine,
    .style = {theme::kCaption, theme::kCentered, Box(0, kVersionLineTop, theme::kScreenWidth, 20)}};

// The root of such a page: Tab goes round its top bar, its body and its bottom bar.
inline constexpr Style kRoot = {theme::kPageBackground, {Property::NavigationMode, PageNavMode::TabCycle}};

}  // namespace ovi::frame
