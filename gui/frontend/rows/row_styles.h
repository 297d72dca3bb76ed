// The look of the rows of a form. A row places its items from left to right by their widths.
#pragma once

#include "gui/frontend/items/theme.h"
#include "resources/images/controls.h"
#include "resources/images/rows.h"

namespace ovi::row_style {

inline constexpr int kRowWidth = 816;
inline constexpr int kRowHeight = 50;
inline constexpr int kLinkRowHeight = 35;
inline constexpr int kIndent = 44;
inline constexpr int kPromptWidth = 500;
inline constexpr int kValueWidth = 250;
inline constexpr int kFullWidth = kPromptWidth + kValueWidth;
inline constexpr int kShortPromptWidth = 300;
inline constexpr int kReadoutWidth = 80;
inline constexpr int kArrowWidth = 20;
// Of a link or a statement.
inline constexpr int kLineHeight = 29;
inline constexpr int kTextSize = 15;

// Rows.

// It grows when a text needs more lines, or a picker opens in it.
inline constexpr Style kRow = {
    theme::kHighlightedRow,
    Size(kRowWidth, kRowHeight),
    {Property::AutoHeight, true},
    {Property::StartX, kIndent},
    {Property::StartY, (kRowHeight - theme::kFieldHeight) / 2},
};
// Its arrow hangs in the indent, so that its text lines up with the prompts.
inline constexpr Style kLinkRow = {
    kRow,
    Height(kLinkRowHeight),
    {Property::StartX, kIndent - kArrowWidth},
    {Property::StartY, (kLinkRowHeight - kLineHeight) / 2},
};
// There is nothing to operate in these, so they do not answer the pointer.
inline constexpr Style kSubtitleRow = {kRow, {Property::HoveredBackgroundColor, theme::kClear}};
inline constexpr Style kTextRow = {kSubtitleRow, {Property::StartY, 1}};
inline constexpr Style kSeparatorRow = {{Property::StartY, 4}};

// Prompts.

inline constexpr Style kWords = {theme::kMiddle, theme::kWrapped, TextSize(kTextSize)};
inline constexpr Style kPrompt = {kWords,
                                  Size(kPromptWidth, theme::kFieldHeight),
                                  {Property::MinimumHeight, theme::kFieldHeight},
                                  {Property::LabelRightInset, theme::kFieldPadding}};
inline constexpr Style kShortPrompt = {Width(kShortPromptWidth)};
inline constexpr Style kTextPrompt = {
    kPrompt, Height(kLineHeight), {Property::MinimumHeight, kLineHeight}, TextColor(theme::kDim)};
// Larger too, since not every script has a bold face.
inline constexpr Style kSubtitle = {kPrompt, theme::kBold, theme::kTitle, Width(kFullWidth)};
inline constexpr Style kSeparator = {Size(kFullWidth, 10), TextColor(theme::kBand)};
inline constexpr Style kArrow = {Size(kArrowWidth, kLineHeight), Picture(ImageId::LinkArrow)};

// The row shows the focus, so the button adds only its text colour.
inline constexpr Style kCommand = {
    theme::kFlatButton,
    kWords,
    Size(kFullWidth, theme::kFieldHeight),
    Align(HorizontalAlignment::Left),
    {Property::HoveredBackgroundColor, theme::kClear},
    {Property::FocusedBackgroundColor, theme::kClear},
    {Property::HoveredFocusedBackgroundColor, theme::kClear},
};
inline constexpr Style kLink = {kCommand, Height(kLineHeight)};

// Values.

inline constexpr Style kValue = {Size(kValueWidth, theme::kFieldHeight)};
inline constexpr Style kLongValue = {Width(kFullWidth - kShortPromptWidth)};
inline constexpr Style kTextValue = {kWords,
                                     TextSize(theme::kBodyTextSize),
                                     Size(kRowWidth - kIndent - kPromptWidth, kLineHeight),
                                     {Property::MinimumHeight, kLineHeight},
                                     {Property::LabelX, theme::kFieldPadding}};
inline constexpr Style kOneOfValue = {theme::kDropDown, kValue, {Property::FlipUpward, true}};
inline constexpr Style kEditValue = {theme::kEditBox, kValue, {Property::ImmediateCommit, true}};
// With the margin that a field leaves around its frame.
inline constexpr Style kSwitchValue = {
    theme::kSwitch, Size(126, theme::kFieldHeight), {Property::HorizontalMargin, 3}, {Property::VerticalMargin, 3}};
// Its columns open in the middle of the field.
inline constexpr Style kClockValue = {theme::kPicker, kValue, {Property::StartX, 31}, {Property::StartY, 10}};
// After a picker, which by itself opens only with Enter.
inline constexpr Style kPickerButton = {
    theme::kNotFocusable,
    Size(kRowWidth - kIndent - kFullWidth, theme::kFieldHeight),
    {Property::HorizontalMargin, 2},
    {Property::VerticalMargin, 8},
    Picture(ImageId::ClockSettings),
    {Property::HoveredImage, ImageId::ClockSettingsHovered},
};
inline constexpr Style kReadout = {Size(kReadoutWidth, theme::kFieldHeight), Picture(ImageId::ReadoutPlate),
                                   TextSize(theme::kSmallTextSize), TextColor(theme::kAccent)};

// On top of a statement's styles, for a form that is one long table.
inline constexpr Style kTableRow = {{Property::StartY, 0}};
inline constexpr Style kTableCell = {TextSize(theme::kBodyTextSize), {Property::MinimumHeight, 24}};

}  // namespace ovi::row_style
