#include "boot/logo.h"

#include <array>
#include <utility>

#include "base/bytes.h"
#include "boot/bgrt.h"
#include "boot/graphics.h"
#include "boot/post_screen.h"
#include "boot/post_services.h"
#include "core/variables/password_record.h"
#include "platform/board/logo_files.h"
#include "platform/board/post_images.h"
#include "platform/board/setup_variables.h"
#include "platform/protocols.h"
#include "platform/variables.h"
#include "platform/volume_files.h"

namespace ovi {
namespace {

using efi::ImageAlignment;

constexpr std::u16string_view kSetupPrompt = u"Please press DEL or F2 to enter UEFI BIOS setting";
constexpr size_t kSetupPromptMargin = 60;
constexpr efi::BltPixel kSetupPromptColor = {0x98, 0x98, 0x98, 0};

constexpr PixelSize kLargeDisplay = {3840, 2160};
constexpr PixelSize kDefaultResolution = {1024, 768};

bool LogoFollowsMonitor() {
  constexpr uint8_t kFollowMonitor = 2;
  const auto record = ReadVariableAs<PasswordRecord>(efi::kPasswordRecordVariable);
  return record && record->quiet_boot == kFollowMonitor;
}

// 0 by 0 when the monitor names none.
PixelSize PreferredResolution(const efi::EdidActiveProtocol& monitor) {
  using BaseBlock = std::array<uint8_t, 128>;
  constexpr size_t kFeatures = 24;
  constexpr uint8_t kFirstTimingPreferred = 0x02;
  constexpr size_t kActiveWidth = 56;
  constexpr size_t kActiveHeight = 59;

  const auto edid = monitor.edid ? ReadAt<BaseBlock>({monitor.edid, monitor.size}) : std::nullopt;
  if (!edid || ((*edid)[kFeatures] & kFirstTimingPreferred) == 0) return {};
  // The low byte, then the blanking's, then the high bits of both.
  const auto extent = [&](size_t offset) -> size_t { return (*edid)[offset] | ((*edid)[offset + 2] & 0xF0) << 4; };
  return {extent(kActiveWidth), extent(kActiveHeight)};
}

std::optional<uint32_t> ChooseMode(PixelSize preferred) {
  std::optional<uint32_t> exact;
  std::optional<uint32_t> same_shape;
  std::optional<uint32_t> fallback;
  const bool has_preference = preferred.width != 0 && preferred.height != 0;
  for (uint32_t mode = 0; mode < GopModeCount(); ++mode) {
    const std::optional<PixelSize> size = GopQueryMode(mode);
    if (!size) continue;
    if (has_preference && *size == preferred) exact = mode;
    if (has_preference && preferred.width * size->height == preferred.height * size->width) same_shape = mode;
    if (*size == kDefaultResolution) fallback = mode;
  }
  return exact ? exact : same_shape ? same_shape : fallback;
}

// Draws the images of the logo screen. Only the first may change the display mode: a later change would wipe it.
class LogoPainter {
 public:
  void Draw(ByteSpan file, ImagePlacement placement) {
    if (!GopDrawImage(file, placement, std::exchange(mode_change_, ModeChange::Forbidden))) failed_ = true;
  }

  bool failed() const { return failed_; }
  std::optional<PixelRect> bounds() const { return bounds_.bounds(); }

 private:
  LogoBounds bounds_;
  ModeChange mode_change_ = ModeChange::Allowed;
  bool failed_ = false;
};

void DrawBoardLogo(LogoPainter& painter) {
  const Result<PoolBytes> file = FvReadFileByGuid(efi::kBootLogoFile);
  if (!file) return;
  ScaleToScreen() = LogoFollowsMonitor();
  if (ScaleToScreen()) SelectDisplayModeFromEdid();
  painter.Draw(file->bytes(), {ScaleToScreen() ? ImageAlignment::TopCenter : ImageAlignment::Center});
}

void DrawBadges(LogoPainter& painter, efi::OemBadgingProtocol& badges) {
  uint32_t instance = 0;
  while (true) {
    efi::BadgeFormat format{};
    uint8_t* image = nullptr;
    size_t size = 0;
    uint32_t alignment = 0;
    size_t x = 0;
    size_t y = 0;
    if (Failed(badges.GetImage(&badges, &instance, &format, &image, &size, &alignment, &x, &y))) return;
    const PoolBytes file{PoolPtr<uint8_t>(image), image ? size : 0};
    painter.Draw(file.bytes(), PlacementOf(ImageAlignment{alignment}, x, y));
  }
}

// False when an image could not be drawn.
bool DrawLogoAndBadges() {
  LogoPainter painter;
  DrawBoardLogo(painter);
  for (const efi::Handle handle : LocateHandles<efi::OemBadgingProtocol>()) {
    if (auto* badges = HandleProtocol<efi::OemBadgingProtocol>(handle)) DrawBadges(painter, *badges);
  }
  if (painter.failed()) return false;
  if (ScaleToScreen() && painter.bounds()) AcpiInstallBgrt(*painter.bounds(), PostFlags().placement_override);
  return true;
}

}  // namespace

bool IsLargeDisplay() {
  const PixelSize screen = GopGetResolution();
  return screen.width >= kLargeDisplay.width || screen.height >= kLargeDisplay.height;
}

void ShowPostLogo() {
  if (DrawLogoAndBadges() && !IsLargeDisplay()) {
    // The prompt is a courtesy: the keys work without it.
    (void)PostShowQuietBootMessage(kSetupPrompt, 0, kSetupPromptMargin, ImageAlignment::BottomCenter, kSetupPromptColor,
                                   {});
  }
  RememberLogoResolution();
}

void LargeDisplayLogoHook() {
  if (!IsLargeDisplay()) return;
  const Result<PoolBytes> file = FvReadFileByGuid(efi::kLargeDisplayImageFile);
  if (!file) return;
  ScaleToScreen() = false;
  LogoPainter().Draw(file->bytes(), {ImageAlignment::BottomCenter});
}

void SelectDisplayModeFromEdid() {
  const efi::Handle display = FirstDisplayHandle();
  if (!display || !GopLocate()) return;

  const auto* monitor = HandleProtocol<efi::EdidActiveProtocol>(display);
  if (monitor && !LogoFollowsMonitor()) return GopClearScreen();
  const std::optional<uint32_t> mode = ChooseMode(monitor ? PreferredResolution(*monitor) : PixelSize{});
  if (!mode) return;
  GopSetMode(*mode);
  GopClearScreen();
}

}  // namespace ovi
