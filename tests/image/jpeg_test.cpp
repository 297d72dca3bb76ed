/*
 * Checks two JPEG decoders, ConvertJpegToBlt and the stricter DecodeJfif, with files that libjpeg
 * encodes on the spot and with built samples. The agreement tests compare RGB bytes with another
 * decoder's and allow small differences. The refusal tests expect Unsupported, often after
 * changing a few bytes of a good file at a place that Find gives.
 */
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
  // A segment is two marker bytes, two length bytes and its contents, hence the 4. From the
  // result, -2 reaches the length and -3 the marker's code. The marker must be in the file, or the
  // result lies 4 past the end.
  const Bytes code = {jpeg::kMarkerPrefix, static_cast<uint8_t>(marker)};
  return std::search(file.begin(), file.end(), code.begin(), code.end()) - file.begin() + 4;
}

struct Difference {
  // The largest difference in a single colour byte; the mean is over all bytes.
  int worst = 0;
  double mean = 0;
};

Difference Compare(const BltImage& image, const Bytes& theirs) {
  const Bytes ours = ToRgb(image);
  EXPECT_EQ(ours.size(), theirs.size());
  Difference difference;
  // Unequal sizes have already failed the test above; the shorter one keeps the loop inside both
  // buffers.
  for (size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i) {
    difference.worst = std::max(difference.worst, std::abs(ours[i] - theirs[i]));
    difference.mean += std::abs(ours[i] - theirs[i]);
  }
  // An empty image gives 0 / 0, a NaN, which no EXPECT_LE accepts.
  difference.mean /= static_cast<double>(ours.size());
  return difference;
}

TEST(Jpeg, AgreesWithAnotherDecoder) {
  // With 2 by 2 luma sampling a coded unit is 16 pixels wide, so the default width of 100 leaves 4
  // pixels for a seventh unit, while 128 by 64 fits exactly. Without subsampling, 33 by 17 is one
  // pixel more than whole blocks of 8 both ways. The last comment holds a complete JPEG file,
  // whose markers must not be taken for the outer file's.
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
    const Difference difference = Compare(*image, ReferenceDecodeJpeg(file));
    EXPECT_LE(difference.worst, 5);
    EXPECT_LE(difference.mean, 1.0);
  }
}

// Saturated colours side by side ring past the ends of the range, most of all at low qualities.
TEST(Jpeg, BothDecodersGiveTheColoursOfCjpegFilesAsDjpegDoes) {
  const struct {
    const char* name;
    bool pages_take_it;
  } kFiles[] = {{"4_2_0", true}, {"4_4_4", true}, {"restarts", false}, {"quality_5", true}, {"quality_95_4_4_4", true}};
  for (const auto& [name, pages_take_it] : kFiles) {
    SCOPED_TRACE(name);
    const Bytes file = ReadBuiltJpegSample(name);
    const Bytes theirs = ReadBuiltJpegDecode(name);
    // Both decoders have the same signature, so the list holds plain function pointers that can be
    // compared.
    for (const auto decode : {ConvertJpegToBlt, DecodeJfif}) {
      // The pages take no restart markers.
      if (decode == DecodeJfif && !pages_take_it) continue;
      const Result<BltImage> image = decode(file);
      ASSERT_TRUE(image);
      const Difference difference = Compare(*image, theirs);
      EXPECT_LE(difference.worst, 5);
      EXPECT_LE(difference.mean, 1.0);
    }
  }
}

// We would show red, green and blue as YCbCr, in false colours.
TEST(Jpeg, RefusesRedGreenAndBlueComponents) {
  const auto with_ids = [](JpegOptions options, std::string_view ids) {
    Bytes file = EncodeJpeg(options);
    // In the frame's contents one byte of precision, two of height, two of width and one for the
    // number of components come before the first id. Each component takes three bytes, so the
    // three ids are at 6, 9 and 12.
    constexpr size_t kFirstId = 6;
    constexpr size_t kComponentSize = 3;
    for (size_t i = 0; i < ids.size(); ++i) {
      file[Find(file, Marker::BaselineFrame) + kFirstId + i * kComponentSize] = ids[i];
    }
    return file;
  };
  // The ids R, G and B count only where neither a JFIF nor an Adobe segment has settled the
  // colours, and only as capitals.
  const struct {
    const char* file;
    Bytes bytes;
    bool shown;
  } kCases[] = {
      {"cjpeg -rgb, with Adobe's segment", ReadBuiltJpegSample("rgb"), false},
      {"ids R, G and B", with_ids({.jfif = false}, "RGB"), false},
      {"Adobe's segment for YCbCr before those ids", with_ids({.jfif = false, .adobe = true}, "RGB"), true},
      {"JFIF before those ids", with_ids({}, "RGB"), true},
      {"other ids", with_ids({.jfif = false}, "rgb"), true},
  };
  for (const auto& [name, file, shown] : kCases) {
    EXPECT_EQ(ConvertJpegToBlt(file).status(), shown ? Status::Success : Status::Unsupported) << name;
    // A file that ConvertJpegToBlt shows proves nothing about DecodeJfif, which also refuses files
    // for want of a JFIF segment.
    if (!shown) EXPECT_EQ(DecodeJfif(file).status(), Status::Unsupported) << name;
  }
}

TEST(Jpeg, PagesTakeOnlyCompleteJfifFilesWithoutRestarts) {
  // The restart interval is in the file inside the comment, not in the outer one. A width of 100
  // rather than 8 shows that the outer picture was decoded.
  const Bytes thumbnail = EncodeJpeg({.width = 8, .height = 8, .restart_interval = 1});
  const Result<BltImage> image = DecodeJfif(EncodeJpeg({.comment = thumbnail}));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 100u);

  Bytes unfinished = EncodeJpeg({});
  // Cuts off the two bytes of the end marker.
  unfinished.resize(unfinished.size() - 2);
  for (const Bytes& file : {EncodeJpeg({.jfif = false}), EncodeJpeg({.restart_interval = 2}), unfinished}) {
    EXPECT_EQ(DecodeJfif(file).status(), Status::Unsupported);
    // The same files convert here, so the refusals above come from DecodeJfif's stricter rules and
    // not from broken files.
    EXPECT_TRUE(ConvertJpegToBlt(file));
  }
}

TEST(Jpeg, RefusesOtherKindsOfJpeg) {
  // In the first case luma_columns keeps its default of 2, which makes the sampling 2 by 1.
  for (const JpegOptions& options : {JpegOptions{.luma_rows = 1}, {.gray = true}, {.progressive = true}}) {
    EXPECT_EQ(ConvertJpegToBlt(EncodeJpeg(options)).status(), Status::Unsupported);
  }
}

TEST(Jpeg, RefusesImpossibleHeaders) {
  // In the frame's contents the height is at 1 and the width at 3. Writing 0xFE at -3 turns a
  // segment into a comment, so that its frame or table goes missing. A Huffman segment has one
  // byte for class and id, then 16 counts, then the symbols: 16 is the count of the longest codes
  // and 17 the first symbol. A segment's length includes its own two bytes, so 1 is impossible.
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
  // Each position is used as the length of a cut file, which must fail, and as the place of a
  // changed byte, where either outcome will do. The end marker is left out because a file that
  // lacks only that still converts.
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
