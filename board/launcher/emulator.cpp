/*
 * Reads named configuration items from the emulator and writes trace text to it, both through I/O
 * ports. The trace functions put a lambda in place of a protocol's function and keep the old
 * pointer in a static, since a plain function pointer can capture nothing. They find only
 * protocols that are already installed.
 */
#include "board/launcher/emulator.h"

#include "base/bytes.h"
#include "base/format.h"
#include "platform/board/cursor_pointer.h"
#include "platform/board/key_code.h"
#include "platform/event.h"
#include "platform/hardware.h"
#include "platform/protocols.h"
#include "platform/uefi/status_code.h"

namespace ovi::board {
namespace {

constexpr uint16_t kDebugPort = 0xE9;
constexpr uint16_t kConfigSelectPort = 0x510;
constexpr uint16_t kConfigDataPort = 0x511;
constexpr uint16_t kConfigDirectory = 0x19;
constexpr size_t kDirectoryEntrySize = 64;

Bytes ReadConfigData(size_t size) {
  Bytes data(size);
  // Each read yields the next byte of the selected item, so successive calls continue where the
  // last one stopped.
  for (uint8_t& byte : data) byte = hardware::ReadPort8(kConfigDataPort);
  return data;
}

void TraceKeys(efi::KeyCodeProtocol& keys) {
  static const auto read_key = keys.ReadKey;
  keys.ReadKey = [](efi::KeyCodeProtocol* self, KeyRecord* key) {
    static bool had_key = false;
    const Status status = read_key(self, key);
    // Reports the first empty read after a key: two keys and then three empty reads trace one
    // line.
    if (had_key && Failed(status)) Trace("key\n");
    had_key = Succeeded(status);
    return status;
  };
}

void TracePointer(efi::CursorPointerProtocol& pointer) {
  static const auto poll = pointer.Poll;
  pointer.Poll = [](efi::CursorPointerProtocol* self) {
    static bool had_report = false;
    const Status status = poll(self);
    if (had_report && Failed(status)) Trace("pointer\n");
    had_report = Succeeded(status);
    return status;
  };
}

}  // namespace

std::optional<Bytes> ReadJumper(std::string_view name) {
  hardware::WritePort16(kConfigSelectPort, kConfigDirectory);
  const Bytes count = ReadConfigData(sizeof(uint32_t));
  // After the count come entries of 64 bytes: four of size, two of selector, two skipped, and the
  // name.
  for (uint32_t left = ByteReader(count).U32BigEndian(); left > 0; --left) {
    const Bytes entry = ReadConfigData(kDirectoryEntrySize);
    ByteReader in(entry);
    const uint32_t size = in.U32BigEndian();
    const uint16_t selector = in.U16BigEndian();
    if (in.Skip(sizeof(uint16_t)).TerminatedAscii() != Format("opt/ovi/%a", name)) continue;
    // Selecting an item starts it from its first byte and abandons the directory, which is no
    // longer needed.
    hardware::WritePort16(kConfigSelectPort, selector);
    return ReadConfigData(size);
  }
  return std::nullopt;
}

void TraceInput() {
  if (auto* keys = LocateProtocol<efi::KeyCodeProtocol>()) TraceKeys(*keys);
  if (auto* pointer = LocateProtocol<efi::CursorPointerProtocol>()) TracePointer(*pointer);
}

void TraceStatusCodes() {
  static auto* const codes = LocateProtocol<efi::StatusCodeProtocol>();
  if (!codes) return;
  static const auto report = codes->ReportStatusCode;
  static Event exit_boot_services;
  // The hook allocates memory through Format, which must end with boot services. If its removal
  // cannot be arranged, it is not installed.
  if (Failed(exit_boot_services.JoinGroup(efi::kExitBootServicesGroup, [] { codes->ReportStatusCode = report; })))
    return;
  codes->ReportStatusCode = [](uint32_t type, uint32_t value, uint32_t instance, const Guid* caller,
                               const efi::StatusCodeData* data) {
    // The firmware's own drivers name themselves, and may report where nothing can be allocated.
    if (data && data->type == efi::StatusCodeString::kGuid) {
      Trace(reinterpret_cast<const efi::StatusCodeString*>(data)->text);
    } else if (!caller) {
      Trace(Format("code %08X\n", value));
    }
    return report(type, value, instance, caller, data);
  };
}

void Trace(std::string_view text) {
  for (const char character : text) hardware::WritePort8(kDebugPort, static_cast<uint8_t>(character));
}

}  // namespace ovi::board
