#include "board/stroke_font.h"

#include <algorithm>
#include <string_view>

#include "base/text.h"

namespace ovi::board {
namespace {

// A glyph is a list of points on a grid, each a digit for x and one for y. Lines join the points that no blank parts.
// The letters take the columns 2 to 6 and the rows 0 to 6.
struct Glyph {
  char character;
  std::string_view strokes;
};

constexpr Glyph kGlyphs[] = {
    {'0', "305061655636252130 5234"},
    {'1', "314046 3656"},
    {'2', "2130506162252666"},
    {'3', "213050616253 43536465563625"},
    {'4', "56502464"},
    {'5', "6020225263655626"},
    {'6', "50302125365665645323"},
    {'7', "206036"},
    {'8', "33222130506162533324253656656453"},
    {'9', "36566561503021223363"},
    {'A', "264066 3454"},
    {'B', "2353626150202656656453"},
    {'C', "6150302125365665"},
    {'D', "20406264462620"},
    {'E', "60202666 2353"},
    {'F', "602026 2353"},
    {'G', "61503021253656656343"},
    {'H', "2026 6066 2363"},
    {'I', "3050 4046 3656"},
    {'J', "6065563625"},
    {'K', "2026 6024 3366"},
    {'L', "202666"},
    {'M', "2620446066"},
    {'N', "26206660"},
    {'O', "305061655636252130"},
    {'P', "26205061625323"},
    {'Q', "305061655636252130 4467"},
    {'R', "26205061625323 4366"},
    {'S', "615030212233536465563625"},
    {'T', "2060 4046"},
    {'U', "202536566560"},
    {'V', "204660"},
    {'W', "1036425670"},
    {'X', "2066 6026"},
    {'Y', "204360 4346"},
    {'Z', "20602666"},
    {'-', "2363"},
    {'_', "2767"},
    {'.', "4546"},
    {'\b', "0383 210325"},
    {'\r', "808404 220426"},
    {kShiftGlyph, "4014343656547440"},
};

constexpr float kMiddleColumn = 4;
constexpr float kMiddleRow = 3;
constexpr float kPixelsPerStep = 2;
// Squared distances from a line, in pixels: solid up to the first, blank from the second.
constexpr float kSolid = 0.2f;
constexpr float kBlank = 1.6f;

struct Vector {
  float x;
  float y;

  Vector operator-(Vector other) const { return {x - other.x, y - other.y}; }
  Vector operator*(float factor) const { return {x * factor, y * factor}; }
  float Dot(Vector other) const { return x * other.x + y * other.y; }
};

Vector PointAt(std::string_view digits) {
  return Vector{static_cast<float>(digits[0] - '0') - kMiddleColumn, static_cast<float>(digits[1] - '0') - kMiddleRow} *
         kPixelsPerStep;
}

float SquaredDistance(Vector point, Vector from, Vector to) {
  const Vector line = to - from;
  const float along = std::clamp((point - from).Dot(line) / line.Dot(line), 0.0f, 1.0f);
  const Vector away = point - from - line * along;
  return away.Dot(away);
}

}  // namespace

float InkAt(char character, float x, float y) {
  // Widened as unsigned, so that a byte above 0x7F stays itself and matches no glyph.
  const auto wanted = static_cast<char>(ToUpper(static_cast<unsigned char>(character)));
  const auto glyph =
      std::find_if(std::begin(kGlyphs), std::end(kGlyphs), [&](const Glyph& each) { return each.character == wanted; });
  if (glyph == std::end(kGlyphs)) return 0;

  float nearest = kBlank;
  for (std::string_view rest = glyph->strokes; rest.size() > 2;) {
    const bool pen_lifts = rest[2] == ' ';
    if (!pen_lifts) nearest = std::min(nearest, SquaredDistance({x, y}, PointAt(rest), PointAt(rest.substr(2))));
    rest.remove_prefix(pen_lifts ? 3 : 2);
  }
  return std::min((kBlank - nearest) / (kBlank - kSolid), 1.0f);
}

}  // namespace ovi::board
