/*
 * Plays the firmware volume that the driver is loaded from, with its files read from the build
 * tree into a vector that tests may change. InstallVolume completes the applications, then
 * publishes the volume on one handle and the driver's loaded image, with its strings, on another.
 * The protocol's functions search the vector at each call, so later changes to it show at once.
 */
#include <algorithm>

#include "base/bytes.h"
#include "base/device_path.h"
#include "base/format.h"
#include "platform/protocols.h"
#include "platform/uefi/hii.h"
#include "platform/uefi/loaded_image.h"
#include "tests/bed/display.h"
#include "tests/bed/images.h"
#include "tests/bed/internal.h"
#include "tools/common/host_files.h"

namespace ovi::bed {
namespace {

using Protocol = efi::FirmwareVolumeProtocol;

// The installed protocols point into this object, so it must stay in place as long as they are in
// use.
struct Volume {
  std::vector<tools::VolumeFile> files =
      tools::ReadVolumeList(SourcePath("resources/setup_volume.txt"), SourcePath("build"), tools::Programs::LeaveOut);
  Bytes strings = tools::ReadHostFileOrQuit(SourcePath("build/resources/strings.hii"));
  DevicePath path = DevicePath().With(efi::path::kFirmwareVolume, BytesOf(efi::kFileSystem2Guid));
  DevicePath driver_path;
  efi::LoadedImageProtocol driver;
};

// The pointer holds only until a file is added or removed.
const tools::VolumeFile* FindFile(const Guid& name) {
  const auto found = std::find_if(VolumeFiles().begin(), VolumeFiles().end(),
                                  [&](const tools::VolumeFile& file) { return file.name == name; });
  return found == VolumeFiles().end() ? nullptr : &*found;
}

// Serves three kinds of caller. A buffer of their own is filled if it is large enough; with 40
// bytes for 100, nothing is copied, the size becomes 100 and a warning is returned. A null *buffer
// receives a new pool block, which the caller must free. A null `buffer` asks for the size alone.
Status HandOver(ByteSpan data, void** buffer, size_t* size) {
  if (buffer && *buffer) return Failed(CopyOut(data, size, *buffer)) ? Status::WarnBufferTooSmall : Status::Success;
  if (buffer) *buffer = PoolCopy(data);
  *size = data.size();
  return Status::Success;
}

Status ReadFile(Protocol*, const Guid* name, void** buffer, size_t* size, efi::FileType* type, uint32_t* attributes,
                uint32_t* authentication) {
  const tools::VolumeFile* file = FindFile(*name);
  if (!file) return Status::NotFound;
  *type = file->type;
  *attributes = *authentication = 0;
  return HandOver(tools::PackSections(file->sections), buffer, size);
}

Status ReadSection(Protocol*, const Guid* name, efi::SectionType type, size_t instance, void** buffer, size_t* size,
                   uint32_t* authentication) {
  const tools::VolumeFile* file = FindFile(*name);
  if (!file) return Status::NotFound;
  *authentication = 0;
  for (const tools::VolumeSection& section : file->sections) {
    // The count goes down only at sections of the right type, so instance 1 skips the first match
    // and takes the second.
    if (section.type == type && instance-- == 0) return HandOver(section.data, buffer, size);
  }
  return Status::NotFound;
}

// The key is the number of files passed so far.
Status GetNextFile(Protocol*, void* key, efi::FileType* type, Guid* name, uint32_t* attributes, size_t* size) {
  // The caller must zero the key before the first call. Files passed over for their type count
  // too, so the search resumes behind them.
  for (auto& passed = *static_cast<size_t*>(key); passed < VolumeFiles().size();) {
    const tools::VolumeFile& file = VolumeFiles()[passed++];
    // The type is overwritten with that of the file found, so a caller that wants all types must
    // set it again before each call.
    if (*type != efi::FileType::All && *type != file.type) continue;
    *type = file.type;
    *name = file.name;
    *attributes = 0;
    *size = tools::PackSections(file.sections).size();
    return Status::Success;
  }
  return Status::NotFound;
}

Protocol protocol = {
    .ReadFile = ReadFile, .ReadSection = ReadSection, .GetNextFile = GetNextFile, .key_size = sizeof(size_t)};

}  // namespace

std::vector<tools::VolumeFile>& VolumeFiles() { return Lasting<Volume>().files; }
// Relies on the driver standing first in the list; SetVolumeFile appends, so files it adds do not
// displace it.
tools::VolumeFile& DriverFile() { return VolumeFiles().front(); }

void SetVolumeFile(const Guid& name, Bytes data, efi::SectionType type) {
  // Keeps names unique, since FindFile would otherwise go on returning the old file.
  RemoveVolumeFile(name);
  VolumeFiles().push_back({name, efi::FileType::Freeform, {{type, std::move(data)}}});
}

void RemoveVolumeFile(const Guid& name) {
  std::erase_if(VolumeFiles(), [&](const tools::VolumeFile& file) { return file.name == name; });
}

efi::Handle InstallVolume() {
  Volume& volume = Lasting<Volume>();
  for (tools::VolumeFile& file : volume.files) {
    if (file.type != efi::FileType::Application) continue;
    // The list was read with the programs left out, so each application gets its executable here,
    // made from its GUID.
    file.sections.push_back({efi::SectionType::Pe32, Program(Format("%g", file.name))});
  }
  efi::Handle device = nullptr;
  (void)InstallProtocol(device, protocol);
  (void)InstallProtocol(device, *volume.path.get());

  // Stored in the Volume because the loaded image keeps a bare pointer into it.
  volume.driver_path = DevicePath().With(efi::path::kFirmwareFile, BytesOf(DriverFile().name));
  volume.driver = {.system_table = &SystemTable(), .device = device, .file_path = volume.driver_path.get()};
  efi::Handle image = nullptr;
  (void)InstallProtocol(image, volume.driver);
  (void)InstallProtocol(image, efi::HiiPackageListHeader::kGuid, volume.strings.data());
  return image;
}

}  // namespace ovi::bed
