#include "platform/hob_list.h"

#include <cstring>

#include "platform/firmware.h"

namespace ovi {

std::vector<ByteSpan> HobList() {
  std::vector<ByteSpan> list;
  for (auto* next = static_cast<const uint8_t*>(FindGuidTableEntry(efi::kHobListGuid)); next;) {
    efi::HobHeader header;
    std::memcpy(&header, next, sizeof(header));
    if (header.type == efi::HobType::End || header.length < sizeof(header)) break;
    list.emplace_back(next, header.length);
    next += header.length;
  }
  return list;
}

efi::BootMode CurrentBootMode() {
  const auto* handoff = static_cast<const efi::HandoffHob*>(FindGuidTableEntry(efi::kHobListGuid));
  return handoff ? handoff->boot_mode : efi::BootMode::FullConfiguration;
}

}  // namespace ovi
