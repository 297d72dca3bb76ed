// The sections of a firmware file that hold other sections, and the protocols that open them.
#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

// Any other value also means LZMA.
enum class CompressionType : uint8_t { None = 0, Standard = 1, Lzma = 2 };

// Both follow the section's header.
struct __attribute__((packed)) CompressionHeader {
  uint32_t unpacked_size;
  CompressionType type;
};
static_assert(sizeof(CompressionHeader) == 5);

struct GuidDefinedHeader {
  Guid definition;
  uint16_t data_offset;  // from the start of the section
  uint16_t attributes;
};
static_assert(sizeof(GuidDefinedHeader) == 20);

// The start of data in the .lzma format.
struct __attribute__((packed)) LzmaHeader {
  uint8_t properties;
  uint32_t dictionary_size;
  uint64_t unpacked_size;
};
static_assert(sizeof(LzmaHeader) == 13);

struct DecompressProtocol {
  static constexpr Guid kGuid = MakeGuid("D8117CFE-94A6-11D4-9A3A-0090273FC14D");

  Status (*GetInfo)(DecompressProtocol* self, const void* source, uint32_t source_size, uint32_t* destination_size,
                    uint32_t* scratch_size);
  Status (*Decompress)(DecompressProtocol* self, const void* source, uint32_t source_size, void* destination,
                       uint32_t destination_size, void* scratch, uint32_t scratch_size);
};

// Installed under the GUID of the sections that it opens. The output comes from the pool.
struct SectionExtractionProtocol {
  static constexpr uint32_t kAuthenticationFailed = 0x08;

  Status (*ExtractSection)(SectionExtractionProtocol* self, const void* section, void** output, size_t* size,
                           uint32_t* authentication);
};

}  // namespace ovi::efi
