#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

struct AcpiTableHeader {
  char signature[4];
  uint32_t length;
  uint8_t revision;
  uint8_t checksum;  // makes the bytes of the whole table sum to 0
  char oem_id[6];
  char oem_table_id[8];
  uint32_t oem_revision;
  char creator_id[4];
  uint32_t creator_revision;
};
static_assert(sizeof(AcpiTableHeader) == 36);

// The BGRT.
struct BootGraphicsTable {
  static constexpr uint8_t kDisplayed = 0x01;

  AcpiTableHeader header;
  uint16_t version;
  uint8_t status;
  uint8_t image_type;  // 0 for a BMP file
  PhysicalAddress image;
  uint32_t x;
  uint32_t y;
};
static_assert(offsetof(BootGraphicsTable, image) == 40 && sizeof(BootGraphicsTable) == 56);

struct AcpiTableProtocol {
  static constexpr Guid kGuid = MakeGuid("FFE06BDD-6107-46A6-7BB2-5A9C7EC5275C");

  // The firmware keeps a copy of the table.
  Status (*InstallAcpiTable)(AcpiTableProtocol* self, const void* table, size_t size, size_t* key);
  Status (*UninstallAcpiTable)(AcpiTableProtocol* self, size_t key);
};

}  // namespace ovi::efi
