// A Boot#### or Driver#### variable, as the driver reads it and the board's boot manager writes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/device_path.h"
#include "base/flags.h"
#include "platform/uefi/load_option.h"

namespace ovi {

struct LoadOption {
  Flags<efi::LoadOptionFlag> attributes;
  std::u16string description;
  DevicePath path;
  Bytes further_paths;  // The rest of the path list.
  Bytes optional_data;
};

// Nothing when the variable's contents are malformed.
std::optional<LoadOption> ParseLoadOption(ByteSpan variable);

Bytes EncodeLoadOption(Flags<efi::LoadOptionFlag> attributes, std::u16string_view description, const DevicePath& path,
                       ByteSpan optional_data = {});

}  // namespace ovi
