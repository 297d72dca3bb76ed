#include "net/update_index.h"

#include <algorithm>

#include "base/text.h"

namespace ovi {
namespace {

constexpr size_t kMaxEntries = 20;
constexpr size_t kMaxDownloadPath = 99;
constexpr std::string_view kVersionTag = "<version>";

// The rest of the tag's line, and `text` moved on to that line's end.
std::optional<std::string_view> TakeTagged(std::string_view& text, std::string_view tag) {
  const size_t start = text.find(tag);
  if (start == text.npos) return std::nullopt;
  text.remove_prefix(start + tag.size());
  const std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(line.size());
  return line;
}

// One character follows the tag before the value can start, whatever it is.
std::string_view ValueOf(std::string_view line) { return Trimmed(line.substr(std::min<size_t>(1, line.size()))); }

uint64_t NumberOf(std::string_view text) { return StrToNumber(ToUtf16(text), NumberBase::Decimal); }

void ParseReleaseDate(std::string_view line, IndexEntry& entry) {
  std::vector<std::string_view> fields = Split(ValueOf(line), '/');
  fields.resize(3);
  entry.day = static_cast<uint8_t>(NumberOf(fields[0]));
  entry.month = static_cast<uint8_t>(NumberOf(fields[1]));
  entry.year = static_cast<uint16_t>(NumberOf(fields[2]));
}

void GetPath(std::string_view line, IndexEntry& entry) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  const char separator = line.find('\\') != line.npos ? '\\' : '/';
  const size_t first = line.find(separator);
  if (first == line.npos) return;
  const size_t last = line.rfind(separator);
  entry.rom_path = line.substr(first, last - first);
  entry.rom_name = line.substr(last + 1);
}

// `text` starts at the entry's version tag and ends before the next.
std::optional<IndexEntry> ParseEntry(std::string_view text) {
  IndexEntry entry{.version = NumberOf(ValueOf(*TakeTagged(text, kVersionTag)))};
  const std::optional<std::string_view> date = TakeTagged(text, "<release-date>");
  const std::optional<std::string_view> path = TakeTagged(text, "<path>");
  if (!date || !path) return std::nullopt;
  ParseReleaseDate(*date, entry);
  GetPath(*path, entry);
  return entry;
}

}  // namespace

std::optional<std::string> IndexEntry::DownloadPath() const {
  std::string path = rom_path + "/" + rom_name;
  const auto unfit = [](char character) { return character < ' ' || character > '~'; };
  if (rom_name.empty() || path.size() > kMaxDownloadPath || std::any_of(path.begin(), path.end(), unfit)) {
    return std::nullopt;
  }
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::vector<IndexEntry> AnalyzeIdx(std::string_view text) {
  std::vector<IndexEntry> entries;
  size_t start = text.find(kVersionTag);
  for (size_t count = 0; count < kMaxEntries && start != text.npos; ++count) {
    const size_t end = text.find(kVersionTag, start + 1);
    if (std::optional<IndexEntry> entry = ParseEntry(text.substr(start, end - start))) {
      const bool newest = entries.empty() || entry->version >= entries.front().version;
      entries.insert(newest ? entries.begin() : entries.end(), std::move(*entry));
    }
    start = end;
  }
  return entries;
}

}  // namespace ovi
