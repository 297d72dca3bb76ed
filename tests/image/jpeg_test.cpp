#include "image/jpeg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "image/jpeg_headers.h"
#include "tests/image/samples.h"

namespace ovi {
namespace {

using jpeg::Marker;

// The offset of the first segment of that kind's contents.
size_t Find(const Bytes& file, Marker marker) {
  const Bytes code = {jpeg::kMarkerPrefix, static_cast<uint8_t>(marker)};
  return std::search(file.begin(), file.end(), code.begin(), code.end()) - file.begin() + 4;
}

TEST(Jpeg, AgreesWithAnotherDecoder) {
  const JpegOptions kCases[] = {
      {},
      {.luma_columns = 1, .luma_rows = 1},
      {.width = 128, .height = 64, .optimized_tables = true},
      {.width = 1, .height = 1},
      {.restart_interval = 3},
      {.width = 33, .height = 17, .luma_columns = 1, .luma_rows = 1, .restart_interval = 1},
      {.jfif = false, .comment = EncodeJpeg({.width = 8, .height = 8})},
  };
  for (const JpegOptions& options : kCases) {
    SCOPED_TRACE(&options - kCases);
    const Bytes file = EncodeJpeg(options);
    const Result<BltImage> image = ConvertJpegToBlt(file);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), options.width);
    ASSERT_EQ(image->height(), options.height);

    // Beyond rounding, our colour factors are 2% larger than the other's.
    const Bytes ours = ToRgb(*image);
    const Bytes theirs = ReferenceDecodeJpeg(file);
    int worst = 0;
    double total = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
      worst = std::max(worst, std::abs(ours[i] - theirs[i]));
      total += std::abs(ours[i] - theirs[i]);
    }
    EXPECT_LE(worst, 5);
    EXPECT_LE(total / ours.size(), 1.0);
  }
}

TEST(Jpeg, PagesTakeOnlyCompleteJfifFilesWithoutRestarts) {
  const Bytes thumbnail = EncodeJpeg({.width = 8, .height = 8, .restart_interval = 1});
  const Result<BltImage> image = DecodeJfif(EncodeJpeg({.comment = thumbnail}));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 100u);

  Bytes unfinished = EncodeJpeg({});
  unfinished.resize(unfinished.size() - 2);
  for (const Bytes& file : {EncodeJpeg({.jfif = false}), EncodeJpeg({.restart_interval = 2}), unfinished}) {
    EXPECT_EQ(DecodeJfif(file).status(), Status::Unsupported);
    EXPECT_TRUE(ConvertJpegToBlt(file));
  }
}

TEST(Jpeg, RefusesOtherKindsOfJpeg) {
  for (const JpegOptions& options : {JpegOptions{.luma_rows = 1}, {.gray = true}, {.progressive = true}}) {
    EXPECT_EQ(ConvertJpegToBlt(EncodeJpeg(options)).status(), Status::Unsupported);
  }
}

TEST(Jpeg, RefusesImpossibleHeaders) {
  const struct {
    const char* fault;
    Marker segment;
    int offset;
    Bytes bytes;
  } kCases[] = {
      {"no height", Marker::BaselineFrame, 1, {0, 0}},
      {"huge picture", Marker::BaselineFrame, 1, {0x7F, 0xFF, 0x7F, 0xFF}},
      {"no frame", Marker::BaselineFrame, -3, {0xFE}},
      {"missing quantisation table", Marker::QuantizationTables, -3, {0xFE}},
      {"missing Huffman table", Marker::HuffmanTables, -3, {0xFE}},
      {"more codes than symbols", Marker::HuffmanTables, 16, {200}},
      {"value wider than baseline", Marker::HuffmanTables, 17, {12}},
      {"segment length below two", Marker::Jfif, -2, {0, 1}},
  };
  for (const auto& [fault, segment, offset, bytes] : kCases) {
    Bytes file = EncodeJpeg({});
    std::copy(bytes.begin(), bytes.end(), file.begin() + Find(file, segment) + offset);
    EXPECT_EQ(ConvertJpegToBlt(file).status(), Status::Unsupported) << fault;
  }
}

// The sanitizers judge the changed bytes, many of which still give a picture.
TEST(Jpeg, StaysInsideDamagedFiles) {
  const Bytes file = EncodeJpeg({.width = 20, .height = 12, .restart_interval = 1});
  constexpr size_t kEndMarkerSize = 2;
  for (size_t i = 0; i < file.size() - kEndMarkerSize; ++i) {
    EXPECT_FALSE(ConvertJpegToBlt(ToVector(Slice(file, 0, i)))) << i;
    for (const uint8_t value : {0x00, 0x7F, 0xFF}) {
      Bytes damaged = file;
      damaged[i] = value;
      std::ignore = ConvertJpegToBlt(damaged);
    }
  }
}

}  // namespace
}  // namespace ovi
