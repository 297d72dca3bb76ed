// Starting an operating system. Every function returns only when the start fails or what was started comes back.
#pragma once

#include <span>
#include <string_view>

#include "base/device_path.h"

namespace ovi {

// `run` is what remains of the boot pass, from this option on; its legacy groups are ranked in that order.
Status BootOptionBoot(uint16_t number, std::span<const uint16_t> run = {});

// `position` counts in list order. OutOfResources when there is no such entry.
Status BootMenuBootEntry(uint16_t position);

// Both try every volume in turn, and give Unsupported when the file started from none.
Status BootFvFile(const Guid& file);
Status BootFromFileSystems(std::u16string_view file);

enum class ReportErrors : bool { No, Yes };

Status LaunchBootImage(const DevicePath& path, ByteSpan optional_data, ReportErrors report);

}  // namespace ovi
