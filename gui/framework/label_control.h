#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gui/framework/control.h"
#include "gui/framework/text_layout.h"

namespace ovi {

// Draws a text in its view's colour. Every text of the graphical interface is one of these.
class LabelControl final : public Control {
 public:
  static constexpr ClassTag kClassTag{u"LabelControl"};

  explicit LabelControl(View& view);

  const std::u16string& GetText() const { return text_; }
  // Also sizes the view to the text, as its AutoSize, AutoHeight or AutoWidth asks. Nothing else does, so give the
  // font and the width first.
  void SetText(std::u16string_view text);
  // The width that the view needs for the text on one line, and the height that it needs at its present width.
  int MeasureWidth() const;
  int MeasureHeight() const;

  int GetFontSize() const { return font_size_; }
  void SetFontSize(int pixels) { Set(font_size_, pixels); }
  // A file of the font table; without one, its first.
  void SetFont(const std::optional<Guid>& font) { Set(font_, font); }
  void SetHorizontalAlignment(HorizontalAlignment alignment) { Set(horizontal_alignment_, alignment); }
  void SetVerticalAlignment(VerticalAlignment alignment) { Set(vertical_alignment_, alignment); }
  void SetMultiLine(bool on) { Set(multi_line_, on); }
  // Without it a line breaks anywhere.
  void SetWordWrap(bool on) { Set(word_wrap_, on); }
  // Line height = font size * multiplier + addend.
  void SetLineSpacing(float multiplier, float addend);

  void SetMargins(int x, int y) { Set(margin_, {x, y}); }
  // Shifts the text to the right.
  void SetLeftOffset(int offset) { Set(left_offset_, offset); }
  // Narrows the lines.
  void SetRightInset(int inset) { Set(right_inset_, inset); }

  // Of the shadow that the view's DrawShadow asks for.
  void SetShadow(int size, kit::Color color);
  void SetBlur(kit::Blur blur);
  void SetCaret(std::optional<size_t> position) { Set(caret_, position); }

  void Paint(PaintTarget& target) override;

 private:
  template <typename Value>
  void Set(Value& field, const Value& value) {
    if (field == value) return;
    field = value;
    GetView().Invalidate();
  }

  kit::Paint MakePaint(kit::Color color) const;
  TextLayout MakeLayout(const kit::Paint& paint) const;
  kit::Rect GetTextRect() const;
  float MeasureShownHeight(const TextLayout& layout) const;
  void FitViewToText();
  int GetShadowRoom() const { return GetView().GetDrawShadow() ? 2 * shadow_size_ : 0; }
  void DrawText(kit::Canvas& canvas, const kit::Paint& paint, float shift) const;
  void DrawCaretOnly(kit::Canvas& canvas, const kit::Paint& paint) const;

  std::u16string text_;
  std::optional<Guid> font_;
  int font_size_ = 18;
  HorizontalAlignment horizontal_alignment_ = HorizontalAlignment::Left;
  VerticalAlignment vertical_alignment_ = VerticalAlignment::Middle;
  bool multi_line_ = true;
  bool word_wrap_ = true;
  float spacing_multiplier_ = 1;
  float spacing_addend_ = 4;
  Position margin_;
  int left_offset_ = 0;
  int right_inset_ = 0;
  int shadow_size_ = 4;
  kit::Color shadow_color_ = kit::kBlack;
  kit::Blur blur_;
  std::optional<size_t> caret_;
};

}  // namespace ovi
