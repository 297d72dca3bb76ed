// What the launcher exchanges with the emulator and with whoever drives it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/memory.h"

namespace ovi::board {

// The board's jumpers: the contents of `-fw_cfg name=opt/ovi/<name>`.
std::optional<Bytes> ReadJumper(std::string_view name);

// Writes a line to the debug port whenever the driver is ready for the next key or has seen the pointer change.
// The driver drops keys that are typed ahead, so a script must know. The lines never say which key.
void TraceInput();

// Writes the driver's status codes and debug texts to the debug port.
void TraceStatusCodes();

void Trace(std::string_view text);

}  // namespace ovi::board
