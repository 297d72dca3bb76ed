#include "update/image_search.h"

#include "base/bytes.h"
#include "base/scoped.h"
#include "platform/protocols.h"
#include "platform/uefi/sections.h"
#include "update/decompress.h"

namespace ovi {

struct ImageSearch::VolumeFile {
  efi::FileType type;
  ByteSpan contents;
};

struct ImageSearch::Section {
  efi::SectionType type;
  ByteSpan whole;
  ByteSpan data;  // what follows the header
};

namespace {

constexpr size_t kVolumeSearchStep = 4096;
constexpr uint8_t kErasedState = 0xFF;
constexpr uint32_t kErasedWord = 0xFFFFFFFF;

// What follows the header that `in` has just read, in an object of that size; nothing when the size is impossible.
std::optional<ByteSpan> BodyOf(ByteReader& in, uint64_t size) {
  if (size < in.position()) return std::nullopt;
  const ByteSpan body = in.Take(size - in.position());
  return in.Failed() ? std::nullopt : std::optional(body);
}

// Objects are aligned, but the last one need not be padded.
ByteSpan After(ByteSpan bytes, size_t size, size_t alignment) { return Slice(bytes, AlignUp(size, alignment)); }

Result<ByteSpan> FilesOf(ByteSpan volume) {
  const efi::VolumeHeader header = *ReadAt<efi::VolumeHeader>(volume);
  if (header.header_length != efi::kPlainVolumeHeaderSize) return Status::NotFound;
  size_t headers_end = header.header_length;
  if (header.extended_header_offset != 0) {
    const auto extended = ReadAt<efi::VolumeExtendedHeader>(volume, header.extended_header_offset);
    if (!extended || extended->size < sizeof(*extended)) return Status::VolumeCorrupted;
    headers_end = size_t{header.extended_header_offset} + extended->size;
  }
  if (headers_end < header.header_length || headers_end > volume.size()) return Status::VolumeCorrupted;
  return After(volume, headers_end, efi::FileHeader::kAlignment);
}

// A search goes on after "not here", and after nothing else.
template <typename T>
bool EndsSearch(const Result<T>& result) {
  return result.status() != Status::NotFound;
}

}  // namespace

Result<ByteSpan> ImageSearch::FvFindSection(ByteSpan image, const Guid& file, efi::SectionType type) {
  const Result<VolumeFile> found = FvFindVolume(image, file);
  if (!found) return found.status();
  if (found->type == efi::FileType::Raw || found->type == efi::FileType::Pad) return Status::NotFound;
  return FindInStream(found->contents, type);
}

Result<ImageSearch::VolumeFile> ImageSearch::FvFindVolume(ByteSpan image, const Guid& name) {
  const ScopedValue deeper(nesting_, nesting_ + 1);
  if (nesting_ > kMaxNesting) return Status::VolumeCorrupted;

  while (const std::optional<efi::VolumeHeader> header = ReadAt<efi::VolumeHeader>(image)) {
    if (header->signature != efi::VolumeHeader::kSignature) {
      image = Slice(image, kVolumeSearchStep);
      continue;
    }
    if (header->length < sizeof(*header) || header->length > image.size()) return Status::VolumeCorrupted;
    if (Result<VolumeFile> file = FindFile(image.first(header->length), name); EndsSearch(file)) return file;
    image = image.subspan(header->length);
  }
  return Status::NotFound;
}

Result<ImageSearch::VolumeFile> ImageSearch::FindFile(ByteSpan volume, const Guid& name) {
  const Result<ByteSpan> files = FilesOf(volume);
  if (!files) return files.status();

  for (ByteSpan rest = *files; rest.size() >= sizeof(efi::FileHeader);) {
    ByteReader in(rest);
    const auto header = in.Read<efi::FileHeader>();
    if (header.state == kErasedState) break;
    const uint64_t size = header.attributes & efi::FileHeader::kLargeFile ? in.U64() : header.size.value();
    const std::optional<ByteSpan> contents = BodyOf(in, size);
    if (!contents) return Status::VolumeCorrupted;
    if (header.name == name) return VolumeFile{header.type, *contents};

    if (header.type == efi::FileType::VolumeImage) {
      const Result<ByteSpan> inner = FindInStream(*contents, efi::SectionType::VolumeImage);
      Result<VolumeFile> file = inner ? FvFindVolume(*inner, name) : inner.status();
      if (EndsSearch(file)) return file;
    }
    rest = After(rest, size, efi::FileHeader::kAlignment);
  }
  return Status::NotFound;
}

Result<ByteSpan> ImageSearch::FindInStream(ByteSpan stream, efi::SectionType type) {
  const ScopedValue deeper(nesting_, nesting_ + 1);
  if (nesting_ > kMaxNesting) return Status::VolumeCorrupted;

  while (ReadAt<uint32_t>(stream).value_or(kErasedWord) != kErasedWord) {
    ByteReader in(stream);
    const auto header = in.Read<efi::SectionHeader>();
    const uint32_t size = header.size.value() == efi::Size24::kMax ? in.U32() : header.size.value();
    const std::optional<ByteSpan> data = BodyOf(in, size);
    if (!data) return Status::VolumeCorrupted;
    if (header.type == type) return *data;

    const Result<ByteSpan> inner = Unpack({header.type, stream.first(size), *data});
    Result<ByteSpan> found = inner ? FindInStream(*inner, type) : inner.status();
    if (EndsSearch(found)) return found;
    stream = After(stream, size, efi::SectionHeader::kAlignment);
  }
  return Status::NotFound;
}

Result<ByteSpan> ImageSearch::Unpack(const Section& section) {
  if (section.type == efi::SectionType::Compression) return FvDecompressSection(section);
  if (section.type == efi::SectionType::GuidDefined) return Extract(section);
  return Status::NotFound;
}

Result<ByteSpan> ImageSearch::FvDecompressSection(const Section& section) {
  ByteReader in(section.data);
  const efi::CompressionType type = in.Read<efi::CompressionHeader>().type;
  if (in.Failed()) return Status::VolumeCorrupted;
  if (type == efi::CompressionType::None) return in.Rest();

  const auto decompress = type == efi::CompressionType::Standard ? DecompressStandard : DecompressLzma;
  Result<Buffer> output = decompress(in.Rest(), unpacked_room_);
  if (!output) return output.status();
  const ByteSpan stream = *output;
  unpacked_room_ -= stream.size();
  unpacked_.emplace_back(std::move(*output));
  return stream;
}

Result<ByteSpan> ImageSearch::Extract(const Section& section) {
  const auto header = ReadAt<efi::GuidDefinedHeader>(section.data);
  if (!header || header->data_offset > section.whole.size()) return Status::VolumeCorrupted;
  auto* extractor = static_cast<efi::SectionExtractionProtocol*>(LocateProtocol(header->definition));
  if (!extractor) return Status::NotFound;

  void* block = nullptr;
  PoolBytes output;
  uint32_t authentication = 0;
  const Status status =
      extractor->ExtractSection(extractor, section.whole.data(), &block, &output.size, &authentication);
  if (Failed(status)) return status;
  output.block.reset(static_cast<uint8_t*>(block));
  if (authentication & efi::SectionExtractionProtocol::kAuthenticationFailed) return Status::SecurityViolation;
  if (output.size > unpacked_room_) return Status::BadBufferSize;

  const ByteSpan stream = output.bytes();
  unpacked_room_ -= stream.size();
  unpacked_.emplace_back(std::move(output));
  return stream;
}

}  // namespace ovi
