// The look of setup: every colour and text size, and the styles that pages share. The images take the same colours from
// resources/images/palette.txt.
#pragma once

#include "gui/framework/font_table.h"
#include "gui/frontend/items/item_table.h"

namespace ovi::theme {

// Colours.

inline constexpr kit::Color kAccent = 0xFF1CECFE;
inline constexpr kit::Color kAccentFill = kit::WithAlpha(kAccent, 0xCC);  // a focused button
inline constexpr kit::Color kAccentWash = kit::WithAlpha(kAccent, 0x26);  // a focused row
inline constexpr kit::Color kOnAccent = 0xFF08181A;                       // text on an accent fill
inline constexpr kit::Color kWarning = 0xFFFFB74D;
inline constexpr kit::Color kDanger = 0xFFFF5252;

inline constexpr kit::Color kBright = kit::kWhite;
inline constexpr kit::Color kText = 0xFFE8EAED;
inline constexpr kit::Color kDim = 0xFF9AA0A6;
inline constexpr kit::Color kGrayed = 0xFF5F6368;

inline constexpr kit::Color kPage = 0xFF121416;
inline constexpr kit::Color kPanel = 0xFF1A1D20;
inline constexpr kit::Color kField = 0xFF1C1E21;
inline constexpr kit::Color kBand = 0xFF2B2C2D;
inline constexpr kit::Color kHairline = 0xFF3C4043;
inline constexpr kit::Color kRaised = 0xFF3C4043;         // a button
inline constexpr kit::Color kRaisedHovered = 0xFF4D5156;  // a button under the pointer
inline constexpr kit::Color kHoverWash = 0x14FFFFFF;      // a row under the pointer
// Controls read a colour of 0 as "not given"; this is the one that paints nothing.
inline constexpr kit::Color kClear = 0x00FFFFFF;

// The tuning modes; a customized system has the accent.
inline constexpr kit::Color kPowerSavingMode = 0xFF6CE55A;
inline constexpr kit::Color kNormalMode = kBright;
inline constexpr kit::Color kOptimalMode = 0xFFFF0037;

// Sizes.

inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

inline constexpr int kSmallTextSize = 12;
inline constexpr int kCompactTextSize = 13;
inline constexpr int kBodyTextSize = 14;
inline constexpr int kLargeTextSize = 16;
inline constexpr int kTitleTextSize = 18;
inline constexpr int kDisplayTextSize = 24;

inline constexpr int kButtonWidth = 130;
inline constexpr int kButtonHeight = 35;
inline constexpr int kButtonGap = 10;
inline constexpr int kFieldHeight = 34;
inline constexpr int kFieldPadding = 12;

// Text.

// What an item has before its own styles.
inline constexpr Style kEveryItem = {TextColor(kText), TextSize(kBodyTextSize), {Property::GrayedTextColor, kGrayed}};

inline constexpr Style kBold = {{Property::Font, kBoldFont}};
inline constexpr Style kCondensed = {{Property::Font, kCondensedFont}};
inline constexpr Style kMiddle = {Align(VerticalAlignment::Middle)};
inline constexpr Style kCentered = {kMiddle, Align(HorizontalAlignment::Center)};
// As high as its lines need.
inline constexpr Style kWrapped = {{Property::AutoHeight, true}};

inline constexpr Style kTitle = {TextSize(kTitleTextSize), TextColor(kBright)};
inline constexpr Style kCaption = {TextSize(kSmallTextSize), TextColor(kDim)};
// Along the axis of a chart.
inline constexpr Style kScaleMark = {kCaption, kMiddle, TextSize(11), Height(16)};

// Surfaces. A plain area of colour is an image item without a picture.

inline constexpr Style kFullScreen = {Box(0, 0, kScreenWidth, kScreenHeight)};
inline constexpr Style kPageBackground = {kFullScreen, Background(kPage)};
// A horizontal line; give it its place and width.
inline constexpr Style kRule = {Height(1), Background(kHairline)};
// For what the pointer may use but the keyboard skips.
inline constexpr Style kNotFocusable = {{Property::Focusable, false}, {Property::NotifyWhenNotFocusable, true}};

// Buttons.

inline constexpr Style kButton = {
    Size(kButtonWidth, kButtonHeight),
    kCentered,
    TextColor(kBright),
    Background(kRaised),
    {Property::HoveredTextColor, kBright},
    {Property::HoveredBackgroundColor, kRaisedHovered},
    {Property::FocusedTextColor, kOnAccent},
    {Property::FocusedBackgroundColor, kAccentFill},
    {Property::HoveredFocusedTextColor, kOnAccent},
    {Property::HoveredFocusedBackgroundColor, kAccent},
    {Property::GrayedBackgroundColor, kField},
};

// Only its text until it is pointed at or focused: for bars, tabs and lists.
inline constexpr Style kFlatButton = {
    kButton,
    TextColor(kText),
    Background(kClear),
    {Property::HoveredBackgroundColor, kHoverWash},
    {Property::FocusedTextColor, kAccent},
    {Property::FocusedBackgroundColor, kAccentWash},
    {Property::HoveredFocusedTextColor, kAccent},
    {Property::HoveredFocusedBackgroundColor, kAccentWash},
    {Property::GrayedBackgroundColor, kClear},
};

// Fields and lists.

inline constexpr Style kFieldFrame = {
    Height(kFieldHeight),
    kMiddle,
    {Property::LabelX, kFieldPadding},
    {Property::FocusedTextColor, kBright},
    {Property::HoveredTextColor, kBright},
    {Property::OutlineColor, kHairline},
    {Property::HoveredOutlineColor, kDim},
    {Property::FocusedOutlineColor, kAccent},
    {Property::HoveredFocusedOutlineColor, kAccent},
    {Property::GrayedOutlineColor, kBand},
    // The fill is painted over the outline's inner half, so it stays faint.
    {Property::FillColor, kit::WithAlpha(kit::kBlack, 0x40)},
    {Property::HoveredFillColor, kit::WithAlpha(kit::kBlack, 0x40)},
    {Property::FocusedFillColor, kit::WithAlpha(kit::kBlack, 0x60)},
    {Property::HoveredFocusedFillColor, kit::WithAlpha(kit::kBlack, 0x60)},
    {Property::GrayedFillColor, kClear},
};

inline constexpr Style kEditBox = {kFieldFrame, Align(HorizontalAlignment::Left)};

inline constexpr Style kScrollBar = {{Property::ScrollBarColor, kGrayed}};

inline constexpr Style kListEntries = {
    kScrollBar,
    {Property::EntryHeight, 26},
    {Property::ListTextColor, kText},
    {Property::ListBackgroundColor, kField},
    {Property::EntryTextColor, kText},
    {Property::EntryBackgroundColor, kField},
    {Property::EntryHoveredTextColor, kBright},
    {Property::EntryHoveredBackgroundColor, kRaised},
    {Property::EntryFocusedTextColor, kOnAccent},
    {Property::EntryFocusedBackgroundColor, kAccent},
    {Property::EntryHoveredFocusedTextColor, kOnAccent},
    {Property::EntryHoveredFocusedBackgroundColor, kAccent},
};

inline constexpr Style kListBox = {kListEntries, {Property::OutlineColor, kHairline}};

inline constexpr Style kDropDown = {
    kFieldFrame,
    kListEntries,
    Align(HorizontalAlignment::Left),
};

inline constexpr Style kSwitch = {Size(120, 28), TextSize(kSmallTextSize)};

inline constexpr Style kPicker = {
    kFieldFrame,
    Align(HorizontalAlignment::Left),
    {Property::DrawHighlight, true},
    {Property::DrawFocusFrame, true},
    // Also of the column that the arrow keys turn.
    {Property::FocusedTextColor, kAccent},
    {Property::HoveredFocusedTextColor, kAccent},
};

inline constexpr Style kProgressBar = {Background(kField)};

// An item row that lights up while the focus or the pointer is in it.
inline constexpr Style kHighlightedRow = {
    {Property::FocusedBackgroundColor, kAccentWash},
    {Property::HoveredBackgroundColor, kHoverWash},
};

// Popups: a band across the shaded screen, with its content in one column and its buttons at the bottom right.

inline constexpr int kPopupTop = 229;
inline constexpr int kPopupHeight = 350;
inline constexpr int kPopupLeft = 225;
inline constexpr int kPopupWidth = 600;

inline constexpr ItemSpec kPopupShade = {
    .type = LayoutTypeId::Image,
    .style = {kFullScreen, Background(kit::kBlack), {Property::Alpha, 70}},
};

// A popup of another height adds its own At and Height.
inline constexpr Style kPopupBand = {Box(0, kPopupTop, kScreenWidth, kPopupHeight), Background(kBand)};
inline constexpr Style kPopupTitle = {kTitle, kWrapped, At(kPopupLeft, kPopupTop + 10), Width(kPopupWidth)};
inline constexpr Style kPopupMessage = {TextColor(kBright), kWrapped, At(kPopupLeft, kPopupTop + 50),
                                        Width(kPopupWidth)};

}  // namespace ovi::theme
