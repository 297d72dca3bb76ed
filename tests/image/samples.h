// Image files that other people's encoders made, and what their decoders make of them.
#pragma once

#include <string>

#include "image/blt_image.h"

namespace ovi {

// A file of tests/image/samples.
Bytes ReadSample(const std::string& name);

// A file that tests/image/make_jpeg_samples.py made at build time. Of its decodes, the pixels alone.
Bytes ReadBuiltJpegSample(const std::string& name);
Bytes ReadBuiltJpegDecode(const std::string& name);

// Red, green and blue bytes, top row first.
Bytes ToRgb(const BltImage& image);

// By libpng, from 0xAARRGGBB colours.
Bytes EncodePng(unsigned width, const std::vector<uint32_t>& colors, bool alpha = true);
// Indices into a palette of the colours, at as few bits a pixel as hold them.
Bytes EncodePalettePng(unsigned width, const std::vector<uint32_t>& colors);

struct JpegOptions {
  unsigned width = 100;
  unsigned height = 60;
  int luma_columns = 2;
  int luma_rows = 2;
  unsigned restart_interval = 0;
  bool jfif = true;
  bool adobe = false;
  bool gray = false;
  bool progressive = false;
  bool optimized_tables = false;
  Bytes comment;
};

// Both by libjpeg. The picture has colour ramps and sharp edges.
Bytes EncodeJpeg(const JpegOptions& options);
Bytes ReferenceDecodeJpeg(ByteSpan file);

}  // namespace ovi
