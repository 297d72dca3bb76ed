#pragma once

#include "gui/frontend/items/item_text.h"
#include "gui/frontend/storage/storage_list.h"

namespace ovi {

// A walk through the folders of the drives, for a page with a list of files.
class FolderBrowser {
 public:
  // In characters, with the terminator that the file system is given.
  static constexpr size_t kPathCapacity = 350;

  // It lists the files with either pattern in their names. The patterns and the list must outlive it.
  FolderBrowser(const StorageList& storage, std::u16string_view pattern, std::u16string_view other_pattern)
      : storage_(storage), patterns_{pattern, other_pattern} {}

  // Goes to the root of the drive even when that cannot be listed, so that no path leads to another drive.
  void StartAt(const StorageVolume& drive);
  // Each is false, and changes nothing, when the folder cannot be listed or its path is too long.
  // `folder` ends with a backslash.
  bool Open(std::u16string folder);
  // One of the entries. ".." leads to the parent, except at the root.
  bool Descend(const FileEntry& folder);

  // The root of the first drive until a folder is opened.
  const std::u16string& path() const { return path_; }
  const FolderListing& entries() const { return entries_; }
  // The entries as a list box shows them: date, size and name.
  std::vector<ItemText> Lines() const;
  // Nothing when the path would be too long.
  std::optional<std::u16string> PathOf(std::u16string_view name) const;
  // Whether the path of one of the entries, or of the folder that it leads to, would be too long.
  bool LeadsTooFar(const FileEntry& entry) const;

 private:
  static constexpr std::u16string_view kFirstRoot = u"fs0:\\";

  const StorageList& storage_;
  const std::u16string_view patterns_[2];
  std::u16string path_{kFirstRoot};
  FolderListing entries_;
};

}  // namespace ovi
