// How controls build and style the labels that they are made of.
#pragma once

#include "gui/framework/item_style.h"
#include "gui/framework/label_control.h"

namespace ovi {

// The size of a control's main text, unless its page gives another.
inline constexpr int kDefaultTextSize = 20;

// `text_size` is for the reference screen.
LabelControl& AddLabel(View& parent, int text_size, kit::Color color);
// What does not fit on the line is left out.
void KeepToOneLine(LabelControl& label);
// Sizes the label's view to its text, unwrapped.
void FitToText(LabelControl& label);
// Gives the label that text size, or the largest smaller one at which its text fits the width of its view.
void ShrinkToWidth(LabelControl& label, int text_size);
void CenterOn(View& view, Position center);
// For a control that sizes itself to its text: a view that follows its children would lose the margins.
void StopFollowingChildren(View& view);

// The two text alignments, LabelX and LabelRightInset.
void ApplyLabelProperty(LabelControl& label, const PropertyRecord& record);
// The font and the text size, where the page gave them.
void ApplyFont(LabelControl& label, const ItemStyle& style);
// A colour that the page did not give leaves the present one.
void ShowTextColor(LabelControl& label, kit::Color color);

}  // namespace ovi
