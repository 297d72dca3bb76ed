/*
 * Feeds replies to the network code as a server or peer might send them: an update index, a DNS
 * answer, an HTTP reply in segments and a PPPoE conversation in frames. The seeds are well-formed
 * exchanges, so that mutations start from input that gets far into each protocol. The helpers
 * build the frames of a PPPoE peer.
 */
#include "net/dns_message.h"
#include "net/http_client.h"
#include "net/pppoe/client.h"
#include "net/update_index.h"
#include "tests/fuzz/targets.h"
#include "tests/net/fake_network.h"

namespace ovi::bed {
namespace {

// The 2 in the first byte marks a locally administered address.
constexpr MacAddress kOwn = {2, 0, 0, 0, 0, 1};
constexpr MacAddress kPeer = {2, 0, 0, 0, 0, 2};

Bytes Text(std::string_view text) { return ToVector(BytesOfElements(text)); }

Bytes Frame(PppoeCode code, ByteSpan payload) {
  // The session number is given out with PADS, so the offer before it carries 0 and the other
  // frames carry 1.
  return ToVector(PppoeFrame{kOwn, kPeer, code, static_cast<uint16_t>(code != PppoeCode::Pado), payload}.Build());
}

// The client recognises the answer to its own request by the host-uniq value, and the service name
// is the one PppoeTarget gives to the client.
Bytes DiscoveryFrame(PppoeCode code, uint32_t host_uniq) {
  ByteWriter tags;
  PppoeAddTag(tags, PppoeTag::ServiceName, Text("BIOS"));
  PppoeAddTag(tags, PppoeTag::ConcentratorName, Text("ac"));
  PppoeAddTag(tags, PppoeTag::HostUniq, BytesOf(host_uniq));
  return Frame(code, tags.bytes());
}

Bytes PppFrame(PppProtocol protocol, uint8_t code, uint8_t identifier, const Bytes& data = {}) {
  ByteWriter out;
  // The length includes the four-byte header: six bytes of data give 10.
  out.U16BigEndian(static_cast<uint16_t>(protocol)).U8(code).U8(identifier).U16BigEndian(kPppHeaderSize + data.size());
  return Frame(PppoeCode::Session, out.Append(data).bytes());
}

// A peer that goes through every phase; `login` is its packet that accepts the account.
Bytes Conversation(const Bytes& authentication_option, const Bytes& login, uint8_t ipcp_identifier) {
  using enum PppProtocol;
  // The peer offers and confirms a session, agrees on LCP, sends a CHAP challenge and accepts the
  // login. It then refuses the client's first IPCP request with code 3 and names another address.
  // The client asks again under the next identifier, which is why the acceptance, code 2, uses
  // ipcp_identifier + 1. An echo request and the end of the session follow.
  return JoinPieces({DiscoveryFrame(PppoeCode::Pado, 1), DiscoveryFrame(PppoeCode::Pads, 2),
                     PppFrame(Lcp, 1, 1, authentication_option), PppFrame(Lcp, 2, 1), PppFrame(Chap, 1, 2, {2, 7, 7}),
                     login, PppFrame(Ipcp, 1, 1, {3, 6, 10, 0, 0, 1}),
                     PppFrame(Ipcp, 3, ipcp_identifier, {3, 6, 10, 0, 0, 2}), PppFrame(Ipcp, 2, ipcp_identifier + 1),
                     PppFrame(Lcp, 9, 5, {1, 2, 3, 4}), Frame(PppoeCode::Padt, {})});
}

}  // namespace

FuzzTarget IndexTarget() {
  // The seed mixes both line endings and both kinds of slash.
  return {{Text("<version> 4802\r\n<release-date> 24/12/2019\r\n<path> \\pub\\a.zip\r\n<version> 1\n<release-date> "
                "1/1/1\n<path> /b")},
          [](ByteSpan input) {
            for (const IndexEntry& entry : AnalyzeIdx({reinterpret_cast<const char*>(input.data()), input.size()})) {
              entry.DownloadPath();
            }
          }};
}

FuzzTarget DnsTarget() {
  // The seed answers this very query, and the input is checked against the same one, so an
  // unchanged seed matches its identifier and name.
  const Bytes query = *DnsBuildQuery(1, "update.example");
  return {{DnsReply(query)}, [query](ByteSpan input) { DnsCheckAnswer(query, input); }};
}

// Each piece is a segment of the reply.
FuzzTarget HttpTarget() {
  // The breaks fall inside a header name and inside the four-byte body, so the client has to join
  // segments in both places.
  return {{JoinPieces({Text("HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\nContent-"), Text("Length: 4\r\n\r\nab"),
                       Text("cd")})},
          [&network = FakeNetwork::Attach()](ByteSpan input) {
            network.requests.clear();
            // Assigning a new reply drops the segments of the previous input.
            HttpReply& reply = network.http["/"] = {.closes = true};
            for (const Bytes& piece : SplitPieces(input)) reply.segments.emplace_back(piece.begin(), piece.end());
            HttpContext http(kFakeLease, kFakeServer);
            (void)http.HTTPConnect(network.device);
            std::ignore = http.Get("host", "/");
          }};
}

// Each piece is a frame, or when it is empty a tick.
FuzzTarget PppoeTarget() {
  // The options ask for PAP and for CHAP. With PAP the client's requests are numbered 1 for LCP, 2
  // for the login and 3 for IPCP. A CHAP response repeats the challenge's identifier instead of
  // using up one of its own, so IPCP gets 2.
  return {{Conversation({3, 4, 0xC0, 0x23}, PppFrame(PppProtocol::Pap, 2, 2), 3),
           Conversation({3, 5, 0xC2, 0x23, 5}, PppFrame(PppProtocol::Chap, 3, 2), 2)},
          [](ByteSpan input) {
            // A new client for each input, so no state is carried over.
            PppoeClient client(kOwn, *PppoeAccountRecord::From(u"user", u"secret"), "BIOS", 1,
                               [](const SecretBytes&) {});
            client.StartDiscovery();
            for (const Bytes& piece : SplitPieces(input)) {
              // The piece is split at the Ethernet header. One that does not parse is dropped, and
              // the conversation goes on with the next.
              const auto frame =
                  PppoeFrame::Parse(Slice(piece, 0, efi::kEthernetHeaderSize), Slice(piece, efi::kEthernetHeaderSize));
              if (frame) client.Receive(*frame);
              if (piece.empty()) client.PppoeTimerTick();
              // Checked after every piece, since any of them may complete discovery. The test for
              // an existing link keeps it from being started twice.
              if (client.state() == PppoeClient::State::Session && !client.link()) client.StartLink();
            }
          }};
}

}  // namespace ovi::bed
