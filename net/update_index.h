// The list of firmware images that the update server keeps for a board. Each entry is three tagged lines:
//
//   <version> 4802
//   <release-date> 24/12/2019
//   <path> \pub\K200Z-FALCON-4802.zip
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ovi {

struct IndexEntry {
  uint64_t version = 0;
  uint16_t year = 0;
  uint8_t month = 0;
  uint8_t day = 0;
  // Both empty when the entry's path has no separator.
  std::string rom_path;
  std::string rom_name;

  // For the request line; nothing when the entry names no file, or none that can be asked for whole.
  std::optional<std::string> DownloadPath() const;
};

// The complete entries among the first twenty, the highest version first.
std::vector<IndexEntry> AnalyzeIdx(std::string_view text);

}  // namespace ovi
