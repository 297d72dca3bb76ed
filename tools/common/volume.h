// Describes and packs firmware volumes.
#pragma once

#include <string>
#include <vector>

#include "platform/memory.h"
#include "platform/uefi/firmware_volume.h"

namespace ovi::tools {

struct VolumeSection {
  efi::SectionType type;
  Bytes data;
};

struct VolumeFile {
  Guid name;
  efi::FileType type;
  std::vector<VolumeSection> sections;
};

enum class Programs { Include, LeaveOut };

// Reads a list such as resources/setup_volume.txt and the files it names below `build_root`; quits on any fault.
std::vector<VolumeFile> ReadVolumeList(const std::string& path, const std::string& build_root,
                                       Programs programs = Programs::Include);

Bytes PackSections(const std::vector<VolumeSection>& sections);
Bytes PackVolume(const std::vector<VolumeFile>& files);

}  // namespace ovi::tools
