#include "gui/framework/image_cache.h"

#include "board/image_source.h"
#include "platform/protocols.h"
#include "resources/images/cursors.h"
#include "tests/bed/bed.h"
#include "tests/gui/kit/pictures.h"
#include "tests/image/samples.h"

namespace ovi {
namespace {

using ImageCacheTest = bed::BedTest;

constexpr Guid kOtherFile = MakeGuid("11111111-2222-3333-4444-555555555555");

TEST_F(ImageCacheTest, ServesTheBuiltImagesByTheLowHalfOfTheirId) {
  ImageCache cache;
  EXPECT_EQ(cache.LoadById(kGuiImageFileGuid, ImageId::CursorArrow), nullptr) << "the board has no provider yet";
  ASSERT_EQ(board::InstallImageSource(), Status::Success);
  const bed::Holdings before = bed::CurrentHoldings();

  const kit::Bitmap* arrow = nullptr;
  {
    const OpenImageFile open;
    arrow = cache.LoadById(kGuiImageFileGuid, ImageId::CursorArrow + 0x10000);
    EXPECT_NE(cache.LoadById(kGuiImageFileGuid, ImageId::CursorHand), arrow);
    EXPECT_EQ(cache.LoadById(kGuiImageFileGuid, 0xFFFF), nullptr);
  }
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->bounds(), kit::IntRect::FromSize(32, 32));
  EXPECT_GT(kit::InkArea(*arrow), 100);
  EXPECT_EQ(cache.LoadById(kOtherFile, ImageId::CursorArrow), arrow);
  EXPECT_EQ(bed::CurrentHoldings(), before);
}

TEST_F(ImageCacheTest, AsksForBannerImagesAsFrames) {
  static std::vector<std::string> calls;
  efi::ImageSourceProtocol source{.GetImage =
                                      [](const Guid*, uint16_t id, const void**, size_t*) {
                                        calls.push_back(Format("image %u", id));
                                        return Status::NotFound;
                                      },
                                  .GetFrame =
                                      [](const Guid*, uint16_t id, size_t count, size_t frame, const void**, size_t*) {
                                        calls.push_back(Format("%u: frame %u of %u", id, frame, count));
                                        return Status::Success;
                                      }};
  ASSERT_EQ(InstallProtocol(source), Status::Success);
  ImageCache cache;
  for (const uint16_t id : {2384, 2385, 2415, 2444, 2445}) EXPECT_EQ(cache.LoadById(kGuiImageFileGuid, id), nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"image 2384", "2385: frame 0 of 28", "2415: frame 0 of 28",
                                             "2444: frame 29 of 28", "image 2445"}));
}

TEST_F(ImageCacheTest, ReadsAPathOnceAndFallsBackOnThePlaceholder) {
  const std::string too_long(250, 'x');
  bed::Drive& drive = bed::Drive::Attach();
  drive.Put(u"\\invalid.png", EncodePng(1, {kit::kWhite}));
  drive.Put(u"\\logo.jpg", {0xFF, 0xD8, 0xFF});
  drive.Put(Format(u"\\%a", too_long), EncodeJpeg({}));
  ImageCache cache;
  const kit::Bitmap* placeholder = cache.LoadByPath("file://logo.jpg");
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->width(), 1);
  EXPECT_EQ(cache.LoadByPath("file://" + too_long), placeholder);
  EXPECT_EQ(cache.LoadById(kOtherFile, 0), placeholder);
  EXPECT_EQ(cache.LoadFromMemory({}, 1, 1, kOtherFile), placeholder);

  drive.Put(u"\\logo.jpg", EncodeJpeg({}));
  const kit::Bitmap* logo = cache.LoadByPath("file://logo.jpg");
  EXPECT_EQ(logo->width(), 100);
  const size_t opened = bed::CallCount(bed::Call::FileOpen);
  EXPECT_EQ(cache.LoadByPath("file://logo.jpg"), logo);
  EXPECT_EQ(bed::CallCount(bed::Call::FileOpen), opened);
}

TEST_F(ImageCacheTest, MemoryImagesReplaceTheirKeysImageWithoutMovingIt) {
  bed::SetVolumeFile(kOtherFile, ReadSample("24_bit.bmp"));
  ImageCache cache;
  const kit::Bitmap* shown = cache.LoadById(kOtherFile, 0);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width(), 13);

  const std::vector<kit::Pixel> pixels = {kit::kWhite, kit::kTransparent};
  EXPECT_EQ(cache.LoadFromMemory(BytesOfElements(pixels), 1, 2, kOtherFile), shown);
  EXPECT_EQ(kit::SketchOf(*cache.LoadById(kOtherFile, 0)), (kit::Sketch{"#", "."}));
  EXPECT_EQ(kit::SketchOf(*cache.LoadFromMemory(BytesOfElements(pixels), 3, 1, kOtherFile)), kit::Sketch{"..."});
}

}  // namespace
}  // namespace ovi
