#include "boot/post_services.h"

#include <algorithm>

#include "base/text.h"
#include "boot/bgrt.h"
#include "boot/graphical_post_services.h"
#include "boot/graphics.h"
#include "boot/post_boxes.h"
#include "boot/post_screen.h"
#include "boot/progress_bar.h"
#include "boot/run_to_boot.h"
#include "boot/run_to_boot_state.h"
#include "core/flow_state.h"
#include "core/hii_strings.h"
#include "platform/firmware.h"
#include "platform/uefi/hii_font.h"
#include "textui/message_area.h"

namespace ovi {
namespace {

using efi::GraphicalPostServices;

bool HasConsole() { return SystemTable().con_out != nullptr; }

// The operation of the graphical POST services where the platform has them, else the one on the text screen.
template <auto GraphicalOperation, auto TextOperation, typename... Arguments>
Status Forward(Arguments... arguments) {
  GraphicalPostServices* graphical = LinkGraphicalPostServices();
  return graphical ? (graphical->*GraphicalOperation)(arguments...) : TextOperation(arguments...);
}

template <auto GraphicalOperation, auto TextOperation, typename... Arguments>
Status ForwardBox(Arguments... arguments) {
  return HasConsole() ? Forward<GraphicalOperation, TextOperation>(arguments...) : Status::NotReady;
}

Status CheckMessagesPossible() {
  if (!RunToBoot().post_messages_allowed) return Status::Unsupported;
  return HasConsole() ? Status::Success : Status::NotReady;
}

Status PostShowMessageEx(const char16_t* text, size_t mode) {
  if (const Status status = CheckMessagesPossible(); Failed(status)) return status;
  if (mode != efi::kInlineMessage) return Status::Unsupported;
  TheMessageArea().WriteAtCursor(ViewOf(text), PostMessageArea::Ending::Inline);
  return Status::Success;
}

Status PostShowMessageBoxText(const char16_t* title, const char16_t* message, efi::MessageBoxType type,
                              uint8_t* choice) {
  const uint8_t answer = PostShowPopupMessage(ViewOf(title), ViewOf(message), type);
  if (choice) *choice = answer;
  return Status::Success;
}

Status PostSwitchToPostScreen() {
  if (!RunToBoot().post_messages_allowed || !QuietBootActive() || !GopLocate()) return Status::Unsupported;
  QuietBootActive() = false;
  PostRemoveLogo();
  PostShowTextScreen();
  return Status::Success;
}

Status PostSetCursorPosition(size_t column, size_t row) {
  if (column >= TextColumns() || row >= TextRows()) return Status::Unsupported;
  TheMessageArea().set_cursor({column, row});
  return Status::Success;
}

Status PostGetCursorPosition(size_t* column, size_t* row) {
  if (!column || !row) return Status::InvalidParameter;
  *column = std::min(TheMessageArea().cursor().column, TextColumns() - 1);
  *row = std::min(TheMessageArea().cursor().row, TextRows() - 1);
  return Status::Success;
}

Status PostSetAttribute(uint8_t attribute) {
  TheMessageArea().set_attribute(attribute);
  return Status::Success;
}

Status PostGetAttribute(uint8_t* attribute) {
  if (attribute) *attribute = TheMessageArea().attribute();
  return Status::Success;
}

Status PostShowMenu(efi::HiiHandle package, StringToken title, StringToken legend, efi::MenuItem* items,
                    uint16_t item_count, uint16_t* selection) {
  if (RunToBoot().post_state < PostState::RunToBoot) return Status::NotReady;
  return ForwardBox<&GraphicalPostServices::ShowMenu, PostShowMenuText>(package, title, legend, items, item_count,
                                                                        selection);
}

Status LogoStateNotify() {
  BgrtMarkNotDisplayed();
  return Status::Success;
}

}  // namespace

Status PostShowMessage(std::u16string_view text) {
  if (const Status status = CheckMessagesPossible(); Failed(status)) return status;
  TheMessageArea().WriteAtCursor(text, PostMessageArea::Ending::NewLine);
  return Status::Success;
}

Status PostShowQuietBootMessage(std::u16string_view text, size_t x, size_t y, efi::ImageAlignment alignment,
                                efi::BltPixel foreground, efi::BltPixel background) {
  if (!HasConsole()) return Status::NotReady;
  GopLocate();
  if (Failed(HiiLocateProtocols()) || !LogoScreenShown() || GopGetResolution() == PixelSize{})
    return Status::Unsupported;
  if (text.empty()) return Status::Success;

  const Result<BltImage> image = HiiStringToImage(text, foreground, background);
  if (!image) return image.status();
  PixelView line = ViewOf(*image);
  line.size.height = std::min(line.size.height, efi::kGlyphHeight);
  GopBltAligned(line, PlacementOf(alignment, x, y));
  return Status::Success;
}

efi::PostServicesProtocol& PostServices() {
  static efi::PostServicesProtocol services = {
      .RunToBoot = PostRunToBoot,
      .ShowMessage = [](const char16_t* text) { return PostShowMessage(ViewOf(text)); },
      .ShowMessageEx = PostShowMessageEx,
      .ShowQuietBootMessage = [](const char16_t* text,
                                 auto... rest) { return PostShowQuietBootMessage(ViewOf(text), rest...); },
      .ShowMessageBox = ForwardBox<&GraphicalPostServices::ShowMessageBox, PostShowMessageBoxText>,
      .SwitchToPostScreen = PostSwitchToPostScreen,
      .SetCursorPosition = PostSetCursorPosition,
      .GetCursorPosition = PostGetCursorPosition,
      .InitProgressBar = Forward<&GraphicalPostServices::InitProgressBar, PostInitProgressBar>,
      .DrawProgressStep = PostDrawProgressStep,
      .GetState = [] { return static_cast<uint32_t>(RunToBoot().post_state); },
      .ShowInfoBox = ForwardBox<&GraphicalPostServices::ShowInfoBox, PostShowInfoBoxText>,
      .SetAttribute = PostSetAttribute,
      .ShowMenu = PostShowMenu,
      .ShowMessageBoxEx = ForwardBox<&GraphicalPostServices::ShowMessageBoxEx, PostShowMessageBoxExText>,
      .ShowProgressBox = ForwardBox<&GraphicalPostServices::ShowProgressBox, PostShowProgressBoxText>,
      .GetAttribute = PostGetAttribute,
      .ShowTextInputBox = ForwardBox<&GraphicalPostServices::ShowTextInputBox, PostShowTextInputBoxText>,
  };
  return services;
}

Status PostDrawProgressStep() { return Forward<&GraphicalPostServices::DrawProgressStep, PostDrawProgressBarStep>(); }

efi::LogoStateProtocol& LogoStateInterface() {
  static efi::LogoStateProtocol interface = {.LogoStateNotify = LogoStateNotify};
  return interface;
}

}  // namespace ovi
