/*
 * Names the characters for frames, rules, bars and arrows, so that the drawing code shares one
 * set.
 */
#pragma once

// The drawing characters that every UEFI console must offer.
namespace ovi::glyph {

inline constexpr char16_t kHorizontal = u'─';
inline constexpr char16_t kVertical = u'│';
inline constexpr char16_t kTopLeft = u'┌';
inline constexpr char16_t kTopRight = u'┐';
inline constexpr char16_t kBottomLeft = u'└';
inline constexpr char16_t kBottomRight = u'┘';
// The junctions end a rule that runs across a box, where it meets the sides of the frame.
inline constexpr char16_t kLeftJunction = u'├';
inline constexpr char16_t kRightJunction = u'┤';
inline constexpr char16_t kFullBlock = u'█';
inline constexpr char16_t kLightShade = u'░';
inline constexpr char16_t kUpTriangle = u'▲';
inline constexpr char16_t kDownTriangle = u'▼';

}  // namespace ovi::glyph
