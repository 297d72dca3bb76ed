#include <gtest/gtest.h>

#include "base/bytes.h"
#include "net/dns_message.h"
#include "net/http_message.h"
#include "net/unzip.h"
#include "net/update_index.h"
#include "tests/net/fake_network.h"

namespace ovi::bed {
namespace {

TEST(StrToIpv4, TakesOnlyADottedQuad) {
  EXPECT_EQ(StrToIpv4(u" \t10.0.0.1 more"), (Ipv4Address{10, 0, 0, 1}));
  for (const char16_t* text : {u"", u"  ", u"192.168.1.256", u"1.2.3", u"1.2.3.4.5", u"1..3.4", u"1.2.3.4x"}) {
    EXPECT_FALSE(StrToIpv4(text));
  }
}

TEST(Dns, RefusesNamesThatAQueryCannotHold) {
  EXPECT_EQ(DnsBuildQuery(0x1234, "host"),
            (Bytes{0x12, 0x34, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 4, 'h', 'o', 's', 't', 0, 0, 1, 0, 1}));
  const std::string label(60, 'x');
  for (const std::string& host :
       {std::string(), std::string("a..b"), label + "xxxx", label + "." + label + "." + label}) {
    EXPECT_FALSE(DnsBuildQuery(1, host)) << host;
  }
}

TEST(Dns, FindsTheAddressBehindAliasesAndSpelledOutNames) {
  const Bytes query = *DnsBuildQuery(7, "a.example");
  ByteWriter out;
  out.Append(Bytes{0, 7, 0x81, 0x80, 0, 1, 0, 3, 0, 0, 0, 0}).Append(Slice(query, 12));
  out.Append(Slice(query, 12, 11)).Append(Bytes{0, 5, 0, 1, 0, 0, 0, 9, 0, 4, 1, 'b', 0xC0, 14});  // an alias
  out.Append(Bytes{0xC0, 12, 0, 1, 0, 1, 0, 0, 0, 9, 0, 3, 6, 6, 6});                              // too short
  out.Append(Bytes{1, 'b', 0xC0, 14, 0, 1, 0, 1, 0, 0, 0, 9, 0, 4, 10, 1, 2, 3});
  EXPECT_EQ(DnsCheckAnswer(query, out.bytes()).address, (Ipv4Address{10, 1, 2, 3}));
  for (size_t size = 0; size < out.size(); ++size) {
    EXPECT_FALSE(DnsCheckAnswer(query, ToVector(out.bytes().first(size))).address) << size;
  }
}

TEST(Dns, RefusesResponsesToAnythingElse) {
  const Bytes query = *DnsBuildQuery(7, "a");
  // The identifier, a query in place of a response, no recursion, the question count, the name, the type, no answers.
  const std::pair<size_t, uint8_t> changes[] = {{1, 8}, {2, 0x01}, {3, 0}, {5, 2}, {13, 'b'}, {16, 28}, {7, 0}};
  ASSERT_TRUE(DnsCheckAnswer(query, DnsReply(query)).address);
  for (const auto& [offset, value] : changes) {
    Bytes response = DnsReply(query);
    response[offset] = value;
    EXPECT_FALSE(DnsCheckAnswer(query, response).address) << offset;
  }
}

TEST(Http, NothingInAPathCanChangeTheRequest) {
  EXPECT_TRUE(HttpBuildGet("h", "/a b")->starts_with("GET /a%20b HTTP/1.1\r\n"));
  EXPECT_FALSE(HttpBuildGet("h", "/a\r\nCookie: x"));
  EXPECT_FALSE(HttpBuildGet("h", std::string(1000, 'a')));
}

TEST(Http, TakesOnlyAPlainBodyOfAKnownLength) {
  const std::pair<std::string, std::optional<size_t>> cases[] = {
      {"HTTP/1.1 200 OK\r\ncontent-length:12", 12},
      {"HTTP/1.0 200 OK\r\nX-Content-Length: 9\r\nContent-Length:   0 \r\nContent-Encoding: identity", 0},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 1", std::nullopt},
      {"HTTP/1.1 200 OK", std::nullopt},
      {"HTTP/", std::nullopt},
      {"HTTP/1.1 200 OK\r\nContent-Length: -1", std::nullopt},
      {"HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551617", std::nullopt},
      {"HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2", std::nullopt},
      {"HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Encoding: gzip", std::nullopt},
      {"HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: chunked", std::nullopt},
  };
  for (const auto& [head, size] : cases) EXPECT_EQ(HttpBodySize(head), size) << head;
}

TEST(UpdateIndex, OffersTheFileOfTheHighestCompleteEntry) {
  const std::vector<IndexEntry> entries = AnalyzeIdx(
      "<version> 4401\r\n<release-date> 1/2/2018\r\n<path> \\pub\\old.zip\r\n"
      "<version> 9999\n<release-date> 1/2/2030\n"
      "<version>\t 4802\n<release-date> 24/12/2019\n<path> /pub/mb/new.zip\n"
      "<version> 4602\n<release-date> 3/7/2019\n<path> \\pub\\mb\\last.zip");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].version, 4802u);
  EXPECT_EQ(std::tuple(entries[0].day, entries[0].month, entries[0].year), std::tuple(24, 12, 2019));
  EXPECT_EQ(entries[0].DownloadPath(), "/pub/mb/new.zip");
  EXPECT_EQ(entries[1].DownloadPath(), "/pub/old.zip");
  EXPECT_EQ(entries[2].DownloadPath(), "/pub/mb/last.zip");
}

