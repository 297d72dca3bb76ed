// The frame of the pages that have no clock and no top bar: the start menu, the boot popups and My Favorite.
#pragma once

#include "gui/frontend/frame/frame_style.h"
#include "resources/images/advanced.h"
#include "resources/strings/menus.h"

namespace ovi::frame {

inline constexpr int kContentTop = kHeaderHeight + 1;
inline constexpr int kContentHeight = kFooterTop - kContentTop;

// The first item of such a page. Its title follows, in the place of the clock.
inline constexpr ItemSpec kPlainFrame = {
    .type = LayoutTypeId::PageContainer,
    .style = {theme::kFullScreen},
    .children = {
        kHeader,
        {.type = LayoutTypeId::Image,
         .style = {Box(theme::kScreenWidth - 260, 0, 260, kHeaderHeight), Picture(ImageId::HeaderTraces)}},
        kLogo,
        {.type = LayoutTypeId::TextLabel, .text = StringId::SetupUtility, .style = {kPageTitle}},
        kFooter,
        kVersionLine,
        kHeaderRule,
        kFooterRule,
    }};
inline constexpr Style kPlainTitle = {theme::kMiddle, TextSize(theme::kDisplayTextSize), TextColor(theme::kBright),
                                      Box(kLeftEdge, kTopBarTop, 700, kTopBarHeight - 2)};

// For the bottom bar.
inline constexpr Style kExitButton = {kButtonWith<ImageId::CloseIcon, ImageId::CloseIconFocused>};

}  // namespace ovi::frame
