#include "net/cable.h"
#include "net/dns_client.h"
#include "net/download.h"
#include "net/http_client.h"
#include "net/stall_watch.h"
#include "tests/bed/bed.h"
#include "tests/net/fake_network.h"

namespace ovi::bed {
namespace {

class NetClientTest : public BedTest {
 protected:
  void TearDown() override {
    EXPECT_EQ(http.Disconnect(), Status::Success);
    EXPECT_EQ(network.children, 0u);
    EXPECT_EQ(network.unrecycled_datagrams, 0u);
  }

  Result<std::string> Get(const std::string& path) {
    const Result<Buffer> body = http.Get("host", path);
    if (!body) return body.status();
    return std::string(body->begin(), body->end());
  }

  FakeNetwork& network = FakeNetwork::Attach();
  HttpContext http{kFakeLease, kFakeServer};
};

TEST_F(NetClientTest, DhcpGivesTheLeaseOrGivesUp) {
  const Holdings before = CurrentHoldings();
  EXPECT_EQ(CableStart(network.device)->gateway, kFakeLease.gateway);
  network.has_dhcp_server = false;
  EXPECT_EQ(CableStart(network.device).status(), Status::Timeout);
  EXPECT_TRUE(Now() > Seconds(10) && Now() < Seconds(12));
  EXPECT_EQ(CurrentHoldings(), before);
}

TEST_F(NetClientTest, EveryDnsQueryWaitsItsOwnTenSeconds) {
  int queries = 0;
  network.dns = [&](auto&, ByteSpan query) { return ++queries < 3 ? std::nullopt : std::optional(DnsReply(query)); };
  DnsContext dns(kFakeLease, {10, 0, 2, 3});
  ASSERT_EQ(dns.DNSConnect(network.device), Status::Success);
  EXPECT_EQ(dns.GetIPbyName("a.example").status(), Status::Timeout);
  EXPECT_EQ(dns.GetIPbyName("a.example").status(), Status::Timeout);
  EXPECT_GE(Now(), Seconds(20));
  EXPECT_EQ(dns.GetIPbyName("a.example").value_or(kNoAddress), kFakeServer);
}

TEST_F(NetClientTest, HttpCopesWithSplitHeadsSurplusBytesAndClosedConnections) {
  network.http["/split"] = {{"HTTP/1.1 20", "0 OK\r\nContent-Length: 5\r\n\r", "\nab", "cde"}};
  network.http["/surplus"] = {{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nabcdef"}};
  network.http["/closes"] = FileReply("last", true);
  ASSERT_EQ(http.HTTPConnect(network.device), Status::Success);
  EXPECT_EQ(Get("/split").value_or(""), "abcde");
  EXPECT_EQ(Get("/closes").value_or(""), "last");
  EXPECT_EQ(network.connections, 1u);
  EXPECT_EQ(Get("/surplus").value_or(""), "ab");
  EXPECT_EQ(Get("/split").value_or(""), "abcde");
  EXPECT_EQ(network.connections, 3u);
}

TEST_F(NetClientTest, HttpFailuresEndInBoundedTimeAndLeaveTheClientUsable) {
  network.http["/silent"] = {};
  network.http["/stalls"] = {{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc"}};
  network.http["/cut"] = {network.http["/stalls"].segments, true};
  network.http["/endless-head"] = {{"HTTP/1.1 200 OK\r\n" + std::string(100000, 'x')}};
  network.http["/good"] = FileReply("good");
  EXPECT_EQ(http.HTTPConnect(network.device), Status::Success);
  const std::pair<std::string, Status> cases[] = {{"/silent", Status::Timeout},
                                                  {"/stalls", Status::Timeout},
                                                  {"/cut", Status::ConnectionFin},
                                                  {"/endless-head", Status::ProtocolError},
                                                  {"/missing", Status::ProtocolError}};
  for (const auto& [path, status] : cases) {
    EXPECT_EQ(Get(path).status(), status) << path;
    EXPECT_EQ(http.progress().total, 0u);
    EXPECT_EQ(Get("/good").value_or(""), "good");
  }
  EXPECT_LT(Now(), Seconds(22));
}

// Each part comes well within the time limit of a receive, so only the pace of the whole can end a trickle.
TEST_F(NetClientTest, HttpGivesUpOnATrickleButWaitsForASlowServer) {
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\n";
  const std::string body(4096, 'x');
  const auto in_parts = [](const std::string& text, size_t size) {
    std::vector<std::string> parts;
    for (size_t start = 0; start < text.size(); start += size) parts.push_back(text.substr(start, size));
    return parts;
  };
  network.http["/trickling-head"] = {in_parts(head + body, 1), false, Seconds(8)};
  network.http["/trickling-body"] = {in_parts(head + body, 1), false, Seconds(8)};
  network.http["/trickling-body"].segments[0] = head;
  network.http["/slow"] = {in_parts(head + body, head.size() + StallWatch::kFloor), false, Seconds(9)};
  EXPECT_EQ(http.HTTPConnect(network.device), Status::Success);

  const auto seconds_for = [&](const std::string& path, Status expected) {
    const Duration start = Now();
    EXPECT_EQ(Get(path).status(), expected) << path;
    return (Now().hundreds_of_nanoseconds - start.hundreds_of_nanoseconds) / Seconds(1).hundreds_of_nanoseconds;
  };
  EXPECT_LT(seconds_for("/trickling-head", Status::Timeout), 20u);
  EXPECT_LT(seconds_for("/trickling-body", Status::Timeout), 20u);
  EXPECT_GT(seconds_for("/slow", Status::Success), 25u);
}

TEST_F(NetClientTest, TheDownloadIsCopiedWholeOrNotAtAll) {
  const Bytes image(3000, 7);
  network.http["/new.zip"] = FileReply(ZipOf("EFI/BOOT/NEW.CAP", image));
  Drive& roomy = Drive::Attach();
  Drive& full = Drive::Attach({.capacity = 2048});
  Drive& internal = Drive::Attach({.bus = Bus::Sata});
  roomy.Put(u"\\NEW.CAP", Bytes(9000, 1));
  EXPECT_EQ(http.HTTPConnect(network.device), Status::Success);

  EXPECT_TRUE(DownloadFile(http, "host", "/new.zip", {DownloadStep::Unzip, DownloadStep::CopyToUsb}));
  EXPECT_EQ(*roomy.Get(u"\\NEW.CAP"), image);
  EXPECT_TRUE(full.FilePaths().empty());
  EXPECT_TRUE(internal.FilePaths().empty());
}

}  // namespace
}  // namespace ovi::bed
