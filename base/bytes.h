// The one way to take apart bytes that came from outside, and to put such bytes together.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "platform/guid.h"
#include "platform/memory.h"

namespace ovi {

constexpr size_t AlignUp(size_t value, size_t alignment) { return (value + alignment - 1) / alignment * alignment; }

// A cursor that cannot leave its buffer. A read that does not fit gives zeros or nothing, and so does every later
// one; a parser reads on and asks Failed() once. Numbers are little-endian unless the name says otherwise.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

  template <typename T>
  T Read() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    const ByteSpan source = Take(sizeof(T));
    if (!source.empty()) std::memcpy(static_cast<void*>(&value), source.data(), sizeof(T));
    return value;
  }
  uint8_t U8() { return Read<uint8_t>(); }
  uint16_t U16() { return Read<uint16_t>(); }
  uint32_t U32() { return Read<uint32_t>(); }
  uint64_t U64() { return Read<uint64_t>(); }
  uint16_t U16BigEndian() { return __builtin_bswap16(U16()); }
  uint32_t U32BigEndian() { return __builtin_bswap32(U32()); }

  ByteSpan Take(size_t count) {
    if (failed_ || count > remaining()) {
      Fail();
      return {};
    }
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }
  ByteSpan Rest() { return Take(remaining()); }
  ByteReader& Skip(size_t count) {
    Take(count);
    return *this;
  }
  ByteReader& Seek(size_t position);

  // Both consume the terminator, and fail without one.
  std::u16string TerminatedUtf16();
  std::string TerminatedAscii();
  // Steps over a text without copying it.
  ByteReader& SkipTerminatedUtf16();

  size_t position() const { return position_; }
  size_t remaining() const { return bytes_.size() - position_; }
  // Also true after a failure, so that loops end.
  bool AtEnd() const { return remaining() == 0; }
  bool Failed() const { return failed_; }
  void Fail() {
    failed_ = true;
    position_ = bytes_.size();
  }

 private:
  ByteSpan bytes_;
  size_t position_ = 0;
  bool failed_ = false;
};

// The value at `offset`, when it lies inside.
template <typename T>
std::optional<T> ReadAt(ByteSpan bytes, size_t offset = 0) {
  ByteReader in(bytes);
  const T value = in.Seek(offset).Read<T>();
  return in.Failed() ? std::nullopt : std::optional(value);
}

// Stores the value at `offset`; false, with nothing written, when it does not lie inside.
template <typename T>
bool WriteAt(MutableByteSpan bytes, size_t offset, const T& value) {
  if (offset > bytes.size() || sizeof(T) > bytes.size() - offset) return false;
  std::memcpy(bytes.data() + offset, BytesOf(value).data(), sizeof(T));
  return true;
}

// The whole elements that the bytes hold.
template <typename T>
std::vector<T> ElementsOf(ByteSpan bytes) {
  std::vector<T> elements(bytes.size() / sizeof(T));
  if (!elements.empty()) std::memcpy(elements.data(), bytes.data(), elements.size() * sizeof(T));
  return elements;
}

// The part of [offset, offset + count) that lies inside.
ByteSpan Slice(ByteSpan bytes, size_t offset, size_t count = SIZE_MAX);

bool SameBytes(ByteSpan first, ByteSpan second);

// Copies what fits and fills the rest of `destination` with zeros.
void CopyZeroExtended(MutableByteSpan destination, ByteSpan source);

// A little-endian number of any width, cut or zero-extended.
uint64_t LoadUnsigned(ByteSpan bytes);
void StoreUnsigned(MutableByteSpan bytes, uint64_t value);

// The text in a field, up to its terminator or else the field's end.
std::u16string Utf16InField(ByteSpan field);
std::string AsciiInField(ByteSpan field);

class ByteWriter {
 public:
  template <typename T>
  ByteWriter& Write(const T& value) {
    return Append(BytesOf(value));
  }
  ByteWriter& U8(uint8_t value) { return Write(value); }
  ByteWriter& U16(uint16_t value) { return Write(value); }
  ByteWriter& U32(uint32_t value) { return Write(value); }
  ByteWriter& U64(uint64_t value) { return Write(value); }
  ByteWriter& U16BigEndian(uint16_t value) { return U16(__builtin_bswap16(value)); }
  ByteWriter& U32BigEndian(uint32_t value) { return U32(__builtin_bswap32(value)); }
  ByteWriter& Append(ByteSpan bytes);
  ByteWriter& TerminatedUtf16(std::u16string_view text) { return Append(BytesOfElements(text)).U16(0); }
  ByteWriter& TerminatedAscii(std::string_view text) { return Append(BytesOfElements(text)).U8(0); }
  ByteWriter& Fill(size_t count, uint8_t value = 0);
  ByteWriter& AlignTo(size_t alignment, uint8_t value = 0) { return Fill(AlignUp(size(), alignment) - size(), value); }

  // Overwrites what was written earlier, such as a length that was not known yet.
  template <typename T>
  void Patch(size_t offset, const T& value) {
    WriteAt(bytes_, offset, value);
  }

  size_t size() const { return bytes_.size(); }
  ByteSpan bytes() const { return bytes_; }
  // Leaves the writer empty.
  Bytes Finish() { return std::exchange(bytes_, {}); }

 private:
  Bytes bytes_;
};

}  // namespace ovi
