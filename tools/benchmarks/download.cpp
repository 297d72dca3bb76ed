// Times the download and unpacking of an update. tests/machine/benchmarks.py measures its memory, on real firmware.
#include "net/download.h"

#include <algorithm>
#include <random>

#include "net/http_client.h"
#include "tests/bed/bed.h"
#include "tests/net/fake_network.h"
#include "tools/benchmarks/benchmarks.h"

namespace ovi::bench {
namespace {

constexpr size_t kMebibyte = size_t{1} << 20;
constexpr size_t kSmall = 4 * kMebibyte;
constexpr size_t kLarge = 16 * kMebibyte;
// In proportion, with room for the processor's caches, which hold the small archive but not the large one.
constexpr double kGrowthGoal = 1.5;
constexpr int kTurns = 8;
constexpr int kDownloadsPerTurn = 5;

bed::HttpReply ArchiveReply(size_t size) {
  constexpr size_t kSegmentSize = 1460;
  // Random bytes do not shrink, so the archive is as large as the image.
  Bytes image(size);
  std::generate(image.begin(), image.end(), std::mt19937());
  const std::string whole = bed::FileReply(bed::ZipOf("NEW.CAP", image)).segments.front();
  bed::HttpReply reply;
  for (size_t at = 0; at < whole.size(); at += kSegmentSize) reply.segments.push_back(whole.substr(at, kSegmentSize));
  return reply;
}

}  // namespace

void MeasureDownload() {
  bed::PowerOn();
  bed::FakeNetwork& network = bed::FakeNetwork::Attach();
  HttpContext http(bed::kFakeLease, bed::kFakeServer);
  ASSERT_EQ(http.HTTPConnect(network.device), Status::Success);
  const auto download = [&] {
    bed::ForgetWaits();
    EXPECT_TRUE(DownloadFile(http, "host", "/new.zip", DownloadStep::Unzip));
  };
  const bed::HttpReply small_reply = ArchiveReply(kSmall);
  const bed::HttpReply large_reply = ArchiveReply(kLarge);
  const auto ready = [&](const bed::HttpReply& reply) {
    return [&network, reply = &reply] { network.http["/new.zip"] = *reply; };
  };
  const auto [small, large] = BestTimesTakingTurns({{{ready(small_reply), download}, {ready(large_reply), download}}},
                                                   kTurns, kDownloadsPerTurn);
  Report("Download, time per byte of 16 MiB against 4 MiB", (large / kLarge) / (small / kSmall), "x", kGrowthGoal);
}

}  // namespace ovi::bench
