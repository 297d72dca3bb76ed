/*
 * Gives the image tests their files and the pixels to expect: it reads samples from disk, encodes
 * pictures with libpng and libjpeg, and decodes JPEG files with libjpeg. Encoding and decoding
 * happen in memory. RGB pixels have the same layout throughout, three bytes each with no padding
 * between rows, so results can be compared byte by byte.
 */
#include "tests/image/samples.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/bed/display.h"
#include "tools/common/host_files.h"

// It needs <cstdio> before it.
#include <jpeglib.h>

namespace ovi {
namespace {

constexpr size_t kChannels = 3;

// Red rises from left to right and blue from top to bottom, while green jumps between 210 and 40
// in fields 5 wide and 7 high, whose edges mostly fall inside the 8 by 8 blocks. At the default
// size, x = 5 and y = 0 give red 12, green 40 and blue 0.
Bytes PictureRow(unsigned y, const JpegOptions& options) {
  Bytes row;
  for (unsigned x = 0; x < options.width; ++x) {
    const bool dark_square = (x / 5 + y / 7) % 2 != 0;
    row.push_back(static_cast<uint8_t>(x * 255 / options.width));
    row.push_back(dark_square ? 40 : 210);
    row.push_back(static_cast<uint8_t>(y * 255 / options.height));
  }
  return row;
}

}  // namespace

Bytes ReadSample(const std::string& name) {
  return tools::ReadHostFileOrQuit(bed::SourcePath("tests/image/samples/" + name));
}

Bytes ReadBuiltJpegSample(const std::string& name) {
  return tools::ReadHostFileOrQuit(bed::SourcePath("build/host/jpeg_samples/" + name + ".jpg"));
}

// djpeg writes "P6", the size and the largest value, each on a line of its own, before the pixels.
Bytes ReadBuiltJpegDecode(const std::string& name) {
  const Bytes file = tools::ReadHostFileOrQuit(bed::SourcePath("build/host/jpeg_samples/" + name + ".ppm"));
  constexpr int kHeaderLines = 3;
  auto pixels = file.begin();
  // Lines are counted because a pixel byte may also be 10, the code of a line feed. The file must
  // have all three, since the + 1 steps over a line feed that was found.
  for (int line = 0; line < kHeaderLines; ++line) pixels = std::find(pixels, file.end(), '\n') + 1;
  return Bytes(pixels, file.end());
}

Bytes ToRgb(const BltImage& image) {
  Bytes rgb;
  for (const uint32_t pixel : image.pixels()) {
    // Drops the alpha: 0xFF102030 becomes 0x10, 0x20, 0x30.
    for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel >> shift));
  }
  return rgb;
}

Bytes EncodePng(unsigned width, const std::vector<uint32_t>& colors, bool alpha) {
  // Rounds down to whole rows: 7 colours at a width of 3 make 2 rows.
  const auto height = static_cast<unsigned>(colors.size() / width);
  png_image png{.version = PNG_IMAGE_VERSION, .width = width, .height = height};
  png.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
  Bytes samples;
  for (const uint32_t color : colors) {
    const ByteSpan bytes = BytesOf(color);
    // In little-endian order 0xAARRGGBB is stored as blue, green, red, alpha, which is what the
    // BGRA format wants. Without alpha the fourth byte is left out.
    samples.insert(samples.end(), bytes.begin(), bytes.begin() + (alpha ? 4 : 3));
  }
  // This is an upper bound. The write replaces it with the true size, to which the file is then
  // cut.
  size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  Bytes file(size);
  png_image_write_to_memory(&png, file.data(), &size, false, samples.data(), 0, nullptr);
  file.resize(size);
  return file;
}

Bytes EncodePalettePng(unsigned width, const std::vector<uint32_t>& colors) {
  const auto height = static_cast<unsigned>(colors.size() / width);
  std::vector<uint32_t> palette;
  Bytes indices;
  for (const uint32_t color : colors) {
    // The palette takes colours in the order of their first appearance: A, B, A gives the palette
    // A, B and the indices 0, 1, 0. An index is one byte, so there may be at most 256 different
    // colours.
    auto entry = std::find(palette.begin(), palette.end(), color);
    if (entry == palette.end()) entry = palette.insert(palette.end(), color);
    indices.push_back(static_cast<uint8_t>(entry - palette.begin()));
  }
  png_image png{.version = PNG_IMAGE_VERSION, .width = width, .height = height};
  png.format = PNG_FORMAT_BGRA_COLORMAP;
  png.colormap_entries = static_cast<png_uint_32>(palette.size());
  size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  Bytes file(size);
  png_image_write_to_memory(&png, file.data(), &size, false, indices.data(), 0, palette.data());
  file.resize(size);
  return file;
}

Bytes EncodeJpeg(const JpegOptions& options) {
  jpeg_error_mgr errors;
  // The standard handler prints a message and exits on a fatal error, so the calls below return
  // only if they could go on.
  jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&encoder);
  uint8_t* data = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the buffer and replaces it as the file grows. Pointer and size are final
  // only after jpeg_finish_compress, and the buffer is then ours to free.
  jpeg_mem_dest(&encoder, &data, &size);
  encoder.image_width = options.width;
  encoder.image_height = options.height;
  encoder.input_components = kChannels;
  encoder.in_color_space = JCS_RGB;
  // Needs the input's colour space and overwrites the other settings, so the options come after
  // it. The colour space is chosen before the progression, whose scans depend on it, and before
  // the sampling factors, which it resets.
  jpeg_set_defaults(&encoder);
  if (options.gray) jpeg_set_colorspace(&encoder, JCS_GRAYSCALE);
  if (options.progressive) jpeg_simple_progression(&encoder);
  encoder.comp_info[0].h_samp_factor = options.luma_columns;
  encoder.comp_info[0].v_samp_factor = options.luma_rows;
  encoder.restart_interval = options.restart_interval;
  encoder.write_JFIF_header = options.jfif;
  encoder.write_Adobe_marker = options.adobe;
  encoder.optimize_coding = options.optimized_tables;

  jpeg_start_compress(&encoder, true);
  // libjpeg takes extra markers only between the start and the first row.
  if (!options.comment.empty()) jpeg_write_marker(&encoder, JPEG_COM, options.comment.data(), options.comment.size());
  for (unsigned y = 0; y < options.height; ++y) {
    Bytes row = PictureRow(y, options);
    uint8_t* rows = row.data();
    jpeg_write_scanlines(&encoder, &rows, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  Bytes file(data, data + size);
  std::free(data);
  return file;
}

Bytes ReferenceDecodeJpeg(ByteSpan file) {
  jpeg_error_mgr errors;
  jpeg_decompress_struct decoder{.err = jpeg_std_error(&errors)};
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, file.data(), file.size());
  jpeg_read_header(&decoder, true);
  // We repeat chrominance samples too.
  decoder.do_fancy_upsampling = false;
  jpeg_start_decompress(&decoder);
  const size_t row_size = decoder.output_width * kChannels;
  Bytes rgb(row_size * decoder.output_height);
  while (decoder.output_scanline < decoder.output_height) {
    // jpeg_read_scanlines advances output_scanline, which is thus both the loop's counter and the
    // row's place in the buffer.
    uint8_t* row = &rgb[decoder.output_scanline * row_size];
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_destroy_decompress(&decoder);
  return rgb;
}

}  // namespace ovi
