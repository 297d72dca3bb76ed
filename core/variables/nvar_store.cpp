#include "core/variables/nvar_store.h"

#include <numeric>

#include "base/text.h"
#include "platform/board/defaults_store.h"

namespace ovi {
namespace {

using efi::NvarHeader;

struct NvarRecord {
  NvarHeader header;
  Guid guid{};
  std::u16string name;
  ByteSpan data;

  bool Has(uint8_t flag) const { return (header.flags & flag) != 0; }
};

// The bytes that the record at `offset` claims, whatever else is wrong with it; empty when there is no way past it.
ByteSpan RecordBytes(ByteSpan store, size_t offset) {
  const std::optional<NvarHeader> header = ReadAt<NvarHeader>(store, offset);
  const bool sane = header && header->size != NvarHeader::kErasedSize && header->size > sizeof(NvarHeader) &&
                    header->size <= store.size() - offset;
  return sane ? store.subspan(offset, header->size) : ByteSpan();
}

bool ChecksumHolds(const NvarHeader& header, ByteSpan body) {
  const unsigned start = header.flags + (header.size & 0xFFu) + (header.size >> 8);
  return static_cast<uint8_t>(std::accumulate(body.begin(), body.end(), start)) == 0;
}

// What follows the header, less the extended header; nothing when that does not fit or its checksum is wrong.
std::optional<ByteSpan> Payload(const NvarRecord& record, ByteSpan body) {
  if (!record.Has(NvarHeader::kExtendedHeader)) return body;
  constexpr size_t kSmallestExtension = sizeof(uint8_t) + sizeof(uint16_t);
  if (body.size() < kSmallestExtension) return std::nullopt;
  const size_t extension = LoadUnsigned(body.last(sizeof(uint16_t)));
  if (extension < kSmallestExtension || extension > body.size()) return std::nullopt;

  const bool checked = record.Has(NvarHeader::kInUse) && (body.last(extension)[0] & NvarHeader::kHasChecksum);
  if (checked && !ChecksumHolds(record.header, body)) return std::nullopt;
  return body.first(body.size() - extension);
}

std::optional<Guid> TableGuid(ByteSpan store, size_t index) {
  const size_t from_end = (index + 1) * sizeof(Guid);
  return from_end <= store.size() ? ReadAt<Guid>(store, store.size() - from_end) : std::nullopt;
}

std::optional<NvarRecord> ValidRecordAt(ByteSpan store, size_t offset) {
  const ByteSpan bytes = RecordBytes(store, offset);
  if (bytes.empty()) return std::nullopt;
  NvarRecord record{.header = *ReadAt<NvarHeader>(bytes)};
  const size_t next = record.header.next;
  if (record.header.signature != NvarHeader::kSignature || record.header.flags == NvarHeader::kErased)
    return std::nullopt;
  if (next != NvarHeader::kNoUpdate && (next < bytes.size() || next > store.size() - offset)) return std::nullopt;

  const std::optional<ByteSpan> payload = Payload(record, bytes.subspan(sizeof(NvarHeader)));
  if (!payload) return std::nullopt;
  ByteReader in(*payload);
  if (!record.Has(NvarHeader::kDataOnly)) {
    const std::optional<Guid> guid = record.Has(NvarHeader::kInlineGuid) ? in.Read<Guid>() : TableGuid(store, in.U8());
    if (!guid) return std::nullopt;
    record.guid = *guid;
    record.name = record.Has(NvarHeader::kAsciiName) ? ToUtf16(in.TerminatedAscii()) : in.TerminatedUtf16();
  }
  record.data = in.Rest();
  if (in.Failed()) return std::nullopt;
  return record;
}

// A valid record's update always lies further on, so the walk ends.
ByteSpan LatestData(ByteSpan store, size_t offset, NvarRecord record) {
  while (record.header.next != NvarHeader::kNoUpdate) {
    offset += record.header.next;
    std::optional<NvarRecord> update = ValidRecordAt(store, offset);
    if (!update) break;
    record = std::move(*update);
  }
  return record.data;
}

}  // namespace

NvarStore::NvarStore(ByteSpan store) {
  size_t offset = 0;
  for (ByteSpan bytes = RecordBytes(store, offset); !bytes.empty(); bytes = RecordBytes(store, offset)) {
    std::optional<NvarRecord> record = ValidRecordAt(store, offset);
    if (record && record->Has(NvarHeader::kInUse) && !record->Has(NvarHeader::kDataOnly)) {
      const Guid guid = record->guid;
      std::u16string name = std::move(record->name);
      variables_.push_back({guid, std::move(name), LatestData(store, offset, std::move(*record))});
    }
    offset += bytes.size();
  }
}

std::optional<ByteSpan> NvarStore::Find(std::u16string_view name, const Guid& guid) const {
  for (const Variable& variable : variables_) {
    if (variable.guid == guid && variable.name == name) return variable.data;
  }
  return std::nullopt;
}

std::optional<ByteSpan> NvarFindVariable(ByteSpan store, std::u16string_view name, const Guid& guid) {
  return NvarStore(store).Find(name, guid);
}

}  // namespace ovi
