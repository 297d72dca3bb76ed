#include "core/variables/nvar_store.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/board/defaults_store.h"
#include "tests/bed/printers.h"

namespace ovi {
namespace {

using efi::NvarHeader;

constexpr Guid kVendor = MakeGuid("11111111-2222-3333-4444-555555555555");
constexpr uint8_t kNamed = NvarHeader::kInUse | NvarHeader::kAsciiName;
constexpr uint8_t kUpdate = NvarHeader::kInUse | NvarHeader::kDataOnly;
constexpr uint8_t kExtended = kNamed | NvarHeader::kExtendedHeader;

enum Chain { kLast, kUpdatedByNext };

Bytes Record(uint8_t flags, const Bytes& body, Chain chain = kLast) {
  const auto size = static_cast<uint16_t>(sizeof(NvarHeader) + body.size());
  const NvarHeader header{NvarHeader::kSignature, size, chain == kLast ? NvarHeader::kNoUpdate : size, flags};
  return ByteWriter().Write(header).Append(body).Finish();
}

// The variable "A" of GUID 0 with the value 7, and a checksum that is off by `error`.
Bytes Checksummed(uint8_t error, uint8_t attributes = NvarHeader::kHasChecksum) {
  Bytes body{0, 'A', 0, 7, attributes, 0, 4, 0};
  const unsigned sum = std::accumulate(body.begin(), body.end(), kExtended + sizeof(NvarHeader) + body.size());
  body[5] = static_cast<uint8_t>(error - sum);
  return Record(kExtended, body);
}

Bytes Unsigned(Bytes record) {
  record[0] = 0;
  return record;
}

TEST(NvarStore, FindsTheLatestValidData) {
  const Bytes first = Record(kNamed, {0, 'A', 0, 1}, kUpdatedByNext);
  const Bytes good = Record(kNamed, {0, 'A', 0, 9});
  const Bytes inline_guid = ByteWriter().Write(kVendor).TerminatedUtf16(u"A").U8(5).Finish();
  const struct {
    const char* what;
    std::vector<Bytes> records;
    std::optional<Bytes> data;
  } kCases[] = {
      {"an inline GUID and a UTF-16 name",
       {Record(NvarHeader::kInUse | NvarHeader::kInlineGuid, inline_guid)},
       Bytes{5}},
      {"two updates", {first, Record(kUpdate, {2}, kUpdatedByNext), Record(kUpdate, {3, 4})}, Bytes{3, 4}},
      {"a broken update", {first, Record(kUpdate, {2}, kUpdatedByNext), Unsigned(Record(kUpdate, {3}))}, Bytes{2}},
      {"a longer name", {Record(kNamed, {0, 'A', 'B', 0, 1})}, std::nullopt},
      {"a deleted record", {Record(NvarHeader::kAsciiName, {0, 'A', 0, 1}), good}, Bytes{9}},
      {"a right checksum", {Checksummed(0)}, Bytes{7}},
      {"a wrong checksum", {Checksummed(1), good}, Bytes{9}},
      {"a wrong sum that is not a checksum", {Checksummed(1, 0)}, Bytes{7}},
      {"a GUID outside the store", {Record(kNamed, {200, 'A', 0, 1}), good}, Bytes{9}},
      {"a name without an end", {Record(kNamed, {0, 'A'}), good}, Bytes{9}},
      {"an extension larger than the record", {Record(kExtended, {0, 'A', 0, 1, 0, 99, 0}), good}, Bytes{9}},
      {"erased flash", {Bytes(12, 0xFF), good}, std::nullopt},
  };
  for (const auto& [what, records, data] : kCases) {
    ByteWriter store;
    for (const Bytes& record : records) store.Append(record);
    store.Fill(sizeof(NvarHeader), 0xFF).Write(kVendor);
    const std::optional<ByteSpan> found = NvarFindVariable(store.bytes(), u"A", kVendor);
    EXPECT_EQ(found ? std::optional(ToVector(*found)) : std::nullopt, data) << what;

    // Under the sanitizers: no cut may make it read outside.
    for (size_t size = 0; size < store.size(); ++size)
      NvarFindVariable(ToVector(store.bytes().first(size)), u"A", kVendor);
  }
}

// One walk serves every look-up, and finds what a look-up of its own would.
TEST(NvarStore, AnswersManyLookUpsFromOneWalk) {
  constexpr Guid kOther = MakeGuid("66666666-7777-8888-9999-AAAAAAAAAAAA");
  ByteWriter store;
  store.Append(Record(kNamed, {0, 'A', 0, 1}, kUpdatedByNext)).Append(Record(kUpdate, {2}));
  store.Append(Record(kNamed, {0, 'B', 0, 3})).Append(Record(kNamed, {0, 'A', 0, 4}));
  store.Append(Record(NvarHeader::kInUse | NvarHeader::kInlineGuid,
                      ByteWriter().Write(kOther).TerminatedUtf16(u"B").U8(5).Finish()));
  store.Fill(sizeof(NvarHeader), 0xFF).Write(kVendor);

  const NvarStore variables(store.bytes());
  const struct {
    std::u16string_view name;
    Guid guid;
    std::optional<Bytes> data;
  } kCases[] = {{u"A", kVendor, Bytes{2}},
                {u"B", kVendor, Bytes{3}},
                {u"B", kOther, Bytes{5}},
                {u"A", kOther, std::nullopt},
                {u"C", kVendor, std::nullopt}};
  for (const auto& [name, guid, data] : kCases) {
    const std::optional<ByteSpan> found = variables.Find(name, guid);
    EXPECT_EQ(found ? std::optional(ToVector(*found)) : std::nullopt, data) << bed::ToUtf8(name);
  }
}

}  // namespace
}  // namespace ovi
