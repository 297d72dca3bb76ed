#include "tests/net/fake_network.h"

#define ZLIB_CONST
#include <gtest/gtest.h>
#include <zlib.h>

#include <deque>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/dhcp4.h"
#include "platform/uefi/tcp4.h"
#include "platform/uefi/udp4.h"
#include "tests/bed/protocol_members.h"
#include "tests/bed/scheduler.h"

namespace ovi::bed {
namespace {

Status Complete(efi::CompletionToken& token, Status outcome) {
  token.status = outcome;
  return BootServices().SignalEvent(token.event);
}

struct FakeDhcp : efi::Dhcp4Protocol {
  using Protocol = efi::Dhcp4Protocol;
  explicit FakeDhcp(FakeNetwork& network)
      : Protocol{.GetModeData = CallMember<&FakeDhcp::Describe>,
                 .Configure = kSucceed,
                 .Start = CallMember<&FakeDhcp::Begin>,
                 .Stop = kSucceed},
        network(network) {}

  Status Describe(efi::Dhcp4Mode* mode) {
    *mode = {.state = bound ? efi::Dhcp4State::Bound : efi::Dhcp4State::Init,
             .client_address = kFakeLease.address,
             .router_address = kFakeLease.gateway,
             .subnet_mask = kFakeLease.subnet_mask};
    return Status::Success;
  }
  Status Begin(efi::Event done) {
    bound = network.has_dhcp_server;
    return bound ? BootServices().SignalEvent(done) : Status::Success;
  }

  FakeNetwork& network;
  bool bound = false;
};

struct FakeUdp : efi::Udp4Protocol {
  using Protocol = efi::Udp4Protocol;
  explicit FakeUdp(FakeNetwork& network)
      : Protocol{.GetModeData = kSucceed,
                 .Configure = kSucceed,
                 .Routes = kSucceed,
                 .Transmit = CallMember<&FakeUdp::Send>,
                 .Receive = CallMember<&FakeUdp::Take>,
                 .Cancel = CallMember<&FakeUdp::Withdraw>,
                 .Poll = kSucceed},
        network(network) {}
  ~FakeUdp() { EXPECT_FALSE(waiting) << "a token was left in the queue"; }

  Status Send(efi::Udp4Token* token) {
    const efi::Udp4TransmitData& data = *token->to_transmit;
    response = network.dns(data.ends->destination_address, {static_cast<uint8_t*>(data.fragment.data), data.size});
    return Complete(token->completion, Status::Success);
  }
  Status Take(efi::Udp4Token* token) {
    waiting = !response;
    if (waiting) return Status::Success;
    ++network.unrecycled_datagrams;
    (void)recycle.Create([this] { --network.unrecycled_datagrams; });
    const auto size = static_cast<uint32_t>(response->size());
    received = {
        .recycle = recycle.handle(), .size = size, .fragment_count = 1, .first_fragment = {size, response->data()}};
    token->received = &received;
    return Complete(token->completion, Status::Success);
  }
  Status Withdraw(efi::Udp4Token* token) {
    waiting = false;
    return Complete(token->completion, Status::Aborted);
  }

  FakeNetwork& network;
  std::optional<Bytes> response;
  efi::Udp4ReceiveData received{};
  Event recycle;
  bool waiting = false;
};

struct FakeTcp : efi::Tcp4Protocol {
  using Protocol = efi::Tcp4Protocol;
  explicit FakeTcp(FakeNetwork& network)
      : Protocol{.Configure = CallMember<&FakeTcp::Set>,
                 .Routes = kSucceed,
                 .Connect = CallMember<&FakeTcp::Open>,
                 .Transmit = CallMember<&FakeTcp::Send>,
                 .Receive = CallMember<&FakeTcp::Take>,
                 .Close = [](Protocol*,
                             efi::Tcp4CloseToken* token) { return Complete(token->completion, Status::Success); },
                 .Poll = CallMember<&FakeTcp::Deliver>},
        network(network) {}
  ~FakeTcp() { EXPECT_FALSE(waiting) << "a token was left in the queue"; }

