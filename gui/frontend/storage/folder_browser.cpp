#include "gui/frontend/storage/folder_browser.h"

#include <algorithm>

#include "base/format.h"

namespace ovi {
namespace {

std::u16string ParentOf(const std::u16string& folder) {
  const size_t separator = folder.rfind(u'\\', folder.size() - 2);
  return separator == folder.npos ? folder : folder.substr(0, separator + 1);
}

// Padded with blanks as wide as digits, so that the names line up in a proportional font.
std::u16string SizeColumn(const FileEntry& entry) {
  constexpr char16_t kFigureSpace = u'\u2007';
  constexpr size_t kDigits = 10;
  // With its blank, this is as wide as five digits.
  constexpr std::u16string_view kFolderMark = u" <DIR>";
  constexpr size_t kFolderMarkDigits = 5;

  if (entry.IsDirectory()) return std::u16string(kDigits - kFolderMarkDigits, kFigureSpace).append(kFolderMark);
  std::u16string size = Format(u"%10d", entry.info.file_size);
  std::replace(size.begin(), size.end(), u' ', kFigureSpace);
  return size;
}

std::u16string LineOf(const FileEntry& entry) {
  const efi::Time& time = entry.info.modified;
  const std::u16string date =
      Format(u"%02d/%02d/%d %02d:%02d", time.month, time.day, time.year, time.hour, time.minute);
  return Format(u"%s     %s        %s", date, SizeColumn(entry), entry.name);
}

}  // namespace

void FolderBrowser::StartAt(const StorageVolume& drive) {
  path_ = drive.name;
  entries_.clear();
  Open(path_);
}

bool FolderBrowser::Open(std::u16string folder) {
  if (folder.size() >= kPathCapacity) return false;
  Result<FolderListing> listing = storage_.FolderListFiltered(folder, patterns_[0], patterns_[1]);
  if (!listing) return false;
  path_ = std::move(folder);
  entries_ = std::move(*listing);
  return true;
}

bool FolderBrowser::Descend(const FileEntry& folder) {
  return Open(folder.name == u".." ? ParentOf(path_) : path_ + folder.name + u'\\');
}

std::vector<ItemText> FolderBrowser::Lines() const {
  std::vector<ItemText> lines;
  for (const FileEntry& entry : entries_) lines.emplace_back(LineOf(entry));
  return lines;
}

bool FolderBrowser::LeadsTooFar(const FileEntry& entry) const {
  if (entry.name == u"..") return false;
  const size_t separator = entry.IsDirectory() ? 1 : 0;
  return path_.size() + entry.name.size() + separator >= kPathCapacity;
}

std::optional<std::u16string> FolderBrowser::PathOf(std::u16string_view name) const {
  if (path_.size() + name.size() >= kPathCapacity) return std::nullopt;
  return path_ + std::u16string(name);
}

}  // namespace ovi
