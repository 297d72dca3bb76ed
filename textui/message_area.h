#pragma once

#include <cstddef>
#include <string_view>

#include "textui/text_screen.h"

namespace ovi {

// The scrolling part of the text POST screen that other drivers write their messages to. Until it has been placed the
// messages only collect in the working buffer, so that they do not disturb the logo.
class PostMessageArea {
 public:
  enum class Ending {
    NewLine,  // a line of its own, as wide as the area
    Inline,   // the cursor stays behind the text, which may use the whole screen's width
  };

  struct Position {
    size_t column = 0;
    size_t row = 0;
  };

  // Makes the area `size` large, in the top left corner, with the cursor at its start.
  void Reset(TextGeometry size);

  void WriteAtCursor(std::u16string_view text, Ending ending);
  // Shows the area. The first time, it and what has been written so far move down to `first_row`.
  void PlaceAt(size_t first_row);
  // Lays the messages out for a narrower console. The caller changes the geometry afterwards.
  void NarrowColumns(size_t columns);

  Position cursor() const { return cursor_; }
  void set_cursor(Position cursor) { cursor_ = cursor; }
  TextAttribute attribute() const { return attribute_; }
  void set_attribute(TextAttribute attribute) { attribute_ = attribute; }

 private:
  size_t BottomRow() const;
  void ScrollUp();
  void MoveDownTo(size_t first_row);

  size_t top_row_ = 0;
  size_t bottom_row_ = kFullTextGeometry.rows;  // inclusive
  size_t right_column_ = kFullTextGeometry.columns;
  Position cursor_;
  bool placed_ = false;
  TextAttribute attribute_ = kKeepAttribute;
};

PostMessageArea& TheMessageArea();

}  // namespace ovi
