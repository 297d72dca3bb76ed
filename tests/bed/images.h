// Programs that the bed's loader can start, and the driver's firmware volume.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/memory.h"
#include "platform/uefi/types.h"
#include "tools/common/volume.h"

namespace ovi::bed {

using ProgramBody = std::function<Status(efi::Handle image)>;

// The contents of a file that, once loaded and started, is recorded under `name` and runs `body`.
Bytes Program(const std::string& name, ProgramBody body = {});
// A program that never returns: the machine halts in it.
Bytes OperatingSystem(const std::string& name);

struct Launch {
  std::string name;
  Bytes load_options;
};
const std::vector<Launch>& Launches();
std::vector<std::string> LaunchedNames();

// As resources/setup_volume.txt lists them, for a test to change. An application there is a Program named by its GUID.
std::vector<tools::VolumeFile>& VolumeFiles();
tools::VolumeFile& DriverFile();
// Adds the file or replaces it.
void SetVolumeFile(const Guid& name, Bytes data, efi::SectionType type = efi::SectionType::Raw);
void RemoveVolumeFile(const Guid& name);

}  // namespace ovi::bed
