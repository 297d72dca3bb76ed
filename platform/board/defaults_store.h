// The variables in which the firmware keeps its factory settings.
#pragma once

#include <cstdint>

#include "platform/variables.h"

namespace ovi::efi {

// Each of the two holds a whole variable store: records from the start, and a table of GUIDs down from the end.
inline constexpr Guid kDefaultsStoreGuid = MakeGuid("4599D26F-1A11-49B8-B91F-858745CFF824");
inline constexpr VariableName kStdDefaults{u"StdDefaults", kDefaultsStoreGuid};
inline constexpr VariableName kMfgDefaults{u"MfgDefaults", kDefaultsStoreGuid};

inline constexpr VariableName kDefaultBootOrder{u"DefaultBootOrder", MakeGuid("45CF35F6-0D6E-4D04-856A-0370A5B16F53")};
inline constexpr VariableName kDefaultDriverOrder{u"DefaultDriverOrder",
                                                  MakeGuid("DE788BED-B6E2-4290-BDC8-2ABB65D62178")};
inline constexpr VariableName kDefaultLegacyDevOrder{u"DefaultLegacyDevOrder",
                                                     MakeGuid("3C4EAD08-45AE-4315-8D15-A60EAA8CAF69")};

// Starts a record of a store. Unless the record is an update, a GUID or an index into the GUID table and a terminated
// name follow; then the data, and last the extended header, which ends with its own u16 size.
struct __attribute__((packed)) NvarHeader {
  static constexpr uint32_t kSignature = 0x5241564E;  // "NVAR"
  static constexpr uint16_t kErasedSize = 0xFFFF;
  static constexpr uint32_t kNoUpdate = 0xFFFFFF;

  static constexpr uint8_t kAsciiName = 0x02;
  static constexpr uint8_t kInlineGuid = 0x04;
  static constexpr uint8_t kDataOnly = 0x08;
  static constexpr uint8_t kExtendedHeader = 0x10;
  static constexpr uint8_t kInUse = 0x80;
  static constexpr uint8_t kErased = 0xFF;
  // In the first byte of the extended header.
  static constexpr uint8_t kHasChecksum = 0x01;

  uint32_t signature;
  uint16_t size;
  uint32_t next : 24;  // From this record to the one that updates it.
  uint32_t flags : 8;
};
static_assert(sizeof(NvarHeader) == 10);

}  // namespace ovi::efi
