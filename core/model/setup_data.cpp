#include "core/model/setup_data.h"

#include <algorithm>

#include "base/device_path.h"
#include "core/model/setup_data_format.h"
#include "core/model/setup_tables.h"
#include "platform/protocols.h"
#include "platform/uefi/loaded_image.h"
#include "platform/volume_files.h"

namespace ovi {
namespace {

SetupData driver_data;

std::optional<Guid> FirmwareFileOf(const efi::LoadedImageProtocol& image) {
  const std::optional<DevicePath> path = DevicePath::FromFirmware(image.file_path);
  const std::optional<PathNode> node = path ? path->Find(efi::path::kFirmwareFile) : std::nullopt;
  return node ? ReadAt<Guid>(node->data) : std::nullopt;
}

}  // namespace

std::optional<uint32_t> SetupData::FormsPackageLength(size_t formset_index) const {
  if (formset_index == 0 || formset_index > forms_package_lengths.size()) return std::nullopt;
  return forms_package_lengths[formset_index - 1];
}

const ActionRecord* SetupData::FindAction(const Guid& variable_guid) const {
  const auto found = std::find_if(actions.begin(), actions.end(),
                                  [&](const ActionRecord& action) { return action.variable_guid == variable_guid; });
  return found != actions.end() ? &*found : nullptr;
}

Result<Bytes> ReadSetupDataSection(efi::Handle image) {
  const auto* loaded = HandleProtocol<efi::LoadedImageProtocol>(image);
  const std::optional<Guid> file = loaded ? FirmwareFileOf(*loaded) : std::nullopt;
  if (!file) return Status::Unsupported;

  for (size_t instance = 0;; ++instance) {
    const Result<PoolBytes> section =
        ReadVolumeSection(loaded->device, *file, efi::SectionType::FreeformGuid, instance);
    if (!section) return section.status();
    ByteReader in(section->bytes());
    if (in.Read<Guid>() == blob::kSectionGuid) return ToVector(in.Rest());
  }
}

void IndexSetupData(SetupData data) {
  driver_data = std::move(data);
  ResetTables();
}

const SetupData& Blob() { return driver_data; }

}  // namespace ovi
