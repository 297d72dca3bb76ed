#include <gtest/gtest.h>

#include <random>

#include "net/ppp/md5.h"
#include "net/pppoe/client.h"

namespace ovi {
namespace {

using State = PppoeClient::State;
using Phase = PppLink::Phase;

constexpr MacAddress kOwn = {2, 0, 0, 0, 0, 1};
constexpr MacAddress kPeer = {2, 0, 0, 0, 0, 2};
constexpr MacAddress kStranger = {2, 0, 0, 0, 0, 3};
constexpr uint16_t kSession = 0x1234;

enum Code : uint8_t { kRequest = 1, kAck, kNak, kReject, kTerminate, kProtocolReject = 8, kEcho };

ByteSpan Text(std::string_view text) { return BytesOfElements(text); }

// Plays the access concentrator.
class PppoeTest : public testing::Test {
 protected:
  struct Packet {
    PppProtocol protocol;
    uint8_t code;
    uint8_t identifier;
    Bytes data;
  };

  static PppoeFrame Parse(ByteSpan frame) { return *PppoeFrame::Parse(frame.first(14), frame.subspan(14)); }

  std::optional<Packet> LastSent(PppProtocol protocol, uint8_t code) const {
    for (auto frame = sent.rbegin(); frame != sent.rend(); ++frame) {
      ByteReader in(Parse(*frame).payload);
      if (Parse(*frame).code != PppoeCode::Session || in.U16BigEndian() != static_cast<uint16_t>(protocol)) continue;
      const PppPacket packet = *PppPacket::Parse(in.Rest());
      if (packet.code == code) return Packet{protocol, code, packet.identifier, ToVector(packet.data)};
    }
    return std::nullopt;
  }

  Bytes Tags(std::string_view service = "BIOS", std::optional<PppoeTag> left_out = std::nullopt) {
    ByteWriter tags;
    const auto add = [&](PppoeTag tag, ByteSpan value) {
      if (tag != left_out) PppoeAddTag(tags, tag, value);
    };
    add(PppoeTag::ConcentratorName, Text("ac"));
    add(PppoeTag::ServiceName, Text(service));
    add(PppoeTag::HostUniq, *PppoeTags::Parse(Parse(sent.back()).payload)->host_uniq);
    return tags.Finish();
  }

  void Discover() {
    client.StartDiscovery();
    client.Receive({kOwn, kPeer, PppoeCode::Pado, 0, Tags()});
    client.Receive({kOwn, kPeer, PppoeCode::Pads, kSession, Tags()});
    client.StartLink();
  }

  void Send(const Packet& packet) {
    ByteWriter out;
    out.U16BigEndian(static_cast<uint16_t>(packet.protocol)).U8(packet.code).U8(packet.identifier);
    out.U16BigEndian(packet.data.size() + 4).Append(packet.data);
    client.Receive({kOwn, kPeer, PppoeCode::Session, kSession, out.bytes()});
  }

  void Answer(PppProtocol protocol, uint8_t code, std::optional<Bytes> data = {}) {
    const Packet request = *LastSent(protocol, kRequest);
    Send({protocol, code, request.identifier, data.value_or(request.data)});
  }

  void OpenLcp(Bytes options) {
    Discover();
    Send({PppProtocol::Lcp, kRequest, 1, std::move(options)});
    Answer(PppProtocol::Lcp, kAck);
  }

  void Tick(int count) {
    while (count-- > 0) client.PppoeTimerTick();
  }

