// Just enough lettering for the caps of the on-screen keyboard, drawn as lines.
#pragma once

namespace ovi::board {

// How much ink, from 0 to 1, falls on the point (x, y) pixels from the middle of the character's glyph. Letters are
// capitals; backspace, carriage return and kShiftGlyph are their keys' arrows; what has no glyph is blank.
float InkAt(char character, float x, float y);

inline constexpr char kShiftGlyph = '^';

}  // namespace ovi::board
