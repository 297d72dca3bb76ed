#include "gui/frontend/hooks/board_hooks.h"

#include <algorithm>

#include "boot/boot_option_list.h"
#include "boot/graphics.h"
#include "boot/legacy_bios.h"
#include "boot/logo.h"
#include "boot/post_services.h"
#include "platform/board/board_item_control.h"
#include "platform/board/logo_files.h"
#include "platform/board/pending_reset.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/volume_files.h"

namespace ovi {
namespace {

constexpr size_t kPromptLength = 50;
constexpr size_t kPromptAboveBottom = 60;
constexpr efi::BltPixel kPromptGrey = {0x98, 0x98, 0x98, 0};
constexpr size_t kBmpHeadersSize = 54;

bool BoardHidesSetupPrompt() {
  const std::optional<efi::BoardItemControl> board = efi::ReadBoardItemControl();
  return board && !board->show_setup_prompt;
}

}  // namespace

void ClearBoardLineAtLowResolution() {
  if (!BoardHidesSetupPrompt() || IsLargeDisplay()) return;
  // The prompt is a courtesy: the keys work without it.
  (void)PostShowQuietBootMessage(std::u16string(kPromptLength, u' '), 0, kPromptAboveBottom,
                                 efi::ImageAlignment::BottomCenter, kPromptGrey, {});
}

void ShowBoardImageAtHighResolution() {
  if (!IsLargeDisplay() || !BoardHidesSetupPrompt()) return;
  const Result<PoolBytes> image = FvReadFileByGuid(efi::kLargeDisplayImageFile);
  if (!image || image->size < kBmpHeadersSize) return;

  // The same image in black covers exactly what it drew.
  std::fill(image->block.get() + kBmpHeadersSize, image->block.get() + image->size, 0);
  ScaleToScreen() = false;
  const LogoBounds part_of_logo;
  std::ignore = GopDrawImage(image->bytes(), {efi::ImageAlignment::BottomCenter}, ModeChange::Allowed);
}

void ResetIfPending() {
  auto* request = LocateProtocol<efi::PendingResetProtocol>();
  if (!request || !std::exchange(request->pending, 0)) return;
  RuntimeServices().ResetSystem(static_cast<efi::ResetType>(request->reset_type), Status::Success, 0, nullptr);
}

void BootCurrentHook() {
  const std::optional<uint16_t> number = ReadVariableAs<uint16_t>(efi::kBootCurrentVariable);
  const BootOption* option = number && GetBbsInfo() ? BootOptionFindByNumber(*number) : nullptr;
  if (!option || !option->IsBbs()) return;
  // Each device that does not boot returns, and the next is tried.
  for (size_t device = 1; device < option->devices.size(); ++device) (void)LegacyBoot(&option->path);
}

}  // namespace ovi
