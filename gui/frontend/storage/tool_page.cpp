#include "gui/frontend/storage/tool_page.h"

#include "base/format.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/run/setup_run.h"
#include "gui/frontend/storage/tool_page_style.h"
#include "resources/strings/boxes.h"

namespace ovi {
namespace {

using Id = ToolItem;

constexpr size_t kLongestPath = FolderBrowser::kPathCapacity - 1;

std::u16string Labelled(StringToken label, std::u16string_view value) {
  return ItemText(label).Resolve().append(value);
}

}  // namespace

bool ToolPage::FindDrives() {
  storage_ = StorageList::Enumerate();
  drives_ = traits_.usb_only ? storage_.UsbVolumes() : storage_.volumes();
  browser_.emplace(storage_, traits_.pattern, traits_.other_pattern);
  if (has_drives()) browser_->StartAt(drives_.front());
  return has_drives();
}

void ToolPage::BuildToolPage(const ItemSpec& table) {
  Build(table);
  if (run().BoardLayoutVariant()) {
    item(Id::Brand).RemoveFromParent();
    item(Id::Title).AddStyle(tool::kUnbrandedTitle);
  }

  std::vector<ItemText> labels;
  for (const StorageVolume& drive : drives_) labels.emplace_back(drive.label);
  item(Id::Drives).SetOptions(std::move(labels)).SetValue(uint64_t{0}).SetVisible(has_drives());
  // The path follows the chosen drive even when its root cannot be read, or a save would go to the one left.
  item(Id::Drives).OnChoice([this](uint64_t index) {
    browser_->StartAt(drives_[index]);
    FillFileList();
  });
  item(Id::Files).OnChoice([this](uint64_t index) { OnEntryChosen(index); }).SetVisible(has_drives());
  item(Id::Exit).OnPress([this] { OnExit(); });
  FillFileList();
}

void ToolPage::RefreshFileList() {
  browser_->Open(browser_->path());
  FillFileList();
}

void ToolPage::FillFileList() {
  item(Id::Files).SetOptions(browser_->Lines()).SetValue(uint64_t{0});
  ShowPath();
  if (IsShown()) Show(&item(Id::Files));
}

void ToolPage::ShowPath(std::u16string_view file_name) {
  item(Id::Path).SetText(Labelled(traits_.path_label, browser_->path()).append(file_name));
}

void ToolPage::FillPanel(ItemNode& panel, std::u16string_view model, std::u16string_view version,
                         std::u16string_view date) {
  panel[Id::Model].SetText(Labelled(traits_.model_label, model));
  panel[Id::Version].SetText(Labelled(traits_.version_label, version));
  panel[Id::Date].SetText(Labelled(traits_.date_label, date));
}

void ToolPage::OnEntryChosen(size_t index) {
  item(Id::Files).Focus();
  const FileEntry entry = browser_->entries()[index];
  if (browser_->LeadsTooFar(entry)) {
    return Report(StringId::Error, Format(u"The path would be longer than %d characters.", kLongestPath));
  }
  if (entry.IsDirectory()) {
    if (browser_->Descend(entry)) FillFileList();
  } else if (const std::optional<std::u16string> path = browser_->PathOf(entry.name)) {
    OnFileChosen(*path);
  }
}

bool ToolPage::OnClose() {
  OnExit();
  return true;
}

void ToolPage::Report(ItemText title, ItemText message) {
  run().Get<ConfirmBox>().ShowMessageBox(std::move(title), std::move(message));
}

bool ToolPage::UserAgrees(ItemText title, ItemText question) {
  return run().Get<ConfirmBox>().ShowMessageBox(std::move(title), std::move(question), efi::MessageBoxType::YesNo) ==
         MessageBoxAnswer::OkOrYes;
}

}  // namespace ovi