TEST(UpdateIndex, NeverGivesAPathThatCannotBeRequestedWhole) {
  std::string many;
  for (int version = 1; version <= 21; ++version) {
    many += "<version> " + std::to_string(version) + "\n<release-date> \n<path> /a\n";
  }
  EXPECT_EQ(AnalyzeIdx(many).front().version, 20u);
  EXPECT_TRUE(AnalyzeIdx("").empty());
  for (const std::string& path :
       {std::string("none"), std::string("/folder/"), std::string("/a\rb"), "/" + std::string(99, 'a')}) {
    EXPECT_FALSE(AnalyzeIdx("<version> 1\n<release-date>\n<path> " + path).front().DownloadPath()) << path;
  }
}

TEST(Unzip, KeepsOnlyTheLastComponentOfTheName) {
  const Bytes image(5000, 0x5A);
  const auto unzip = [&](const std::string& name) {
    return UnzipRom(BytesOfElements(ZipOf(name, image) + "PK more members"));
  };
  const Result<NamedFile> file = unzip("../EFI\\BOOT/NEW.CAP");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->name, u"NEW.CAP");
  EXPECT_TRUE(SameBytes(file->contents, image));
  for (const std::string& name : {std::string(), std::string("a/"), std::string("a/.."), std::string(128, 'a')}) {
    EXPECT_FALSE(unzip(name)) << name;
  }
}

TEST(Unzip, RefusesCutAndDamagedArchives) {
  const Bytes archive = ToVector(BytesOfElements(ZipOf("A", Bytes(300, 1))));
  for (size_t size = 0; size < archive.size(); ++size) EXPECT_FALSE(UnzipRom(ToVector(Slice(archive, 0, size))));
  // The signature, the encryption flag, the method, the CRC, the two sizes, the data.
  for (const size_t offset : {0, 6, 8, 14, 19, 22, 25, 33}) {
    Bytes damaged = archive;
    damaged[offset] ^= 0x41;
    EXPECT_EQ(UnzipRom(damaged).status(), Status::CrcError) << offset;
  }
  EXPECT_FALSE(UnzipRom(BytesOfElements(ZipOf("A", {}))));
}

}  // namespace
}  // namespace ovi::bed
