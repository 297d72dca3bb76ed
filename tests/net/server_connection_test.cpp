#include "net/server_connection.h"

#include "base/bytes.h"
#include "platform/protocols.h"
#include "platform/settings.h"
#include "tests/bed/bed.h"
#include "tests/net/fake_network.h"

namespace ovi::bed {
namespace {

class ServerConnectionTest : public BedTest {
 protected:
  FakeNetwork& network = FakeNetwork::Attach();
  ServerConnection connection{"update.example"};
};

TEST_F(ServerConnectionTest, StaysWithTheDeviceThatCameUp) {
  network.has_dhcp_server = false;
  FakeNetwork& second = FakeNetwork::Attach();
  second.http["/idx"] = FileReply("<version> 5\n<release-date> 1/1/2020\n<path> /a.zip");
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_EQ(connection.ConnectByDhcp(), Status::Success);
    EXPECT_EQ(connection.FetchIndex("/idx")->front().version, 5u);
  }
  EXPECT_EQ(network.connections, 0u);
  connection.Close();
  EXPECT_EQ(network.children + second.children, 0u);
}

TEST_F(ServerConnectionTest, ASilentOrMissingNameServerGivesWayToThePublicOne) {
  const FixedIpSettings settings{kFakeLease, {10, 0, 2, 99}};
  EXPECT_EQ(connection.ConnectByFixedIp(settings), Status::NotFound);

  EXPECT_EQ(InstallProtocol(network.device, efi::Ip4ConfigProtocol::kGuid, nullptr), Status::Success);
  std::vector<Ipv4Address> asked;
  network.dns = [&](const Ipv4Address& server, ByteSpan) {
    asked.push_back(server);
    return std::nullopt;
  };
  EXPECT_EQ(connection.ConnectByFixedIp(settings), Status::Timeout);
  EXPECT_EQ(asked, (std::vector{settings.dns_server, settings::kPublicDnsServer, settings::kPublicDnsServer}));
  EXPECT_EQ(network.children, 0u);

  // A link that names no server, as IPCP without a DNS option does, is not left to time out first.
  asked.clear();
  network.dns = [&](const Ipv4Address& server, ByteSpan query) {
    asked.push_back(server);
    return DnsReply(query);
  };
  EXPECT_EQ(connection.ConnectByFixedIp({kFakeLease, kNoAddress}), Status::Success);
  EXPECT_EQ(asked, (std::vector{settings::kPublicDnsServer}));
  EXPECT_LT(Now(), Seconds(31));
}

TEST_F(ServerConnectionTest, AnUnknownHostIsNeverConnectedTo) {
  ASSERT_EQ(connection.ConnectByDhcp(), Status::Success);
  network.dns = [](const Ipv4Address&, ByteSpan query) { return ToVector(Slice(DnsReply(query), 0, query.size())); };
  EXPECT_EQ(connection.ConnectByDhcp(), Status::NotFound);
  EXPECT_FALSE(connection.connected());
  EXPECT_EQ(network.connections, 1u);
}

}  // namespace
}  // namespace ovi::bed
