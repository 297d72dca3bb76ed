#pragma once

#include <array>
#include <string>

namespace ovi {

// Four SATA connectors, then the M.2 socket.
inline constexpr size_t kStoragePortCount = 5;

// For each port its name and the drive on it.
using StoragePortTexts = std::array<std::u16string, kStoragePortCount>;
StoragePortTexts StoragePortTextsInit();

}  // namespace ovi
