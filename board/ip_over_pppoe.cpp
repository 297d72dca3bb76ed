// Sits between the firmware's network stack and the adapter. To the stack the line looks like an Ethernet on which
// the access concentrator answers for every address.
#include "board/ip_over_pppoe.h"

#include <algorithm>
#include <list>

#include "base/bytes.h"
#include "platform/board/pppoe_data.h"
#include "platform/event.h"
#include "platform/protocols.h"
#include "platform/uefi/simple_network.h"

namespace ovi::board {
namespace {

using efi::EtherType;
using efi::MacAddress;
using Network = efi::SimpleNetworkProtocol;

// Two six-byte addresses come first, so the type is at offset 12.
constexpr size_t kTypeOffset = 2 * sizeof(MacAddress);
// The 40 bytes are an IPv4 header and a TCP header of 20 bytes each, both without options.
constexpr uint16_t kLargestSegment = efi::kPppMru - 40;

// A frame of the stack that it waits to get back, and the one that went out in its place.
struct Substitution {
  // Compared by nobody and not read again: it is kept to be handed back to the stack, which owns
  // it.
  void* original;
  // The adapter holds a pointer into this buffer until GetStatus reports it done, so the entry
  // must live that long.
  Bytes sent;  // empty when nothing went out
};

struct Line {
  Event session_published;
  const efi::TarvPppoeData* session = nullptr;
  // Keeps the adapter's own functions, which the replacements below call with the live interface
  // as self.
  Network adapter{};  // as it was before the board got between
  std::list<Substitution> substitutions;
  // ARP answers that Transmit has queued; Receive hands them out before it asks the adapter.
  std::list<Bytes> local_replies;

