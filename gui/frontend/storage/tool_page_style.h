// The layout that the tools share: a header, two panels, the path, the lists of drives and files, and a footer.
#pragma once

#include "gui/controls/page_container.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/storage/tool_page.h"

namespace ovi::tool {

inline constexpr int kLeft = 24;
inline constexpr int kWidth = theme::kScreenWidth - 2 * kLeft;
inline constexpr int kGap = 16;

inline constexpr Style kRoot = {theme::kPageBackground, {Property::NavigationMode, PageNavMode::TabCycle}};
inline constexpr Style kHeading = {theme::kBold, theme::kMiddle, TextSize(theme::kLargeTextSize),
                                   TextColor(theme::kAccent)};

// The header.

inline constexpr int kHeaderHeight = 64;
inline constexpr ItemSpec kHeader = {
    .type = LayoutTypeId::Image, .style = {Box(0, 0, theme::kScreenWidth, kHeaderHeight), Background(theme::kPanel)}};
inline constexpr ItemSpec kHeaderRule = {.type = LayoutTypeId::Image,
                                         .style = {theme::kRule, At(0, kHeaderHeight), Width(theme::kScreenWidth)}};
inline constexpr Style kBrand = {Box(kLeft, 14, 36, 36)};
inline constexpr Style kTitle = {theme::kTitle, theme::kBold, theme::kMiddle, Box(kLeft + 50, 0, 800, kHeaderHeight)};
inline constexpr Style kUnbrandedTitle = {At(kLeft, 0)};

// The panels: an icon, and beside it a heading over three lines.

inline constexpr int kPanelTop = kHeaderHeight + kGap;
inline constexpr int kPanelWidth = (kWidth - kGap) / 2;
inline constexpr int kPanelHeight = 124;
inline constexpr int kPanelTextLeft = 96;
inline constexpr Style kLeftPanel = {Box(kLeft, kPanelTop, kPanelWidth, kPanelHeight), Background(theme::kPanel)};
inline constexpr Style kRightPanel = {kLeftPanel, At(kLeft + kPanelWidth + kGap, kPanelTop)};
inline constexpr Style kPanelIcon = {Box(20, 34, 56, 56)};
inline constexpr Style kPanelLine = {theme::kMiddle, Size(kPanelWidth - kPanelTextLeft - kGap, 24)};
inline constexpr Style kPanelHeading = {kPanelLine, kHeading, At(kPanelTextLeft, 12)};
inline constexpr ItemSpec kModel = {
    .type = LayoutTypeId::TextLabel, .id = ToolItem::Model, .style = {kPanelLine, At(kPanelTextLeft, 40)}};
inline constexpr ItemSpec kVersion = {
    .type = LayoutTypeId::TextLabel, .id = ToolItem::Version, .style = {kPanelLine, At(kPanelTextLeft, 64)}};
inline constexpr ItemSpec kDate = {
    .type = LayoutTypeId::TextLabel, .id = ToolItem::Date, .style = {kPanelLine, At(kPanelTextLeft, 88)}};

// The path and the lists.

inline constexpr int kPathTop = kPanelTop + kPanelHeight + 12;
inline constexpr int kHeadingTop = kPathTop + 40;
inline constexpr int kListTop = kHeadingTop + 24;
inline constexpr int kListHeight = 380;
inline constexpr int kDrivesWidth = 260;
inline constexpr int kFilesLeft = kLeft + kDrivesWidth + kGap;
inline constexpr int kFilesWidth = kWidth - kDrivesWidth - kGap;

inline constexpr ItemSpec kPath = {
    .type = LayoutTypeId::TextLabel, .id = ToolItem::Path, .style = {theme::kMiddle, Box(kLeft, kPathTop, kWidth, 28)}};
inline constexpr Style kDrivesHeading = {theme::kBold, TextColor(theme::kDim),
                                         Box(kLeft, kHeadingTop, kDrivesWidth, 20)};
inline constexpr Style kFilesHeading = {kDrivesHeading, At(kFilesLeft, kHeadingTop), Width(kFilesWidth)};
inline constexpr Style kList = {
    theme::kListBox, {Property::SizeToEntries, false}, {Property::FocusedOutlineColor, theme::kAccent}};
inline constexpr Style kDrivesColumn = {Box(kLeft, kListTop, kDrivesWidth, kListHeight)};
inline constexpr Style kFilesColumn = {Box(kFilesLeft, kListTop, kFilesWidth, kListHeight)};
inline constexpr ItemSpec kDrivesPanel = {.type = LayoutTypeId::Image,
                                          .style = {kDrivesColumn, Background(theme::kPanel)}};
inline constexpr ItemSpec kFilesPanel = {.type = LayoutTypeId::Image,
                                         .style = {kFilesColumn, Background(theme::kPanel)}};
inline constexpr ItemSpec kFiles = {
    .type = LayoutTypeId::ListBox, .id = ToolItem::Files, .style = {kList, kFilesColumn}};

// The footer.

inline constexpr int kFooterTop = kListTop + kListHeight + kGap;
inline constexpr int kFooterHeight = 68;
inline constexpr int kFooterWidth = kWidth - theme::kButtonWidth - kGap;
inline constexpr Style kFooter = {Box(kLeft, kFooterTop, kFooterWidth, kFooterHeight), Background(theme::kPanel)};
inline constexpr Style kHelpIcon = {Box(20, 20, 28, 28)};
inline constexpr Style kExit = {theme::kButton, At(kLeft + kFooterWidth + kGap, kFooterTop), Height(kFooterHeight)};

}  // namespace ovi::tool
