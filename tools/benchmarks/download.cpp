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
// In proportion, with room for the processor's caches, which hold the small archive but not the large one.
constexpr double kGrowthGoal = 1.5;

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
  const auto time_per_byte = [&](size_t size) {
    network.http["/new.zip"] = ArchiveReply(size);
    return BestTime(download, 5) / size;
  };
  const double small = time_per_byte(4 * kMebibyte);
  Report("Download, time per byte of 16 MiB against 4 MiB", time_per_byte(16 * kMebibyte) / small, "x", kGrowthGoal);
}

}  // namespace ovi::bench