  bool active() const { return session && session->active; }
} line;

EtherType TypeOf(ByteSpan frame) { return static_cast<EtherType>(ByteReader(frame).Seek(kTypeOffset).U16BigEndian()); }

ByteWriter StartFrame(const MacAddress& destination, const MacAddress& source, EtherType type) {
  return ByteWriter().Write(destination).Write(source).U16BigEndian(static_cast<uint16_t>(type));
}

// Lowers the segment size that a TCP SYN offers, so that neither end sends more than the session can carry.
void ClampSegmentSize(MutableByteSpan packet) {
  // Works for both directions: Wrap and Unwrap pass their own copy of the packet, which is changed
  // in place without changing its length.
  constexpr size_t kProtocolOffset = 9, kFlagsOffset = 13, kChecksumOffset = 16, kOptionsOffset = 20;
  constexpr uint8_t kTcp = 6, kSyn = 0x02;
  constexpr uint8_t kHeaderWords = 0x0F;           // of the first byte: the IP header's length, in 32-bit words
  constexpr unsigned kCarryShift = 16;             // a ones' complement sum adds its carry back in
  constexpr uint16_t kSegmentSizeOption = 0x0204;  // every stack puts it first
  ByteReader in(packet);
  const size_t tcp = (in.U8() & kHeaderWords) * sizeof(uint32_t);
  if (in.Seek(kProtocolOffset).U8() != kTcp || !(in.Seek(tcp + kFlagsOffset).U8() & kSyn)) return;
  const uint16_t checksum = in.Seek(tcp + kChecksumOffset).U16BigEndian();
  if (in.Seek(tcp + kOptionsOffset).U16BigEndian() != kSegmentSizeOption) return;
  const size_t size_offset = in.position();
  const uint16_t size = in.U16BigEndian();
  if (size <= kLargestSegment) return;
  // The checksum is the complement of the sum, so it rises by what the size falls. Take a limit of
  // 1452, an offer of 1460 and a checksum of 0xFFFE: the sum is 0x10006, and adding the carry back
  // leaves 0x0007. The return above keeps the difference positive.
  const uint32_t sum = checksum + size - kLargestSegment;
  WriteAt(packet, size_offset, __builtin_bswap16(kLargestSegment));
  WriteAt(packet, tcp + kChecksumOffset, __builtin_bswap16(static_cast<uint16_t>(sum + (sum >> kCarryShift))));
}

// Builds the Ethernet header, six bytes of PPPoE header, two bytes of PPP protocol, then the
// packet. The length field counts the protocol too, so 100 bytes of IP give 102. The session id is
// already in wire order and is written without a swap.
Bytes Wrap(ByteSpan ip_packet) {
  const efi::TarvPppoeData& session = *line.session;
  Bytes packet = ToVector(ip_packet);
  ClampSegmentSize(packet);
  ByteWriter out = StartFrame(session.concentrator, session.own_address, session.ether_type);
  out.U8(session.version_and_type).U8(session.code).U16(session.wire_session_id);
  out.U16BigEndian(static_cast<uint16_t>(sizeof(session.protocol) + packet.size()));
  return out.U16BigEndian(static_cast<uint16_t>(session.protocol)).Append(packet).Finish();
}

// Nothing unless the frame is an IP packet of our session.
std::optional<Bytes> Unwrap(ByteSpan frame) {
  const efi::TarvPppoeData& session = *line.session;
  ByteReader in(frame);
  const bool ours = in.Read<MacAddress>() == session.own_address && in.Read<MacAddress>() == session.concentrator &&
                    in.U16BigEndian() == static_cast<uint16_t>(session.ether_type) &&
                    in.U8() == session.version_and_type && in.U8() == session.code &&
                    in.U16() == session.wire_session_id;
  // The PPPoE length cuts off the padding of a short Ethernet frame. If a comparison above failed,
  // the reader stopped early and this length means nothing, so the next line tests "ours" before
  // it looks at the payload.
  ByteReader payload(in.Take(in.U16BigEndian()));
  if (!ours || payload.U16BigEndian() != static_cast<uint16_t>(session.protocol)) return std::nullopt;
  Bytes packet = ToVector(payload.Rest());
  ClampSegmentSize(packet);
  return StartFrame(session.own_address, session.concentrator, EtherType::Ipv4).Append(packet).Finish();
}

void AnswerArp(ByteSpan request) {
  constexpr size_t kAddressFormatSize = 6;
  constexpr uint16_t kRequest = 1, kReply = 2;
  ByteReader in(request);
  const ByteSpan format = in.Take(kAddressFormatSize);
  const uint16_t operation = in.U16BigEndian();
  const auto asker = in.Read<MacAddress>();
  const auto asker_ip = in.Read<efi::Ipv4Address>();
  const auto wanted_ip = in.Skip(sizeof(MacAddress)).Read<efi::Ipv4Address>();
  // A host that asks for its own address is looking for a duplicate, and an answer would tell it
  // that the address is taken.
  if (in.Failed() || operation != kRequest || wanted_ip == asker_ip) return;
  ByteWriter reply = StartFrame(asker, line.session->concentrator, EtherType::Arp);
  // The first six bytes, the address types and lengths, are the same in a reply. Sender and target
  // change places, with the concentrator's MAC address standing for the wanted IP address.
  reply.Append(format)
      .U16BigEndian(kReply)
      .Write(line.session->concentrator)
      .Write(wanted_ip)
      .Write(asker)
      .Write(asker_ip);
  line.local_replies.push_back(reply.Finish());
}

Status Transmit(Network* self, size_t header_size, size_t size, void* frame, const efi::HardwareAddress* source,
                const efi::HardwareAddress* destination, const EtherType* type) {
  const ByteSpan bytes(static_cast<uint8_t*>(frame), size);
  // With a header size the adapter is to fill in the header itself, so the frame does not hold its
  // type yet.
  const EtherType actual_type = header_size ? *type : TypeOf(bytes);
  if (!line.active() || (actual_type != EtherType::Ipv4 && actual_type != EtherType::Arp)) {
    return line.adapter.Transmit(self, header_size, size, frame, source, destination, type);
  }
  const ByteSpan packet = Slice(bytes, efi::kEthernetHeaderSize);
  // An ARP request and a packet too large for the session send nothing, yet they are recorded,
  // because the stack still waits for its frame.
  Substitution substitution{frame};
  if (actual_type == EtherType::Arp) {
    AnswerArp(packet);
  } else if (packet.size() <= efi::kPppMru) {
    Bytes& sent = substitution.sent = Wrap(packet);
    const Status status = line.adapter.Transmit(self, 0, sent.size(), sent.data(), nullptr, nullptr, nullptr);
    // A refused frame is not recorded: the stack was told of the failure and must not get the
    // frame back a second time.
    if (Failed(status)) return status;
  }
  line.substitutions.push_back(std::move(substitution));
  return Status::Success;
}

Status GetStatus(Network* self, uint32_t* interrupts, void** transmitted) {
  const Status status = line.adapter.GetStatus(self, interrupts, transmitted);
  if (Failed(status) || !transmitted) return status;
  // When the adapter has nothing to give back, this finds a frame for which nothing went out.
  const auto done =
      std::find_if(line.substitutions.begin(), line.substitutions.end(),
                   [transmitted](const Substitution& entry) { return entry.sent.data() == *transmitted; });
  if (done != line.substitutions.end()) {
    *transmitted = done->original;
    // Erasing also frees the copy, which the adapter has finished with by now.
    line.substitutions.erase(done);
  }
  return status;
}

Status Receive(Network* self, size_t* header_size, size_t* size, void* frame, efi::HardwareAddress* source,
               efi::HardwareAddress* destination, EtherType* type) {
  std::optional<Bytes> replacement;
  if (line.local_replies.empty()) {
    const Status status = line.adapter.Receive(self, header_size, size, frame, source, destination, type);
    if (Succeeded(status) && line.active()) replacement = Unwrap({static_cast<uint8_t*>(frame), *size});
    // No data, an error or a frame from outside the session reaches the stack just as the adapter
    // left it.
    if (!replacement) return status;
  } else {
    replacement = std::move(line.local_replies.front());
    line.local_replies.pop_front();
  }
  // The exchange reports the size needed and yields the room there was: a 42-byte ARP reply and
  // room for 40 give BufferTooSmall and 42.
  if (std::exchange(*size, replacement->size()) < replacement->size()) return Status::BufferTooSmall;
  std::copy(replacement->begin(), replacement->end(), static_cast<uint8_t*>(frame));
  ByteReader header(*replacement);
  // The destination comes first in the frame, so the order of this list matters.
  for (efi::HardwareAddress* address : {destination, source}) {
    const auto value = header.Read<MacAddress>();
    if (address) *address = {value};
  }
  if (type) *type = TypeOf(*replacement);
  if (header_size) *header_size = efi::kEthernetHeaderSize;
  return Status::Success;
}

void AttachToSessionsAdapter() {
  line.session = LocateProtocol<efi::TarvPppoeData>();
  for (efi::Handle handle : LocateHandles<Network>()) {
    Network& network = *HandleProtocol<Network>(handle);
    // The session may be published again. Saving an interface that is already replaced would make
    // Transmit call itself without end.
    if (network.Transmit == Transmit || network.mode->current_address.ethernet != line.session->own_address) continue;
    line.adapter = network;
    network.Transmit = Transmit;
    network.GetStatus = GetStatus;
    network.Receive = Receive;
    return;
  }
}

}  // namespace

Status InstallIpOverPppoe() {
  return line.session_published.WatchProtocol(efi::TarvPppoeData::kGuid, AttachToSessionsAdapter);
}

}  // namespace ovi::board
