// Reads and writes the varstores that only their own drivers can reach, with UEFI configuration strings.
#pragma once

#include <string>

#include "base/bytes.h"
#include "core/model/records.h"
#include "platform/status.h"

namespace ovi {

// The header of the configuration strings for this variable, which names the driver that owns it.
Result<std::u16string> ConfigHdrOfVariable(const VariableRecord& variable);

// Exactly `width` bytes of a buffer varstore, or of the value that a name/value record stands for.
Result<Bytes> VarGetViaConfigRouting(const VariableRecord& variable, size_t offset, size_t width);
Status VarSetViaConfigRouting(const VariableRecord& variable, ByteSpan value);

// Sends the configuration string of an action question, when it has one.
Status RouteActionConfig(const ControlRecord& control);

}  // namespace ovi
