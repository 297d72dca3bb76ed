#include "net/pppoe/frame.h"

namespace ovi {
namespace {

constexpr size_t kTagHeaderSize = 4;
constexpr size_t kMaxTagArea = 1484;

uint16_t EtherTypeOf(PppoeCode code) {
  return static_cast<uint16_t>(code == PppoeCode::Session ? efi::EtherType::PppoeSession
                                                          : efi::EtherType::PppoeDiscovery);
}

}  // namespace

std::optional<PppoeFrame> PppoeFrame::Parse(ByteSpan header, ByteSpan data) {
  ByteReader ethernet(header);
  ByteReader in(data);
  const uint8_t version_and_type = in.U8();
  const PppoeFrame frame{.destination = ethernet.Read<MacAddress>(),
                         .source = ethernet.Read<MacAddress>(),
                         .code = in.Read<PppoeCode>(),
                         .session_id = in.U16BigEndian(),
                         .payload = in.Take(in.U16BigEndian())};
  if (ethernet.U16BigEndian() != EtherTypeOf(frame.code) || version_and_type != efi::kPppoeVersionAndType ||
      in.Failed()) {
    return std::nullopt;
  }
  return frame;
}

SecretBytes PppoeFrame::Build() const {
  ByteWriter header;
  header.Write(destination).Write(source).U16BigEndian(EtherTypeOf(code));
  header.U8(efi::kPppoeVersionAndType).Write(code).U16BigEndian(session_id);
  header.U16BigEndian(static_cast<uint16_t>(payload.size()));
  return JoinSecretly({header.bytes(), payload});
}

std::optional<PppoeTags> PppoeTags::Parse(ByteSpan payload) {
  PppoeTags tags;
  for (ByteReader in(payload); !in.AtEnd();) {
    const auto tag = static_cast<PppoeTag>(in.U16BigEndian());
    const ByteSpan value = in.Take(in.U16BigEndian());
    if (in.Failed() || (tag == PppoeTag::EndOfList && !value.empty())) return std::nullopt;
    if (tag == PppoeTag::EndOfList) break;
    if (tag == PppoeTag::ServiceName) tags.service_names.push_back(value);
    if (tag == PppoeTag::ConcentratorName) tags.concentrator_name = value;
    if (tag == PppoeTag::HostUniq) tags.host_uniq = value;
    if (tag == PppoeTag::Cookie) tags.cookie = value;
    if (tag >= PppoeTag::ServiceNameError && tag <= PppoeTag::GenericError) tags.has_error = true;
  }
  return tags;
}

void PppoeAddTag(ByteWriter& payload, PppoeTag tag, ByteSpan value) {
  if (payload.size() + kTagHeaderSize + value.size() > kMaxTagArea) return;
  payload.U16BigEndian(static_cast<uint16_t>(tag)).U16BigEndian(static_cast<uint16_t>(value.size())).Append(value);
}

}  // namespace ovi
