#pragma once

#include <optional>

#include "gui/frontend/items/page.h"
#include "gui/frontend/storage/folder_browser.h"

namespace ovi {

// What every tool's table has. tool_page_style.h lays them out.
enum class ToolItem {
  Brand,
  Title,
  // In each panel that describes a firmware.
  Model,
  Version,
  Date,

  Path,
  Drives,
  Files,
  Exit,
};

struct ToolPageTraits {
  // A file is listed when its name holds either.
  std::u16string_view pattern;
  std::u16string_view other_pattern;
  bool usb_only;
  StringToken path_label;
  StringToken model_label;
  StringToken version_label;
  StringToken date_label;
};

// The page of a tool that works on a file, which the user finds in a list of drives and a list of folders and files.
class ToolPage : public Page {
 protected:
  // The traits must outlive the page.
  ToolPage(SetupRun& run, const ToolPageTraits& traits) : Page(run), traits_(traits) {}

  // Looks at the drives anew, and starts at the root of the first. False when there is none.
  bool FindDrives();
  // After FindDrives.
  void BuildToolPage(const ItemSpec& table);
  bool has_drives() const { return !drives_.empty(); }
  const StorageList& storage() const { return storage_; }
  const FolderBrowser& browser() const { return *browser_; }

  // Reads the folder again, and gives its list the focus.
  void RefreshFileList();
  void ShowPath(std::u16string_view file_name = {});
  void FillPanel(ItemNode& panel, std::u16string_view model, std::u16string_view version, std::u16string_view date);

  // Both wait for the user.
  void Report(ItemText title, ItemText message);
  bool UserAgrees(ItemText title, ItemText question);

  virtual void OnFileChosen(const std::u16string& path) = 0;
  // Esc, or the Exit button.
  virtual void OnExit() = 0;

 private:
  bool OnClose() final;
  void FillFileList();
  void OnEntryChosen(size_t index);

  const ToolPageTraits& traits_;
  StorageList storage_;
  std::vector<StorageVolume> drives_;
  std::optional<FolderBrowser> browser_;
};

}  // namespace ovi
