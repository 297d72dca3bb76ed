#include "boot/post_screen.h"

#include <map>
#include <numeric>

#include "boot/bgrt.h"
#include "boot/graphics.h"
#include "boot/progress_bar.h"
#include "image/bmp.h"
#include "platform/board/logo_files.h"
#include "platform/board/post_images.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "tests/boot/post_fixture.h"
#include "tests/textui/text_fixture.h"

namespace ovi::bed {
namespace {

using efi::ImageAlignment;
using PostScreenTest = PostTest;

constexpr uint32_t kRed = 0xFF0000;
constexpr std::u16string_view kPrompt = u"Please press DEL or F2 to enter UEFI BIOS setting";

Bytes RedBmp(uint32_t width, uint32_t height) {
  BltImage image = *BltImage::Allocate(width, height);
  std::fill(image.pixels().begin(), image.pixels().end(), kRed);
  return ToVector(*EncodeBmp(image));
}

// As {x, y, width, height}.
using Area = std::array<int, 4>;
Area AreaOf(uint32_t color) {
  Area area{Screen().width, Screen().height, 0, 0};
  for (int y = 0; y < Screen().height; ++y) {
    for (int x = 0; x < Screen().width; ++x) {
      if (Screen().At(x, y) == color)
        area = {std::min(area[0], x), std::min(area[1], y), std::max(area[2], x + 1), y + 1};
    }
  }
  return area[3] == 0 ? Area{} : Area{area[0], area[1], area[2] - area[0], area[3] - area[1]};
}

bool PromptDrawn() { return std::find(FontTexts().begin(), FontTexts().end(), kPrompt) != FontTexts().end(); }

// The tables that the firmware holds, by key.
std::map<size_t, efi::BootGraphicsTable>& InstallAcpiTables() {
  static std::map<size_t, efi::BootGraphicsTable> tables;
  static efi::AcpiTableProtocol acpi = {
      [](auto*, const void* table, size_t size, size_t* key) {
        const ByteSpan bytes(static_cast<const uint8_t*>(table), size);
        EXPECT_EQ(std::accumulate(bytes.begin(), bytes.end(), 0) % 256, 0);
        static size_t last_key = 0;
        tables[*key = ++last_key] = *ReadAt<efi::BootGraphicsTable>(bytes);
        return Status::Success;
      },
      [](auto*, size_t key) { return tables.erase(key) ? Status::Success : Status::NotFound; }};
  EXPECT_EQ(InstallProtocol(acpi), Status::Success);
  return tables;
}

TEST_F(PostScreenTest, TabTurnsTheLogoIntoTheTextScreenWithTheMessagesSoFar) {
  SetDisplayModes({{1024, 768}});
  SetVolumeFile(efi::kBootLogoFile, RedBmp(200, 100));
  SetVolumeFile(efi::kTextScreenLogoFile, RedBmp(30, 100));
  SetQuietBoot(QuietBoot::Logo);
  Load();
  EXPECT_EQ(AreaOf(kRed), (Area{412, 243, 200, 100}));
  EXPECT_TRUE(PromptDrawn());
  EXPECT_EQ(Post().GetState(), 2u);
  EXPECT_EQ(Post().ShowMessage(u"Memory: 16 GB"), Status::Success);
  EXPECT_FALSE(ConsoleShows(u"Memory"));

  QueueKey(u'\t');
  RunFor(Milliseconds(600));
  EXPECT_EQ(Post().GetState(), 1u);
  EXPECT_EQ(FindText(u"Memory: 16 GB"), (TextPosition{0, 6}));
  EXPECT_EQ(AreaOf(kRed)[2], 30);
  EXPECT_EQ(Post().SwitchToPostScreen(), Status::Unsupported);
  EXPECT_EQ(Post().ShowQuietBootMessage(u"x", 0, 0, ImageAlignment::TopLeft, {}, {}), Status::Unsupported);
}

TEST_F(PostScreenTest, MessagesFollowTheCursorAndTheAttribute) {
  Load();
  EXPECT_EQ(Post().SetCursorPosition(100, 0), Status::Unsupported);
  EXPECT_EQ(Post().ShowMessageEx(u"no", 0), Status::Unsupported);
  EXPECT_EQ(Post().SetCursorPosition(10, 12), Status::Success);
  EXPECT_EQ(Post().SetAttribute(0x0E), Status::Success);
  EXPECT_EQ(Post().ShowMessageEx(u"Drives: ", efi::kInlineMessage), Status::Success);
  EXPECT_EQ(FindText(u"Drives"), (TextPosition{10, 12}));
  EXPECT_EQ(AttributeOfText(u"Drives"), 0x0E);
  TextPosition cursor;
  EXPECT_EQ(Post().GetCursorPosition(&cursor.column, &cursor.row), Status::Success);
  EXPECT_EQ(cursor, (TextPosition{18, 12}));
}

TEST_F(PostScreenTest, ImagesAreAlignedAndCutToTheScreen) {
  SetDisplayModes({{1024, 768}});
  Load();
  const struct {
    PixelSize size;
    ImagePlacement placement;
    Area area;
  } cases[] = {
      {{100, 50}, {ImageAlignment::TopRight, 10, 20}, {914, 20, 100, 50}},
      {{100, 50}, {ImageAlignment::BottomCenter, 10, 20}, {462, 698, 100, 50}},
      {{100, 50}, {ImageAlignment::CenterLeft, 10, 20}, {10, 359, 100, 50}},
      {{500, 400}, {ImageAlignment::Center}, {262, 184, 500, 400}},
      {{100, 50}, {ImageAlignment::Custom, -30, 750}, {0, 750, 70, 18}},
      {{100, 50}, {ImageAlignment::BottomRight, 5000, 0}, {}},
      {{1100, 2}, {}, {}},
  };
  for (const auto& [size, placement, area] : cases) {
    GopClearScreen();
    EXPECT_TRUE(GopDrawImage(RedBmp(size.width, size.height), placement, ModeChange::Forbidden));
    EXPECT_EQ(AreaOf(kRed), area);
  }
}

TEST_F(PostScreenTest, WideLogoChangesTheDisplayMode) {
  SetDisplayModes({{1024, 768}, {1280, 720}, {1920, 1080}});
  SetVolumeFile(efi::kBootLogoFile, RedBmp(1200, 600));
  SetQuietBoot(QuietBoot::Logo);
  Load();
  EXPECT_EQ(AreaOf(kRed), (Area{40, 60, 1200, 600}));
}

TEST_F(PostScreenTest, LogoThatFollowsTheMonitorIsScaledAndDescribedToTheOperatingSystem) {
  SetDisplayModes({{2560, 1440}});
  InstallBoard();
  SetDisplayModes({{1024, 768}, {1280, 720}, {800, 600}});
  SetVolumeFile(efi::kBootLogoFile, RedBmp(50, 25));
  SetQuietBoot(QuietBoot::LogoFollowsMonitor);
  auto& tables = InstallAcpiTables();
  PostFlags().placement_override = true;
  EXPECT_EQ(LoadDriver(), Status::Success);
  EXPECT_EQ(AreaOf(kRed), (Area{384, 147, 512, 256}));

  ASSERT_EQ(tables.size(), 1u);
  const efi::BootGraphicsTable table = tables.begin()->second;
  EXPECT_EQ((std::pair(table.x, table.y)), (std::pair(384u, 147u)));
  const Bytes expected = RedBmp(512, 256);
  EXPECT_TRUE(SameBytes({reinterpret_cast<const uint8_t*>(table.image), expected.size()}, expected));

  for (int i = 0; i < 2; ++i) (void)LocateProtocol<efi::LogoStateProtocol>()->LogoStateNotify();
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables.at(2).status, 0);
  BgrtRemove();
  EXPECT_TRUE(tables.empty());
}

TEST_F(PostScreenTest, ThinBadgeAndShortEdidDoNoHarm) {
  SetDisplayModes({{800, 600}, {1024, 768}});
  static efi::EdidActiveProtocol no_edid{};
  efi::Handle display = FirstDisplayHandle();
  EXPECT_EQ(InstallProtocol(display, no_edid), Status::Success);
  static efi::OemBadgingProtocol badges = {
      [](auto*, uint32_t* instance, efi::BadgeFormat*, uint8_t** image, size_t* size, uint32_t*, size_t*, size_t*) {
        if ((*instance)++ > 0) return Status::NotFound;
        const Bytes badge = RedBmp(2000, 1);
        *image = CopyToPool(badge).release();
        *size = badge.size();
        return Status::Success;
      }};
  EXPECT_EQ(InstallProtocol(badges), Status::Success);
  SetQuietBoot(QuietBoot::LogoFollowsMonitor);
  Load();
  EXPECT_EQ(Screen().width, 1024);
  EXPECT_EQ(AreaOf(kRed), (Area{0, 0, 409, 1}));
}

TEST_F(PostScreenTest, DamagedLogoStillBoots) {
  Bytes logo = RedBmp(200, 100);
  logo.resize(1000);
  SetVolumeFile(efi::kBootLogoFile, logo);
  SetQuietBoot(QuietBoot::Logo);
  AddOption(OperatingSystem("os"));
  PowerUp();
  EXPECT_TRUE(RunUntil(Halted));
  EXPECT_FALSE(PromptDrawn());
}

TEST_F(PostScreenTest, ProgressBarShowsOnlyWhenItWasSetUpBeforeTheLogo) {
  constexpr uint32_t kBar = 0xC0C0C0;
  SetVolumeFile(efi::kBootLogoFile, RedBmp(1, 1));
  SetQuietBoot(QuietBoot::Logo);
  EXPECT_EQ(PostInitProgressBar(10, 20, 100, 8, 0), Status::InvalidParameter);
  EXPECT_EQ(PostInitProgressBar(10, 20, 100, 8, 30), Status::Success);
  Load();
  EXPECT_EQ(Post().DrawProgressStep(), Status::Success);
  EXPECT_EQ(AreaOf(kBar), (Area{10, 20, 90, 8}));
  EXPECT_EQ((std::pair(Screen().At(15, 24), Screen().At(16, 24))), (std::pair(kBar, 0u)));

  EXPECT_EQ(Post().InitProgressBar(10, 50, 100, 8, 10), Status::Success);
  EXPECT_EQ(Post().DrawProgressStep(), Status::Success);
  EXPECT_EQ(AreaOf(kBar), (Area{10, 20, 90, 8}));
}

TEST_F(PostScreenTest, BoardImageIsShownWhileTheBoardWorks) {
  static const Bytes image = RedBmp(4, 4);
  static Area seen{};
  static efi::BoardImageProtocol board = {[] { return seen = AreaOf(kRed), Status::Unsupported; },
                                          [](size_t* x, size_t* y, const uint8_t** file) {
                                            *x = *y = 500;
                                            *file = image.data();
                                            return Status::Success;
                                          }};
  EXPECT_EQ(InstallProtocol(board), Status::Success);
  WriteBootFlowVariable(BootFlowCode::BoardImage);
  Load();
  EXPECT_EQ(BootFlowRunRow(), BeforeWait::Wait);
  EXPECT_EQ(seen, (Area{500, 500, 4, 4}));
}

TEST(ScaleImageBilinear, BlendsNeighboursAndRepeatsTheEdge) {
  const uint32_t source[] = {0x000000, 0x804020, 0x204080, 0xFFFFFF};
  BltImage scaled = *BltImage::Allocate(4, 4);
  ScaleImageBilinear({source, {2, 2}, 2}, scaled);
  EXPECT_EQ(scaled.Row(0)[1], 0x402010u);
  EXPECT_EQ(scaled.Row(1)[0], 0x102040u);
  EXPECT_EQ(scaled.Row(3)[3], 0xFFFFFFu);
}

}  // namespace
}  // namespace ovi::bed
