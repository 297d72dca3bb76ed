// "BiosEventLog": what the last reviewed save changed. It holds terminated UTF-16 lines, the first of them the date.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/board/setup_variables.h"
#include "platform/uefi/types.h"

namespace ovi {

inline constexpr VariableName kChangeLogVariable{u"BiosEventLog", efi::kFrontEndVariableGuid};

inline constexpr size_t kLongestChangeLine = 99;
inline constexpr size_t kMostChangeLogLines = 255;

// "[2026/01/02 03:04:05]": the log's first line, and the first of a file of exported settings.
std::u16string DateLine(const efi::Time& time);

// Replaces the log. Changes that do not fit are left out.
Status WriteChangeLog(const efi::Time& time, std::span<const std::u16string> changes);

// With the date line; empty when there is no log.
std::vector<std::u16string> ReadChangeLog();

}  // namespace ovi