  std::vector<SecretBytes> sent;
  PppoeClient client{kOwn, *PppoeAccountRecord::From(u"user", u"secret"), "BIOS", 99,
                     [this](SecretBytes frame) { sent.push_back(std::move(frame)); }};
};

TEST(Md5, MatchesTheReferenceDigests) {
  const auto start = [](std::string_view text) { return ByteReader(ChapMd5(Text(text))).U32BigEndian(); };
  EXPECT_EQ(start(""), 0xD41D8CD9);
  EXPECT_EQ(start("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), 0xD174AB98);
  // Where the end mark and the length just fit in one block, just do not, and the message fills one.
  const std::pair<size_t, uint32_t> digests_of_letters_a[] = {{55, 0xEF1772B6}, {56, 0x3B0C8AC7}, {64, 0x014842D4}};
  for (const auto& [length, expected] : digests_of_letters_a) EXPECT_EQ(start(std::string(length, 'a')), expected);
}

TEST_F(PppoeTest, RefusedOffersDoNotKeepDiscoveryAlive) {
  client.StartDiscovery();
  for (int tick = 0; tick < 12; ++tick) {
    Bytes wrong_uniq = Tags();
    wrong_uniq.back() ^= 1;
    client.Receive({kOwn, kPeer, PppoeCode::Pado, 0, wrong_uniq});
    if (tick < 6) client.Receive({kOwn, kPeer, PppoeCode::Pado, 0, Tags("other")});
    client.Receive({kOwn, kPeer, PppoeCode::Pado, 0, Tags("BIOS", PppoeTag::ConcentratorName)});
    client.Receive({kOwn, kPeer, PppoeCode::Pado, 0, Tags("BIOS", PppoeTag::HostUniq)});
    ByteWriter with_error;
    with_error.Append(Tags());
    PppoeAddTag(with_error, PppoeTag::SystemError, Text("busy"));
    client.Receive({kOwn, kPeer, PppoeCode::Pado, 0, with_error.bytes()});
    client.Receive({kOwn, kPeer, PppoeCode::Pado, 7, Tags()});
    client.Receive({kBroadcastAddress, kPeer, PppoeCode::Pado, 0, Tags()});
    EXPECT_EQ(client.state(), State::PadiSent);
    Tick(1);
  }
  EXPECT_EQ(client.state(), State::Idle);
  EXPECT_EQ(sent.size(), 12u);
}

// As an ISP's concentrator does, which offers its own services only, and asks for none in its session.
TEST_F(PppoeTest, AsksForItsOwnServiceFirstAndThenForAny) {
  const auto asked_for = [this] {
    const std::optional<PppoeTags> tags = PppoeTags::Parse(Parse(sent.back()).payload);
    return tags->service_names.size() == 1 ? std::string(tags->service_names[0].begin(), tags->service_names[0].end())
                                           : "not one name";
  };
  client.StartDiscovery();
  for (int tick = 0; tick < 6; ++tick) {
    EXPECT_EQ(asked_for(), "BIOS");
    Tick(1);
  }
  EXPECT_EQ(Parse(sent.back()).code, PppoeCode::Padi);
  EXPECT_EQ(asked_for(), "");
  client.Receive({kOwn, kPeer, PppoeCode::Pado, 0, Tags("internet")});
  EXPECT_EQ(Parse(sent.back()).code, PppoeCode::Padr);
  EXPECT_EQ(asked_for(), "");
  client.Receive({kOwn, kPeer, PppoeCode::Pads, kSession, Tags("")});
  EXPECT_EQ(client.state(), State::Session);

  client.StartDiscovery();
  EXPECT_EQ(asked_for(), "BIOS");
}

TEST_F(PppoeTest, TakesLateAnswersButOnlyFromTheChosenConcentrator) {
  client.StartDiscovery();
  const Bytes offer = Tags();
  Tick(3);
  client.Receive({kOwn, kPeer, PppoeCode::Pado, 0, offer});
  client.Receive({kOwn, kStranger, PppoeCode::Pads, kSession, Tags()});
  EXPECT_EQ(client.state(), State::PadrSent);
  client.Receive({kOwn, kPeer, PppoeCode::Pads, kSession, Tags()});
  client.Receive({kOwn, kStranger, PppoeCode::Padt, kSession, {}});
  client.Receive({kOwn, kPeer, PppoeCode::Padt, kSession + 1, {}});
  EXPECT_EQ(client.state(), State::Session);
  client.Receive({kOwn, kPeer, PppoeCode::Padt, kSession, {}});
  EXPECT_EQ(client.state(), State::PadtReceived);
}

TEST_F(PppoeTest, ASessionForAnotherServiceIsEnded) {
  client.StartDiscovery();
  client.Receive({kOwn, kPeer, PppoeCode::Pado, 0, Tags()});
  client.Receive({kOwn, kPeer, PppoeCode::Pads, kSession, Tags("other")});
  EXPECT_EQ(Parse(sent.back()).code, PppoeCode::Padt);
  EXPECT_EQ(client.state(), State::Idle);
}

TEST_F(PppoeTest, EveryPhaseGivesUpOnASilentPeer) {
  const std::pair<std::optional<Bytes>, Phase> cases[] = {{std::nullopt, Phase::Lcp},
                                                          {Bytes{3, 4, 0xC0, 0x23}, Phase::Authentication},
                                                          {Bytes{3, 5, 0xC2, 0x23, 5}, Phase::Authentication},
                                                          {Bytes(), Phase::Ipcp}};
  for (const auto& [options, phase] : cases) {
    options ? OpenLcp(*options) : Discover();
    Tick(10);
    EXPECT_FALSE(client.link()->failed());
    Tick(25);
    EXPECT_TRUE(client.link()->failed());
    EXPECT_EQ(client.link()->phase(), phase);
  }
}

TEST_F(PppoeTest, LcpObjectsToWhatItCannotDoAndDropsWhatThePeerRejects) {
  Discover();
  const Bytes own_magic = ToVector(Slice(LastSent(PppProtocol::Lcp, kRequest)->data, 4));
  Send({PppProtocol::Lcp, kRequest, 1, {3, 5, 0xC2, 0x23, 0x81, 13, 3, 6}});
  EXPECT_EQ(LastSent(PppProtocol::Lcp, kNak)->data, (Bytes{3, 5, 0xC2, 0x23, 5}));
  Send({PppProtocol::Lcp, kRequest, 2, {1, 4, 5, 0xD4, 13, 3, 6}});
  EXPECT_EQ(LastSent(PppProtocol::Lcp, kReject)->data, (Bytes{13, 3, 6}));
  Send({PppProtocol::Lcp, kRequest, 3, own_magic});
  EXPECT_EQ(LastSent(PppProtocol::Lcp, kNak)->identifier, 3);
  Send({PppProtocol::Lcp, kRequest, 4, {3, 4, 0xC2, 0x27}});
  EXPECT_EQ(LastSent(PppProtocol::Lcp, kNak)->data, (Bytes{3, 4, 0xC0, 0x23})) << "an unknown protocol gets PAP";
  Send({PppProtocol{0x8057}, kRequest, 5, {1, 10}});
  EXPECT_EQ(LastSent(PppProtocol::Lcp, kProtocolReject)->data, (Bytes{0x80, 0x57, kRequest, 5, 0, 6, 1, 10}));

  Answer(PppProtocol::Lcp, kReject, Bytes{1, 4, 5, 0xD4});
  EXPECT_EQ(LastSent(PppProtocol::Lcp, kRequest)->data, own_magic);
  Send({PppProtocol::Lcp, kEcho, 8, {1, 2, 3, 4}});
  EXPECT_TRUE(SameBytes(LastSent(PppProtocol::Lcp, kEcho + 1)->data, Slice(own_magic, 2)));
}

TEST_F(PppoeTest, RepeatedAndLatePacketsLeaveTheAssignedAddressAlone) {
  OpenLcp({3, 5, 0xC2, 0x23, 5});
  Send({PppProtocol::Chap, 1, 4, {200, 1, 2}});
  Send({PppProtocol::Chap, 3, 4, {}});
  EXPECT_EQ(client.link()->phase(), Phase::Authentication) << "neither the cut challenge nor its success counts";
  Send({PppProtocol::Chap, 1, 5, {2, 1, 2}});
  Send({PppProtocol::Chap, 3, 5, {}});

  const uint8_t first_request = LastSent(PppProtocol::Ipcp, kRequest)->identifier;
  Answer(PppProtocol::Ipcp, kReject, Bytes{129, 6, 0, 0, 0, 0, 131, 6, 0, 0, 0, 0});
  Answer(PppProtocol::Ipcp, kNak, Bytes{3, 6, 10, 0, 0, 7});
  Send({PppProtocol::Ipcp, kNak, first_request, {3, 6, 6, 6, 6, 6}});
  Send({PppProtocol::Ipcp, kRequest, 1, {3, 6, 10, 0, 0, 1}});
  Answer(PppProtocol::Ipcp, kAck);
  Answer(PppProtocol::Ipcp, kAck);
  Send({PppProtocol::Chap, 1, 6, {2, 3, 4}});
  EXPECT_EQ(client.link()->phase(), Phase::Up);
  EXPECT_EQ(client.link()->ipcp().own_address(), (Ipv4Address{10, 0, 0, 7}));
  EXPECT_EQ(client.link()->ipcp().dns_server(), kNoAddress);

  Send({PppProtocol::Lcp, kTerminate, 9, {}});
  EXPECT_TRUE(client.link()->failed());
}

TEST_F(PppoeTest, IpcpNamesNoEmptyServerAndCannotDoWithoutAnAddress) {
  OpenLcp({3, 4, 0xC0, 0x23});
  EXPECT_EQ(LastSent(PppProtocol::Pap, kRequest)->data,
            (Bytes{4, 'u', 's', 'e', 'r', 6, 's', 'e', 'c', 'r', 'e', 't'}));
  Answer(PppProtocol::Pap, kAck, Bytes{0});
  Send({PppProtocol::Ipcp, kRequest, 1, {3, 6, 10, 0, 0, 1, 129, 6, 0, 0, 0, 0, 131, 6, 10, 0, 0, 1}});
  EXPECT_EQ(LastSent(PppProtocol::Ipcp, kReject)->data, (Bytes{129, 6, 0, 0, 0, 0}));
  Answer(PppProtocol::Ipcp, kReject, Bytes{3, 6, 0, 0, 0, 0});
  EXPECT_TRUE(client.link()->failed());
  EXPECT_EQ(client.link()->phase(), Phase::Ipcp);
}

TEST(PppoeAccount, TakesOnlyWhatItCanSendAsTyped) {
  const std::pair<std::u16string, std::optional<Bytes>> cases[] = {
      {u"caf\u00E9", Bytes{'c', 'a', 'f', 0xE9}},
      {u"\u0141ukasz", std::nullopt},
      {std::u16string(PppoeAccountRecord::kMaxLength, u'a'), Bytes(PppoeAccountRecord::kMaxLength, 'a')},
      {std::u16string(PppoeAccountRecord::kMaxLength + 1, u'a'), std::nullopt},
  };
  for (const auto& [text, bytes] : cases) {
    const std::optional<PppoeAccountRecord> as_name = PppoeAccountRecord::From(text, u"secret");
    const std::optional<PppoeAccountRecord> as_password = PppoeAccountRecord::From(u"user", text);
    ASSERT_EQ(as_name.has_value(), bytes.has_value());
    ASSERT_EQ(as_password.has_value(), bytes.has_value());
    if (bytes) EXPECT_TRUE(SameBytes(as_name->name, *bytes) && SameBytes(as_password->password, *bytes));
  }
}

TEST_F(PppoeTest, NoiseNeverMakesAFrameThatTheLineCannotCarry) {
  std::mt19937 random(1);
  const PppProtocol protocols[] = {PppProtocol::Lcp, PppProtocol::Ipcp, PppProtocol::Chap, PppProtocol{0x80FD}};
  for (int round = 0; round < 2000; ++round) {
    if (round % 20 == 0) OpenLcp({});
    Bytes data(random() % 4 ? random() % 12 : 1490);
    for (uint8_t& byte : data) byte = random() % 8;
    Send({protocols[random() % 4], static_cast<uint8_t>(random() % 13), static_cast<uint8_t>(random() % 4), data});
  }
  for (const SecretBytes& frame : sent) ASSERT_LE(frame.size(), 1514u);
}

}  // namespace
}  // namespace ovi
