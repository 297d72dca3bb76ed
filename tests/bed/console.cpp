#include "tests/bed/console.h"

#include <deque>

#include "base/device_path.h"
#include "platform/protocols.h"
#include "platform/uefi/text_output.h"
#include "tests/bed/internal.h"
#include "tests/bed/printers.h"
#include "tests/bed/scheduler.h"

namespace ovi::bed {
namespace {

// What one empty poll of the keyboard costs, and so the length of an idle pass of a polling loop.
constexpr Duration kPollTime = Milliseconds(10);
constexpr Duration kReactionTime = Milliseconds(60);

struct Geometry {
  size_t columns;
  size_t rows;
};
// Firmware keeps mode 1 for 80 by 50, whether the display can show it or not.
constexpr Geometry kModes[] = {{80, 25}, {0, 0}, {100, 31}};

struct QueuedKey {
  efi::KeyData data;
  Duration due;
};

struct Console {
  std::deque<QueuedKey> keys;
  efi::TextOutputMode mode{.max_mode = std::size(kModes), .attribute = TextCell().attribute};
  std::vector<std::vector<TextCell>> cells;
  DevicePath display_path = DevicePath().With(efi::path::kPci, Bytes{0, 1});
};

Console& TheConsole() { return Lasting<Console>(); }

bool KeyWaits() { return !TheConsole().keys.empty() && TheConsole().keys.front().due <= Now(); }

Status ReadKey(efi::KeyData* key) {
  if (!KeyWaits()) {
    *key = {};
    Idle(kPollTime);
    return Status::NotReady;
  }
  *key = TheConsole().keys.front().data;
  TheConsole().keys.pop_front();
  return Status::Success;
}

Status ResetKeyboard() {
  while (KeyWaits()) TheConsole().keys.pop_front();
  return Status::Success;
}

efi::SimpleTextInputProtocol text_input = {
    .Reset = [](auto*, efi::Boolean) { return ResetKeyboard(); },
    .ReadKeyStroke =
        [](auto*, efi::InputKey* key) {
          efi::KeyData data;
          const Status status = ReadKey(&data);
          *key = data.key;
          return status;
        },
};

efi::SimpleTextInputExProtocol text_input_ex = {
    .Reset = [](auto*, efi::Boolean) { return ResetKeyboard(); },
    .ReadKeyStrokeEx = [](auto*, efi::KeyData* key) { return ReadKey(key); },
    .SetState = [](auto*, const uint8_t*) { return Status::Success; },
};

std::vector<TextCell> BlankRow() {
  const efi::TextOutputMode& mode = TheConsole().mode;
  return std::vector(kModes[mode.mode].columns, TextCell{.attribute = static_cast<uint8_t>(mode.attribute)});
}

Status ClearScreen(efi::SimpleTextOutputProtocol*) {
  Console& console = TheConsole();
  console.cells.assign(kModes[console.mode.mode].rows, BlankRow());
  console.mode.cursor_column = console.mode.cursor_row = 0;
  return Status::Success;
}

void LineFeed() {
  Console& console = TheConsole();
  if (static_cast<size_t>(++console.mode.cursor_row) < console.cells.size()) return;
  --console.mode.cursor_row;
  console.cells.erase(console.cells.begin());
  console.cells.push_back(BlankRow());
}

Status OutputString(efi::SimpleTextOutputProtocol*, const char16_t* text) {
  efi::TextOutputMode& mode = TheConsole().mode;
  for (const char16_t character : std::u16string_view(text)) {
    if (character == u'\n') {
      LineFeed();
    } else if (character == u'\r') {
      mode.cursor_column = 0;
    } else if (character == u'\b') {
      mode.cursor_column = std::max(mode.cursor_column - 1, 0);
    } else {
      std::vector<TextCell>& row = TheConsole().cells[mode.cursor_row];
      row[mode.cursor_column] = {character, static_cast<uint8_t>(mode.attribute)};
      if (static_cast<size_t>(++mode.cursor_column) < row.size()) continue;
      mode.cursor_column = 0;
      LineFeed();
    }
  }
  return Status::Success;
}

Status QueryMode(efi::SimpleTextOutputProtocol*, size_t mode, size_t* columns, size_t* rows) {
  if (mode >= std::size(kModes) || kModes[mode].rows == 0) return Status::Unsupported;
  *columns = kModes[mode].columns;
  *rows = kModes[mode].rows;
  return Status::Success;
}

Status SetMode(efi::SimpleTextOutputProtocol* self, size_t mode) {
  if (mode >= std::size(kModes) || kModes[mode].rows == 0) return Status::Unsupported;
  TheConsole().mode.mode = static_cast<int32_t>(mode);
  return ClearScreen(self);
}

Status SetAttribute(efi::SimpleTextOutputProtocol*, size_t attribute) {
  if (attribute > 0x7F) return Status::Unsupported;
  TheConsole().mode.attribute = static_cast<int32_t>(attribute);
  return Status::Success;
}

Status SetCursorPosition(efi::SimpleTextOutputProtocol*, size_t column, size_t row) {
  efi::TextOutputMode& mode = TheConsole().mode;
  if (column >= kModes[mode.mode].columns || row >= kModes[mode.mode].rows) return Status::Unsupported;
  mode.cursor_column = static_cast<int32_t>(column);
  mode.cursor_row = static_cast<int32_t>(row);
  return Status::Success;
}

efi::SimpleTextOutputProtocol text_output = {
    .Reset =
        [](efi::SimpleTextOutputProtocol* self, efi::Boolean) {
          (void)SetAttribute(self, TextCell().attribute);
          return SetMode(self, 0);
        },
    .OutputString = OutputString,
    .TestString = [](auto*, const char16_t*) { return Status::Success; },
    .QueryMode = QueryMode,
    .SetMode = SetMode,
    .SetAttribute = SetAttribute,
    .ClearScreen = ClearScreen,
    .SetCursorPosition = SetCursorPosition,
    .EnableCursor =
        [](auto*, efi::Boolean visible) {
          TheConsole().mode.cursor_visible = visible;
          return Status::Success;
        },
};

}  // namespace

void InstallConsoles(efi::SystemTable& system) {
  const auto signal_when_key_waits = [](efi::Event event, void*) {
    if (KeyWaits()) SignalWithoutDispatch(event);
  };
  for (efi::Event* event : {&text_input.wait_for_key, &text_input_ex.wait_for_key}) {
    (void)BootServices().CreateEvent(efi::kEventNotifyWait, efi::Tpl::Notify, signal_when_key_waits, nullptr, event);
  }
  (void)InstallProtocol(system.console_in_handle, text_input);
  (void)InstallProtocol(system.console_in_handle, text_input_ex);
  system.con_in = &text_input;

  text_output.mode = &TheConsole().mode;
  (void)ClearScreen(&text_output);
  (void)InstallProtocol(system.console_out_handle, text_output);
  (void)InstallProtocol(system.console_out_handle, *TheConsole().display_path.get());
  system.con_out = system.std_err = &text_output;
  system.standard_error_handle = system.console_out_handle;
}

void QueueKey(Key key, Duration delay) {
  TheConsole().keys.push_back({key.data, {Now().hundreds_of_nanoseconds + delay.hundreds_of_nanoseconds}});
}

bool KeyIsQueued() { return !TheConsole().keys.empty(); }

void Press(Key key) {
  QueueKey(key);
  RunUntil([] { return !KeyIsQueued() || Finished(); }, Seconds(5));
  RunFor(kReactionTime);
}

void Type(std::u16string_view text) {
  for (const char16_t character : text) Press(character);
}

const std::vector<std::vector<TextCell>>& TextCells() { return TheConsole().cells; }

std::string ConsoleText() {
  std::u16string text;
  for (const std::vector<TextCell>& row : TextCells()) {
    for (const TextCell& cell : row) text += cell.character;
    text.erase(text.find_last_not_of(u' ') + 1) += u'\n';
  }
  return ToUtf8(text);
}

bool ConsoleShows(std::u16string_view text) { return ConsoleText().find(ToUtf8(text)) != std::string::npos; }

}  // namespace ovi::bed
