#include "board/image_source.h"

#include <vector>

#include "base/bytes.h"
#include "board/image_file.h"
#include "platform/board/image_source.h"
#include "platform/protocols.h"
#include "platform/volume_files.h"

namespace ovi::board {
namespace {

struct OpenedFile {
  Guid name;
  PoolBytes contents;
};

std::vector<OpenedFile> opened_files;

// A file that was not opened beforehand is opened by its first use.
Result<ByteSpan> ContentsOf(const Guid& name) {
  for (const OpenedFile& file : opened_files) {
    if (file.name == name) return file.contents.bytes();
  }
  Result<PoolBytes> contents = FvReadFileByGuid(name);
  if (!contents) return contents.status();
  if (ReadAt<uint32_t>(contents->bytes()) != ImageFileHeader::kSignature) return Status::VolumeCorrupted;
  opened_files.push_back({name, std::move(*contents)});
  return opened_files.back().contents.bytes();
}

Status OpenFile(const Guid* file) { return file ? ContentsOf(*file).status() : Status::InvalidParameter; }

Status CloseFile(const Guid* file) {
  if (!file) return Status::InvalidParameter;
  const size_t closed = std::erase_if(opened_files, [file](const OpenedFile& opened) { return opened.name == *file; });
  return closed > 0 ? Status::Success : Status::NotFound;
}

Status GetImage(const Guid* file, uint16_t id, const void** data, size_t* size) {
  if (!file || !data || !size) return Status::InvalidParameter;
  const Result<ByteSpan> contents = ContentsOf(*file);
  if (!contents) return contents.status();
  ByteReader in(*contents);
  for (uint32_t left = in.Read<ImageFileHeader>().count; left > 0 && !in.AtEnd(); --left) {
    const auto entry = in.Read<ImageFileEntry>();
    if (entry.id != id) continue;
    const ByteSpan image = in.Seek(entry.offset).Take(entry.size);
    if (in.Failed()) return Status::VolumeCorrupted;
    *data = image.data();
    *size = image.size();
    return Status::Success;
  }
  return Status::NotFound;
}

// Our files keep every frame as an image of its own.
Status GetFrame(const Guid* file, uint16_t id, size_t frame_count, size_t frame, const void** data, size_t* size) {
  return frame < frame_count ? GetImage(file, id, data, size) : Status::NotFound;
}

efi::ImageSourceProtocol image_source{{}, OpenFile, GetImage, CloseFile, GetFrame};

}  // namespace

Status InstallImageSource() { return InstallProtocol(image_source); }

}  // namespace ovi::board
