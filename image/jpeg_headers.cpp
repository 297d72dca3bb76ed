#include "image/jpeg_headers.h"

#include <algorithm>
#include <numeric>

namespace ovi::jpeg {
namespace {

// One of each kind for luminance and one for chrominance.
constexpr size_t kTables = 2;
constexpr uint8_t kSampleBits = 8;
constexpr uint8_t kOneBlock = 0x11;
constexpr uint8_t kTwoByTwoBlocks = 0x22;
constexpr std::array<uint8_t, 5> kJfifName = {'J', 'F', 'I', 'F', 0};

// Adobe's segment: its name, a version and two words of flags, then how the colours were transformed.
constexpr std::array<uint8_t, 5> kAdobeName = {'A', 'd', 'o', 'b', 'e'};
constexpr size_t kAdobeTransformOffset = 11;
constexpr uint8_t kAdobeUntransformed = 0;
constexpr std::array<uint8_t, 3> kRgbComponentIds = {'R', 'G', 'B'};

// What a baseline table can hold: the DC class, then the AC class.
struct HuffmanLimits {
  size_t symbols;
  uint8_t value_size_mask;
  uint8_t value_size;
};
constexpr std::array<HuffmanLimits, 2> kHuffmanLimits = {{{12, 0xFF, 11}, {162, 0x0F, 10}}};

struct Nibbles {
  explicit Nibbles(uint8_t byte) : high(byte >> 4), low(byte & 0x0F) {}
  size_t high;
  size_t low;
};

// Each step fails its reader to refuse the file.
class HeaderParser {
 public:
  std::optional<Headers> Parse(ByteReader in) {
    if (in.U8() != kMarkerPrefix || Marker{in.U8()} != Marker::StartOfImage) return std::nullopt;
    while (in.U8() == kMarkerPrefix) {
      const Marker marker{in.U8()};
      if (marker == Marker::StartOfImage) continue;
      // The length counts itself; one below two wraps around and is refused as too long.
      ByteReader segment(in.Take(in.U16BigEndian() - sizeof(uint16_t)));
      ReadSegment(marker, segment);
      if (in.Failed() || segment.Failed()) break;
      if (marker == Marker::StartOfScan) {
        if (HoldsRgb()) break;
        headers_.scan = in.Rest();
        return headers_;
      }
    }
    return std::nullopt;
  }

 private:
  void ReadSegment(Marker marker, ByteReader& in) {
    switch (marker) {
      case Marker::BaselineFrame:
        return ReadFrame(in);
      case Marker::HuffmanTables:
        while (!in.AtEnd()) ReadHuffmanTable(in);
        return;
      case Marker::QuantizationTables:
        while (!in.AtEnd()) ReadQuantizationTable(in);
        return;
      case Marker::RestartInterval:
        headers_.restart_interval = in.U16BigEndian();
        return;
      case Marker::StartOfScan:
        return ReadScanHeader(in);
      case Marker::Jfif:
        headers_.jfif |= SameBytes(Slice(in.Rest(), 0, kJfifName.size()), kJfifName);
        return;
      case Marker::Adobe:
        return ReadAdobeSegment(in);
      default:
        const bool ignorable = IsRestart(marker) || (marker > Marker::Jfif && marker <= Marker::Comment);
        if (!ignorable) in.Fail();
    }
  }

  // Others use the marker too. Like the common decoders, we pass over one that is too short.
  void ReadAdobeSegment(ByteReader& in) {
    const ByteSpan contents = in.Rest();
    const std::optional<uint8_t> transform = ReadAt<uint8_t>(contents, kAdobeTransformOffset);
    if (transform && SameBytes(contents.first(kAdobeName.size()), kAdobeName)) adobe_transform_ = transform;
  }

  void ReadFrame(ByteReader& in) {
    const uint8_t sample_bits = in.U8();
    headers_.height = in.U16BigEndian();
    headers_.width = in.U16BigEndian();
    if (sample_bits != kSampleBits || in.U8() != headers_.components.size()) return in.Fail();
    for (size_t i = 0; i < headers_.components.size(); ++i) {
      component_ids_[i] = in.U8();
      const uint8_t sampling = in.U8();
      quantization_of_[i] = in.U8();
      const bool supported = sampling == kOneBlock || (i == 0 && sampling == kTwoByTwoBlocks);
      if (!supported || quantization_of_[i] >= kTables) return in.Fail();
      if (i == 0) headers_.sampling = Nibbles(sampling).low;
    }
  }

  void ReadQuantizationTable(ByteReader& in) {
    const uint8_t id = in.U8();
    if (id >= kTables) return in.Fail();
    quantization_[id] = in.Take(kBlockSize);
  }

  void ReadHuffmanTable(ByteReader& in) {
    const auto [table_class, id] = Nibbles(in.U8());
    if (table_class >= kHuffmanLimits.size() || id >= kTables) return in.Fail();
    HuffmanTable& table = huffman_[table_class][id];
    table.counts = in.Take(kMaxCodeLength);
    table.symbols = in.Take(std::accumulate(table.counts.begin(), table.counts.end(), size_t{0}));

    const HuffmanLimits& limits = kHuffmanLimits[table_class];
    const auto too_wide = [&](uint8_t symbol) { return (symbol & limits.value_size_mask) > limits.value_size; };
    if (table.symbols.size() > limits.symbols || std::any_of(table.symbols.begin(), table.symbols.end(), too_wide)) {
      in.Fail();
    }
  }

  void ReadScanHeader(ByteReader& in) {
    if (headers_.sampling == 0 || in.U8() != headers_.components.size()) return in.Fail();
    for (size_t i = 0; i < headers_.components.size(); ++i) {
      const auto [dc, ac] = Nibbles(in.Skip(1).U8());
      if (dc >= kTables || ac >= kTables) return in.Fail();
      const Component component{quantization_[quantization_of_[i]], huffman_[0][dc], huffman_[1][ac]};
      if (component.quantization.empty() || component.dc.symbols.empty() || component.ac.symbols.empty()) {
        return in.Fail();
      }
      headers_.components[i] = component;
    }
  }

  // Red, green and blue components, which the decoders would take for YCbCr and show in false colours. The common
  // decoders ask in this order: a JFIF file is YCbCr, else Adobe's segment says, else the components' ids do.
  bool HoldsRgb() const {
    if (headers_.jfif) return false;
    if (adobe_transform_) return *adobe_transform_ == kAdobeUntransformed;
    return component_ids_ == kRgbComponentIds;
  }

  Headers headers_;
  std::optional<uint8_t> adobe_transform_;
  std::array<uint8_t, 3> component_ids_{};
  std::array<uint8_t, 3> quantization_of_{};
  std::array<ByteSpan, kTables> quantization_;
  std::array<std::array<HuffmanTable, kTables>, kHuffmanLimits.size()> huffman_;
};

}  // namespace

std::optional<Headers> JpegParseMarkers(ByteSpan file) { return HeaderParser().Parse(ByteReader(file)); }

}  // namespace ovi::jpeg
