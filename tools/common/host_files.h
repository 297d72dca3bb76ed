// Files of the machine that builds and tests the firmware.
#pragma once

#include <optional>
#include <string>

#include "platform/memory.h"

namespace ovi::tools {

std::optional<Bytes> ReadHostFile(const std::string& path);

// Ends the program with one line on the error stream.
[[noreturn]] void Quit(const std::string& reason);

// Both quit when they fail.
Bytes ReadHostFileOrQuit(const std::string& path);
void WriteHostFileOrQuit(const std::string& path, ByteSpan data);

}  // namespace ovi::tools
