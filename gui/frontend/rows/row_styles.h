// The look of the rows of a form. A row places its items from left to right by their widths.
#pragma once

#include "gui/frontend/items/theme.h"
#include "resources/images/rows.h"

namespace ovi::row_style {

inline constexpr int kRowWidth = 816;
inline constexpr int kRowHeight = 50;
inline constexpr int kLinkRowHeight = 35;
inline constexpr int kIndent = 44;
inline constexpr int kPromptWidth = 500;
inline constexpr int kValueWidth = 250;
inline constexpr int kArrowWidth = 20;
inline constexpr int kLinkHeight = 29;

inline constexpr Style kRow = {
    theme::kHighlightedRow,
    Size(kRowWidth, kRowHeight),
    {Property::StartX, kIndent},
    {Property::StartY, (kRowHeight - theme::kFieldHeight) / 2},
};
// Its arrow hangs in the indent, so that its text lines up with the prompts.
inline constexpr Style kLinkRow = {
    kRow,
    Height(kLinkRowHeight),
    {Property::StartX, kIndent - kArrowWidth},
    {Property::StartY, (kLinkRowHeight - kLinkHeight) / 2},
};
// A picker opens in place, and the row grows with it.
inline constexpr Style kClockRow = {kRow, {Property::AutoHeight, true}};

inline constexpr Style kPrompt = {theme::kMiddle, Size(kPromptWidth, theme::kFieldHeight)};
inline constexpr Style kTextPrompt = {kPrompt, TextColor(theme::kDim)};
inline constexpr Style kSubtitle = {kPrompt, theme::kBold, Width(kPromptWidth + kValueWidth)};
inline constexpr Style kSeparator = {Size(kPromptWidth + kValueWidth, theme::kFieldHeight),
                                     TextColor(theme::kHairline)};
inline constexpr Style kArrow = {Size(kArrowWidth, kLinkHeight), Picture(ImageId::LinkArrow)};

// The row shows the focus, so the button adds only its text colour.
inline constexpr Style kCommand = {
    theme::kFlatButton,
    Size(kPromptWidth + kValueWidth, theme::kFieldHeight),
    Align(HorizontalAlignment::Left),
    {Property::HoveredBackgroundColor, theme::kClear},
    {Property::FocusedBackgroundColor, theme::kClear},
    {Property::HoveredFocusedBackgroundColor, theme::kClear},
};
inline constexpr Style kLink = {kCommand, Height(kLinkHeight)};

inline constexpr Style kValue = {Size(kValueWidth, theme::kFieldHeight)};
inline constexpr Style kTextValue = {kValue, theme::kMiddle, {Property::LabelX, theme::kFieldPadding}};
inline constexpr Style kOneOfValue = {theme::kDropDown, kValue};
inline constexpr Style kEditValue = {theme::kEditBox, kValue, {Property::ImmediateCommit, true}};
inline constexpr Style kSwitchValue = {theme::kSwitch};
inline constexpr Style kClockValue = {theme::kPicker, kValue};

}  // namespace ovi::row_style
