#include "gui/framework/image_cache.h"

#include <array>

#include "gui/framework/file_stream.h"
#include "gui/kit/image_decoder.h"
#include "platform/protocols.h"
#include "platform/volume_files.h"

namespace ovi {
namespace {

constexpr std::string_view kPlaceholderPath = "file://invalid.png";
constexpr size_t kMaxPathLength = 255;

// The two animated banners: each has a block of ids, of which the frames take the first.
constexpr std::array<uint16_t, 2> kFirstBannerIds = {2385, 2415};
constexpr size_t kIdsPerBanner = 30;
constexpr size_t kBannerFrames = 28;

kit::Bitmap Decode(ByteSpan file) {
  kit::MemoryStream stream(file);
  return kit::DecodeImage(stream);
}

kit::Bitmap LoadFromPath(std::string_view path) {
  std::optional<FileStream> stream = FileOpenForRead(path);
  return stream ? kit::DecodeImage(*stream) : kit::Bitmap();
}

kit::Bitmap LoadFromFirmwareFile(const Guid& file) {
  const Result<PoolBytes> contents = FvReadFileByGuid(file);
  return contents ? Decode(contents->bytes()) : kit::Bitmap();
}

std::optional<size_t> BannerFrame(uint16_t id) {
  for (const size_t first : kFirstBannerIds) {
    if (id >= first && id < first + kIdsPerBanner) return id - first;
  }
  return std::nullopt;
}

kit::Bitmap LoadFromImageProtocol(const Guid& file, uint16_t id) {
  const auto* source = LocateProtocol<efi::ImageSourceProtocol>();
  if (!source) return {};
  const void* data = nullptr;
  size_t size = 0;
  const std::optional<size_t> frame = BannerFrame(id);
  const Status status = frame ? source->GetFrame(&file, id, kBannerFrames, *frame, &data, &size)
                              : source->GetImage(&file, id, &data, &size);
  if (status != Status::Success || !data) return {};
  return Decode({static_cast<const uint8_t*>(data), size});
}

}  // namespace

ImageCache::ImageCache() : placeholder_(LoadFromPath(kPlaceholderPath)) {}

const kit::Bitmap* ImageCache::LoadByPath(std::string_view path) {
  if (path.size() > kMaxPathLength) return OrPlaceholder(nullptr);
  if (const kit::Bitmap* known = by_path_.Find(BytesOfElements(path))) return known;
  return OrPlaceholder(by_path_.Store(BytesOfElements(path), LoadFromPath(path)));
}

const kit::Bitmap* ImageCache::LoadById(const Guid& file, uint32_t id) {
  const auto image = static_cast<uint16_t>(id);
  if (image == 0) {
    if (const kit::Bitmap* known = by_guid_.Find(BytesOf(file))) return known;
    return OrPlaceholder(by_guid_.Store(BytesOf(file), LoadFromFirmwareFile(file)));
  }
  if (const kit::Bitmap* known = by_id_.Find(BytesOf(image))) return known;
  return OrPlaceholder(by_id_.Store(BytesOf(image), LoadFromImageProtocol(file, image)));
}

const kit::Bitmap* ImageCache::LoadFromMemory(ByteSpan pixels, int width, int height, const Guid& key) {
  if (pixels.empty()) return OrPlaceholder(nullptr);
  kit::Bitmap bitmap(width, height);
  const size_t size = bitmap.pixels().size_bytes();
  if (!bitmap.empty() && pixels.size() >= size) std::memcpy(bitmap.Row(0), pixels.data(), size);
  return OrPlaceholder(by_guid_.Store(BytesOf(key), std::move(bitmap)));
}

const kit::Bitmap* ImageCache::OrPlaceholder(const kit::Bitmap* bitmap) const {
  return bitmap || placeholder_.empty() ? bitmap : &placeholder_;
}

ImageCache& GuiGetImageCache() {
  static ImageCache cache;
  return cache;
}

OpenImageFile::OpenImageFile(const Guid& file) : file_(file) {
  // Without the file the images come from the protocol one by one, more slowly.
  if (const auto* source = LocateProtocol<efi::ImageSourceProtocol>()) (void)source->OpenFile(&file_);
}

OpenImageFile::~OpenImageFile() {
  // A file that will not close is the source's to release; ours is forgotten.
  if (const auto* source = LocateProtocol<efi::ImageSourceProtocol>()) (void)source->CloseFile(&file_);
}

}  // namespace ovi
