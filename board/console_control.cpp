#include "board/console_control.h"

#include "base/secret.h"
#include "base/text.h"
#include "platform/protocols.h"
#include "platform/uefi/console_control.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/graphics_output.h"
#include "platform/uefi/text_input.h"
#include "platform/uefi/text_output.h"

namespace ovi::board {
namespace {

efi::ScreenMode screen_mode = efi::ScreenMode::Text;
std::optional<SecretText> lock_password;
SecretText typed;

// The display's own text console, as it was before the board got between. A serial terminal goes on showing text.
efi::SimpleTextOutputProtocol display_console;

void SilenceDisplayConsoleInGraphicsMode(efi::SimpleTextOutputProtocol& console) {
  display_console = console;
  console.OutputString = [](efi::SimpleTextOutputProtocol* self, const char16_t* text) {
    return screen_mode == efi::ScreenMode::Text ? display_console.OutputString(self, text) : Status::Success;
  };
  console.ClearScreen = [](efi::SimpleTextOutputProtocol* self) {
    return screen_mode == efi::ScreenMode::Text ? display_console.ClearScreen(self) : Status::Success;
  };
}

Status GetMode(efi::ConsoleControlProtocol*, efi::ScreenMode* mode, efi::Boolean* graphics, efi::Boolean* locked) {
  if (mode) *mode = screen_mode;
  if (graphics) *graphics = LocateProtocol<efi::GraphicsOutputProtocol>() != nullptr;
  if (locked) *locked = lock_password.has_value();
  return Status::Success;
}

Status SetMode(efi::ConsoleControlProtocol*, efi::ScreenMode mode) {
  screen_mode = mode;
  return Status::Success;
}

Status LockStdIn(efi::ConsoleControlProtocol*, const char16_t* password) {
  lock_password.emplace(ViewOf(password));
  return Status::Success;
}

efi::ConsoleControlProtocol protocol = {GetMode, SetMode, LockStdIn};

}  // namespace

Status InstallConsoleControl() {
  for (efi::Handle display : LocateHandles<efi::GraphicsOutputProtocol>()) {
    auto* console = HandleProtocol<efi::SimpleTextOutputProtocol>(display);
    if (!console || !HasProtocol(display, efi::DevicePathProtocol::kGuid)) continue;
    SilenceDisplayConsoleInGraphicsMode(*console);
    break;
  }
  return InstallProtocol(protocol);
}

bool ConsoleLockSwallows(char16_t character) {
  if (!lock_password) return false;
  if (character == efi::kCharEnter) {
    if (typed.view() == lock_password->view()) lock_password.reset();
    typed.Clear();
  } else if (typed.size() <= lock_password->size()) {
    typed.Append(character);
  }
  return true;
}

}  // namespace ovi::board