  Status Set(const efi::Tcp4Config* config) {
    if (config) peer = config->access_point.remote_address;
    return waiting ? Complete(std::exchange(waiting, nullptr)->completion, Status::Aborted) : Status::Success;
  }
  Status Open(efi::CompletionToken* token) {
    ++network.connections;
    return Complete(*token, peer == kFakeServer ? Status::Success : Status::ConnectionRefused);
  }
  Status Send(efi::Tcp4IoToken* token) {
    if (closed) return Complete(token->completion, Status::Success);
    const std::string& request =
        network.requests.emplace_back(static_cast<char*>(token->data->fragment.data), token->data->size);
    const auto found = network.http.find(std::string(Split(request, ' ').at(1)));
    const HttpReply reply = found != network.http.end()
                                ? found->second
                                : HttpReply{{"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nGone"}};
    segments.insert(segments.end(), reply.segments.begin(), reply.segments.end());
    closed = reply.closes;
    pause = reply.pause;
    return Complete(token->completion, Status::Success);
  }
  Status Take(efi::Tcp4IoToken* token) {
    if (segments.empty() && closed) return Status::ConnectionFin;
    waiting = token;
    return Status::Success;
  }
  Status Deliver() {
    if (!waiting || segments.empty() || Now() < next_segment) return Status::NotReady;
    Stall(Milliseconds(20));
    efi::Tcp4Data& data = *waiting->data;
    data.size =
        static_cast<uint32_t>(segments.front().copy(static_cast<char*>(data.fragment.data), data.fragment.size));
    if (segments.front().erase(0, data.size).empty()) {
      segments.pop_front();
      next_segment = {Now().hundreds_of_nanoseconds + pause.hundreds_of_nanoseconds};
    }
    return Complete(std::exchange(waiting, nullptr)->completion, Status::Success);
  }

  FakeNetwork& network;
  Ipv4Address peer{};
  std::deque<std::string> segments;
  Duration pause;
  Duration next_segment;
  efi::Tcp4IoToken* waiting = nullptr;
  bool closed = false;
};

template <typename Child>
struct Service : efi::ServiceBindingProtocol {
  using Protocol = typename Child::Protocol;
  explicit Service(FakeNetwork& network)
      : ServiceBindingProtocol{CallMember<&Service::Create>, CallMember<&Service::Destroy>}, network(network) {
    (void)InstallProtocol(network.device, Protocol::kServiceGuid, this);
  }

  Status Create(efi::Handle* handle) {
    auto child = std::make_unique<Child>(network);
    const Status status = InstallProtocol<Protocol>(*handle, *child);
    if (Failed(status)) return status;
    children[*handle] = std::move(child);
    ++network.children;
    return status;
  }
  Status Destroy(efi::Handle handle) {
    const auto child = children.extract(handle);
    --network.children;
    return BootServices().UninstallProtocolInterface(handle, &Protocol::kGuid, child.mapped().get());
  }

  FakeNetwork& network;
  std::map<efi::Handle, std::unique_ptr<Child>> children;
};

struct Device {
  FakeNetwork network;
  Service<FakeDhcp> dhcp{network};
  Service<FakeUdp> udp{network};
  Service<FakeTcp> tcp{network};
};

}  // namespace

FakeNetwork& FakeNetwork::Attach() {
  static std::deque<Device> devices;
  return devices.emplace_back().network;
}

HttpReply FileReply(const std::string& body, bool closes) {
  return {{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body}, closes};
}

Bytes DnsReply(ByteSpan query) {
  ByteWriter out;
  out.Append(query.first(2)).Append(Bytes{0x81, 0x80, 0, 1, 0, 1, 0, 0, 0, 0}).Append(query.subspan(12));
  return out.Append(Bytes{0xC0, 12, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4}).Write(kFakeServer).Finish();
}

std::string ZipOf(const std::string& name, ByteSpan contents) {
  // A zlib stream is a raw one between two bytes of header and four of checksum.
  Bytes wrapped(compressBound(contents.size()));
  uLongf size = wrapped.size();
  compress(wrapped.data(), &size, contents.data(), contents.size());
  const ByteSpan raw = Slice(wrapped, 2, size - 6);
  ByteWriter out;
  out.U32(0x04034B50).U16(20).U16(0).U16(Z_DEFLATED).U32(0).U32(crc32_z(0, contents.data(), contents.size()));
  out.U32(raw.size()).U32(contents.size()).U16(name.size()).U16(0).Append(BytesOfElements(name)).Append(raw);
  return {out.bytes().begin(), out.bytes().end()};
}

}  // namespace ovi::bed
