#include "boot/boot_option.h"

#include "base/bytes.h"
#include "platform/uefi/device_path_nodes.h"

namespace ovi {

std::optional<efi::BbsDeviceType> BootOption::BbsType() const {
  const std::optional<PathNode> node = path.Leading(efi::path::kBbs);
  return node ? ReadAt<efi::BbsDeviceType>(node->data, offsetof(efi::BbsNode, device_type)) : std::nullopt;
}

std::optional<BootOption> ParseBootOption(uint16_t number, ByteSpan variable) {
  std::optional<LoadOption> stored = ParseLoadOption(variable);
  if (!stored) return std::nullopt;
  BootOption option{std::move(*stored)};
  option.number = number;
  return option;
}

}  // namespace ovi
