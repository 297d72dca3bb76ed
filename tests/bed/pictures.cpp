/*
 * Compares what a test drew with a reference PNG in the source tree. MatchesPicture loads the
 * reference, describes the first difference and, on failure, saves the actual picture under build/
 * for a look. With OVI_RENEW_PICTURES set, it overwrites a differing or absent reference and
 * succeeds instead.
 */
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/bed/display.h"
#include "tests/bed/internal.h"

namespace ovi::bed {
namespace {

// Another version of the SVG renderer may round edges differently.
constexpr int kChannelTolerance = 8;
constexpr uint32_t kOpaque = 0xFF000000;

// In this format a pixel's bytes lie as blue, green, red, alpha, which a little-endian uint32_t
// reads as 0xAARRGGBB. An absent file and a damaged one both give nullopt.
std::optional<Picture> LoadPicture(const std::string& path) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_BGRA;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<uint32_t>(size_t{image.width} * image.height)};
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return std::nullopt;
  return picture;
}

// The casts cut out one channel each, and the subtraction is done in int, so it can go below zero.
// Values 0x10 and 0x18 count as equal, 0x10 and 0x19 do not. The top byte, alpha, is ignored.
bool Differ(uint32_t first, uint32_t second) {
  const auto differs = [&](int shift) {
    return std::abs(static_cast<uint8_t>(first >> shift) - static_cast<uint8_t>(second >> shift)) > kChannelTolerance;
  };
  return differs(0) || differs(8) || differs(16);
}

std::string DescribeDifference(const std::optional<Picture>& reference, const Picture& picture) {
  if (!reference) return "there is no reference";
  // Must come before the comparison, which reads as many reference pixels as the picture has.
  if (reference->width != picture.width || reference->height != picture.height) return "the sizes differ";
  const auto first = std::mismatch(picture.pixels.begin(), picture.pixels.end(), reference->pixels.begin(),
                                   [](uint32_t a, uint32_t b) { return !Differ(a, b); })
                         .first;
  if (first == picture.pixels.end()) return {};
  // Pixels lie row by row: index 1605 at a width of 800 is column 5 of row 2.
  const auto index = first - picture.pixels.begin();
  return "they first differ at " + std::to_string(index % picture.width) + ", " + std::to_string(index / picture.width);
}

}  // namespace

Picture Picture::Crop(int x, int y, int crop_width, int crop_height) const {
  Picture part{crop_width, crop_height};
  for (int row = 0; row < crop_height; ++row) {
    for (int column = 0; column < crop_width; ++column) part.pixels.push_back(At(x + column, y + row));
  }
  return part;
}

// Programs lie in build/<flavor>/bin/.
std::string SourcePath(const std::string& relative) {
  // The first of the four steps up drops the program's own name, the others bin, the flavor and
  // build. The result does not depend on the working directory.
  return (std::filesystem::read_symlink("/proc/self/exe") / "../../../.." / relative).lexically_normal();
}

void SavePicture(const std::string& path, const Picture& picture) {
  // Made absolute first, since a bare file name has an empty parent path.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  std::vector<uint32_t> pixels = picture.pixels;
  for (uint32_t& pixel : pixels) pixel |= kOpaque;
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<uint32_t>(picture.width),
                  .height = static_cast<uint32_t>(picture.height),
                  .format = PNG_FORMAT_BGRA};
  if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) Misuse("cannot write " + path);
}

testing::AssertionResult MatchesPicture(const std::string& name, const Picture& picture) {
  const std::string reference = SourcePath("tests/pictures/" + name + ".png");
  const std::string difference = DescribeDifference(LoadPicture(reference), picture);
  if (difference.empty()) return testing::AssertionSuccess();
  if (std::getenv("OVI_RENEW_PICTURES")) {
    SavePicture(reference, picture);
    return testing::AssertionSuccess();
  }
  const std::string actual = SourcePath("build/pictures/" + name + ".png");
  SavePicture(actual, picture);
  return testing::AssertionFailure() << actual << " against " << reference << ": " << difference;
}

}  // namespace ovi::bed
