// The memory and string functions that the compiler and the libraries call. They move whole words: the string
// instructions are fast on silicon, but an emulator runs them a byte at a time.
#include <cstddef>
#include <cstdint>

namespace {

using Word = uint64_t __attribute__((may_alias, aligned(1)));
constexpr size_t kChunk = 4 * sizeof(Word);

// Reads all before it writes, so that it serves overlapping moves in both directions.
inline void MoveChunk(uint8_t* to, const uint8_t* from) {
  const auto* source = reinterpret_cast<const Word*>(from);
  const uint64_t a = source[0], b = source[1], c = source[2], d = source[3];
  auto* destination = reinterpret_cast<Word*>(to);
  destination[0] = a, destination[1] = b, destination[2] = c, destination[3] = d;
}

}  // namespace

extern "C" {

void* memmove(void* destination, const void* source, size_t size) {
  auto* to = static_cast<uint8_t*>(destination);
  const auto* from = static_cast<const uint8_t*>(source);
  if (to <= from || to >= from + size) {
    for (; size >= kChunk; size -= kChunk, to += kChunk, from += kChunk) MoveChunk(to, from);
    while (size--) *to++ = *from++;
  } else {
    for (; size >= kChunk; size -= kChunk) MoveChunk(to + size - kChunk, from + size - kChunk);
    while (size--) to[size] = from[size];
  }
  return destination;
}

void* memcpy(void* destination, const void* source, size_t size) { return memmove(destination, source, size); }

void* memset(void* destination, int value, size_t size) {
  auto* to = static_cast<uint8_t*>(destination);
  const uint64_t pattern = UINT64_MAX / UINT8_MAX * static_cast<uint8_t>(value);
  for (; size >= kChunk; size -= kChunk, to += kChunk) {
    auto* words = reinterpret_cast<Word*>(to);
    words[0] = words[1] = words[2] = words[3] = pattern;
  }
  while (size--) *to++ = static_cast<uint8_t>(value);
  return destination;
}

int memcmp(const void* first, const void* second, size_t size) {
  const auto* a = static_cast<const uint8_t*>(first);
  const auto* b = static_cast<const uint8_t*>(second);
  for (size_t i = 0; i < size; ++i) {
    if (a[i] != b[i]) return a[i] - b[i];
  }
  return 0;
}

void* memchr(const void* block, int value, size_t size) {
  for (const auto* at = static_cast<const uint8_t*>(block); size--; ++at) {
    if (*at == static_cast<uint8_t>(value)) return const_cast<uint8_t*>(at);
  }
  return nullptr;
}

size_t strlen(const char* text) {
  size_t length = 0;
  while (text[length]) ++length;
  return length;
}

}  // extern "C"
