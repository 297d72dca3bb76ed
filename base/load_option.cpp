#include "base/load_option.h"

#include "base/bytes.h"

namespace ovi {

// A load option comes from NVRAM, which any operating system may have written.
std::optional<LoadOption> ParseLoadOption(ByteSpan variable) {
  ByteReader in(variable);
  const auto header = in.Read<efi::LoadOptionHeader>();
  LoadOption option;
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

Bytes EncodeLoadOption(Flags<efi::LoadOptionFlag> attributes, std::u16string_view description, const DevicePath& path,
                       ByteSpan optional_data) {
  const efi::LoadOptionHeader header{attributes.bits(), static_cast<uint16_t>(path.bytes().size())};
  return ByteWriter().Write(header).TerminatedUtf16(description).Append(path.bytes()).Append(optional_data).Finish();
}

}  // namespace ovi
