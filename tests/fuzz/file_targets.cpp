#include "image/bmp.h"
#include "image/jpeg.h"
#include "net/unzip.h"
#include "tests/fuzz/targets.h"
#include "tests/image/samples.h"
#include "tests/net/fake_network.h"
#include "tests/update/flash_fixture.h"
#include "tools/capsule/capsule.h"
#include "update/flash_attempt.h"

namespace ovi::bed {

FuzzTarget ImageTarget() {
  std::vector<Bytes> seeds = {
      EncodeJpeg({.width = 20, .height = 20}),
      EncodeJpeg({.width = 9, .height = 30, .luma_columns = 1, .luma_rows = 1, .restart_interval = 1})};
  for (const std::string bits : {"1", "4", "8", "24", "32"}) seeds.push_back(ReadSample(bits + "_bit.bmp"));
  return {seeds, [](ByteSpan input) {
            std::ignore = ConvertBmpToBlt(input);
            std::ignore = ConvertJpegToBlt(input);
            std::ignore = DecodeJfif(input);
          }};
}

FuzzTarget CapsuleTarget() {
  static MemoryFlashPart part;
  InstallBoard();
  std::vector<Bytes> seeds = {GoodImage()};
  for (const auto compression : {efi::CompressionType::None, efi::CompressionType::Lzma}) {
    seeds.push_back(tools::PackCapsule(ImageWith(tools::FlashDriverFile(FlashDriverProgram(), compression))));
  }
  return {seeds, [](ByteSpan input) {
            FlashAttempt attempt(input);
            if (Succeeded(attempt.FlashImageCheck()) && Succeeded(attempt.FlashPrepareImage())) attempt.Describe();
          }};
}

FuzzTarget ZipTarget() {
  return {{ToVector(BytesOfElements(ZipOf("folder/NEW.CAP", Bytes(500, 3))))},
          [](ByteSpan input) { std::ignore = UnzipRom(input); }};
}

}  // namespace ovi::bed
