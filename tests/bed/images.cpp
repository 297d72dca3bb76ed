#include "tests/bed/images.h"

#include <map>

#include "base/bytes.h"
#include "base/device_path.h"
#include "platform/file.h"
#include "platform/protocols.h"
#include "platform/uefi/loaded_image.h"
#include "platform/volume_files.h"
#include "tests/bed/internal.h"
#include "tests/bed/scheduler.h"

namespace ovi::bed {
namespace {

constexpr std::string_view kProgramMark = "MZ bed program: ";

struct Image {
  std::string name;
  DevicePath file_path;
  efi::LoadedImageProtocol loaded;
};

struct Loader {
  std::map<std::string, ProgramBody> programs;
  std::map<efi::Handle, std::unique_ptr<Image>> images;
  std::vector<Launch> launches;
};

Loader& TheLoader() { return Lasting<Loader>(); }

// Also notes in `image` where the file lies.
Result<Bytes> ReadProgram(const DevicePath& path, Image& image) {
  for (const Guid& protocol : {efi::FirmwareVolumeProtocol::kGuid, efi::SimpleFileSystemProtocol::kGuid}) {
    const std::optional<DevicePath::Located> located = path.Locate(protocol);
    if (!located) continue;
    image.loaded.device = located->handle;
    image.file_path = located->rest;
    if (const auto node = image.file_path.Find(efi::path::kFirmwareFile)) {
      const auto section =
          ReadVolumeSection(located->handle, ReadAt<Guid>(node->data).value_or(Guid{}), efi::SectionType::Pe32);
      if (section) return ToVector(section->bytes());
    } else if (const Result<File> root = File::OpenVolume(located->handle)) {
      std::u16string name;
      for (const PathNode& part : image.file_path.Nodes()) name += u"\\" + Utf16InField(part.data);
      Result<File> file = root->Open(name);
      if (!file || file->Describe()->IsDirectory()) break;
      if (const Result<Buffer> data = file->ReadAll(SIZE_MAX)) return ToVector(*data);
    }
  }
  return Status::NotFound;
}

Status LoadImage(efi::Boolean, efi::Handle parent, const efi::DevicePathProtocol* raw_path, const void* source,
                 size_t size, efi::Handle* handle) {
  if (!parent || !handle) return Status::InvalidParameter;
  *handle = nullptr;
  if (const Status fault = Injected(Call::LoadImage); Failed(fault)) return fault;
  auto image = std::make_unique<Image>();
  const Result<Bytes> contents = source
                                     ? ToVector({static_cast<const uint8_t*>(source), size})
                                     : ReadProgram(DevicePath::FromFirmware(raw_path).value_or(DevicePath()), *image);
  if (!contents) return contents.status();
  const std::string text = AsciiInField(*contents);
  if (!text.starts_with(kProgramMark)) return Status::Unsupported;

  image->name = text.substr(kProgramMark.size());
  image->loaded.parent = parent;
  image->loaded.system_table = &SystemTable();
  image->loaded.file_path = image->file_path.get();
  image->loaded.code_type = efi::MemoryType::LoaderCode;
  const Status status = InstallProtocol(*handle, image->loaded);
  if (Succeeded(status)) TheLoader().images[*handle] = std::move(image);
  return status;
}

Status UnloadImage(efi::Handle handle) {
  const auto image = TheLoader().images.extract(handle);
  if (!image) return Status::InvalidParameter;
  return BootServices().UninstallProtocolInterface(handle, &efi::LoadedImageProtocol::kGuid, &image.mapped()->loaded);
}

Status StartImage(efi::Handle handle, size_t*, char16_t**) {
  if (!TheLoader().images.contains(handle)) return Status::InvalidParameter;
  const Image& image = *TheLoader().images[handle];
  const ByteSpan options(static_cast<const uint8_t*>(image.loaded.load_options), image.loaded.load_options_size);
  TheLoader().launches.push_back({image.name, ToVector(options)});
  const ProgramBody body = TheLoader().programs[image.name];
  const Status status = body ? body(handle) : Status::Success;
  // A body that wants to stay resident, as a driver does, says so in its code type.
  if (Failed(status) || image.loaded.code_type == efi::MemoryType::LoaderCode) (void)UnloadImage(handle);
  return status;
}

}  // namespace

Bytes Program(const std::string& name, ProgramBody body) {
  TheLoader().programs[name] = std::move(body);
  return ByteWriter().Append(BytesOfElements(kProgramMark)).TerminatedAscii(name).Finish();
}

Bytes OperatingSystem(const std::string& name) {
  return Program(name, [](efi::Handle) -> Status { StopMachine(std::nullopt); });
}

const std::vector<Launch>& Launches() { return TheLoader().launches; }

std::vector<std::string> LaunchedNames() {
  std::vector<std::string> names;
  for (const Launch& launch : Launches()) names.push_back(launch.name);
  return names;
}

void ProvideImages(efi::BootServices& services) {
  services.LoadImage = LoadImage;
  services.StartImage = StartImage;
  services.UnloadImage = UnloadImage;
}

}  // namespace ovi::bed
