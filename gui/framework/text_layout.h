// Breaks text into lines and draws it into a box, following the colour escapes inside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gui/framework/color_escape.h"
#include "gui/kit/geometry.h"
#include "gui/kit/paint.h"

namespace ovi {

namespace kit {
class Canvas;
}

// The width in whole pixels; a box that wide holds the text without wrapping it.
int TextMeasureWidth(std::u16string_view text, const kit::Paint& paint);
// The units of the first line when it may break anywhere. The character that reaches the width is still taken.
size_t TextBreakPlain(std::u16string_view text, const kit::Paint& paint, float width);
// The units of the first line when it breaks after blanks and line feeds, or beside a Chinese or Japanese character.
// A word wider than the line is cut.
size_t TextBreakWords(std::u16string_view text, const kit::Paint& paint, float width);

enum class WrapMode : uint8_t { OneLineWords, Words, OneLinePlain, Anywhere };

enum class VerticalPlacement : uint8_t { Top, Center, Bottom };

class TextLayout {
 public:
  static constexpr size_t kMaxLines = 50;
  static constexpr float kCaretHeight = 16;

  // Offsets into the visible text; `end` leaves out the blank or line feed at which the line broke.
  struct Line {
    size_t start = 0;
    size_t end = 0;
    float baseline = 0;

    friend bool operator==(const Line&, const Line&) = default;
  };

  // Copies both. The paint's typeface must be alive whenever the layout measures or draws.
  void SetText(std::u16string_view text, const kit::Paint& paint);

  void SetBox(const kit::Rect& box) { box_ = box; }
  // Line height = text size * multiplier + addend.
  void SetSpacing(float multiplier, float addend) {
    spacing_multiplier_ = multiplier;
    spacing_addend_ = addend;
  }
  void SetWrapMode(WrapMode mode) { wrap_mode_ = mode; }
  void SetPlacement(VerticalPlacement placement) { placement_ = placement; }
  // The caret stands before this unit of the visible text.
  void SetCaret(std::optional<size_t> position) { caret_ = position; }

  const kit::Rect& box() const { return box_; }
  WrapMode wrap_mode() const { return wrap_mode_; }
  // The text without its escapes.
  std::u16string_view visible_text() const { return text_.visible; }
  // The lines of the last draw, in the two modes that break at words.
  std::span<const Line> lines() const { return lines_; }

  float LineHeight() const;
  // The width of the whole visible text on one line.
  int MeasureWidth() const { return TextMeasureWidth(text_.visible, paint_); }
  // The height of all lines at the box's width, even in the one-line modes. An empty text is one line.
  float MeasureHeight() const;

  // Lines that would start below the box are left out, but nothing is clipped.
  void DrawInBox(kit::Canvas& canvas);

 private:
  size_t BreakLine(std::u16string_view text, WrapMode mode) const;
  size_t CountLines(WrapMode mode) const;
  kit::Point FirstPen() const;
  void RecordLine(size_t start, size_t end, float baseline);
  void DrawLine(kit::Canvas& canvas, size_t start, size_t end, kit::Point pen) const;
  void DrawCaret(kit::Canvas& canvas, size_t line_start, kit::Point pen) const;

  kit::Rect box_;
  float spacing_multiplier_ = 1;
  float spacing_addend_ = 0;
  WrapMode wrap_mode_ = WrapMode::Words;
  VerticalPlacement placement_ = VerticalPlacement::Top;
  std::optional<size_t> caret_;
  kit::Paint paint_;
  ColoredText text_;
  std::vector<Line> lines_;
};

}  // namespace ovi
