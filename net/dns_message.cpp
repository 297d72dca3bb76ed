#include "net/dns_message.h"

#include "base/bytes.h"
#include "base/text.h"

namespace ovi {
namespace {

constexpr size_t kHeaderSize = 12;
constexpr size_t kMaxQuerySize = 160;
constexpr size_t kMaxLabelLength = 63;
constexpr size_t kTypeAndClassSize = 4;
constexpr uint8_t kPointerMark = 0xC0;

constexpr uint16_t kResponse = 0x8000;
constexpr uint16_t kRecursionDesired = 0x0100;
constexpr uint16_t kRecursionAvailable = 0x0080;

constexpr uint16_t kTypeA = 1;
constexpr uint16_t kClassInternet = 1;

// Labels that end in an empty one or in a pointer, which is never followed.
void SkipName(ByteReader& in) {
  while (const uint8_t length = in.U8()) {
    if ((length & kPointerMark) == kPointerMark) {
      in.U8();
      return;
    }
    if (length > kMaxLabelLength) in.Fail();
    in.Skip(length);
  }
}

bool ReadsAsAddressRecord(ByteReader& in) {
  const uint16_t type = in.U16BigEndian();
  return in.U16BigEndian() == kClassInternet && type == kTypeA;
}

}  // namespace

std::optional<Bytes> DnsBuildQuery(uint16_t identifier, std::string_view host) {
  ByteWriter out;
  out.U16BigEndian(identifier).U16BigEndian(kRecursionDesired).U16BigEndian(1).AlignTo(kHeaderSize);
  for (const std::string_view label : Split(host, '.')) {
    if (label.empty() || label.size() > kMaxLabelLength) return std::nullopt;
    out.U8(static_cast<uint8_t>(label.size())).Append(BytesOfElements(label));
  }
  out.U8(0).U16BigEndian(kTypeA).U16BigEndian(kClassInternet);
  if (out.size() > kMaxQuerySize) return std::nullopt;
  return out.Finish();
}

DnsAnswer DnsCheckAnswer(ByteSpan query, ByteSpan response) {
  ByteReader in(response);
  if (in.U16BigEndian() != ByteReader(query).U16BigEndian()) return {.complaint = "Transaction ID wrong!\n"};
  const uint16_t flags = in.U16BigEndian();
  if (!(flags & kResponse) || !(flags & kRecursionAvailable))
    return {.complaint = "Query error: not standard query!\n"};
  if (in.U16BigEndian() != 1) return {.complaint = "question count wrong!\n"};
  uint16_t answers = in.U16BigEndian();

  const ByteSpan name = Slice(query, kHeaderSize, query.size() - kHeaderSize - kTypeAndClassSize);
  if (!SameBytes(in.Seek(kHeaderSize).Take(name.size()), name)) return {.complaint = "question query wrong!\n"};
  if (!ReadsAsAddressRecord(in)) return {.complaint = "Not Type A,Class IN!\n"};

  for (; answers > 0 && !in.AtEnd(); --answers) {
    SkipName(in);
    const bool is_address = ReadsAsAddressRecord(in);
    in.U32BigEndian();  // time to live
    const ByteSpan data = in.Take(in.U16BigEndian());
    if (is_address && data.size() == sizeof(Ipv4Address)) return {.address = ReadAt<Ipv4Address>(data)};
  }
  return {.complaint = "no IP answer!\n"};
}

}  // namespace ovi
