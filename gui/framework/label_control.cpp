#include "gui/framework/label_control.h"

#include <algorithm>

#include "gui/framework/font_table.h"
#include "gui/kit/canvas.h"
#include "gui/kit/typeface.h"

namespace ovi {
namespace {

// What a view that is sized to its text has to spare, for the descenders.
constexpr int kSpareHeight = 4;
// The shadow's offset and blur are this much less than its size.
constexpr int kShadowClearance = 2;

}  // namespace

LabelControl::LabelControl(View& view) : Control(view) {
  SetOwner(kClassTag);
  view.SetPaintsContent(true);
}

void LabelControl::SetText(std::u16string_view text) {
  if (text.empty() && text_.empty()) return;
  // Clocks and read-outs set the same text many times a second.
  if (text != text_) {
    text_ = text;
    GetView().Invalidate();
  }
  FitViewToText();
}

void LabelControl::SetLineSpacing(float multiplier, float addend) {
  Set(spacing_multiplier_, multiplier);
  Set(spacing_addend_, addend);
}

void LabelControl::SetShadow(int size, kit::Color color) {
  Set(shadow_size_, size);
  Set(shadow_color_, color);
}

void LabelControl::SetBlur(kit::Blur blur) {
  blur_ = blur;
  GetView().Invalidate();
}

kit::Paint LabelControl::MakePaint(kit::Color color) const {
  kit::Paint paint{.color = color, .anti_alias = true, .typeface = GuiGetFontTable().Find(font_ ? &*font_ : nullptr)};
  if (font_size_ > 0) paint.text_size = static_cast<float>(font_size_);
  if (horizontal_alignment_ == HorizontalAlignment::Center) paint.text_align = kit::TextAlign::Center;
  if (horizontal_alignment_ == HorizontalAlignment::Right) paint.text_align = kit::TextAlign::Right;
  return paint;
}

TextLayout LabelControl::MakeLayout(const kit::Paint& paint) const {
  TextLayout layout;
  layout.SetText(text_, paint);
  layout.SetSpacing(spacing_multiplier_, spacing_addend_);
  if (multi_line_) {
    layout.SetWrapMode(word_wrap_ ? WrapMode::Words : WrapMode::Anywhere);
  } else {
    layout.SetWrapMode(word_wrap_ ? WrapMode::OneLineWords : WrapMode::OneLinePlain);
  }
  layout.SetBox(GetTextRect());
  layout.SetCaret(caret_);
  return layout;
}

// The offset and the inset decide how long a line may be, but centred and right-aligned text goes by the whole view.
kit::Rect LabelControl::GetTextRect() const {
  const View& view = GetView();
  const int width = view.GetWidth() - 2 * margin_.x - right_inset_;
  int left = margin_.x + left_offset_;
  if (horizontal_alignment_ == HorizontalAlignment::Center) left = (view.GetWidth() - width) / 2;
  if (horizontal_alignment_ == HorizontalAlignment::Right) left = view.GetWidth() - width;
  return kit::ToRect(kit::IntRect::FromXYWH(left, margin_.y, width, view.GetHeight() - 2 * margin_.y));
}

void LabelControl::FitViewToText() {
  View& view = GetView();
  const bool fit_height = view.GetAutoSize() || view.GetAutoHeight();
  const bool fit_width = view.GetAutoSize() || (view.GetAutoWidth() && !fit_height);
  if (fit_width) view.SetWidth(MeasureWidth());
  if (fit_height) view.SetHeight(MeasureHeight());
}

int LabelControl::MeasureWidth() const {
  return MakeLayout(MakePaint(GetView().GetColor())).MeasureWidth() + 2 * margin_.x + right_inset_ + GetShadowRoom();
}

int LabelControl::MeasureHeight() const {
  const float lines = MeasureShownHeight(MakeLayout(MakePaint(GetView().GetColor())));
  return static_cast<int>(lines) + 2 * margin_.y + kSpareHeight + GetShadowRoom();
}

float LabelControl::MeasureShownHeight(const TextLayout& layout) const {
  const float all_lines = multi_line_ ? layout.MeasureHeight() : 0;
  return std::clamp(all_lines, layout.LineHeight(), layout.LineHeight() * TextLayout::kMaxLines);
}

void LabelControl::Paint(PaintTarget& target) {
  if (text_.empty() && !caret_) return;
  kit::Canvas& canvas = target.GetCanvas();
  kit::Paint paint = MakePaint(GetView().GetColor());
  paint.blur = blur_;
  if (text_.empty()) return DrawCaretOnly(canvas, paint);

  if (GetView().GetDrawShadow()) {
    const auto spread = static_cast<float>(shadow_size_ - kShadowClearance);
    kit::Paint shadow = MakePaint(shadow_color_);
    shadow.blur = {spread};
    DrawText(canvas, shadow, spread);
  }
  DrawText(canvas, paint, 0);
}

void LabelControl::DrawText(kit::Canvas& canvas, const kit::Paint& paint, float shift) const {
  TextLayout layout = MakeLayout(paint);
  kit::Rect box = layout.box().Offset(shift, shift);
  if (vertical_alignment_ != VerticalAlignment::Top) {
    // Of a text with more lines than fit, it is the first that stay in sight.
    const float spare =
        std::max(box.height() - MeasureShownHeight(layout), std::min(box.height() - layout.LineHeight(), 0.0f));
    box.top += vertical_alignment_ == VerticalAlignment::Middle ? spare / 2 : spare;
  }
  layout.SetBox(box);
  layout.DrawInBox(canvas);
}

void LabelControl::DrawCaretOnly(kit::Canvas& canvas, const kit::Paint& paint) const {
  const kit::Point foot{static_cast<float>(margin_.x + left_offset_),
                        static_cast<float>(margin_.y) - kit::MeasureFont(paint).ascent};
  canvas.DrawLine(foot, {foot.x, foot.y - TextLayout::kCaretHeight}, paint);
}

}  // namespace ovi
