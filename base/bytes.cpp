#include "base/bytes.h"

#include <algorithm>

namespace ovi {
namespace {

// Leaves the reader failed when the bytes end before a terminator.
template <typename Char>
std::basic_string<Char> ReadUpToTerminator(ByteReader& in) {
  std::basic_string<Char> text;
  while (const Char character = in.Read<Char>()) text += character;
  return text;
}

}  // namespace

ByteReader& ByteReader::Seek(size_t position) {
  if (failed_ || position > bytes_.size()) {
    Fail();
  } else {
    position_ = position;
  }
  return *this;
}

std::u16string ByteReader::TerminatedUtf16() {
  std::u16string text = ReadUpToTerminator<char16_t>(*this);
  return failed_ ? std::u16string() : text;
}

ByteReader& ByteReader::SkipTerminatedUtf16() {
  while (Read<char16_t>() != 0) {
  }
  return *this;
}

std::string ByteReader::TerminatedAscii() {
  std::string text = ReadUpToTerminator<char>(*this);
  return failed_ ? std::string() : text;
}

ByteSpan Slice(ByteSpan bytes, size_t offset, size_t count) {
  if (offset >= bytes.size()) return {};
  return bytes.subspan(offset, std::min(count, bytes.size() - offset));
}

bool SameBytes(ByteSpan first, ByteSpan second) {
  return std::equal(first.begin(), first.end(), second.begin(), second.end());
}

void CopyZeroExtended(MutableByteSpan destination, ByteSpan source) {
  const auto copied = std::copy_n(source.begin(), std::min(source.size(), destination.size()), destination.begin());
  std::fill(copied, destination.end(), 0);
}

uint64_t LoadUnsigned(ByteSpan bytes) {
  uint64_t value = 0;
  CopyZeroExtended(MutableBytesOf(value), bytes);
  return value;
}

void StoreUnsigned(MutableByteSpan bytes, uint64_t value) { CopyZeroExtended(bytes, BytesOf(value)); }

std::u16string Utf16InField(ByteSpan field) {
  ByteReader in(field);
  return ReadUpToTerminator<char16_t>(in);
}

std::string AsciiInField(ByteSpan field) {
  ByteReader in(field);
  return ReadUpToTerminator<char>(in);
}

ByteWriter& ByteWriter::Append(ByteSpan bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

ByteWriter& ByteWriter::Fill(size_t count, uint8_t value) {
  bytes_.insert(bytes_.end(), count, value);
  return *this;
}

}  // namespace ovi
