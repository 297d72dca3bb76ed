#include "gui/framework/text_layout.h"

#include <algorithm>

#include "gui/kit/canvas.h"
#include "gui/kit/typeface.h"

namespace ovi {
namespace {

bool IsBlank(char32_t code_point) { return code_point != 0 && code_point <= U' '; }

bool EndsLine(char32_t code_point) { return code_point == U'\n' || code_point == 0; }

struct CodePointRange {
  char32_t first;
  char32_t last;

  bool Holds(char32_t code_point) const { return code_point >= first && code_point <= last; }
};

constexpr CodePointRange kHangulLetters{U'\u3130', U'\u318F'};
constexpr CodePointRange kIdeographicRanges[] = {
    {U'\u2E80', U'\u9FFF'},          // radicals, punctuation, kana and the common ideographs
    {U'\uF900', U'\uFAFF'},          // compatibility ideographs
    {U'\uFF00', U'\uFFEF'},          // full-width forms
    {U'\U00020000', U'\U0003FFFF'},  // the rarer ideographs
};

// Chinese and Japanese set no blanks between words, so a line may end beside any of their characters. Korean keeps
// its blanks, and breaks at them as Latin text does.
bool IsIdeographic(char32_t code_point) {
  if (kHangulLetters.Holds(code_point)) return false;
  return std::ranges::any_of(kIdeographicRanges,
                             [code_point](CodePointRange range) { return range.Holds(code_point); });
}

// Closing marks, small kana and the prolonged sound mark hold on to what stands before them.
bool MayNotOpenLine(char32_t code_point) {
  constexpr std::u32string_view kClosing =
      U")]},.:;!?%\u2026\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u30FB\u30FC"
      U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E"
      U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
      U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D";
  return kClosing.find(code_point) != kClosing.npos;
}

// Opening marks hold on to what follows them.
bool MayNotCloseLine(char32_t code_point) {
  constexpr std::u32string_view kOpening = U"([{\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";
  return kOpening.find(code_point) != kOpening.npos;
}

// Between two characters that are not blanks, of which at least one is Chinese or Japanese.
bool MayBreakBetween(char32_t before, char32_t after) {
  return (IsIdeographic(before) || IsIdeographic(after)) && !MayNotOpenLine(after) && !MayNotCloseLine(before);
}

bool BreaksAtWords(WrapMode mode) { return mode == WrapMode::OneLineWords || mode == WrapMode::Words; }

bool IsOneLine(WrapMode mode) { return mode == WrapMode::OneLineWords || mode == WrapMode::OneLinePlain; }

kit::Fixed ToFixed(float width) {
  constexpr float kLimit = kit::kMaxCoordinate;
  return width > 0 ? static_cast<kit::Fixed>(std::min(width, kLimit) * kit::kFixedOne) : 0;
}

// The blanks that pass the edge stay on their line, up to the first line feed.
size_t SkipBlanks(std::u16string_view text, size_t position) {
  while (position < text.size() && IsBlank(text[position])) {
    if (EndsLine(text[position++])) break;
  }
  return position;
}

float Truncate(float value) { return static_cast<float>(value < 0 ? kit::Ceil(value) : kit::Floor(value)); }

}  // namespace

int TextMeasureWidth(std::u16string_view text, const kit::Paint& paint) {
  return static_cast<int>((kit::MeasureText(text, paint) + kit::kFixedOne - 1) / kit::kFixedOne);
}

size_t TextBreakPlain(std::u16string_view text, const kit::Paint& paint, float width) {
  const kit::Fixed limit = ToFixed(width);
  std::u16string_view rest = text;
  for (kit::Fixed sum = 0; !rest.empty();) {
    sum += kit::MeasureGlyph(kit::TakeCodePoint(rest), paint);
    if (sum >= limit) break;
  }
  return text.size() - rest.size();
}

size_t TextBreakWords(std::u16string_view text, const kit::Paint& paint, float width) {
  const kit::Fixed limit = ToFixed(width);
  kit::Fixed sum = 0;
  size_t word_start = 0;
  char32_t previous = U' ';
  for (std::u16string_view rest = text; !rest.empty();) {
    const size_t position = text.size() - rest.size();
    const char32_t code_point = kit::TakeCodePoint(rest);
    const size_t next = text.size() - rest.size();
    if (EndsLine(code_point)) return next;
    if (!IsBlank(code_point) && (IsBlank(previous) || MayBreakBetween(previous, code_point))) word_start = position;
    previous = code_point;

    sum += kit::MeasureGlyph(code_point, paint);
    if (sum <= limit) continue;
    if (IsBlank(code_point)) return SkipBlanks(text, next);
    if (word_start > 0) return word_start;
    return position > 0 ? position : next;
  }
  return text.size();
}

void TextLayout::SetText(std::u16string_view text, const kit::Paint& paint) {
  paint_ = paint;
  text_ = ParseColorEscapes(text);
}

float TextLayout::LineHeight() const { return paint_.text_size * spacing_multiplier_ + spacing_addend_; }

float TextLayout::MeasureHeight() const {
  if (box_.width() <= 0) return 0;
  const WrapMode mode = wrap_mode_ == WrapMode::Anywhere ? WrapMode::Anywhere : WrapMode::Words;
  return static_cast<float>(CountLines(mode)) * LineHeight();
}

void TextLayout::DrawInBox(kit::Canvas& canvas) {
  lines_.clear();
  if (box_.width() <= 0 || text_.visible.empty()) return;
  const std::u16string_view text = text_.visible;
  const kit::FontMetrics metrics = kit::MeasureFont(paint_);

  kit::Point pen = FirstPen();
  size_t start = 0;
  for (size_t line = 1;; ++line) {
    const size_t end = start + BreakLine(text.substr(start), wrap_mode_);
    if (BreaksAtWords(wrap_mode_)) RecordLine(start, end, pen.y);
    if (pen.y + metrics.descent + metrics.leading > 0) DrawLine(canvas, start, end, pen);
    if (caret_ && *caret_ <= end && (*caret_ > start || start == 0)) DrawCaret(canvas, start, pen);
    start = end;
    pen.y += LineHeight();
    if (start == text.size() || IsOneLine(wrap_mode_) || line == kMaxLines) break;
    if (pen.y + metrics.ascent >= box_.bottom) break;
  }
  if (BreaksAtWords(wrap_mode_) && text.back() == u'\n' && lines_.size() < kMaxLines) RecordLine(start, start, pen.y);
}

size_t TextLayout::BreakLine(std::u16string_view text, WrapMode mode) const {
  return BreaksAtWords(mode) ? TextBreakWords(text, paint_, box_.width()) : TextBreakPlain(text, paint_, box_.width());
}

size_t TextLayout::CountLines(WrapMode mode) const {
  std::u16string_view rest = text_.visible;
  size_t count = 0;
  do {
    rest.remove_prefix(BreakLine(rest, mode));
    ++count;
  } while (!rest.empty());
  return count;
}

kit::Point TextLayout::FirstPen() const {
  kit::Point pen{box_.left, box_.top - kit::MeasureFont(paint_).ascent};
  if (paint_.text_align == kit::TextAlign::Center) pen.x += box_.width() / 2;
  if (paint_.text_align == kit::TextAlign::Right) pen.x += box_.width();
  if (placement_ != VerticalPlacement::Top) {
    const float spare = box_.height() - (wrap_mode_ == WrapMode::Words ? MeasureHeight() : LineHeight());
    pen.y += placement_ == VerticalPlacement::Center ? spare / 2 : spare;
  }
  return pen;
}

void TextLayout::RecordLine(size_t start, size_t end, float baseline) {
  if (end > start) {
    const char16_t last = text_.visible[end - 1];
    if (last == u'\n' || (last == u' ' && end < text_.visible.size())) --end;
  }
  lines_.push_back({start, end, Truncate(baseline)});
}

// One run of text for each colour.
void TextLayout::DrawLine(kit::Canvas& canvas, size_t start, size_t end, kit::Point pen) const {
  const std::u16string_view text = text_.visible;
  kit::Paint paint = paint_;
  if (paint.text_align != kit::TextAlign::Left) {
    // The blanks at which the line broke take no room.
    std::u16string_view line = text.substr(start, end - start);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    const float width = kit::FixedToFloat(kit::MeasureText(line, paint));
    pen.x -= paint.text_align == kit::TextAlign::Center ? width / 2 : width;
    paint.text_align = kit::TextAlign::Left;
  }
  for (const ColorChange& change : text_.changes) {
    if (change.position >= end) break;
    if (change.position > start) {
      const std::u16string_view run = text.substr(start, change.position - start);
      canvas.DrawText(run, pen, paint);
      pen.x += kit::FixedToFloat(kit::MeasureText(run, paint));
      start = change.position;
    }
    paint.color = change.color;
  }
  canvas.DrawText(text.substr(start, end - start), pen, paint);
}

void TextLayout::DrawCaret(kit::Canvas& canvas, size_t line_start, kit::Point pen) const {
  // Behind the blank or line feed at which a line broke, the caret already belongs to the next line.
  if (!lines_.empty() && *caret_ == lines_.back().end + 1) {
    pen.y += LineHeight();
  } else {
    pen.x += static_cast<float>(TextMeasureWidth(visible_text().substr(line_start, *caret_ - line_start), paint_));
  }
  canvas.DrawLine(pen, {pen.x, pen.y - kCaretHeight}, paint_);
}

}  // namespace ovi
