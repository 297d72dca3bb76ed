#include "boot/boot_option.h"

#include "base/bytes.h"
#include "platform/uefi/device_path_nodes.h"

namespace ovi {

std::optional<efi::BbsDeviceType> BootOption::BbsType() const {
  const std::optional<PathNode> node = path.Leading(efi::path::kBbs);
  return node ? ReadAt<efi::BbsDeviceType>(node->data, offsetof(efi::BbsNode, device_type)) : std::nullopt;
}

// A load option comes from NVRAM, which any operating system may have written.
std::optional<BootOption> ParseBootOption(uint16_t number, ByteSpan variable) {
  ByteReader in(variable);
  const auto header = in.Read<efi::LoadOptionHeader>();
  BootOption option;
  option.number = number;
  option.attributes = Flags<efi::LoadOptionFlag>::FromBits(header.attributes);
  option.description = in.TerminatedUtf16();
  const ByteSpan path_list = in.Take(header.path_list_size);
  option.optional_data = ToVector(in.Rest());

  std::optional<DevicePath> path = DevicePath::Parse(path_list);
  if (in.Failed() || !path) return std::nullopt;
  option.further_paths = ToVector(path_list.subspan(path->bytes().size()));
  option.path = std::move(*path);
  return option;
}

}  // namespace ovi
