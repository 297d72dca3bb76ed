#include "gui/framework/file_stream.h"

#include <algorithm>

#include "base/text.h"
#include "gui/framework/built_in_font.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/loaded_image.h"

namespace ovi {
namespace {

constexpr std::u16string_view kScheme = u"file://";
constexpr std::u16string_view kRoot = u":\\";
constexpr size_t kMaxPathLength = 506;

std::optional<size_t> BootVolumeNumber(const std::vector<efi::Handle>& volumes) {
  const auto* image = ImageHandle() ? HandleProtocol<efi::LoadedImageProtocol>(ImageHandle()) : nullptr;
  const auto found = image ? std::find(volumes.begin(), volumes.end(), image->device) : volumes.end();
  if (found == volumes.end()) return std::nullopt;
  return found - volumes.begin();
}

std::unique_ptr<DeviceFile> SearchVolumes(std::u16string_view path, File::Mode mode) {
  const auto open_on = [&](size_t number) {
    return FileOpenByName(FileSystemRoot(number) + std::u16string(path), mode);
  };
  const std::vector<efi::Handle> volumes = LocateHandles<efi::SimpleFileSystemProtocol>();
  const std::optional<size_t> boot_volume = BootVolumeNumber(volumes);
  std::unique_ptr<DeviceFile> file = boot_volume ? open_on(*boot_volume) : nullptr;

  const size_t root = path.find(kRoot);
  const bool has_root = root != path.npos && root + kRoot.size() < path.size();
  const std::optional<size_t> named_volume = has_root ? FileSystemNumber(path.substr(0, root)) : std::nullopt;
  if (!file && named_volume) {
    path.remove_prefix(root + kRoot.size());
    file = open_on(*named_volume);
  }
  for (size_t number = 0; !file && number < volumes.size(); ++number) {
    if (number != boot_volume) file = open_on(number);
  }
  return file;
}

}  // namespace

std::optional<FileStream> FileOpen(std::string_view name, File::Mode mode) {
  if (name == kBuiltInFontName) return FileStream(FileOpenMemory(BuiltInFont()));
  const std::u16string text = ToUtf16(name);
  if (!EqualsIgnoringCase(text.substr(0, kScheme.size()), kScheme)) return std::nullopt;
  if (text.size() - kScheme.size() > kMaxPathLength) return std::nullopt;
  std::unique_ptr<DeviceFile> file = SearchVolumes(text.substr(kScheme.size()), mode);
  if (!file) return std::nullopt;
  return FileStream(std::move(file));
}

}  // namespace ovi
