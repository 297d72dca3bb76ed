#include "update/pending_capsule.h"

#include "base/bytes.h"
#include "platform/board/flash_update.h"
#include "platform/hob_list.h"

namespace ovi {
namespace {

std::optional<ByteSpan> FirmwareCapsuleIn(ByteSpan memory, const Guid& wrapper) {
  if (const auto outer = ReadAt<efi::CapsuleHeader>(memory); outer && outer->guid == wrapper) {
    memory = Slice(memory, outer->header_size);
  }
  const auto header = ReadAt<efi::CapsuleHeader>(memory);
  if (!header || header->guid != efi::kFirmwareCapsuleGuid) return std::nullopt;
  if (header->image_size < sizeof(efi::FirmwareCapsuleHeader) || header->image_size > memory.size())
    return std::nullopt;
  return memory.first(header->image_size);
}

}  // namespace

std::optional<ByteSpan> FindFwUpdateCapsule() {
  const Guid wrapper = ReadVariableAs<Guid>(efi::kUpdateWrapperVariable).value_or(efi::kUpdateWrapperGuid);
  for (const ByteSpan bytes : HobList()) {
    if (ReadAt<efi::HobHeader>(bytes)->type != efi::HobType::Capsule) continue;
    const auto hob = ReadAt<efi::CapsuleHob>(bytes);
    if (!hob) break;
    if (hob->base == 0) continue;
    const ByteSpan memory(reinterpret_cast<const uint8_t*>(hob->base), hob->length);
    if (const std::optional<ByteSpan> capsule = FirmwareCapsuleIn(memory, wrapper)) return capsule;
  }
  return std::nullopt;
}

}  // namespace ovi
