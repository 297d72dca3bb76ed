#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovi::bed {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top-down

  uint32_t At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
  Picture Crop(int x, int y, int crop_width, int crop_height) const;
  friend bool operator==(const Picture&, const Picture&) = default;
};

// What Graphics Output shows. The text screen is kept apart, in console.h.
const Picture& Screen();

struct Resolution {
  uint32_t width;
  uint32_t height;
};
// Replaces the display's modes and sets the first, which is the native one.
void SetDisplayModes(std::vector<Resolution> modes);

// Pixels written to the display so far.
uint64_t PixelsFlushed();
// How often a mode was set, the same one again too.
size_t ModeSets();

// The texts drawn through the HII Font protocol so far.
const std::vector<std::u16string>& FontTexts();

// Compares with tests/pictures/<name>.png, and on a difference leaves build/pictures/<name>.png to look at.
// With OVI_RENEW_PICTURES=1 in the environment it writes the reference instead.
testing::AssertionResult MatchesPicture(const std::string& name, const Picture& picture = Screen());
void SavePicture(const std::string& path, const Picture& picture = Screen());

// A path below the root of the source tree.
std::string SourcePath(const std::string& relative);

}  // namespace ovi::bed
