#include "image/bmp.h"
#include "tests/gui/frontend/setup_fixture.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;
using ScreenCaptureTest = BedTest;

TEST_F(ScreenCaptureTest, TheFileEqualsTheScreenAtTheKeyPress) {
  Drive::Attach({.bus = Bus::Sata});
  const Drive& first = Drive::Attach();
  const Drive& second = Drive::Attach({.capacity = uint64_t{256} << 20});
  EnterSetup();
  const std::u16string focused = FocusedText();
  const Picture screen = Screen();

  Press(ScanCode::F12);
  EXPECT_TRUE(MatchesPicture("screen_capture", Screen().Crop(0, 229, 1024, 350)));
  Press(ScanCode::F12);
  ClickText(u"fs1:\\ [USB 256 MB]");
  EXPECT_TRUE(first.FilePaths().empty());
  const std::u16string path = second.FilePaths().at(0);
  EXPECT_TRUE(Shows(u"Image saved in fs2:" + path));

  const Result<BltImage> saved = ConvertBmpToBlt(*second.Get(path));
  ASSERT_TRUE(saved);
  Picture picture{static_cast<int>(saved->width()), static_cast<int>(saved->height())};
  for (const uint32_t pixel : saved->pixels()) picture.pixels.push_back(pixel & 0xFFFFFF);
  EXPECT_TRUE(picture == screen);

  Press(ScanCode::Escape);
  EXPECT_TRUE(TheRun().MainPageShown());
  EXPECT_EQ(FocusedText(), focused);
}

TEST_F(ScreenCaptureTest, EachFailureHasItsTextAndLeavesNoFile) {
  Drive::Attach({.bus = Bus::Sata});
  EnterSetup();
  Press(ScanCode::F12);
  Press(ScanCode::F12);
  EXPECT_TRUE(ShowsPart(u"Please ensure that USB flash drive"));
  PressEnter();

  Drive& usb = Drive::Attach({.read_only = true});
  const auto expect_failure = [&usb](std::u16string_view text) {
    Press(ScanCode::F12);
    PressEnter();
    EXPECT_TRUE(Shows(text));
    EXPECT_TRUE(usb.FilePaths().empty());
    PressEnter();
    EXPECT_TRUE(TheRun().MainPageShown());
  };
  expect_failure(u"USB flash drive with NTFS format is not supported.");
  usb.options().read_only = false;
  FailCall(Call::FileFlush, Status::DeviceError);
  expect_failure(u"USB flash drive is out of resources.");
  usb.options().capacity = uint64_t{1} << 20;
  expect_failure(u"USB flash drive is out of resources.");
}

}  // namespace
}  // namespace ovi::bed
